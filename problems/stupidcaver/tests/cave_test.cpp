// Cave escape: the contract table, bad input and the shared battery with their
// diagnostics (every solver alike), then seeded cross-checks against a plain
// Dijkstra written here, small graphs first, and the reference's runs at the
// largest size (the too-slow solvers' n^2 steps make those their too-slow cases).
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::cave;

const std::string kSolver = "cave_escape";  // the reference
const std::vector<std::string> kSolvers = {kSolver, "cave_scan", "cave_stale"};
const long long kMaxWeight = 2147483647;
const long long kNone = -1;  // no distance: no source reaches the vertex

using harness::line;

// Distances from a set of sources, with a binary heap and lazy deletion.
std::vector<long long> distances(const gen::Instance& inst, const std::vector<long long>& sources) {
    std::vector<std::vector<std::pair<long long, long long>>> adj(inst.n + 1);
    for (const auto& e : inst.edges) {
        adj[e.u].push_back({e.v, e.w});
        adj[e.v].push_back({e.u, e.w});
    }
    std::vector<long long> dist(inst.n + 1, kNone);
    using Item = std::pair<long long, long long>;  // (distance, vertex)
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    for (long long s : sources) heap.push({0, s});
    while (!heap.empty()) {
        auto [dx, x] = heap.top();
        heap.pop();
        if (dist[x] != kNone) continue;
        dist[x] = dx;
        for (auto [y, w] : adj[x])
            if (dist[y] == kNone) heap.push({dx + w, y});
    }
    return dist;
}

// The problem's meaning: the start's distance if the danger arrives strictly later.
long long answer(const gen::Instance& inst) {
    long long from_start = distances(inst, {inst.start})[inst.target];
    long long from_danger = distances(inst, inst.danger)[inst.target];
    if (from_start == kNone) return -1;
    if (from_danger != kNone && from_danger <= from_start) return -1;
    return from_start;
}

// ---------------------------------------------------------------------------
// The contract.

// A numeral of `zeros` leading zeros before x, as "%d" reads it whatever its length.
std::string padded(long long x, size_t zeros, const char* sign = "") {
    return sign + std::string(zeros, '0') + std::to_string(x);
}

const std::vector<harness::Case>& contract_cases() {
    static const std::vector<harness::Case> cases = {
        // The worked instance: the danger at 3 needs 5 to reach 2, the start 1.
        {"worked", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\n", "1\n"},
        {"earlier_arrival_target_3", "3 2 1\n3\n1 2 1\n2 3 5\n1 3\n", "-1\n"},
        {"equal_arrival", "3 2 1\n3\n1 2 2\n2 3 2\n1 2\n", "-1\n"},
        {"no_danger", "3 2 0\n1 2 4\n2 3 5\n1 3\n", "9\n"},
        {"no_danger_unreachable", "3 1 0\n1 2 4\n1 3\n", "-1\n"},
        {"target_dangerous", "3 2 1\n3\n1 2 1\n2 3 1\n1 3\n", "-1\n"},
        {"target_dangerous_and_start", "2 1 1\n2\n1 2 7\n2 2\n", "-1\n"},
        {"start_dangerous", "3 2 1\n1\n1 2 1\n2 3 1\n1 3\n", "-1\n"},
        {"start_is_target", "3 2 1\n3\n1 2 1\n2 3 1\n2 2\n", "0\n"},
        {"single_vertex", "1 0 0\n1 1\n", "0\n"},
        {"danger_cannot_reach_target", "4 2 1\n4\n1 2 3\n2 3 3\n1 3\n", "6\n"},
        {"neither_reaches_target", "4 1 1\n4\n1 2 3\n1 3\n", "-1\n"},
        {"nearest_of_two_dangers", "5 4 2\n1 5\n1 2 10\n2 3 1\n3 4 1\n4 5 2\n3 2\n", "1\n"},
        {"farther_listed_danger_wins", "5 4 2\n1 5\n1 2 10\n2 3 1\n3 4 1\n4 5 2\n2 4\n", "-1\n"},
        {"danger_named_twice", "3 2 2\n3 3\n1 2 1\n2 3 5\n1 2\n", "1\n"},
        {"parallel_edges_lightest", "2 3 0\n1 2 9\n1 2 4\n2 1 6\n1 2\n", "4\n"},
        {"parallel_edges_for_danger", "3 3 1\n3\n1 2 3\n2 3 9\n3 2 2\n1 2\n", "-1\n"},
        {"loops_lower_nothing", "2 3 0\n1 1 0\n1 2 5\n2 2 0\n1 2\n", "5\n"},
        {"weight_zero_ties", "3 2 1\n3\n1 2 0\n2 3 0\n1 2\n", "-1\n"},
        {"weight_zero_start_wins", "3 2 1\n3\n1 2 0\n2 3 1\n1 2\n", "0\n"},
        {"weight_zero_chain", "4 3 0\n1 2 0\n2 3 0\n3 4 0\n1 4\n", "0\n"},
        {"shorter_path_with_more_edges", "4 4 0\n1 4 10\n1 2 3\n2 3 3\n3 4 3\n1 4\n", "9\n"},
        {"largest_weight", "2 1 0\n1 2 2147483647\n1 2\n", "2147483647\n"},
        {"sum_beyond_32_bits", "3 2 0\n1 2 2147483647\n2 3 2147483647\n1 3\n", "4294967294\n"},
        {"largest_n", "200000 1 1\n1\n199999 200000 3\n199999 200000\n", "3\n"},
        // Negative counts: the loops run zero times, the next numbers are what follows.
        {"negative_m_and_k", "1 -5 -3\n1 1\n", "0\n"},
        {"negative_k", "3 1 -1\n1 2 4\n1 2\n", "4\n"},
        {"negative_m", "3 -1 1\n3\n1 3\n", "-1\n"},
        {"line_breaks_mean_nothing", "3\n2\n1\n3\n1\n2\n1\n2 3\n5 1 2", "1\n"},
        {"tabs_and_blanks", " \t3 2 1 3\t1 2 1 2 3 5 1 2 \n\n", "1\n"},
        {"crlf_line_ends", "3 2 1\r\n3\r\n1 2 1\r\n2 3 5\r\n1 2\r\n", "1\n"},
        {"leading_zeros_and_plus", "+3 02 001\n+3\n1 2 +01\n2 3 05\n01 +2\n", "1\n"},
        {"text_after_instance_ignored", "3 2 1\n3\n1 2 1\n2 3 5\n1 2 9 x y\n", "1\n"},
        // Leading zeros of any number, however many: the numeral is the number.
        {"number_of_63_characters", "+" + std::string(61, '0') + "3 0 0 1 1\n", "0\n"},
        {"number_of_64_characters", std::string(63, '0') + "3 0 0 1 1\n", "0\n"},
        {"long_leading_zeros_everywhere",
         padded(3, 100) + " " + padded(2, 64) + " " + padded(1, 63, "+") + "\n" + padded(3, 200) +
             "\n" + padded(1, 70) + " " + padded(2, 63, "+") + " " + padded(1, 62) + "\n" +
             padded(2, 65) + " " + padded(3, 1000) + " " + padded(5, 61, "+") + "\n" +
             padded(1, 128) + " " + padded(2, 127) + "\n",
         "1\n"},
        {"long_zeros_negative_counts",
         padded(1, 90) + " " + padded(5, 90, "-") + " " + padded(2147483648LL, 90, "-") + "\n" +
             padded(1, 90, "+") + " " + padded(1, 90) + "\n",
         "0\n"},
        {"long_zeros_largest_weight",
         "2 1 0\n1 2 " + padded(2147483647, 300) + "\n1 " + padded(2, 80) + "\n", "2147483647\n"},
        {"long_zero_numerals",
         "1 " + std::string(100, '0') + " -" + std::string(100, '0') + " 1 1\n", "0\n"},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(Contract, PrintsTheAnswer) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Contract,
                         ::testing::ValuesIn(harness::every_solver(kSolvers, contract_cases())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Input outside the contract: the diagnostic, checked while reading, so the
// program stops at the first number it cannot use.

const std::string kNotInt = " is not an integer that fits in 32 bits";

const std::vector<Expectation>& bad_input() {
    static const std::vector<Expectation> table = [] {
        // A row: its name, the input and the message after "<solver>: ", the same
        // for every solver.
        const auto bad = [](std::string name, std::string input, std::string message) {
            return Expectation{"", name, input, Outcome::diagnostic(message)};
        };
        const std::vector<Expectation> rows = {
            // The worked instance, which the full-device row sends to /dev/full.
            {"", "answered", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\n", Outcome::answer("1\n")},
            bad("n_zero", "0 0 0\n1 1\n", "n = 0 outside 1..200000"),
            bad("n_negative", "-1 0 0\n1 1\n", "n = -1 outside 1..200000"),
            bad("n_beyond_table", "200001 0 0\n1 1\n", "n = 200001 outside 1..200000"),
            bad("n_beyond_32_bits", "2147483648 0 0\n1 1\n", "n" + kNotInt),
            bad("n_below_32_bits", "-2147483649 0 0\n1 1\n", "n" + kNotInt),
            bad("n_beyond_64_bits", "18446744073709551617 0 0\n1 1\n", "n" + kNotInt),
            bad("m_not_a_number", "3 x 0\n1 1\n", "m" + kNotInt),
            bad("k_missing", "3 1", "input ends before k"),
            bad("k_glued_to_text", "3 0 0x\n1 1\n", "k" + kNotInt),
            bad("lone_sign", "3 0 - 1 1\n", "k" + kNotInt),
            // Numerals longer than the word buffer: the leading zeros make room, and
            // what remains is judged as any number is.
            bad("long_numeral_beyond_32_bits", padded(2147483648LL, 70) + " 0 0\n1 1\n",
                "n" + kNotInt),
            bad("long_numeral_below_32_bits", padded(2147483649LL, 70, "-") + " 0 0\n1 1\n",
                "n" + kNotInt),
            bad("long_numeral_of_nonzero_digits", std::string(80, '1') + " 0 0\n1 1\n",
                "n" + kNotInt),
            bad("long_numeral_far_beyond_64_bits",
                padded(1, 70) + std::string(40, '0') + " 0 0\n1 1\n", "n" + kNotInt),
            bad("long_zeros_then_text", padded(3, 70) + "x 0 0\n1 1\n", "n" + kNotInt),
            bad("long_zeros_then_sign", std::string(70, '0') + "-3 0 0\n1 1\n", "n" + kNotInt),
            bad("long_text", std::string(100, 'x') + " 0 0\n1 1\n", "n" + kNotInt),
            bad("long_zeros_then_zero_byte",
                std::string(70, '0') + std::string("3\0003 0 0\n1 1\n", 12), "n" + kNotInt),
            bad("danger_vertex_zero", "3 0 1\n0\n1 1\n", "vertex 0 outside 1..3"),
            bad("danger_vertex_beyond_n", "3 0 1\n4\n1 1\n", "vertex 4 outside 1..3"),
            bad("danger_vertex_missing", "3 0 2\n1\n", "input ends before dangerous vertex 2 of 2"),
            bad("edge_vertex_beyond_n", "5 1 0\n1 7 3\n1 5\n", "vertex 7 outside 1..5"),
            bad("edge_vertex_negative", "5 1 0\n-1 2 3\n1 5\n", "vertex -1 outside 1..5"),
            bad("edge_vertex_beyond_table", "5 1 0\n1 200001 3\n1 5\n",
                "vertex 200001 outside 1..5"),
            bad("negative_weight", "2 1 0\n1 2 -1\n1 2\n", "edge 1 has negative weight -1"),
            bad("least_weight", "2 2 0\n1 2 3\n1 2 -2147483648\n1 2\n",
                "edge 2 has negative weight -2147483648"),
            bad("weight_beyond_32_bits", "2 1 0\n1 2 2147483648\n1 2\n", "edge 1 of 1" + kNotInt),
            bad("weight_not_a_number", "2 1 0\n1 2 w\n1 2\n", "edge 1 of 1" + kNotInt),
            // Fewer edges than m: the input ends there; no edge is made up.
            bad("fewer_edges_than_m", "3 1000 0\n1 2 1\n2 3 1\n",
                "input ends before edge 3 of 1000"),
            bad("edge_cut_short", "3 2 0\n1 2 1\n2 3\n", "input ends before edge 2 of 2"),
            bad("largest_m_no_edges", "3 2147483647 0\n", "input ends before edge 1 of 2147483647"),
            bad("largest_k_no_vertices", "3 0 2147483647\n1\n",
                "input ends before dangerous vertex 2 of 2147483647"),
            bad("start_missing", "3 0 0\n", "input ends before the start"),
            bad("target_missing", "3 0 0\n1\n", "input ends before the target"),
            bad("start_beyond_n", "3 0 0\n4 1\n", "vertex 4 outside 1..3"),
            bad("target_zero", "3 0 0\n1 0\n", "vertex 0 outside 1..3"),
            bad("target_not_a_number", "3 0 0\n1 t\n", "the target" + kNotInt),
            bad("zero_byte_in_number", std::string("3 0 0\n1 2\0003\n", 12),
                "the target" + kNotInt),
        };
        // The shared battery. Its texts read as "n m k ..." and none is a whole
        // instance: "3 1 2 1" (zeros, signs, white space) names one dangerous vertex
        // of two and ends.
        const std::map<std::string, std::string> battery = {
            {"empty", "input ends before n"},
            {"lone_line_end", "input ends before n"},
            {"lone_crlf", "input ends before n"},
            {"not_text", "n" + kNotInt},
            {"letters", "n" + kNotInt},
            {"leading_zeros", "input ends before dangerous vertex 2 of 2"},
            {"plus_signs", "input ends before dangerous vertex 2 of 2"},
            {"minus_signs", "n = -3 outside 1..200000"},
            {"missing_token", "input ends before k"},
            {"space_around", "input ends before dangerous vertex 2 of 2"},
            {"beyond_64_bits", "n" + kNotInt},
            {"beyond_32_bits", "n" + kNotInt},
        };
        std::vector<Expectation> every;
        harness::BatteryOutcomes outcomes;
        for (const auto& solver : kSolvers) {
            for (auto row : rows) {
                row.solver = solver;
                every.push_back(row);
            }
            for (const auto& [entry, message] : battery)
                outcomes[solver][entry] = Outcome::diagnostic(message);
        }
        return harness::with_battery(every, outcomes);
    }();
    return table;
}

class BadInput : public ::testing::TestWithParam<Expectation> {};

TEST_P(BadInput, GivesTheDiagnostic) {
    EXPECT_TRUE(harness::gives(harness::run_expectation(GetParam()), GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(bad_input()),
                         harness::expectation_name);

// Memory that cannot be had ends in the diagnostic, not in a kill: three
// million loops on one vertex want about 100 MiB of lists, under a limit of
// 48 MiB that leaves the program room enough to start and to answer a graph of
// 200000 vertices.
TEST(Memory, OutOfMemoryGivesTheDiagnostic) {
    if (harness::sanitized()) GTEST_SKIP() << "sanitizers reserve far more address space";
    const long long loops = 3000000;
    std::string text = "1 " + std::to_string(loops) + " 0\n";
    for (long long i = 0; i < loops; ++i) text += "1 1 0\n";
    text += "1 1\n";
    harness::Job job;
    job.solver = kSolver;
    job.address_space_mib = 48;
    job.stdin_text = text;
    EXPECT_TRUE(harness::gives(harness::run(job), Outcome::diagnostic("out of memory")));
    job.stdin_text = "200000 0 0\n1 1\n";
    EXPECT_TRUE(harness::gives(harness::run(job), Outcome::answer("0\n")));
}

// ---------------------------------------------------------------------------
// Seeded cross-checks against the plain Dijkstra, small graphs first so that
// the first disagreement reported is a small one. Half the graphs have no
// danger, so that the start's distance itself is printed.

void cross_check(long long n, uint64_t seeds, long long max_w) {
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Rng rng(static_cast<uint64_t>(n) * 1000003 + seed * 7 + static_cast<uint64_t>(max_w));
        long long m = rng.range(0, 3 * n);
        long long k = rng.chance(1, 2) ? 0 : rng.range(1, 3);
        auto inst = gen::random_graph(rng, n, m, k, max_w);
        auto text = gen::format(inst);
        for (const auto& solver : kSolvers)
            ASSERT_TRUE(
                harness::gives(run_stdin(solver, text), Outcome::answer(line(answer(inst)))))
                << solver << ": n " << n << ", m " << m << ", k " << k << ", max weight " << max_w
                << ", seed " << seed;
    }
}

TEST(CrossCheck, SmallGraphs) {
    for (long long n = 1; n <= 8; ++n)
        for (long long max_w : {0LL, 2LL, 10LL}) cross_check(n, 8, max_w);
}

TEST(CrossCheck, MediumGraphs) {
    for (long long n : {12, 20, 50, 100, 300, 1000, 3000})
        for (long long max_w : {3LL, 1000LL, kMaxWeight}) cross_check(n, 3, max_w);
}

// ---------------------------------------------------------------------------
// The largest size, with weights up to 2147483647: distances far beyond 32
// bits, exact in 64.

TEST(Largest, LongPathDistancesAreExact) {
    const long long n = 200000, w = kMaxWeight;
    auto inst = gen::long_path(n, w);
    EXPECT_TRUE(
        harness::gives(run_stdin(kSolver, gen::format(inst)), Outcome::answer(line((n - 1) * w))));
    // With the danger at the far end, the middle vertex is the last one won.
    inst.danger = {n};
    inst.target = 100000;
    EXPECT_TRUE(
        harness::gives(run_stdin(kSolver, gen::format(inst)), Outcome::answer(line(99999 * w))));
    inst.target = 100001;
    EXPECT_TRUE(harness::gives(run_stdin(kSolver, gen::format(inst)), Outcome::answer("-1\n")));
}

TEST(Largest, RandomGraphAgrees) {
    const long long n = 200000, m = 400000;
    // Seed 20 is the first whose instance (no danger) has its answer beyond 32
    // bits: the edge draws' light weights make most shortest paths short.
    for (uint64_t seed : {20, 2}) {
        Rng rng(seed);
        auto inst = gen::random_graph(rng, n, m, seed == 20 ? 0 : 3, kMaxWeight);
        auto want = answer(inst);
        if (seed == 20) {
            EXPECT_GT(want, 1LL << 32) << "the instance should reach beyond 32 bits";
        }
        EXPECT_TRUE(
            harness::gives(run_stdin(kSolver, gen::format(inst)), Outcome::answer(line(want))))
            << "seed " << seed;
    }
}

// The hub lowered once by each spoke: every solver's answer at a size the
// stale-entry solver walks in its quadratic time within the hang limit, and
// the reference's at the largest.
TEST(Largest, HubLoweredByEverySpoke) {
    for (long long n : {4LL, 5LL, 1000LL}) {
        auto inst = gen::stale_entries(n);
        ASSERT_EQ(answer(inst), gen::hub_distance(n)) << n;
        for (const auto& solver : kSolvers)
            EXPECT_TRUE(harness::gives(run_stdin(solver, gen::format(inst)),
                                       Outcome::answer(line(gen::hub_distance(n)))))
                << solver << ": n " << n;
    }
    const long long n = 200000;
    EXPECT_TRUE(harness::gives(run_stdin(kSolver, gen::format(gen::stale_entries(n))),
                               Outcome::answer(line(gen::hub_distance(n)))));
}

TEST(Largest, EveryEdgeRelaxes) {
    const long long n = 200000, m = 400000;
    auto inst = gen::every_edge_relaxes(n, m);
    ASSERT_EQ(answer(inst), gen::leaf_distance(n, m));
    EXPECT_TRUE(harness::gives(run_stdin(kSolver, gen::format(inst)),
                               Outcome::answer(line(gen::leaf_distance(n, m)))));
}

}  // namespace
