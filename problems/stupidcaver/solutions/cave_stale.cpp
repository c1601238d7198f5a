// Cave escape: the distance from the start to the target if it is strictly
// smaller than the distance from the nearest dangerous vertex to the target,
// else -1. Two Dijkstra runs (all dangerous vertices as sources, then the start)
// over a binary heap of (distance, vertex) entries, an entry pushed at every
// lowering and none taken back: the form contestants write without the check
// that skips an entry whose distance is no longer the vertex's. Every entry
// popped expands its vertex again, so a vertex lowered once per neighbour costs
// its degree that many times: O(m log m + sum of deg(v)^2) time, about
// 4 * 10^10 steps at n = 200000 on a hub lowered by every other vertex.
// 24 bytes per edge while reading, then 16, and 16 per heap entry (at most one
// per edge end and source), beside three tables of 200000 entries.
//
// The neighbour lists are one flat array, each vertex's entries side by side in
// reading order, laid out by a counting pass once the edges are read.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <queue>
#include <utility>
#include <vector>

const int N = 200000;
const long long inf = 1000000000000000000LL;

// adj[adj_start[u] .. adj_start[u + 1]): (neighbour, weight), both ends of every edge
static long long adj_start[N + 1];
static std::vector<std::pair<int, int>> adj;
static long long die[N];  // distance from the nearest dangerous vertex
static long long d[N];    // distance from the start

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char* what, ...) {
    std::fprintf(stderr, "cave_stale: ");
    va_list args;
    va_start(args, what);
    std::vfprintf(stderr, what, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// A read that stopped because it failed is no end of the input.
static void check_read() {
    if (std::ferror(stdin)) {
        int e = errno;
        fail("cannot read the input: %s", std::strerror(e));
    }
}

// The number `what` (the i-th of `count` when count > 0) could not be read.
[[noreturn]] static void bad_number(bool ended, const char* what, long long i, long long count) {
    if (ended && count == 0) fail("input ends before %s", what);
    if (ended) fail("input ends before %s %lld of %lld", what, i, count);
    if (count == 0) fail("%s is not an integer that fits in 32 bits", what);
    fail("%s %lld of %lld is not an integer that fits in 32 bits", what, i, count);
}

// Reads the next number as a 32-bit integer. "%d" on a number beyond 32 bits
// is undefined, so the number is taken as text and converted only once its
// value is known to fit. A token is wholly the number. One longer than the
// buffer is read on, its leading zeros dropped to make room, so that any number
// of them reads as "%d" would. `what` (with i and count, "edge 3 of 1000")
// names the number for the diagnostic.
static int read_int(const char* what, long long i = 0, long long count = 0) {
    char text[64];
    // The bytes past the word's end keep this filling, so its last zero byte marks the
    // end even where the word holds zero bytes of its own.
    std::memset(text, 1, sizeof text);
    if (std::scanf("%63s", text) != 1) {
        check_read();
        bad_number(true, what, i, count);
    }
    int len = static_cast<int>(std::strlen(text));
    if (std::memchr(text + len + 1, '\0', sizeof text - len - 1) != nullptr) {
        len = sizeof text - 1;
        while (text[len] != '\0') --len;
    }
    bool whole = true;
    if (len == sizeof text - 1) {
        int c;
        while ((c = std::getc(stdin)) != EOF && !std::isspace(c)) {
            if (len == sizeof text - 1) {
                int sign = text[0] == '+' || text[0] == '-';
                int zeros = sign;
                while (zeros < len - 1 && text[zeros] == '0') ++zeros;
                if (zeros == sign) {  // 63 characters without a leading zero: no 32-bit number
                    whole = false;
                    break;
                }
                std::memmove(text + sign, text + zeros, len - zeros);
                len -= zeros - sign;
            }
            text[len++] = static_cast<char>(c);
            text[len] = '\0';
        }
        if (c == EOF) check_read();
    }
    // An optional sign, then digits to the end of the word; the value saturates
    // just past 32 bits.
    const char* s = text;
    const char* end = text + len;
    bool negative = *s == '-';
    if (*s == '+' || *s == '-') ++s;
    const char* digits = s;
    long long value = 0;
    for (; s != end && *s >= '0' && *s <= '9'; ++s) {
        value = value * 10 + (*s - '0');
        if (value > 2147483648LL) value = 2147483649LL;
    }
    if (!whole || s != end || s == digits || value > (negative ? 2147483648LL : 2147483647LL))
        bad_number(false, what, i, count);
    return static_cast<int>(negative ? -value : value);
}

static int read_vertex(int n, const char* what, long long i = 0, long long count = 0) {
    int v = read_int(what, i, count);
    if (v < 1 || v > n) fail("vertex %d outside 1..%d", v, n);
    return v - 1;
}

// Fills `table`, pre-set to 0 at the sources and inf elsewhere, with the
// distance from the nearest source. A popped entry is expanded whatever its
// distance: from the vertex's current one, which is already final, so a stale
// entry lowers nothing and costs only the walk over its neighbours.
static void dijkstra(long long* table, int n) {
    using Entry = std::pair<long long, int>;  // (distance when pushed, vertex)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    for (int i = 0; i < n; ++i)
        if (table[i] == 0) heap.push({0, i});
    while (!heap.empty()) {
        int x = heap.top().second;
        heap.pop();
        for (long long j = adj_start[x]; j < adj_start[x + 1]; ++j) {
            auto [y, w] = adj[j];
            long long candidate = table[x] + w;
            if (table[y] > candidate) {
                table[y] = candidate;
                heap.push({candidate, y});
            }
        }
    }
}

struct Edge {
    int u, v, w;
};

int main() {
    try {
        int n = read_int("n");
        int m = read_int("m");
        int k = read_int("k");
        if (n < 1 || n > N) fail("n = %d outside 1..%d", n, N);
        for (int i = 0; i < n; ++i) {
            d[i] = inf;
            die[i] = inf;
        }
        // Counted from 0, so that a count of 2147483647 ends without overflow.
        for (int i = 0; i < k; ++i) die[read_vertex(n, "dangerous vertex", i + 1LL, k)] = 0;
        // The edges as read; each end's count goes to the entry after it.
        std::vector<Edge> edges;
        for (int i = 0; i < m; ++i) {
            int u = read_vertex(n, "edge", i + 1LL, m);
            int v = read_vertex(n, "edge", i + 1LL, m);
            int w = read_int("edge", i + 1LL, m);
            // A negative edge lets its two ends lower each other without end.
            if (w < 0) fail("edge %lld has negative weight %d", i + 1LL, w);
            edges.push_back({u, v, w});
            ++adj_start[u + 1];
            ++adj_start[v + 1];
        }
        for (int x = 0; x < n; ++x) adj_start[x + 1] += adj_start[x];
        adj.resize(edges.size() * 2);
        {
            std::vector<long long> next(adj_start, adj_start + n);
            for (const auto& [u, v, w] : edges) {
                adj[next[u]++] = {v, w};
                adj[next[v]++] = {u, w};
            }
        }
        std::vector<Edge>().swap(edges);
        dijkstra(die, n);
        int s = read_vertex(n, "the start");
        int t = read_vertex(n, "the target");
        check_read();  // the target's word may have been cut short by a failed read
        d[s] = 0;
        dijkstra(d, n);
        std::printf("%lld\n", d[t] < die[t] ? d[t] : -1LL);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
