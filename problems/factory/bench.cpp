// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

ProblemBench bench_of_factory() {
    using C = Cost;
    using gen::Rng;
    const auto wide = growing(2, 1LL << 31, 8);
    ProblemBench b;
    b.shapes = {
        {"factory-equal",
         {"a = b = size: constant work, the size only lengthens the numbers",
          [](Rng&, long long a) { return gen::factory::format(a, a); }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "factory_int64", .shape = "factory-equal", .sizes = wide, .cost = C::Constant,
         .size_name = "a = b"},
        {.solver = "factory_double", .shape = "factory-equal", .sizes = wide, .cost = C::Constant,
         .size_name = "a = b"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
