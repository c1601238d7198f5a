// How many cyclic shifts of a string equal its least cyclic shift: every shift
// is compared letter by letter with the least one found so far, as in
// shifts_naive, but in an order shuffled by rand() seeded with 239; the order
// changes the running time, never the count. O(n^2) time at worst; static
// tables of 20 MB (the string and its copy) and 40 MB (the order).
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

const int maxn = 10000000;

char s[2 * maxn];  // the string, then a copy of it: shift i is s[i..i+n-1]
int p[maxn];       // p[1..n-1]: the order of the candidates

// One line "shifts_naive_shuffled: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_naive_shuffled: ");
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

// A number from 0 to k-1 out of two draws, the first the low part.
long long rnd(long long k) {
    long long a = std::rand();
    long long b = std::rand();
    long long v = b * 2147483647 + a;
    return v % k;
}

int main() {
    std::srand(239);
    int n = read_word();
    if (n == 0) fail("no word in the input");
    for (int i = 0; i < n; ++i) s[n + i] = s[i];

    for (int i = 1; i < n; ++i) p[i] = i;
    for (int t = 2; t < n; ++t) {
        int x = static_cast<int>(rnd(t));
        std::swap(p[t], p[1 + x]);
    }

    int mn = 0, cnt = 1;
    for (int i1 = 1; i1 < n; ++i1) {
        int i = p[i1];
        int j = 0;
        for (; j < n; ++j) {
            signed char a = static_cast<signed char>(s[i + j]);
            signed char b = static_cast<signed char>(s[mn + j]);
            if (a != b) {
                if (a < b) {
                    mn = i;
                    cnt = 1;
                }
                break;
            }
        }
        if (j == n) ++cnt;
    }
    std::printf("%d\n", cnt);
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
