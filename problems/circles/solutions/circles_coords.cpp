// Circles: the area of up to four mutually touching circles, or -1, and on a
// following "I" the radius of the inner circle of the three largest. Places
// the centres in the plane as intersections of circles: four circles by a
// distance test, the inner radius by 100 bisection steps on the same
// construction. O(n) time to read the radii, O(1) memory.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

const double pi = 3.141592653589793;
const long long INT_LIMIT = 2147483647;

int r[4];  // the first four radii, then sorted descending; the rest stay 0
int n, i;
char s[16];

struct vec2 {
    double x = 0, y = 0;
    vec2() {}
    vec2(double x, double y) : x(x), y(y) {}
};

vec2 operator-(vec2 p, vec2 q) {
    return vec2(p.x - q.x, p.y - q.y);
}

// As complex numbers: a turn and a stretch.
vec2 operator*(vec2 p, vec2 q) {
    return vec2(p.x * q.x - p.y * q.y, p.x * q.y + p.y * q.x);
}

[[noreturn]] __attribute__((format(printf, 1, 2))) void fail(const char* what, ...) {
    std::va_list args;
    va_start(args, what);
    std::fprintf(stderr, "circles_coords: ");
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

// The area of three mutually touching circles, the largest first: the whole
// discs, less their sectors inside the triangle of centres, plus the triangle.
double sol3(int r1, int r2, int r3) {
    int p = r1 + r2, q = r1 + r3, t = r2 + r3;
    long long p2 = 1LL * p * p, q2 = 1LL * q * q, t2 = 1LL * t * t;
    double a1 = std::acos(static_cast<double>(p2 + q2 - t2) / ((2 * static_cast<double>(p)) * q));
    double a2 = std::acos(static_cast<double>(p2 + t2 - q2) / ((2 * static_cast<double>(t)) * p));
    double a3 = std::acos(static_cast<double>(t2 + q2 - p2) / ((2 * static_cast<double>(q)) * t));
    double res = ((std::sin(a1) * p) * q - ((a1 * r1 * r1 + a2 * r2 * r2) + a3 * r3 * r3)) * 0.5;
    return static_cast<double>(1LL * r1 * r1 + 1LL * r2 * r2 + 1LL * r3 * r3) * pi + res;
}

// The meeting point of the two circles left of the way from p1 to p2, as an
// offset from p1. Circles that do not meet give a point that is not a number.
vec2 circles_intersection(vec2 p1, double r1, vec2 p2, double r2) {
    double dx = p1.x - p2.x, dy = p1.y - p2.y;
    double d = std::sqrt(dx * dx + dy * dy);
    double x = (((r1 * r1 - r2 * r2) + d * d) * 0.5) / d;
    double sinT = std::sqrt(1 - ((x * x) / r1) / r1);
    double cosT = x / r1;
    vec2 v = (p2 - p1) * vec2(r1 / d, 0);
    return vec2(cosT * v.x - sinT * v.y, cosT * v.y + v.x * sinT);
}

// Whether the fourth circle (the smallest) touches all three others: placed
// against circles 1 and 2, it must lie at distance r3 + r4 from circle 3.
bool check(int r1, int r2, int r3, int r4) {
    vec2 p1(0, 0), p2(r1 + r2, 0);
    vec2 p3 = circles_intersection(p1, r1 + r3, p2, r2 + r3);
    vec2 g = circles_intersection(p1, r1 + r4, p2, r2 + r4);
    long long d34 = r3 + r4;
    double dx = g.x - p3.x, dy = g.y - p3.y;
    return std::fabs((dx * dx + dy * dy) - static_cast<double>(d34 * d34)) < 1e-6;
}

double min(double a, double b) {
    return a < b ? a : b;
}

// A candidate against circles 1 and 2 that overlaps circle 3 is too large.
double get4(double r1, double r2, double r3) {
    vec2 p1(0, 0), p2(r1 + r2, 0);
    vec2 p3 = circles_intersection(p1, r1 + r3, p2, r2 + r3);
    double l = 0.1, r = min(r1, min(r2, r3));
    for (int step = 0; step < 100; ++step) {
        double m = (l + r) * 0.5;
        vec2 g = circles_intersection(p1, r1 + m, p2, r2 + m);
        double dx = g.x - p3.x, dy = g.y - p3.y;
        if (dx * dx + dy * dy < (r3 + m) * (r3 + m))
            r = m;
        else
            l = m;
    }
    double r4 = (l + r) * 0.5;
    return r4;
}

int main() {
    int got = read_int(&n);
    if (got == EOF) fail("empty input");
    if (got == 0) fail("count is not an integer that fits in 32 bits");
    if (n < 0) fail("negative count %d", n);

    // Every radius is checked, the discarded ones too: each must be positive
    // and every sum of two must fit in 32 bits, as the sums are formed in int.
    int largest = 0;
    for (i = 0; i < n; ++i) {
        int v;
        got = read_int(&v);
        if (got == EOF) fail("input ends after %d of %d radii", i, n);
        if (got == 0) fail("radius %d is not an integer that fits in 32 bits", i + 1);
        if (v <= 0) fail("radius %d is %d, not positive", i + 1, v);
        if (i > 0 && v > INT_LIMIT - largest)
            fail("radii %d and %d sum beyond 32 bits", largest, v);
        if (v > largest) largest = v;
        if (i < 4) r[i] = v;
    }
    [[maybe_unused]] int skipped = std::scanf("\n");  // the white space after the radii
    check_read();
    std::sort(r, r + 4, std::greater<int>());  // the 0 entries no radius reached stay last

    if (n <= 2) {
        long long squares = 0;
        for (int k = 0; k < n; ++k) squares += 1LL * r[k] * r[k];
        std::printf("%.10lf\n", static_cast<double>(squares) * pi);
    } else if (n == 3 || (n == 4 && check(r[0], r[1], r[2], r[3]))) {
        std::printf("%.10lf\n", sol3(r[0], r[1], r[2]));
    } else {
        std::printf("-1\n");
    }

    // The answer above stands whatever follows; a bad token is reported after it.
    if (std::scanf("%15s", s) == 1) {
        int next = next_char();
        if (next != EOF && !std::isspace(next))
            fail("token after the instance longer than %d characters", 15);
        if (s[0] == 'I') {
            if (n < 3) fail("inner-radius query after %d radii, needs three", n);
            if (n > 4) fail("inner-radius query after %d radii, only four are kept", n);
            std::printf("%.10lf\n", get4(r[0], r[1], r[2]));
        }
    } else {
        check_read();
    }
    return answered();
}
