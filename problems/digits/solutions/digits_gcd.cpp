// Digits: the digit d written gcd(n, m) times, at most MAX_D times; for d in
// 1..9 that is the gcd of the numbers made of n and of m copies of d.
// Euclid by truncating remainders, O(log) steps; at most MAX_D formatted
// writes. O(1) memory.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int MAX_D = 1000000;

// The three numbers as text for "%lld%lld%d": a sign, at most 20 digits and a
// blank each.
const int TEXT_LEN = 3 * 22 + 1;

char text[TEXT_LEN];
int text_used = 0;

[[noreturn]] static void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void fail(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::fprintf(stderr, "digits_gcd: ");
    std::vfprintf(stderr, fmt, args);
    std::fprintf(stderr, "\n");
    va_end(args);
    std::exit(1);
}

// The next byte of standard input, or EOF at its end; a read that failed is
// no end of the input.
static int next_char() {
    int c = std::getchar();
    if (c == EOF && std::ferror(stdin)) {
        int e = errno;
        fail("cannot read the input: %s", std::strerror(e));
    }
    return c;
}

// Takes the next number from standard input as "%lld" or "%d" would (white
// space, a sign, digits) into `text`, refusing one beyond the range of its
// variable: scanf's conversion of such a number is undefined. Leading zeros
// are dropped, so the text stays short.
void take_number(const char* name, int k, int bits, unsigned long long largest) {
    int c = next_char();
    while (std::isspace(c)) c = next_char();
    if (c == EOF) fail("input ends before %s, number %d of 3", name, k);
    bool negative = c == '-';
    if (c == '+' || c == '-') {
        text[text_used++] = static_cast<char>(c);
        c = next_char();
    }
    if (!std::isdigit(c)) fail("%s, number %d of 3, is not a decimal integer", name, k);
    const unsigned long long limit = largest + (negative ? 1 : 0);
    unsigned long long value = 0;
    for (; std::isdigit(c); c = next_char()) {
        unsigned digit = static_cast<unsigned>(c - '0');
        if (value > (limit - digit) / 10) fail("%s does not fit in %d bits", name, bits);
        value = value * 10 + digit;
    }
    std::ungetc(c, stdin);
    text_used += std::snprintf(text + text_used, TEXT_LEN - text_used, "%llu ", value);
}

// a % -1 is 0, but the division behind it traps when a is the least value.
long long gcd(long long a, long long b) {
    while (b != 0) {
        long long r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

int main() {
    long long n, m;
    int d;
    take_number("n", 1, 64, 9223372036854775807ULL);
    take_number("m", 2, 64, 9223372036854775807ULL);
    take_number("d", 3, 32, 2147483647ULL);
    if (std::sscanf(text, "%lld%lld%d", &n, &m, &d) != 3) fail("cannot read n, m and d");

    long long len = gcd(n, m);
    if (len > MAX_D) len = MAX_D;
    for (long long i = 0; i < len; ++i) std::printf("%d", d);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}
