// A toy input validator for the bounds report: n in 1..5, then n values in 0..9.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "toy";

int main() {
    const long long n = read(named("n"), 1, 5);
    for (long long i = 1; i <= n; ++i) read([i] { return "v" + std::to_string(i); }, 0, 9);
    expect_end();
    return 42;
}
