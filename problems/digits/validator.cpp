// Digits input validator: one line n, m and d separated by single spaces: n
// and m decimal 64-bit signed integers, d a decimal 32-bit signed integer; one
// LF after d and nothing after it.
// The two pairs whose Euclid steps would divide the least 64-bit value by -1
// (n, m = -2^63, -1 and -1, -2^63) are refused. Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "digits";

namespace {

constexpr long long MIN64 = -9223372036854775807LL - 1, MAX64 = 9223372036854775807LL;

}  // namespace

int main() {
    const long long n = read(named("n"), MIN64, MAX64);
    space();
    const long long m = read(named("m"), MIN64, MAX64);
    // gcd(n, m) takes n % m, then m % (n % m): the least value meets -1 only here.
    if ((n == MIN64 && m == -1) || (n == -1 && m == MIN64))
        fail(last, "n = " + std::to_string(n) + ", m = " + std::to_string(m) +
                       ": Euclid's remainders would divide " + std::to_string(MIN64) + " by -1");
    space();
    read(named("d"), -2147483648LL, 2147483647);
    line_end();
    expect_end();
    return 42;
}
