// Pieces several problems' generators share: a list of integers as "its count,
// then the values", values drawn uniformly from a range, and a choice that
// the lowest draw turns off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "random.h"

namespace gen {

// "n\n", then the n values on one line, single-spaced (no second line when n
// is 0): the layout of a count and its list.
inline std::string count_then_values(const std::vector<long long>& values) {
    std::string text = std::to_string(values.size()) + "\n";
    for (size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        text += i + 1 == values.size() ? '\n' : ' ';
    }
    return text;
}

// n values drawn uniformly from lo..hi.
inline std::vector<long long> random_values(Rng& rng, size_t n, long long lo, long long hi) {
    std::vector<long long> v(n);
    for (auto& x : v) x = rng.range(lo, hi);
    return v;
}

// True with probability num / den; the lowest draw gives false, so that a
// complication ("now and then change a letter") shrinks away.
inline bool sometimes(Source& src, uint64_t num, uint64_t den) {
    return src.below(den) >= den - num;
}

}  // namespace gen
