// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

ProblemBench bench_of_nim_odd() {
    using C = Cost;
    using gen::Rng;
    ProblemBench b;
    b.shapes = {
        {"nim-full-range",
         {"n integers over the whole 32-bit range",
          [](Rng& rng, long long n) { return gen::nim::format(gen::nim::full_range(rng, n)); }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "nim_parity", .shape = "nim-full-range", .sizes = halvings(10000000, 13),
         .cost = C::Linear, .floor = "stream-sync"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
