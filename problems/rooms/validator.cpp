// Rooms input validator: one line n, one space, s, decimal integers with
// 1 <= n <= 2147483647 and n <= s <= 2^63 - 1, one LF and nothing after it.
// Above n = 2^30 the reference's 32-bit search is out of range, so there s
// must be at least T(n) (answered at once). Exit 42 when valid, else 43 and one line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "rooms";

int main() {
    const long long MAX_N = 2147483647;      // n is read as a 32-bit integer
    const long long MAX_SEARCH_N = 1 << 30;  // the largest n rooms_bsearch searches
    const long long n = read(named("n"), 1, MAX_N);
    space();
    const long long s = read(named("s"), 1, 9223372036854775807LL);  // s >= n >= 1
    if (s < n) fail(last, "s = " + std::to_string(s) + " is below n = " + std::to_string(n));
    const long long total = n * (n + 1) / 2;  // below 2^62 for n < 2^31
    if (n > MAX_SEARCH_N && s < total)
        fail(last, "s = " + std::to_string(s) + " is below T(n) = " + std::to_string(total) +
                       " while n = " + std::to_string(n) + " is above " +
                       std::to_string(MAX_SEARCH_N) + ", the reach of the 32-bit search");
    line_end();
    expect_end();
    return 42;
}
