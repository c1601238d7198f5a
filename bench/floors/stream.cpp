// Floor for formatted stream extraction: reads every number of the input the
// way the stream solvers do and does nothing else (a checksum keeps the reads
// from being dropped).
//
//   floor_stream [roses] [sync] int|ll|double
//
// "roses": reopen standard input on roses.in and standard output on
// roses.out first. "sync": leave the streams synchronised with the
// format-string layer (the default of the language); without it they are
// detached, as in the fast stream solvers.
#include <cstdio>
#include <cstring>
#include <iostream>

template <class T>
unsigned long long read_all() {
    unsigned long long sum = 0;
    T x;
    while (std::cin >> x) sum = sum * 31 + static_cast<unsigned long long>(x);
    return sum;
}

int main(int argc, char** argv) {
    bool roses = false, sync = false;
    const char* type = "int";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "roses") == 0) {
            roses = true;
        } else if (std::strcmp(argv[i], "sync") == 0) {
            sync = true;
        } else {
            type = argv[i];
        }
    }
    if (!sync) std::ios::sync_with_stdio(false);
    if (roses) {
        if (!std::freopen("roses.in", "r", stdin) || !std::freopen("roses.out", "w", stdout)) {
            return 1;
        }
    }
    unsigned long long sum = std::strcmp(type, "ll") == 0       ? read_all<long long>()
                             : std::strcmp(type, "double") == 0 ? read_all<double>()
                                                                : read_all<int>();
    std::cout << sum << "\n";
    return 0;
}
