// Cave escape input validator: n in 1..200000, m and k in 0..2147483647, k
// dangerous vertices in 1..n, m edges u v w with u, v in 1..n and w in
// 0..2147483647, then the start and the target in 1..n. Decimal integers, any
// white space between them, nothing after the target. Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "stupidcaver";

namespace {

constexpr long long N = 200000;            // the per-vertex tables' size
constexpr long long MAX_INT = 2147483647;  // counts and weights are read as 32-bit integers

}  // namespace

int main() {
    const long long n = read(named("n"), 1, N);
    const long long m = read(named("m"), 0, MAX_INT);
    const long long k = read(named("k"), 0, MAX_INT);
    for (long long i = 1; i <= k; ++i)
        read([i] { return "dangerous vertex " + std::to_string(i); }, 1, n);
    for (long long j = 1; j <= m; ++j) {
        read([j] { return "edge " + std::to_string(j) + " u"; }, 1, n);
        read([j] { return "edge " + std::to_string(j) + " v"; }, 1, n);
        read([j] { return "edge " + std::to_string(j) + " weight w"; }, 0, MAX_INT);
    }
    read(named("the start s"), 1, n);
    read(named("the target t"), 1, n);
    expect_end();
    return 42;
}
