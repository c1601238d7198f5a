// How many cyclic shifts of a string equal its least cyclic shift: each shift
// is compared with the least one found so far by a binary search for their
// common prefix over one polynomial hash modulo 1000000007, then by the letter
// after it. O(n log n) time; about 140 MB of static tables.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;
const long long Q1 = 1000000007;
const long long P = 239;

char s[2 * maxn];      // the string, then a copy of it: shift i is s[i..i+n-1]
int stp1[maxn + 1];    // P^i mod Q1
int h1[2 * maxn + 1];  // h1[i]: sum of s[t]·P^(t-i), t = i..2n-1, mod Q1

// One line "shifts_hash_single: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_hash_single: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

// One word, white space before it skipped. The width (maxn) keeps the word
// inside the first half of s; a byte other than white space right after a full
// half means the word was longer.
int read_word() {
    if (std::scanf("%10000000s", s) == 1) {
        int next = std::getchar();
        if (next != EOF && !std::isspace(next)) fail("word longer than 10000000 bytes");
    }
    // A read that failed is no end of the input.
    if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
    return static_cast<int>(std::strlen(s));
}

// The substrings of length len at l and r hash alike: the hash at x is
// h1[x] - h1[x+len]·P^len, and the difference of the two is a multiple of Q1
// (a remainder of 0, whatever its sign). Residues lie strictly between -Q1 and
// Q1, so each difference of two fits 32 bits, and the whole sum 64.
bool eq(int l, int r, int len) {
    long long d = static_cast<long long>(h1[l] - h1[r]) +
                  static_cast<long long>(h1[r + len] - h1[l + len]) * stp1[len];
    return d % Q1 == 0;
}

int main() {
    int n = read_word();
    for (int i = 0; i < n; ++i) s[n + i] = s[i];

    stp1[0] = 1;
    for (int i = 1; i <= n; ++i) stp1[i] = static_cast<int>(stp1[i - 1] * P % Q1);
    h1[2 * n] = 0;
    for (int i = 2 * n - 1; i >= 0; --i) {
        long long c = static_cast<signed char>(s[i]);
        h1[i] = static_cast<int>((h1[i + 1] * P + c) % Q1);
    }

    int mn = 0, cnt = 1;
    for (int j = 1; j < n; ++j) {
        int l = 0, r = n;
        while (l < r) {
            int m = (l + r + 1) / 2;
            if (eq(j, mn, m))
                l = m;
            else
                r = m - 1;
        }
        if (l == n) {
            ++cnt;
        } else if (static_cast<signed char>(s[j + l]) < static_cast<signed char>(s[mn + l])) {
            mn = j;
            cnt = 1;
        }
    }
    std::printf("%d\n", cnt);
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
