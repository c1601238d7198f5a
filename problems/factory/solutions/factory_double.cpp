// Factory: 0 if a or b is 0, else floor(a*b/(a + b)), that is 1/(1/a + 1/b),
// in double precision (product, sum and quotient each rounded), written in
// fixed notation with no decimal point. O(1) time and memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

[[noreturn]] void fail(const char* what, int k = 0) {
    std::fprintf(stderr, "factory_double: ");
    std::fprintf(stderr, what, k);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// Stream extraction fails on text that is no number (inf and nan among them)
// and on one beyond the range of a double, so a and b are always finite.
double read_number(int k) {
    double x;
    if ((std::cin >> std::ws).eof()) fail("input ends after %d of 2 numbers", k - 1);
    if (!(std::cin >> x)) fail("number %d is not a decimal number within the range of a double", k);
    return x;
}

int main() {
    double a = read_number(1);
    double b = read_number(2);
    if (a == 0 || b == 0) {  // -0 == 0 as well
        std::cout << 0 << std::endl;
        return 0;
    }
    std::cout.precision(0);
    if (a + b == 0) fail("a + b is 0, the quotient is undefined");
    double q = std::floor(a * b / (a + b));
    if (!std::isfinite(q)) fail("the quotient a * b / (a + b) is not a finite number");
    // A product that underflows to -0 gives the quotient -0, which prints as 0.
    q += 0.0;
    std::cout << std::fixed << q << std::endl;
    return 0;
}
