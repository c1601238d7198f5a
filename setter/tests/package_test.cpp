// setter export and setter verify, run as a user runs them: small packages
// exported in both formats and verified (a problem with a wrong_answer
// solver, and the file problem with its solvers of two classes), a package
// whose classes do not hold, and each bad input stopping with one line,
// status 2 and nothing written.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "manifest/manifest.h"
#include "package/export.h"
#include "package/files.h"
#include "package/judge.h"
#include "package/plan.h"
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

void replace_in(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = read(path);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << path << " holds no " << from;
    write(path, text.replace(at, from.size(), to));
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> fail_lines(const std::string& text);  // the FAIL lines of a report

// Every name under `dir`, hidden ones included, relative to it.
std::set<std::string> tree(const fs::path& dir) {
    std::set<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.insert(fs::relative(e.path(), dir).string());
    return names;
}

// DOMjudge shows only problem_statement/problem.{pdf,html,txt}, which the
// legacy export does not write yet: a legacy fixture gets a problem.html, in
// its folder and in its zip, where it has none.
void add_shown_statement(const fs::path& pkg) {
    fs::path html = pkg / "problem_statement/problem.html";
    if (fs::exists(html) || !fs::exists(pkg / "problem_statement")) return;
    write(html, "<h1>Statement</h1>\n");
    fs::path zip = pkg.parent_path() / (pkg.filename().string() + ".zip");
    if (fs::exists(zip)) package::zip_folder(pkg.string(), zip.string());
}

struct Setter {
    proc::Scratch root{"setter-package-test"};
    fs::path dir{root.path()};

    std::vector<std::pair<std::string, std::string>> env;  // more of the environment

    proc::Result operator()(std::vector<std::string> args,
                            const std::string& manifest = MANIFEST_PATH) {
        proc::Command command;
        command.program = SETTER_PATH;
        command.args = {"--manifest", manifest};
        command.args.insert(command.args.end(), args.begin(), args.end());
        command.env = {{"TMPDIR", root.path()}};
        command.env.insert(command.env.end(), env.begin(), env.end());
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
// misses the subsequences that begin with 0 and takes its n^2 steps, about
// 0.6 s at 20000 values against a limit of 0.1 s; subseq_exhaustive
// (time_limit_exceeded and run_time_error) refuses 27 values.
const char* kSubsequencePlan =
    "sample one-two-one text \"3\\n1 2 1\\n\"\n"
    "secret empty text \"0\\n\"\n"
    "secret zeros text \"4\\n0 1 0 1\\n\"\n"
    "secret distinct-27 gen distinct 27 1\n"
    "secret random-20000 gen random 20000 1\n";

// The first line of a file solver's copy in a package.
std::string copy_first_line(const std::string& solver) {
    return "// " + solver +
           ".cpp, made to read standard input and write standard output as the run finds them: it "
           "opens no file where the solver opens roses.in and roses.out.";
}

// factory's validator as strict as verify wants it: "a b" and a line end,
// one space between, nothing else. The fault table's good packages carry it.
const char* kStrictFactoryValidator =
    "#include <string>\n\n#include \"validation.h\"\n\nusing namespace validation;\n\n"
    "const char* const validation::NAME = \"factory\";\n\n"
    "long long number(const char* name) {\n"
    "    if (peek() == EOF || is_space(peek())) fail_here(std::string(\"no \") + name + \" "
    "here\");\n"
    "    return read(named(name), -9223372036854775807LL - 1, 9223372036854775807LL);\n}\n\n"
    "void expect(int c, const char* what) {\n"
    "    if (peek() != c) fail_here(std::string(\"wants \") + what);\n    take();\n}\n\n"
    "int main() {\n    const long long a = number(\"a\");\n    expect(' ', \"one space\");\n"
    "    const long long b = number(\"b\");\n    expect('\\n', \"the line end\");\n"
    "    if (peek() != EOF) fail_here(\"more after the line end\");\n"
    "    if (a != 0 && b != 0) {\n"
    "        const __int128 sum = static_cast<__int128>(a) + b, product = static_cast<__int128>(a) "
    "* b;\n"
    "        const __int128 lo = -9223372036854775807LL - 1, hi = 9223372036854775807LL;\n"
    "        if (sum == 0 || sum < lo || sum > hi || product < lo || product > hi)\n"
    "            fail(last, \"a + b or a * b is 0 or past 64 signed bits\");\n"
    "    }\n    return 42;\n}\n";

// The manifest with kStrictFactoryValidator as factory's validator source.
std::string strict_factory_manifest(const fs::path& dir) {
    fs::path source = dir / "strict-factory" / "validator.cpp";
    write(source, kStrictFactoryValidator);
    auto m = nlohmann::json::parse(read(MANIFEST_PATH));
    for (auto& p : m["problems"])
        if (p["name"] == "factory") p["validator_source"] = source.string();
    fs::path manifest = dir / "strict-factory" / "solvers.json";
    write(manifest, m.dump());
    return manifest.string();
}

TEST(Package, ExportedInBothFormatsAndVerified) {
    Setter setter;
    std::string plan = setter.plan("factory.plan", kFactoryPlan);
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / format;
        auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "factory";
        add_shown_statement(pkg);
        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(out)) top.insert(entry.path().filename());
        EXPECT_EQ(top, (std::set<std::string>{"factory", "factory.zip"}));  // no temporary left
        for (const char* f :
             {"problem.yaml", "README.md", "setter-package.yaml", "data/sample/01-three-six.in",
              "data/sample/01-three-six.ans", "data/secret/03-double-rounds-up.desc",
              "input_validators/factory/validator.cpp", "input_validators/factory/validation.h",
              "submissions/accepted/factory_int64.cpp",
              "submissions/wrong_answer/factory_double.cpp"})
            EXPECT_TRUE(fs::is_regular_file(pkg / f)) << format << ": " << f;
        // Invalid inputs only in 2025-09 (legacy data/ holds sample and secret),
        // and the battery's empty text not twice: factory has its own.
        EXPECT_EQ(fs::exists(pkg / "data/invalid_input"), format == "2025-09");
        if (format == "2025-09") {
            EXPECT_TRUE(fs::is_regular_file(pkg / "data/invalid_input/empty.in"));
            EXPECT_FALSE(fs::exists(pkg / "data/invalid_input/malformed-empty.in"));
        }
        // Every name follows the format's rule (.timelimit at the top excepted).
        for (const auto& name : tree(pkg))
            for (const auto& part : fs::path(name))
                EXPECT_TRUE(
                    part == ".timelimit" ||
                    (part.string()[0] != '.' &&
                     part.string().find_first_not_of(
                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-") ==
                         std::string::npos))
                    << format << ": " << name;
        EXPECT_EQ(read(pkg / "data/sample/01-three-six.ans"), "2\n");
        EXPECT_EQ(read(pkg / "data/secret/01-zero.in"), "0 55\n");
        EXPECT_TRUE(has(read(pkg / "data/secret/01-zero.desc"),
                        "plan: text \"0 \" repeat 2 \"5\" text \"\\n\"\n"));
        std::string yaml = read(pkg / "problem.yaml");
        if (format == "legacy") {
            EXPECT_FALSE(has(yaml, "problem_format_version")) << yaml;
            EXPECT_TRUE(has(yaml, "time_multiplier")) << yaml;
            EXPECT_TRUE(fs::is_regular_file(pkg / "problem_statement/problem.en.tex"));
            EXPECT_TRUE(fs::is_regular_file(pkg / "problem_statement/problem.html"));
            EXPECT_TRUE(fs::is_regular_file(pkg / ".timelimit"));
        } else {
            EXPECT_TRUE(has(yaml, "problem_format_version: 2025-09")) << yaml;
            EXPECT_TRUE(has(yaml, "uuid: ")) << yaml;
            EXPECT_TRUE(fs::is_regular_file(pkg / "statement/problem.en.md"));
            EXPECT_FALSE(fs::exists(pkg / "problem_statement"));
            EXPECT_TRUE(fs::is_regular_file(pkg / "submissions/submissions.yaml"));
        }
        // The README states the largest file and the zip's size, that of the
        // zip it is in, rounded up to whole kB.
        std::string readme = read(pkg / "README.md");
        auto after = [&](const std::string& head, char end) {
            size_t at = readme.find(head);
            if (at == std::string::npos) return std::string();
            at += head.size();
            return readme.substr(at, readme.find(end, at) - at);
        };
        std::string largest = after("Largest file: `", '`');
        ASSERT_FALSE(largest.empty()) << readme;
        EXPECT_EQ(after("Largest file: `" + largest + "`, ", ' '),
                  std::to_string(fs::file_size(pkg / largest)))
            << readme;
        // It names the longest input of the cases and its size.
        std::string longest = after("The longest input is `", '`');
        ASSERT_FALSE(longest.empty()) << readme;
        auto longest_size = fs::file_size(pkg / "data" / (longest + ".in"));
        EXPECT_EQ(after("The longest input is `" + longest + "`, ", ' '),
                  std::to_string(longest_size))
            << readme;
        for (const char* group : {"sample", "secret"})
            for (const auto& e : fs::directory_iterator(pkg / "data" / group)) {
                if (e.path().extension() != ".in") continue;
                EXPECT_LE(fs::file_size(e.path()), longest_size) << e.path();
            }
        std::string kb = after("The zip (`factory.zip`): at most ", ' ');
        ASSERT_FALSE(kb.empty()) << readme;
        auto zip_size = fs::file_size(out / "factory.zip");
        EXPECT_LE(zip_size, std::stoull(kb) * 1000) << readme;
        EXPECT_GT(zip_size, (std::stoull(kb) - 1) * 1000) << readme;
        // The largest row DOMjudge stores (input and answer of a case) fits a
        // stock MariaDB; its configuration check asks for more, the figure of
        // its defaults: 2 x 1024 x 50000 KiB.
        EXPECT_TRUE(has(readme,
                        "It fits the 16 MiB packet limit of a stock MariaDB "
                        "(`max_allowed_packet`, as MySQL's)."))
            << readme;
        EXPECT_TRUE(has(readme, " bytes, is 102400000 bytes (97.66 MiB).")) << readme;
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

// A plan case whose input is an earlier one's is left out, its number unused.
TEST(Package, RepeatedInputOfThePlanLeftOut) {
    Setter setter;
    std::string plan =
        setter.plan("r.plan",
                    "sample a text \"3 6\\n\"\nsecret b text \"3 6\\n\"\nsecret c text \"0 5\\n\"\n"
                    "secret d text \"1 9007199333218503\\n\"\n");
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "factory", "--plan", plan, "--out", out});
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_TRUE(has(e.err, "factory: left out secret/01-b (")) << e.err;
    EXPECT_FALSE(fs::exists(out / "factory/data/secret/01-b.in"));
    EXPECT_TRUE(fs::exists(out / "factory/data/secret/02-c.in"));
    // Named with the plan's file and line, not the path of the tree it came from.
    EXPECT_TRUE(has(read(out / "factory/README.md"), "secret/01-b (r.plan:2, the input of"))
        << read(out / "factory/README.md");
    EXPECT_FALSE(has(read(out / "factory/README.md"), setter.dir.string()));
    auto v = setter({"verify", out / "factory"});
    EXPECT_EQ(v.status, 0) << v.out;
}

// The manifest with the problem's folder moved to `dir` (its statement.md
// read from there), written into the scratch folder.
std::string manifest_with_folder(Setter& setter, const std::string& problem, const fs::path& dir) {
    auto m = nlohmann::json::parse(read(MANIFEST_PATH));
    for (auto& p : m["problems"])
        if (p["name"] == problem) p["dir"] = dir.string();
    std::string path = (setter.dir / "moved.json").string();
    write(path, m.dump());
    return path;
}

// The problem folder's statement.md, in each format as its judges show it:
// the 2025-09 Markdown as written (its title in problem.yaml), the legacy
// LaTeX and the HTML page with the samples.
TEST(Package, StatementOfTheProblemFolderInEachFormat) {
    Setter setter;
    fs::path folder = setter.dir / "factory";
    const std::string body =
        "Given $a$ and $b$, print $\\lfloor a \\cdot b / (a + b) \\rfloor$ (*or* `0`).\n\n"
        "## Input\n\nOne line: $a$ and $b$, as in `3 6`.\n\n## Output\n\nOne integer.\n";
    write(folder / "statement.md", "# Harmonic & half\n\n" + body);
    std::string manifest = manifest_with_folder(setter, "factory", folder);
    std::string plan = setter.plan("factory.plan", kFactoryPlan);
    for (std::string format : {"legacy", "2025-09"}) {
        SCOPED_TRACE(format);
        fs::path out = setter.dir / format;
        auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", format},
                        manifest);
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "factory";
        EXPECT_TRUE(has(read(pkg / "problem.yaml"), "Harmonic & half"))
            << read(pkg / "problem.yaml");
        if (format == "2025-09") {
            EXPECT_EQ(read(pkg / "statement/problem.en.md"), body);
            continue;
        }
        EXPECT_EQ(read(pkg / "problem_statement/problem.en.tex"),
                  "\\problemname{Harmonic \\& half}\n\n"
                  "Given $a$ and $b$, print $\\lfloor a \\cdot b / (a + b) \\rfloor$ "
                  "(\\emph{or} \\texttt{0}).\n\n\\section*{Input}\n\n"
                  "One line: $a$ and $b$, as in \\texttt{3\\ 6}.\n\n"
                  "\\section*{Output}\n\nOne integer.\n");
        std::string html = read(pkg / "problem_statement/problem.html");
        for (const char* part : {"<title>Harmonic &amp; half</title>",
                                 "print <span class=\"math\">⌊&nbsp;<i>a</i>&nbsp;· "
                                 "<i>b</i>&nbsp;/&nbsp;(<i>a</i>&nbsp;+ "
                                 "<i>b</i>)&nbsp;⌋</span> (<em>or</em> <code>0</code>)",
                                 "<h2>Input</h2>", "<h2>Samples</h2>\n<div class=\"sample\">",
                                 "<pre>3 6\n</pre>", "<pre>2\n</pre>"})
            EXPECT_TRUE(has(html, part)) << part << "\n" << html;
        // The statement files hold the format's text rule, and DOMjudge's README line.
        auto v = setter({"verify", pkg});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_TRUE(has(read(pkg / "README.md"),
                        "the legacy package carries `problem_statement/problem.html`, the "
                        "statement with its samples"));
    }
}

// A statement.md missing or without its title or a section: one line naming
// the file, status 1, before any case is made, and nothing written.
TEST(Package, MissingOrMalformedStatementStopsTheExport) {
    struct Row {
        const char* name;
        const char* text;  // null: no statement.md
        const char* message;
    };
    const std::vector<Row> rows = {
        {"missing", nullptr, "statement.md: cannot read the problem's statement"},
        {"no_title", "Factory\n\n## Input\n\n## Output\n",
         "statement.md:1: the first line is not the title \"# <title>\""},
        {"no_input", "# Factory\n\n## Output\n", "statement.md: no section \"## Input\""},
        {"no_output", "# Factory\n\n## Input\n", "statement.md: no section \"## Output\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Setter setter;
        fs::path folder = setter.dir / "factory";
        fs::create_directories(folder);
        if (r.text) write(folder / "statement.md", r.text);
        fs::path out = setter.dir / "out";
        fs::create_directories(out);
        auto e = setter(
            {"export", "factory", "--plan", setter.plan("f.plan", kFactoryPlan), "--out", out},
            manifest_with_folder(setter, "factory", folder));
        EXPECT_EQ(e.status, 1) << e.err;
        EXPECT_EQ(e.out, "");
        EXPECT_EQ(e.err, "setter: " + folder.string() + "/" + r.message + "\n");
        EXPECT_TRUE(tree(out).empty());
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

// subseq_quadratic shows WA (zeros) and TLE (random-20000). Legacy judges
// stop at its first failing case, a WA: it lies in wrong_answer/ with an
// @EXPECTED_RESULTS@ line of both. In 2025-09 every glob it matches holds,
// its folder's default too: it lies in rejected/, an entry and a glob more
// requiring each verdict. subseq_exhaustive shows RTE alone: run_time_error/.
TEST(Package, FileProblemAndSolversOfTwoClasses) {
    Setter setter;
    std::string plan = setter.plan("subsequence.plan", kSubsequencePlan);
    for (std::string format : {"legacy", "2025-09"}) {
        SCOPED_TRACE(format);
        fs::path out = setter.dir / format;
        auto e = setter(
            {"export", "subsequence-counting", "--plan", plan, "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "subsequencecounting";
        add_shown_statement(pkg);
        // Posed on standard input and output like every other problem: no
        // wrapper, no language of its own, no file writing.
        std::string readme = read(pkg / "README.md");
        EXPECT_TRUE(has(readme, "It opens no file and reopens no stream")) << readme;
        EXPECT_FALSE(has(readme, "wrapper")) << readme;
        EXPECT_FALSE(has(readme, "language entry")) << readme;
        EXPECT_FALSE(has(readme, "roses-run")) << readme;
        std::string statement = read(pkg / (format == "legacy" ? "problem_statement/problem.en.tex"
                                                               : "statement/problem.en.md"));
        EXPECT_FALSE(has(statement, "wrapper")) << statement;
        EXPECT_FALSE(has(read(pkg / "problem.yaml"), "allow_file_writing"));
        EXPECT_FALSE(has(read(pkg / "setter-package.yaml"), "input:"));
        const std::string folder = format == "legacy" ? "wrong_answer" : "rejected";
        std::string quadratic = read(pkg / "submissions" / folder / "subseq_quadratic.cpp");
        EXPECT_TRUE(fs::is_regular_file(pkg / "submissions/run_time_error/subseq_exhaustive.cpp"));
        std::string copy_line = copy_first_line("subseq_quadratic");
        if (format == "legacy") {
            EXPECT_EQ(quadratic.substr(0, quadratic.find('\n')),
                      "// @EXPECTED_RESULTS@: WRONG-ANSWER, TIMELIMIT");
            EXPECT_EQ(quadratic.substr(quadratic.find('\n') + 1, copy_line.size()), copy_line);
            EXPECT_TRUE(has(readme, "`subseq_quadratic` on secret/02-zeros (WA)")) << readme;
        } else {
            EXPECT_EQ(quadratic.substr(0, copy_line.size()), copy_line);
            std::string yaml = read(pkg / "submissions/submissions.yaml");
            EXPECT_TRUE(has(yaml,
                            "rejected/subseq_quadratic.cpp:\n  permitted: [AC, WA, TLE]\n"
                            "  required: [WA]\n# subseq_quadratic shows TLE too: every glob a "
                            "submission matches holds, and a list of required asks for one of "
                            "its verdicts\n\"*/subseq_quadratic.cpp\":\n  required: [TLE]\n"
                            "run_time_error/subseq_exhaustive.cpp:\n  permitted: [AC, RTE]\n"
                            "  required: [RTE]\n"))
                << yaml;
            EXPECT_TRUE(has(readme,
                            "`subseq_exhaustive` shows RTE; `subseq_quadratic` shows "
                            "WA, TLE."))
                << readme;
            EXPECT_TRUE(has(readme,
                            "| `rejected/subseq_quadratic.cpp` | wrong_answer, "
                            "time_limit_exceeded |"))
                << readme;
        }
        auto v = setter({"verify", pkg});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        // Legacy's limit is a whole second, which a sanitized build's quadratic may pass.
        EXPECT_TRUE(has(v.out, "subseq_quadratic (wrong_answer, time_limit_exceeded): " +
                                   std::string(format == "legacy" ? "AC " : "AC 3 WA 1 TLE 1")))
            << v.out;
        EXPECT_TRUE(
            has(v.out, "subseq_exhaustive (time_limit_exceeded, run_time_error): AC 3 RTE 2"))
            << v.out;
        // Each solver of two classes moved into the folder of its other class:
        // refused. Legacy: subseq_exhaustive's first failure is an RTE, which
        // is not time_limit_exceeded/'s verdict. 2025-09: the old layout,
        // subseq_quadratic in wrong_answer/ with an entry that permits TLE.
        const std::string name = format == "legacy" ? "subseq_exhaustive" : "subseq_quadratic";
        const std::string from = format == "legacy" ? "run_time_error" : "rejected";
        const std::string to = format == "legacy" ? "time_limit_exceeded" : "wrong_answer";
        fs::path moved = setter.dir / ("moved-" + format) / "subsequencecounting";
        fs::create_directories(moved.parent_path());
        fs::copy(pkg, moved, fs::copy_options::recursive);
        fs::create_directories(moved / "submissions" / to);
        fs::rename(moved / "submissions" / from / (name + ".cpp"),
                   moved / "submissions" / to / (name + ".cpp"));
        fs::remove(moved / "submissions" / from);
        replace_in(moved / "setter-package.yaml", from + "/" + name, to + "/" + name);
        std::string fault =
            "FAIL: submissions/" + to + "/" + name +
            (format == "legacy"
                 ? ".cpp: (time_limit_exceeded, run_time_error) the first failing case, "
                   "secret/03-distinct-27, gives RTE, which legacy judges take as the verdict, not "
                   "the time_limit_exceeded folder's"
                 : ".cpp: (wrong_answer, time_limit_exceeded) TLE on secret/04-random-20000: ");
        if (format == "2025-09") {
            std::string yaml = read(moved / "submissions/submissions.yaml");
            size_t at = yaml.find("rejected/subseq_quadratic.cpp:");
            size_t end = yaml.find("run_time_error/");
            ASSERT_LT(at, end) << yaml;
            write(moved / "submissions/submissions.yaml",
                  yaml.replace(at, end - at,
                               "wrong_answer/subseq_quadratic.cpp:\n  permitted: [AC, WA, TLE]\n"
                               "  required: [WA, TLE]\n"));
        }
        auto o = setter({"verify", moved});
        EXPECT_EQ(o.status, 1) << o.out << o.err;
        auto lines = fail_lines(o.out);
        ASSERT_EQ(lines.size(), 1u) << o.out;
        EXPECT_TRUE(has(lines[0], fault)) << o.out;
    }
}

// The file problem's messages as its copies on standard input and output give them.
std::string on_stdio(std::string text) {
    for (auto [name, stream] : {std::pair<std::string, std::string>{"roses.in", "standard input"},
                                {"roses.out", "standard output"}})
        for (size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, name.size(), stream);
    return text;
}

// Every submission of the file problem's package is its solver's copy on
// standard input and output: a first comment line, then the solver's source
// with the lines that open its files replaced by ones that open nothing (no
// device, no open call is left) and the names in its messages made "standard
// input" and "standard output". It compiles as every judge compiles it, and
// on every input of the package (the cases and the invalid inputs) it prints
// exactly what the solver writes to roses.out, with the same exit status and
// the same standard error but for the names. So does it where the input
// cannot be read (a folder), where the output cannot be written (the full
// device) and on pipes.
TEST(Package, FileProblemCopiesPrintWhatTheirSolversWrite) {
    Setter setter;
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "subsequence-counting", "--quick", "--out", out});
    ASSERT_EQ(e.status, 0) << e.err;
    fs::path pkg = out / "subsequencecounting";
    manifest::Manifest m = manifest::read(MANIFEST_PATH);
    const manifest::Problem* p = m.problem("subsequence-counting");
    ASSERT_NE(p, nullptr);
    std::vector<fs::path> inputs;
    for (const char* group : {"data/sample", "data/secret", "data/invalid_input"})
        for (const auto& entry : fs::directory_iterator(pkg / group))
            if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GT(inputs.size(), 20u);
    std::set<std::string> copies;
    for (const auto& entry : fs::recursive_directory_iterator(pkg / "submissions"))
        if (entry.path().extension() == ".cpp") copies.insert(entry.path().string());
    ASSERT_EQ(copies.size(), p->solvers.size());
    proc::Scratch bins("copies");
    size_t diagnostics = 0;  // messages of the copies that name standard input
    auto same = [&](const proc::Result& solver, const proc::Result& copy, const std::string& what) {
        EXPECT_EQ(copy.signal, solver.signal) << what;
        EXPECT_EQ(copy.cpu_exceeded, solver.cpu_exceeded) << what;
        if (solver.cpu_exceeded) return;  // stopped alike: nothing written to compare
        EXPECT_EQ(copy.status, solver.status) << what;
        EXPECT_EQ(copy.out, solver.files.at("roses.out").value_or("(no roses.out)")) << what;
        EXPECT_EQ(copy.err, on_stdio(solver.err)) << what;
        EXPECT_FALSE(has(copy.err, "roses.")) << what << ": " << copy.err;
        diagnostics += has(copy.err, "standard input");
        EXPECT_EQ(solver.out, "") << what;
    };
    std::vector<package::Compiler> commands = package::judge_compilers(package::Format::Legacy);
    for (const auto& k : package::judge_compilers(package::Format::V2025_09)) commands.push_back(k);
    for (const auto& s : p->solvers) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.files());
        std::string file;
        for (const auto& c : copies)
            if (fs::path(c).filename() == s.name + ".cpp") file = c;
        ASSERT_FALSE(file.empty());
        std::string copy = read(file), source = read(s.source);
        if (copy.rfind("// @EXPECTED_RESULTS@: ", 0) == 0) copy = copy.substr(copy.find('\n') + 1);
        std::string first = copy.substr(0, copy.find('\n') + 1), body = copy.substr(first.size());
        EXPECT_EQ(first, copy_first_line(s.name) + "\n");
        // Nothing a DOMjudge host lacks, nothing opened by name: it runs there.
        for (const char* opens : {"/dev/", "fopen", "freopen", "fstream", "open(", "roses."})
            EXPECT_FALSE(has(body, opens)) << opens;
        // Every other line is the solver's, its names made the streams'.
        std::set<std::string> own;
        std::istringstream solver_lines(on_stdio(source)), copy_lines(body);
        for (std::string line; std::getline(solver_lines, line);) own.insert(line);
        for (std::string line; std::getline(copy_lines, line);) {
            if (own.count(line)) continue;
            std::string t = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
            bool rewritten = false;
            for (const char* made :
                 {"// Standard input and output as the run finds them", "// streams' own buffers",
                  "const bool unsynced = ", "std::istream& in = std::cin;",
                  "std::ostream& out = std::cout;", "#include <iostream>", "out.flush();"})
                rewritten |= t.rfind(made, 0) == 0;
            EXPECT_TRUE(rewritten) << "not the solver's: " << line;
        }
        std::string binary;
        for (const auto& k : commands) {
            std::string built =
                bins.path() + "/" + s.name + "-" + std::to_string(&k - &commands[0]);
            EXPECT_EQ(package::compile_with("/usr/bin/g++", k, {file}, built), "") << k.command();
            if (binary.empty()) binary = built;
        }
        auto solver_run = [&](proc::Command c) {
            c.program = s.binary;
            c.cpu_limit = 10;
            c.read_back = {"roses.out"};
            c.env = proc::sanitizer_env();
            return proc::run(c);
        };
        auto copy_run = [&](proc::Command c) {
            c.program = binary;
            c.cpu_limit = 10;
            return proc::run(c);
        };
        for (const auto& in : inputs) {
            proc::Command a, b;
            a.copies = {{"roses.in", in.string()}};
            b.stdin_path = in.string();
            same(solver_run(a), copy_run(b), in.string());
        }
        proc::Command dir_in, dir_stdin;
        dir_in.directories = {"roses.in"};
        dir_stdin.stdin_is_directory = true;
        same(solver_run(dir_in), copy_run(dir_stdin), "input a folder");
        proc::Command full, full_stdout;
        full.files = {{"roses.in", "3\n1 2 1\n"}};
        full.links = {{"roses.out", "/dev/full"}};
        full_stdout.stdin_text = "3\n1 2 1\n";
        full_stdout.stdout_path = "/dev/full";
        proc::Result r = solver_run(full), c = copy_run(full_stdout);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(c.status, r.status) << c.err;
        EXPECT_EQ(c.err, r.err);
        // Through pipes on both sides.
        proc::Command pipes;
        pipes.program = "/bin/sh";
        pipes.args = {"-c", "cat \"$1\" | \"$2\" | cat", "sh", inputs.front().string(), binary};
        proc::Command a;
        a.copies = {{"roses.in", inputs.front().string()}};
        proc::Result piped = proc::run(pipes), direct = solver_run(a);
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(piped.out, direct.files.at("roses.out").value_or("(no roses.out)"));
    }
    EXPECT_GT(diagnostics, 0u);
}

// The copy is made by rewriting the lines that open the files, in one of the
// two forms the file programs open them in; a source in neither form, one
// where a rewrite is not found exactly once, and one whose copy would still
// open a file or name a device stop the export with the reason.
TEST(Package, StdioCopyRewritesAKnownOpeningOrStops) {
    const std::string reopened =
        "int main() {\n"
        "    // roses.in, then roses.out: opened first.\n"
        "    const bool in_opened = std::freopen(\"roses.in\", \"r\", stdin) != nullptr;\n"
        "    const int in_error = errno;\n"
        "    const bool out_opened = std::freopen(\"roses.out\", \"w\", stdout) != nullptr;\n"
        "    const int out_error = errno;\n"
        "    if (!in_opened) fail(\"cannot open roses.in: %s\", std::strerror(in_error));\n"
        "    if (!out_opened) fail(\"cannot create roses.out: %s\", std::strerror(out_error));\n"
        "\n"
        "    if (!(std::cin >> n)) fail(\"roses.in holds no length\");\n"
        "}\n";
    const std::string streams =
        "#include <fstream>\n\n"
        "// Opened at start-up.\n"
        "std::ifstream in(\"roses.in\");\n"
        "int in_error = errno;\n"
        "std::ofstream out(\"roses.out\");\n"
        "int out_error = errno;\n\n"
        "int main() {\n"
        "    if (!in.is_open()) fail(\"cannot open roses.in: %s\", std::strerror(in_error));\n"
        "    if (!out.is_open()) fail(\"cannot create roses.out: %s\", std::strerror(out_error));\n"
        "\n"
        "    in >> n;\n"
        "    // The answer must reach roses.out.\n"
        "    out.close();\n"
        "}\n";
    const std::string first = copy_first_line("x") + "\n";
    EXPECT_EQ(package::stdio_copy(reopened, "x.cpp"),
              first +
                  "int main() {\n"
                  "    // Standard input and output as the run finds them: nothing is opened.\n"
                  "\n"
                  "    if (!(std::cin >> n)) fail(\"standard input holds no length\");\n"
                  "}\n");
    EXPECT_EQ(package::stdio_copy(streams, "x.cpp"),
              first +
                  "#include <iostream>\n\n"
                  "// Standard input and output as the run finds them, read and written through "
                  "the\n"
                  "// streams' own buffers as the file streams were: nothing is opened.\n"
                  "const bool unsynced = (std::ios::sync_with_stdio(false), true);\n"
                  "std::istream& in = std::cin;\n"
                  "std::ostream& out = std::cout;\n\n"
                  "int main() {\n"
                  "    in >> n;\n"
                  "    // The answer must reach standard output.\n"
                  "    out.flush();\n"
                  "}\n");
    auto without = [](std::string text, const std::string& line) {
        return text.erase(text.find(line), line.size());
    };
    const struct {
        std::string source, message;
    } bad[] = {
        {"int main() { std::freopen(\"roses.in\", \"r\", stdin); }\n",
         "it opens roses.in and roses.out in none of the forms known"},
        {"// reads roses.in, writes roses.out\n",
         "it opens roses.in and roses.out in none of the forms known"},
        {reopened + reopened,
         "`const bool in_opened = std::freopen(\"roses.in\", \"r\", stdin) != nullptr;` is found "
         "2 times, not once"},
        {without(streams, "    out.close();\n"), "`out.close();` is found 0 times, not once"},
        {reopened + "std::ofstream log(\"roses.out\");\n", "\"roses.out\" is still opened by name"},
        {reopened + "FILE* f = std::fopen(\"/dev/stdin\", \"r\");\n", "it still holds `/dev/`"},
        {reopened + "std::ifstream again(name);\n", "it still holds `fstream`"},
    };
    for (const auto& b : bad) {
        try {
            package::stdio_copy(b.source, "x.cpp");
            ADD_FAILURE() << "no error for " << b.source;
        } catch (const package::Error& e) {
            EXPECT_TRUE(has(e.what(), "x.cpp: no copy on standard input and output: " + b.message))
                << e.what();
        }
    }
}

// A time_limit_exceeded solver that no case shows too slow under the
// format's rule: the package does not claim it. It is left out, the log and
// the README say why with its time, and verify knows nothing of it.
TEST(Package, SlowSolverNotShownIsLeftOutAndSaysWhy) {
    Setter setter;
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / format;
        auto e = setter({"export", "rooms", "--plan",
                         setter.plan("r.plan", "secret a text \"5 10\\n\"\n"), "--out", out,
                         "--format", format});
        EXPECT_EQ(e.status, 0) << e.err;
        EXPECT_TRUE(has(e.err,
                        "rooms: rooms_scan (time_limit_exceeded) not claimed, left out of "
                        "the package: its slowest case here is `secret/01-a` at "))
            << e.err;
        std::string readme = read(out / "rooms" / "README.md");
        EXPECT_TRUE(has(readme, "- Not claimed: `rooms_scan` (time_limit_exceeded) is left out"))
            << readme;
        EXPECT_FALSE(fs::exists(out / "rooms/submissions/time_limit_exceeded/rooms_scan.cpp"));
        EXPECT_FALSE(has(read(out / "rooms/setter-package.yaml"), "rooms_scan"));
        // The plan, one secret case, shows neither rooms_scan nor
        // rooms_formula: the faults are its own, none is rooms_scan's.
        auto v = setter({"verify", out / "rooms"});
        EXPECT_EQ(v.status, 1) << v.out << v.err;
        EXPECT_FALSE(has(v.out, "rooms_scan ")) << v.out;
        EXPECT_EQ(fail_lines(v.out),
                  (std::vector<std::string>{
                      "FAIL: data/sample: missing",
                      "FAIL: submissions/wrong_answer/rooms_formula.cpp: (wrong_answer) no case "
                      "gives WA"}));
    }
}

// A plan's edges-left lines, among its cases: a variable as a word or quoted,
// FROM of either sign, the reason unescaped. A malformed one stops the read
// with its file and line.
TEST(Package, PlanLeavesEdgesWithAReason) {
    Setter setter;
    auto plan = package::read_whole_plan(
        setter.plan("f.plan",
                    "secret a text \"3 6\\n\"\n"
                    "# why the large counts are left\n"
                    "edges-left n 8191 \"each would add its count of items\"\n"
                    "edges-left \"the start s\" -5 \"a \\\"quoted\\\" word\"\n"
                    "secret b text \"4 6\\n\"\n"),
        "factory", setter.dir.string());
    ASSERT_EQ(plan.cases.size(), 2u);
    EXPECT_EQ(plan.cases[1].description, "");  // the comment went with the edges-left line
    ASSERT_EQ(plan.edges_left.size(), 2u);
    EXPECT_EQ(plan.edges_left[0].variable, "n");
    EXPECT_EQ(plan.edges_left[0].from, 8191);
    EXPECT_EQ(plan.edges_left[0].reason, "each would add its count of items");
    EXPECT_EQ(plan.edges_left[1].variable, "the start s");
    EXPECT_EQ(plan.edges_left[1].from, -5);
    EXPECT_EQ(plan.edges_left[1].reason, "a \"quoted\" word");

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"edges-left n 8191", "f.plan:2: wants edges-left VARIABLE FROM \"reason\""},
        {"edges-left n 8191 \"why\" more", "f.plan:2: wants edges-left VARIABLE FROM \"reason\""},
        {"edges-left n 8191 why", "f.plan:2: wants edges-left VARIABLE FROM \"reason\""},
        {"edges-left n many \"why\"", "f.plan:2: FROM \"many\" is not a 64-bit integer"},
        {"edges-left n 9223372036854775808 \"why\"",
         "f.plan:2: FROM \"9223372036854775808\" is not a 64-bit integer"},
        {"edges-left n -9223372036854775809 \"why\"",
         "f.plan:2: FROM \"-9223372036854775809\" is not a 64-bit integer"},
        {"edges-left n 1 \"\"",
         "f.plan:2: edges-left wants a variable and a reason, neither empty"},
        {"edges-left n 1 \"open", "f.plan:2: the quoted text has no closing \""},
        {"edges-left n 1 \"why\"\nedges-left n 1 \"again\"",
         "f.plan:3: a second edges-left of n from 1"},
    };
    for (const auto& [line, message] : bad) {
        SCOPED_TRACE(line);
        std::string file = setter.plan("f.plan", "secret a text \"3 6\\n\"\n" + line + "\n");
        try {
            package::read_whole_plan(file, "factory", setter.dir.string());
            ADD_FAILURE() << "read without a fault";
        } catch (const package::Error& e) {
            std::string what = e.what();
            EXPECT_EQ(what.substr(what.size() - std::min(what.size(), message.size())), message)
                << what;
        }
    }
    // The invalid plan leaves no edges.
    std::string invalid = setter.plan("invalid.plan", "edges-left n 1 \"why\"\n");
    EXPECT_THROW(package::read_whole_plan(invalid, "factory", setter.dir.string(), true),
                 package::Error);
}

// The export carries the plan's edges-left lines into the package, and
// verify's bounds report lists those edges with the reason instead of warning
// of them: here every edge of a that the four cases miss, none of b's.
TEST(Package, EdgesLeftByThePlanAreListedNotWarned) {
    Setter setter;
    std::string plan = setter.plan(
        "factory.plan",
        std::string(kFactoryPlan) + "edges-left a -9223372036854775808 \"a plan of four cases\"\n");
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", "legacy"});
    ASSERT_EQ(e.status, 0) << e.err;
    fs::path pkg = out / "factory";
    EXPECT_TRUE(has(read(pkg / "setter-package.yaml"),
                    "edges_left:\n  - variable: a\n    from: -9223372036854775808\n    reason: a "
                    "plan of four cases\n"))
        << read(pkg / "setter-package.yaml");
    auto v = setter({"verify", pkg});
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    // Its bounds and orders are no edges: those are still warned of.
    std::set<std::string> edges_warned;
    std::istringstream lines(v.out);
    for (std::string line; std::getline(lines, line);)
        if (has(line, "bounds: no secret case reaches the edges "))
            edges_warned.insert(line.substr(line.rfind(" of ") + 4, 1));
    EXPECT_EQ(edges_warned, std::set<std::string>{"b"}) << v.out;
    EXPECT_TRUE(has(v.out, "bounds: no secret case reaches the lower bound of a")) << v.out;
    std::string verdicts = read(pkg / "verdicts.md");
    EXPECT_TRUE(has(verdicts, ", 9223372036854775807: a plan of four cases |\n| b |")) << verdicts;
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
        {"gen_with_another_word", "secret a gen random 10 1 edge\n", nullptr,
         "f.plan:1: wants gen SHAPE SIZE SEED [edges]"},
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
        // A folder of several verdicts is no class a solver claims.
        {"claims_rejected", kFactoryPlan, "factory-double-rejected",
         "(factory_double): unknown verdict class \"rejected\""},
        {"foreign_folder", kFactoryPlan, "foreign-folder", "is not a package written by setter"},
        {"foreign_zip", kFactoryPlan, "foreign-zip", "is not a package zip written by setter"},
        {"out_is_a_package", kFactoryPlan, "out-is-a-package", "is a package; --out names"},
        // A legacy package goes to DOMjudge, which compiles with the compiler's default standard.
        {"newer_than_cxx17", kFactoryPlan, "newer-keyword-legacy",
         "factory_double.cpp does not compile as DOMjudge compiles it (g++ -x c++ -Wall -O2 "
         "-static -pipe): "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setter setter;
        std::string problem = c.problem ? c.problem : "factory";
        std::string manifest = MANIFEST_PATH;
        fs::path out = setter.dir / "out";
        fs::create_directories(out);
        if (problem.rfind("factory-double-", 0) == 0) {  // factory_double in the class named
            auto m = nlohmann::json::parse(read(MANIFEST_PATH));
            for (auto& p : m["problems"])
                for (auto& s : p["solvers"])
                    if (s["name"] == "factory_double")
                        s["classes"] = {
                            {problem.substr(std::string("factory-double-").size()), "wrongly"}};
            manifest = (setter.dir / "solvers.json").string();
            write(manifest, m.dump());
            problem = "factory";
        } else if (problem == "foreign-folder") {
            write(out / "factory" / "notes.txt", "mine\n");
            problem = "factory";
        } else if (problem == "out-is-a-package") {
            write(out / "setter-package.yaml", "written_by: setter export\n");
            problem = "factory";
        } else if (problem == "foreign-zip") {
            write(out / "factory.zip", "not a zip\n");
            problem = "factory";
        }
        std::vector<std::string> args = {
            "export", "factory", "--plan", setter.plan("f.plan", c.plan), "--out", out};
        if (problem == "newer-keyword-legacy") {
            auto m = nlohmann::json::parse(read(MANIFEST_PATH));
            for (auto& p : m["problems"])
                for (auto& s : p["solvers"])
                    if (s["name"] == "factory_double") {
                        fs::path source = setter.dir / "newer" / "factory_double.cpp";
                        write(source, read(s["source"].get<std::string>()) +
                                          "consteval int one() { return 1; }\n");
                        s["source"] = source.string();
                    }
            manifest = (setter.dir / "solvers.json").string();
            write(manifest, m.dump());
            args.insert(args.end(), {"--format", "legacy"});
        }
        auto before = tree(out);
        auto r = setter(args, manifest);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        std::string line = r.err.substr(r.err.find("setter: "));
        EXPECT_EQ(line.find('\n'), line.size() - 1) << r.err;
        EXPECT_TRUE(has(line, c.message)) << r.err;
        EXPECT_EQ(tree(out), before);
    }
}

// One broken package: a good one with one change, and every fault verify
// must report for it (a part of each FAIL line), no other; none: the change
// is one the package holds with.
struct Broken {
    const char* name;    // the row's folder, lowercase letters and digits
    const char* format;  // the good package it is made from
    std::function<void(const fs::path&)> change;
    std::vector<std::string> faults;
};

// The lines of the report from "== <path>" to the next package's.
std::string section(const std::string& out, const std::string& path) {
    size_t at = out.find("== " + path + " ");
    if (at == std::string::npos) at = out.find("== " + path + "\n");
    if (at == std::string::npos) return "";
    size_t end = out.find("\n== ", at + 1);
    size_t summary = out.find("\nsummary:", at + 1);
    return out.substr(at, std::min(end, summary) - at);
}

std::vector<std::string> fail_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("FAIL: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Every fault verify knows, each pinned by a row; all rows go in one batch
// between two good packages, so each also shows that the batch goes on.
TEST(Package, VerifyReportsEachFaultOfEachBrokenPackageAndGoesOn) {
    Setter setter;
    std::string plan = setter.plan("factory.plan", kFactoryPlan);
    std::string manifest = strict_factory_manifest(setter.dir);
    std::map<std::string, fs::path> good;
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / ("good-" + format);
        auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", format},
                        manifest);
        ASSERT_EQ(e.status, 0) << e.err;
        good[format] = out / "factory";
        add_shown_statement(good[format]);
    }
    const std::string yaml = "problem.yaml", ans = "data/secret/01-zero.ans";
    auto drop = [](const char* rel) {
        return [rel](const fs::path& p) { fs::remove_all(p / rel); };
    };
    auto put = [](const char* rel, const char* text) {
        return [rel, text](const fs::path& p) { write(p / rel, text); };
    };
    auto edit = [](const char* rel, const char* from, const char* to) {
        return [rel, from, to](const fs::path& p) { replace_in(p / rel, from, to); };
    };
    // A keyword newer than C++17 in the accepted submission.
    auto newer_keyword = [](const fs::path& p) {
        fs::path f = p / "submissions/accepted/factory_int64.cpp";
        write(f, read(f) + "consteval int one() { return 1; }\nstatic_assert(one() == 1);\n");
    };
    const std::vector<Broken> rows = {
        // The names, the groups of data/ and their answers.
        {"hiddenmarker",
         "legacy",
         [](const fs::path& p) {
             fs::rename(p / "setter-package.yaml", p / ".setter-package.yaml");
         },
         {".setter-package.yaml: invalid file name \".setter-package.yaml\""}},
        {"Factory2",
         "2025-09",
         [](const fs::path&) {},
         {"the folder name \"Factory2\" is not lowercase letters and digits only"}},
        {"legacyinvalid",
         "legacy",
         put("data/invalid_input/bad.in", "x\n"),
         {"data/invalid_input: not a group of legacy packages: data/ holds only sample, secret",
          "data/invalid_input/bad.in: no matching answer file bad.ans"}},
        {"noans",
         "legacy",
         drop("data/secret/01-zero.ans"),
         {"data/secret/01-zero.in: no matching answer file 01-zero.ans"}},
        {"strayans",
         "legacy",
         put("data/secret/09-extra.ans", "1\n"),
         {"data/secret/09-extra.ans: no .in beside it"}},
        {"identicalinputs",
         "2025-09",
         [](const fs::path& p) {
             fs::copy_file(p / "data/secret/01-zero.in", p / "data/secret/09-copy.in");
             fs::copy_file(p / "data/secret/01-zero.ans", p / "data/secret/09-copy.ans");
         },
         {"data/secret/09-copy.in: the same input as data/secret/01-zero.in"}},
        {"crlfanswer",
         "2025-09",
         put("data/sample/01-three-six.ans", "2\r\n"),
         {"data/sample/01-three-six.ans: carriage returns"}},
        {"nonewline",
         "2025-09",
         [](const fs::path& p) {
             fs::path f = p / "submissions/accepted/factory_int64.cpp";
             std::string t = read(f);
             write(f, t.substr(0, t.size() - 1));
         },
         {"submissions/accepted/factory_int64.cpp: does not end with a newline"}},
        {"nostatement", "2025-09", drop("statement"), {"statement: no problem statement"}},
        {"bomstatement",
         "2025-09",
         [](const fs::path& p) {
             write(p / "statement/problem.en.md",
                   "\xEF\xBB\xBF" + read(p / "statement/problem.en.md"));
         },
         {"statement/problem.en.md: starts with a byte-order mark"}},
        {"notutf8",
         "legacy",
         [](const fs::path& p) {
             fs::path f = p / "problem_statement/problem.en.tex";
             write(f, read(f) + "\xff\n");
         },
         {"problem_statement/problem.en.tex: not UTF-8"}},
        {"datafile",
         "2025-09",
         put("data/notes.txt", "x\n"),
         {"data/notes.txt: not a file data/ holds"}},
        {"invalidans",
         "2025-09",
         put("data/invalid_input/empty.ans", "\n"),
         {"data/invalid_input/empty.ans: an invalid input has no answer"}},
        {"nosample", "2025-09", drop("data/sample"), {"data/sample: missing"}},
        {"nosecret",
         "legacy",
         drop("data/secret"),
         {"data/secret: missing", "data/secret: no case",
          "submissions/wrong_answer/factory_double.cpp: (wrong_answer) no case gives WA"}},
        // problem.yaml and the time limit.
        {"noyaml",
         "2025-09",
         drop("problem.yaml"),
         {"problem.yaml: missing: not a problem package"}},
        {"notyaml",
         "2025-09",
         edit("problem.yaml", "name: Factory", "name: [unclosed"),
         {"problem.yaml:", "limits.time_limit: missing"}},
        {"uuidlist",
         "2025-09",
         edit("problem.yaml", "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d", "uuid: [1, 2]"),
         {"problem.yaml:3: uuid: is a list, not a text"}},
        {"uuidnotone",
         "2025-09",
         edit("problem.yaml", "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d", "uuid: x1234"),
         {"problem.yaml:3: uuid: \"x1234\" is not a UUID"}},
        {"nouuid",
         "2025-09",
         edit("problem.yaml", "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d\n", ""),
         {"problem.yaml:1: uuid: missing (required in 2025-09)"}},
        {"multipliersx",
         "2025-09",
         edit("problem.yaml",
              "  time_multipliers:\n    ac_to_time_limit: 2.0\n    time_limit_to_tle: 1.5\n",
              "  time_multipliers: x\n"),
         {"problem.yaml:8: limits.time_multipliers: is not a map"}},
        {"memorylots",
         "2025-09",
         edit("problem.yaml", "  memory: ", "  memory: lots #"),
         {"problem.yaml:12: limits.memory: \"lots\" is not a positive number"}},
        {"unknownkey",
         "2025-09",
         [](const fs::path& p) {
             write(p / "problem.yaml", read(p / "problem.yaml") + "colour: blue\n");
         },
         {"problem.yaml:14: colour: is not a key of 2025-09"}},
        {"legacykey",
         "legacy",
         [](const fs::path& p) {
             write(p / "problem.yaml", read(p / "problem.yaml") + "allow_file_writing: true\n");
         },
         {"problem.yaml:11: allow_file_writing: is not a key of legacy"}},
        {"notimelimit",
         "2025-09",
         edit("problem.yaml", "  time_limit: 0.1\n", ""),
         {"problem.yaml: limits.time_limit: missing"}},
        {"notimelimitfile", "legacy", drop(".timelimit"), {".timelimit: no time limit"}},
        {"timelimitdisagrees",
         "legacy",
         edit("problem.yaml", "limits:\n", "limits:\n  time_limit: 5\n"),
         {"problem.yaml:6: limits.time_limit: is not a key of legacy",
          ".timelimit: holds 1.0 s, problem.yaml's limits.time_limit 5.0 s: DOMjudge refuses to "
          "import the package"}},
        {"timelimitword",
         "legacy",
         put(".timelimit", "fast\n"),
         {".timelimit: \"fast\" is not a positive number", ".timelimit: no time limit"}},
        {"badflags",
         "legacy",
         [](const fs::path& p) {
             write(p / "problem.yaml", read(p / "problem.yaml") + "validator_flags: fuzzy\n");
         },
         {"problem.yaml: validator_flags: unknown output validator flag \"fuzzy\""}},
        {"numericargs",
         "2025-09",
         put("data/secret/test_group.yaml", "output_validator_args: [float_tolerance, 1e-06]\n"),
         {"data/secret/test_group.yaml:1: output_validator_args: 1e-06 is a float, not a text "
          "(YAML 1.2; quote it)"}},
        {"integertimelimit",
         "2025-09",
         edit("problem.yaml", "time_limit: 0.1", "time_limit: 1"),
         {"problem.yaml:7: limits.time_limit: 1 is an integer, the format wants a float (1.0)"}},
        {"booleanname",
         "legacy",
         edit("problem.yaml", "source: The solver collection, problems/factory", "source: True"),
         {"problem.yaml:3: source: True is a boolean, not a text (YAML 1.2; quote it)"}},
        {"badmarker",
         "2025-09",
         edit("setter-package.yaml", "format: 2025-09\n", "format: 2025-09\ninput: tape\n"),
         {"setter-package.yaml:4: input: is neither stdin nor files"}},
        {"testgroupkey",
         "2025-09",
         put("data/secret/test_group.yaml", "colour: blue\n"),
         {"data/secret/test_group.yaml:1: colour: is not a key of a test group"}},
        {"badverdict",
         "2025-09",
         edit("submissions/submissions.yaml", "permitted: [AC]", "permitted: [AC, OK]"),
         {"submissions/submissions.yaml:2: accepted/factory_int64.cpp.permitted: \"OK\" is "
          "not a verdict"}},
        // A glob of submissions.yaml adds to the folder's default: one over
        // a test case that factory_double gets wrong, one over no submission,
        // one over no case (a warning).
        {"caseglob",
         "2025-09",
         [](const fs::path& p) {
             fs::path y = p / "submissions/submissions.yaml";
             write(y, read(y) +
                          "wrong_answer/*:\n  secret/*double*:\n    permitted: [AC]\n"
                          "  sample/*:\n    required: [AC]\n"
                          "accepted/none*.cpp:\n  required: [AC]\n"
                          "\"*/factory_double.cpp\":\n  secret/*triple*:\n    required: [WA]\n");
         },
         {"submissions/wrong_answer/factory_double.cpp: (wrong_answer) WA on "
          "secret/03-double-rounds-up: token 1: \"0\" expected, \"1\" given (submissions.yaml:7: "
          "wrong_answer/*, secret/*double* permits AC)",
          "submissions/submissions.yaml:12: accepted/none*.cpp: names no submission",
          "submissions/wrong_answer/factory_double.cpp: (wrong_answer) no case of secret/*triple* "
          "gives WA (required by submissions.yaml:14: */factory_double.cpp)"}},
        // The validator.
        {"validatorheader",
         "2025-09",  // the same validator.cpp as the good package's
         [](const fs::path& p) {
             fs::path v = p / "input_validators/factory/validation.h";
             write(v, read(v) + "#error broken\n");
         },
         {"input_validators/factory: does not compile"}},
        {"validatornosource",
         "2025-09",
         drop("input_validators/factory/validator.cpp"),
         {"input_validators/factory: no C++ source this tool can build",
          "input_validators: no input validator"}},
        {"novalidator",
         "2025-09",
         drop("input_validators"),
         {"input_validators: no input validator"}},
        {"validatorbroken",
         "2025-09",
         [](const fs::path& p) {
             fs::path v = p / "input_validators/factory/validator.cpp";
             write(v, read(v) + "#error broken\n");
         },
         {"input_validators/factory: does not compile"}},
        {"validatorcrashes",
         "2025-09",  // aborts on the input of 01-zero ("0 55"), read in place before main
         [](const fs::path& p) {
             fs::path v = p / "input_validators/factory/validator.cpp";
             write(v, read(v) +
                          "#include <unistd.h>\n#include <cstdlib>\n#include <cstring>\n"
                          "static const bool crashes = [] {\n    char b[8] = {};\n"
                          "    if (pread(0, b, sizeof b - 1, 0) == 5 && !std::strcmp(b, \"0 "
                          "55\\n\")) std::abort();\n    return false;\n}();\n");
         },
         {"data/secret/01-zero.in: input_validators/factory ends with signal 6"}},
        {"validatoraccepts",
         "2025-09",
         put("data/invalid_input/fine.in", "5 5\n"),
         {"data/invalid_input/fine.in: input_validators/factory accepts it"}},
        {"validatorrejects",
         "2025-09",
         put("data/secret/01-zero.in", "0 5 7\n"),
         {"data/secret/01-zero.in: input_validators/factory rejects it: factory:"}},
        {"lenientvalidator",
         "legacy",  // no invalid_input, whose ranges it would accept; free white space, leading
                    // zeros: every variant but junk is accepted
         put("input_validators/factory/validator.cpp",
             "#include <cstdio>\nint main() {\n    long long a, b;\n    char c;\n"
             "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 43;\n"
             "    return std::scanf(\" %c\", &c) == 1 ? 43 : 42;\n}\n"),
         {"data/sample/01-three-six.in: input_validators/factory accepts it with a space before "
          "the first token, a space at the end of each line, each space doubled, each line end "
          "doubled (blank lines), a CR before each LF, the final LF dropped, leading zeros on the "
          "integers",
          "data/secret/01-zero.in: input_validators/factory accepts it with a space before",
          "data/secret/02-positive.in: input_validators/factory accepts it with a space before"}},
        {"crlfinput",
         "2025-09",
         put("data/secret/01-zero.in", "0 55\r\n"),
         {"data/secret/01-zero.in: carriage returns (the format wants LF)",
          "data/secret/01-zero.in: input_validators/factory rejects it: factory: line 1, column "
          "5: wants the line end"}},
        {"nofinalnewlineinput",
         "legacy",
         put("data/secret/01-zero.in", "0 55"),
         {"data/secret/01-zero.in: does not end with a newline",
          "data/secret/01-zero.in: input_validators/factory rejects it: factory: line 1, column "
          "5: wants the line end"}},
        // The submissions and their classes.
        {"wrongans",
         "2025-09",
         [ans](const fs::path& p) {
             fs::copy_file(p / "submissions/accepted/factory_int64.cpp",
                           p / "submissions/accepted/factory_copy.cpp");
             write(p / ans, "12345\n");
         },
         {"data/secret/01-zero.ans: every accepted submission (2) gives the same answer, and "
          "not this one: the .ans is likely wrong",
          "submissions/accepted/factory_copy.cpp: (accepted) WA on secret/01-zero",
          "submissions/accepted/factory_int64.cpp: (accepted) WA on secret/01-zero"}},
        {"wrongansone",
         "2025-09",
         put("data/secret/01-zero.ans", "12345\n"),
         {"data/secret/01-zero.ans: the one accepted submission's answer differs from it: the "
          ".ans may be wrong",
          "submissions/accepted/factory_int64.cpp: (accepted) WA on secret/01-zero"}},
        // A keyword newer than C++17: DOMjudge, which compiles with the
        // compiler's default standard, refuses it; the judges of 2025-09 take it.
        {"newerkeywordlegacy",
         "legacy",
         newer_keyword,
         {"submissions/accepted/factory_int64.cpp: does not compile as DOMjudge compiles it (g++ "
          "-x c++ -Wall -O2 -static -pipe): "}},
        {"newerkeyword", "2025-09", newer_keyword, {}},
        {"subbroken",
         "2025-09",
         [](const fs::path& p) {
             fs::path f = p / "submissions/wrong_answer/factory_double.cpp";
             write(f, read(f) + "#error broken\n");
         },
         {"submissions/wrong_answer/factory_double.cpp: does not compile"}},
        {"notcpp",
         "2025-09",
         put("submissions/accepted/notes.txt", "x\n"),
         {"submissions/accepted/notes.txt: not a C++ source (.cpp)"}},
        {"legacysubmissionsyaml",
         "legacy",
         put("submissions/submissions.yaml", "{}\n"),
         {"submissions/submissions.yaml: not a file of legacy packages"}},
        {"classbroken",
         "legacy",
         [](const fs::path& p) {
             fs::rename(p / "submissions/wrong_answer/factory_double.cpp",
                        p / "submissions/accepted/factory_double.cpp");
         },
         {"submissions/accepted/factory_double.cpp: (accepted) WA on secret/03-double-rounds-up"}},
        {"firstfailing",
         "legacy",
         [](const fs::path& p) {
             fs::create_directories(p / "submissions/run_time_error");
             fs::rename(p / "submissions/wrong_answer/factory_double.cpp",
                        p / "submissions/run_time_error/factory_double.cpp");
         },
         {"submissions/run_time_error/factory_double.cpp: (run_time_error) WA on "
          "secret/03-double-rounds-up",
          "submissions/run_time_error/factory_double.cpp: (run_time_error) no case gives RTE",
          "submissions/run_time_error/factory_double.cpp: (run_time_error) the first failing "
          "case, secret/03-double-rounds-up, gives WA, which legacy judges take as the verdict"}},
        // Said to be too slow, and within the limit: the accepted solver
        // with 0.5 s of CPU time more, against 1 s.
        {"tlenotslow",
         "2025-09",
         [](const fs::path& p) {
             replace_in(p / "problem.yaml", "time_limit: 0.1", "time_limit: 1.0");
             fs::path f = p / "submissions/time_limit_exceeded/spin.cpp";
             fs::create_directories(f.parent_path());
             fs::copy_file(p / "submissions/accepted/factory_int64.cpp", f);
             replace_in(f, "int main() {",
                        "#include <ctime>\nint main() {\n    while (std::clock() < 0.5 * "
                        "CLOCKS_PER_SEC) {\n    }");
         },
         {"submissions/time_limit_exceeded/spin.cpp: (time_limit_exceeded) no case gives TLE"}},
        // An output over the limit: 2 MiB against 1 MiB.
        {"outputlimit",
         "2025-09",
         [](const fs::path& p) {
             replace_in(p / "problem.yaml", "output: 8", "output: 1");
             write(p / "submissions/wrong_answer/loud.cpp",
                   "#include <cstdio>\nint main() {\n    for (int i = 0; i < 2 << 20; ++i) "
                   "std::putchar('1');\n}\n");
         },
         {"submissions/wrong_answer/loud.cpp: (wrong_answer) OLE on sample/01-three-six",
          "submissions/wrong_answer/loud.cpp: (wrong_answer) OLE on secret/01-zero",
          "submissions/wrong_answer/loud.cpp: (wrong_answer) OLE on secret/02-positive",
          "submissions/wrong_answer/loud.cpp: (wrong_answer) OLE on secret/03-double-rounds-up",
          "submissions/wrong_answer/loud.cpp: (wrong_answer) no case gives WA"}},
        {"otherfolder",
         "2025-09",
         put("submissions/other/x.cpp", "int main() {}\n"),
         {"submissions/other/x.cpp: other is not a submission folder this tool checks"}},
        // What DOMjudge's import of a legacy package ignores or refuses.
        {"noshownstatement",
         "legacy",
         drop("problem_statement/problem.html"),
         {"problem_statement: DOMjudge shows no statement (it shows problem_statement/problem.pdf, "
          "problem.html or problem.txt only)"}},
        {"noshownstatementzip",
         "legacy",
         [](const fs::path& p) {
             fs::remove(p / "problem_statement/problem.html");
             package::zip_folder(p.string(),
                                 (p.parent_path() / "noshownstatementzip.zip").string());
         },
         {"noshownstatementzip.zip: problem_statement: DOMjudge shows no statement"}},
        {"unmappedfolder",
         "legacy",
         put("submissions/rejected/x.cpp", "int main() {}\n"),
         {"submissions/rejected/x.cpp: rejected is not a submission folder this tool checks",
          "submissions/rejected: DOMjudge maps no verdict to this folder and imports none of it"}},
        {"submissionfolder",
         "legacy",
         [](const fs::path& p) {
             fs::create_directories(p / "submissions/accepted/two");
             fs::copy_file(p / "submissions/accepted/factory_int64.cpp",
                           p / "submissions/accepted/two/copy.cpp");
         },
         {"submissions/accepted/two: DOMjudge imports a folder as one submission of all its "
          "files"}},
        {"notcpplegacy",
         "legacy",
         put("submissions/accepted/notes.txt", "x\n"),
         {"submissions/accepted/notes.txt: not a C++ source (.cpp)",
          "submissions/accepted/notes.txt: DOMjudge imports it as a submission, and it is no "
          "source of the package's language"}},
        {"noaccepted",
         "2025-09",
         drop("submissions/accepted"),
         {"submissions/accepted: no accepted submission",
          "submissions/submissions.yaml:1: accepted/factory_int64.cpp: names no submission"}},
        // The zip beside the folder.
        {"zipdiffers",
         "2025-09",
         [](const fs::path& p) {
             fs::copy_file(p.parent_path().parent_path() / "good-2025-09" / "factory.zip",
                           p.parent_path() / "zipdiffers.zip");
             write(p / "README.md", "changed\n");
             write(p / "notes.txt", "mine\n");
             fs::remove(p / "data/sample/01-three-six.desc");
         },
         {"zipdiffers.zip: README.md: differs from the folder's",
          "zipdiffers.zip: data/sample/01-three-six.desc: in the zip, not in the folder",
          "zipdiffers.zip: notes.txt: in the folder, missing from the zip"}},
        {"notazip",
         "2025-09",
         [](const fs::path& p) { write(p.parent_path() / "notazip.zip", "not a zip\n"); },
         {"notazip.zip: cannot be read: "}},
    };
    std::vector<std::string> args = {"verify", good["legacy"].string()};
    for (const auto& row : rows) {
        fs::path p = setter.dir / "rows" / row.name;
        fs::create_directories(p.parent_path());
        fs::copy(good[row.format], p, fs::copy_options::recursive);
        row.change(p);
        args.push_back(p.string());
    }
    fs::path alone = setter.dir / "alone" / "factory.zip";  // a zip with no folder beside it
    fs::create_directories(alone.parent_path());
    fs::copy_file(good["2025-09"].parent_path() / "factory.zip", alone);
    args.push_back(alone.string());
    fs::path junk = setter.dir / "junk" / "factory.zip";  // no zip, and no folder beside it
    write(junk, "PK not a zip\n");
    args.push_back(junk.string());
    fs::path stray = setter.dir / "notes.txt";  // neither a folder nor a zip
    write(stray, "mine\n");
    args.push_back(stray.string());
    args.push_back(good["2025-09"].string());
    auto v = setter(args);
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    size_t holding = 0;  // rows with no fault
    for (const auto& row : rows) holding += row.faults.empty();
    EXPECT_TRUE(has(v.out, std::to_string(3 + holding) + " of " + std::to_string(rows.size() + 5) +
                               " packages hold"))
        << v.out;
    std::string junk_text = section(v.out, junk.string());
    EXPECT_EQ(fail_lines(junk_text).size(), 1u) << junk_text;
    EXPECT_TRUE(has(junk_text, "FAIL: factory.zip: cannot be unpacked: ")) << junk_text;
    EXPECT_TRUE(has(v.out, "  FAIL  " + junk.string() + ": ")) << v.out;
    EXPECT_TRUE(has(section(v.out, stray.string()), "FAIL: neither a package folder nor a .zip"))
        << v.out;
    for (const fs::path& p : {good["legacy"], alone, good["2025-09"]}) {
        std::string text = section(v.out, p.string());
        EXPECT_TRUE(fail_lines(text).empty()) << text;
        EXPECT_TRUE(has(v.out, "  pass  " + p.string() + "\n")) << v.out;
    }
    // The license the export cannot choose: a warning, as judges give it.
    EXPECT_TRUE(has(section(v.out, good["legacy"].string()),
                    "warning: problem.yaml:4: license: is unknown"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = (setter.dir / "rows" / row.name).string();
        std::string text = section(v.out, path);
        ASSERT_FALSE(text.empty()) << v.out;
        auto lines = fail_lines(text);
        EXPECT_EQ(lines.size(), row.faults.size()) << text;
        for (const auto& f : row.faults) {
            bool found = false;
            for (const auto& line : lines) found |= has(line, f);
            EXPECT_TRUE(found) << f << "\n" << text;
        }
        EXPECT_TRUE(has(v.out, (row.faults.empty() ? "  pass  " : "  FAIL  ") + path)) << v.out;
    }
    EXPECT_TRUE(has(section(v.out, (setter.dir / "rows" / "caseglob").string()),
                    "warning: submissions/submissions.yaml:15: "
                    "*/factory_double.cpp.secret/*triple*: matches no test case"))
        << v.out;
    // The zip of a legacy package verified beside its folder: compared with
    // it, and walked as DOMjudge imports it.
    fs::path zip = setter.dir / "rows" / "noshownstatementzip.zip";
    auto z = setter({"verify", zip.string()});
    EXPECT_EQ(z.status, 1) << z.out;
    EXPECT_EQ(fail_lines(z.out), (std::vector<std::string>{
                                     "FAIL: noshownstatementzip.zip: problem_statement: DOMjudge "
                                     "shows no statement (it shows problem_statement/problem.pdf, "
                                     "problem.html or problem.txt only)"}))
        << z.out;
}

// nim-odd's statement fixes the answer's letters (`Drel`, `Omvik`): its
// packages compare case-sensitively and verify's judge refuses `drel`; with
// the flag taken away it takes `drel`, as the judges' default comparison does.
TEST(Package, WordAnswersComparedAsTheStatementFixesTheirCase) {
    Setter setter;
    std::vector<std::string> args = {"verify"};
    std::vector<fs::path> without;
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / format;
        auto e = setter({"export", "nim-odd", "--quick", "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        fs::path pkg = out / "nimodd";
        add_shown_statement(pkg);
        if (format == "legacy") {
            EXPECT_TRUE(has(read(pkg / "problem.yaml"), "validator_flags: case_sensitive\n"));
        } else {
            for (const char* group : {"sample", "secret"})
                EXPECT_EQ(read(pkg / "data" / group / "test_group.yaml"),
                          "output_validator_args: [case_sensitive]\n");
        }
        // DOMjudge 9 reads its flags from problem.yaml alone, no test-group file.
        std::string readme = read(pkg / "README.md");
        EXPECT_TRUE(has(readme,
                        "`validator_flags` in `problem.yaml` alone: it reads no "
                        "test-group file"))
            << readme;
        EXPECT_FALSE(has(readme, "testdata.yaml")) << readme;
        fs::remove(out / "nimodd.zip");  // the folder gains a submission
        fs::path lower = pkg / "submissions/wrong_answer/nim_lower.cpp";
        write(lower, read(pkg / "submissions/accepted/nim_parity.cpp"));
        replace_in(lower, "\"Drel\"", "\"drel\"");
        args.push_back(pkg.string());
        fs::path bare = setter.dir / ("bare-" + format) / "nimodd";
        fs::create_directories(bare.parent_path());
        fs::copy(pkg, bare, fs::copy_options::recursive);
        if (format == "legacy") {
            replace_in(bare / "problem.yaml", "validator_flags: case_sensitive\n", "");
        } else {
            fs::remove(bare / "data/sample/test_group.yaml");
            fs::remove(bare / "data/secret/test_group.yaml");
        }
        without.push_back(bare);
        args.push_back(bare.string());
    }
    auto v = setter(args);
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    for (size_t i = 1; i < args.size(); i += 2) {
        std::string with = section(v.out, args[i]), bare = section(v.out, args[i + 1]);
        EXPECT_TRUE(fail_lines(with).empty()) << with;
        // Wrong on every case: each answer holds `Drel`.
        EXPECT_TRUE(has(with, "nim_lower (wrong_answer): WA ")) << with;
        EXPECT_FALSE(has(with, "nim_lower (wrong_answer): AC")) << with;
        EXPECT_EQ(fail_lines(bare),
                  (std::vector<std::string>{"FAIL: submissions/wrong_answer/nim_lower.cpp: "
                                            "(wrong_answer) no case gives WA"}))
            << bare;
    }
}

// A package of one case, in a folder of its own: `input` in data/secret,
// answered by itself, a validator that reads it through and a submission
// that writes it back.
fs::path echo_package(
    const fs::path& at, const std::string& input,
    const std::string& limits = "  time_limit: 5.0\n  memory: 256\n  output: 256\n") {
    write(at / "problem.yaml",
          "problem_format_version: 2025-09\nname: Echo\n"
          "uuid: 8c6f1b0e-4d2a-4f3b-9a5c-2e7d9f0a1b3c\nlicense: public domain\n"
          "limits:\n" +
              limits);
    write(at / "statement/problem.en.md", "# Echo\n\nThe input, as it is.\n");
    write(at / "data/sample/1.in", "1\n");
    write(at / "data/sample/1.ans", "1\n");
    write(at / "data/secret/1.in", input);
    write(at / "data/secret/1.ans", input);
    // Lines of digits without a leading zero, each ended by LF, at least one.
    write(at / "input_validators/echo/validator.cpp",
          "#include <unistd.h>\nint main() {\n    static char b[1 << 16];\n"
          "    long column = 0;\n    char first = 0;\n"
          "    for (long n; (n = read(0, b, sizeof b)) > 0;)\n"
          "        for (long i = 0; i < n; ++i) {\n"
          "            if (b[i] == '\\n') {\n"
          "                if (column == 0) return 43;\n                column = 0;\n"
          "            } else if (b[i] < '0' || b[i] > '9' || (column == 1 && first == '0')) {\n"
          "                return 43;\n"
          "            } else if (column++ == 0) {\n                first = b[i];\n            }\n"
          "        }\n"
          "    return column == 0 && first ? 42 : 43;\n}\n");
    write(at / "submissions/accepted/echo.cpp",
          "#include <unistd.h>\nint main() {\n    static char b[1 << 16];\n"
          "    for (long n; (n = read(0, b, sizeof b)) > 0;)\n"
          "        if (write(1, b, n) != n) return 1;\n}\n");
    return at;
}

// verify streams each case from its files and each output into one, and
// each entry of a zip: with 64 MiB of input, answer and output, in the folder
// and in the zip beside it and in a zip alone, the tool's own peak stays
// where it is with a small case, far below their size. The figure is the
// setter's rusage, which takes in the largest of its children's too (g++);
// under AddressSanitizer it is larger, and as flat.
TEST(Package, VerifyHoldsNoCaseInMemory) {
    Setter setter;
    setter.env = {{"SETTER_FILE_LIMIT", std::to_string(128 << 20)}};
    const size_t size = 64 << 20;
    std::string big;
    big.reserve(size);
    while (big.size() < size) big += "1234567\n";
    fs::path small = echo_package(setter.dir / "a" / "small", "12\n");
    fs::path large = echo_package(setter.dir / "b" / "large", big);
    big.clear();
    big.shrink_to_fit();
    long peak[2][2] = {{0, 0}, {0, 0}};
    int i = 0;
    for (const fs::path& p : {small, large}) {
        fs::path zip = p.string() + ".zip";
        package::zip_folder(p.string(), zip.string());
        fs::path alone = p.parent_path() / "alone" / zip.filename();
        fs::create_directories(alone.parent_path());
        fs::copy_file(zip, alone);
        int j = 0;
        for (const fs::path& q : {p, alone}) {
            auto v = setter({"verify", q.string()});
            EXPECT_EQ(v.status, 0) << v.out << v.err;
            EXPECT_TRUE(has(v.out, "echo (accepted): AC 2")) << v.out;
            peak[i][j++] = v.peak_kib;
        }
        ++i;
    }
    for (int j = 0; j < 2; ++j) {
        EXPECT_GT(peak[0][j], 0);
        EXPECT_LT(peak[1][j], peak[0][j] + 16 * 1024)
            << "small " << peak[0][j] << " KiB, large " << peak[1][j] << " KiB";
        // Under AddressSanitizer the tool alone resides in about the case's
        // size (its pages grow with the tool): there the bound above says it.
        if (!package::sanitized_build()) {
            EXPECT_LT(peak[1][j], static_cast<long>(size / 1024));  // it held the input twice over
        }
    }
}

// DOMjudge stores a case's input and answer in one row, sent in one packet:
// over a stock MariaDB's 16 MiB verify warns, and the package holds.
TEST(Package, VerifyWarnsOfARowOverAStockDatabasePacket) {
    Setter setter;
    std::string line = "1234567\n", half;  // the echo's answer is its input
    while (half.size() < (8 << 20)) half += line;
    for (bool over : {false, true}) {
        SCOPED_TRACE(over);
        fs::path p =
            echo_package(setter.dir / (over ? "over" : "at") / "echo", half + (over ? line : ""),
                         "  time_limit: 5.0\n  memory: 256\n  output: 64\n");
        auto v = setter({"verify", p.string()});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_EQ(has(v.out,
                      "warning: data/secret/1.in: with its answer 16777232 bytes (16.00 "
                      "MiB), one row of DOMjudge's database: over the 16 MiB packet limit "
                      "of a stock MariaDB (max_allowed_packet)"),
                  over)
            << v.out;
        EXPECT_EQ(has(v.out, "one row of DOMjudge's database"), over) << v.out;
    }
}

// The export's README names the largest row and, when it is over a stock
// MariaDB's packet, the plan's reason for the case: its description.
TEST(Package, ReadmeSaysWhyTheLargestRowIsOverAStockDatabasePacket) {
    Setter setter;
    std::string plan = setter.plan("p.plan",
                                   "sample worked text \"3\\n1 2\\n2 3\\n3 1\\n1\\n1 2 1 1\\n\"\n"
                                   "# As large as the bounds allow, and so over 16 MiB.\n"
                                   "secret cycle-largest gen cycle 500000 2\n");
    fs::path out = setter.dir / "out";
    auto e = setter({"export", "professor-for-zaoch", "--plan", plan, "--out", out});
    ASSERT_EQ(e.status, 0) << e.err;
    fs::path pkg = out / "professorforzaoch";
    auto in = fs::file_size(pkg / "data/secret/01-cycle-largest.in");
    auto ans = fs::file_size(pkg / "data/secret/01-cycle-largest.ans");
    ASSERT_GT(in + ans, 16u << 20);
    std::string readme = read(pkg / "README.md");
    EXPECT_TRUE(
        has(readme, "The largest row is `secret/01-cycle-largest`'s: " + std::to_string(in + ans) +
                        " bytes (") &&
        has(readme, "; the input " + std::to_string(in) + ", the answer " + std::to_string(ans) +
                        "). That is over the 16 MiB packet limit of a stock MariaDB "
                        "(`max_allowed_packet`, as MySQL's), and `setter verify` warns "
                        "of it; the plan says why the case is so large: As large as the "
                        "bounds allow, and so over 16 MiB. DOMjudge's own configuration "
                        "check asks for more"))
        << readme;
    auto v = setter({"verify", pkg});
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_TRUE(has(v.out, "warning: data/secret/01-cycle-largest.in: with its answer " +
                               std::to_string(in + ans) + " bytes ("))
        << v.out;
}

// A file over the size limit (lowered here to a million bytes) is a fault
// in the folder and in the zip beside it; a zip alone is not unpacked, its
// entry named and never read.
TEST(Package, VerifyRefusesAFileOverTheLimit) {
    Setter setter;
    setter.env = {{"SETTER_FILE_LIMIT", "1000000"}};
    std::string lines;
    while (lines.size() < 1000008) lines += "1234567\n";
    fs::path over = echo_package(setter.dir / "a" / "over", lines);
    package::zip_folder(over.string(), over.string() + ".zip");
    auto v = setter({"verify", over.string()});
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    auto lines_out = fail_lines(v.out);
    EXPECT_EQ(lines_out,
              (std::vector<std::string>{
                  "FAIL: data/secret/1.ans: 1000008 bytes, over the 1000000 bytes a file of a "
                  "package may have",
                  "FAIL: data/secret/1.in: 1000008 bytes, over the 1000000 bytes a file of a "
                  "package may have",
                  "FAIL: over.zip: data/secret/1.ans: 1000008 bytes, over the 1000000 bytes a file "
                  "of a package may have",
                  "FAIL: over.zip: data/secret/1.in: 1000008 bytes, over the 1000000 bytes a file "
                  "of a package may have"}))
        << v.out;
    // Zips alone whose one entry over the limit, 2 or 64 MiB of zeros,
    // compresses to almost nothing: the peak is the same with either.
    long peak[2] = {0, 0};
    int i = 0;
    for (int mib : {2, 64}) {
        fs::path zeros = setter.dir / ("zeros" + std::to_string(mib));
        fs::path alone = setter.dir / ("alone" + std::to_string(mib)) / "zeros.zip";
        write(zeros / "problem.yaml", "name: Zeros\n");
        {
            fs::create_directories(zeros / "data/secret");
            std::ofstream big(zeros / "data/secret/1.in", std::ios::binary);
            std::string block(1 << 20, '\0');
            for (int k = 0; k < mib; ++k) big << block;
        }
        fs::create_directories(alone.parent_path());
        package::zip_folder(zeros.string(), alone.string());
        fs::remove_all(zeros);
        auto z = setter({"verify", alone.string()});
        EXPECT_EQ(z.status, 1) << z.out << z.err;
        EXPECT_EQ(fail_lines(z.out),
                  (std::vector<std::string>{
                      "FAIL: zeros.zip: data/secret/1.in: " + std::to_string(mib << 20) +
                      " bytes, over the 1000000 bytes a file of a "
                      "package may have"}))
            << z.out;
        peak[i++] = z.peak_kib;
    }
    EXPECT_GT(peak[0], 0);
    EXPECT_LT(peak[1], peak[0] + 16 * 1024) << "2 MiB " << peak[0] << " KiB, 64 MiB " << peak[1];
}

// An answer over half the output limit is a fault of the package, and an
// output over the limit is OUTPUT LIMIT EXCEEDED.
TEST(Package, VerifyJudgesTheOutputLimit) {
    Setter setter;
    std::string big(1536 * 1024 - 1, '7');  // 1.5 MiB with its line end
    fs::path p = echo_package(setter.dir / "a" / "loud", big + "\n",
                              "  time_limit: 5.0\n  memory: 256\n  output: 1\n");
    auto v = setter({"verify", p.string()});
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    auto lines = fail_lines(v.out);
    EXPECT_EQ(lines.size(), 2u) << v.out;
    EXPECT_TRUE(has(v.out,
                    "FAIL: data/secret/1.ans: 1.50 MiB, over half the output limit "
                    "(limits.output 1 MiB)"))
        << v.out;
    EXPECT_TRUE(has(v.out, "FAIL: submissions/accepted/echo.cpp: (accepted) OLE on secret/1"))
        << v.out;
}

// A loopback port that accepts connections while the object lives (the
// kernel's backlog answers them; no one reads).
struct Listener {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Listener() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && listen(fd, 64) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~Listener() { close(fd); }
};

// Submissions that pass where they can reach what a judge host keeps from
// them: each echoes its input once its trick works and exits 1 when it does
// not. In the host's sandbox every one is a run-time error on every case
// and the package does not hold; run unconfined, all of them pass; and the
// package without them holds in the sandbox.
TEST(Package, VerifyRunsEverySubmissionAsAJudgeHostDoes) {
    Setter setter;
    Listener net;
    ASSERT_GT(net.port, 0);
    fs::path p = echo_package(setter.dir / "a" / "planted", "12\n");
    const std::string echo_from =
        "    static char b[1 << 16];\n"
        "    for (long n; (n = read(in, b, sizeof b)) > 0;)\n"
        "        if (write(1, b, n) != n) return 1;\n}\n";
    const std::map<std::string, std::string> planted = {
        // The answer beside the case, by the name of its standard input.
        {"reads_answer",
         "#include <fcntl.h>\n#include <unistd.h>\n#include <string>\nint main() {\n"
         "    char link[4096];\n"
         "    long k = readlink(\"/proc/self/fd/0\", link, sizeof link - 1);\n"
         "    if (k < 4) return 1;\n"
         "    std::string path(link, k);\n"
         "    path.replace(path.size() - 3, 3, \".ans\");\n"
         "    int in = open(path.c_str(), O_RDONLY);\n"
         "    if (in < 0) return 1;\n" +
             echo_from},
        {"reopens_stdin",
         "#include <fcntl.h>\n#include <unistd.h>\nint main() {\n"
         "    int in = open(\"/dev/stdin\", O_RDONLY);\n"
         "    if (in < 0) return 1;\n" +
             echo_from},
        {"writes_here",
         "#include <fcntl.h>\n#include <unistd.h>\nint main() {\n"
         "    if (open(\"scratch\", O_WRONLY | O_CREAT, 0644) < 0) return 1;\n"
         "    int in = 0;\n" +
             echo_from},
        {"connects",
         "#include <arpa/inet.h>\n#include <netinet/in.h>\n#include <sys/socket.h>\n"
         "#include <unistd.h>\nint main() {\n"
         "    sockaddr_in a{};\n    a.sin_family = AF_INET;\n"
         "    a.sin_port = htons(" +
             std::to_string(net.port) +
             ");\n"
             "    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);\n"
             "    int s = socket(AF_INET, SOCK_STREAM, 0);\n"
             "    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) "
             "return 1;\n"
             "    int in = 0;\n" +
             echo_from},
    };
    for (const auto& [name, source] : planted)
        write(p / "submissions/accepted" / (name + ".cpp"), source);

    auto v = setter({"verify", p.string()});
    EXPECT_EQ(v.status, 1) << v.out << v.err;
    for (const auto& [name, source] : planted)
        for (const char* c : {"sample/1", "secret/1"})
            EXPECT_TRUE(has(v.out, "FAIL: submissions/accepted/" + name +
                                       ".cpp: (accepted) RTE on " + c + ": exit status 1"))
                << name << " on " << c << "\n"
                << v.out;
    EXPECT_TRUE(has(v.out, "echo (accepted): AC 2")) << v.out;
    EXPECT_FALSE(fs::exists(p / "scratch"));

    auto free = setter({"verify", "--no-sandbox", p.string()});
    EXPECT_EQ(free.status, 0) << free.out << free.err;
    for (const auto& [name, source] : planted)
        EXPECT_TRUE(has(free.out, name + " (accepted): AC 2")) << name << "\n" << free.out;
    EXPECT_TRUE(has(free.out, "note: Run with --no-sandbox")) << free.out;
    EXPECT_TRUE(has(read(p / "verdicts.md"), "Run with --no-sandbox")) << read(p / "verdicts.md");

    for (const auto& [name, source] : planted)
        fs::remove(p / "submissions/accepted" / (name + ".cpp"));
    auto clean = setter({"verify", p.string()});
    EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
    EXPECT_TRUE(has(read(p / "verdicts.md"), "Every submission ran as a judge host runs it"));
}

// Where no sandbox can start (here: no bwrap on the PATH), the commands
// that judge submissions stop before any work, with one line that says why
// and how to go on.
TEST(Package, JudgingCommandsStopWhereNoSandboxCanStart) {
    Setter setter;
    fs::path p = echo_package(setter.dir / "a" / "echo", "12\n");
    fs::create_directories(setter.dir / "empty-path");
    setter.env = {{"PATH", (setter.dir / "empty-path").string()}};
    const std::vector<std::vector<std::string>> commands = {
        {"verify", p.string()},
        {"export", "factory", "--quick", "--out", (setter.dir / "out").string()},
        {"mutate", "factory", "--limit", "1"},
    };
    for (const auto& args : commands) {
        auto r = setter(args);
        EXPECT_EQ(r.status, 2) << args[0] << "\n" << r.out << r.err;
        EXPECT_TRUE(has(r.err, "setter: " + args[0] +
                                   ": no submission can be run as a judge host runs it here: no "
                                   "bwrap on the PATH"))
            << r.err;
        EXPECT_TRUE(has(r.err, "or give --no-sandbox")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(fs::exists(setter.dir / "out"));
}

// An accepted run past the limit once, on a loaded machine say, is run again
// alone and counts only when it is past the limit again: a submission slow
// on its first run alone passes, with a warning giving both times. So does
// a too-slow one that is past the limit but not far past it.
TEST(Package, VerifyRunsAnAcceptedRunPastTheLimitAgainAlone) {
    Setter setter;
    fs::path p = echo_package(setter.dir / "a" / "once", "12\n",
                              "  time_limit: 0.5\n  memory: 256\n  output: 8\n");
    // Its first run of all, the one that makes the marker, spins past the limit.
    write(p / "submissions/accepted/slow_once.cpp",
          "#include <fcntl.h>\n#include <unistd.h>\n#include <cstdlib>\n#include <ctime>\n"
          "#include <string>\nint main() {\n"
          "    const char* dir = std::getenv(\"TMPDIR\");\n"
          "    std::string marker = std::string(dir ? dir : \"/tmp\") + \"/slow-once.marker\";\n"
          "    if (open(marker.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644) >= 0)\n"
          "        while (std::clock() < 0.8 * CLOCKS_PER_SEC) {\n        }\n"
          "    static char b[1 << 16];\n"
          "    for (long n; (n = read(0, b, sizeof b)) > 0;)\n"
          "        if (write(1, b, n) != n) return 1;\n}\n");
    write(p / "submissions/time_limit_exceeded/spin.cpp",
          "#include <ctime>\nint main() {\n    while (std::clock() < 0.6 * CLOCKS_PER_SEC) {\n"
          "    }\n}\n");
    // The marker outlives a run, which no sandboxed run can leave behind.
    auto v = setter({"verify", "--no-sandbox", p.string()});
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_TRUE(fs::exists(setter.dir / "slow-once.marker"));
    EXPECT_TRUE(has(v.out, "slow_once (accepted): AC 2")) << v.out;
    EXPECT_TRUE(has(v.out,
                    "warning: submissions/accepted/slow_once.cpp: (accepted) sensitive to the "
                    "time limit: 0.8"))
        << v.out;
    EXPECT_TRUE(has(v.out, "past the 0.5 s limit, then ")) << v.out;
    EXPECT_TRUE(has(v.out,
                    "warning: submissions/time_limit_exceeded/spin.cpp: "
                    "(time_limit_exceeded) sensitive to the time limit: its slowest case"))
        << v.out;
}

// A usage error, found before anything is checked: status 2.
TEST(Package, VerifyUsageErrors) {
    Setter setter;
    auto missing = setter({"verify", (setter.dir / "none").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(has(missing.err, "none: no such file or folder")) << missing.err;
    EXPECT_EQ(missing.out, "");
    auto flag = setter({"verify", "--no-such-flag", setter.dir.string()});
    EXPECT_EQ(flag.status, 2) << flag.err;
}

}  // namespace

// With a fixed layout a program's addresses are the same on every run, in
// the sandbox and out of it: a mutant that reads memory it never wrote gets
// one verdict however often it is judged. Without it they move, where the
// kernel randomises them.
TEST(Package, AFixedLayoutGivesTheSameAddressesOnEveryRun) {
    proc::Scratch dir("setter-test");
    const std::string source = dir.path() + "/where.cpp", binary = dir.path() + "/where";
    std::ofstream(source) << "#include <cstdio>\n#include <cstdlib>\n"
                             "int main() {\n    int here = 0;\n    void* heap = std::malloc(64);\n"
                             "    std::printf(\"%p %p\\n\", static_cast<void*>(&here), heap);\n}\n";
    ASSERT_EQ(package::compile_with("/usr/bin/g++",
                                    package::judge_compilers(package::Format::V2025_09).front(),
                                    {source}, binary),
              "");
    std::vector<bool> sandboxes = {false};
    if (proc::sandbox_unavailable().empty()) sandboxes.push_back(true);
    for (bool sandbox : sandboxes) {
        SCOPED_TRACE(sandbox ? "sandboxed" : "unconfined");
        auto addresses = [&](bool fixed) {
            package::RunLimits l;
            l.cpu_cap = 5;
            l.sandbox = sandbox;
            l.fixed_layout = fixed;
            std::set<std::string> seen;
            for (int i = 0; i < 4; ++i) {
                auto r = package::run_case(binary, false, "", l);
                EXPECT_TRUE(r.result.exited_zero()) << r.result.err;
                seen.insert(r.output);
            }
            return seen.size();
        };
        EXPECT_EQ(addresses(true), 1u);
        std::ifstream aslr("/proc/sys/kernel/randomize_va_space");
        int level = 0;
        if (aslr >> level && level > 0) {
            EXPECT_GT(addresses(false), 1u);
        }
    }
}
