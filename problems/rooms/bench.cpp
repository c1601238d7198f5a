// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {
namespace {

// The largest n the 32-bit scanning solvers read.
const long long rooms_max_n = 2147483647;

}  // namespace

// Rows pick their shape by its name string, so a shape's key and the rows using it must change
// together. A size reaches the shape's lambda as its second argument: n for rooms-s-equals-n, but
// the drop K for rooms-nested, where n stays at rooms_max_n. There K up to 2^40, about 1.1e12, is
// tiny beside T(n), about 2.3e18, so s stays far above n.
ProblemBench bench_of_rooms() {
    using C = Cost;
    using gen::Rng;
    // One list for the rooms_bsearch and rooms_formula rows, which keeps their timings comparable
    // size by size.
    const auto rooms_n = growing(4, 1LL << 30, 8);
    ProblemBench b;
    b.shapes = {
        {"rooms-s-equals-n",
         {"n and s = n: the answer n - 1, the longest search and the longest scan; size: n",
          [](Rng&, long long n) { return gen::rooms::slowest(n); }}},
        {"rooms-nested",
         {"n = 2147483647 and s = T(n) - K: the total is lowered K times by 1; size: K = "
          "T(n) - s",
          [](Rng&, long long k) { return gen::rooms::with_work(rooms_max_n, k); }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "rooms_bsearch", .shape = "rooms-s-equals-n", .sizes = rooms_n, .cost = C::Log},
        {.solver = "rooms_formula", .shape = "rooms-s-equals-n", .sizes = rooms_n,
         .cost = C::Constant},
        {.solver = "rooms_scan", .shape = "rooms-s-equals-n", .sizes = growing(1024, rooms_max_n),
         .cost = C::Linear, .size_name = "n (answer n − 1)"},
        {.solver = "rooms_scan_nested", .shape = "rooms-nested", .sizes = growing(1024, 1LL << 40),
         .cost = C::Linear, .size_name = "T(n) − s"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
