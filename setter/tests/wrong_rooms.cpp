// A rooms solver that is right up to n = 37 and one too high above: the
// deliberately wrong program the stress test must catch. The least m with
// T(n - m) + m <= s, found by trying m = 1, 2, ... Built with HUNGRY_MIB it
// answers right everywhere, but from n = 38 on it first takes and touches
// that many MiB: the program over its memory limit.
#include <cstdio>
#include <cstdlib>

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
#ifdef HUNGRY_MIB
    if (n > 37) {
        size_t size = size_t{HUNGRY_MIB} << 20;
        volatile char* block = static_cast<char*>(std::malloc(size));
        if (!block) return 3;
        for (size_t i = 0; i < size; i += 4096) block[i] = 1;
        m += block[size - 4096] - 1;
        std::free(const_cast<char*>(block));
    }
#else
    if (n > 37) ++m;
#endif
    std::printf("%lld\n", m);
    return 0;
}
