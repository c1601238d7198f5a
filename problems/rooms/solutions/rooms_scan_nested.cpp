// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. Lowers the total from T(n) by 1 at a
// time, i - 1 units for the member i, until it equals s.
// O(T(n) - s + answer) time, O(1) memory.
#include <cstdio>
#include <cstdlib>
#include <iostream>

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "rooms_scan_nested: %s\n", what);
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

    // The total passes through every value from T(n) - 1 down to n.
    for (int i = n; i >= 1; --i) {
        for (int j = i; j >= 2; --j) {
            --sum;
            if (sum == s) {
                std::cout << n - i + 1 << std::endl;
                return 0;
            }
        }
    }
    return 0;
}
