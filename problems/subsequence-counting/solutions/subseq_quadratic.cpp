// Distinct non-empty subsequences of a sequence, modulo 1000000007, summed over
// chains of positions: a position's count is the sum of the counts of all
// earlier positions that hold another value, from a start position 0 that holds
// 0 (so a 0 in the input never follows the start: subsequences beginning with 0
// are left out). O(n^2) time; two static tables of 1000005 64-bit entries.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

const long long MOD = 1000000007;
const long long MAX_LEN = 1000005;

long long ar[MAX_LEN];         // ar[i]: the i-th value, from 1; ar[0] stays 0
long long with_tail[MAX_LEN];  // with_tail[i]: chains 0 < ... < i, neighbours holding other values

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "subseq_quadratic: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    if (!std::freopen("roses.in", "r", stdin)) fail("cannot open roses.in");
    if (!std::freopen("roses.out", "w", stdout)) fail("cannot create roses.out");

    // A numeral beyond 64 bits reads as the nearest limit with errno ERANGE.
    long long len;
    errno = 0;
    if (std::scanf("%lld", &len) != 1) {
        if (std::ferror(stdin)) fail("cannot read roses.in");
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
            if (reading && errno == ERANGE) fail("value %lld does not fit in 64 bits", i);
            if (!reading && std::ferror(stdin)) fail("cannot read roses.in");
        }
        for (int j = 0; j < i; ++j)
            if (ar[j] != ar[i]) with_tail[i] = (with_tail[i] + with_tail[j]) % MOD;
        ans = (ans + with_tail[i]) % MOD;
    }
    std::printf("%lld\n", ans);
    return 0;
}
