// A small seeded generator of the project's own, so that the same seed gives
// the same instance on every machine and library version (the standard
// distributions do not promise that).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace harness {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    // splitmix64
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), bound > 0, without modulo bias (Lemire's method).
    uint64_t below(uint64_t bound) {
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

    // Uniform in [lo, hi], lo <= hi.
    int64_t range(int64_t lo, int64_t hi) {
        uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
        uint64_t off = span == UINT64_MAX ? next() : below(span + 1);
        return static_cast<int64_t>(static_cast<uint64_t>(lo) + off);
    }

    bool chance(uint64_t num, uint64_t den) { return below(den) < num; }

    // Fisher-Yates with this generator.
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }

  private:
    uint64_t state_;
};

}  // namespace harness
