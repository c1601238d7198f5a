// How many cyclic shifts of a string equal its least cyclic shift, by the least
// period from the prefix function, as shifts_prefix does; but the letters come
// one character at a time from the stream and end at the first non-letter, and
// both tables are 1-based. O(n) time; static tables of 10 MB and 40 MB.
#include <cstdio>
#include <cstdlib>

const int maxn = 10000000;

char letter[maxn + 1];  // letter[t]: the t-th letter read, from t = 1
int border[maxn + 1];   // border[t]: longest proper border of letters 1..t

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "shifts_period_chars: %s\n", what);
    std::exit(1);
}

int main() {
    // The end test comes before every read, so a final line end is optional;
    // at the end getc gives EOF, which is no letter either.
    int n = 0;
    while (!std::feof(stdin)) {
        int c = std::getc(stdin);
        if (c < 'a' || c > 'z') break;
        if (n == maxn) fail("more than 10000000 letters");
        letter[++n] = static_cast<char>(c);
    }
    if (n == 0) fail("no letter at the start of the input");

    border[1] = 0;
    int k = 0;
    for (int i = 2; i <= n; ++i) {
        while (k > 0 && letter[k + 1] != letter[i]) k = border[k];
        if (letter[k + 1] == letter[i]) ++k;
        border[i] = k;
    }
    long long m = n - border[n];
    long long answer = n % m != 0 ? 1 : n / m;
    std::printf("%lld\n", answer);
    return 0;
}
