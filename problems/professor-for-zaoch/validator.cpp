// Professor queries input validator: m in 0..1000000 edges u v with vertices in
// 1..1000000 and no head named twice (no vertex gets two parents), then q in
// 0..1000000 queries, each a true list and a false list: a length in
// 0..2147483647 and that many vertices in 1..1000000. Decimal integers, any
// white space between them, nothing after the last. Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "professor-for-zaoch";

namespace {

constexpr long long N = 1000000;  // vertices 1..N, at most N queries
int parent_edge[N + 1];           // the edge that gave the vertex its parent, 0 for none

// Reads one list of query i; `which` is "true" or "false".
void read_list(long long i, const char* which) {
    auto list = [i, which] { return "query " + std::to_string(i) + " " + which + " list"; };
    const long long len = read([&] { return list() + " length"; }, 0, 2147483647);
    for (long long k = 1; k <= len; ++k)
        read([&] { return list() + " vertex " + std::to_string(k); }, 1, N);
}

}  // namespace

int main() {
    // Every edge gives its head a parent, and no vertex gets two.
    const long long m = read(named("m"), 0, N);
    for (long long j = 1; j <= m; ++j) {
        read([j] { return "edge " + std::to_string(j) + " tail u"; }, 1, N);
        const long long v = read([j] { return "edge " + std::to_string(j) + " head v"; }, 1, N);
        if (parent_edge[v] != 0)
            fail(last, "edge " + std::to_string(j) + " head v = " + std::to_string(v) +
                           " already has a parent, from edge " + std::to_string(parent_edge[v]));
        parent_edge[v] = static_cast<int>(j);
    }
    const long long q = read(named("q"), 0, N);
    for (long long i = 1; i <= q; ++i) {
        read_list(i, "true");
        read_list(i, "false");
    }
    expect_end();
    return 42;
}
