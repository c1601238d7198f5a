// How many cyclic shifts of a string equal its least cyclic shift: each shift
// is compared with the least one found so far by a binary search for their
// common prefix over polynomial hashes modulo 1000000007 and 1000000009, then
// by the letter after it. O(n log n) time; about 260 MB of static tables.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;
const long long Q1 = 1000000007;
const long long Q2 = 1000000009;
const long long P = 239;

static char s[2 * maxn];      // the string, then a copy of it: shift i is s[i..i+n-1]
static int stp1[maxn + 1];    // P^i mod Q1
static int stp2[maxn + 1];    // P^i mod Q2
static int h1[2 * maxn + 1];  // h1[i]: sum of s[t]·P^(t-i), t = i..2n-1, mod Q1
static int h2[2 * maxn + 1];  // the same mod Q2

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char* what, ...) {
    std::fprintf(stderr, "shifts_hash_double: ");
    va_list args;
    va_start(args, what);
    std::vfprintf(stderr, what, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// One word, white space before it skipped. The width (maxn) keeps the word
// inside the first half of s; a byte other than white space right after a full
// half means the word was longer. A read that failed, before the word or inside
// it, is neither an empty input nor the word's end.
static int read_word() {
    if (std::scanf("%10000000s", s) == 1) {
        int next = std::getchar();
        if (next != EOF && !std::isspace(next)) fail("word longer than 10000000 bytes");
    }
    if (std::ferror(stdin)) {
        int e = errno;
        fail("cannot read the input: %s", std::strerror(e));
    }
    return static_cast<int>(std::strlen(s));
}

// The substrings of length len at l and r hash alike modulo q: the hash at x is
// h[x] - h[x+len]·P^len, and the difference of the two is a multiple of q
// (a remainder of 0, whatever its sign). Residues lie strictly between -q and
// q, so each difference of two fits 32 bits, and the whole sum 64. The modulus
// is a constant of each instance, so the remainder is a multiplication rather
// than a division.
template <long long q>
static bool eq_mod(const int* h, const int* stp, int l, int r, int len) {
    long long d = static_cast<long long>(h[l] - h[r]) +
                  static_cast<long long>(h[r + len] - h[l + len]) * stp[len];
    return d % q == 0;
}

// Q2 is tested only when Q1 already agrees.
static bool eq(int l, int r, int len) {
    return eq_mod<Q1>(h1, stp1, l, r, len) && eq_mod<Q2>(h2, stp2, l, r, len);
}

int main() {
    int n = read_word();
    for (int i = 0; i < n; ++i) s[n + i] = s[i];

    stp1[0] = stp2[0] = 1;
    for (int i = 1; i <= n; ++i) {
        stp1[i] = static_cast<int>(stp1[i - 1] * P % Q1);
        stp2[i] = static_cast<int>(stp2[i - 1] * P % Q2);
    }
    h1[2 * n] = h2[2 * n] = 0;
    for (int i = 2 * n - 1; i >= 0; --i) {
        long long c = static_cast<signed char>(s[i]);
        h1[i] = static_cast<int>((h1[i + 1] * P + c) % Q1);
        h2[i] = static_cast<int>((h2[i + 1] * P + c) % Q2);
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
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
