// Cave escape input validator: line 1 "n m k" with n in 1..200000, m in
// 0..600000 and k in 0..200000; line 2, left out when k is 0, the k dangerous
// vertices in 1..n; m lines "u v w", an edge with u, v in 1..n and w in
// 0..2147483647; a last line "s t", the start and the target in 1..n. Decimal
// integers, single spaces within a line, each line ended by one LF, nothing
// after the last line (at most 16.4 MB). Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "stupidcaver";

namespace {

constexpr long long N = 200000;          // the per-vertex tables' size
constexpr long long MAX_M = 600000;      // three edges per vertex
constexpr long long MAX_W = 2147483647;  // weights are read as 32-bit integers

}  // namespace

int main() {
    const long long n = read(named("n"), 1, N);
    space();
    const long long m = read(named("m"), 0, MAX_M);
    space();
    const long long k = read(named("k"), 0, N);  // a vertex may be named twice
    line_end();
    Spread dangerous;  // a list of k
    for (long long i = 1; i <= k; ++i) {
        if (i > 1) space();
        dangerous.add(read([i] { return "dangerous vertex " + std::to_string(i); }, 1, n));
    }
    note_list(dangerous);
    if (k > 0) line_end();
    Spread weights("m");  // the edges as a list of m by their weights
    for (long long j = 1; j <= m; ++j) {
        read([j] { return "edge " + std::to_string(j) + " u"; }, 1, n);
        space();
        read([j] { return "edge " + std::to_string(j) + " v"; }, 1, n);
        space();
        weights.add(read([j] { return "edge " + std::to_string(j) + " weight w"; }, 0, MAX_W));
        line_end();
    }
    note_list(weights);
    read(named("the start s"), 1, n);
    space();
    read(named("the target t"), 1, n);
    line_end();
    expect_end();
    return 42;
}
