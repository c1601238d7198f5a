// How many cyclic shifts of a string equal its least cyclic shift: as many as
// equal the string itself, each rotation told by its polynomial hashes modulo
// 1000000007 and 1000000009 (base 239), computed afresh letter by letter for
// every rotation. O(n^2) time whatever the word; a static table of 10 MB.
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

static char s[maxn + 1];  // the string, then its zero byte

[[noreturn]] __attribute__((format(printf, 1, 2))) static void fail(const char* what, ...) {
    std::fprintf(stderr, "shifts_rehash: ");
    va_list args;
    va_start(args, what);
    std::vfprintf(stderr, what, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// One word, white space before it skipped. The width (maxn) keeps the word
// inside s; a byte other than white space right after a full table means the
// word was longer. A read that failed, before the word or inside it, is
// neither an empty input nor the word's end.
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

// The hash modulo q of the rotation that starts at `from`: the sum of its
// letters times P to the power of their distance from its end.
static long long rotation_hash(int n, int from, long long q) {
    long long h = 0;
    for (int j = 0; j < n; ++j) {
        int k = from + j < n ? from + j : from + j - n;
        h = (h * P + static_cast<unsigned char>(s[k])) % q;
    }
    return h;
}

int main() {
    int n = read_word();
    if (n == 0) fail("no word in the input");
    const long long word1 = rotation_hash(n, 0, Q1), word2 = rotation_hash(n, 0, Q2);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (rotation_hash(n, i, Q1) == word1 && rotation_hash(n, i, Q2) == word2) ++count;
    std::printf("%d\n", count);
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
