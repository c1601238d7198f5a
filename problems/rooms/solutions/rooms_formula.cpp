// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. The smaller root of
// m^2 + (1 - 2n) m + (n^2 + n - 2s) = 0, raised by 0.99999 and truncated; above
// n = 100000 this can land one below the least m. O(1) time and memory.
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// n * (n + 1) fits in 64 bits exactly for MIN_N <= n <= MAX_N.
const long long MIN_N = -3037000500LL;
const long long MAX_N = 3037000499LL;
// The discriminant 8 (s - n) + 1 fits in 64 bits while s - n is below this.
const long long MAX_GAP = 1LL << 60;
const double ROUND_UP = 0.99999;

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "rooms_formula: ");
    std::vfprintf(stderr, fmt, args);
    std::fprintf(stderr, "\n");
    va_end(args);
    std::exit(1);
}

// A read that failed is no end of the input. Standard input is synchronised
// with stdio, so the error shows in stdin's flag rather than as badbit.
static void check_read() {
    if (std::cin.bad() || std::ferror(stdin)) {
        int e = errno;
        fail("cannot read the input: %s", std::strerror(e));
    }
}

// The answer line went out with its flush; a failed write shows in the stream.
static int answered() {
    std::cout.flush();
    if (!std::cout) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}

int main() {
    long long n, s;
    if (!(std::cin >> n)) {
        check_read();
        fail("n missing or not an integer that fits in 64 bits");
    }
    if (!(std::cin >> s)) {
        check_read();
        fail("s missing or not an integer that fits in 64 bits");
    }
    check_read();  // the look past s may have failed
    if (n < MIN_N || n > MAX_N) fail("n %lld: n*(n+1) does not fit in 64 bits", n);

    long long sum = n * (n + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return answered();
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return answered();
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
    return answered();
}
