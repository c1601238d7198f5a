// Odd Nim: the two players' names in the order the parity of the number of
// odd integers in the list decides (even: Drel first, odd: Omvik first).
// Each integer is read, folded into the parity and forgotten: O(n) time, O(1)
// memory.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "nim_parity: ");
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

int main() {
    int n;
    if ((std::cin >> std::ws).eof()) {
        check_read();
        fail("input ends before the count");
    }
    if (!(std::cin >> n)) {
        check_read();
        fail("the count is not an integer that fits in 32 bits");
    }
    int odd = 0;
    // A count of 0 or less reads nothing more.
    for (int i = 0; i < n; ++i) {
        int num;
        if ((std::cin >> std::ws).eof()) {
            check_read();
            fail("input ends after %d of %d integers", i, n);
        }
        if (!(std::cin >> num)) {
            check_read();
            fail("value %d is not an integer that fits in 32 bits", i + 1);
        }
        odd ^= num & 1;
    }
    check_read();  // the look past the last integer may have failed
    std::string name1 = "Drel", name2 = "Omvik";
    if (odd == 1) std::swap(name1, name2);
    std::cout << name1 << std::endl;
    std::cout << name2 << std::endl;
    // Both lines went out with their flushes; a failed write shows in the stream.
    std::cout.flush();
    if (!std::cout) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
