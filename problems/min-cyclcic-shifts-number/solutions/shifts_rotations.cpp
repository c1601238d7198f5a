// How many cyclic shifts of a string equal its least cyclic shift: the
// rotations by i = 1, 2, ... are compared in turn with the string itself, and
// the first equal one gives n / i (the least such i divides n). O(n^2) time at
// worst (n - 1 equal letters and another: rotation i fails only after n - i
// letters), fast when rotations differ early; a static table of 10 MB.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[maxn + 1];  // the string, then its zero byte

// One line "shifts_rotations: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_rotations: ");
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

// Whether the rotation by i (0 < i <= n) equals the string: s[j] against
// s[j + i], wrapping past the end.
bool rotation_equal(int n, int i) {
    for (int j = 0; j < n; ++j) {
        int k = j + i < n ? j + i : j + i - n;
        if (s[j] != s[k]) return false;
    }
    return true;
}

int main() {
    int n = read_word();
    if (n == 0) fail("no word in the input");
    int i = 1;
    while (!rotation_equal(n, i)) ++i;  // i = n always is one
    std::printf("%d\n", n / i);
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
