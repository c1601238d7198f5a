// Instances of the odd Nim problem: "n" on line 1, the n integers on line 2
// (no line 2 when n = 0).
#pragma once

#include <string>
#include <vector>

#include "generators/common.h"
#include "generators/random.h"

namespace gen::nim {

inline std::string format(const std::vector<long long>& values) {
    return count_then_values(values);
}

using gen::random_values;

// n integers over the whole 32-bit range, the longest text per integer (the
// solver's cost is the reading, linear in n).
inline std::vector<long long> full_range(Rng& rng, size_t n) {
    return random_values(rng, n, -2147483648LL, 2147483647LL);
}

}  // namespace gen::nim
