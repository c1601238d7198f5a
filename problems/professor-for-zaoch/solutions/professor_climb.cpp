// Professor queries: for each query, the least number of leading edges after which some
// false-list vertex is reachable from a different true-list vertex (every vertex has one parent).
// Each query on its own, as it is read: from each false-list vertex the parents are followed
// up, keeping the largest edge number passed, until a vertex of the true list (the vertex's own
// occurrences aside), the top of a tree, or a vertex met already on this climb (once around a
// cycle). O(m + the climbs' lengths) time: up to a path's length per false-list entry, about
// 2.5 * 10^11 steps for 500000 queries at the foot of a chain of 500000 edges; about 20 MB of
// fixed tables, plus one query's lists.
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
// Entries of each kind of list, in all, as many as the offline solver takes.
const int MAX_ENTRIES = (INT_MAX - N) / 2;

static int p[N];          // parent, -1 for none
static int edge_num[N];   // the number of the edge that gave the vertex its parent, or -1
static int in_trues[N];   // 1 + the last query whose true list names the vertex
static unsigned seen[N];  // the last climb that passed the vertex
static unsigned climbs;   // climbs so far, one per false-list entry

static int m, q, t, u, v;

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char* what, ...) {
    std::fprintf(stderr, "professor_climb: ");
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

// Query i's answer less one (inf for none): the least, over its false-list vertices, of the
// largest edge number on the climb from the vertex up to the nearest other vertex of its true
// list.
static int answer(int i, const std::vector<int>& trues, const std::vector<int>& falses) {
    for (int x : trues) in_trues[x] = i + 1;
    int best = inf;
    for (int f : falses) {
        ++climbs;
        seen[f] = climbs;
        int most = -inf;
        for (int x = f; edge_num[x] != -1;) {
            if (edge_num[x] > most) most = edge_num[x];
            x = p[x];
            if (seen[x] == climbs) break;
            seen[x] = climbs;
            if (in_trues[x] == i + 1) {
                relax(best, most);
                break;
            }
        }
    }
    return best;
}

// Reads one list (its length, then its vertices, 0-based) into `list`; `total` counts the
// entries of lists of its kind so far.
static void read_list(std::vector<int>& list, long long& total, const char* kind) {
    list.clear();
    read_number(t, "a list length");
    for (int k = 0; k < t; ++k) {
        read_vertex(v);
        if (total == MAX_ENTRIES) fail("more than %d entries in the %s lists", MAX_ENTRIES, kind);
        ++total;
        list.push_back(v - 1);
    }
}

int main() {
    std::vector<int> answers;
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
        }
        read_number(q, "the query count");
        if (q > N) fail("%d queries, more than %d", q, N);
        std::vector<int> trues, falses;
        long long true_total = 0, false_total = 0;
        for (int i = 0; i < q; ++i) {
            read_list(trues, true_total, "true");
            read_list(falses, false_total, "false");
            answers.push_back(answer(i, trues, falses));
        }
        check_read();  // the last word may have been cut short by a failed read
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    }

    // Nothing is printed before all input is read: a fault found late leaves no answers.
    for (int ans : answers) std::printf("%d\n", ans == inf ? -1 : ans + 1);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
