// How many cyclic shifts of a string equal its least cyclic shift, by the least
// period from the prefix function, as shifts_prefix does; but the letters come
// one character at a time from the stream and end at the first non-letter, and
// both tables are 1-based. O(n) time; static tables of 10 MB and 40 MB.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int maxn = 10000000;

char letter[maxn + 1];  // letter[t]: the t-th letter read, from t = 1
int border[maxn + 1];   // border[t]: longest proper border of letters 1..t

// One line "shifts_period_chars: <what is wrong>" on standard error, then status 1.
[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::fprintf(stderr, "shifts_period_chars: ");
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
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
    // A read that failed is no end of the input.
    if (std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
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
    // The answer must reach standard output: a full disk is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail("cannot write the answer: %s", std::strerror(errno));
    return 0;
}
