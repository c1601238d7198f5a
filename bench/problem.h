// What a problem's folder gives the bench: its shapes and its plan rows, in
// problems/<name>/bench.cpp as bench::ProblemBench bench::bench_of_<name>(),
// '-' in the name written '_'; the problem's
// CMakeLists.txt registers the file with add_bench(bench.cpp), and CMake
// writes the table that lists them. The helpers below make the rows' sizes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "plan.h"
#include "shapes.h"

namespace bench {

struct ProblemBench {
    std::map<std::string, Shape> shapes;  // keys: the shapes' names, the problem's prefix first
    std::vector<Series> rows;             // one per series, in the report's order
};

// The registered problems' benches, in the manifest's order (the table CMake writes).
const std::vector<ProblemBench (*)()>& registered_benches();

// limit, limit/2, limit/4, ... (count sizes), ascending.
inline std::vector<long long> halvings(long long limit, int count) {
    std::vector<long long> v;
    for (int k = count - 1; k >= 0; --k) v.push_back(limit >> k);
    return v;
}

// from, from*factor, ... up to limit (limit itself last if not reached exactly).
inline std::vector<long long> growing(long long from, long long limit, long long factor = 2) {
    std::vector<long long> v;
    for (long long x = from; x <= limit; x *= factor) {
        v.push_back(x);
        if (x > limit / factor) break;
    }
    if (v.back() != limit) v.push_back(limit);
    return v;
}

// from, from + 1, ..., to.
inline std::vector<long long> steps(long long from, long long to) {
    std::vector<long long> v;
    for (long long x = from; x <= to; ++x) v.push_back(x);
    return v;
}

}  // namespace bench
