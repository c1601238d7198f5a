// The bench's shapes and plan rows of this problem (see bench/problem.h).
#include <set>
#include <string>

#include "bench/problem.h"
#include "generator.h"

namespace bench {
namespace {

// The length with the most divisors below each of limit, limit/2, ...
std::vector<long long> most_divisors(long long limit, int count) {
    // The set merges equal lengths, so if two limits share a best length it is measured once and
    // the result holds fewer than count entries.
    std::set<long long> s;
    // With limit 10000000 and count 13 the limits run 10000000, 5000000, 2500000 and so on down to
    // 2441. The count must stay small enough that the shifted limit does not reach 0.
    for (int k = 0; k < count; ++k) s.insert(gen::shifts::most_divisors_upto(limit >> k));
    // Iterating the set yields the lengths in ascending order, although the loop visits the limits
    // from largest to smallest.
    return {s.begin(), s.end()};
}

}  // namespace

// Rows refer to shapes by name, so renaming a shape means changing its rows too. The divisor
// solver has its own lengths because its work depends on how many divisors n has: a prime length
// leaves only i = 1 to try, while 12 leaves 1, 2, 3, 4 and 6.
ProblemBench bench_of_min_cyclcic_shifts_number() {
    using C = Cost;
    using gen::Rng;
    // These lengths serve the linear and n log n rows.
    const auto letters = halvings(10000000, 13);
    // The quadratic solvers get a separate list that starts small: n² is about a million at 1024
    // letters but 10^14 at 10000000.
    const auto letters_slow = growing(1024, 10000000);
    ProblemBench b;
    b.shapes = {
        {"shifts-random",
         {"n letters uniform over a..z",
          [](Rng& rng, long long n) {
              // Two independent letters out of 26 differ 25 times in 26, so comparisons between
              // shifts tend to end early here, in contrast to the one-letter shape.
              return gen::shifts::format(gen::shifts::random_word(rng, n, 26));
          }}},
        {"shifts-one-letter",
         {"n letters a: every shift equals the least one, the worst case of the direct "
          "comparisons and of the hash searches",
          [](Rng&, long long n) { return gen::shifts::format(gen::shifts::one_letter(n)); }}},
        {"shifts-block",
         {"a random block of 1000 letters a..z repeated to n letters",
          [](Rng& rng, long long n) {
              // At n = 10000000 the block occurs 10000 times, and shifting by 1000 letters gives
              // the same word again, so full ties occur among varied letters. When 1000 does not
              // divide n the last copy is cut short and that shift generally differs from the
              // word.
              return gen::shifts::format(gen::shifts::repeated_block(rng, n, 1000, 26));
          }}},
        {"shifts-divisor-worst",
         {"n - 1 letters a, then b, at a length with the most divisors: every divisor i < n is "
          "tried and fails at its last comparison",
          [](Rng&, long long n) { return gen::shifts::format(gen::shifts::divisor_worst(n)); }}},
    };
    // clang-format off
    b.rows = {
        {.solver = "shifts_prefix", .shape = "shifts-random", .sizes = letters, .cost = C::Linear,
         .floor = "token", .plot = "linear", .level = Level{10000000, 0.07}},
        {.solver = "shifts_prefix", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::Linear, .floor = "token", .plot = "linear"},
        {.solver = "shifts_period_chars", .shape = "shifts-random", .sizes = letters,
         .cost = C::Linear, .floor = "getc", .plot = "linear"},
        // n·d(n) with d(n) <= 448: drawn with the linear ones
        {.solver = "shifts_divisors", .shape = "shifts-divisor-worst",
         .sizes = most_divisors(10000000, 13), .cost = C::DivisorSum, .floor = "token",
         .plot = "linear"},
        {.solver = "shifts_naive", .shape = "shifts-one-letter", .sizes = letters_slow,
         .cost = C::Quadratic, .floor = "token", .plot = "quadratic"},
        {.solver = "shifts_naive_shuffled", .shape = "shifts-one-letter", .sizes = letters_slow,
         .cost = C::Quadratic, .floor = "token", .plot = "quadratic"},
        {.solver = "shifts_hash_double", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing", .level = Level{10000000, 1.11}},
        {.solver = "shifts_hash_double", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing",
         .level = Level{10000000, 1.27, 249.5}},
        {.solver = "shifts_hash_single", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_single", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_wrap", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_wrap", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
    };
    // clang-format on
    return b;
}

}  // namespace bench
