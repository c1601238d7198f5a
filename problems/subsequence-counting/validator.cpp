// Subsequence counting input validator, given the text of roses.in on standard
// input: a length n in 0..1000004, then n values in 0..1000000 (the range of the
// last-occurrence solvers' table), decimal integers separated by any white
// space, nothing after them but white space. Exit 42 when valid, else 43 and one
// line on stderr.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "subsequence-counting";

int main() {
    const long long MAX_LEN = 1000004;    // the last entry of the reference's tables
    const long long MAX_VALUE = 1000000;  // the last entry of the last-occurrence table
    const long long n = read(named("n"), 0, MAX_LEN);
    for (long long i = 1; i <= n; ++i) read([i] { return "a" + std::to_string(i); }, 0, MAX_VALUE);
    expect_end();
    return 42;
}
