// Cave escape: the distance from the start to the target if it is strictly
// smaller than the distance from the nearest dangerous vertex to the target,
// else -1. Two Dijkstra runs (all dangerous vertices as sources, then the start)
// over one ordered set keyed by (distance, vertex).
// O((n + m) log n) time; O(n + m) memory beside three tables of 200000 entries.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <utility>
#include <vector>

const int N = 200000;
const long long inf = 1000000000000000000LL;

std::vector<std::pair<int, int>> adj[N];  // adj[u]: (neighbour, weight), both ends of every edge
long long die[N];                         // distance from the nearest dangerous vertex
long long d[N];                           // distance from the start

long long* cur_d;  // the table the running dijkstra fills; cmp orders by it

struct cmp {
    bool operator()(int a, int b) const {
        return cur_d[a] < cur_d[b] || (cur_d[a] == cur_d[b] && a < b);
    }
};

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0, long long c = 0) {
    std::fprintf(stderr, "cave_escape: ");
    std::fprintf(stderr, what, a, b, c);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// Reads the next number as a 32-bit integer. "%d" on a number beyond 32 bits
// is undefined, so the number is taken as text and converted by strtol, whose
// errno and the int range tell an overflow apart. A token is wholly the number.
// One longer than the buffer is read on, its leading zeros dropped to make room,
// so that any number of them reads as "%d" would. `what` is a format naming the
// number for the diagnostic, with up to two arguments.
int read_int(const char* what, long long a = 0, long long b = 0) {
    char text[64];
    char message[160];
    int from = 0, to = 0;  // the word's extent, so that a zero byte in it is seen
    if (std::scanf(" %n%63s%n", &from, text, &to) != 1) {
        std::snprintf(message, sizeof message, "input ends before %s", what);
        fail(message, a, b);
    }
    int len = to - from;
    bool whole = true;
    if (len == sizeof text - 1) {
        for (int c; (c = std::getc(stdin)) != EOF && !std::isspace(c);) {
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
    }
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!whole || end != text + len || errno == ERANGE || value < -2147483647L - 1 ||
        value > 2147483647L) {
        std::snprintf(message, sizeof message, "%s is not an integer that fits in 32 bits", what);
        fail(message, a, b);
    }
    return static_cast<int>(value);
}

int read_vertex(int n, const char* what, long long a = 0, long long b = 0) {
    int v = read_int(what, a, b);
    if (v < 1 || v > n) fail("vertex %lld outside 1..%lld", v, n);
    return v - 1;
}

// Fills `table`, pre-set to 0 at the sources and inf elsewhere, with the
// distance from the nearest source. A vertex's key must never change while it
// is in the set, so it leaves the set before its distance is lowered.
void dijkstra(long long* table, int n) {
    cur_d = table;
    std::set<int, cmp> cur;
    for (int i = 0; i < n; ++i)
        if (table[i] == 0) cur.insert(cur.end(), i);
    for (int i = 0; i < n; ++i)
        if (table[i] != 0) cur.insert(cur.end(), i);
    while (!cur.empty()) {
        int x = *cur.begin();
        cur.erase(cur.begin());
        for (const auto& [y, w] : adj[x]) {
            long long candidate = table[x] + w;
            if (table[y] > candidate) {
                cur.erase(y);
                table[y] = candidate;
                cur.insert(y);
            }
        }
    }
}

int main() {
    try {
        int n = read_int("n");
        int m = read_int("m");
        int k = read_int("k");
        if (n < 1 || n > N) fail("n = %lld outside 1..%lld", n, N);
        for (int i = 0; i < n; ++i) {
            d[i] = inf;
            die[i] = inf;
        }
        // Counted from 0, so that a count of 2147483647 ends without overflow.
        for (int i = 0; i < k; ++i)
            die[read_vertex(n, "dangerous vertex %lld of %lld", i + 1LL, k)] = 0;
        for (int i = 0; i < m; ++i) {
            int u = read_vertex(n, "edge %lld of %lld", i + 1LL, m);
            int v = read_vertex(n, "edge %lld of %lld", i + 1LL, m);
            int w = read_int("edge %lld of %lld", i + 1LL, m);
            // A negative edge lets its two ends lower each other without end.
            if (w < 0) fail("edge %lld has negative weight %lld", i + 1LL, w);
            adj[u].push_back({v, w});
            adj[v].push_back({u, w});
        }
        dijkstra(die, n);
        int s = read_vertex(n, "the start");
        int t = read_vertex(n, "the target");
        d[s] = 0;
        dijkstra(d, n);
        std::printf("%lld\n", d[t] < die[t] ? d[t] : -1LL);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }
    return 0;
}
