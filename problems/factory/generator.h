// Instances of the factory problem: the two numbers "a b".
#pragma once

#include <string>
#include <utility>

#include "generators/random.h"

namespace gen::factory {

inline std::string format(long long a, long long b) {
    return std::to_string(a) + " " + std::to_string(b) + "\n";
}

// a and b drawn uniformly from lo..hi each.
inline std::pair<long long, long long> random_pair(Rng& rng, long long lo, long long hi) {
    long long a = rng.range(lo, hi);
    return {a, rng.range(lo, hi)};
}

// Positive a and b whose product lies just below 2^63, the widest the 64-bit
// solver accepts (both solvers take constant time; this is their largest work).
inline std::pair<long long, long long> widest_pair(Rng& rng) {
    long long a = rng.range(1 << 20, 3037000499LL);
    return {a, 9223372036854775807LL / a};
}

}  // namespace gen::factory
