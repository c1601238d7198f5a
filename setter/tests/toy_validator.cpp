// A toy input validator for the bounds report: n in 1..5 on line 1, then the
// n values in 0..9 on line 2, single-spaced, noted as a list of count n; then,
// if the input goes on, one value w in -100..20000 on line 3 (its orders of
// magnitude: -100 to 10^4), noted a second time as a count kept by hand is.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "toy";

int main() {
    const long long n = read(named("n"), 1, 5);
    line_end();
    Spread values;  // a list of n: its small counts are 2, 3 and 4
    for (long long i = 1; i <= n; ++i) {
        if (i > 1) space();
        values.add(read([i] { return "v" + std::to_string(i); }, 0, 9));
    }
    note_list(values);
    line_end();
    if (peek() != EOF) {
        const long long w = read(named("w"), -100, 20000);
        line_end();
        bounded(named("w noted by hand"), -100, 20000, w);  // the path of a count kept by hand
    }
    expect_end();
    return 42;
}
