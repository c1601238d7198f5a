// Pieces several problems' generators share: a list of integers as "its count,
// then the values", values drawn uniformly from a range or on a log scale, and
// a choice that the lowest draw turns off.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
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

// A value in lo..hi (lo <= hi) on a log scale: its bit width drawn uniformly
// over the widths lo..hi spans, then the value uniformly among those of that
// width, so that every order of magnitude is as likely as any other (the
// lowest draws give lo). Live, one time in kEdgeOdds the value is an edge of
// lo..hi (see Source::edge), its two draws the ones that replay to it.
inline uint64_t log_uniform(Source& src, uint64_t lo, uint64_t hi) {
    auto width = [](uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); };
    std::optional<uint64_t> e = src.edge(lo, hi);
    const int least = width(lo), widths = width(hi) - least + 1;
    int w =
        least + static_cast<int>(e ? src.below_as(widths, width(*e) - least) : src.below(widths));
    uint64_t from = w == 0 ? 0 : uint64_t{1} << (w - 1);
    uint64_t to = w == 64 ? UINT64_MAX : (uint64_t{1} << w) - 1;
    from = std::max(from, lo);
    to = std::min(to, hi);
    // from >= 1 once to - from + 1 could wrap
    return from + (e ? src.below_as(to - from + 1, *e - from) : src.below(to - from + 1));
}

// A value in lo..hi (lo <= 0 <= hi): its sign drawn (non-negative first),
// its magnitude on a log scale up to that side's end.
inline int64_t log_signed(Source& src, int64_t lo, int64_t hi) {
    bool negative = lo < 0 && src.below(2) == 1;
    if (!negative) return static_cast<int64_t>(log_uniform(src, 0, static_cast<uint64_t>(hi)));
    uint64_t mag = log_uniform(src, 1, 0 - static_cast<uint64_t>(lo));
    return static_cast<int64_t>(0 - mag);
}

}  // namespace gen
