// Digits: the digit d written gcd(n, m) times, at most MAX_D times; for d in
// 1..9 that is the gcd of the numbers made of n and of m copies of d.
// Euclid by truncating remainders, O(log) steps; at most MAX_D formatted
// writes. O(1) memory.
#include <cctype>
#include <cstdio>
#include <cstdlib>

const int MAX_D = 1000000;

// The three numbers as text for "%lld%lld%d": a sign, at most 20 digits and a
// blank each.
const int TEXT_LEN = 3 * 22 + 1;

char text[TEXT_LEN];
int text_used = 0;

[[noreturn]] void fail(const char* what, const char* name = "", int k = 0) {
    std::fprintf(stderr, "digits_gcd: ");
    std::fprintf(stderr, what, name, k);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// Takes the next number from standard input as "%lld" or "%d" would (white
// space, a sign, digits) into `text`, refusing one beyond the range of its
// variable: scanf's conversion of such a number is undefined. Leading zeros
// are dropped, so the text stays short.
void take_number(const char* name, int k, int bits, unsigned long long largest) {
    int c = std::getchar();
    while (std::isspace(c)) c = std::getchar();
    if (c == EOF) fail("input ends before %s, number %d of 3", name, k);
    bool negative = c == '-';
    if (c == '+' || c == '-') {
        text[text_used++] = static_cast<char>(c);
        c = std::getchar();
    }
    if (!std::isdigit(c)) fail("%s, number %d of 3, is not a decimal integer", name, k);
    const unsigned long long limit = largest + (negative ? 1 : 0);
    unsigned long long value = 0;
    for (; std::isdigit(c); c = std::getchar()) {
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
    return 0;
}
