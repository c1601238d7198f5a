// Instances of the subsequence-counting problem: "n" then n values, in the
// text form roses.in holds.
#pragma once

#include <string>
#include <vector>

#include "generators/common.h"
#include "generators/random.h"

namespace gen::subsequence {

// The longest sequence the linear solvers with fixed tables accept.
constexpr size_t kLargestLength = 1000004;

// "n\n", then the n values on one line.
inline std::string format(const std::vector<long long>& values) {
    return count_then_values(values);
}

using gen::random_values;

// n values drawn from `alphabet` distinct values in lo..lo+alphabet-1; a small
// alphabet gives many repeats, which is where the counting is subtle.
inline std::vector<long long> small_alphabet(Rng& rng, size_t n, long long alphabet,
                                             long long lo = 1) {
    return random_values(rng, n, lo, lo + alphabet - 1);
}

// n values drawn from a few given ones (the edges of a solver's value range).
inline std::vector<long long> from_pool(Rng& rng, size_t n, const std::vector<long long>& pool) {
    std::vector<long long> v(n);
    for (auto& x : v) x = pool[rng.below(pool.size())];
    return v;
}

// lo, lo+1, ..., lo+n-1 in a random order: no value repeats, so the count
// doubles with every value, and the tables are visited far apart. The worst
// case of the quadratic solver (every comparison adds) and of the exhaustive
// one's sort (no two subsequences of a length are equal).
inline std::vector<long long> permutation(Rng& rng, size_t n, long long lo = 0) {
    std::vector<long long> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = lo + static_cast<long long>(i);
    rng.shuffle(v);
    return v;
}

// One value n times: the answer is n; every step takes the subtraction.
inline std::vector<long long> repeated(size_t n, long long value) {
    return std::vector<long long>(n, value);
}

// The largest instance of the linear solvers: kLargestLength values drawn
// from 0..1000000, the values every one of them accepts.
inline std::vector<long long> largest(Rng& rng) {
    return random_values(rng, kLargestLength, 0, 1000000);
}

}  // namespace gen::subsequence
