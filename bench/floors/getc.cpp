// Floor for the character-stream read: one character at a time from standard
// input with an end test before every read, stopping at the first byte that is
// not a lowercase letter, and nothing else.
#include <cstdio>

int main() {
    long long n = 0;
    while (!std::feof(stdin)) {
        int c = std::getc(stdin);
        if (c < 'a' || c > 'z') break;
        ++n;
    }
    std::printf("%lld\n", n);
    return 0;
}
