// How many cyclic shifts of a string equal its least cyclic shift: the divisors
// i of n are tried in increasing order as periods, and the first that is one
// gives n / i. O(n + n·d(n)) time, d(n) the number of divisors of n; a static
// table of 10 MB.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[maxn + 1];  // the string, then its zero byte

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "shifts_divisors: %s\n", what);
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
            return 0;
        }
    }
    // Only an empty word gets here: i = n is always a period otherwise.
    fail("false");
}
