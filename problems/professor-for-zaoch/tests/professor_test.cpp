// Professor queries: professor_solver and professor_climb read edges and queries
// on standard input and print one line per query. The tables below are the
// contract, the cases where they answer by reachability where a literal reading
// of the offline method would not (a vertex in both lists, walks longer than a
// million positions), bad input and the shared battery, then seeded
// cross-checks against a brute force, both solvers alike; the deepest walks and
// the largest runs are the reference's (the climbing solver's too-slow cases).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "../generator.h"
#include "generators/shapes.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::professor;
using gen::Edge;
using gen::Query;

const std::string kSolver = "professor_solver";  // the reference
const std::vector<std::string> kSolvers = {kSolver, "professor_climb"};
const int N = gen::kVertices;

std::string lines(const std::vector<long long>& answers) {
    std::string text;
    for (long long a : answers) text += std::to_string(a) + "\n";
    return text;
}

// ---------------------------------------------------------------------------
// The contract. Vertices are 1-based; edge j is the (j + 1)-th edge given.

const std::vector<harness::Case>& contract_cases() {
    static const std::vector<harness::Case> cases = {
        {"no_edges", "0\n2\n1 1 1 2\n2 3 4 2 5 6\n", "-1\n-1\n"},
        {"no_queries", "2\n1 2\n2 3\n0\n", ""},
        {"no_edges_no_queries", "0\n0\n", ""},
        {"empty_lists", "1\n1 2\n3\n0 1 2\n1 1 0\n0 0\n", "-1\n-1\n-1\n"},
        // 1 -> 2 (edge 0), 2 -> 3 (edge 1); edges lead from tail to head only.
        {"chain", "2\n1 2\n2 3\n4\n1 1 1 3\n1 2 1 3\n1 1 1 2\n1 3 1 1\n", "2\n2\n1\n-1\n"},
        // 2 -> 3 (edge 0), 1 -> 2 (edge 1): the nearer true vertex needs fewer edges.
        {"chain_edges_reversed", "2\n2 3\n1 2\n2\n2 1 2 1 3\n1 1 1 3\n", "1\n2\n"},
        {"three_cycle", "3\n1 2\n2 3\n3 1\n4\n1 2 1 1\n1 3 1 2\n1 1 1 2\n1 1 1 3\n",
         "3\n3\n1\n2\n"},
        // The loop never lies between two different vertices.
        {"loop_then_edge", "2\n1 1\n1 2\n2\n1 1 1 2\n1 2 1 1\n", "2\n-1\n"},
        {"loop_alone", "1\n5 5\n1\n1 5 1 6\n", "-1\n"},
        // 1 -> 2 (0), 3 -> 4 (1), 2 -> 3 (2): the least over several false vertices.
        {"least_of_several", "3\n1 2\n3 4\n2 3\n3\n2 1 3 2 2 4\n1 3 2 4 2\n1 1 1 4\n", "1\n2\n3\n"},
        {"repeated_vertices", "2\n1 2\n2 3\n2\n3 1 1 1 2 3 3\n3 2 1 2 3 3 2 3\n", "2\n1\n"},
        // A two-cycle 1 <-> 2 with the chain 2 -> 3 -> 4 below it.
        {"tree_below_cycle",
         "4\n1 2\n2 1\n2 3\n3 4\n5\n1 1 1 4\n1 4 1 1\n1 3 1 1\n1 1 1 2\n1 2 1 1\n",
         "4\n-1\n-1\n1\n2\n"},
        // The cycle's root is 1; its trees hang from the other cycle vertex.
        // The two-cycle 1 <-> 2 has its root at 1; the chain 2 -> 3 -> 4 hangs from 2.
        {"tree_below_cycle_root_far",
         "4\n2 1\n1 2\n2 3\n3 4\n5\n1 1 1 3\n1 4 1 3\n1 2 1 4\n2 1 2 1 1\n1 3 1 2\n",
         "3\n-1\n4\n1\n-1\n"},
        {"two_components", "3\n1 2\n3 4\n4 5\n3\n1 1 1 5\n1 3 1 5\n2 1 3 1 2\n", "-1\n3\n1\n"},
        {"extreme_vertices", "2\n1000000 1\n1 1000000\n2\n1 1000000 1 1\n1 1 1 1000000\n",
         "1\n2\n"},
        {"one_line", "2 1 2 2 3 1 1 1 1 3", "2\n"},
        {"tabs_and_crlf", "2\r\n1\t2\r\n2 3\r\n1\r\n1 1\t1 3\r\n", "2\n"},
        {"no_final_line_end", "1\n1 2\n1\n1 1 1 2", "1\n"},
        {"text_after_the_instance_ignored", "1\n1 2\n1\n1 1 1 2\n7 junk\n", "1\n"},
        {"leading_zeros_and_plus", "+2\n01 002\n0002 +3\n1\n1 +1 01 03\n", "2\n"},
        {"long_leading_zeros", "000000000000000000000000001\n1 2\n1\n1 1 1 0000000000000000002\n",
         "1\n"},
        // Numerals of exactly the reading buffer's 15 characters, and longer ones
        // with a sign.
        {"long_signed_numerals",
         "+00000000000000000002\n1 2\n2 3\n000000000000002\n"
         "+00000000000001 0000000000000000000000001\n1 3\n"
         "-0000000000000000000000005 000000000000001 3\n",
         "2\n-1\n"},
        // A negative count reads nothing.
        {"negative_edge_count", "-4\n1\n1 1 1 2\n", "-1\n"},
        {"negative_query_count", "0\n-1\n1 2\n", ""},
        {"negative_list_length", "1\n1 2\n2\n-3 1 2\n1 1 1 2\n", "-1\n1\n"},
        {"least_32_bit_counts", "0\n1\n-2147483648 -2147483648\n", "-1\n"},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(Contract, PrintsTheAnswers) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Contract,
                         ::testing::ValuesIn(harness::every_solver(kSolvers, contract_cases())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// A vertex in both lists of a query is never answered from its own true-list
// occurrences, also not around a cycle back to itself; only another vertex's
// occurrences count. (Taken literally, the walk would ask for the maximum of an
// empty range and print -999999999 for each of these queries that prints -1.)

const std::vector<harness::Case>& same_vertex_cases() {
    static const std::vector<harness::Case> cases = {
        {"no_edges", "0\n1\n1 5 1 5\n", "-1\n"},
        {"chain", "1\n1 2\n3\n2 2 1 1 2\n2 2 2 2 2 2\n1 1 2 1 1\n", "1\n-1\n-1\n"},
        // 1 -> 2 (0), 2 -> 3 (1), 3 -> 1 (2); 1 is the root of the cycle.
        {"three_cycle",
         "3\n1 2\n2 3\n3 1\n5\n1 1 1 1\n2 1 2 1 1\n4 3 3 1 1 1 1\n2 2 2 3 2 1 2\n2 3 2 1 3\n",
         "-1\n3\n3\n3\n2\n"},
        {"loop", "1\n1 1\n2\n1 1 1 1\n3 1 1 1 2 1 1\n", "-1\n-1\n"},
        {"many_repeats", "1\n1 2\n1\n6 2 2 2 2 2 1 6 2 2 2 2 2 2\n", "1\n"},
    };
    return cases;
}

class SameVertex : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(SameVertex, CountsOnlyOtherVertices) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, SameVertex,
                         ::testing::ValuesIn(harness::every_solver(kSolvers, same_vertex_cases())),
                         harness::expectation_name);

// A vertex named 200000 times in both lists, many such queries: each false-list
// occurrence skips the vertex's own entries at once.
TEST(SameVertex, LongRepeatsStayCheap) {
    const int reps = 200000;
    std::vector<Query> queries(5);
    for (auto& q : queries) q.trues.assign(reps, 3), q.falses.assign(reps, 3);
    queries[1].trues.push_back(2);  // 2 -> 3 is edge 1
    queries[3].trues.insert(queries[3].trues.begin(), 1);
    for (const auto& solver : kSolvers) {
        harness::Job job;
        job.solver = solver;
        job.stdin_text = gen::format({{1, 2}, {2, 3}}, queries);
        job.time_limit = 60;
        EXPECT_TRUE(harness::gives(harness::run(job), Outcome::answer(lines({-1, 2, -1, 2, -1}))))
            << solver;
    }
}

// ---------------------------------------------------------------------------
// The deepest walks: a million nested levels on no special stack, and paths of
// up to two million positions (a cycle laid out twice, then the tree below it).

harness::Run run_large(const std::string& input) {
    harness::Job job;
    job.solver = kSolver;
    job.stdin_text = input;
    job.time_limit = 120;
    return harness::run(job);
}

// 1 -> 2 -> ... -> 1000000 -> 1, with 1 -> 2 given last (edge 999999). The
// answers from 3 to 2 and from 1 to 1000000 need the edge at path position
// 1000000, on the second lap around the cycle.
TEST(DeepWalk, CycleOfAllVertices) {
    std::vector<Query> queries = {
        {{3}, {2}},           {{2}, {1}},       {{1}, {1}},         {{1}, {N}},
        {{N}, {1}},           {{999999}, {2}},  {{5, 999999}, {4}}, {{2}, {3}},
        {{500000}, {499999}}, {{7}, {5, 8, 9}}, {{1, 1}, {1, 2}},   {{4, 4}, {4}},
    };
    auto r = run_large(gen::format(gen::cycle(N), queries));
    EXPECT_TRUE(
        harness::gives(r, Outcome::answer(lines({1000000, 999999, -1, 1000000, 999999, 1000000,
                                                 1000000, 1, 1000000, 6, 1000000, -1}))));
}

// The cycle 1 -> ... -> 300000 -> 1 (edges 0..299999) and the chain 300000 ->
// 300001 -> ... -> 900000 (edges 300000..899999) below its last vertex: the
// deepest vertex stands at path position 1199998.
TEST(DeepWalk, CycleWithDeepTree) {
    std::vector<Query> queries = {
        {{1}, {900000}},      {{899999}, {900000}},    {{300001}, {2}},
        {{2}, {600000}},      {{900000}, {1}},         {{1, 1}, {1}},
        {{5}, {3}},           {{300000}, {300000, 1}}, {{1}, {900001}},
        {{700000}, {800000}}, {{1, 800000}, {900000}},
    };
    auto r = run_large(gen::format(gen::cycle_with_tail(300000, 600000), queries));
    EXPECT_TRUE(harness::gives(r, Outcome::answer(lines({900000, 900000, -1, 600000, -1, -1, 300000,
                                                         300000, -1, 800000, 900000}))));
}

// The chain 1 -> ... -> 1000000 in a shuffled order: the answer from a to b > a
// is one more than the largest number among the edges a -> a+1 .. b-1 -> b.
TEST(DeepWalk, ChainOfAllVertices) {
    Rng rng(20240501);
    auto edges = gen::chain(rng, N);
    std::vector<int> number(N + 1);  // number[x]: the edge into x
    for (size_t j = 0; j < edges.size(); ++j) number[edges[j].second] = static_cast<int>(j);
    std::vector<Query> queries = {{{1}, {N}}, {{N}, {1}}, {{N}, {N}}};
    std::vector<long long> want = {N - 1, -1, -1};
    for (int i = 0; i < 40; ++i) {
        int a = static_cast<int>(rng.range(1, N - 1));
        int b = i % 4 == 0 ? a + 1 : static_cast<int>(rng.range(a + 1, N));
        queries.push_back({{a}, {b}});
        want.push_back(*std::max_element(number.begin() + a + 1, number.begin() + b + 1) + 1);
    }
    EXPECT_TRUE(
        harness::gives(run_large(gen::format(edges, queries)), Outcome::answer(lines(want))));
}

// ---------------------------------------------------------------------------
// Input outside the contract: the one-line diagnostic, or the orderly stop at a
// second parent, before anything is recorded or printed.

const std::vector<Expectation>& bad_input() {
    static const std::vector<Expectation> table = [] {
        const auto diag = Outcome::diagnostic();
        const auto second_parent = Outcome::diagnostic("p[v] == -1");
        // The shared battery: everything is a diagnostic (the text runs out or is
        // not a number), except minus signs, which give negative counts that read
        // nothing.
        harness::BatteryOutcomes battery;
        for (const auto& solver : kSolvers) {
            for (const char* entry : {"empty", "lone_line_end", "lone_crlf", "not_text", "letters",
                                      "leading_zeros", "plus_signs", "missing_token",
                                      "space_around", "beyond_64_bits", "beyond_32_bits"})
                battery[solver][entry] = diag;
            battery[solver]["minus_signs"] = Outcome::answer("");
        }
        // A row for every solver alike (the solver filled in below).
        const auto row = [](std::string name, std::string input, Outcome outcome) {
            return Expectation{"", name, input, outcome};
        };
        const std::vector<Expectation> rows = {
            // An instance it answers, which the full-device row sends to /dev/full.
            row("answered", "1\n1 2\n2\n1 1 1 2\n1 2 1 1\n", Outcome::answer("1\n-1\n")),
            row("second_parent", "2\n1 2\n3 2\n1\n1 1 1 2\n", second_parent),
            row("same_edge_twice", "2\n1 2\n1 2\n0\n", second_parent),
            row("second_parent_of_a_loop", "2\n1 1\n2 1\n0\n", second_parent),
            row("second_parent_before_bad_text", "2\n1 2\n3 2\nxyz", second_parent),
            row("bad_vertex_before_second_parent", "3\n1 2\n1000001 5\n3 2\n0\n",
                Outcome::diagnostic("vertex 1000001 outside 1..1000000")),
            row("edge_count_not_a_number", "x\n",
                Outcome::diagnostic("not a number in place of the edge count")),
            row("edge_count_beyond_32_bits", "2147483648\n1 2\n",
                Outcome::diagnostic("the edge count does not fit in 32 bits: 2147483648")),
            row("tail_zero", "1\n0 2\n0\n", Outcome::diagnostic("vertex 0 outside 1..1000000")),
            row("head_beyond_vertices", "1\n1 1000001\n0\n",
                Outcome::diagnostic("vertex 1000001 outside 1..1000000")),
            row("negative_vertex", "1\n-1 2\n0\n",
                Outcome::diagnostic("vertex -1 outside 1..1000000")),
            // "%d" would store 1 here (2^32 + 1 cut to 32 bits).
            row("vertex_beyond_32_bits", "1\n4294967297 2\n0\n",
                Outcome::diagnostic("a vertex does not fit in 32 bits: 4294967297")),
            row("vertex_far_beyond_64_bits", "1\n1 99999999999999999999999999\n0\n",
                Outcome::diagnostic("a vertex does not fit in 32 bits: 999999999999999...")),
            row("fewer_edges", "2\n1 2\n", Outcome::diagnostic("input ends before a vertex")),
            row("edge_cut_short", "1\n1", Outcome::diagnostic("input ends before a vertex")),
            row("no_query_count", "1\n1 2\n",
                Outcome::diagnostic("input ends before the query count")),
            row("too_many_queries", "0\n1000001\n",
                Outcome::diagnostic("1000001 queries, more than 1000000")),
            row("query_count_beyond_32_bits", "0\n4294967296\n",
                Outcome::diagnostic("the query count does not fit in 32 bits: 4294967296")),
            row("fewer_queries", "0\n2\n0 0\n",
                Outcome::diagnostic("input ends before a list length")),
            row("no_false_list", "0\n1\n1 1\n",
                Outcome::diagnostic("input ends before a list length")),
            row("list_shorter_than_its_length", "0\n1\n3 1 2\n",
                Outcome::diagnostic("input ends before a vertex")),
            row("huge_list_length_nothing_after", "0\n1\n2000000000\n",
                Outcome::diagnostic("input ends before a vertex")),
            row("list_vertex_zero", "0\n1\n1 0 0\n",
                Outcome::diagnostic("vertex 0 outside 1..1000000")),
            row("list_vertex_beyond_vertices", "0\n1\n0 1 1000001\n",
                Outcome::diagnostic("vertex 1000001 outside 1..1000000")),
            row("letters_in_a_list", "0\n1\n1 x 0\n",
                Outcome::diagnostic("not a number in place of a vertex")),
            row("sign_inside_a_number", "0\n1\n1 1-2 0\n",
                Outcome::diagnostic("not a number in place of a vertex: 1-2")),
            row("lone_sign", "0\n1\n1 - 0\n",
                Outcome::diagnostic("not a number in place of a vertex: -")),
            // A numeral longer than its buffer is read on; its value still decides.
            row("long_numeral_beyond_32_bits", "1\n1 00000000000000000004294967297\n0\n",
                Outcome::diagnostic("a vertex does not fit in 32 bits: 000000000000000...")),
            row("long_numeral_below_32_bits", "-000000000000000000002147483649\n",
                Outcome::diagnostic("the edge count does not fit in 32 bits: -00000000000000...")),
            row("letters_after_digits", "1\n1 2x\n0\n",
                Outcome::diagnostic("not a number in place of the query count")),
            // A zero byte ends a numeral as a letter does, inside a word or after it.
            row("zero_byte_after_digits", std::string("1\n1 2\0003\n0\n", 10),
                Outcome::diagnostic("not a number in place of the query count")),
            row("zero_byte_after_the_last_number", std::string("1\n1 2\n1\n1 1 1 2\0x", 17),
                Outcome::answer("1\n")),
        };
        std::vector<Expectation> every;
        for (const auto& solver : kSolvers)
            for (auto r : rows) {
                r.solver = solver;
                every.push_back(r);
            }
        return harness::with_battery(every, battery);
    }();
    return table;
}

class BadInput : public ::testing::TestWithParam<Expectation> {};

TEST_P(BadInput, GivesItsOutcome) {
    EXPECT_TRUE(harness::gives(harness::run_expectation(GetParam()), GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(bad_input()),
                         harness::expectation_name);

// Lists that need more memory than there is: the diagnostic, not a kill. The
// same input answers when memory suffices. Six million entries want about 150 MiB
// beside the fixed tables, which start in about 80 MiB of address space.
TEST(BadInput, MemoryThatCannotBeHad) {
    Query query;
    query.trues.assign(6000000, 7);
    query.falses = {7};
    harness::Job job;
    job.solver = kSolver;
    job.stdin_text = gen::format({}, {query});
    EXPECT_TRUE(harness::gives(harness::run(job), Outcome::answer("-1\n")));
    if (harness::sanitized()) GTEST_SKIP() << "address-space limits need a release build";
    job.address_space_mib = 120;
    EXPECT_TRUE(harness::gives(harness::run(job), Outcome::diagnostic("out of memory")));
}

// ---------------------------------------------------------------------------
// Seeded cross-check against the problem's meaning. One run holds many small
// graphs on disjoint vertices, their edges interleaved (so edge numbers run
// across all of them), and queries over each graph's vertices (now and then
// over two graphs at once). Sizes go small first.

// The least k such that, with edges 0..k-1 alone, some false-list vertex is
// reachable from a different true-list vertex; -1 if even all edges give none.
// Reachability only grows with k, so k is found by bisection.
class BruteForce {
  public:
    explicit BruteForce(const std::vector<Edge>& edges) : m_(edges.size()) {
        for (size_t j = 0; j < edges.size(); ++j)
            out_[edges[j].first].push_back({j, edges[j].second});
    }

    long long answer(const Query& q) const {
        if (!holds(q, m_)) return -1;
        size_t lo = 1, hi = m_;  // holds(hi), and the answer lies in [lo, hi]
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (holds(q, mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return static_cast<long long>(lo);
    }

  private:
    bool holds(const Query& q, size_t k) const {
        for (int t : q.trues) {
            std::set<int> reached;
            std::vector<int> todo = {t};
            while (!todo.empty()) {
                int x = todo.back();
                todo.pop_back();
                auto it = out_.find(x);
                if (it == out_.end()) continue;
                for (auto [j, y] : it->second)
                    if (j < k && reached.insert(y).second) todo.push_back(y);
            }
            for (int f : q.falses)
                if (f != t && reached.count(f)) return true;
        }
        return false;
    }

    size_t m_;
    std::map<int, std::vector<std::pair<size_t, int>>> out_;
};

struct Batch {
    std::vector<Edge> edges;
    std::vector<Query> queries;
    std::vector<std::vector<int>> groups;  // each graph's vertices
};

Batch random_batch(Rng& rng, int n, int graphs, int queries_each) {
    Batch b;
    auto vertices = gen::distinct_vertices(rng, n * graphs, rng.chance(1, 2));
    for (int g = 0; g < graphs; ++g) {
        std::vector<int> group(vertices.begin() + g * n, vertices.begin() + (g + 1) * n);
        // Mostly every vertex gets a parent (cycles with trees), else fewer (parentless roots).
        size_t m = rng.chance(1, 2) ? n : rng.below(static_cast<uint64_t>(n) + 1);
        for (const auto& e : gen::random_graph(rng, group, m)) b.edges.push_back(e);
        b.groups.push_back(group);
    }
    rng.shuffle(b.edges);
    for (int g = 0; g < graphs; ++g) {
        // One query over two graphs at once, the rest over this graph's vertices.
        std::vector<int> two = b.groups[g];
        const auto& other = b.groups[rng.below(b.groups.size())];
        two.insert(two.end(), other.begin(), other.end());
        for (const auto& q : gen::guided_queries(rng, b.edges, two, 1, 4)) b.queries.push_back(q);
        for (const auto& q : gen::guided_queries(rng, b.edges, b.groups[g], queries_each - 1, 4))
            b.queries.push_back(q);
    }
    return b;
}

std::string show(const std::vector<int>& list) {
    std::ostringstream s;
    s << "{";
    for (size_t i = 0; i < list.size(); ++i) s << (i ? " " : "") << list[i];
    return s.str() + "}";
}

// The edges of the graphs that a query's vertices belong to, for a failure message.
std::string edges_near(const Batch& b, const Query& q) {
    std::set<int> touched;
    for (const auto& list : {q.trues, q.falses})
        for (int x : list)
            for (size_t g = 0; g < b.groups.size(); ++g)
                if (std::count(b.groups[g].begin(), b.groups[g].end(), x)) touched.insert(g);
    std::ostringstream s;
    for (size_t j = 0; j < b.edges.size(); ++j)
        for (int g : touched)
            if (std::count(b.groups[g].begin(), b.groups[g].end(), b.edges[j].second))
                s << " " << j << ":" << b.edges[j].first << "->" << b.edges[j].second;
    return s.str();
}

class CrossCheck : public ::testing::TestWithParam<int> {};

TEST_P(CrossCheck, AgreesWithBruteForce) {
    const int n = GetParam();
    const int graphs = std::max(8, 240 / n), queries_each = 12;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Rng rng(static_cast<uint64_t>(n) * 1000 + seed);
        Batch b = random_batch(rng, n, graphs, queries_each);
        BruteForce brute(b.edges);
        std::vector<long long> want;
        for (const auto& q : b.queries) want.push_back(brute.answer(q));
        for (const auto& solver : kSolvers) {
            auto r = run_stdin(solver, gen::format(b.edges, b.queries));
            ASSERT_TRUE(harness::ended_cleanly(r)) << solver << ": n " << n << ", seed " << seed;
            std::istringstream got(r.out);
            for (size_t i = 0; i < b.queries.size(); ++i) {
                long long g = LLONG_MIN;
                got >> g;
                if (g != want[i]) {
                    FAIL() << solver << ": n " << n << ", seed " << seed << ", query " << i
                           << ": true " << show(b.queries[i].trues) << ", false "
                           << show(b.queries[i].falses) << "\n  expected " << want[i] << ", got "
                           << g
                           << "\n  its graphs' edges (number:u->v):" << edges_near(b, b.queries[i]);
                }
            }
            ASSERT_TRUE(harness::gives(r, Outcome::answer(lines(want)))) << solver;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrossCheck,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 24, 32, 64),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

// The deep shape's instances are fixed by their seed and size (the bench's professor-deep is
// made by the same generators): golden bytes.
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

TEST(DeepShape, GoldenBytes) {
    const ::gen::Shape* shape = ::gen::find_shape("professor-for-zaoch", "deep");
    ASSERT_NE(shape, nullptr);
    ::gen::Source src(3);
    std::string text = shape->make(src, 40);
    EXPECT_EQ(text.size(), 820u);
    EXPECT_EQ(fnv1a(text), 0x842ffb4b34c6646dULL) << std::hex << fnv1a(text) << "\n"
                                                  << text.substr(0, 300);
}

// Deep forests below long cycles (the generator's deep shape) at small sizes: paths that lay
// several cycles out twice, one component after another, against the brute force.
TEST(CrossCheck, DeepForestsAgreeWithBruteForce) {
    for (int n : {1, 2, 3, 5, 9, 17, 40, 64, 150, 400}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            Rng rng(static_cast<uint64_t>(n) * 1000 + seed);
            auto edges = gen::deep_forest(rng, n);
            auto queries = gen::near_ancestor_queries(rng, edges, n, 150);
            BruteForce brute(edges);
            std::vector<long long> want;
            for (const auto& q : queries) want.push_back(brute.answer(q));
            for (const auto& solver : kSolvers) {
                auto r = run_stdin(solver, gen::format(edges, queries));
                ASSERT_TRUE(harness::gives(r, Outcome::answer(lines(want))))
                    << solver << ": n " << n << ", seed " << seed << "\n"
                    << r.describe();
            }
        }
    }
}

// ---------------------------------------------------------------------------
// One large run: every vertex with a random parent (10^6 edges), many queries.
// A sample of answers is checked by walking up from each false-list vertex to
// the nearest different true-list vertex, the rest only for their count.

long long walk_up(const std::vector<int>& parent, const std::vector<int>& number,
                  std::vector<int>& seen, int& stamp, const Query& q) {
    std::set<int> trues(q.trues.begin(), q.trues.end());
    long long best = LLONG_MAX;
    for (int f : q.falses) {
        seen[f] = ++stamp;
        int largest = -1;
        for (int x = f; parent[x] != 0;) {
            largest = std::max(largest, number[x]);
            x = parent[x];
            if (seen[x] == stamp) break;  // around the cycle without a true vertex
            seen[x] = stamp;
            if (trues.count(x)) {
                best = std::min<long long>(best, largest);
                break;
            }
        }
    }
    return best == LLONG_MAX ? -1 : best + 1;
}

// Runs the solver on all vertices and checks every `step`-th answer against the
// walk up the parent map (at least `least` of them).
void check_every(const std::vector<gen::Edge>& edges, const std::vector<Query>& queries,
                 size_t step, size_t least) {
    auto r = run_large(gen::format(edges, queries));
    ASSERT_TRUE(harness::ended_cleanly(r));
    ASSERT_EQ(r.status, 0) << r.describe();
    std::vector<int> parent(N + 1, 0), number(N + 1, -1), seen(N + 1, 0);
    for (size_t j = 0; j < edges.size(); ++j) {
        parent[edges[j].second] = edges[j].first;
        number[edges[j].second] = static_cast<int>(j);
    }
    std::istringstream got(r.out);
    size_t count = 0, checked = 0;
    int stamp = 0;
    for (long long g; got >> g; ++count) {
        if (count % step != 0) continue;
        ++checked;
        ASSERT_EQ(g, walk_up(parent, number, seen, stamp, queries[count])) << "query " << count;
    }
    EXPECT_EQ(count, queries.size());
    EXPECT_GT(checked, least);
}

TEST(Large, RandomParentsAllVertices) {
    Rng rng(77);
    auto edges = gen::full_graph(rng);
    auto queries = gen::random_queries(rng, gen::all_vertices(), 200000, 3);
    check_every(edges, queries, 97, 2000);
}

TEST(Large, DeepForestAllVertices) {
    Rng rng(78);
    auto edges = gen::deep_forest(rng, N);
    auto queries = gen::near_ancestor_queries(rng, edges, N, 200000);
    // A false vertex without a true one near above it walks up to the next, or around its
    // cycle: a sample of a few hundred keeps that short.
    check_every(edges, queries, 997, 150);
}

}  // namespace
