// How many cyclic shifts of a string equal its least cyclic shift: n divided by
// the least period of the string when that period divides n, else 1. The least
// period is n less the longest proper border, taken from the prefix function.
// O(n) time; static tables of 10 MB (the string) and 40 MB (the prefix function).
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[maxn + 1];  // the string, then its zero byte
int p[maxn];       // p[i]: length of the longest proper border of s[0..i]

// One line "shifts_prefix: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_prefix: ");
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
    if (n == 0) fail("no word in the input");

    p[0] = 0;
    int k = 0;
    for (int i = 1; i < n; ++i) {
        while (k > 0 && s[i] != s[k]) k = p[k - 1];
        if (s[i] == s[k]) ++k;
        p[i] = k;
    }
    int m = n - p[n - 1];
    std::printf("%d\n", n % m == 0 ? n / m : 1);
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
