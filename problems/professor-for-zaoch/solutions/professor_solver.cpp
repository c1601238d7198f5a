// Professor queries: for each query, the least number of leading edges after which some
// false-list vertex is reachable from a different true-list vertex (every vertex has one parent).
// Offline: one depth-first walk over all components (each cycle laid out once ahead of its
// component), a range-maximum tree of edge numbers along the current path, and per query a stack
// of the depths of its true-list vertices on the path. O((N + m + list lengths) log N) time;
// about 165 MB of fixed tables (most of it the empty lists), plus the lists.
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

const int N = 1000000;
const int inf = 1000000000;
// A component's walk lays its cycle out twice before the deepest tree below it
// is reached, so its path needs fewer than 2 * N positions.
const int PATH = 2 * N;
// The tree over PATH <= 2^21 positions numbers its nodes below 2^22.
const int RMQ_SIZE = 1 << 22;
static_assert(PATH <= RMQ_SIZE / 2, "the range-maximum tree is too small for the path");

int p[N];                                   // parent; a parentless vertex becomes its own parent
int edge_num[N];                            // number of the edge that gave the parent, -1 for none
std::vector<std::pair<int, int>> adj[N];    // (child, edge number), in reading order
std::vector<int> trues[N], falses[N];       // query numbers, one per occurrence in a list
int used[N];                                // discovery walk number; later 1 once entered
std::vector<std::pair<int, int>> cycle[N];  // a root's cycle: (vertex, entering edge)
int data[N], dlen;                          // the vertices of the current discovery walk
int cnt;

int ans[N];
// One entry per true-list occurrence on the current path: its depth, its vertex, and the
// depth of the nearest entry below it of another vertex (-1 for none), so that a vertex in
// both lists of a query skips its own occurrences at once.
std::vector<std::tuple<int, int, int>> latest[N];

std::vector<int> roots;
int rmq[RMQ_SIZE];
int cur_len;
// The walk's own stack (a chain or a cycle nests a million levels): the vertices on
// it and the index of the next child of each.
int walk[N], walk_next[N];

int m, q, t, u, v;

[[noreturn]] __attribute__((format(printf, 1, 2))) void fail(const char* what, ...) {
    std::fprintf(stderr, "professor_solver: ");
    va_list args;
    va_start(args, what);
    std::vfprintf(stderr, what, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// Reads the next number as "%d" would, and stops where "%d" would leave x as it was or be
// undefined: at the end of the input, at text that is not a number, and at a number beyond
// 32 bits. The numeral is taken as text first so that its size is known before it is stored.
void read_number(int& x, const char* what) {
    const int width = 15;
    char numeral[width + 1];
    int got = std::scanf(" %15[-+0123456789]", numeral);
    if (got == EOF) fail("input ends before %s", what);
    if (got != 1) fail("not a number in place of %s", what);
    const char* s = numeral;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    const char* digits = s;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s) value = value * 10 + (*s - '0');
    if (s == digits || *s != '\0') fail("not a number in place of %s: %s", what, numeral);
    bool longer = false;
    if (s - numeral == width) {
        // The numeral may go on past the buffer; its value saturates just past 32 bits.
        int c;
        while ((c = std::getchar()) >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > 1LL << 32) value = 1LL << 32;
            longer = true;
        }
        std::ungetc(c, stdin);
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX)
        fail("%s does not fit in 32 bits: %s%s", what, numeral, longer ? "..." : "");
    x = static_cast<int>(value);
}

void read_vertex(int& x) {
    read_number(x, "a vertex");
    if (x < 1 || x > N) fail("vertex %d outside 1..%d", x, N);
}

void relax(int& a, int b) {
    if (b < a) a = b;
}

void update(int t, int l, int r, int x, int y) {
    if (x < l || x >= r) return;
    if (r == l + 1) {
        rmq[t] = y;
        return;
    }
    int mid = (l + r) / 2;
    update(2 * t + 1, l, mid, x, y);
    update(2 * t + 2, mid, r, x, y);
    rmq[t] = rmq[2 * t + 1] > rmq[2 * t + 2] ? rmq[2 * t + 1] : rmq[2 * t + 2];
}

int get_max(int t, int l, int r, int x, int y) {
    if (r <= x || y <= l) return -inf;
    if (x <= l && r <= y) return rmq[t];
    int mid = (l + r) / 2;
    int a = get_max(2 * t + 1, l, mid, x, y);
    int b = get_max(2 * t + 2, mid, r, x, y);
    return a > b ? a : b;
}

void build(int x) {
    dlen = 0;
    ++cnt;
    while (used[x] == 0) {
        data[dlen++] = x;
        used[x] = cnt;
        x = p[x];
    }
    if (used[x] != cnt) return;
    roots.push_back(x);
    while (data[dlen - 1] != x) {
        int y = data[--dlen];
        cycle[x].push_back({y, edge_num[y]});
    }
    if (edge_num[x] != -1) cycle[x].push_back({x, edge_num[x]});
}

void process(int x) {
    for (int i : trues[x]) {
        auto& stack = latest[i];
        int below = -1;
        if (!stack.empty()) {
            auto [depth, vertex, other] = stack.back();
            below = vertex != x ? depth : other;
        }
        stack.emplace_back(cur_len, x, below);
    }
    for (int qnum : falses[x]) {
        const auto& stack = latest[qnum];
        if (stack.empty()) continue;
        auto [depth, vertex, other] = stack.back();
        // Only another vertex's occurrence counts, never the vertex's own.
        int from = vertex != x ? depth : other;
        if (from != -1) relax(ans[qnum], get_max(0, 0, PATH, from, cur_len));
    }
}

void unprocess(int x) {
    for (int i : trues[x]) latest[i].pop_back();
}

// Visits as the recursive walk would: enter, then per child write the edge's position and
// enter the child unless it was entered already, and leave.
void dfs(int x) {
    if (used[x] != 0) return;
    used[x] = 1;
    process(x);
    int top = 0;
    walk[top] = x;
    walk_next[top++] = 0;
    while (top > 0) {
        int y = walk[top - 1];
        if (walk_next[top - 1] < static_cast<int>(adj[y].size())) {
            auto [c, e] = adj[y][walk_next[top - 1]++];
            update(0, 0, PATH, cur_len, e);
            ++cur_len;
            if (used[c] == 0) {
                used[c] = 1;
                process(c);
                walk[top] = c;
                walk_next[top++] = 0;
            } else {
                --cur_len;
            }
        } else {
            unprocess(y);
            if (--top > 0) --cur_len;
        }
    }
}

void solve(int x) {
    for (auto [c, e] : cycle[x]) {
        update(0, 0, PATH, cur_len, e);
        ++cur_len;
        process(c);
    }
    dfs(x);
    for (auto [c, e] : cycle[x]) unprocess(c);
    cur_len -= static_cast<int>(cycle[x].size());
}

int main() {
    try {
        read_number(m, "the edge count");
        for (int x = 0; x < N; ++x) p[x] = edge_num[x] = -1;
        for (int j = 0; j < m; ++j) {
            read_vertex(u);
            read_vertex(v);
            --u;
            --v;
            if (p[v] != -1) fail("p[v] == -1");
            p[v] = u;
            edge_num[v] = j;
            adj[u].push_back({v, j});
        }

        read_number(q, "the query count");
        if (q > N) fail("%d queries, more than %d", q, N);
        for (int i = 0; i < q; ++i) {
            ans[i] = inf;
            read_number(t, "a list length");
            for (int k = 0; k < t; ++k) {
                read_vertex(v);
                trues[v - 1].push_back(i);
            }
            read_number(t, "a list length");
            for (int k = 0; k < t; ++k) {
                read_vertex(v);
                falses[v - 1].push_back(i);
            }
        }

        for (int x = 0; x < N; ++x)
            if (p[x] == -1) p[x] = x;
        for (int x = 0; x < N; ++x)
            if (used[x] == 0) build(x);

        for (int x = 0; x < N; ++x) used[x] = 0;
        for (int root : roots) solve(root);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }

    for (int i = 0; i < q; ++i) std::printf("%d\n", ans[i] == inf ? -1 : ans[i] + 1);
    return 0;
}
