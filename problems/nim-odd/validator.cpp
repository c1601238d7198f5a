// Odd Nim input validator: a count n in 0..2147483647, then n integers, each
// within 32 signed bits. Decimal integers, any white space between them,
// nothing after the last. Exit 42 when valid, else 43 and one line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "nim-odd";

int main() {
    const long long n = read(named("n"), 0, 2147483647);
    for (long long i = 1; i <= n; ++i)
        read([i] { return "integer " + std::to_string(i); }, -2147483648LL, 2147483647);
    expect_end();
    return 42;
}
