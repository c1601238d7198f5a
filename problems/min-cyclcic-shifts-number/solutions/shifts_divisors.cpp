// How many cyclic shifts of a string equal its least cyclic shift: the divisors
// i of n are tried in increasing order as periods, and the first that is one
// gives n / i. O(n + n·d(n)) time, d(n) the number of divisors of n; a static
// table of 10 MB.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[maxn + 1];  // the string, then its zero byte

// One line "shifts_divisors: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_divisors: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::exit(1);
}

// One word, white space before it skipped. The width (maxn) keeps the word
// inside s; a byte other than white space right after a full table means the
// word was longer.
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
    for (int i = 1; i <= n; ++i) {
        if (n % i != 0) continue;
        bool good = true;
        for (int j = 0; j < n - i; ++j) {
            if (s[j] != s[j + i]) {
                good = false;
                break;
            }
        }
        if (good) {
            std::printf("%d\n", n / i);
            // The answer must reach standard output: a full disk is no success.
            if (std::fflush(stdout) != 0 || std::ferror(stdout))
                fail("cannot write the answer: %s", std::strerror(errno));
            return 0;
        }
    }
    // Only an empty word gets here: i = n is always a period otherwise.
    fail("false");
}
