// Odd Nim input validator: line 1 a count n in 0..1000000; when n > 0, line 2
// the n integers, each within 32 signed bits, separated by single spaces. For
// n = 0 the input is the one line "0". Decimal integers, each line ended by
// one LF, nothing after the last line. Exit 42 when valid, else 43 and one
// line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "nim-odd";

namespace {

constexpr long long MAX_COUNT = 1000000;  // a million integers, about 12 MB of text

}  // namespace

int main() {
    const long long n = read(named("n"), 0, MAX_COUNT);
    line_end();
    Spread values;  // a list of n
    for (long long i = 1; i <= n; ++i) {
        if (i > 1) space();
        values.add(read([i] { return "integer " + std::to_string(i); }, -2147483648LL, 2147483647));
    }
    note_list(values);
    if (n > 0) line_end();
    expect_end();
    return 42;
}
