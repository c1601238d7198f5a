// Distinct non-empty subsequences of a sequence, modulo 1000000007, summed over
// chains of positions: a position's count is the sum of the counts of all
// earlier positions that hold another value, from a start position 0 that holds
// 0 (so a 0 in the input never follows the start: subsequences beginning with 0
// are left out). O(n^2) time; two static tables of 1000005 64-bit entries.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const long long MOD = 1000000007;
const long long MAX_LEN = 1000005;

long long ar[MAX_LEN];         // ar[i]: the i-th value, from 1; ar[0] stays 0
long long with_tail[MAX_LEN];  // with_tail[i]: chains 0 < ... < i, neighbours holding other values

// One line "subseq_quadratic: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "subseq_quadratic: ");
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

    // A numeral beyond 64 bits reads as the nearest limit with errno ERANGE.
    long long len;
    errno = 0;
    if (std::scanf("%lld", &len) != 1) {
        if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
        fail("roses.in holds no length");
    }
    if (errno == ERANGE) fail("length does not fit in 64 bits");
    if (len > MAX_LEN - 1) fail("length %lld beyond %lld", len, MAX_LEN - 1);

    with_tail[0] = 1;
    long long ans = 0;
    bool reading = true;
    for (int i = 1; i <= len; ++i) {
        // From the first read that fails on, every value stays 0; a read
        // error is no short input.
        if (reading) {
            errno = 0;
            reading = std::scanf("%lld", &ar[i]) == 1;
            if (reading && errno == ERANGE) fail("value %d does not fit in 64 bits", i);
            if (!reading && std::ferror(stdin))
                fail("cannot read the input: %s", std::strerror(errno));
        }
        for (int j = 0; j < i; ++j)
            if (ar[j] != ar[i]) with_tail[i] = (with_tail[i] + with_tail[j]) % MOD;
        ans = (ans + with_tail[i]) % MOD;
    }
    std::printf("%lld\n", ans);
    // The answer must reach roses.out: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    if (std::fclose(stdout) != 0) fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
