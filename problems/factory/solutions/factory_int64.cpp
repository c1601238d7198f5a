// Factory: 0 if a or b is 0, else the integer part of a*b/(a + b), that is
// 1/(1/a + 1/b), in 64-bit signed integers; a negative quotient is truncated
// toward zero. O(1) time and memory.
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
    std::fprintf(stderr, "factory_int64: ");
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

// Stream extraction fails on text that is no integer and on one beyond 64 bits.
long long read_number(int k) {
    long long x;
    if ((std::cin >> std::ws).eof()) {
        check_read();
        fail("input ends after %d of 2 numbers", k - 1);
    }
    if (!(std::cin >> x)) {
        check_read();
        fail("number %d is not an integer that fits in 64 bits", k);
    }
    return x;
}

int main() {
    long long a = read_number(1);
    long long b = read_number(2);
    check_read();  // the look past b may have failed
    if (a == 0 || b == 0) {
        std::cout << 0 << std::endl;
        return answered();
    }
    long long sum, product;
    if (__builtin_add_overflow(a, b, &sum)) fail("a + b does not fit in 64 bits");
    if (sum == 0) fail("a + b is 0, the quotient is undefined");
    if (__builtin_mul_overflow(a, b, &product)) fail("a * b does not fit in 64 bits");
    // product / sum cannot overflow: a sum of -1 means b = -1 - a, and then
    // a * b = -a * (a + 1) is never -2^63 (a power of two is no such product).
    std::cout << product / sum << std::endl;
    return answered();
}
