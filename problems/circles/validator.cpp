// Circles input validator: line 1 a count n in 0..1000000; when n > 0, line 2
// the n radii, each a positive integer of at most 2^30 - 1 = 1073741823 (so
// that any two sum within 32 bits, as the solvers add them), separated by
// single spaces. For n = 0 the input is the one line "0". Decimal integers,
// each line ended by one LF, nothing after the last line (no inner-radius
// query). Exit 42 when valid, else 43 and one line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "circles";

namespace {

constexpr long long MAX_COUNT = 1000000;      // a million radii, about 11 MB of text
constexpr long long MAX_RADIUS = 1073741823;  // 2^30 - 1: two radii sum within 32 bits

}  // namespace

int main() {
    const long long n = read(named("n"), 0, MAX_COUNT);
    line_end();
    Spread radii;  // a list of n
    for (long long i = 1; i <= n; ++i) {
        if (i > 1) space();
        radii.add(read([i] { return "radius r" + std::to_string(i); }, 1, MAX_RADIUS));
    }
    note_list(radii);
    if (n > 0) line_end();
    expect_end();
    return 42;
}
