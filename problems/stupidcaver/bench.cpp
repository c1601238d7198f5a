// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

// Builds the bench's description of the cave problem: two instance shapes, each a callback from a
// random source and n to input text, and two rows that pair cave_escape with one of them. A row
// picks its shape by name, so a renamed shape must be renamed in its row too.
ProblemBench bench_of_stupidcaver() {
    using C = Cost;
    using gen::Rng;
    ProblemBench b;
    b.shapes = {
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
              // Ignores the random source, so each n has one text. At n = 200000 the builder takes
              // 3 hubs and 133332 leaves: 399999 edges.
              return gen::cave::format(gen::cave::every_edge_relaxes(n, 2 * n));
          }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "cave_escape", .shape = "cave-random", .sizes = halvings(200000, 11),
         .cost = C::NLogN, .floor = "scanf-d", .size_name = "n (m = 2n)",
         .level = Level{200000, 1.21, 26.6}},
        {.solver = "cave_escape", .shape = "cave-relax", .sizes = halvings(200000, 11),
         .cost = C::NLogN, .floor = "scanf-d", .size_name = "n (m = 2n)",
         .level = Level{200000, 1.4}},
    };
    // clang-format on
    return b;
}

}  // namespace bench
