// setter export and setter verify, run as a user runs them: small packages
// exported in both formats and verified (a problem with a wrong_answer
// solver, and the file problem with its solvers of two classes), a package
// whose classes do not hold, and each bad input stopping with one line,
// status 2 and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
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

void replace_in(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = read(path);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << path << " holds no " << from;
    write(path, text.replace(at, from.size(), to));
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
    EXPECT_TRUE(has(read(out / "factory/README.md"), "secret/01-b"))
        << read(out / "factory/README.md");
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
                        "it shows `problem_statement/problem.html`, the statement"));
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
                    "FAIL: submissions/time_limit_exceeded/rooms_scan.cpp: "
                    "(time_limit_exceeded) no case gives TLE"))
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
            write(out / "setter-package.yaml", "written_by: setter export\n");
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

// One broken package: a good one with one change, and every fault verify
// must report for it (a part of each FAIL line), no other.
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
    std::map<std::string, fs::path> good;
    for (std::string format : {"legacy", "2025-09"}) {
        fs::path out = setter.dir / ("good-" + format);
        auto e = setter({"export", "factory", "--plan", plan, "--out", out, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        good[format] = out / "factory";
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
         edit("problem.yaml", "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d", "uuid: 1234"),
         {"problem.yaml:3: uuid: \"1234\" is not a UUID"}},
        {"nouuid",
         "2025-09",
         edit("problem.yaml", "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d\n", ""),
         {"problem.yaml:1: uuid: missing (required in 2025-09)"}},
        {"multipliersx",
         "2025-09",
         edit("problem.yaml",
              "  time_multipliers:\n    ac_to_time_limit: 2\n    time_limit_to_tle: 1.5\n",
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
         {"problem.yaml:13: colour: is not a key of 2025-09"}},
        {"legacykey",
         "legacy",
         [](const fs::path& p) {
             write(p / "problem.yaml", read(p / "problem.yaml") + "allow_file_writing: true\n");
         },
         {"problem.yaml:10: allow_file_writing: is not a key of legacy"}},
        {"notimelimit",
         "2025-09",
         edit("problem.yaml", "  time_limit: 0.1\n", ""),
         {"problem.yaml: limits.time_limit: missing"}},
        {"notimelimitfile", "legacy", drop(".timelimit"), {".timelimit: no time limit"}},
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
        {"badmarker",
         "2025-09",
         edit("setter-package.yaml", "input: stdin", "input: tape"),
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
        // Too slow, but not 1.5 x past the limit: 1.2 s of CPU time against 1 s.
        {"tlenotfar",
         "2025-09",
         [](const fs::path& p) {
             replace_in(p / "problem.yaml", "time_limit: 0.1", "time_limit: 1");
             write(p / "submissions/time_limit_exceeded/spin.cpp",
                   "#include <ctime>\nint main() {\n    while (std::clock() < 1.2 * "
                   "CLOCKS_PER_SEC) {\n    }\n}\n");
         },
         {"submissions/time_limit_exceeded/spin.cpp: (time_limit_exceeded) its slowest case "
          "takes 1.2"}},
        {"otherfolder",
         "2025-09",
         put("submissions/other/x.cpp", "int main() {}\n"),
         {"submissions/other/x.cpp: other is not a submission folder this tool checks"}},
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
    EXPECT_TRUE(
        has(v.out, std::to_string(3) + " of " + std::to_string(rows.size() + 5) + " packages hold"))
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
        EXPECT_TRUE(has(v.out, "  FAIL  " + path + ": ")) << v.out;
    }
}

// A package of one case, in a folder of its own: `input` in data/secret,
// answered by itself, a validator that reads it through and a submission
// that writes it back.
fs::path echo_package(const fs::path& at, const std::string& input) {
    write(at / "problem.yaml",
          "problem_format_version: 2025-09\nname: Echo\n"
          "uuid: 8c6f1b0e-4d2a-4f3b-9a5c-2e7d9f0a1b3c\nlicense: public domain\n"
          "limits:\n  time_limit: 5\n  memory: 256\n");
    write(at / "statement/problem.en.md", "# Echo\n\nThe input, as it is.\n");
    write(at / "data/sample/1.in", "1\n");
    write(at / "data/sample/1.ans", "1\n");
    write(at / "data/secret/1.in", input);
    write(at / "data/secret/1.ans", input);
    write(at / "input_validators/echo/validator.cpp",
          "#include <unistd.h>\nint main() {\n    static char b[1 << 16];\n"
          "    for (long n; (n = read(0, b, sizeof b)) > 0;)\n"
          "        for (long i = 0; i < n; ++i)\n"
          "            if (b[i] != '\\n' && (b[i] < '0' || b[i] > '9')) return 43;\n"
          "    return 42;\n}\n");
    write(at / "submissions/accepted/echo.cpp",
          "#include <unistd.h>\nint main() {\n    static char b[1 << 16];\n"
          "    for (long n; (n = read(0, b, sizeof b)) > 0;)\n"
          "        if (write(1, b, n) != n) return 1;\n}\n");
    return at;
}

// verify streams each case from its files and each output into one: with
// 64 MiB of input, answer and output the tool's own peak stays where it is
// with a small case, far below their size. The figure is the setter's
// rusage, which takes in the largest of its children's too (g++); under
// AddressSanitizer it is larger, and as flat.
TEST(Package, VerifyHoldsNoCaseInMemory) {
    Setter setter;
    const size_t size = 64 << 20;
    std::string big;
    big.reserve(size);
    while (big.size() < size) big += "1234567\n";
    fs::path small = echo_package(setter.dir / "a" / "small", "12\n");
    fs::path large = echo_package(setter.dir / "b" / "large", big);
    big.clear();
    big.shrink_to_fit();
    long peak[2] = {0, 0};
    int i = 0;
    for (const fs::path& p : {small, large}) {
        auto v = setter({"verify", p.string()});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_TRUE(has(v.out, "echo (accepted): AC 2")) << v.out;
        peak[i++] = v.peak_kib;
    }
    EXPECT_GT(peak[0], 0);
    EXPECT_LT(peak[1], peak[0] + 16 * 1024)
        << "small " << peak[0] << " KiB, large " << peak[1] << " KiB";
    EXPECT_LT(peak[1], static_cast<long>(size / 1024));  // it held the input twice over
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
