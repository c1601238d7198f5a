// Circles input validator: a count n in 0..2147483647, then n radii, each a
// positive integer of at most 2^30 - 1 = 1073741823 (so that any two sum
// within 32 bits, as the solvers add them). Decimal integers, any white space
// between them, nothing after the last radius (no inner-radius query).
// Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "circles";

namespace {

constexpr long long MAX_COUNT = 2147483647;   // the count is a 32-bit integer
constexpr long long MAX_RADIUS = 1073741823;  // 2^30 - 1: two radii sum within 32 bits

}  // namespace

int main() {
    const long long n = read(named("n"), 0, MAX_COUNT);
    for (long long i = 1; i <= n; ++i)
        read([i] { return "radius r" + std::to_string(i); }, 1, MAX_RADIUS);
    expect_end();
    return 42;
}
