// setter new, and a tenth problem that every command takes as it takes the
// nine: `setter new sum` in a scratch tree, one accepted and one wrong solver
// added as a person adds them, the tree built against this build
// (problem_tree/CMakeLists.txt: its solvers, its manifest and a setter with
// its shapes), then list, gen, stress (the wrong one found and shrunk),
// export in both formats, verify and mutate, each run as a user runs it. The
// same for a problem with many right answers (`setter new split
// --validator`), judged by its own output validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process/process.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void write(const fs::path& path, const std::string& text, bool append = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, append ? std::ios::binary | std::ios::app : std::ios::binary) << text;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every file under `dir`, relative to it.
std::vector<std::string> files(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

proc::Result run(const std::string& program, const std::vector<std::string>& args,
                 const fs::path& dir, const std::string& tmp) {
    proc::Command command;
    command.program = "/bin/sh";
    command.args = {"-c", "cd \"$0\" && exec \"$@\"", dir.string(), program};
    command.args.insert(command.args.end(), args.begin(), args.end());
    command.env = {{"TMPDIR", tmp}};
    command.wall_limit = 900;
    return proc::run(command);
}

// A scratch tree of problems, `setter new` run in it, and the tree built
// against this build (problem_tree/CMakeLists.txt: its solvers, its manifest
// and a setter with its shapes); each command run as a user runs it.
struct Tree {
    proc::Scratch scratch{"setter-new-test"};
    const fs::path top = scratch.path(), root = top / "tree", work = top / "work",
                   build = top / "build";
    const std::string tmp = scratch.path() + "/tmp";

    Tree() {
        for (const auto& d : {root / "problems", work, fs::path(tmp)}) fs::create_directories(d);
    }
    proc::Result make(std::vector<std::string> args) const {
        args.insert(args.begin(), "new");
        args.insert(args.end(), {"--root", root.string()});
        return run(SETTER_PATH, args, work, tmp);
    }
    void build_it() const {
        auto configure = run(CMAKE_COMMAND,
                             {"-S", PROBLEM_TREE_DIR, "-B", build.string(), "-G", CMAKE_GENERATOR,
                              "-DCMAKE_CXX_COMPILER=" CMAKE_CXX_COMPILER, "-DTOOLS=" TOOLS_CMAKE,
                              "-DSOLVERS_TREE=" + root.string()},
                             work, tmp);
        ASSERT_EQ(configure.status, 0) << configure.out << configure.err;
        auto built = run(CMAKE_COMMAND, {"--build", build.string(), "-j", "2"}, work, tmp);
        ASSERT_EQ(built.status, 0) << built.out << built.err;
    }
    proc::Result cmd(const std::vector<std::string>& args) const {
        return run((build / "bin/setter").string(), args, work, tmp);
    }
    // list: the problem alone, with its three solvers; gen: the same bytes for
    // the same seed, an instance its validator takes.
    void listed_and_generated(const std::string& name) const {
        auto list = cmd({"list"});
        EXPECT_EQ(list.status, 0) << list.err;
        EXPECT_EQ(list.out,
                  name + "  3 solvers, standard input, reference " + name + "_ref, 1 shape\n");
        auto g = cmd({"gen", name, "--size", "1000", "--seed", "5"});
        ASSERT_EQ(g.status, 0) << g.err;
        EXPECT_EQ(cmd({"gen", name, "--size", "1000", "--seed", "5"}).out, g.out);
        proc::Command validate;
        validate.program = (build / "bin/validators" / name).string();
        validate.stdin_text = g.out;
        EXPECT_EQ(proc::run(validate).status, 42) << g.out;
    }
};

// Misuse: status 2, one line naming what is wrong, nothing written.
TEST(New, RefusesABadNameAnExistingFolderAndNoTree) {
    proc::Scratch scratch("setter-new-test");
    const fs::path root = scratch.path();
    fs::create_directories(root / "problems" / "taken");
    struct Row {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{"Sum"}, "'Sum' has a byte other than a lowercase letter, a digit or '-'"},
        {{"two_sums"}, "'two_sums' has a byte other than"},
        {{"-sum"}, "'-sum' begins or ends with '-'"},
        {{"sum-"}, "'sum-' begins or ends with '-'"},
        {{"two--sums"}, "'two--sums' has two '-' in a row"},
        {{"../sum"}, "'../sum' has a byte other than"},
        {{std::string(41, 'a')}, "is longer than 40 bytes"},
        {{"taken"}, "problems/taken exists already in " + root.string()},
        {{"sum", "--root", (root / "problems").string()}, "is no source tree: it has no folder"},
    };
    for (const auto& row : rows) {
        // ("--" before the name: "-sum" is a name here, not an option)
        std::vector<std::string> args = {"new"};
        if (row.args.size() == 1) args.insert(args.end(), {"--root", root.string(), "--"});
        args.insert(args.end(), row.args.begin(), row.args.end());
        auto r = run(SETTER_PATH, args, root, root.string());
        EXPECT_EQ(r.status, 2) << row.args[0] << r.err;
        EXPECT_TRUE(has(r.err, row.message)) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(files(root / "problems"), std::vector<std::string>{});
}

// Without --root the folder goes into the source tree the manifest names.
TEST(New, WritesIntoTheManifestsSourceTree) {
    proc::Scratch scratch("setter-new-test");
    const fs::path root = scratch.path();
    fs::create_directories(root / "problems");
    write(root / "solvers.json", "{\"source_dir\": \"" + root.string() + "\", \"bin_dir\": \"" +
                                     (root / "bin").string() + "\", \"problems\": []}\n");
    auto r = run(SETTER_PATH, {"--manifest", (root / "solvers.json").string(), "new", "two-sums"},
                 root, root.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(read(root / "problems/two-sums/CMakeLists.txt"),
                    "add_solver(two_sums_ref solutions/two_sums_ref.cpp INPUT stdin REFERENCE"));
    EXPECT_TRUE(has(read(root / "problems/two-sums/shapes.cpp"), "shapes_of_two_sums()"));
    EXPECT_TRUE(has(read(root / "problems/two-sums/statement.md"), "# Two sums\n"));
    EXPECT_TRUE(
        has(read(root / "problems/two-sums/validator.cpp"), "validation::NAME = \"two-sums\";"));
}

TEST(New, ATenthProblemGoesThroughEveryCommand) {
    const Tree t;
    auto made = t.make({"sum"});
    ASSERT_EQ(made.status, 0) << made.err;
    const fs::path dir = t.root / "problems" / "sum";
    EXPECT_EQ(files(dir),
              (std::vector<std::string>{
                  "CMakeLists.txt", "README.md", "generator.h", "invalid/a_above_max.in",
                  "invalid/b_below_min.in", "invalid/missing_b.in", "invalid/no_final_line_end.in",
                  "invalid/text_after_b.in", "invalid/two_spaces.in", "shapes.cpp",
                  "solutions/sum_ref.cpp", "statement.md", "tests.plan", "tests.quick.plan",
                  "tests/sum_test.cpp", "validator.cpp"}));
    const std::string statement = read(dir / "statement.md");
    for (const char* part : {"# Sum\n", "\n## Input\n", "\n## Output\n", "$a + b$"})
        EXPECT_TRUE(has(statement, part)) << statement;

    // One accepted solver and one wrong one, as a person adds them.
    write(dir / "solutions/sum_stream.cpp",
          "#include <iostream>\n"
          "int main() {\n"
          "    long long a, b;\n"
          "    if (!(std::cin >> a >> b)) {\n"
          "        std::cerr << \"sum_stream: the input is not two integers\\n\";\n"
          "        return 1;\n"
          "    }\n"
          "    std::cout << a + b << \"\\n\";\n"
          "}\n");
    write(dir / "solutions/sum_float.cpp",
          "#include <cstdio>\n"
          "int main() {\n"
          "    float a, b;\n"
          "    if (std::scanf(\"%f %f\", &a, &b) != 2) {\n"
          "        std::fprintf(stderr, \"sum_float: the input is not two numbers\\n\");\n"
          "        return 1;\n"
          "    }\n"
          "    std::printf(\"%.0f\\n\", static_cast<double>(a + b));\n"
          "}\n");
    write(dir / "CMakeLists.txt",
          "add_solver(sum_stream solutions/sum_stream.cpp INPUT stdin\n"
          "  METHOD \"a + b read with streams\" COST \"O(1)\" ACCEPTED \"streams, 64-bit\")\n"
          "add_solver(sum_float solutions/sum_float.cpp INPUT stdin\n"
          "  METHOD \"a + b in float\" COST \"O(1)\"\n"
          "  WRONG_ANSWER \"float keeps 24 bits: larger sums are rounded\")\n",
          true);
    write(dir / "tests.plan",
          "# kills sum_float: 2^24 + 1 is rounded to 2^24.\n"
          "secret beyond-float text \"16777217 0\\n\"\n",
          true);

    ASSERT_NO_FATAL_FAILURE(t.build_it());
    auto cmd = [&](const std::vector<std::string>& args) { return t.cmd(args); };
    t.listed_and_generated("sum");

    // stress: the float solver found and shrunk to the least sum it rounds.
    auto s = cmd({"stress", "sum", "--solvers", "sum_ref,sum_float", "--seed", "1", "--count",
                  "5000", "-j", "4", "--out", "found.in"});
    EXPECT_EQ(s.status, 1) << s.out << s.err;
    EXPECT_EQ(read(t.work / "found.in"), "16777217 0\n") << s.out;
    EXPECT_TRUE(has(s.out, "smallest differing input")) << s.out;
    auto agree = cmd({"stress", "sum", "--seed", "1", "--count", "200", "-j", "2"});
    EXPECT_EQ(agree.status, 0) << agree.out << agree.err;

    // export in both formats, and verify the folder and the zip.
    for (std::string format : {"legacy", "2025-09"}) {
        const fs::path out = t.top / format;
        auto e = cmd({"export", "sum", "--out", out.string(), "--format", format, "-j", "2"});
        ASSERT_EQ(e.status, 0) << e.out << e.err;
        const fs::path pkg = out / "sum";
        EXPECT_EQ(read(pkg / "data/sample/01-worked.ans"), "3\n");
        EXPECT_EQ(read(pkg / "data/secret/03-beyond-float.ans"), "16777217\n");
        EXPECT_TRUE(fs::is_regular_file(pkg / "submissions/wrong_answer/sum_float.cpp"));
        EXPECT_EQ(fs::exists(pkg / "data/invalid_input/two_spaces.in"), format == "2025-09");
        auto v = cmd({"verify", pkg.string(), (out / "sum.zip").string(), "-j", "2"});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_TRUE(has(v.out, "sum_float (wrong_answer): AC 2 WA 2")) << v.out;
        EXPECT_TRUE(has(v.out, "2 of 2 packages hold")) << v.out;
    }

    // mutate: a few mutants of the accepted solvers judged on the cases.
    auto m = cmd({"mutate", "sum", "--limit", "2", "--stress-seconds", "1", "-j", "2"});
    EXPECT_TRUE(m.status == 0 || m.status == 1) << m.out << m.err;
    EXPECT_TRUE(has(m.out, "sum_ref")) << m.out;
}

// Two positive parts of n: `setter new split --validator` (the reference and
// a second accepted solver printing other parts), a wrong one added, every
// command judging by the problem's own output validator; then a package whose
// validator lets a wrong answer through, caught by its invalid outputs.
TEST(New, AProblemWithManyRightAnswersGoesThroughEveryCommand) {
    const Tree t;
    auto made = t.make({"split", "--validator"});
    ASSERT_EQ(made.status, 0) << made.err;
    const fs::path dir = t.root / "problems" / "split";
    EXPECT_EQ(files(dir), (std::vector<std::string>{"CMakeLists.txt",
                                                    "README.md",
                                                    "generator.h",
                                                    "invalid/leading_zero.in",
                                                    "invalid/n_above_max.in",
                                                    "invalid/n_below_min.in",
                                                    "invalid/no_final_line_end.in",
                                                    "invalid/text_after_n.in",
                                                    "invalid_output/one_part.in",
                                                    "invalid_output/one_part.out",
                                                    "invalid_output/sum_too_small.in",
                                                    "invalid_output/sum_too_small.out",
                                                    "invalid_output/zero_part.in",
                                                    "invalid_output/zero_part.out",
                                                    "output_validator.cpp",
                                                    "shapes.cpp",
                                                    "solutions/split_half.cpp",
                                                    "solutions/split_ref.cpp",
                                                    "statement.md",
                                                    "tests.plan",
                                                    "tests.quick.plan",
                                                    "tests/split_test.cpp",
                                                    "validator.cpp"}));
    EXPECT_TRUE(
        has(read(dir / "CMakeLists.txt"), "problem_compare(validator output_validator.cpp)"));

    // n / 2 twice, wrong for an odd n, added as a person adds it.
    write(dir / "solutions/split_even.cpp",
          "#include <cstdio>\n"
          "int main() {\n"
          "    long long n = 0;\n"
          "    if (std::scanf(\"%lld\", &n) != 1) return 1;\n"
          "    std::printf(\"%lld %lld\\n\", n / 2, n / 2);\n"
          "}\n");
    write(dir / "CMakeLists.txt",
          "add_solver(split_even solutions/split_even.cpp INPUT stdin\n"
          "  METHOD \"n / 2 twice\" COST \"O(1)\" WRONG_ANSWER \"an odd n: the parts add up to n - "
          "1\")\n",
          true);
    ASSERT_NO_FATAL_FAILURE(t.build_it());
    auto cmd = [&](const std::vector<std::string>& args) { return t.cmd(args); };
    t.listed_and_generated("split");

    // stress: the wrong one found and shrunk to the least odd n; the two
    // accepted ones, their answers unequal, agree by the validator.
    auto s = cmd({"stress", "split", "--solvers", "split_ref,split_even", "--seed", "1", "--count",
                  "2000", "-j", "4", "--out", "found.in"});
    EXPECT_EQ(s.status, 1) << s.out << s.err;
    EXPECT_EQ(read(t.work / "found.in"), "3\n") << s.out;
    EXPECT_TRUE(has(s.out,
                    "split_even: rejected by the output validator: wrong answer: token 2 "
                    "(line 1, column 3) '1': the parts add up to 2, not to n = 3"))
        << s.out;
    auto agree = cmd({"stress", "split", "--seed", "1", "--count", "200", "-j", "2"});
    EXPECT_EQ(agree.status, 0) << agree.out << agree.err;
    EXPECT_TRUE(has(agree.out, "compared by the problem's output validator")) << agree.out;
    auto check = cmd({"run", "split_half", "found.in", "--check"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, "1 2\n");
    EXPECT_TRUE(has(check.err,
                    "check: accepted (the problem's output validator, split_ref's "
                    "answer as the jury's)"))
        << check.err;
    EXPECT_EQ(cmd({"run", "split_even", "found.in", "--check"}).status, 1);

    // export in both formats, and verify the folder and the zip.
    for (std::string format : {"legacy", "2025-09"}) {
        const fs::path out = t.top / format;
        auto e = cmd({"export", "split", "--out", out.string(), "--format", format, "-j", "2"});
        ASSERT_EQ(e.status, 0) << e.out << e.err;
        const fs::path pkg = out / "split";
        const bool legacy = format == "legacy";
        const fs::path validator =
            legacy ? pkg / "output_validators/split" : pkg / "output_validator";
        EXPECT_EQ(read(validator / "output_validator.cpp"), read(dir / "output_validator.cpp"));
        EXPECT_TRUE(fs::is_regular_file(validator / "output_validation.h"));
        EXPECT_EQ(has(read(pkg / "problem.yaml"), "validation: custom\n"), legacy);
        EXPECT_EQ(read(pkg / "data/sample/01-worked.ans"), "1 4\n");  // the halves give 2 3
        for (const char* ext : {".in", ".ans", ".out"})
            EXPECT_EQ(
                fs::is_regular_file(pkg / (std::string("data/invalid_output/zero_part") + ext)),
                !legacy);
        EXPECT_TRUE(has(read(pkg / "README.md"), "A judge builds it as a C++ program and runs it"));
        auto v = cmd({"verify", pkg.string(), (out / "split.zip").string(), "-j", "2"});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_EQ(has(v.out, " invalid inputs, 3 invalid outputs, time limit"), !legacy) << v.out;
        EXPECT_TRUE(has(v.out, "split_half (accepted): AC 4")) << v.out;
        EXPECT_TRUE(has(v.out, "split_even (wrong_answer): AC 3 WA 1")) << v.out;
        EXPECT_TRUE(has(v.out, "2 of 2 packages hold")) << v.out;
    }

    // mutate: a few mutants of the accepted solvers judged by the validator.
    auto m = cmd({"mutate", "split", "--limit", "2", "--stress-seconds", "1", "-j", "2"});
    EXPECT_TRUE(m.status == 0 || m.status == 1) << m.out << m.err;
    EXPECT_TRUE(has(m.out, "split_half")) << m.out;

    // A validator that accepts every answer: verify finds it by the invalid
    // outputs (and the wrong solver passing), export refuses it.
    const fs::path lax = t.top / "lax" / "split";
    fs::create_directories(lax.parent_path());
    fs::copy(t.top / "2025-09" / "split", lax, fs::copy_options::recursive);
    const std::string accepts_all = "int main() { return 42; }\n";
    write(lax / "output_validator/output_validator.cpp", accepts_all);
    auto v = cmd({"verify", lax.string(), "-j", "2"});
    EXPECT_EQ(v.status, 1) << v.out;
    EXPECT_TRUE(has(v.out,
                    "FAIL: data/invalid_output/zero_part.out: the output validator accepts "
                    "it, an output it must reject"))
        << v.out;
    // One that crashes is the package's fault on every case, named with how it ended.
    write(lax / "output_validator/output_validator.cpp",
          "#include <cstdlib>\nint main() { std::abort(); }\n");
    auto crashed = cmd({"verify", lax.string(), "-j", "2"});
    EXPECT_EQ(crashed.status, 1) << crashed.out;
    EXPECT_TRUE(has(crashed.out,
                    "FAIL: data/sample/01-worked.ans: the output validator crashes: "
                    "signal 6 (Aborted)"))
        << crashed.out;
    write(dir / "output_validator.cpp", accepts_all);
    ASSERT_NO_FATAL_FAILURE(t.build_it());
    auto e = cmd({"export", "split", "--out", (t.top / "refused").string(), "-j", "2"});
    EXPECT_EQ(e.status, 2) << e.out << e.err;  // the export's own refusal, as for any fault
    // (whichever of the three its parallel runs meet first)
    EXPECT_TRUE(has(e.err, "/problems/split/invalid_output/") &&
                has(e.err,
                    ".out: the output validator accepts it (exit 42), an output it must "
                    "reject"))
        << e.err;
    EXPECT_FALSE(fs::exists(t.top / "refused" / "split"));
}

}  // namespace
