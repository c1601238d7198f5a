// How many cyclic shifts of a string equal its least cyclic shift: every shift
// 1..n-1 is compared letter by letter with the least one found so far, and the
// equal ones are counted. O(n^2) time at worst (one repeated letter), fast when
// shifts differ early; a static table of 20 MB (the string and its copy).
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[2 * maxn];  // the string, then a copy of it: shift i is s[i..i+n-1]

// One line "shifts_naive: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_naive: ");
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

int main() {
    int n = read_word();
    for (int i = 0; i < n; ++i) s[n + i] = s[i];

    int mn = 0, cnt = 1;
    for (int i = 1; i < n; ++i) {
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
