// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>
#include <vector>

#include "bench/problem.h"
#include "generator.h"

namespace bench {
namespace {

// q queries of one true and one false vertex each, two different vertices
// uniform over 1..n (the generator's random lists may be empty or name one
// vertex in both lists; these never do, except at n = 1, where the one vertex
// is both). A false vertex equal to the true one is drawn again; after 64 such
// draws in a row (a replay that runs out into zeros) it is the next one.
std::vector<gen::professor::Query> short_queries(gen::Rng& rng, int n, long long q) {
    std::vector<gen::professor::Query> queries(static_cast<size_t>(q));
    for (auto& query : queries) {
        int t = static_cast<int>(rng.range(1, n)), f = t;
        for (int tries = 0; n > 1 && f == t; ++tries)
            f = tries < 64 ? static_cast<int>(rng.range(1, n)) : t % n + 1;
        query.trues = {t};
        query.falses = {f};
    }
    return queries;
}

// q queries of 1 to 3 true and 1 to 3 false vertices each, uniform over 1..n
// (a vertex may come twice, or in both lists).
std::vector<gen::professor::Query> listed_queries(gen::Rng& rng, int n, long long q) {
    std::vector<gen::professor::Query> queries(static_cast<size_t>(q));
    for (auto& query : queries) {
        for (auto* list : {&query.trues, &query.falses}) {
            list->resize(static_cast<size_t>(rng.range(1, 3)));
            for (int& x : *list) x = static_cast<int>(rng.range(1, n));
        }
    }
    return queries;
}

}  // namespace

ProblemBench bench_of_professor_for_zaoch() {
    using C = Cost;
    using gen::Rng;
    const std::string m_q = "m = q (edges = queries)";
    ProblemBench b;
    b.shapes = {
        {"professor-chain",
         {"the chain 1 -> 2 -> ... of m edges (at most 999999) in a shuffled order, and q = m "
          "short queries, one true and one false vertex of the chain each: the walk nests m "
          "deep",
          [](Rng& rng, long long m) {
              int n = static_cast<int>(std::min(m + 1, 1000000LL));
              auto edges = gen::professor::chain(rng, n);
              return gen::professor::format(edges, short_queries(rng, n, m));
          }}},
        {"professor-cycle",
         {"the cycle 1 -> 2 -> ... -> m -> 1 (1 -> 2 the last edge), and q = m short queries "
          "as above: the cycle is laid out once and walked again, 2m path positions",
          [](Rng& rng, long long m) {
              auto edges = gen::professor::cycle(static_cast<int>(m));
              return gen::professor::format(edges, short_queries(rng, static_cast<int>(m), m));
          }}},
        {"professor-forest",
         {"every vertex of 1..m given a parent uniform over 1..m, the m edges in a random "
          "order (a random mapping): a random forest hanging from a few long cycles (at m = "
          "10^6 nine cycles, the longest of 312 and 224 vertices, and trees up to 2061 deep); "
          "q = m queries of 1 to 3 true and 1 to 3 false vertices, uniform: the walk meets the "
          "vertices and their list entries in no order the memory can follow",
          [](Rng& rng, long long m) {
              std::vector<int> vertices(static_cast<size_t>(m));
              for (int i = 0; i < static_cast<int>(m); ++i) vertices[i] = i + 1;
              auto edges = gen::professor::random_graph(rng, vertices, vertices.size());
              return gen::professor::format(edges, listed_queries(rng, static_cast<int>(m), m));
          }}},
        {"professor-deep",
         {"m vertices, about a quarter of them in up to four long cycles, each other one's "
          "parent the vertex placed before it with probability 0.7, else an earlier one, the m "
          "edges in a random order (at m = 10^6 three cycles of 103905, 77695 and 68400 "
          "vertices, trees up to 53 deep below them: paths of up to 2.1 * 10^5 positions, the "
          "cycle laid out twice); q = m queries of 1 to 3 true and 1 to 3 false vertices, most "
          "false vertices with a true vertex 1 to 8 parents up, a few in both lists",
          [](Rng& rng, long long m) {
              auto edges = gen::professor::deep_forest(rng, static_cast<int>(m));
              return gen::professor::format(
                  edges, gen::professor::near_ancestor_queries(rng, edges, static_cast<int>(m),
                                                               static_cast<size_t>(m)));
          }}},
        {"professor-empty",
         {"no edges and no queries (0, 0): what the program costs before it reads anything, the "
          "start-up and the exit; size: m = q = 0",
          [](Rng&, long long) { return std::string("0\n0\n"); }}},
    };
    // clang-format off
    b.rows = {
        // N = 10^6 vertices always: the stated cost is linear in m over these sizes
        {.solver = "professor_solver", .shape = "professor-chain", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q, .level = Level{1000000, 1.7}},
        {.solver = "professor_solver", .shape = "professor-cycle", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q, .level = Level{1000000, 2.9}},
        {.solver = "professor_solver", .shape = "professor-forest",
         .sizes = halvings(1000000, 11), .cost = C::Linear, .floor = "scanf-d", .size_name = m_q,
         .level = Level{1000000, 2.9, 121}},
        {.solver = "professor_solver", .shape = "professor-deep", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q,
         .level = Level{1000000, 3.79, 121}},
        // what the program costs before it reads anything; the level's peak is 54 MB
        {.solver = "professor_solver", .shape = "professor-empty", .sizes = {0},
         .cost = C::Constant, .size_name = m_q, .plot = "none",
         .level = Level{0, 0.08, 54e6 / (1 << 20)}},
    };
    // clang-format on
    return b;
}

}  // namespace bench
