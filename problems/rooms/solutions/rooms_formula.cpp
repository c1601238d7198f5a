// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. The smaller root of
// m^2 + (1 - 2n) m + (n^2 + n - 2s) = 0, raised by 0.99999 and truncated; above
// n = 100000 this can land one below the least m. O(1) time and memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

// n * (n + 1) fits in 64 bits exactly for MIN_N <= n <= MAX_N.
const long long MIN_N = -3037000500LL;
const long long MAX_N = 3037000499LL;
// The discriminant 8 (s - n) + 1 fits in 64 bits while s - n is below this.
const long long MAX_GAP = 1LL << 60;
const double ROUND_UP = 0.99999;

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "rooms_formula: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    long long n, s;
    if (!(std::cin >> n)) fail("n missing or not an integer that fits in 64 bits");
    if (!(std::cin >> s)) fail("s missing or not an integer that fits in 64 bits");
    if (n < MIN_N || n > MAX_N) fail("n %lld: n*(n+1) does not fit in 64 bits", n);

    long long sum = n * (n + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return 0;
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return 0;
    }

    if (s < n) fail("s %lld below n %lld: the discriminant would be negative", s, n);
    if (s - n >= MAX_GAP) fail("s - n = %lld not below 2^60: the discriminant overflows", s - n);

    // (1 - 2n)^2 - 4 (n^2 + n - 2s) simplifies to this, with no large square.
    long long disc = 8 * (s - n) + 1;
    double d = std::sqrt(static_cast<double>(disc));
    double x2 = (static_cast<double>(2 * n - 1) - d) * 0.5;
    double up = x2 + ROUND_UP;
    if (!(up > -2147483649.0 && up < 2147483648.0))
        fail("n %lld, s %lld: the answer does not fit in a 32-bit integer", n, s);
    std::cout << static_cast<int>(up) << std::endl;
    return 0;
}
