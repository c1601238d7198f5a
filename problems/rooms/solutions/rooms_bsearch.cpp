// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. Binary search, on 32-bit bounds, for
// the least m with T(n - m) + m <= s; where it ends is traced on standard error.
// O(log n) time, O(1) memory.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// n * (n + 1) fits in 64 bits exactly for MIN_N <= n <= MAX_N.
const long long MIN_N = -3037000500LL;
const long long MAX_N = 3037000499LL;
// Above this the midpoint's sum l + r can pass the 32-bit range.
const long long MAX_SEARCH_N = 1LL << 30;
// Below this n does not fit in the 32-bit upper end r.
const long long MIN_SEARCH_N = -2147483648LL;

long long n, s;
long long sum;

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "rooms_bsearch: ");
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

// The total once the m largest members are replaced by 1.
long long reduced(int m) {
    return (n - m) * (n - m + 1) / 2 + m;
}

int main() {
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

    sum = n * (n + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return answered();
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return answered();
    }

    if (n > MAX_SEARCH_N)
        fail("n %lld above %lld: the search's midpoint would overflow", n, MAX_SEARCH_N);
    if (n < MIN_SEARCH_N)
        fail("n %lld below %lld: the search's bounds cannot hold it", n, MIN_SEARCH_N);

    // R(l) >= s throughout; r is n or R(r) < s.
    int l = 0, r = static_cast<int>(n);
    while (r - l > 1) {
        int m = (l + r) / 2;
        if (reduced(m) < s)
            r = m;
        else
            l = m;
    }
    std::cerr << l << '\n';
    std::cerr << s << ' ' << reduced(l) << '\n';
    if (reduced(l) != s) ++l;
    std::cerr << s << ' ' << reduced(l) << '\n';
    std::cout << l << std::endl;
    return answered();
}
