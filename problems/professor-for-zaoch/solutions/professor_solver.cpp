// Professor queries: for each query, the least number of leading edges after which some
// false-list vertex is reachable from a different true-list vertex (every vertex has one parent).
// Offline: one depth-first walk over all components (each cycle laid out once ahead of its
// component), a range-maximum tree of edge numbers along the current path, and per query a stack
// of the depths of its true-list vertices on the path. O((N + m + list lengths) log N) time;
// about 74 MB of fixed tables (touched as far as the input needs), plus 8 to 20 bytes per list
// entry and 8 per query.
//
// Layout: the children and the true- and false-list occurrences are not a growable list per
// vertex but flat arrays, each vertex's entries side by side in reading order, laid out by a
// counting pass once everything is read, and what the walk reads of a vertex (its edge number
// and where its entries begin) is one record; the per-query stacks share one pool, each query a
// cell (its stack's top and its answer so far) followed by as many slots as its stack can need,
// and the list entries name the cell. A visit then reads a vertex's entries from one place and
// each occurrence's query state with one look, nothing is built before reading, and nothing is
// torn down at exit. The tree is kept from the leaves up: a write brings up to date only the
// nodes that end at its position, since the path changes at its end only.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

const int N = 1000000;
const int inf = 1000000000;
// A component's walk lays its cycle out twice before the deepest tree below it
// is reached, so its path needs fewer than 2 * N positions.
const int PATH = 2 * N;
// The range-maximum tree over the path positions: LEAVES = 2^21 >= PATH leaves, node 1 the whole
// range, node t's children 2t and 2t + 1, position x the leaf LEAVES + x.
const int LEAVES = 1 << 21;
static_assert(PATH <= LEAVES, "the range-maximum tree is too small for the path");
// Entries of each kind of list, in all: the pool of the queries (one cell per query and up to
// two per true-list entry) is indexed by 32-bit integers.
const int MAX_ENTRIES = (INT_MAX - N) / 2;

static int p[N];  // parent; a parentless vertex becomes its own parent
// What the walk reads of a vertex, in one place: the number of the edge that gave it its parent
// (-1 for none), and where its entries of the flat lists begin; they end where the next
// vertex's begin. Vertex x's children are adj[vertex[x].adj .. vertex[x + 1].adj), in reading
// order of their edges; its true-list occurrences lists[vertex[x].trues .. vertex[x].falses) and
// its false-list occurrences lists[vertex[x].falses .. vertex[x + 1].trues), each in reading
// order.
struct Vertex {
    int edge, adj, trues, falses;
};
static Vertex vertex[N + 1];
static int adj[N];
static int* lists;         // the queries' cells (at head), one per occurrence in a list
static int used[N];        // discovery walk number; later 1 once entered
static int data[N], dlen;  // the vertices of the current discovery walk
static int cnt;
static int roots[N], root_count;   // the vertices from which components are walked
static int cycle_start[N + 1];     // root k's cycle: cycle[cycle_start[k] .. cycle_start[k + 1])
static int cycle[N];               // a cycle's vertices in edge direction, the root last
static unsigned char on_cycle[N];  // processed twice: once as the cycle is laid out, once walked

// One entry per true-list occurrence on the current path: its depth, and the depth of the
// nearest entry below it of another vertex (-1 for none), so that a vertex in both lists of a
// query skips its own occurrences at once. A depth names the vertex at that path position, and
// a cycle vertex stands on the path twice, one lap (cycle_len positions) apart: the entries at
// the current vertex's depth, or at its depth one lap earlier, are its own.
struct Entry {
    int depth, below;
};
// Query i's cell, first of its range in the pool: the index past its stack's top entry, and its
// least value so far (inf while none). Its stack's entries follow the cell, so that a list
// entry leads to the stack's top and the answer with one look into the pool, mostly within
// one cache line; the stack is empty when top is just past the cell.
struct Head {
    int top, ans;
};
union Cell {
    Head head;
    Entry entry;
};
static Cell* latest;   // the pool of all queries
static int head[N];    // query i's cell in the pool
static int cycle_len;  // the cycle length of the component being walked

static int rmq[2 * LEAVES];
static int cur_len;
// The walk's own stack (a chain or a cycle nests a million levels): the vertices on
// it and the index in adj of the next child of each.
static int walk[N], walk_next[N];

static int m, q, t, u, v;

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char* what, ...) {
    std::fprintf(stderr, "professor_solver: ");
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

// Whether the last word read went on past its numeral. No numeral starts with what follows
// one inside a word, so the next number cannot be read.
static bool word_goes_on;

// Reads the next number as "%d" would, and stops where "%d" would leave x as it was or be
// undefined: at the end of the input, at text that is not a number, and at a number beyond
// 32 bits. The number is the leading signs and digits of the next word, taken as text first
// so that its size is known before it is stored.
static void read_number(int& x, const char* what) {
    const int width = 15;
    char word[width + 1];
    if (word_goes_on) fail("not a number in place of %s", what);
    // The bytes past the word's end keep this filling, so that its closing zero byte is told
    // from a zero byte of its own: no zero byte follows the closing one.
    std::memset(word, 1, sizeof word);
    if (std::scanf("%15s", word) != 1) {
        check_read();
        fail("input ends before %s", what);
    }
    // The numeral is the word's leading signs and digits; it is a number when it is one sign
    // at most, then digits.
    char* s = word;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    const char* digits = s;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s) value = value * 10 + (*s - '0');
    char* end = s;
    while (*end == '-' || *end == '+' || (*end >= '0' && *end <= '9')) ++end;
    int k = static_cast<int>(end - word);
    if (k == 0) fail("not a number in place of %s", what);
    word_goes_on = *end != '\0' || (k < width && std::memchr(end + 1, '\0', width - k) != nullptr);
    *end = '\0';
    const char* numeral = word;
    if (s == digits || s != end) fail("not a number in place of %s: %s", what, numeral);
    bool longer = false;
    if (k == width) {
        // The numeral may go on past the buffer; its value saturates just past 32 bits.
        int c;
        while ((c = std::getchar()) >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > 1LL << 32) value = 1LL << 32;
            longer = true;
        }
        if (c == EOF) check_read();
        std::ungetc(c, stdin);
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX)
        fail("%s does not fit in 32 bits: %s%s", what, numeral, longer ? "..." : "");
    x = static_cast<int>(value);
}

static void read_vertex(int& x) {
    read_number(x, "a vertex");
    if (x < 1 || x > N) fail("vertex %d outside 1..%d", x, N);
}

static void relax(int& a, int b) {
    if (b < a) a = b;
}

// Sets path position x to y. The path grows and shrinks at its end only, and a range that is
// asked for ends at the path's end, so a node is read only after its last position was written
// at its present value, with its other positions unchanged since: a write brings up to date
// just the nodes whose last position it is (while x is a right child), once on average.
static void update(int x, int y) {
    int t = LEAVES + x;
    rmq[t] = y;
    while (t & 1) {
        t >>= 1;
        rmq[t] = rmq[2 * t] > rmq[2 * t + 1] ? rmq[2 * t] : rmq[2 * t + 1];
    }
}

// The largest value over the positions from x to y - 1 (-inf for none), from the leaves up.
static int get_max(int x, int y) {
    int best = -inf;
    for (x += LEAVES, y += LEAVES; x < y; x >>= 1, y >>= 1) {
        if (x & 1) {
            if (rmq[x] > best) best = rmq[x];
            ++x;
        }
        if (y & 1) {
            --y;
            if (rmq[y] > best) best = rmq[y];
        }
    }
    return best;
}

// Lays the occurrences read (`read`, query i's at [from[i], from[i + 1])) out into lists by
// vertex, from vertex[x].*start on, in reading order, as the queries' cells.
static void lay_out(const std::vector<int>& read, const std::vector<int>& from,
                    int Vertex::*start) {
    int* next = walk_next;  // free until the walk
    for (int x = 0; x < N; ++x) next[x] = vertex[x].*start;
    for (int i = 0; i < q; ++i)
        for (int k = from[i]; k < from[i + 1]; ++k) lists[next[read[k]]++] = head[i];
}

static void build(int x) {
    dlen = 0;
    ++cnt;
    while (used[x] == 0) {
        data[dlen++] = x;
        used[x] = cnt;
        x = p[x];
    }
    if (used[x] != cnt) return;
    roots[root_count] = x;
    int len = cycle_start[root_count];
    while (data[dlen - 1] != x) {
        int y = data[--dlen];
        cycle[len++] = y;
        on_cycle[y] = 1;
    }
    if (vertex[x].edge != -1) {
        cycle[len++] = x;
        on_cycle[x] = 1;
    }
    cycle_start[++root_count] = len;
}

static void process(int x) {
    // On the first lap this depth lies at or before the cycle's start, where no entry of a
    // vertex of the component stands.
    int earlier = on_cycle[x] ? cur_len - cycle_len : cur_len;
    const Vertex& here = vertex[x];
    for (int k = here.trues; k < here.falses; ++k) {
        int at = lists[k];
        Head& stack = latest[at].head;
        int below = -1;
        if (stack.top != at + 1) {
            Entry top = latest[stack.top - 1].entry;
            below = top.depth == cur_len || top.depth == earlier ? top.below : top.depth;
        }
        latest[stack.top++].entry = {cur_len, below};
    }
    for (int k = here.falses, end = vertex[x + 1].trues; k < end; ++k) {
        int at = lists[k];
        Head& stack = latest[at].head;
        if (stack.top == at + 1) continue;
        Entry top = latest[stack.top - 1].entry;
        // Only another vertex's occurrence counts, never the vertex's own.
        int from = top.depth == cur_len || top.depth == earlier ? top.below : top.depth;
        if (from != -1) relax(stack.ans, get_max(from, cur_len));
    }
}

static void unprocess(int x) {
    for (int k = vertex[x].trues; k < vertex[x].falses; ++k) --latest[lists[k]].head.top;
}

// Visits as the recursive walk would: enter, then per child not entered yet write the edge's
// position and enter the child, and leave. (The edge back to the root of a cycle leads to a
// vertex entered already: its position would lie past the path's end, where nothing is read.)
static void dfs(int x) {
    if (used[x] != 0) return;
    used[x] = 1;
    process(x);
    int top = 0;
    walk[top] = x;
    walk_next[top++] = vertex[x].adj;
    while (top > 0) {
        int y = walk[top - 1];
        if (walk_next[top - 1] < vertex[y + 1].adj) {
            int c = adj[walk_next[top - 1]++];
            if (used[c] == 0) {
                update(cur_len, vertex[c].edge);
                ++cur_len;
                used[c] = 1;
                process(c);
                walk[top] = c;
                walk_next[top++] = vertex[c].adj;
            }
        } else {
            unprocess(y);
            if (--top > 0) --cur_len;
        }
    }
}

static void solve(int k) {
    cycle_len = cycle_start[k + 1] - cycle_start[k];
    for (int j = cycle_start[k]; j < cycle_start[k + 1]; ++j) {
        update(cur_len, vertex[cycle[j]].edge);
        ++cur_len;
        process(cycle[j]);
    }
    dfs(roots[k]);
    for (int j = cycle_start[k]; j < cycle_start[k + 1]; ++j) unprocess(cycle[j]);
    cur_len -= cycle_len;
}

int main() {
    try {
        read_number(m, "the edge count");
        for (int x = 0; x < N; ++x) p[x] = vertex[x].edge = -1;
        // Every edge names a new head, so fewer than N edges are recorded before a second
        // parent stops the run; the heads in edge order go to walk until the children are
        // laid out. Until then vertex[x].adj counts the children of x, and .trues and .falses
        // its occurrences in the lists.
        for (int j = 0; j < m; ++j) {
            read_vertex(u);
            read_vertex(v);
            --u;
            --v;
            if (p[v] != -1) fail("p[v] == -1");
            p[v] = u;
            vertex[v].edge = j;
            walk[j] = v;
            ++vertex[u].adj;
        }
        for (int x = 0, sum = 0; x <= N; ++x) {
            int children = vertex[x].adj;
            vertex[x].adj = sum;
            sum += children;
        }
        for (int x = 0; x < N; ++x) walk_next[x] = vertex[x].adj;
        for (int j = 0; j < m; ++j) adj[walk_next[p[walk[j]]]++] = walk[j];

        read_number(q, "the query count");
        if (q > N) fail("%d queries, more than %d", q, N);
        std::vector<int> true_read, false_read;  // the vertices of the lists, in reading order
        std::vector<int> true_from(q > 0 ? q + 1 : 1), false_from(q > 0 ? q + 1 : 1);
        for (int i = 0; i < q; ++i) {
            true_from[i] = static_cast<int>(true_read.size());
            read_number(t, "a list length");
            for (int k = 0; k < t; ++k) {
                read_vertex(v);
                if (true_read.size() == static_cast<size_t>(MAX_ENTRIES))
                    fail("more than %d entries in the true lists", MAX_ENTRIES);
                true_read.push_back(v - 1);
                ++vertex[v - 1].trues;
            }
            false_from[i] = static_cast<int>(false_read.size());
            read_number(t, "a list length");
            for (int k = 0; k < t; ++k) {
                read_vertex(v);
                if (false_read.size() == static_cast<size_t>(MAX_ENTRIES))
                    fail("more than %d entries in the false lists", MAX_ENTRIES);
                false_read.push_back(v - 1);
                ++vertex[v - 1].falses;
            }
        }
        check_read();  // the last word may have been cut short by a failed read
        if (q > 0) {
            true_from[q] = static_cast<int>(true_read.size());
            false_from[q] = static_cast<int>(false_read.size());
        }
        for (int x = 0; x < N; ++x)
            if (p[x] == -1) p[x] = x;
        for (int x = 0; x < N; ++x)
            if (used[x] == 0) build(x);

        // Query i's stack holds at most one entry per true-list occurrence, two for a vertex
        // on a cycle; its cell and slots follow those of query i - 1.
        int slots = 0;
        for (int i = 0; i < q; ++i) {
            head[i] = slots;
            slots += 1;
            for (int k = true_from[i]; k < true_from[i + 1]; ++k)
                slots += 1 + on_cycle[true_read[k]];
        }
        for (int x = 0, sum = 0; x <= N; ++x) {
            int in_trues = vertex[x].trues, in_falses = vertex[x].falses;
            vertex[x].trues = sum;
            vertex[x].falses = sum + in_trues;
            sum += in_trues + in_falses;
        }
        lists = new int[true_read.size() + false_read.size() + 1];
        lay_out(true_read, true_from, &Vertex::trues);
        std::vector<int>().swap(true_read);
        lay_out(false_read, false_from, &Vertex::falses);
        std::vector<int>().swap(false_read);
        latest = new Cell[slots > 0 ? slots : 1];
        for (int i = 0; i < q; ++i) latest[head[i]].head = {head[i] + 1, inf};

        for (int x = 0; x < N; ++x) used[x] = 0;
        for (int k = 0; k < root_count; ++k) solve(k);
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }

    for (int i = 0; i < q; ++i) {
        int ans = latest[head[i]].head.ans;
        std::printf("%d\n", ans == inf ? -1 : ans + 1);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
