// Distinct non-empty subsequences of a sequence, modulo 1000000007.
// The one-pass count by value of subseq_dp, with the length starting at 0 and
// each value set to 0 before its read, reading through streams that stay
// synchronised with stdio (the slower form of stream input).
// O(n) time; two static tables of 1000005 64-bit entries.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

const long long MOD = 1000000007;
const long long MAX_LEN = 1000005;
const long long MAX_NUM = 1000005;

long long passive[MAX_LEN];    // passive[i]: subsequences of the first i values, empty one included
long long with_tail[MAX_NUM];  // with_tail[v]: those ending with v
int len;

// One line "subseq_dp_synced: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "subseq_dp_synced: ");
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

    // A failed read of text that is no number stores 0, which is the answer's
    // length then; a numeral too large for 32 bits stores its nearest limit.
    // A read error (roses.in a directory, say) is no empty file: it shows in
    // stdin, which the synchronised stream reads through.
    if (!(std::cin >> len)) {
        if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
        if (len != 0) fail("length does not fit in 32 bits");
    }
    if (len < 0 || len > MAX_LEN - 1) fail("length %d outside 0..%lld", len, MAX_LEN - 1);

    passive[0] = 1;
    int cur;
    for (int i = 1; i <= len; ++i) {
        // Once a read fails every later one does too, leaving cur at 0.
        cur = 0;
        if (!(std::cin >> cur)) {
            if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
            if (cur != 0) fail("value %d does not fit in 32 bits", i);
        }
        if (cur < 0 || cur > MAX_NUM - 1) fail("value %d outside 0..%lld", cur, MAX_NUM - 1);
        long long b = passive[i - 1];
        long long a = with_tail[cur];
        passive[i] = (2 * b - a + MOD) % MOD;
        with_tail[cur] = b;
    }
    std::cout << (passive[len] + MOD - 1) % MOD << "\n";
    // The answer must reach roses.out: a full disk is no success.
    if (!std::cout.flush()) fail("cannot write the answer: %s", std::strerror(errno));
    if (std::fclose(stdout) != 0) fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
