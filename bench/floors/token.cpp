// Floor for the token read: one word read with "%s" into a static table of
// 10000001 bytes, as the string solvers read it, and nothing else.
#include <cstdio>
#include <cstring>

const int maxn = 10000000;
char s[maxn + 1];

int main() {
    if (std::scanf("%10000000s", s) != 1) return 1;
    std::printf("%zu\n", std::strlen(s));
    return 0;
}
