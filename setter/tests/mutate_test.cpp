// The mutation operators on tiny snippets: each row a source, the operator,
// and every mutant it must give (in order); the lexer's view of comments,
// literals and preprocessor lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mutate/lexer.h"
#include "mutate/mutants.h"
#include "process/process.h"

namespace {

struct Row {
    const char* op;
    const char* source;
    std::vector<std::string> mutants;
};

std::vector<std::string> sources_of(const std::string& source, const std::string& op) {
    std::vector<std::string> out;
    for (const auto& m : mutate::make_mutants(source, {op})) out.push_back(m.source);
    return out;
}

TEST(MutateOperators, Table) {
    const std::vector<Row> rows = {
        {"arith",
         "int f(int a, int b) { return a + b * 2; }",
         {"int f(int a, int b) { return a - b * 2; }",
          "int f(int a, int b) { return a + b / 2; }"}},
        {"arith", "int f(int a) { return -a; }", {}},  // unary minus: no binary operator
        {"arith",
         "void f(int& i) { i += 2; ++i; }",
         {"void f(int& i) { i -= 2; ++i; }", "void f(int& i) { i += 2; --i; }"}},
        {"compare",
         "bool f(int a, int b) { return a < b && a != 0; }",
         {"bool f(int a, int b) { return a <= b && a != 0; }",
          "bool f(int a, int b) { return a < b && a == 0; }"}},
        // template brackets and the stream operators are no comparisons
        {"compare", "std::vector<int> v; int x = static_cast<int>(y); std::cout << x;", {}},
        {"compare", "std::vector<std::pair<int, int>> v;", {}},
        {"constant", "int x = 10;", {"int x = 11;", "int x = 9;"}},
        {"constant", "long m = 0xffLL;", {"long m = 0x100LL;", "long m = 0xfeLL;"}},
        {"constant",
         "int a = 0; unsigned b = 0u;",
         {"int a = 1; unsigned b = 0u;", "int a = (-1); unsigned b = 0u;",
          "int a = 0; unsigned b = 1u;"}},
        {"constant", "double d = 1.5 + 1e9; int o = 017; int big[100];", {}},
        // comments, string and character literals and preprocessor lines stay as they are
        {"constant",
         "#define N 5\n#include <vector>\n// 1 + 2\nconst char* s = \"a + 1 < 2\"; /* 3 */ char c "
         "= "
         "'1';\nauto r = R\"(x + 1)\";",
         {}},
        {"arith", "#if A + B\n#endif\n// a + b\nconst char* s = \"a + b\";", {}},
        {"loop-bound",
         "void f(int n) { for (int i = 0; i < n; ++i) g(i); }",
         {"void f(int n) { for (int i = 0; i < (n) + 1; ++i) g(i); }",
          "void f(int n) { for (int i = 0; i < (n) - 1; ++i) g(i); }"}},
        {"loop-bound", "void f(std::vector<int>& v) { for (int x : v) g(x); }", {}},
        {"negate",
         "void f(int x) { if (x > 0) g(); while (x) --x; }",
         {"void f(int x) { if (!(x > 0)) g(); while (x) --x; }",
          "void f(int x) { if (x > 0) g(); while (!(x)) --x; }"}},
        {"index",
         "int f(int* a, int i) { return a[i]; }",
         {"int f(int* a, int i) { return a[(i) + 1]; }",
          "int f(int* a, int i) { return a[(i) - 1]; }"}},
        {"index", "int a[5]; [[nodiscard]] int g(); auto l = [](int x) { return x; };", {}},
        {"narrow",
         "long long x; int64_t y; double z; unsigned long long w; long double q;",
         {"int x; int64_t y; double z; unsigned long long w; long double q;",
          "long long x; int32_t y; double z; unsigned long long w; long double q;",
          "long long x; int64_t y; float z; unsigned long long w; long double q;",
          "long long x; int64_t y; double z; unsigned  w; long double q;",
          "long long x; int64_t y; double z; unsigned long long w; double q;"}},
        // an expression statement of a body goes; declarations, returns and
        // statements outside a body stay
        {"remove",
         "int t = 3;\nvoid f(int& x) { x = 1; g(); int y = 2; std::string s; return; }",
         {"int t = 3;\nvoid f(int& x) { ; g(); int y = 2; std::string s; return; }",
          "int t = 3;\nvoid f(int& x) { x = 1; ; int y = 2; std::string s; return; }"}},
        {"remove",
         "void f(int x) { if (x) g(); else h(); }",
         {"void f(int x) { if (x) ; else h(); }", "void f(int x) { if (x) g(); else ; }"}},
        {"remove", "struct S { int a; }; int v[] = {1, 2};", {}},
        {"logic",
         "bool f(int a, int b) { return a < b && (a || b); }",
         {"bool f(int a, int b) { return a < b || (a || b); }",
          "bool f(int a, int b) { return a < b && (a && b); }"}},
        {"logic", "void f(std::string&& s); auto&& r = g();", {}},
        // each operand of a chain dropped once (the same text twice is one mutant)
        {"clause",
         "void f(int i, int n) { if (i < n && v[i] > 0 && ok(i)) g(); }",
         {"void f(int i, int n) { if (v[i] > 0 && ok(i)) g(); }",
          "void f(int i, int n) { if (i < n && ok(i)) g(); }",
          "void f(int i, int n) { if (i < n && v[i] > 0) g(); }"}},
        {"clause",
         "bool f(int a) { return a == 0 || (a > 5); }",
         {"bool f(int a) { return (a > 5); }", "bool f(int a) { return a == 0; }"}},
        {"ternary",
         "int f(int a, int b) { int m = a < b ? a : b + 1; return m; }",
         {"int f(int a, int b) { int m = (a); return m; }",
          "int f(int a, int b) { int m = (b + 1); return m; }"}},
        // a nested conditional is the else branch of the outer one
        {"ternary",
         "int s(int x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }",
         {"int s(int x) { return (1); }", "int s(int x) { return (x < 0 ? -1 : 0); }",
          "int s(int x) { return x > 0 ? 1 : (-1); }", "int s(int x) { return x > 0 ? 1 : (0); }"}},
        {"init",
         "void f() { long long sum = 0; int p(1); double q{0.0}; int k = 2; x = f(0); }",
         {"void f() { long long sum = 1; int p(1); double q{0.0}; int k = 2; x = f(0); }",
          "void f() { long long sum = 0; int p(0); double q{0.0}; int k = 2; x = f(0); }",
          "void f() { long long sum = 0; int p(1); double q{1.0}; int k = 2; x = f(0); }"}},
        {"init",
         "void f() { for (v = 1; v < n; ++v) g(); }",
         {"void f() { for (v = 0; v < n; ++v) g(); }"}},
        {"while-if",
         "void f(int x) { while (x > 0) --x; do { ++x; } while (x < 3); while (g()); }",
         {"void f(int x) { if (x > 0) --x; do { ++x; } while (x < 3); while (g()); }"}},
        // the return that ends a function (or a lambda) stays
        {"jump",
         "int f(int n) { for (;;) { if (n) break; continue; } if (n < 0) return -1; "
         "auto l = [] { return 2; }; return n; }",
         {"int f(int n) { for (;;) { if (n) ; continue; } if (n < 0) return -1; "
          "auto l = [] { return 2; }; return n; }",
          "int f(int n) { for (;;) { if (n) break; ; } if (n < 0) return -1; "
          "auto l = [] { return 2; }; return n; }",
          "int f(int n) { for (;;) { if (n) break; continue; } if (n < 0) ; "
          "auto l = [] { return 2; }; return n; }"}},
        {"modulus",
         "long f(long a, long b) { return ((a - b) % M + M) % M; }",
         {"long f(long a, long b) { return ((a - b) + M) % M; }",
          "long f(long a, long b) { return ((a - b) % M + M); }",
          "long f(long a, long b) { return ((a - b) % M) % M; }"}},
        {"modulus",
         "int f(int a) { return a * 2 % mod(a) + 1; }",
         {"int f(int a) { return a * 2 + 1; }"}},
        {"table",
         "const int N = 100005; int a[1000], b[N]; long long dp[5][200]; int k = 50; g(a[10]);",
         {"const int N = 10000; int a[1000], b[N]; long long dp[5][200]; int k = 50; g(a[10]);",
          "const int N = 100005; int a[100], b[N]; long long dp[5][200]; int k = 50; g(a[10]);",
          "const int N = 100005; int a[1000], b[N]; long long dp[5][20]; int k = 50; g(a[10]);"}},
        // names of one type from one declaration, one parameter list or
        // nested for loops, swapped at a use in both their scopes
        {"swap",
         "int f(int a, int b) { double x = 1; return a - b; }",
         {"int f(int a, int b) { double x = 1; return b - b; }",
          "int f(int a, int b) { double x = 1; return a - a; }"}},
        {"swap",
         "void g() { long long p = 0, q; q = p; }\nvoid h(char c) { int p = c; }",
         {"void g() { long long p = 0, q; q = q; }\nvoid h(char c) { int p = c; }",
          "void g() { long long p = 0, q; p = p; }\nvoid h(char c) { int p = c; }"}},
        {"swap",
         "void f() { for (int i = 0; i < 3; ++i) g(i); for (int j = 0; j < 2; ++j) g(j); }",
         {}},
        {"swap",
         "void f() { for (int i = 0; i < 3; ++i) for (int j = 0; j < i; ++j) g(j); }",
         {"void f() { for (int i = 0; i < 3; ++i) for (int j = 0; j < j; ++j) g(j); }",
          "void f() { for (int i = 0; i < 3; ++i) for (int j = 0; i < i; ++j) g(j); }",
          "void f() { for (int i = 0; i < 3; ++i) for (int j = 0; j < i; ++i) g(j); }",
          "void f() { for (int i = 0; i < 3; ++i) for (int j = 0; j < i; ++j) g(i); }"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.op) + ": " + row.source);
        EXPECT_EQ(sources_of(row.source, row.op), row.mutants);
    }
}

TEST(MutateOperators, EveryMutantDiffersAndIsDescribed) {
    const std::string source =
        "int f(int a, int b) {\n  if (a < b) return a + 1;\n  return a - 1;\n}\n";
    auto all = mutate::make_mutants(source);
    ASSERT_FALSE(all.empty());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(all[i].source, source);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(all[i].source, all[j].source);
        EXPECT_GE(all[i].line, 1);
        EXPECT_LE(all[i].line, 3);
        EXPECT_EQ(all[i].describe().rfind("line ", 0), 0u);
    }
}

TEST(MutateOperators, TheSeedChoosesTheSameMutants) {
    std::string source;
    for (int i = 0; i < 20; ++i)
        source += "int v" + std::to_string(i) + " = " + std::to_string(i + 2) + ";\n";
    auto all = mutate::make_mutants(source);
    ASSERT_EQ(all.size(), 40u);
    auto a = mutate::choose(all, 7, 5), b = mutate::choose(all, 7, 5),
         c = mutate::choose(all, 7, 6);
    ASSERT_EQ(a.size(), 7u);
    std::vector<std::string> sa, sb, sc;
    for (auto& m : a) sa.push_back(m.source);
    for (auto& m : b) sb.push_back(m.source);
    for (auto& m : c) sc.push_back(m.source);
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    EXPECT_EQ(mutate::choose(all, 0, 5).size(), 40u);  // no limit: all
}

TEST(MutateLexer, TellsCodeFromWhatItLeavesAlone) {
    using K = mutate::Token::Kind;
    auto t = mutate::lex(
        "#include <a>\n#define M(x) \\\n  (x + 1)\nint/* c */x = 'a' + u8\"s\" + R\"d(q\")d\";  "
        "// end\na <<= b->c;");
    std::vector<std::pair<K, std::string>> got;
    for (const auto& k : t) got.push_back({k.kind, k.text});
    std::vector<std::pair<K, std::string>> want = {{K::Preprocessor, "#include <a>"},
                                                   {K::Preprocessor, "#define M(x) \\\n  (x + 1)"},
                                                   {K::Identifier, "int"},
                                                   {K::Comment, "/* c */"},
                                                   {K::Identifier, "x"},
                                                   {K::Punct, "="},
                                                   {K::Char, "'a'"},
                                                   {K::Punct, "+"},
                                                   {K::String, "u8\"s\""},
                                                   {K::Punct, "+"},
                                                   {K::String, "R\"d(q\")d\""},
                                                   {K::Punct, ";"},
                                                   {K::Comment, "// end"},
                                                   {K::Identifier, "a"},
                                                   {K::Punct, "<<="},
                                                   {K::Identifier, "b"},
                                                   {K::Punct, "->"},
                                                   {K::Identifier, "c"},
                                                   {K::Punct, ";"}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(t[2].line, 4);  // after the continued line
    EXPECT_EQ(t.back().line, 5);
}

std::string read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A scratch folder with `work`, for the solver and its plan, and `tmp`, the
// runs' TMPDIR, which they must leave empty.
struct Planted {
    proc::Scratch root{"setter-test"};
    std::string work = root.path() + "/work", tmp = root.path() + "/tmp";
    Planted() {
        std::filesystem::create_directory(work);
        std::filesystem::create_directory(tmp);
    }
};

// setter run in `work` with these arguments (and the build's manifest), TMPDIR `tmp`.
proc::Result setter_in(const std::string& work, const std::string& tmp,
                       std::vector<std::string> args) {
    proc::Command c;
    c.program = "/bin/sh";
    c.args = {"-c", "cd \"$0\" && exec \"$@\"", work, SETTER_PATH};
    c.args.insert(c.args.end(), args.begin(), args.end());
    c.args.insert(c.args.end(), {"--manifest", MANIFEST_PATH});
    c.env = {{"TMPDIR", tmp}};
    c.wall_limit = 600;
    return proc::run(c);
}

// `setter mutate factory` on a source of `work` and its plan there, with
// these operators and seconds of stress, strengthening the plan.
proc::Result mutate_factory(const std::string& work, const std::string& tmp,
                            const std::string& operators, const std::string& stress_seconds) {
    return setter_in(work, tmp,
                     {"mutate", "factory", "--source", "tiny.cpp", "--plan", "weak.plan",
                      "--operators", operators, "--stress-seconds", stress_seconds, "-j", "4",
                      "--strengthen", "--report", "strength.md"});
}

// A factory solver, and a plan too weak for its mutants (1 1 and 0 5).
const char* const kTiny =
    "#include <cstdio>\n"
    "int main() {\n"
    "    long long a, b;\n"
    "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
    "    std::printf(\"%lld\\n\", a + b == 0 ? 0 : a * b / (a + b));\n"
    "}\n";
const char* const kWeakPlan = "sample one-one text \"1 1\\n\"\nsecret zero-five text \"0 5\\n\"\n";

// A factory solver judged on a planted weak plan (1 1 and 0 5): of its four
// arithmetic mutants two survive the plan, stress tells both apart from the
// reference (a = b = 2, a division by b = 0), --strengthen adds the shrunk
// input, and a second run finds no gap and adds nothing.
TEST(Mutate, PlantedWeakDataIsFoundAndStrengthened) {
    Planted planted;
    const std::string &work = planted.work, &tmp = planted.tmp;
    std::ofstream(work + "/tiny.cpp") << kTiny;
    const std::string weak = kWeakPlan;
    std::ofstream(work + "/weak.plan") << weak;
    auto mutate = [&] { return mutate_factory(work, tmp, "arith", "5"); };
    auto r = mutate();
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // gaps found
    const std::string totals =
        "| made | built | not built | killed | survived | probably equivalent | gaps |";
    EXPECT_NE(r.out.find(totals), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("| 4 | 4 | 0 | 2 | 2 | 0 | 2 | 50.0% | 50.0% |"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("- tiny #1: line 5 arith `+` -> `-`; WA"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("- tiny #2: line 5 arith `*` -> `/`; RTE"), std::string::npos) << r.out;
    EXPECT_NE(read(work + "/strength.md").find("| 4 | 4 | 0 | 2 | 2 | 0 | 2 |"), std::string::npos);
    std::string plan = read(work + "/weak.plan");
    ASSERT_EQ(plan.rfind(weak, 0), 0u) << plan;  // the plan kept, the cases added after it
    EXPECT_NE(plan.find("\nsecret kills-tiny-mutant-"), std::string::npos) << plan;

    auto again = mutate();
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE(again.out.find("| 4 | 4 | 0 | 4 | 0 | 0 | 0 | 100.0% | 100.0% |"), std::string::npos)
        << again.out;
    EXPECT_EQ(read(work + "/weak.plan"), plan);  // nothing added the second time
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

// The same weak plan against a solver with a fast path for small values
// (products in int) and the general one: with no stress at all, the
// instances at the shapes' largest sizes tell apart the conditionals replaced
// by the constant 0 and by the fast path, which overflows there; the cases
// --strengthen adds kill them, and the two mutants no valid instance tells
// apart (the general path alone, and no guard for a + b = 0 that only 0 0
// reaches, which stress from small sizes would find) stay.
TEST(Mutate, AConditionalReplacedByABranchIsFoundAtTheLargestSizes) {
    Planted planted;
    const std::string &work = planted.work, &tmp = planted.tmp;
    std::ofstream(work + "/tiny.cpp")
        << "#include <cstdio>\n"
           "int main() {\n"
           "    long long a, b;\n"
           "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
           "    bool small = a > -46340 && a < 46340 && b > -46340 && b < 46340;\n"
           "    long long q = a + b == 0 ? 0 : small ? int(a) * int(b) / int(a + b) : a * b / (a + "
           "b);\n"
           "    std::printf(\"%lld\\n\", q);\n"
           "}\n";
    const std::string weak = kWeakPlan;
    std::ofstream(work + "/weak.plan") << weak;
    auto r = mutate_factory(work, tmp, "ternary", "0");
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // gaps found
    EXPECT_NE(r.out.find("| 4 | 4 | 0 | 0 | 4 | 2 | 2 | 0.0% | 0.0% |"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| ternary | 4 | 4 | 0 | 4 | 2 | 2 |"), std::string::npos) << r.out;
    for (const char* gap : {"- tiny #1: line 6 ternary", "- tiny #3: line 6 ternary"}) {
        size_t at = r.out.find(gap);
        ASSERT_NE(at, std::string::npos) << r.out;
        std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find("; found at the largest size; shrunk input"), std::string::npos)
            << line;
    }
    std::string plan = read(work + "/weak.plan");
    ASSERT_EQ(plan.rfind(weak, 0), 0u) << plan;
    EXPECT_NE(plan.find("\nsecret kills-tiny-mutant-"), std::string::npos) << plan;

    auto again = mutate_factory(work, tmp, "ternary", "0");
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE(again.out.find("| 4 | 4 | 0 | 2 | 2 | 2 | 0 | 50.0% | 100.0% |"), std::string::npos)
        << again.out;
    EXPECT_EQ(read(work + "/weak.plan"), plan);
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

// Mutants are built as the first judge of the package's format builds a
// submission: for a legacy package DOMjudge, with the compiler's default
// standard, where a keyword newer than C++17 does not build; for 2025-09
// BAPCtools, where it does.
TEST(Mutate, BuiltAsTheFirstJudgeOfThePackagesFormatBuilds) {
    Planted planted;
    const std::string &work = planted.work, &tmp = planted.tmp;
    std::ofstream(work + "/tiny.cpp") << kTiny
                                      << "consteval int one() { return 1; }\n"
                                         "static_assert(one() == 1);\n";
    std::ofstream(work + "/weak.plan") << kWeakPlan;
    for (std::string format : {"legacy", "2025-09"}) {
        SCOPED_TRACE(format);
        auto e = setter_in(
            work, tmp,
            {"export", "factory", "--plan", "weak.plan", "--out", format, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        auto r = setter_in(
            work, tmp,
            {"mutate", "factory", "--source", "tiny.cpp", "--package", format + "/factory",
             "--operators", "arith", "--stress-seconds", "0", "-j", "4"});
        if (format == "legacy") {
            EXPECT_EQ(r.status, 2) << r.out << r.err;
            EXPECT_NE(r.err.find("tiny does not build as a submission: "), std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("consteval"), std::string::npos) << r.err;
        } else {
            EXPECT_NE(r.status, 2) << r.out << r.err;
            EXPECT_NE(r.out.find("built as BAPCtools builds a submission (`g++ -O2 -std=gnu++23 "
                                 "-static`)"),
                      std::string::npos)
                << r.out;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

}  // namespace
