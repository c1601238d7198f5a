// The benchmark's instance shapes: each turns a size and a seed into the text
// a solver reads. Most come straight from the generators the random tests use
// (lib/generators); the few the benchmark needs beyond them are written
// here from the same seeded Rng.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "generators/cave.h"
#if __has_include("generators/circles.h")
#include "generators/circles.h"
#define BENCH_HAVE_CIRCLES 1
#endif
#include "generators/digits.h"
#include "generators/factory.h"
#include "generators/nim.h"
#include "generators/professor.h"
#include "generators/rooms.h"
#include "generators/shifts.h"
#include "generators/subsequence.h"

namespace bench {

struct Shape {
    std::string what;  // one line for the report: the instance and why it is shaped so
    std::function<std::string(gen::Rng&, long long)> make;
};

// q professor queries of one true and one false vertex each, two different
// vertices uniform over 1..n (the generator's random lists may be empty or name
// one vertex in both lists; these never do, except at n = 1, where the one
// vertex is both). A false vertex equal to the true one is drawn again; after
// 64 such draws in a row (a replay that runs out into zeros) it is the next one.
inline std::vector<gen::professor::Query> short_queries(gen::Rng& rng, int n, long long q) {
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

// q professor queries of 1 to 3 true and 1 to 3 false vertices each, uniform
// over 1..n (a vertex may come twice, or in both lists).
inline std::vector<gen::professor::Query> listed_queries(gen::Rng& rng, int n, long long q) {
    std::vector<gen::professor::Query> queries(static_cast<size_t>(q));
    for (auto& query : queries) {
        for (auto* list : {&query.trues, &query.falses}) {
            list->resize(static_cast<size_t>(rng.range(1, 3)));
            for (int& x : *list) x = static_cast<int>(rng.range(1, n));
        }
    }
    return queries;
}

// The largest n the 32-bit scanning solvers read.
const long long rooms_max_n = 2147483647;

inline const std::map<std::string, Shape>& shapes() {
    using gen::Rng;
    static const std::map<std::string, Shape> all = {
        {"subseq-dense",
         {"n values uniform over 0..min(n, 1000004): dense at every size, so the value table "
          "is touched in proportion to n, and wholly at the largest size",
          [](Rng& rng, long long n) {
              return gen::subsequence::format(
                  gen::subsequence::random_values(rng, n, 0, std::min(n, 1000004LL)));
          }}},
        {"subseq-dense-1e6",
         {"n values uniform over 0..min(n, 1000000): the same for the last-position table",
          [](Rng& rng, long long n) {
              return gen::subsequence::format(
                  gen::subsequence::random_values(rng, n, 0, std::min(n, 1000000LL)));
          }}},
        {"subseq-nonzero",
         {"n values uniform over 1..1000004, nearly all distinct: almost every comparison "
          "is followed by an addition and a remainder",
          [](Rng& rng, long long n) {
              return gen::subsequence::format(gen::subsequence::random_values(rng, n, 1, 1000004));
          }}},
        {"subseq-one-value",
         {"n copies of one value: every comparison of two equally long subsequences runs "
          "over their whole length",
          [](Rng&, long long n) {
              return gen::subsequence::format(std::vector<long long>(n, 7));
          }}},
        {"shifts-random",
         {"n letters uniform over a..z",
          [](Rng& rng, long long n) {
              return gen::shifts::format(gen::shifts::random_word(rng, n, 26));
          }}},
        {"shifts-one-letter",
         {"n letters a: every shift equals the least one, the worst case of the direct "
          "comparisons and of the hash searches",
          [](Rng&, long long n) { return gen::shifts::format(gen::shifts::one_letter(n)); }}},
        {"shifts-block",
         {"a random block of 1000 letters a..z repeated to n letters",
          [](Rng& rng, long long n) {
              return gen::shifts::format(gen::shifts::repeated_block(rng, n, 1000, 26));
          }}},
        {"shifts-divisor-worst",
         {"n - 1 letters a, then b, at a length with the most divisors: every divisor i < n is "
          "tried and fails at its last comparison",
          [](Rng&, long long n) { return gen::shifts::format(gen::shifts::divisor_worst(n)); }}},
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
        {"cave-random",
         {"n vertices, m = 2n uniform edges with weights 0..10^9, 10 uniform dangerous "
          "vertices, uniform start and target",
          [](Rng& rng, long long n) {
              return gen::cave::format(gen::cave::random_graph(rng, n, 2 * n, 10, 1000000000));
          }}},
        {"cave-relax",
         {"n vertices, m = 2n edges built so that nearly every edge lowers a distance in "
          "both runs (a removal and an insertion in the set each)",
          [](Rng&, long long n) {
              return gen::cave::format(gen::cave::every_edge_relaxes(n, 2 * n));
          }}},
        {"circles-three",
         {"3 / 69k 46k 23k / I: the three-circle area, then (circles_coords) the inner-radius "
          "query; size: the largest radius 69k",
          [](Rng&, long long r) {
              long long k = r / 69;
              return "3\n" + std::to_string(69 * k) + " " + std::to_string(46 * k) + " " +
                     std::to_string(23 * k) + "\nI\n";
          }}},
        {"circles-query",
         {"I 69k 46k 23k: circles_area's inner-radius query, 100 bisection steps; size: the "
          "largest radius 69k",
          [](Rng&, long long r) {
              long long k = r / 69;
              return "I " + std::to_string(69 * k) + " " + std::to_string(46 * k) + " " +
                     std::to_string(23 * k) + "\n";
          }}},
#ifdef BENCH_HAVE_CIRCLES
        {"circles-many",
         {"n radii uniform over 1..10^6: circles_coords reads them all before its -1, "
          "circles_area reads none",
          [](Rng& rng, long long n) { return gen::circles::many_radii(rng, n); }}},
#endif
        {"rooms-s-equals-n",
         {"n and s = n: the answer n - 1, the longest search and the longest scan; size: n",
          [](Rng&, long long n) { return gen::rooms::slowest(n); }}},
        {"rooms-nested",
         {"n = 2147483647 and s = T(n) - K: the total is lowered K times by 1; size: K = "
          "T(n) - s",
          [](Rng&, long long k) { return gen::rooms::with_work(rooms_max_n, k); }}},
        {"factory-equal",
         {"a = b = size: constant work, the size only lengthens the numbers",
          [](Rng&, long long a) { return gen::factory::format(a, a); }}},
        {"nim-full-range",
         {"n integers over the whole 32-bit range",
          [](Rng& rng, long long n) { return gen::nim::format(gen::nim::full_range(rng, n)); }}},
        {"digits-gcd",
         {"lengths g·x and g·y with coprime x, y up to 10^6: the output is g digits; size: g",
          [](Rng& rng, long long g) {
              auto [n, m] = gen::digits::with_gcd(rng, g, 1000000);
              return gen::digits::format(n, m, 7);
          }}},
    };
    return all;
}

}  // namespace bench
