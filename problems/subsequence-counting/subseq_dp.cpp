// Distinct non-empty subsequences of a sequence, modulo 1000000007.
// One pass: the count doubles with each value, less the count that stood
// before that value's previous occurrence (kept in a table indexed by value).
// O(n) time; two static tables of 1000005 64-bit entries.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>

const long long MOD = 1000000007;
const long long MAX_LEN = 1000005;
const long long MAX_NUM = 1000005;

long long passive[MAX_LEN];    // passive[i]: subsequences of the first i values, empty one included
long long with_tail[MAX_NUM];  // with_tail[v]: those ending with v

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "subseq_dp: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    std::ios::sync_with_stdio(false);
    if (!std::freopen("roses.in", "r", stdin)) fail("cannot open roses.in");
    if (!std::freopen("roses.out", "w", stdout)) fail("cannot create roses.out");

    int len;
    if (!(std::cin >> len)) {
        if (std::cin.bad()) fail("cannot read roses.in");
        fail("roses.in holds no length that fits in 32 bits");
    }
    if (len < 0 || len > MAX_LEN - 1) fail("length %lld outside 0..%lld", len, MAX_LEN - 1);

    passive[0] = 1;
    int cur = 0;
    for (int i = 1; i <= len; ++i) {
        if (!(std::cin >> cur)) {
            // Digits beyond 32 bits store the nearest limit, even at the end
            // of the file; a value that is missing leaves cur as it was.
            if (std::cin.bad()) fail("cannot read roses.in");
            if (std::cin.eof() && cur != INT_MAX && cur != INT_MIN)
                fail("roses.in ends after %lld of %lld values", i - 1, len);
            fail("value %lld is not an integer that fits in 32 bits", i);
        }
        if (cur < 0 || cur > MAX_NUM - 1) fail("value %lld outside 0..%lld", cur, MAX_NUM - 1);
        long long b = passive[i - 1];
        long long a = with_tail[cur];
        passive[i] = (2 * b - a + MOD) % MOD;
        with_tail[cur] = b;
    }
    std::cout << (passive[len] + MOD - 1) % MOD << "\n";
    return 0;
}
