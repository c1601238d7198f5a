// Circles: the area of up to four mutually touching circles, or -1; on the
// query "I r1 r2 r3", the radius of the inner circle of three touching circles.
// Closed formulas on the triangle of centres; four circles by an area identity
// (the inner circle's three small triangles tile the big one), the inner radius
// by 100 bisection steps on that identity. O(1) time and memory.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

const double eps = 1e-9;
const long long INT_LIMIT = 2147483647;

std::vector<int> arr;
char s[30];
int n;
int r1, r2, r3;

[[noreturn]] __attribute__((format(printf, 1, 2))) void fail(const char* what, ...) {
    std::va_list args;
    va_start(args, what);
    std::fprintf(stderr, "circles_area: ");
    std::vfprintf(stderr, what, args);
    std::fprintf(stderr, "\n");
    va_end(args);
    std::exit(1);
}

// A read that came back short because it failed is no end of the input.
void check_read() {
    if (std::ferror(stdin)) {
        int e = errno;
        fail("cannot read the input: %s", std::strerror(e));
    }
}

// The next byte of standard input, or EOF at its end.
int next_char() {
    int c = std::getchar();
    if (c == EOF) check_read();
    return c;
}

// The answer is complete: it must have reached standard output.
int answered() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        int e = errno;
        fail("cannot write the answer: %s", std::strerror(e));
    }
    return 0;
}

// Reads one integer as "%d" does (white space, an optional sign, digits), but
// refuses a value beyond 32 bits before converting it. Returns 1, 0 when no
// such integer stands here, EOF when the input has ended.
int read_int(int* v) {
    int c = next_char();
    while (std::isspace(c)) c = next_char();
    if (c == EOF) return EOF;
    bool negative = c == '-';
    if (c == '+' || c == '-') c = next_char();
    if (!std::isdigit(c)) return 0;
    long long x = 0;
    for (; std::isdigit(c); c = next_char())
        if (x <= INT_LIMIT + 1) x = x * 10 + (c - '0');  // past the limit only the verdict matters
    std::ungetc(c, stdin);
    if (x > INT_LIMIT + (negative ? 1 : 0)) return 0;
    *v = static_cast<int>(negative ? -x : x);
    return 1;
}

// The k-th radius (1-based), which must be positive and leave every sum of
// two radii read so far within 32 bits, since those sums are formed in int.
int read_radius(int k, int count, int* largest) {
    int v;
    int got = read_int(&v);
    if (got == EOF) fail("input ends after %d of %d radii", k - 1, count);
    if (got == 0) fail("radius %d is not an integer that fits in 32 bits", k);
    if (v <= 0) fail("radius %d is %d, not positive", k, v);
    if (k > 1 && v > INT_LIMIT - *largest) fail("radii %d and %d sum beyond 32 bits", *largest, v);
    if (v > *largest) *largest = v;
    return v;
}

bool fequal(double a, double b) {
    return std::fabs(a - b) < eps;
}

// The area of the triangle with sides a, b, c from its angle opposite a.
double areatriagnle(double a, double b, double c) {
    double cosA = ((b * b + c * c) - a * a) / ((b + b) * c);
    double sinA = std::sqrt(1 - cosA * cosA);
    return ((b * c) * sinA) * 0.5;
}

// Zero when r0 is the inner radius of the three touching circles, positive
// below it, negative above it.
double checkCircle(int r1, int r2, int r3, double r0) {
    double S0 = areatriagnle(r1 + r2, r2 + r3, r1 + r3);
    double S1 = areatriagnle(r1 + r2, r1 + r0, r2 + r0);
    double S2 = areatriagnle(r1 + r3, r1 + r0, r3 + r0);
    double S3 = areatriagnle(r2 + r3, r2 + r0, r3 + r0);
    return ((S0 - S1) - S2) - S3;
}

// The triangle of centres plus, for each circle, its sector outside it.
double area3circles(int r1, int r2, int r3) {
    long long a = r1 + r2, b = r1 + r3, c = r2 + r3;
    double cosA = static_cast<double>(b * b + c * c - a * a) / static_cast<double>(2 * b * c);
    double cosB = static_cast<double>(c * c + a * a - b * b) / static_cast<double>(2 * a * c);
    double cosC = static_cast<double>(a * a + b * b - c * c) / static_cast<double>(2 * a * b);
    double sinA = std::sqrt(1 - cosA * cosA);
    double triangleS = (static_cast<double>(b * c) * sinA) * 0.5;
    double sectorsS = (((6.283185307179586 - std::acos(cosA)) * r3 * r3 +
                        (6.283185307179586 - std::acos(cosB)) * r2 * r2) +
                       (6.283185307179586 - std::acos(cosC)) * r1 * r1) *
                      0.5;
    return sectorsS + triangleS;
}

double areacircles(std::vector<int> rs) {
    if (rs.size() == 3) return area3circles(rs[0], rs[1], rs[2]);
    double S = 0.0;
    for (int r : rs) S = S + (r * 3.141592653589793) * r;
    return S;
}

// The lower end of the final interval: it stays on the side where the
// identity is positive, so it never exceeds the inner radius.
double bin_search(int r1, int r2, int r3) {
    double l = 0.0;
    double r = r1 > r2 ? (r1 > r3 ? r1 : r3) : (r2 > r3 ? r2 : r3);
    for (int step = 0; step < 100; ++step) {
        double m = (l + r) * 0.5;
        if (checkCircle(r1, r2, r3, m) > 0)
            l = m;
        else
            r = m;
    }
    return l;
}

int main() {
    if (std::scanf("%29s", s) != 1) {
        check_read();
        fail("empty input");
    }
    int next = next_char();
    if (next != EOF && !std::isspace(next)) fail("first token longer than %d characters", 29);
    [[maybe_unused]] int skipped = std::scanf("\n");  // the white space after the token
    check_read();

    if (s[0] == 'I') {
        int largest = 0;
        r1 = read_radius(1, 3, &largest);
        r2 = read_radius(2, 3, &largest);
        r3 = read_radius(3, 3, &largest);
        std::printf("%.20lf", bin_search(r1, r2, r3));
        return answered();
    }

    // The count from the token's leading sign and digits, 0 without digits.
    const char* p = s;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    long long count = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        count = count * 10 + (*p - '0');
        if (count > INT_LIMIT + 1) fail("count %s does not fit in 32 bits", s);
    }
    if (negative) count = -count;
    if (count > INT_LIMIT || count < -INT_LIMIT - 1) fail("count %s does not fit in 32 bits", s);
    n = static_cast<int>(count);

    if (n > 4) {
        std::printf("-1");
        return answered();
    }
    if (n < 0) fail("negative count %d", n);

    arr.resize(n);
    int largest = 0;
    for (int i = 0; i < n; ++i) arr[i] = read_radius(i + 1, n, &largest);
    std::sort(arr.begin(), arr.end(), std::greater<int>());

    if (n == 4) {
        if (!fequal(checkCircle(arr[0], arr[1], arr[2], arr[3]), 0)) {
            std::printf("-1");
            return answered();
        }
        arr.resize(3);
    }
    std::printf("%.20lf", areacircles(arr));
    return answered();
}
