// Pieces several problems' generators share: a list of integers as "its count,
// then the values", values drawn uniformly from a range or on a log scale, a
// choice that the lowest draw turns off, and values drawn from an instance's
// own earlier values.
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

// Every edge of lo..hi (detail::edges: its ends and their neighbours, 10^k - 1,
// 10^k, 2^k - 1, 2^k and their negatives) once, in a random order: the values
// of one list that meets each edge of its range.
inline std::vector<long long> range_edges(Source& src, long long lo, long long hi) {
    std::vector<long long> v;
    for (__int128 e : detail::edges(lo, hi)) v.push_back(static_cast<long long>(e));
    src.shuffle(v);
    return v;
}

// Values drawn from an instance's own earlier values and their relations, so
// that the coincidences uniform draws rarely make (equal values, one the
// negation or the double of another or a divisor of it, a value equal to a
// count or to its own index) are common at every size. A shape notes its
// counts, then draws its values through draw(), which notes each in turn.
class Related {
  public:
    explicit Related(Source& src) : src_(src) {}

    // A value later draws may relate to (a count, a value drawn elsewhere).
    void note(int64_t v) { seen_.push_back(v); }

    // A value in lo..hi (lo <= hi), noted: its relation drawn first (the
    // lowest two draws a fresh value of the range, edge-biased like every
    // range draw), then the earlier value it relates to, uniform over those
    // noted: equal to it, its negation, its double, it divided by its least
    // prime factor below 1000 (its greatest divisor but itself), one above or
    // below it; or the index of this draw, from 1. A relation that leaves
    // lo..hi, or finds nothing noted, gives a fresh value.
    int64_t draw(int64_t lo, int64_t hi) {
        const uint64_t how = src_.below(8);
        ++index_;
        __int128 v = lo - __int128{1};  // outside: fresh, unless a relation lands inside
        if (how == 7) {
            v = index_;
        } else if (how >= 2 && !seen_.empty()) {
            const __int128 x = seen_[src_.below(seen_.size())];
            if (how == 2) v = x;
            if (how == 3) v = -x;
            if (how == 4) v = 2 * x;
            if (how == 5) v = x / least_factor(x);
            if (how == 6) v = src_.below(2) == 0 ? x + 1 : x - 1;
        }
        const int64_t out = v >= lo && v <= hi ? static_cast<int64_t>(v) : src_.range(lo, hi);
        seen_.push_back(out);
        return out;
    }

  private:
    // The least prime factor of |x| below 1000, or 1 when it has none there.
    static int64_t least_factor(__int128 x) {
        const auto m = static_cast<uint64_t>(x < 0 ? -x : x);  // noted values are 64-bit
        for (uint64_t p = 2; p < 1000 && p <= m; ++p)
            if (m % p == 0) return static_cast<int64_t>(p);
        return 1;
    }

    Source& src_;
    std::vector<int64_t> seen_;
    int64_t index_ = 0;
};

}  // namespace gen
