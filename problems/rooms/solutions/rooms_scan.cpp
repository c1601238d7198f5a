// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. Replaces the largest members by 1,
// one at a time, until the total is at most s; the total reached is traced on
// standard error. O(answer) time, O(1) memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "rooms_scan: %s\n", what);
    std::exit(1);
}

int main() {
    int n;
    long long s;
    if (!(std::cin >> n)) fail("n missing or not an integer that fits in 32 bits");
    if (!(std::cin >> s)) fail("s missing or not an integer that fits in 64 bits");

    long long sum = static_cast<long long>(n) * (static_cast<long long>(n) + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return 0;
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return 0;
    }

    // Replacing i by 1 lowers the total by i - 1.
    for (int i = n; i >= 1; --i) {
        sum -= i - 1;
        if (sum <= s) {
            std::cerr << s << ' ' << sum << '\n';
            std::cout << n - i + 1 << std::endl;
            return 0;
        }
    }
    return 0;
}
