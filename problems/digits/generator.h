// Instances of the digits problem: the lengths n and m and the digit d.
#pragma once

#include <numeric>
#include <string>
#include <utility>

#include "generators/random.h"

namespace gen::digits {

inline std::string format(long long n, long long m, long long d) {
    return std::to_string(n) + " " + std::to_string(m) + " " + std::to_string(d) + "\n";
}

// Lengths g*x and g*y with x, y coprime and drawn from 1..max_factor, so the
// gcd is exactly g (g * max_factor must fit in 64 bits).
inline std::pair<long long, long long> with_gcd(Rng& rng, long long g, long long max_factor) {
    for (;;) {
        long long x = rng.range(1, max_factor), y = rng.range(1, max_factor);
        if (std::gcd(x, y) == 1) return {g * x, g * y};
    }
}

// The two largest consecutive Fibonacci numbers below 2^63: the most remainder
// steps Euclid takes on 64-bit lengths (their gcd is 1: one digit written).
inline std::pair<long long, long long> fibonacci_pair() {
    long long a = 1, b = 1;
    while (b <= 9223372036854775807LL - a) {
        long long c = a + b;
        a = b;
        b = c;
    }
    return {b, a};
}

// Lengths with a gcd far beyond the cap: the most output, 1000000 copies of d.
inline std::pair<long long, long long> largest_output(Rng& rng) {
    return with_gcd(rng, 1LL << 40, 1000);
}

}  // namespace gen::digits
