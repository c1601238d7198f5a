// The mutation operators on tiny snippets: each row a source, the operator,
// and every mutant it must give (in order); the lexer's view of comments,
// literals and preprocessor lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mutate/cache.h"
#include "mutate/coverage.h"
#include "mutate/lexer.h"
#include "mutate/mutants.h"
#include "mutate/results.h"
#include "package/files.h"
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

// The refusal paths of a source, on a table of small ones: each row the
// source and the lines on one.
TEST(MutateCoverage, RefusalLinesByTheRule) {
    struct Case {
        const char* source;
        std::set<int> lines;
    };
    const std::vector<Case> cases = {
        // A [[noreturn]] function's body and each call of it.
        {"[[noreturn]] static void oops(const char* w) {\n"
         "    std::fprintf(stderr, \"x: %s\\n\", w);\n"
         "    std::exit(1);\n"
         "}\n"
         "int main() {\n"
         "    int n;\n"
         "    if (std::scanf(\"%d\", &n) != 1)\n"
         "        oops(\"no n\");\n"
         "    std::printf(\"%d\\n\", n);\n"
         "}\n",
         {1, 2, 3, 4, 8}},
        // Declared [[noreturn]] first, then defined; and a fail-like name
        // declared nowhere here.
        {"[[noreturn]] static void bad(int k) __attribute__((cold));\n"
         "static void bad(int k) {\n"
         "    die(k);\n"
         "}\n"
         "int f(int k) { return k; }\n",
         {1, 2, 3, 4}},
        // main's non-zero returns, and the rest of a block that comes to one.
        {"int main() {\n"
         "    int n;\n"
         "    if (std::scanf(\"%d\", &n) != 1) {\n"
         "        std::fputs(\"x: no n\\n\", stderr);\n"
         "        return 1;\n"
         "    }\n"
         "    if (n < 0)\n"
         "        return EXIT_FAILURE;\n"
         "    std::printf(\"%d\\n\", n);\n"
         "    return 0;\n"
         "}\n",
         {4, 5, 6, 8}},
        // What leads to a diagnostic: errno kept, then the call.
        {"static void check() {\n"
         "    if (std::ferror(stdin)) {\n"
         "        int e = errno;\n"
         "        fail(\"read: %d\", e);\n"
         "    }\n"
         "}\n",
         {3, 4, 5}},
        // A non-zero return outside main, exit(0), and a trace on stderr on
        // the valid path are none; nor is a block that may jump out first.
        {"int read_int(int* v) {\n"
         "    if (std::scanf(\"%d\", v) != 1) return 0;\n"
         "    return 1;\n"
         "}\n"
         "int main() {\n"
         "    int v = 0;\n"
         "    if (read_int(&v) == 0) {\n"
         "        std::cerr << \"no v\\n\";\n"
         "        std::exit(0);\n"
         "    }\n"
         "    std::cerr << v << '\\n';\n"
         "    for (int i = 0; i < 3; ++i) {\n"
         "        if (i == v) break;\n"
         "        std::abort();\n"
         "    }\n"
         "}\n",
         {14}},
        // Comments, literals and member calls are no refusal.
        {"int main() {\n"
         "    // fail(\"not code\");\n"
         "    const char* s = \"exit(1)\";\n"
         "    obj.fail(1);\n"
         "    return s[0] == 'e' ? 0 : 0;\n"
         "}\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(mutate::refusal_lines(c.source), c.lines);
    }
}

// gcov's JSON: the lines of the source named, the counts of its blocks on
// one line summed; the headers' lines left out.
TEST(MutateCoverage, LineCountsOfTheSourceAlone) {
    const std::string gcov =
        R"({"files": [{"file": "/usr/include/c++/12/bits/x.h", "lines": [)"
        R"({"line_number": 3, "count": 0}]},)"
        R"({"file": "/tmp/w/tiny.cpp", "lines": [{"line_number": 3, "count": 2},)"
        R"({"line_number": 5, "count": 0}, {"line_number": 3, "count": 1}]},)"
        R"({"file": "/tmp/w/notiny.cpp", "lines": [{"line_number": 9, "count": 0}]}]})";
    std::map<int, long> want = {{3, 3}, {5, 0}};
    EXPECT_EQ(mutate::line_counts(gcov, "tiny.cpp"), want);
    EXPECT_EQ(mutate::line_counts(gcov, "/tmp/w/tiny.cpp"), want);
}

std::string read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A cached record reads back byte for byte, whatever bytes a mutant's
// output put in a verdict's reason (JSON itself holds UTF-8 only).
TEST(MutateCache, RecordsReadBackAsTheyWereKept) {
    proc::Scratch root("setter-test");
    mutate::Cache cache(root.path() + "/cache", 1 << 20);
    mutate::Record r;
    const std::string odd = "token 1: \"\xff\xfe\" given, 100% \x01\n";
    r.verdicts["k1"] = {package::Verdict::WA, odd, 0.25, 0.5, false, 1};
    r.verdicts["k2"] = {package::Verdict::TLE, "", 4.0, 4.1, true, 4};
    mutate::TrialOutcome t;
    t.told_apart = true;
    t.gap_input = "1 \xc3\n";
    t.gap_seed = 18446744073709551615ULL;
    t.gap_size = -3;
    t.slow = t.slow_over_limit = true;
    t.slow_cpu = 0.375;
    t.slow_original_cpu = 0.0625;
    t.note(0.75, false);
    r.trials["t"] = mutate::trial_text(t);
    const std::string binary = mutate::digest("a binary");
    cache.put_record(binary, r);
    mutate::Record back = cache.record(binary);
    ASSERT_EQ(back.verdicts.size(), 2u);
    EXPECT_EQ(back.verdicts["k1"].reason, odd);
    EXPECT_EQ(back.verdicts["k1"].verdict, package::Verdict::WA);
    EXPECT_EQ(back.verdicts["k2"].cpu_seconds, 4.0);
    EXPECT_TRUE(back.verdicts["k2"].stopped);
    EXPECT_FALSE(back.verdicts["k1"].stopped);
    EXPECT_EQ(back.verdicts["k2"].cap, 4);
    mutate::TrialOutcome u = mutate::trial_of(back.trials.at("t"));
    EXPECT_EQ(u.gap_input, t.gap_input);
    EXPECT_EQ(u.gap_seed, t.gap_seed);
    EXPECT_EQ(u.gap_size, -3);
    EXPECT_TRUE(u.told_apart);
    EXPECT_TRUE(u.slow);
    EXPECT_TRUE(u.slow_over_limit);
    EXPECT_EQ(u.slow_cpu, 0.375);
    EXPECT_EQ(u.slow_original_cpu, 0.0625);
    EXPECT_EQ(u.slow_ratio(), 6);
    EXPECT_TRUE(u.holds_under(0.75));
    EXPECT_FALSE(u.holds_under(0.5));
    u.time_limit = 0.5;  // made under 0.5: it holds there whatever its runs took
    EXPECT_TRUE(u.holds_under(0.5));
    u.saw_tle = true;
    EXPECT_TRUE(u.holds_under(0.5));
    EXPECT_FALSE(u.holds_under(2));
    EXPECT_TRUE(cache.record(mutate::digest("another")).verdicts.empty());
    // One byte more or less, or another byte, is another digest.
    EXPECT_EQ(mutate::digest("abcdefgh").size(), 32u);
    EXPECT_NE(mutate::digest("abcdefgh"), mutate::digest("abcdefg"));
    EXPECT_NE(mutate::digest("abcdefgh"), mutate::digest(std::string("abcdefgh\0", 9)));
    EXPECT_NE(mutate::digest("abcdefgh"), mutate::digest("abcdefgi"));
    EXPECT_NE(mutate::digest(""), mutate::digest(std::string(1, '\0')));
}

// Past its bound the cache drops the least recently used files first: a
// file read since it was kept outlives one kept later but not read.
TEST(MutateCache, ThePruneDropsTheLeastRecentlyUsed) {
    proc::Scratch root("setter-test");
    mutate::Cache cache(root.path() + "/cache", 2 * 4096);  // two files' blocks
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* key : {"aa01", "aa02", "aa03"}) {
        cache.put_build(key, std::string("outcome ") + key);
        std::filesystem::last_write_time(root.path() + "/cache/builds/aa/" + key, old);
        old += std::chrono::minutes(1);
    }
    EXPECT_TRUE(cache.build("aa01"));  // used now: the newest
    EXPECT_EQ(cache.prune(), 2u * 4096);
    EXPECT_EQ(cache.build("aa01"), "outcome aa01");
    EXPECT_FALSE(cache.build("aa02"));
    EXPECT_EQ(cache.build("aa03"), "outcome aa03");
    EXPECT_FALSE(mutate::Cache().build("aa01"));  // off: nothing found
}

// A scratch folder with `work`, for the solver and its plan, `tmp`, the
// runs' TMPDIR, which they must leave empty, and `cache`, the runs' cache.
struct Planted {
    proc::Scratch root{"setter-test"};
    std::string work = root.path() + "/work", tmp = root.path() + "/tmp",
                cache = root.path() + "/cache";
    Planted() {
        std::filesystem::create_directory(work);
        std::filesystem::create_directory(tmp);
    }
    // `setter ARGS` in `work`, through `sh -c COMMAND` (a pipeline of its
    // own when given; "$@" is setter ARGS).
    proc::Result setter(const std::vector<std::string>& args,
                        const std::string& command = "exec \"$@\"") const {
        proc::Command c;
        c.program = "/bin/sh";
        c.args = {"-c", "cd \"$0\" && " + command, work, SETTER_PATH};
        c.args.insert(c.args.end(), args.begin(), args.end());
        c.args.insert(c.args.end(), {"--manifest", MANIFEST_PATH});
        c.env = {{"TMPDIR", tmp}};
        c.wall_limit = 600;
        return proc::run(c);
    }
    // `setter mutate factory ARGS`, the same way.
    proc::Result mutate(std::vector<std::string> args,
                        const std::string& command = "exec \"$@\"") const {
        args.insert(args.begin(), {"mutate", "factory"});
        return setter(args, command);
    }
};

// `setter mutate factory` on a source of `work` and its plan there, with
// these operators and seconds of stress, strengthening the plan; without the
// edge trials where `edges` is false (the rows that pin the largest sizes).
proc::Result mutate_factory(const Planted& planted, const std::string& operators,
                            const std::string& stress_seconds, bool edges = true) {
    std::vector<std::string> args = {"--source",    "tiny.cpp", "--plan",           "weak.plan",
                                     "--operators", operators,  "--stress-seconds", stress_seconds,
                                     "-j",          "4",        "--strengthen",     "--report",
                                     "strength.md", "--cache",  planted.cache};
    if (!edges) args.push_back("--no-edge-trials");
    return planted.mutate(args);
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

// After a run that strengthened kWeakPlan: the plan kept, with `added` after
// it, and a second run of these operators that finds no gap, gives the
// totals `row` and adds nothing. The second run, for more checks.
proc::Result expect_strengthened(const Planted& planted, const std::string& operators,
                                 const std::string& stress_seconds, const std::string& added,
                                 const std::string& row, bool edges = true) {
    std::string plan = read(planted.work + "/weak.plan");
    EXPECT_EQ(plan.rfind(kWeakPlan, 0), 0u) << plan;  // the plan kept, the cases added after it
    EXPECT_NE(plan.find(added), std::string::npos) << plan;
    auto again = mutate_factory(planted, operators, stress_seconds, edges);
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE(again.out.find(row), std::string::npos) << again.out;
    EXPECT_EQ(read(planted.work + "/weak.plan"), plan);  // nothing added the second time
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
    return again;
}

// A factory solver judged on a planted weak plan (1 1 and 0 5): of its four
// arithmetic mutants two survive the plan, stress tells both apart from the
// reference (a = b = 2, a division by b = 0), --strengthen adds the shrunk
// input, and a second run finds no gap and adds nothing.
TEST(Mutate, PlantedWeakDataIsFoundAndStrengthened) {
    Planted planted;
    const std::string& work = planted.work;
    std::ofstream(work + "/tiny.cpp") << kTiny;
    const std::string weak = kWeakPlan;
    std::ofstream(work + "/weak.plan") << weak;
    auto mutate = [&] { return mutate_factory(planted, "arith", "5"); };
    auto r = mutate();
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // gaps found
    const std::string totals =
        "| made | built | not built | killed | survived | compiler-equivalent | probably "
        "equivalent | not reached | gaps | slow gaps | slow gaps left |";
    EXPECT_NE(r.out.find(totals), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("| 4 | 4 | 0 | 2 | 2 | 0 | 0 | 0 | 2 | 0 | 0 | 50.0% | 50.0% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("- tiny #1: line 5 arith `+` -> `-`; WA"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("- tiny #2: line 5 arith `*` -> `/`; "), std::string::npos) << r.out;
    EXPECT_NE(read(work + "/strength.md").find("| 4 | 4 | 0 | 2 | 2 | 0 | 0 | 0 | 2 |"),
              std::string::npos);
    expect_strengthened(planted, "arith", "5", "\nsecret kills-tiny-mutant-",
                        "| 4 | 4 | 0 | 4 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 100.0% | 100.0% |");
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
    const std::string& work = planted.work;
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
    auto r = mutate_factory(planted, "ternary", "0", false);
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // gaps found
    EXPECT_NE(r.out.find("| 4 | 4 | 0 | 0 | 4 | 0 | 2 | 0 | 2 | 0 | 0 | 0.0% | 0.0% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| ternary | 4 | 4 | 0 | 4 | 0 | 2 | 0 | 2 |"), std::string::npos)
        << r.out;
    for (const char* gap : {"- tiny #1: line 6 ternary", "- tiny #3: line 6 ternary"}) {
        size_t at = r.out.find(gap);
        ASSERT_NE(at, std::string::npos) << r.out;
        std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find("; found at the largest size; shrunk input"), std::string::npos)
            << line;
    }
    expect_strengthened(planted, "ternary", "0", "\nsecret kills-tiny-mutant-",
                        "| 4 | 4 | 0 | 2 | 2 | 0 | 2 | 0 | 0 | 0 | 0 | 50.0% | 100.0% |", false);
}

// A factory solver with a dead start value and a fast path guarded by
// comparisons with constants: the start value's two mutants compile to the
// solver's own binary, and `>=` 0 / `> (-1)` and `<=` 3 / `< 4` to one binary
// each. Stress is off, so every figure but the times is fixed.
const char* const kGuarded =
    "#include <cstdio>\n"
    "int main() {\n"
    "    long long a, b;\n"
    "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
    "    long long q = 0;\n"
    "    if (a > 0 && a < 3 && b == 1) q = 0;\n"
    "    else q = a + b == 0 ? 0 : a * b / (a + b);\n"
    "    std::printf(\"%lld\\n\", q);\n"
    "}\n";
const char* const kWeak = "sample one-one text \"1 1\\n\"\nsecret zero-five text \"0 5\\n\"\n";

// `setter mutate factory` on kGuarded and kWeak, with these options (stress
// and the edge trials off: the figures are those of the cases and the largest sizes).
std::vector<std::string> guarded_args(std::vector<std::string> more) {
    std::vector<std::string> args = {"--source",         "tiny.cpp",    "--plan",
                                     "weak.plan",        "--operators", "compare,init,constant",
                                     "--stress-seconds", "0",           "--no-edge-trials"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The report without its closing section, the one that holds the times and
// the cache's counts.
std::string without_times(const std::string& report) {
    return report.substr(0, report.find("\n## Where the time goes"));
}

// The arguments with the cache folder, or with --no-cache where it is "".
std::vector<std::string> with_cache(std::vector<std::string> args, const std::string& cache) {
    if (cache.empty())
        args.push_back("--no-cache");
    else
        args.insert(args.end(), {"--cache", cache});
    return args;
}

// The line of `text` that starts with `start` ("" when none).
std::string line_of(const std::string& text, const std::string& start) {
    size_t at = text.find("\n" + start);
    if (at == std::string::npos) return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// A factory solver that walks up to |a| steps (two billion at most) but
// stops after the first: the mutant without the `break` gives every answer
// right, and so survives the plan and stress, but takes up to half a second
// at the largest sizes, past twice the package's 0.1 s limit, where the
// solver takes a millisecond. It is a slow gap, shown at the least size (by
// halving) still past twice the limit; --strengthen adds that instance, and
// a second run kills it by its time. The `return 1` no valid input reaches
// stays probably equivalent.
TEST(Mutate, ASurvivorSlowerThanItsOriginalIsASlowGapAndKilledByItsTime) {
    Planted planted;
    const std::string& work = planted.work;
    std::ofstream(work + "/tiny.cpp")
        << "#include <cstdio>\n"
           "int main() {\n"
           "    long long a, b;\n"
           "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
           "    long long n = a < 0 ? -a : a;\n"
           "    if (n > 2000000000) n = 2000000000;\n"
           "    volatile long long seen = 0;\n"
           "    for (long long i = 0; i < n; ++i) {\n"
           "        if (i > 0) break;\n"
           "        seen = seen + 1;\n"
           "    }\n"
           "    std::printf(\"%lld\\n\", a + b == 0 ? 0 : a * b / "
           "(a + b));\n"
           "}\n";
    const std::string weak = kWeakPlan;
    std::ofstream(work + "/weak.plan") << weak;
    auto r = mutate_factory(planted, "jump", "0", false);
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // a slow gap a case shows
    EXPECT_NE(
        r.out.find("equivalent | not reached | gaps | slow gaps | slow gaps left | kill rate"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| 2 | 2 | 0 | 0 | 2 | 0 | 1 | 0 | 0 | 1 | 0 | 0.0% | 0.0% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| jump | 2 | 2 | 0 | 2 | 0 | 1 | 0 | 0 | 1 |"), std::string::npos)
        << r.out;
    std::string slow = line_of(r.out, "- tiny #2: line 9 jump removed `break;`; ");
    ASSERT_NE(slow, "") << r.out;
    EXPECT_NE(slow.find(" of CPU time, its original "), std::string::npos) << slow;
    EXPECT_NE(slow.find(", past the time limit: a case shows it"), std::string::npos) << slow;
    EXPECT_NE(line_of(r.out, "- tiny #1: line 4 jump removed `return 1;`"), "") << r.out;
    auto again = expect_strengthened(
        planted, "jump", "0", "\nsecret kills-tiny-mutant-2 gen ",
        "| 2 | 2 | 0 | 1 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 50.0% | 100.0% |", false);
    EXPECT_NE(line_of(again.out, "| tiny #2 |").find("-kills-tiny-mutant-2 | TLE |"),
              std::string::npos)
        << again.out;
}

TEST(Mutate, CompilerEquivalentMutantsAreNotJudgedAndOneBinaryIsJudgedOnce) {
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp") << kGuarded;
    std::ofstream(planted.work + "/weak.plan") << kWeak;
    auto r = planted.mutate(guarded_args({"-j", "4", "--no-cache"}));
    // The largest sizes' edge draws tell apart `==` -> `!=` of lines 6 and 7
    // and `b == 2` for `b == 1`: three gaps.
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("| 23 | 23 | 0 | 5 | 18 | 2 | 13 | 0 | 3 | 0 | 0 | 21.7% | 62.5% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| init | 2 | 2 | 1 | 1 | 1 | 0 | 0 | 0 |"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("built 23 of 23, compiler-equivalent 2; 19 other binaries judged"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n- tiny #6: line 5 init `0` -> `1`\n- tiny #12: line 5 constant `0` "
                         "-> `(-1)`\n\n## Killed"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("2 mutant(s) built to the binary of an earlier one"), std::string::npos);
    EXPECT_NE(
        line_of(r.out, "- tiny #14: line 6 constant `0` -> `(-1)`").find("; the binary of tiny #2"),
        std::string::npos)
        << r.out;
    EXPECT_NE(
        line_of(r.out, "- tiny #15: line 6 constant `3` -> `4`").find("; the binary of tiny #3"),
        std::string::npos)
        << r.out;
    // 20 binaries (the solver's and 19 others) on each group's cases up to
    // its first failure: one case each here.
    EXPECT_NE(r.out.find("Cache: none (--no-cache): all 40 verdicts judged."), std::string::npos)
        << r.out;
    // Where the time goes: every binary judged ran once on each group's first case.
    EXPECT_NE(line_of(r.out, "| sample/01-one-one | 20 | "), "") << r.out;
    EXPECT_NE(line_of(r.out, "| secret/01-zero-five | 20 | "), "") << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// A run, then one secret case added to the plan: the run after it judges on
// the new case only the binaries no earlier secret case kills (the 14
// survivors, the solver and the 2 the sample alone kills), takes every trial
// from the cache (the solver's coverage, which the new case changes, it
// measures again), and its report is that of a run without the cache.
TEST(Mutate, ARunAfterACaseIsAddedJudgesOnlyTheSurvivorsOnIt) {
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp") << kGuarded;
    std::ofstream(planted.work + "/weak.plan") << kWeak;
    auto cached = guarded_args({"-j", "4", "--report", "cached.md", "--cache", planted.cache});
    auto first = planted.mutate(cached);
    ASSERT_EQ(first.status, 1) << first.out << first.err;
    EXPECT_NE(first.out.find("Cache (" + planted.cache +
                             "): 0 of 40 verdicts came from it, 0 of "
                             "14 survivors' stress and largest-size trials, 0 of 23 builds"),
              std::string::npos)
        << first.out;

    // A gap's own input, last in the plan: it kills that gap, #5; the two
    // others stay gaps.
    std::ofstream(planted.work + "/weak.plan", std::ios::app)
        << "secret minus-two text \"-2 -2\\n\"\n";
    auto again = planted.mutate(cached);
    EXPECT_EQ(again.status, 1) << again.out << again.err;
    EXPECT_NE(again.out.find("| 23 | 23 | 0 | 6 | 17 | 2 | 13 | 0 | 2 | 0 | 0 | 26.1% | 75.0% |"),
              std::string::npos)
        << again.out;
    EXPECT_NE(
        again.out.find("Cache (" + planted.cache +
                       "): 40 of 57 verdicts came from it, 13 "
                       "of 13 survivors' stress and largest-size trials, 23 of 23 builds, 0 of 1 "
                       "solvers' line coverage; "
                       "17 verdict(s) judged."),
        std::string::npos)
        << again.out;
    EXPECT_NE(line_of(again.out, "| tiny #5 |").find("secret/02-minus-two | WA"), std::string::npos)
        << again.out;

    auto fresh = planted.mutate(guarded_args({"-j", "4", "--report", "uncached.md", "--no-cache"}));
    EXPECT_EQ(fresh.status, 1) << fresh.out << fresh.err;
    EXPECT_EQ(without_times(read(planted.work + "/cached.md")),
              without_times(read(planted.work + "/uncached.md")));
    EXPECT_NE(read(planted.work + "/uncached.md").find("all 57 verdicts judged"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// The export measures the time limit on every run, so a verdict is kept
// without it: after the limit of a package changes, a run applies the new
// one to the runs kept, judging again only a run stopped at a lower CPU cap
// than the new limit's (the endless loop of `++i` -> `--i`, in each group),
// and gives the report of a run without the cache (two gaps, of `+` and `*`).
TEST(Mutate, AnotherTimeLimitAppliesToTheRunsKept) {
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp")
        << "#include <cstdio>\n"
           "int main() {\n"
           "    long long a, b;\n"
           "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
           "    long long q = 0;\n"
           "    for (int i = 0; i < 1; ++i) q = a + b == 0 ? 0 : a * b / (a + b);\n"
           "    std::printf(\"%lld\\n\", q);\n"
           "}\n";
    std::ofstream(planted.work + "/weak.plan") << kWeak;
    proc::Command e;
    e.program = SETTER_PATH;
    e.args = {"export",     "factory",
              "--plan",     planted.work + "/weak.plan",
              "--out",      planted.work + "/pk",
              "--manifest", MANIFEST_PATH};
    e.env = {{"TMPDIR", planted.tmp}};
    auto exported = proc::run(e);
    ASSERT_EQ(exported.status, 0) << exported.out << exported.err;
    const std::string yaml = planted.work + "/pk/factory/problem.yaml";
    std::string text = read(yaml);
    ASSERT_NE(text.find("  time_limit: 0.1\n"), std::string::npos) << text;
    auto args = [&](const std::string& report, const std::string& cache) {
        return with_cache({"--source", "tiny.cpp", "--package", "pk/factory", "--operators",
                           "arith", "--stress-seconds", "0", "-j", "4", "--report", report},
                          cache);
    };
    auto first = planted.mutate(args("first.md", planted.cache));
    ASSERT_EQ(first.status, 1) << first.out << first.err;
    EXPECT_NE(line_of(first.out, "| tiny #1 |").find("| TLE |"), std::string::npos) << first.out;

    text.replace(text.find("  time_limit: 0.1\n"), 18, "  time_limit: 1.5\n");
    package::write_text(yaml, text);
    auto again = planted.mutate(args("again.md", planted.cache));
    ASSERT_EQ(again.status, 1) << again.out << again.err;
    EXPECT_NE(again.out.find("time limit 1.5 s"), std::string::npos) << again.out;
    EXPECT_NE(line_of(again.out, "| tiny #1 |").find("| TLE |"), std::string::npos) << again.out;
    EXPECT_NE(line_of(again.out, "Cache (").find("; 2 verdict(s) judged."), std::string::npos)
        << again.out;
    auto fresh = planted.mutate(args("fresh.md", ""));
    ASSERT_EQ(fresh.status, 1) << fresh.out << fresh.err;
    EXPECT_EQ(without_times(read(planted.work + "/again.md")),
              without_times(read(planted.work + "/fresh.md")));
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// Three shards run by GNU parallel, merged: the report of one run, byte for
// byte before its closing section of times; with --strengthen the merge adds
// the gap's case as the run does.
TEST(Mutate, ThreeShardsThroughGnuParallelMergeIntoTheRunsReport) {
    Planted planted;
    ASSERT_EQ(std::system("command -v parallel >/dev/null"), 0)
        << "GNU parallel is not installed (tools/install-deps installs it)";
    std::ofstream(planted.work + "/tiny.cpp") << kGuarded;
    std::ofstream(planted.work + "/weak.plan") << kWeak;
    auto single = planted.mutate(
        guarded_args({"-j", "4", "--report", "one.md", "--no-cache", "--results", "one.json"}));
    ASSERT_EQ(single.status, 1) << single.out << single.err;

    // Each shard as a job runner starts it: its own command, its own results
    // file, the cache shared by all three at once.
    auto ran = planted.mutate(guarded_args({"-j", "1", "--cache", planted.cache, "--shard", "{}/3",
                                            "--results", "shard-{}.json"}),
                              "parallel --halt now,fail=1 \"$@\" ::: 1 2 3");
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    for (int k = 1; k <= 3; ++k)
        EXPECT_NE(ran.out.find("shard " + std::to_string(k) + "/3: "), std::string::npos)
            << ran.out;

    auto merged = planted.mutate(
        {"--merge", "shard-1.json", "shard-2.json", "shard-3.json", "--report", "merged.md"});
    EXPECT_EQ(merged.status, 1) << merged.out << merged.err;
    std::string report = read(planted.work + "/merged.md");
    EXPECT_EQ(without_times(report), without_times(read(planted.work + "/one.md")));
    EXPECT_NE(report.find("each summed over the 3 shards"), std::string::npos) << report;

    // The same merge from the whole run's results alone is refused, and so
    // is a merge with a shard missing.
    auto missing = planted.mutate({"--merge", "shard-1.json", "shard-3.json"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("shard 2/3 is missing"), std::string::npos) << missing.err;
    auto mixed = planted.mutate({"--merge", "shard-1.json", "shard-2.json", "one.json"});
    EXPECT_EQ(mixed.status, 2);
    EXPECT_NE(mixed.err.find("one.json is not a shard of the run of shard-1.json"),
              std::string::npos)
        << mixed.err;
    // A shard that measured another time limit in its own export.
    std::string other = read(planted.work + "/shard-3.json");
    const std::string limit = "\"time_limit\": 0.1\n";
    ASSERT_NE(other.find(limit), std::string::npos) << other.substr(0, 2000);
    other.replace(other.find(limit), limit.size(), "\"time_limit\": 0.2\n");
    package::write_text(planted.work + "/slower-3.json", other);
    auto slower = planted.mutate({"--merge", "shard-1.json", "shard-2.json", "slower-3.json"});
    EXPECT_EQ(slower.status, 2);
    EXPECT_NE(slower.err.find("slower-3.json is not a shard of the run of shard-1.json: their "
                              "time limits differ (export the package once"),
              std::string::npos)
        << slower.err;

    auto strengthened = planted.mutate({"--merge", "shard-1.json", "shard-2.json", "shard-3.json",
                                        "--strengthen", "--plan", "weak.plan"});
    EXPECT_EQ(strengthened.status, 1) << strengthened.out << strengthened.err;
    std::string plan = read(planted.work + "/weak.plan");
    // #4's input kills #5 too: two cases for the three gaps.
    EXPECT_NE(plan.find("\nsecret kills-tiny-mutant-4 text \"2 -1\\n\"\n"), std::string::npos)
        << plan;
    EXPECT_NE(plan.find("\nsecret kills-tiny-mutant-17 text \"2 2\\n\"\n"), std::string::npos)
        << plan;
    EXPECT_EQ(plan.find("kills-tiny-mutant-5 "), std::string::npos) << plan;
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// A factory solver with a branch the weak plan never takes (a > 1000) and a
// refusal on a line of its own: the coverage build runs on both cases, and
// the report lists the branch's line as not executed and the `return 1` as a
// refusal path. The mutant on the branch (a count no answer shows) and the
// one without the `return 1` survive the largest sizes (stress is off, so
// every figure but the times is fixed): not reached, not probably
// equivalent, and not in the kill rate; its twin on the branch only the
// sample takes (b == 1) is probably equivalent. A run after it takes the
// coverage from the cache, and one without the cache, -j 1, runs both cases
// into one .gcda folder in turn: the sample's counts must add up with the
// secret case's for the same report.
const char* const kUntaken =
    "#include <cstdio>\n"
    "int main() {\n"
    "    long long a, b;\n"
    "    if (std::scanf(\"%lld %lld\", &a, &b) != 2)\n"
    "        return 1;\n"
    "    volatile long long seen = 0;\n"
    "    if (a > 1000)\n"
    "        seen = seen + 1;\n"
    "    if (b == 1)\n"
    "        seen = seen - 1;\n"
    "    std::printf(\"%lld\\n\", a + b == 0 ? 0 : a * b / (a + b));\n"
    "}\n";

std::vector<std::string> untaken_args(const std::string& report, const std::string& cache,
                                      const std::string& jobs = "4") {
    return with_cache({"--source", "tiny.cpp", "--plan", "weak.plan", "--operators", "arith,jump",
                       "--stress-seconds", "0", "--no-edge-trials", "-j", jobs, "--report", report},
                      cache);
}

TEST(Mutate, ASurvivorOnALineNoCaseExecutesIsNotReached) {
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp") << kUntaken;
    std::ofstream(planted.work + "/weak.plan") << kWeakPlan;
    auto r = planted.mutate(untaken_args("first.md", planted.cache));
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // the two gaps of line 9
    EXPECT_NE(r.out.find("coverage of tiny: 2 line(s) with code no case executes"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| probably equivalent | not reached | gaps |"), std::string::npos);
    EXPECT_NE(r.out.find("| 7 | 7 | 0 | 2 | 5 | 0 | 1 | 2 | 2 | 0 | 0 | 28.6% | 50.0% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| arith | 6 | 6 | 2 | 4 | 0 | 1 | 1 | 2 | 0 |"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| tiny | jump | 1 | 0 | 0 | 0 | 1 | 0 | 0 |"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("## Not reached (survivors on lines no case executes)\n\n"
                         "- tiny #1: line 8 arith `+` -> `-` ("),
              std::string::npos)
        << r.out;
    EXPECT_NE(line_of(r.out, "- tiny #7: line 5 jump removed `return 1;` ("), "") << r.out;
    EXPECT_NE(
        r.out.find("## Probably equivalent (survivors neither stress, the edge trials nor the "
                   "largest sizes tell apart)\n\n- tiny #2: line 10 arith `-` -> `+` ("),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("tiny: 2 line(s), 1 of them on a refusal path"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| 5 | refusal path | `return 1;` | #7 |\n"
                         "| 8 | not executed | `seen = seen + 1;` | #1 |\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(line_of(r.out, "Cache (").find(", 0 of 1 solvers' line coverage;"), std::string::npos)
        << r.out;

    auto again = planted.mutate(untaken_args("again.md", planted.cache));
    EXPECT_EQ(again.status, 1) << again.out << again.err;
    EXPECT_NE(line_of(again.out, "Cache (").find(", 1 of 1 solvers' line coverage;"),
              std::string::npos)
        << again.out;
    auto fresh = planted.mutate(untaken_args("fresh.md", "", "1"));
    EXPECT_EQ(fresh.status, 1) << fresh.out << fresh.err;
    const std::string first = without_times(read(planted.work + "/first.md"));
    EXPECT_EQ(without_times(read(planted.work + "/again.md")), first);
    EXPECT_EQ(without_times(read(planted.work + "/fresh.md")), first);
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// Where the lines cannot be measured (here the coverage build, unoptimised,
// fails) the run goes on and says so, and no mutant is not reached: the one
// without the `return 1` is probably equivalent.
TEST(Mutate, LinesNotMeasuredLeaveNoMutantNotReached) {
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp") << "#ifndef __OPTIMIZE__\n"
                                                 "#error built without optimisation\n"
                                                 "#endif\n"
                                              << kUntaken;
    std::ofstream(planted.work + "/weak.plan") << kWeakPlan;
    auto r = planted.mutate(untaken_args("strength.md", ""));
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("coverage of tiny: not measured (tiny: its coverage build fails: "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("| 7 | 7 | 0 | 2 | 5 | 0 | 3 | 0 | 2 | 0 | 0 | 28.6% | 50.0% |"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("on a line no case executes (lines not measured for tiny: its coverage "
                         "build fails: "),
              std::string::npos)
        << r.out;
    EXPECT_NE(line_of(r.out, "- tiny: not measured (tiny: its coverage build fails: ")
                  .find("; no mutant of it is counted not reached."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("## Not reached (survivors on lines no case executes)\n\nNone.\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(line_of(r.out, "- tiny #7: line 8 jump removed `return 1;` ("), "") << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

// Factory solvers whose mutant survives the plan 1 1 and 0 5 and the
// instances at the largest sizes, with stress off (stress from small sizes
// would meet these edges too): the edge trials tell it apart, and without
// them it passes for probably equivalent. Each row a fixture, its operator and
// the mutant.
struct EdgeRow {
    const char* name;
    const char* source;
    const char* operators;
    const char* mutant;  // the start of its report line
};

const EdgeRow kEdgeRows[] = {
    // A table of the answers of 1..8 filled one short: 8 is an edge of
    // the ranges that hold it, which uniform draws at the largest sizes miss.
    {"largest-index",
     "#include <cstdio>\n"
     "// The answers of a and b from 1 to 8 from a table; the others by the formula.\n"
     "static long long table[9][9];\n"
     "int main() {\n"
     "    for (int x = 1; x <= 8; ++x)\n"
     "        for (int y = 1; y <= 8; ++y) table[x][y] = x * y / (x + y);\n"
     "    long long a, b;\n"
     "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
     "    bool small = a >= 1 && a <= 8 && b >= 1 && b <= 8;\n"
     "    long long q = small ? table[a][b] : a + b == 0 ? 0 : a * b / (a + b);\n"
     "    std::printf(\"%lld\\n\", q);\n"
     "}\n",
     "loop-bound", "- tiny #2: line 5 loop-bound `<= 8` -> `<= (8) - 1`"},
    // A sum of 1, the most extreme ratio of the product to the sum (the
    // ends of a range against each other, -size + 1 and size): its product
    // divided instead.
    {"extreme-ratio",
     "#include <cstdio>\n"
     "int main() {\n"
     "    long long a, b;\n"
     "    if (std::scanf(\"%lld %lld\", &a, &b) != 2) return 1;\n"
     "    long long s = a + b;\n"
     "    // a sum of one: the quotient is the product itself, no division\n"
     "    long long q = a == 0 || b == 0 ? 0 : s == 1 ? a * b : a * b / s;\n"
     "    std::printf(\"%lld\\n\", q);\n"
     "}\n",
     "arith", "- tiny #2: line 7 arith `*` -> `/`"},
};

class MutateEdgeTrials : public testing::TestWithParam<EdgeRow> {};

TEST_P(MutateEdgeTrials, TellApartWhatTheLargestSizesMiss) {
    const EdgeRow& row = GetParam();
    Planted planted;
    std::ofstream(planted.work + "/tiny.cpp") << row.source;
    std::ofstream(planted.work + "/weak.plan") << kWeakPlan;
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> args = {
            "--source",    "tiny.cpp",         "--plan", "weak.plan", "--operators",
            row.operators, "--stress-seconds", "0",      "-j",        "4"};
        args.insert(args.end(), more.begin(), more.end());
        return planted.mutate(args);
    };
    auto without = run({"--no-edge-trials", "--no-cache"});
    std::string line = line_of(without.out, row.mutant);
    EXPECT_NE(line.find(" (0 edge trials, 12 instances at the largest sizes)"), std::string::npos)
        << without.out;
    EXPECT_NE(without.out.find("then judged on no edge trials, then on 12 instances"),
              std::string::npos)
        << without.out;

    const std::vector<std::string> cached = {"--cache", planted.cache, "--report", "edges.md"};
    auto with = run(cached);
    EXPECT_EQ(with.status, 1) << with.out << with.err;
    line = line_of(with.out, row.mutant);
    EXPECT_NE(line.find("; found by the edge trials; shrunk input \""), std::string::npos)
        << with.out;
    EXPECT_EQ(line.find("at the largest size"), std::string::npos) << line;
    EXPECT_NE(with.out.find("then judged on 84 edge trials (edge-heavy instances of every shape "
                            "at sizes 1, 2, 4, ... up to 64, then 4 times larger each up to "
                            "65536 and at the largest size"),
              std::string::npos)
        << with.out;
    // Again from the cache: the trials kept with their edge trials, the same report.
    const std::string first = without_times(read(planted.work + "/edges.md"));
    auto again = run(cached);
    EXPECT_EQ(again.status, 1) << again.out << again.err;
    EXPECT_EQ(without_times(read(planted.work + "/edges.md")), first);
    EXPECT_NE(again.out.find("; stressing 0 survivor(s) ("), std::string::npos) << again.out;
    EXPECT_TRUE(std::filesystem::is_empty(planted.tmp));
}

INSTANTIATE_TEST_SUITE_P(Rows, MutateEdgeTrials, testing::ValuesIn(kEdgeRows),
                         [](const testing::TestParamInfo<EdgeRow>& i) {
                             std::string n = i.param.name;
                             for (auto& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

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
        auto e = planted.setter(
            {"export", "factory", "--plan", "weak.plan", "--out", format, "--format", format});
        ASSERT_EQ(e.status, 0) << e.err;
        auto r = planted.setter({"mutate", "factory", "--source", "tiny.cpp", "--package",
                                 format + "/factory", "--operators", "arith", "--stress-seconds",
                                 "0", "-j", "4"});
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
