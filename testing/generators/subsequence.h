// Instances of the subsequence-counting problem: "n" then n values, in the
// text form roses.in holds.
#pragma once

#include <string>
#include <vector>

#include "random.h"

namespace harness::subsequence {

inline std::string format(const std::vector<long long>& values) {
    std::string text = std::to_string(values.size()) + "\n";
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        text += (i + 1 == values.size() || i % 20 == 19) ? '\n' : ' ';
    }
    return text;
}

// n values drawn uniformly from lo..hi.
inline std::vector<long long> random_values(Rng& rng, size_t n, long long lo, long long hi) {
    std::vector<long long> v(n);
    for (auto& x : v) x = rng.range(lo, hi);
    return v;
}

// n values drawn from `alphabet` distinct values in lo..lo+alphabet-1; a small
// alphabet gives many repeats, which is where the counting is subtle.
inline std::vector<long long> small_alphabet(Rng& rng, size_t n, long long alphabet,
                                             long long lo = 1) {
    return random_values(rng, n, lo, lo + alphabet - 1);
}

}  // namespace harness::subsequence
