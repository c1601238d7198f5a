// A rooms solver that is right up to n = 37 and one too high above: the
// deliberately wrong program the stress test must catch. The least m with
// T(n - m) + m <= s, found by trying m = 1, 2, ...
#include <cstdio>

int main() {
    long long n = 0, s = 0;
    if (std::scanf("%lld %lld", &n, &s) != 2 || n < 1 || n > 100000 || s < n) return 1;
    long long total = n * (n + 1) / 2, m = 0;
    if (s > total) {
        m = 1;
    } else if (s < total) {
        m = 1;
        while ((n - m) * (n - m + 1) / 2 + m > s) ++m;
    }
    if (n > 37) ++m;
    std::printf("%lld\n", m);
    return 0;
}
