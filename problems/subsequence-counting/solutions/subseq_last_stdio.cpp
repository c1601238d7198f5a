// Distinct non-empty subsequences of a sequence, modulo 1000000007.
// One pass keeping the latest position of every value and the count before
// every position: the count doubles, less the count before the value's
// previous occurrence. Format-string input and output; 32-bit arithmetic.
// O(n) time; 4 bytes per position plus a table of 1000001 positions.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int MAX = 1000000;
const int M = 1000000007;

// Held in static storage, so that memory a diagnostic leaves behind at exit
// is still reachable, not leaked.
int* f;     // f[i]: the count before position i
int* last;  // last[v]: the latest position of v; -1: not seen yet

// One line "subseq_last_stdio: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "subseq_last_stdio: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

int main() {
    // roses.in, then roses.out, are opened before anything is read, so that a
    // roses.out of an earlier run is emptied whatever the input turns out to be.
    const bool in_opened = std::freopen("roses.in", "r", stdin) != nullptr;
    const int in_error = errno;
    const bool out_opened = std::freopen("roses.out", "w", stdout) != nullptr;
    const int out_error = errno;
    if (!in_opened) fail("cannot open roses.in: %s", std::strerror(in_error));
    if (!out_opened) fail("cannot create roses.out: %s", std::strerror(out_error));

    // Numbers are read 64 bits wide and narrowed after a range check: "%d"
    // would silently wrap a numeral beyond 32 bits (4294967297 reads as 1).
    long long v;
    if (std::scanf("%lld", &v) != 1) {
        if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
        fail("roses.in holds no length that fits in 32 bits");
    }
    if (v < INT_MIN || v > INT_MAX) fail("roses.in holds no length that fits in 32 bits");
    int n = static_cast<int>(v);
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
    int x;
    for (int i = 0; i < n; ++i) {
        int read = std::scanf("%lld", &v);
        if (read == EOF && std::ferror(stdin))
            fail("cannot read the input: %s", std::strerror(errno));
        if (read == EOF) fail("roses.in ends after %d of %d values", i, n);
        if (read != 1) fail("value %d is not an integer", i + 1);
        if (v < 0 || v > MAX) {
            if (v < INT_MIN || v > INT_MAX) fail("value %d does not fit in 32 bits", i + 1);
            fail("value %lld outside 0..%d", v, MAX);
        }
        x = static_cast<int>(v);
        f[i] = ans;
        int p = last[x] >= 0 ? f[last[x]] : 0;
        ans = ((2 * ans) % M - p + M) % M;  // at most 2 * M - 1: fits in 32 bits
        last[x] = i;
    }
    std::printf("%d\n", (ans + M - 1) % M);
    // The answer must reach roses.out: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    if (std::fclose(stdout) != 0) fail("cannot write the answer: %s", std::strerror(errno));

    std::free(f);
    std::free(last);
    return 0;
}
