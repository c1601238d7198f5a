// The random source of every generator: a small seeded generator of the
// project's own, so that the same seed gives the same instance on every
// machine and library version (the standard distributions do not promise
// that), which also records each choice it makes and can replay them.
//
// A draw is the rank of the value taken, numbered so that a lower rank is a
// simpler value: a range that holds 0 ranks 0, 1, -1, 2, -2, ... (the longer
// side goes on alone once the shorter one ends); a range above 0 ranks from
// its least value up, a range below 0 from its greatest value down; a shuffle
// ranks "leave in place" first. Live, a source computes every value from
// splitmix64 and records its rank; replaying, it maps the recorded ranks back
// to values (a rank past the range's last is taken as the last, and past the
// end of the record every draw is 0). So any draw sequence, however cut or
// lowered, replays to something the generator could have made.
//
// Live, a value draw is edge-biased, as property-based testing libraries bias
// their integer draws: one time in kEdgeOdds it takes an edge of its range
// instead of a uniform value (see detail::edges), half of those times one of
// the two ends or their neighbours. The edge is recorded by its rank like any
// value, so replay and shrinking need nothing of it; a range in which uniform
// draws would almost never meet its own bound meets it at every size.
//
// An edge-heavy source (Source::edge_heavy) takes an edge one value draw in
// kEdgeHeavyOdds instead: instances whose values crowd the ends of their
// ranges (extreme ratios, the largest index, an empty list beside a full
// one), and so does a draw below a bound. Only the live draws differ, so its
// draws replay as any source's do.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace gen {

// One value draw in kEdgeOdds takes an edge of its range (a power of two, so
// that the choice costs one mask of a splitmix64 output).
constexpr uint64_t kEdgeOdds = 16;
// An edge-heavy source's odds (a power of two as well).
constexpr uint64_t kEdgeHeavyOdds = 2;

namespace detail {

// The edges of lo..hi (lo <= hi), increasing and each once: the two ends and
// their neighbours inside the range, and, where the range holds them, 10^k - 1,
// 10^k, 2^k - 1 and 2^k and their negatives (so 0, 1 and -1 too). __int128
// holds every end of a signed or an unsigned 64-bit range.
inline std::vector<__int128> edges(__int128 lo, __int128 hi) {
    std::vector<__int128> out = {lo, hi};
    if (lo < hi) out.insert(out.end(), {lo + 1, hi - 1});
    auto add = [&](__int128 v) {
        for (__int128 x : {v, -v})
            if (x >= lo && x <= hi) out.push_back(x);
    };
    for (__int128 ten = 1; ten <= (__int128{1} << 64); ten *= 10) {
        add(ten - 1);
        add(ten);
    }
    for (int k = 0; k <= 64; ++k) {
        add((__int128{1} << k) - 1);
        add(__int128{1} << k);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The rank of v in lo..hi (lo <= v <= hi), as described above.
inline uint64_t rank_of(int64_t lo, int64_t hi, int64_t v) {
    uint64_t u = static_cast<uint64_t>(v);
    if (lo > 0) return u - static_cast<uint64_t>(lo);
    if (hi < 0) return static_cast<uint64_t>(hi) - u;
    uint64_t pos = static_cast<uint64_t>(hi), neg = 0 - static_cast<uint64_t>(lo);
    uint64_t both = pos < neg ? pos : neg;  // values paired as 1, -1, 2, -2, ...
    if (v == 0) return 0;
    uint64_t mag = v > 0 ? u : 0 - u;
    if (mag <= both) return v > 0 ? 2 * mag - 1 : 2 * mag;
    return both + mag;  // past the shorter side: one rank per value
}

// The value of rank r in lo..hi (r at most hi - lo), the inverse of rank_of.
inline int64_t value_of(int64_t lo, int64_t hi, uint64_t r) {
    if (lo > 0) return static_cast<int64_t>(static_cast<uint64_t>(lo) + r);
    if (hi < 0) return static_cast<int64_t>(static_cast<uint64_t>(hi) - r);
    uint64_t pos = static_cast<uint64_t>(hi), neg = 0 - static_cast<uint64_t>(lo);
    uint64_t both = pos < neg ? pos : neg;
    uint64_t mag;
    bool positive;
    if (r <= 2 * both) {
        positive = r % 2 == 1;
        mag = positive ? r / 2 + 1 : r / 2;
    } else {
        positive = pos > neg;
        mag = r - both;
    }
    return static_cast<int64_t>(positive ? mag : 0 - mag);
}

}  // namespace detail

class Source {
  public:
    // Live: splitmix64 from this seed.
    explicit Source(uint64_t seed) : state_(seed) {}

    // Live, from this seed, an edge one value draw in kEdgeHeavyOdds.
    static Source edge_heavy(uint64_t seed) {
        Source s(seed);
        s.edge_mask_ = kEdgeHeavyOdds - 1;
        s.edge_heavy_ = true;
        return s;
    }

    // The source a plan line or a trial names: edge-heavy or not.
    static Source live(uint64_t seed, bool edges) {
        return edges ? edge_heavy(seed) : Source(seed);
    }

    // Replays a recorded draw sequence; past its end every draw is 0.
    static Source replay(std::vector<uint64_t> draws) {
        Source s(0);
        s.replaying_ = true;
        s.script_ = std::move(draws);
        return s;
    }

    // Uniform in [0, bound), bound > 0; ranked by value. Edge-heavy, it too
    // takes an edge of its range (0, 1, bound - 1, ...) one time in
    // kEdgeHeavyOdds: the first or the last of a list, a choice's extreme.
    uint64_t below(uint64_t bound) {
        if (bound == 0) {  // outside the precondition: 0, as the method has always given
            if (!replaying_) next();
            draws_.push_back(0);
            return 0;
        }
        uint64_t v;
        if (replaying_)
            v = take(bound - 1);
        else if (auto e = edge_heavy_ ? edge<uint64_t>(0, bound - 1) : std::nullopt)
            v = *e;
        else
            v = lemire(bound);
        draws_.push_back(v);
        return v;
    }

    // A value in [lo, hi], lo <= hi: uniform, or live now and then an edge of
    // the range (see the top of this file).
    int64_t range(int64_t lo, int64_t hi) {
        uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
        if (replaying_) {
            uint64_t r = take(span);
            draws_.push_back(r);
            return detail::value_of(lo, hi, r);
        }
        int64_t v;
        if (auto e = edge(lo, hi)) {
            v = *e;
        } else {
            uint64_t off = span == UINT64_MAX ? next() : lemire(span + 1);
            v = static_cast<int64_t>(static_cast<uint64_t>(lo) + off);
        }
        draws_.push_back(detail::rank_of(lo, hi, v));
        return v;
    }

    // Live, one time in kEdgeOdds (kEdgeHeavyOdds, edge-heavy): an edge of lo..hi for a draw of
    // that range to take instead of its own value (half of the times one of the ends or their
    // neighbours, else any edge alike); otherwise, and in replay, none. A composite draw (a
    // log-scale value) takes the edge through below_as.
    template <class T>
    std::optional<T> edge(T lo, T hi) {
        if (replaying_ || (next() & edge_mask_) != 0) return std::nullopt;
        uint64_t pick = next();
        if (pick & 1) {  // lo, lo + 1, hi - 1 or hi, within the range
            uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
            uint64_t step = std::min<uint64_t>((pick >> 2) & 1, span);
            return static_cast<T>(pick & 2 ? static_cast<uint64_t>(hi) - step
                                           : static_cast<uint64_t>(lo) + step);
        }
        auto all = detail::edges(lo, hi);
        return static_cast<T>(all[lemire(all.size())]);
    }

    // A draw below `bound` (v < bound) that takes v live, recorded as below()
    // records it: the part of a composite draw whose value an edge has fixed.
    // Replaying, it takes the recorded draw as below() does.
    uint64_t below_as(uint64_t bound, uint64_t v) {
        if (replaying_) return below(bound);
        draws_.push_back(v);
        return v;
    }

    // True with probability num / den: one draw below den, true when below num
    // (so the lowest draw gives true).
    bool chance(uint64_t num, uint64_t den) { return below(den) < num; }

    // Fisher-Yates: position i - 1 exchanged with a uniform j <= i - 1 (one
    // draw each, rank i - 1 - j, so that 0 leaves it in place).
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            uint64_t j;
            if (replaying_) {
                uint64_t r = take(i - 1);
                draws_.push_back(r);
                j = i - 1 - r;
            } else {
                j = lemire(i);
                draws_.push_back(i - 1 - j);
            }
            std::swap(v[i - 1], v[j]);
        }
    }

    // One rank per draw taken so far (in replay, the ranks as used, clamped).
    const std::vector<uint64_t>& draws() const { return draws_; }

    bool replaying() const { return replaying_; }

  private:
    // splitmix64
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), bound > 0, without modulo bias (Lemire's method).
    uint64_t lemire(uint64_t bound) {
        unsigned __int128 m = static_cast<unsigned __int128>(next()) * bound;
        uint64_t low = static_cast<uint64_t>(m);
        if (low < bound) {
            uint64_t threshold = -bound % bound;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(next()) * bound;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<uint64_t>(m >> 64);
    }

    // The next recorded rank, at most last; 0 past the end of the record.
    uint64_t take(uint64_t last) {
        uint64_t r = pos_ < script_.size() ? script_[pos_] : 0;
        ++pos_;
        return r < last ? r : last;
    }

    uint64_t state_;
    uint64_t edge_mask_ = kEdgeOdds - 1;  // a live value draw takes an edge when next() & it is 0
    bool edge_heavy_ = false;             // below() takes edges too
    bool replaying_ = false;
    std::vector<uint64_t> script_;
    size_t pos_ = 0;
    std::vector<uint64_t> draws_;
};

// The name the tests and the bench have always used.
using Rng = Source;

}  // namespace gen
