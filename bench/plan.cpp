#include "plan.h"

#include <map>
#include <set>
#include <stdexcept>

#include "shapes.h"

namespace bench {
namespace {

// limit, limit/2, limit/4, ... (count sizes), ascending.
std::vector<long long> halvings(long long limit, int count) {
    std::vector<long long> v;
    for (int k = count - 1; k >= 0; --k) v.push_back(limit >> k);
    return v;
}

// from, from*factor, ... up to limit (limit itself last if not reached exactly).
std::vector<long long> growing(long long from, long long limit, long long factor = 2) {
    std::vector<long long> v;
    for (long long x = from; x <= limit; x *= factor) {
        v.push_back(x);
        if (x > limit / factor) break;
    }
    if (v.back() != limit) v.push_back(limit);
    return v;
}

std::vector<long long> steps(long long from, long long to) {
    std::vector<long long> v;
    for (long long x = from; x <= to; ++x) v.push_back(x);
    return v;
}

// The length with the most divisors below each of limit, limit/2, ...
std::vector<long long> most_divisors(long long limit, int count) {
    std::set<long long> s;
    for (int k = 0; k < count; ++k) s.insert(gen::shifts::most_divisors_upto(limit >> k));
    return {s.begin(), s.end()};
}

// One row per series, problem by problem. Unnamed fields keep their defaults:
// no floor, size "n", the problem's one plot, no level.
std::vector<Series> rows() {
    using C = Cost;
    const auto sub = halvings(1000004, 11), sub_last = halvings(1000000, 11);
    const auto letters = halvings(10000000, 13);
    const auto radii = growing(69, 69LL * 15000000, 8);
    const auto rooms_n = growing(4, 1LL << 30, 8);
    const auto wide = growing(2, 1LL << 31, 8);
    const auto letters_slow = growing(1024, 10000000);
    const std::string m_q = "m = q (edges = queries)", radius = "largest radius";
    // clang-format off
    return {
        {.solver = "subseq_dp", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear", .level = Level{1000004, 0.18}},
        {.solver = "subseq_dp_zeroed", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear"},
        {.solver = "subseq_dp_synced", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream-sync", .plot = "linear"},
        {.solver = "subseq_dp32", .shape = "subseq-dense", .sizes = sub, .cost = C::Linear,
         .floor = "stream", .plot = "linear"},
        {.solver = "subseq_last_stream", .shape = "subseq-dense-1e6", .sizes = sub_last,
         .cost = C::Linear, .floor = "fstream", .plot = "linear"},
        {.solver = "subseq_last_stdio", .shape = "subseq-dense-1e6", .sizes = sub_last,
         .cost = C::Linear, .floor = "scanf-d", .plot = "linear"},
        {.solver = "subseq_quadratic", .shape = "subseq-nonzero", .sizes = growing(1024, 1000004),
         .cost = C::Quadratic, .floor = "scanf-lld", .plot = "slow"},
        {.solver = "subseq_exhaustive", .shape = "subseq-one-value", .sizes = steps(8, 30),
         .cost = C::Exp2N2, .plot = "slow"},

        {.solver = "shifts_prefix", .shape = "shifts-random", .sizes = letters, .cost = C::Linear,
         .floor = "token", .plot = "linear", .level = Level{10000000, 0.07}},
        {.solver = "shifts_prefix", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::Linear, .floor = "token", .plot = "linear"},
        {.solver = "shifts_period_chars", .shape = "shifts-random", .sizes = letters,
         .cost = C::Linear, .floor = "getc", .plot = "linear"},
        // n·d(n) with d(n) <= 448: drawn with the linear ones
        {.solver = "shifts_divisors", .shape = "shifts-divisor-worst",
         .sizes = most_divisors(10000000, 13), .cost = C::DivisorSum, .floor = "token",
         .plot = "linear"},
        {.solver = "shifts_naive", .shape = "shifts-one-letter", .sizes = letters_slow,
         .cost = C::Quadratic, .floor = "token", .plot = "quadratic"},
        {.solver = "shifts_naive_shuffled", .shape = "shifts-one-letter", .sizes = letters_slow,
         .cost = C::Quadratic, .floor = "token", .plot = "quadratic"},
        {.solver = "shifts_hash_double", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing", .level = Level{10000000, 1.11}},
        {.solver = "shifts_hash_double", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing",
         .level = Level{10000000, 1.27, 249.5}},
        {.solver = "shifts_hash_single", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_single", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_wrap", .shape = "shifts-block", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},
        {.solver = "shifts_hash_wrap", .shape = "shifts-one-letter", .sizes = letters,
         .cost = C::NLogN, .floor = "token", .plot = "hashing"},

        // N = 10^6 vertices always: the stated cost is linear in m over these sizes
        {.solver = "professor_solver", .shape = "professor-chain", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q, .level = Level{1000000, 1.7}},
        {.solver = "professor_solver", .shape = "professor-cycle", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q, .level = Level{1000000, 2.9}},
        {.solver = "professor_solver", .shape = "professor-forest",
         .sizes = halvings(1000000, 11), .cost = C::Linear, .floor = "scanf-d", .size_name = m_q,
         .level = Level{1000000, 2.9, 121}},
        {.solver = "professor_solver", .shape = "professor-deep", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = m_q,
         .level = Level{1000000, 3.79, 121}},
        // what the program costs before it reads anything; the level's peak is 54 MB
        {.solver = "professor_solver", .shape = "professor-empty", .sizes = {0},
         .cost = C::Constant, .size_name = m_q, .plot = "none",
         .level = Level{0, 0.08, 54e6 / (1 << 20)}},

        {.solver = "cave_escape", .shape = "cave-random", .sizes = halvings(200000, 11),
         .cost = C::NLogN, .floor = "scanf-d", .size_name = "n (m = 2n)",
         .level = Level{200000, 1.21, 26.6}},
        {.solver = "cave_escape", .shape = "cave-relax", .sizes = halvings(200000, 11),
         .cost = C::NLogN, .floor = "scanf-d", .size_name = "n (m = 2n)",
         .level = Level{200000, 1.4}},

        {.solver = "circles_area", .shape = "circles-many", .sizes = halvings(1000000, 11),
         .cost = C::Constant, .size_name = "n (count of radii)"},
        {.solver = "circles_area", .shape = "circles-query", .sizes = radii, .cost = C::Constant,
         .size_name = radius},
        {.solver = "circles_coords", .shape = "circles-many", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .floor = "scanf-d", .size_name = "n (count of radii)"},
        {.solver = "circles_coords", .shape = "circles-three", .sizes = radii, .cost = C::Constant,
         .size_name = radius},

        {.solver = "rooms_bsearch", .shape = "rooms-s-equals-n", .sizes = rooms_n, .cost = C::Log},
        {.solver = "rooms_formula", .shape = "rooms-s-equals-n", .sizes = rooms_n,
         .cost = C::Constant},
        {.solver = "rooms_scan", .shape = "rooms-s-equals-n", .sizes = growing(1024, rooms_max_n),
         .cost = C::Linear, .size_name = "n (answer n − 1)"},
        {.solver = "rooms_scan_nested", .shape = "rooms-nested", .sizes = growing(1024, 1LL << 40),
         .cost = C::Linear, .size_name = "T(n) − s"},

        {.solver = "factory_int64", .shape = "factory-equal", .sizes = wide, .cost = C::Constant,
         .size_name = "a = b"},
        {.solver = "factory_double", .shape = "factory-equal", .sizes = wide, .cost = C::Constant,
         .size_name = "a = b"},

        {.solver = "nim_parity", .shape = "nim-full-range", .sizes = halvings(10000000, 13),
         .cost = C::Linear, .floor = "stream-sync"},

        {.solver = "digits_gcd", .shape = "digits-gcd", .sizes = halvings(1000000, 11),
         .cost = C::Linear, .size_name = "gcd (output length)"},
    };
    // clang-format on
}

}  // namespace

const Floor& floor_of(const std::string& key) {
    static const std::map<std::string, Floor> all = {
        {"stream", {"stream, unsynchronised, int", "floor_stream", {"int"}}},
        {"stream-sync", {"stream, synchronised, int", "floor_stream", {"sync", "int"}}},
        {"fstream", {"file stream, int", "floor_fstream", {}}},
        {"scanf-d", {"\"%d\"", "floor_scanf", {}}},
        {"scanf-lld", {"\"%lld\"", "floor_scanf", {"ll"}}},
        {"getc", {"getc, one character at a time", "floor_getc", {}}},
        {"token", {"\"%s\" token", "floor_token", {}}},
    };
    auto it = all.find(key);
    if (it == all.end()) throw std::logic_error("bench plan: no floor " + key);
    return it->second;
}

std::vector<Series> plan(const manifest::Manifest& m) {
    const std::vector<Series> all = rows();
    std::vector<Series> out;
    for (const manifest::Problem& p : m.problems) {
        for (const manifest::Solver& s : p.solvers) {
            bool any = false;
            for (const Series& r : all) {
                if (r.solver != s.name) continue;
                out.push_back(r);
                out.back().problem = p.name;
                out.back().facts = &s;
                any = true;
            }
            if (!any) out.push_back({.solver = s.name, .problem = p.name, .facts = &s});
        }
    }
    return out;
}

}  // namespace bench
