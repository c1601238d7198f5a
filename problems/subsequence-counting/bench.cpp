// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <algorithm>
#include <string>
#include <vector>

#include "bench/problem.h"
#include "generator.h"

namespace bench {

// Shapes turn a size into input text; rows run a solver on one of them, found by its name string,
// so a renamed shape must be renamed in its rows too. The last-position solvers refuse values
// above 1000000, hence their separate shape.
ProblemBench bench_of_subsequence_counting() {
    using C = Cost;
    using gen::Rng;
    // 1000004 is the longest input subseq_dp_zeroed and subseq_dp_synced accept: of their 1000005
    // prefix counts, index 0 belongs to the empty prefix.
    const auto sub = halvings(1000004, 11), sub_last = halvings(1000000, 11);
    ProblemBench b;
    b.shapes = {
        {"subseq-dense",
         {"n values uniform over 0..min(n, 1000004): dense at every size, so the value table "
          "is touched in proportion to n, and wholly at the largest size",
          [](Rng& rng, long long n) {
              // The cap is the last index of the with_tail tables; at n = 1000 the values stay in
              // 0..1000.
              return gen::subsequence::format(
                  gen::subsequence::random_values(rng, n, 0, std::min(n, 1000004LL)));
          }}},
        {"subseq-dense-1e6",
         {"n values uniform over 0..min(n, 1000000): the same for the last-position table",
          [](Rng& rng, long long n) {
              // A value of 1000001 would end both last-position solvers with an error, as their
              // table stops at index 1000000.
              return gen::subsequence::format(
                  gen::subsequence::random_values(rng, n, 0, std::min(n, 1000000LL)));
          }}},
        {"subseq-nonzero",
         {"n values uniform over 1..1000004, nearly all distinct: almost every comparison "
          "is followed by an addition and a remainder",
          [](Rng& rng, long long n) {
              // Starting at 1 keeps every value different from the 0 at the quadratic solver's
              // start position.
              return gen::subsequence::format(gen::subsequence::random_values(rng, n, 1, 1000004));
          }}},
        {"subseq-one-value",
         {"n copies of one value: every comparison of two equally long subsequences runs "
          "over their whole length",
          [](Rng&, long long n) {
              // Equal lists send ls_v through its whole loop, whatever the value. Braces instead
              // of parentheses would build a list of two elements.
              return gen::subsequence::format(std::vector<long long>(n, 7));
          }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "subseq_dp", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear", .level = Level{1000004, 0.18}},
        {.solver = "subseq_dp_zeroed", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear"},
        {.solver = "subseq_dp_synced", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream-sync", .plot = "linear"},
        {.solver = "subseq_dp32", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear"},
        {.solver = "subseq_last_stream", .shape = "subseq-dense-1e6", .sizes = sub_last,
         .cost = C::Linear, .floor = "fstream", .plot = "linear"},
        {.solver = "subseq_last_stdio", .shape = "subseq-dense-1e6", .sizes = sub_last,
         .cost = C::Linear, .floor = "scanf-d", .plot = "linear"},
        {.solver = "subseq_quadratic", .shape = "subseq-nonzero", .sizes = growing(1024, 1000004),
         .cost = C::Quadratic, .floor = "scanf-lld", .plot = "slow"},
        {.solver = "subseq_exhaustive", .shape = "subseq-one-value", .sizes = steps(8, 30),
         .cost = C::Exp2N2, .plot = "slow"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
