// How many cyclic shifts of a string equal its least cyclic shift: every shift
// 1..n-1 is compared letter by letter with the least one found so far, and the
// equal ones are counted. O(n^2) time at worst (one repeated letter), fast when
// shifts differ early; a static table of 20 MB (the string and its copy).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char s[2 * maxn];  // the string, then a copy of it: shift i is s[i..i+n-1]

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "shifts_naive: %s\n", what);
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
    return 0;
}
