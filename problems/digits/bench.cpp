// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

ProblemBench bench_of_digits() {
    using C = Cost;
    using gen::Rng;
    ProblemBench b;
    b.shapes = {
        {"digits-gcd",
         {"lengths g·x and g·y with coprime x, y up to 10^6: the output is g digits; size: g",
          [](Rng& rng, long long g) {
              auto [n, m] = gen::digits::with_gcd(rng, g, 1000000);
              return gen::digits::format(n, m, 7);
          }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "digits_gcd", .shape = "digits-gcd", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .size_name = "gcd (output length)"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
