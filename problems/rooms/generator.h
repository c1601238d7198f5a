// Instances of the rooms problem: "n s" on one line. T(k) = 1 + 2 + ... + k,
// and R(n, m) = T(n - m) + m is the total of 1..n once its m largest members
// are replaced by 1; the answers turn on where s falls among these totals.
#pragma once

#include <algorithm>
#include <string>

#include "generators/random.h"

namespace gen::rooms {

// For -3037000500 <= k <= 3037000499, where k * (k + 1) fits in 64 bits.
inline long long triangle(long long k) {
    return k * (k + 1) / 2;
}

// For 0 <= m <= n.
inline long long reduced(long long n, long long m) {
    return triangle(n - m) + m;
}

inline std::string format(long long n, long long s) {
    return std::to_string(n) + " " + std::to_string(s) + "\n";
}

// A valid s for n, uniform in n..T(n) + 1 (every answer occurs, 1 for s above T(n)).
inline long long uniform_total(Rng& rng, long long n) {
    return rng.range(n, triangle(n) + 1);
}

// s one below, at or one above R(n, m) for a random m in 0..n - 1, kept in
// n..T(n) + 1: where an off-by-one in a search or a rounding shows.
inline long long boundary_total(Rng& rng, long long n) {
    long long m = rng.range(0, n - 1);
    long long s = reduced(n, m) + rng.range(-1, 1);
    return std::clamp(s, n, triangle(n) + 1);
}

// s = T(n) - drop with drop in 1..max_drop (and s >= n): small answers, and
// at most max_drop unit steps for the solver that lowers the total by 1.
inline long long near_top(Rng& rng, long long n, long long max_drop) {
    long long drop = rng.range(1, std::max(1LL, std::min(max_drop, triangle(n) - n)));
    return std::max(n, triangle(n) - drop);
}

// Benchmark shapes.

// s = n, answer n - 1: the longest scan (n steps) and the most unit steps (about n^2 / 2).
inline std::string slowest(long long n) {
    return format(n, n);
}

// s = T(n) - work: exactly `work` unit steps for the solver that lowers the total by 1.
inline std::string with_work(long long n, long long work) {
    return format(n, triangle(n) - work);
}

// A random valid s for n: the search and the formula cost the same on any s.
inline std::string random_instance(Rng& rng, long long n) {
    return format(n, uniform_total(rng, n));
}

}  // namespace gen::rooms
