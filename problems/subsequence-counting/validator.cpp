// Subsequence counting input validator, given the text of the instance on
// standard input: line 1 a length n in 0..1000004; line 2, left out when n is
// 0, the n values in 0..1000000 (the range of the last-occurrence solvers'
// table) separated by single spaces. Decimal integers, each line ended by one
// LF, nothing after the last line. Exit 42 when valid, else 43 and one line on
// stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "subsequence-counting";

int main() {
    const long long MAX_LEN = 1000004;    // the last entry of the reference's tables
    const long long MAX_VALUE = 1000000;  // the last entry of the last-occurrence table
    const long long n = read(named("n"), 0, MAX_LEN);
    line_end();
    Spread values;  // a list of n
    for (long long i = 1; i <= n; ++i) {
        if (i > 1) space();
        values.add(read([i] { return "a" + std::to_string(i); }, 0, MAX_VALUE));
    }
    note_list(values);
    if (n > 0) line_end();
    expect_end();
    return 42;
}
