// Distinct non-empty subsequences of a sequence, modulo 1000000007.
// One pass keeping the latest position of every value and the count before
// every position: the count doubles, less the count before the value's
// previous occurrence. File streams opened at start-up; 32-bit arithmetic.
// O(n) time; 4 bytes per position plus a table of 1000001 positions.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

const int MAX = 1000000;
const int M = 1000000007;

// Both are opened at start-up, roses.in then roses.out, so that a roses.out of
// an earlier run is emptied whatever the input turns out to be; main reports
// a file that did not open, with the reason kept here.
std::ifstream in("roses.in");
int in_error = errno;
std::ofstream out("roses.out");
int out_error = errno;

// Held in static storage, so that memory a diagnostic leaves behind at exit
// is still reachable, not leaked.
int* f;     // f[i]: the count before position i
int* last;  // last[v]: the latest position of v; -1: not seen yet

// One line "subseq_last_stream: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "subseq_last_stream: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

int main() {
    if (!in.is_open()) fail("cannot open roses.in: %s", std::strerror(in_error));
    if (!out.is_open()) fail("cannot create roses.out: %s", std::strerror(out_error));

    int n;
    if (!(in >> n)) {
        if (in.bad()) fail("cannot read the input: %s", std::strerror(errno));
        fail("roses.in holds no length that fits in 32 bits");
    }
    if (n < 0) fail("length %d is negative", n);

    // calloc's zero pages are touched only as values arrive, so a length in the
    // billions with few values behind it ends at the first missing one instead
    // of filling gigabytes first.
    f = static_cast<int*>(std::calloc(n, sizeof(int)));
    if (n > 0 && !f) fail("no memory for %d positions", n);
    last = static_cast<int*>(std::malloc((MAX + 1) * sizeof(int)));
    if (!last) fail("no memory for the table of last positions");
    std::fill(last, last + MAX + 1, -1);

    int ans = 1;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (!(in >> x)) {
            // Digits beyond 32 bits store the nearest limit, even at the end
            // of the file; a value that is missing leaves x as it was.
            if (in.bad()) fail("cannot read the input: %s", std::strerror(errno));
            if (in.eof() && x != INT_MAX && x != INT_MIN)
                fail("roses.in ends after %d of %d values", i, n);
            fail("value %d is not an integer that fits in 32 bits", i + 1);
        }
        if (x < 0 || x > MAX) fail("value %d outside 0..%d", x, MAX);
        f[i] = ans;
        int p = last[x] >= 0 ? f[last[x]] : 0;
        ans = ((2 * ans) % M - p + M) % M;  // at most 2 * M - 1: fits in 32 bits
        last[x] = i;
    }
    out << (ans + M - 1) % M << std::endl;
    // The answer must reach roses.out: a full disk is no success.
    if (!out) fail("cannot write the answer: %s", std::strerror(errno));
    out.close();
    if (!out) fail("cannot write the answer: %s", std::strerror(errno));

    std::free(f);
    std::free(last);
    return 0;
}
