// Professor queries input validator: line 1 m in 0..500000; m lines "u v",
// an edge with vertices in 1..1000000, no head named twice (no vertex gets two
// parents); a line q in 0..500000; q lines, each a query: its true list (a
// length, then that many vertices in 1..1000000), then its false list the
// same way, on one line. The lists of all queries hold at most 1000000
// vertices in all, which keeps the largest input under 18 MB. Decimal
// integers, single spaces within a line, each line ended by one LF, nothing
// after the last line. Exit 42 / 43.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "professor-for-zaoch";

namespace {

constexpr long long N = 1000000;          // vertices 1..N
constexpr long long MAX_M = 500000;       // edges
constexpr long long MAX_Q = 500000;       // queries
constexpr long long MAX_TOTAL = 1000000;  // list entries of all queries together
int parent_edge[N + 1];                   // the edge that gave the vertex its parent, 0 for none
long long total = 0;                      // list entries read so far

// Reads one list of query i; `which` is "true" or "false". The false list
// follows the true one on the same line. The bounds report keys a variable by
// the line that reads it: the length is keyed by the caller's line, a vertex
// by its negative, so each list is a variable of its own.
void read_list(long long i, const char* which, int where = __builtin_LINE()) {
    auto list = [i, which] { return "query " + std::to_string(i) + " " + which + " list"; };
    const long long len = read([&] { return list() + " length"; }, 0, MAX_TOTAL, where);
    if (len > MAX_TOTAL - total)
        fail(last, list() + " length = " + std::to_string(len) +
                       " brings the lists' total length to " + std::to_string(total + len) +
                       ", above " + std::to_string(MAX_TOTAL));
    total += len;
    Spread vertices;  // a list of len
    for (long long k = 1; k <= len; ++k) {
        space();
        vertices.add(read([&] { return list() + " vertex " + std::to_string(k); }, 1, N, -where));
    }
    note_list(vertices);
}

}  // namespace

int main() {
    // Every edge gives its head a parent, and no vertex gets two.
    const long long m = read(named("m"), 0, MAX_M);
    line_end();
    // The edges as a list of m by their tails: the heads always differ, the
    // tails tell a star from a path.
    Spread tails;
    for (long long j = 1; j <= m; ++j) {
        tails.add(read([j] { return "edge " + std::to_string(j) + " tail u"; }, 1, N));
        space();
        const long long v = read([j] { return "edge " + std::to_string(j) + " head v"; }, 1, N);
        if (parent_edge[v] != 0)
            fail(last, "edge " + std::to_string(j) + " head v = " + std::to_string(v) +
                           " already has a parent, from edge " + std::to_string(parent_edge[v]));
        parent_edge[v] = static_cast<int>(j);
        line_end();
    }
    note_list(tails);
    const long long q = read(named("q"), 0, MAX_Q);
    line_end();
    for (long long i = 1; i <= q; ++i) {
        read_list(i, "true");
        space();
        read_list(i, "false");
        line_end();
    }
    bounded(named("the lists' total length"), 0, MAX_TOTAL, total);
    expect_end();
    return 42;
}
