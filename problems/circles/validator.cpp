// Circles input validator: a count n in 0..2147483647, then n radii, each a
// positive 32-bit integer, no two of them summing beyond 2147483647 (the solvers
// add two radii in 32 bits). Decimal integers, any white space between them,
// nothing after the last radius (no inner-radius query). Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "circles";

namespace {

constexpr long long MAX_INT = 2147483647;  // the count and the radii are 32-bit integers

}  // namespace

int main() {
    const long long n = read(named("n"), 0, MAX_INT);
    long long largest = 0, largest_at = 0;  // the largest radius so far and its number
    for (long long i = 1; i <= n; ++i) {
        auto name = [i] { return "radius r" + std::to_string(i); };
        const long long r = read(name, 1, MAX_INT);
        if (r + largest > MAX_INT)
            fail(last, name() + " = " + std::to_string(r) + " and r" + std::to_string(largest_at) +
                           " = " + std::to_string(largest) + " sum to " +
                           std::to_string(r + largest) + ", beyond " + std::to_string(MAX_INT));
        if (r > largest) largest = r, largest_at = i;
    }
    expect_end();
    return 42;
}
