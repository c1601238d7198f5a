// Instances of the odd Nim problem: "n" then n integers.
#pragma once

#include <string>
#include <vector>

#include "random.h"

namespace harness::nim {

inline std::string format(const std::vector<long long>& values) {
    std::string text = std::to_string(values.size()) + "\n";
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        text += (i + 1 == values.size() || i % 20 == 19) ? '\n' : ' ';
    }
    return text;
}

// n integers drawn uniformly from lo..hi.
inline std::vector<long long> random_values(Rng& rng, size_t n, long long lo, long long hi) {
    std::vector<long long> v(n);
    for (auto& x : v) x = rng.range(lo, hi);
    return v;
}

// n integers over the whole 32-bit range, the longest text per integer (the
// solver's cost is the reading, linear in n).
inline std::vector<long long> full_range(Rng& rng, size_t n) {
    return random_values(rng, n, -2147483648LL, 2147483647LL);
}

}  // namespace harness::nim
