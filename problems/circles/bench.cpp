// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

// Each shape turns a size into an input text, and each row names a solver and one of these shapes
// by its string key, so a key renamed in one place must be renamed in the other. The many-radii
// shape is used with both solvers, to set a constant cost against a linear one.
ProblemBench bench_of_circles() {
    using C = Cost;
    using gen::Rng;
    // Size 69 gives k = 1. The upper bound 1035000000 gives the pair 1035000000 + 690000000 =
    // 1725000000, still within the solvers' 32-bit limit on sums.
    const auto radii = growing(69, 69LL * 15000000, 8);
    const std::string radius = "largest radius";
    ProblemBench b;
    b.shapes = {
        {"circles-three",
         {"3 / 69k 46k 23k / I: the three-circle area, then (circles_coords) the inner-radius "
          "query; size: the largest radius 69k",
          [](Rng&, long long r) {
              // Rounds the size down to a multiple of 69: 100 gives k = 1 and radii 69, 46, 23,
              // whose inner radius is exactly 6. A size below 69 would give zero radii, which the
              // solvers refuse.
              long long k = r / 69;
              return "3\n" + std::to_string(69 * k) + " " + std::to_string(46 * k) + " " +
                     std::to_string(23 * k) + "\nI\n";
          }}},
        {"circles-query",
         {"I 69k 46k 23k: circles_area's inner-radius query, 100 bisection steps; size: the "
          "largest radius 69k",
          [](Rng&, long long r) {
              // No count comes first here, so only circles_area can read this form; circles_coords
              // stops at the "I".
              long long k = r / 69;
              return "I " + std::to_string(69 * k) + " " + std::to_string(46 * k) + " " +
                     std::to_string(23 * k) + "\n";
          }}},
        {"circles-many",
         {"n radii uniform over 1..10^6: circles_coords reads them all before its -1, "
          "circles_area reads none",
          [](Rng& rng, long long n) { return gen::circles::many_radii(rng, n); }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "circles_area", .shape = "circles-many", .sizes = halvings(1000000, 11),
         .cost = C::Constant, .size_name = "n (count of radii)"},
        {.solver = "circles_area", .shape = "circles-query", .sizes = radii, .cost = C::Constant,
         .size_name = radius},
        {.solver = "circles_coords", .shape = "circles-many", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = "n (count of radii)"},
        {.solver = "circles_coords", .shape = "circles-three", .sizes = radii, .cost = C::Constant,
         .size_name = radius},
    };
    // clang-format on
    return b;
}

}  // namespace bench
