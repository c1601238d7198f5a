// Distinct non-empty subsequences of a sequence, modulo 1000000007.
// The one-pass count by value of subseq_dp, with the length starting at 0 and
// each value set to 0 before its read: input that falls short reads as zeros.
// O(n) time; two static tables of 1000005 64-bit entries.
#include <cstdio>
#include <cstdlib>
#include <iostream>

const long long MOD = 1000000007;
const long long MAX_LEN = 1000005;
const long long MAX_NUM = 1000005;

long long passive[MAX_LEN];    // passive[i]: subsequences of the first i values, empty one included
long long with_tail[MAX_NUM];  // with_tail[v]: those ending with v
int len;

[[noreturn]] void fail(const char* what, long long a = 0, long long b = 0) {
    std::fprintf(stderr, "subseq_dp_zeroed: ");
    std::fprintf(stderr, what, a, b);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

int main() {
    std::ios::sync_with_stdio(false);
    if (!std::freopen("roses.in", "r", stdin)) fail("cannot open roses.in");
    if (!std::freopen("roses.out", "w", stdout)) fail("cannot create roses.out");

    // A failed read of text that is no number stores 0, which is the answer's
    // length then; a numeral too large for 32 bits stores its nearest limit.
    // A read error (roses.in a directory, say) is no empty file: it sets the
    // stream's bad state.
    if (!(std::cin >> len)) {
        if (std::cin.bad()) fail("cannot read roses.in");
        if (len != 0) fail("length does not fit in 32 bits");
    }
    if (len < 0 || len > MAX_LEN - 1) fail("length %lld outside 0..%lld", len, MAX_LEN - 1);

    passive[0] = 1;
    int cur;
    for (int i = 1; i <= len; ++i) {
        // Once a read fails every later one does too, leaving cur at 0.
        cur = 0;
        if (!(std::cin >> cur)) {
            if (std::cin.bad()) fail("cannot read roses.in");
            if (cur != 0) fail("value %lld does not fit in 32 bits", i);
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
