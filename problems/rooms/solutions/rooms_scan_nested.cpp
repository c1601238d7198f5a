// Rooms: the fewest members of 1, 2, ..., n to replace by other positive
// integers so that the sequence totals s. Lowers the total from T(n) by 1 at a
// time, i - 1 units for the member i, until it equals s.
// O(T(n) - s + answer) time, O(1) memory.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "rooms_scan_nested: ");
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
    int n;
    long long s;
    if (!(std::cin >> n)) {
        check_read();
        fail("n missing or not an integer that fits in 32 bits");
    }
    if (!(std::cin >> s)) {
        check_read();
        fail("s missing or not an integer that fits in 64 bits");
    }
    check_read();  // the look past s may have failed

    long long sum = static_cast<long long>(n) * (static_cast<long long>(n) + 1) / 2;
    if (sum < s) {
        std::cout << 1 << std::endl;
        return answered();
    }
    if (sum == s) {
        std::cout << 0 << std::endl;
        return answered();
    }

    // The total passes through every value from T(n) - 1 down to n.
    for (int i = n; i >= 1; --i) {
        for (int j = i; j >= 2; --j) {
            --sum;
            if (sum == s) {
                std::cout << n - i + 1 << std::endl;
                return answered();
            }
        }
    }
    return 0;
}
