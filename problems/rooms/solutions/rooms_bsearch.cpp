// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. Binary search, on 32-bit bounds, for
// the least m with T(n - m) + m <= s; where it ends is traced on standard error.
// O(log n) time, O(1) memory.
#include <cstdio>
#include <cstdlib>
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

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "rooms_bsearch: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// The total once the m largest members are replaced by 1.
long long reduced(int m) {
    return (n - m) * (n - m + 1) / 2 + m;
}

int main() {
    if (!(std::cin >> n)) fail("n missing or not an integer that fits in 64 bits");
    if (!(std::cin >> s)) fail("s missing or not an integer that fits in 64 bits");
    if (n < MIN_N || n > MAX_N) fail("n %lld: n*(n+1) does not fit in 64 bits", n);

    sum = n * (n + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return 0;
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return 0;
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
    return 0;
}
