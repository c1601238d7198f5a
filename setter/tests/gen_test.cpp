// The random source, the generator shapes and `setter gen` / `setter list`:
// golden bytes of a few instances (a generator that depends on the platform
// changes them), every shape replayed from its recorded draws, every shape
// valid whatever its draws are (the problem's validator accepts the instance
// and its reference solver answers it), and the usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../bench/shapes.h"
#include "generators/common.h"
#include "generators/random.h"
#include "generators/shapes.h"
#include "manifest/manifest.h"
#include "package/plan.h"
#include "process/process.h"
#include "professor-for-zaoch/generator.h"

namespace {

const manifest::Manifest& build_manifest() {
    static const manifest::Manifest m = manifest::read(MANIFEST_PATH);
    return m;
}

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return h;
}

proc::Result setter(const std::vector<std::string>& args) {
    proc::Command command;
    command.program = SETTER_PATH;
    command.args = args;
    command.wall_limit = 300;
    return proc::run(command);
}

// ---------------------------------------------------------------------------
// The source: ranks toward the simplest value, and replay.

TEST(Source, RanksGoTowardTheSimplestValue) {
    struct Case {
        int64_t lo, hi;
        std::vector<int64_t> by_rank;  // the values of ranks 0, 1, 2, ...
    } cases[] = {
        {-2, 2, {0, 1, -1, 2, -2}},
        {-1, 3, {0, 1, -1, 2, 3}},
        {-3, 1, {0, 1, -1, -2, -3}},
        {0, 3, {0, 1, 2, 3}},
        {5, 8, {5, 6, 7, 8}},
        {-8, -5, {-5, -6, -7, -8}},
        {'a', 'e', {'a', 'b', 'c', 'd', 'e'}},
        {INT64_MIN, INT64_MAX, {0, 1, -1, 2, -2}},
    };
    for (const auto& c : cases) {
        for (size_t r = 0; r < c.by_rank.size(); ++r) {
            EXPECT_EQ(gen::detail::value_of(c.lo, c.hi, r), c.by_rank[r]) << c.lo << ".." << c.hi;
            EXPECT_EQ(gen::detail::rank_of(c.lo, c.hi, c.by_rank[r]), r) << c.lo << ".." << c.hi;
        }
    }
    // The ends of the widest range, and ranks and values inverse over it.
    EXPECT_EQ(gen::detail::value_of(INT64_MIN, INT64_MAX, UINT64_MAX), INT64_MIN);
    EXPECT_EQ(gen::detail::value_of(INT64_MIN, INT64_MAX, UINT64_MAX - 1), -INT64_MAX);
    EXPECT_EQ(gen::detail::value_of(INT64_MIN, INT64_MAX, UINT64_MAX - 2), INT64_MAX);
    gen::Source src(5);
    for (int i = 0; i < 1000; ++i) {
        int64_t lo = src.range(INT64_MIN / 2, 10), hi = src.range(lo, INT64_MAX);
        int64_t v = src.range(lo, hi);
        EXPECT_EQ(gen::detail::value_of(lo, hi, gen::detail::rank_of(lo, hi, v)), v);
    }
}

TEST(Source, ReplaysClampsAndRunsOutIntoZeros) {
    gen::Source live(42);
    std::vector<int64_t> values;
    for (int i = 0; i < 50; ++i) values.push_back(live.range(-1000, 1000));
    values.push_back(static_cast<int64_t>(live.below(7)));
    values.push_back(live.chance(1, 3));
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7};
    live.shuffle(order);
    EXPECT_EQ(live.draws().size(), 50u + 2 + 7);

    gen::Source again = gen::Source::replay(live.draws());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(again.range(-1000, 1000), values[i]);
    EXPECT_EQ(static_cast<int64_t>(again.below(7)), values[50]);
    EXPECT_EQ(again.chance(1, 3), values[51] != 0);
    std::vector<int> order2 = {0, 1, 2, 3, 4, 5, 6, 7};
    again.shuffle(order2);
    EXPECT_EQ(order2, order);
    EXPECT_EQ(again.draws(), live.draws());

    // Past the range's last rank a draw is the last; past the end, 0.
    gen::Source clamped = gen::Source::replay({100, 100, 100});
    EXPECT_EQ(clamped.range(-2, 2), -2);
    EXPECT_EQ(clamped.below(3), 2u);
    EXPECT_EQ(clamped.range(10, 12), 12);
    EXPECT_EQ(clamped.range(-5, 5), 0);
    std::vector<int> same = {1, 2, 3};
    clamped.shuffle(same);  // rank 0: nothing moves
    EXPECT_EQ(same, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clamped.draws(), (std::vector<uint64_t>{4, 2, 2, 0, 0, 0}));
}

// Live draws take the edges of their range: over many draws of a range every
// edge is reached (the ends and their neighbours, the powers of ten and of two
// beside them, their negatives), a tiny range stays in range, and replay
// gives the edges back from their ranks.
TEST(Source, DrawsReachEveryEdgeOfTheirRange) {
    struct Case {
        int64_t lo, hi;
        std::vector<int64_t> must;  // edges the list has to hold
    } cases[] = {
        {1, 2147483647, {1, 2, 9, 10, 99, 100, 1023, 1024, 1000000000, 2147483646, 2147483647}},
        {-2147483648LL,
         2147483647LL,
         {-2147483648LL, -2147483647LL, -1000, -999, -1, 0, 1, 65535, 65536, 2147483646,
          2147483647}},
        {INT64_MIN,
         INT64_MAX,
         {INT64_MIN, INT64_MIN + 1, -(int64_t{1} << 62), 0, 999999999999999999, 1000000000000000000,
          INT64_MAX - 1, INT64_MAX}},
        {0, 1000000, {0, 1, 2, 7, 8, 999, 1000, 524287, 524288, 999999, 1000000}},
        {5, 8, {5, 6, 7, 8}},
        {3, 3, {3}},
        {-1, 1, {-1, 0, 1}},
    };
    for (const auto& c : cases) {
        auto edges = gen::detail::edges(c.lo, c.hi);
        for (int64_t v : c.must)
            EXPECT_TRUE(std::find(edges.begin(), edges.end(), __int128{v}) != edges.end())
                << v << " is not an edge of " << c.lo << ".." << c.hi;
        for (__int128 e : edges) ASSERT_TRUE(e >= c.lo && e <= c.hi) << c.lo << ".." << c.hi;
        gen::Source src(static_cast<uint64_t>(c.hi) - static_cast<uint64_t>(c.lo));
        std::vector<int64_t> values;
        for (int i = 0; i < 200000; ++i) {
            int64_t v = src.range(c.lo, c.hi);
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v << " outside " << c.lo << ".." << c.hi;
            values.push_back(v);
        }
        std::vector<int64_t> seen = values;
        std::sort(seen.begin(), seen.end());
        for (__int128 e : edges)
            EXPECT_TRUE(std::binary_search(seen.begin(), seen.end(), static_cast<int64_t>(e)))
                << static_cast<int64_t>(e) << " of " << c.lo << ".." << c.hi << " never drawn";
        gen::Source again = gen::Source::replay(src.draws());
        for (int64_t v : values) ASSERT_EQ(again.range(c.lo, c.hi), v);
    }
    // The log-scale draws too: both ends, the powers of ten and their neighbours.
    gen::Source src(9);
    std::vector<uint64_t> seen;
    for (int i = 0; i < 100000; ++i) seen.push_back(gen::log_uniform(src, 1, 1073741823));
    std::sort(seen.begin(), seen.end());
    for (uint64_t e :
         {1ULL, 2ULL, 999ULL, 1000ULL, 999999999ULL, 1000000000ULL, 1073741822ULL, 1073741823ULL})
        EXPECT_TRUE(std::binary_search(seen.begin(), seen.end(), e)) << e << " never drawn";
    gen::Source again = gen::Source::replay(src.draws());
    gen::Source first(9);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(gen::log_uniform(again, 1, 1073741823), gen::log_uniform(first, 1, 1073741823));
}

// An edge-heavy source takes the ends of a range (value draws and draws below
// a bound) far more often than a plain one, which keeps its bytes; its draws
// replay to the same values.
TEST(Source, AnEdgeHeavySourceTakesTheEndsFarMoreOften) {
    auto ends = [](gen::Source src) {
        int at = 0;
        std::vector<int64_t> values;
        for (int i = 0; i < 20000; ++i) {
            int64_t v = src.range(1, 1000000);
            uint64_t w = src.below(1000);
            at += (v == 1 || v == 1000000) + (w == 0 || w == 999);
            values.push_back(v);
            values.push_back(static_cast<int64_t>(w));
        }
        gen::Source again = gen::Source::replay(src.draws());
        for (size_t i = 0; i < values.size(); i += 2) {
            EXPECT_EQ(again.range(1, 1000000), values[i]);
            EXPECT_EQ(static_cast<int64_t>(again.below(1000)), values[i + 1]);
        }
        return at;
    };
    const int plain = ends(gen::Source(5)), heavy = ends(gen::Source::edge_heavy(5));
    EXPECT_LT(plain, 1000) << "of 40000 draws";  // about 1 in 64 of the value draws
    EXPECT_GT(heavy, 4000) << "of 40000 draws";  // about 1 in 8 of each
    gen::Source a(77), b = gen::Source::live(77, false);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(-5, 5), b.range(-5, 5));
}

// `setter gen --edges` writes the instance of an edge-heavy source, the one a
// plan's `gen SHAPE SIZE SEED edges` line makes; without it, the plain one.
TEST(Gen, EdgesFlagMakesTheEdgeHeavyInstance) {
    const gen::Shape* shape = gen::find_shape("professor-for-zaoch", "log-values");
    ASSERT_TRUE(shape);
    for (bool edges : {false, true}) {
        std::vector<std::string> args = {
            "gen", "professor-for-zaoch", "--shape", "log-values", "--size", "300", "--seed", "4"};
        if (edges) args.push_back("--edges");
        auto r = setter(args);
        ASSERT_EQ(r.status, 0) << r.err;
        gen::Source src = gen::Source::live(4, edges);
        EXPECT_EQ(r.out, shape->make(src, 300)) << edges;
    }
    gen::Source plain(4), heavy = gen::Source::edge_heavy(4);
    const std::string text = shape->make(heavy, 300);
    EXPECT_NE(shape->make(plain, 300), text);
    proc::Scratch dir("setter-test");
    const std::string plan = dir.path() + "/edges.plan";
    std::ofstream(plan) << "secret a gen log-values 300 4 edges\nsecret b gen log-values 300 4\n";
    auto cases = package::read_plan(plan, "professor-for-zaoch", dir.path());
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].source_line(), "gen log-values 300 4 edges");
    EXPECT_EQ(package::case_input(cases[0], "professor-for-zaoch", dir.path()), text);
    EXPECT_EQ(cases[1].source_line(), "gen log-values 300 4");
    EXPECT_NE(package::case_input(cases[1], "professor-for-zaoch", dir.path()), text);
}

// The log-scale draws stay within their range, reach every bit width it
// spans and both of its ends, and go to the low end on the lowest draws.
TEST(Source, LogScaleDrawsReachEveryWidthAndBothEnds) {
    struct Case {
        uint64_t lo, hi;
    } cases[] = {{0, 0},         {0, 1},          {1, 3},     {5, 5},
                 {0, 1000000},   {1, 1073741823}, {3, 70000}, {1, uint64_t{1} << 63},
                 {0, UINT64_MAX}};
    auto width = [](uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); };
    for (const auto& c : cases) {
        gen::Source src(c.lo ^ c.hi);
        std::vector<bool> seen(65);
        for (int i = 0; i < 20000; ++i) {
            uint64_t v = gen::log_uniform(src, c.lo, c.hi);
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v << " outside " << c.lo << ".." << c.hi;
            seen[static_cast<size_t>(width(v))] = true;
        }
        for (int w = width(c.lo); w <= width(c.hi); ++w)
            EXPECT_TRUE(seen[static_cast<size_t>(w)])
                << "width " << w << " of " << c.lo << ".." << c.hi;
        gen::Source zeros = gen::Source::replay({});
        EXPECT_EQ(gen::log_uniform(zeros, c.lo, c.hi), c.lo);
        gen::Source tops = gen::Source::replay({UINT64_MAX, UINT64_MAX});
        EXPECT_EQ(gen::log_uniform(tops, c.lo, c.hi), c.hi);
    }
    // Signed: every width on each side, the ends on the top draws.
    struct Signed {
        int64_t lo, hi;
    } signed_cases[] = {{INT64_MIN, INT64_MAX}, {-2147483648LL, 2147483647LL}, {-5, 0}, {0, 7}};
    for (const auto& c : signed_cases) {
        gen::Source src(static_cast<uint64_t>(c.hi));
        std::vector<bool> below(65), above(65);
        for (int i = 0; i < 100000; ++i) {
            int64_t v = gen::log_signed(src, c.lo, c.hi);
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v << " outside " << c.lo << ".." << c.hi;
            uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            (v < 0 ? below : above)[static_cast<size_t>(width(mag))] = true;
        }
        for (int w = 1; w <= width(0 - static_cast<uint64_t>(c.lo)); ++w)
            EXPECT_TRUE(below[static_cast<size_t>(w)]) << "negative width " << w << " of " << c.lo;
        for (int w = 0; w <= width(static_cast<uint64_t>(c.hi)); ++w)
            EXPECT_TRUE(above[static_cast<size_t>(w)]) << "width " << w << " up to " << c.hi;
        gen::Source zeros = gen::Source::replay({});
        EXPECT_EQ(gen::log_signed(zeros, c.lo, c.hi), 0);
        gen::Source tops = gen::Source::replay({UINT64_MAX, UINT64_MAX, UINT64_MAX});
        EXPECT_EQ(gen::log_signed(tops, c.lo, c.hi), c.lo < 0 ? c.lo : c.hi);
    }
}

// ---------------------------------------------------------------------------
// setter gen: fixed bytes for fixed arguments.

TEST(Gen, GoldenBytes) {
    struct Case {
        std::vector<std::string> args;
        size_t length;
        uint64_t hash;
    } cases[] = {
        {{"rooms", "--shape", "boundary", "--size", "1000000", "--seed", "7"},
         21,
         0x2cfbe29395f10786ULL},
        {{"subsequence-counting", "--size", "40", "--seed", "3"}, 280, 0x54963408f495c89dULL},
        {{"min-cyclcic-shifts-number", "--shape", "blocks", "--size", "60", "--seed", "5"},
         61,
         0x664c95e600b0481fULL},
        {{"min-cyclcic-shifts-number", "--shape", "thue-morse", "--size", "5000"},
         4097,
         0xfda89a803ef4e1cbULL},
        {{"professor-for-zaoch", "--size", "30", "--seed", "2"}, 1099, 0x922d3a9f839cdc5eULL},
        {{"stupidcaver", "--size", "25", "--seed", "9"}, 904, 0x954d184eb80ab2c5ULL},
        {{"circles", "--shape", "near-inner", "--size", "1000000", "--seed", "4"},
         29,
         0xf9a1f0704e30d225ULL},
        {{"circles", "--shape", "descartes", "--size", "100000", "--seed", "8"},
         25,
         0x032ffe4e4467e5a9ULL},
        {{"factory", "--shape", "wide", "--size", "3037000499", "--seed", "6"},
         6,
         0x829f80e9a2caf690ULL},
        {{"nim-odd", "--size", "30", "--seed", "1"}, 318, 0xa3701db0cd0c6003ULL},
        {{"digits", "--shape", "with-gcd", "--size", "1000000000000", "--seed", "12"},
         34,
         0x2714a7889b802c2fULL},
        // the narrow-range and log-scale shapes
        {{"circles", "--shape", "narrow", "--size", "3", "--seed", "2"}, 10, 0xb4c450ed413239daULL},
        {{"digits", "--shape", "log-values", "--size", "9223372036854775807", "--seed", "3"},
         25,
         0xe6237b72b31d8ec1ULL},
        {{"factory", "--shape", "narrow", "--size", "2", "--seed", "5"}, 5, 0x23faee86a2b9cd75ULL},
        {{"min-cyclcic-shifts-number", "--shape", "narrow", "--size", "80", "--seed", "2"},
         81,
         0xdb945ffae4b1e567ULL},
        {{"nim-odd", "--shape", "narrow", "--size", "30", "--seed", "6"},
         63,
         0x7027fd869d5843c7ULL},
        {{"professor-for-zaoch", "--shape", "narrow", "--size", "12", "--seed", "3"},
         149,
         0x36abfdfa5c7d8f14ULL},
        {{"rooms", "--shape", "narrow", "--size", "3", "--seed", "8"}, 4, 0x04f90e20a0cae7c7ULL},
        {{"stupidcaver", "--shape", "narrow", "--size", "12", "--seed", "4"},
         234,
         0xa51756ad0bdd0dbbULL},
        {{"subsequence-counting", "--shape", "narrow", "--size", "40", "--seed", "7"},
         83,
         0x7500647ee9b2b492ULL},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"gen"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = setter(args);
        ASSERT_EQ(r.status, 0) << c.args[0] << "\n" << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.size(), c.length) << c.args[0] << " " << c.args[2];
        EXPECT_EQ(fnv1a(r.out), c.hash)
            << c.args[0] << " " << c.args[2] << ": " << std::hex << fnv1a(r.out) << "\n"
            << r.out.substr(0, 200);
    }
}

// ---------------------------------------------------------------------------
// Every shape, problem by problem.

class Shapes : public ::testing::TestWithParam<std::string> {};

// A draw sequence replayed gives the instance it was recorded from, and
// records itself again (the shrinker's candidates are replays), from a plain
// source and from an edge-heavy one alike.
TEST_P(Shapes, ReplayGivesTheSameInstance) {
    for (const auto& shape : gen::shapes(GetParam()))
        for (int64_t size : {1, 2, 7, 60, 1000})
            for (uint64_t seed = 1; seed <= 3; ++seed)
                for (bool edges : {false, true}) {
                    if (size > shape.max_size) continue;
                    gen::Source live = gen::Source::live(seed, edges);
                    std::string text = shape.make(live, size);
                    gen::Source again = gen::Source::replay(live.draws());
                    EXPECT_EQ(shape.make(again, size), text) << shape.name << " " << size << edges;
                    EXPECT_EQ(again.draws(), live.draws()) << shape.name << " " << size << edges;
                }
}

// The reference solver's run on the text (roses.in and roses.out for a problem
// that reads files).
proc::Result run_reference(const manifest::Solver& ref, const std::string& text) {
    proc::Command s;
    s.program = ref.binary;
    s.env = proc::sanitizer_env();
    if (ref.files()) {
        s.files = {{"roses.in", text}};
        s.read_back = {"roses.out"};
    } else {
        s.stdin_text = text;
    }
    return proc::run(s);
}

// The answer of a reference run: roses.out or standard output.
std::string answer_of(const manifest::Solver& ref, const proc::Result& r) {
    if (!ref.files()) return r.out;
    auto it = r.files.find("roses.out");
    return it == r.files.end() ? std::string() : it->second.value_or("");
}

// Whatever the draws (all 0, all at the top of their ranges, a recorded
// sequence cut short), the instance is valid: the problem's validator takes
// it and its reference solver answers it.
TEST_P(Shapes, AnyDrawsGiveAValidInstance) {
    const manifest::Problem* problem = build_manifest().problem(GetParam());
    ASSERT_TRUE(problem) << GetParam() << " is not in the manifest";
    const manifest::Solver& ref = problem->reference_solver();
    auto check = [&](const gen::Shape& shape, int64_t size, const std::string& draws,
                     const std::string& text) {
        std::string what = shape.name + ", size " + std::to_string(size) + ", draws " + draws;
        if (!problem->validator.empty()) {
            proc::Command v;
            v.program = problem->validator;
            v.stdin_text = text;
            v.env = proc::sanitizer_env();
            auto r = proc::run(v);
            EXPECT_EQ(r.status, 42) << what << ": " << r.err << text.substr(0, 300);
        }
        auto r = run_reference(ref, text);
        EXPECT_TRUE(r.exited_zero()) << what << ": " << ref.name << " " << r.ending() << "\n"
                                     << r.err << text.substr(0, 300);
    };
    for (const auto& shape : gen::shapes(GetParam())) {
        for (int64_t size : {int64_t{1}, int64_t{2}, int64_t{7}, int64_t{60}, shape.max_size}) {
            gen::Source zeros = gen::Source::replay({});
            check(shape, size, "all 0", shape.make(zeros, size));
            gen::Source tops = gen::Source::replay(std::vector<uint64_t>(64, UINT64_MAX));
            check(shape, size, "all at the top", shape.make(tops, size));
            if (size == shape.max_size) continue;  // the large ones once each
            gen::Source heavy = gen::Source::edge_heavy(size);
            check(shape, size, "edge-heavy", shape.make(heavy, size));
            gen::Source live(size);
            shape.make(live, size);
            const size_t drawn = live.draws().size();
            for (size_t keep : {drawn / 2, std::min<size_t>(drawn, 1)}) {
                std::vector<uint64_t> cut(live.draws().begin(), live.draws().begin() + keep);
                gen::Source replayed = gen::Source::replay(cut);
                check(shape, size, "cut to " + std::to_string(keep), shape.make(replayed, size));
            }
        }
    }
}

// An every-item-matters shape (a count, then the items on one line) makes
// instances whose answer changes without any one of their items: the reference
// answers each instance and each instance with one item removed.
TEST_P(Shapes, EveryItemMattersWithoutAnyItem) {
    const gen::Shape* shape = gen::find_shape(GetParam(), "every-item-matters");
    if (!shape) GTEST_SKIP() << GetParam() << " has no every-item-matters shape";
    const manifest::Solver& ref = build_manifest().problem(GetParam())->reference_solver();
    for (int64_t size : {1, 2, 3})
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            gen::Source src(seed);
            const std::string text = shape->make(src, size);
            std::istringstream in(text);
            size_t n = 0;
            in >> n;
            std::vector<std::string> items(n);
            for (auto& x : items) in >> x;
            ASSERT_GE(n, 2u) << text;
            const std::string whole = answer_of(ref, run_reference(ref, text));
            for (size_t drop = 0; drop < n; ++drop) {
                std::string less = std::to_string(n - 1) + "\n";
                for (size_t i = 0; i < n; ++i)
                    if (i != drop) less += items[i] + " ";
                less.back() = '\n';
                EXPECT_NE(answer_of(ref, run_reference(ref, less)), whole)
                    << "without item " << drop + 1 << " of " << text;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EachProblem, Shapes, ::testing::ValuesIn(gen::problems_with_shapes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (auto& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(Shapes, EveryProblemOfTheManifestHasShapes) {
    for (const auto& p : build_manifest().problems) {
        EXPECT_FALSE(gen::shapes(p.name).empty()) << p.name;
        // values from a narrow range, where equal values and ties are common at every size
        EXPECT_TRUE(gen::find_shape(p.name, "narrow")) << p.name << " has no narrow shape";
        // values drawn from the instance's own earlier values and their relations
        EXPECT_TRUE(gen::find_shape(p.name, "relations")) << p.name << " has no relations shape";
    }
    EXPECT_EQ(gen::problems_with_shapes().size(), build_manifest().problems.size());
}

// ---------------------------------------------------------------------------
// setter list, and the usage errors of gen and list.

TEST(List, NamesEverySolverWithItsClassAndEveryShape) {
    for (const auto& p : build_manifest().problems) {
        auto r = setter({"list", p.name});
        ASSERT_EQ(r.status, 0) << r.err;
        for (const auto& s : p.solvers) {
            EXPECT_NE(r.out.find("  " + s.name), std::string::npos) << s.name;
            for (const auto& [c, why] : s.classes)
                EXPECT_NE(r.out.find("class   " + c + ": " + why), std::string::npos) << s.name;
        }
        for (const auto& sh : gen::shapes(p.name))
            EXPECT_NE(r.out.find("  " + sh.name + " (size 1.."), std::string::npos) << sh.name;
    }
    auto all = setter({"list"});
    ASSERT_EQ(all.status, 0) << all.err;
    size_t at = 0;  // one line each, in the manifest's order
    for (const auto& p : build_manifest().problems) {
        at = all.out.find(p.name + "  ", at);
        ASSERT_NE(at, std::string::npos) << p.name << "\n" << all.out;
    }
}

TEST(Usage, BadNamesListTheValidOnesWithStatus2) {
    proc::Scratch dir("setter-gen-test");
    std::string not_json = dir.path() + "/not.json", empty = dir.path() + "/empty.json";
    std::ofstream(not_json) << "{";
    std::ofstream(empty) << "{}";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"gen", "nope"},
         "no problem named 'nope' with generator shapes; the problems are: circles, digits, "},
        {{"gen", "rooms", "--shape", "nope"},
         "no shape named 'nope' for rooms; the shapes are: random, boundary, "},
        {{"gen", "rooms", "--size", "0"}, "--size 0 outside 1..2147483647 for the shape random"},
        {{"gen", "rooms", "--shape", "boundary", "--size", "1073741825"},
         "--size 1073741825 outside 1..1073741824 for the shape boundary"},
        {{"gen", "rooms", "--seed", "x"}, "--seed"},
        {{"gen"}, "PROBLEM is required"},
        {{"list", "nope"}, "no problem named 'nope'; the problems are: subsequence-counting, "},
        {{"list", "--manifest", dir.path() + "/missing.json"}, "cannot read the manifest"},
        {{"list", "--manifest", not_json}, "not.json: not JSON"},
        {{"list", "--manifest", empty}, "empty.json: no \"source_dir\""},
        {{"nope"}, "no command named 'nope'; the commands are: list, gen, run, stress"},
        {{}, "A subcommand is required"},
    };
    for (const auto& c : cases) {
        auto r = setter(c.args);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(r.status, 2) << line << "\n" << r.err;
        EXPECT_EQ(r.err.rfind("setter: ", 0), 0u) << line << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << line << "\n" << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << line << ": one line\n" << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
}

// Whether `make` returns within `limit` seconds: it runs in a child process,
// killed when it does not.
bool ends_within(const std::function<void()>& make, double limit) {
    pid_t pid = fork();
    if (pid == 0) {
        make();
        _exit(0);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every generator ends, at the smallest sizes and a few edge sizes, on live
// seeds and on a replay that runs out into zeros (which draws one value for
// ever): the bench's shapes and the draw of distinct vertices. (The shapes of
// setter are made at such sizes and draws by Shapes.AnyDrawsGiveAValidInstance.)
TEST(Generators, EndForEverySizeAndDraw) {
    const double limit = 10;  // catches a hang only: each is made in milliseconds
    for (const auto& [name, shape] : bench::shapes()) {
        for (long long size : {1LL, 2LL, 3LL, 4LL, 64LL}) {
            auto make = shape.make;
            EXPECT_TRUE(ends_within(
                [&] {
                    gen::Rng live(static_cast<uint64_t>(size));
                    make(live, size);
                },
                limit))
                << name << " at size " << size << ", seeded";
            EXPECT_TRUE(ends_within(
                [&] {
                    gen::Rng zeros = gen::Rng::replay({});
                    make(zeros, size);
                },
                limit))
                << name << " at size " << size << ", all draws 0";
        }
    }
    for (int count : {2, 3, 4, 5, 100, 1000}) {
        for (bool spread : {false, true}) {
            EXPECT_TRUE(ends_within(
                [&] {
                    gen::Rng zeros = gen::Rng::replay({});
                    auto v = gen::professor::distinct_vertices(zeros, count, spread);
                    std::sort(v.begin(), v.end());
                    if (static_cast<int>(std::unique(v.begin(), v.end()) - v.begin()) != count)
                        _exit(1);
                },
                limit))
                << "distinct_vertices(" << count << ", spread " << spread << "), all draws 0";
        }
    }
}

TEST(Usage, HelpOnEverySubcommand) {
    for (const char* sub : {"list", "gen", "run", "stress"}) {
        auto r = setter({sub, "--help"});
        EXPECT_EQ(r.status, 0) << sub;
        EXPECT_NE(r.out.find(std::string("Usage: setter ") + sub), std::string::npos) << r.out;
    }
}

}  // namespace
