// What the subsequence-counting tests share: where the solvers read and
// answer, the solvers with their limits and the brute force. The table rows
// are the harness's (tables.h).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace subsequence_tests {

inline const long long MOD = 1000000007;

// Every solver reads roses.in and writes its answer to roses.out.
inline const harness::Io kRoses{"roses.in", "roses.out"};

// The solver on this roses.in (nullopt: none).
inline harness::Run run_roses(const std::string& solver,
                              const std::optional<std::string>& roses_in) {
    return harness::run(harness::reading(solver, roses_in, kRoses));
}

// What a solver accepts; a contract case runs against a solver only when the
// instance lies inside these limits and within the length the tests give it.
struct Solver {
    std::string name;
    long long max_len;               // the longest length it accepts
    long long min_value, max_value;  // the values on which it answers as the contract says
    long long max_run;               // the longest input the tests give it, for its cost
};

inline const std::vector<Solver> kSolvers = {
    {"subseq_dp", 1000004, 0, 1000004, 1000004},
    {"subseq_dp_zeroed", 1000004, 0, 1000004, 1000004},
    {"subseq_dp_synced", 1000004, 0, 1000004, 1000004},
    {"subseq_dp32", 1000004, 0, 1000004, 1000004},
    {"subseq_last_stream", INT32_MAX, 0, 1000000, 1200000},
    {"subseq_last_stdio", INT32_MAX, 0, 1000000, 1200000},
    // Any 64-bit value, but a 0 counts differently (Differences); n^2 time.
    {"subseq_quadratic", 1000004, 1, INT64_MAX, 2000},
    // Every subsequence is held at once: 2^n time and memory.
    {"subseq_exhaustive", 26, INT32_MIN, INT32_MAX, 16},
};

struct Instance {
    long long n = 0;
    std::vector<long long> values;  // the first n values only
};

inline Instance parse(const std::string& text) {
    std::istringstream in(text);
    Instance inst;
    in >> inst.n;
    long long v;
    for (long long i = 0; i < inst.n && in >> v; ++i) inst.values.push_back(v);
    return inst;
}

inline bool covers(const Solver& s, const Instance& inst) {
    if (inst.n > s.max_len || inst.n > s.max_run) return false;
    for (long long v : inst.values)
        if (v < s.min_value || v > s.max_value) return false;
    return true;
}

inline long long pow2(long long e) {
    long long r = 1, b = 2;
    for (; e > 0; e >>= 1, b = b * b % MOD)
        if (e & 1) r = r * b % MOD;
    return r;
}

using harness::line;

// 1, 2, ..., count, then the tail.
inline std::string distinct_then(long long count, std::vector<long long> tail) {
    std::vector<long long> v;
    for (long long i = 1; i <= count; ++i) v.push_back(i);
    v.insert(v.end(), tail.begin(), tail.end());
    return ::gen::subsequence::format(v);
}

// The problem's meaning, for small n: collect every non-empty subsequence
// (leaving out those that begin with 0, if asked).
inline long long brute_force(const std::vector<long long>& a, bool skip_leading_zero = false) {
    std::set<std::vector<long long>> seen;
    for (unsigned mask = 1; mask < (1u << a.size()); ++mask) {
        std::vector<long long> sub;
        for (size_t i = 0; i < a.size(); ++i)
            if (mask >> i & 1) sub.push_back(a[i]);
        if (!(skip_leading_zero && sub[0] == 0)) seen.insert(sub);
    }
    return static_cast<long long>(seen.size()) % MOD;
}

}  // namespace subsequence_tests
