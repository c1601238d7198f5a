// Factory input validator: two decimal 64-bit integers a and b; when both are
// non-zero, a + b must not be 0 and a + b and a * b must fit in 64 signed bits
// (the reference computes both). One line: a, one space, b, a line end, and
// nothing after it. Exit 42 when valid, else 43 and one line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "factory";

namespace {

constexpr long long MIN64 = -9223372036854775807LL - 1, MAX64 = 9223372036854775807LL;

}  // namespace

int main() {
    const long long a = read(named("a"), MIN64, MAX64);
    space();
    const long long b = read(named("b"), MIN64, MAX64);
    if (a != 0 && b != 0) {
        const __int128 sum = static_cast<__int128>(a) + b;
        const __int128 product = static_cast<__int128>(a) * b;
        const std::string ab = "a = " + std::to_string(a) + ", b = " + std::to_string(b);
        if (sum == 0) fail(last, ab + ": a + b is 0, the quotient is undefined");
        if (sum < MIN64 || sum > MAX64) fail(last, ab + ": a + b does not fit in 64 signed bits");
        if (product < MIN64 || product > MAX64)
            fail(last, ab + ": a * b does not fit in 64 signed bits");
    }
    line_end();
    expect_end();
    return 42;
}
