// Floor for format-string input: reads every number with "%d" (or "%lld")
// and does nothing else (a checksum keeps the reads from being dropped).
//
//   floor_scanf [roses] [ll]
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool roses = false, wide = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "roses") == 0) roses = true;
        if (std::strcmp(argv[i], "ll") == 0) wide = true;
    }
    if (roses) {
        if (!std::freopen("roses.in", "r", stdin) || !std::freopen("roses.out", "w", stdout)) {
            return 1;
        }
    }
    unsigned long long sum = 0;
    if (wide) {
        long long x;
        while (std::scanf("%lld", &x) == 1) sum = sum * 31 + static_cast<unsigned long long>(x);
    } else {
        int x;
        while (std::scanf("%d", &x) == 1) sum = sum * 31 + static_cast<unsigned long long>(x);
    }
    std::printf("%llu\n", sum);
    return 0;
}
