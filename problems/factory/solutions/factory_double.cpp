// Factory: 0 if a or b is 0, else floor(a*b/(a + b)), that is 1/(1/a + 1/b),
// in double precision (product, sum and quotient each rounded), written in
// fixed notation with no decimal point. O(1) time and memory.
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "factory_double: ");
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

// Stream extraction fails on text that is no number (inf and nan among them)
// and on one beyond the range of a double, so a and b are always finite.
double read_number(int k) {
    double x;
    if ((std::cin >> std::ws).eof()) {
        check_read();
        fail("input ends after %d of 2 numbers", k - 1);
    }
    if (!(std::cin >> x)) {
        check_read();
        fail("number %d is not a decimal number within the range of a double", k);
    }
    return x;
}

int main() {
    double a = read_number(1);
    double b = read_number(2);
    check_read();            // the look past b may have failed
    if (a == 0 || b == 0) {  // -0 == 0 as well
        std::cout << 0 << std::endl;
        return answered();
    }
    std::cout.precision(0);
    if (a + b == 0) fail("a + b is 0, the quotient is undefined");
    double q = std::floor(a * b / (a + b));
    if (!std::isfinite(q)) fail("the quotient a * b / (a + b) is not a finite number");
    // A product that underflows to -0 gives the quotient -0, which prints as 0.
    q += 0.0;
    std::cout << std::fixed << q << std::endl;
    return answered();
}
