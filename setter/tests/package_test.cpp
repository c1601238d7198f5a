// setter export and setter verify, run as a user runs them: small packages
// exported in both formats and verified (a problem with a wrong_answer
// solver, and the file problem with its solvers of two classes), a package
// whose classes do not hold, and each bad input stopping with one line,
// status 2 and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "process/process.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every name under `dir`, hidden ones included, relative to it.
std::set<std::string> tree(const fs::path& dir) {
    std::set<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.insert(fs::relative(e.path(), dir).string());
    return names;
}

struct Setter {
    proc::Scratch root{"setter-package-test"};
    fs::path dir{root.path()};

    proc::Result operator()(std::vector<std::string> args,
                            const std::string& manifest = MANIFEST_PATH) {
        proc::Command command;
        command.program = SETTER_PATH;
        command.args = {"--manifest", manifest};
        command.args.insert(command.args.end(), args.begin(), args.end());
        command.env = {{"TMPDIR", root.path()}};
        command.wall_limit = 600;
        return proc::run(command);
    }

    std::string plan(const std::string& name, const std::string& text) {
        fs::path p = dir / "plans" / name;
        write(p, text);
        return p.string();
    }
};

const char* kFactoryPlan =
    "# The README's worked instance.\n"
    "sample three-six text \"3 6\\n\"\n"
    "# pieces joined: \"0 55\\n\"\n"
    "secret zero text \"0 \" repeat 2 \"5\" text \"\\n\"\n"
    "secret positive gen positive 1000000 1\n"
    "# kills factory_double: the quotient 0.99999999988897... rounds up to 1\n"
    "secret double-rounds-up text \"1 9007199333218503\\n\"\n";

// The file problem: subseq_quadratic (wrong_answer and time_limit_exceeded)
// misses the subsequences that begin with 0; subseq_exhaustive
// (time_limit_exceeded and run_time_error) refuses 27 values.
const char* kSubsequencePlan =
    "sample one-two-one text \"3\\n1 2 1\\n\"\n"
    "secret empty text \"0\\n\"\n"
    "secret zeros text \"4\\n0 1 0 1\\n\"\n"
    "secret distinct-27 gen distinct 27 1\n";

TEST(Package, ExportedInBothFormatsAndVerified) {
    Setter setter;
    std::string plan = setter.plan("factory.plan", kFactoryPlan);
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / format;
        auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "factory";
        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(out)) top.insert(entry.path().filename());
        EXPECT_EQ(top, (std::set<std::string>{"factory", "factory.zip"}));  // no temporary left
        for (const char* f :
             {"problem.yaml", "README.md", "data/sample/01-three-six.in",
              "data/sample/01-three-six.ans", "data/secret/03-double-rounds-up.desc",
              "data/invalid_input/malformed-empty.in", "input_validators/factory/validator.cpp",
              "submissions/accepted/factory_int64.cpp",
              "submissions/wrong_answer/factory_double.cpp"})
            EXPECT_TRUE(fs::is_regular_file(pkg / f)) << format << ": " << f;
        EXPECT_EQ(read(pkg / "data/sample/01-three-six.ans"), "2\n");
        EXPECT_EQ(read(pkg / "data/secret/01-zero.in"), "0 55\n");
        EXPECT_TRUE(has(read(pkg / "data/secret/01-zero.desc"),
                        "plan: text \"0 \" repeat 2 \"5\" text \"\\n\"\n"));
        std::string yaml = read(pkg / "problem.yaml");
        if (format == "legacy") {
            EXPECT_FALSE(has(yaml, "problem_format_version")) << yaml;
            EXPECT_TRUE(has(yaml, "time_multiplier")) << yaml;
            EXPECT_TRUE(fs::is_regular_file(pkg / "problem_statement/problem.en.tex"));
            EXPECT_TRUE(fs::is_regular_file(pkg / ".timelimit"));
        } else {
            EXPECT_TRUE(has(yaml, "problem_format_version: 2025-09")) << yaml;
            EXPECT_TRUE(has(yaml, "uuid: ")) << yaml;
            EXPECT_TRUE(fs::is_regular_file(pkg / "statement/problem.en.md"));
            EXPECT_TRUE(fs::is_regular_file(pkg / "submissions/submissions.yaml"));
        }
        auto v = setter({"verify", pkg, (out / "factory.zip").string()});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_TRUE(has(v.out, "factory_double (wrong_answer): AC 3 WA 1")) << v.out;
        EXPECT_TRUE(has(read(pkg / "verdicts.md"), "| secret/03-double-rounds-up | AC "));
        // A package of this tool is replaced by the next export.
        auto again =
            setter({"export", "factory", "--plan", plan, "--out", out, "--format", format});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_FALSE(fs::exists(pkg / "verdicts.md"));
    }
}

// Every problem with its quick plan (small cases that still show every
// class): the validators, the plans and the solvers' classes agree.
TEST(Package, EveryProblemWithItsQuickPlan) {
    Setter setter;
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "--quick", "--out", out});
    ASSERT_EQ(e.status, 0) << e.err;
    std::vector<std::string> packages;
    for (const auto& entry : fs::directory_iterator(out)) packages.push_back(entry.path());
    EXPECT_EQ(packages.size(), 18u);  // nine folders, nine zips
    std::vector<std::string> args = {"verify"};
    args.insert(args.end(), packages.begin(), packages.end());
    auto v = setter(args);
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_TRUE(has(v.out, "18 of 18 packages hold")) << v.out;
}

TEST(Package, FileProblemAndSolversOfTwoClasses) {
    Setter setter;
    std::string plan = setter.plan("subsequence.plan", kSubsequencePlan);
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / format;
        auto e = setter(
            {"export", "subsequence-counting", "--plan", plan, "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "subsequencecounting";
        EXPECT_TRUE(has(read(pkg / "README.md"), "roses-run"));
        std::string quadratic = read(pkg / "submissions/wrong_answer/subseq_quadratic.cpp");
        if (format == "legacy") {
            EXPECT_EQ(quadratic.substr(0, quadratic.find('\n')),
                      "// @EXPECTED_RESULTS@: WRONG-ANSWER, TIMELIMIT");
        } else {
            EXPECT_TRUE(has(read(pkg / "problem.yaml"), "allow_file_writing: true"));
            EXPECT_TRUE(has(read(pkg / "submissions/submissions.yaml"),
                            "wrong_answer/subseq_quadratic.cpp:\n  permitted: [AC, WA, TLE]\n"
                            "  required: [WA, TLE]"));
        }
        auto v = setter({"verify", pkg});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_TRUE(has(v.out, "subseq_quadratic (wrong_answer, time_limit_exceeded): AC 3 WA 1"))
            << v.out;
        EXPECT_TRUE(
            has(v.out, "subseq_exhaustive (time_limit_exceeded, run_time_error): AC 3 RTE 1"))
            << v.out;
    }
}

TEST(Package, VerifyNamesTheSubmissionAndCaseThatBreakItsClass) {
    Setter setter;
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "factory", "--plan", setter.plan("f.plan", kFactoryPlan), "--out",
                     out, "--format", "legacy"});
    ASSERT_EQ(e.status, 0) << e.err;
    fs::path pkg = out / "factory";
    fs::rename(pkg / "submissions/wrong_answer/factory_double.cpp",
               pkg / "submissions/accepted/factory_double.cpp");
    auto v = setter({"verify", pkg});
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    EXPECT_TRUE(has(v.out,
                    "FAIL: submissions/accepted/factory_double.cpp (accepted): WA on "
                    "secret/03-double-rounds-up"))
        << v.out;
}

// A time_limit_exceeded solver that no case shows too slow: the package is
// written all the same (status 1), for verify to show, and verify fails it.
TEST(Package, SlowSolverNotShownIsNamedAndVerifyFailsIt) {
    Setter setter;
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "rooms", "--plan",
                     setter.plan("r.plan", "secret a text \"5 10\\n\"\n"), "--out", out});
    EXPECT_EQ(e.status, 1) << e.err;
    EXPECT_TRUE(has(e.err, "setter: rooms: no case makes the time_limit_exceeded rooms_scan take"))
        << e.err;
    EXPECT_TRUE(has(read(out / "rooms" / "README.md"), "NOT SHOWN: rooms: no case makes"));
    auto v = setter({"verify", out / "rooms"});
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    EXPECT_TRUE(has(v.out,
                    "FAIL: submissions/time_limit_exceeded/rooms_scan.cpp "
                    "(time_limit_exceeded): no case gives TLE"))
        << v.out;
}

struct BadCase {
    const char* name;
    const char* plan;     // for factory
    const char* problem;  // a variation of the setting, or null
    const char* message;  // a part of the one line on standard error
};

TEST(Package, BadInputStopsWithOneLineAndWritesNothing) {
    const std::vector<BadCase> cases = {
        {"unknown_shape", "secret a text \"3 6\\n\"\nsecret b gen no-such-shape 10 1\n", nullptr,
         "f.plan:2: unknown shape \"no-such-shape\""},
        {"missing_file", "secret a file cases/none.in\n", nullptr, "f.plan:1: no file"},
        {"bad_line", "secret lonely\n", nullptr, "f.plan:1: wants <group> <name>"},
        {"unknown_group", "public a text \"3 6\\n\"\n", nullptr, "f.plan:1: unknown group"},
        {"repeat_without_count", "secret a repeat \"3 6\\n\"\n", nullptr,
         "f.plan:1: wants repeat COUNT"},
        {"repeat_past_the_bound", "secret a repeat 99999999999 \"3 6\\n\"\n", nullptr,
         "f.plan:1: the text would be over 64 MiB"},
        {"piece_after_text", "secret a text \"3 6\\n\" 7\n", nullptr,
         "f.plan:1: \"7\" where text or repeat belongs"},
        {"invalid_group_in_tests", "invalid a text \"3 6\\n\"\n", nullptr,
         "f.plan:1: unknown group \"invalid\""},
        {"case_rejected", "secret a text \"3 6\\n\"\nsecret one-number text \"3\\n\"\n", nullptr,
         "f.plan:2: case one-number is rejected by the validator"},
        {"accepted_disagree", kFactoryPlan, "factory-double-accepted",
         "case double-rounds-up: the accepted solvers disagree: factory_double"},
        {"foreign_folder", kFactoryPlan, "foreign-folder", "is not a package written by setter"},
        {"foreign_zip", kFactoryPlan, "foreign-zip", "is not a package zip written by setter"},
        {"out_is_a_package", kFactoryPlan, "out-is-a-package", "is a package; --out names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setter setter;
        std::string problem = c.problem ? c.problem : "factory";
        std::string manifest = MANIFEST_PATH;
        fs::path out = setter.dir / "out";
        fs::create_directories(out);
        if (problem == "factory-double-accepted") {
            auto m = nlohmann::json::parse(read(MANIFEST_PATH));
            for (auto& p : m["problems"])
                for (auto& s : p["solvers"])
                    if (s["name"] == "factory_double") s["classes"] = {{"accepted", "wrongly"}};
            manifest = (setter.dir / "solvers.json").string();
            write(manifest, m.dump());
            problem = "factory";
        } else if (problem == "foreign-folder") {
            write(out / "factory" / "notes.txt", "mine\n");
            problem = "factory";
        } else if (problem == "out-is-a-package") {
            write(out / ".setter-package.yaml", "written_by: setter export\n");
            problem = "factory";
        } else if (problem == "foreign-zip") {
            write(out / "factory.zip", "not a zip\n");
            problem = "factory";
        }
        auto before = tree(out);
        auto r = setter({"export", problem, "--plan", setter.plan("f.plan", c.plan), "--out", out},
                        manifest);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        std::string line = r.err.substr(r.err.find("setter: "));
        EXPECT_EQ(line.find('\n'), line.size() - 1) << r.err;
        EXPECT_TRUE(has(line, c.message)) << r.err;
        EXPECT_EQ(tree(out), before);
    }
}

}  // namespace
