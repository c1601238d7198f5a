// Subsequence counting: every solver reads roses.in and writes one line to
// roses.out. The tables below are the contract (all solvers alike, within each
// one's limits), each solver's own differences, bad input and the shared
// battery, then seeded cross-checks against a brute force.
#include "generators/subsequence.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "harness.h"
#include "random.h"

namespace {

using harness::Outcome;
using harness::Rng;
using harness::run_roses;
namespace gen = harness::subsequence;

const long long MOD = 1000000007;

// What a solver accepts; a contract case runs against a solver only when the
// instance lies inside these limits.
struct Solver {
    std::string name;
    long long max_len;
    long long min_value, max_value;
};

const std::vector<Solver> kSolvers = {
    {"subseq_dp", 1000004, 0, 1000004},
};

struct Instance {
    long long n = 0;
    std::vector<long long> values;  // the first n values only
};

Instance parse(const std::string& text) {
    std::istringstream in(text);
    Instance inst;
    in >> inst.n;
    long long v;
    for (long long i = 0; i < inst.n && in >> v; ++i) inst.values.push_back(v);
    return inst;
}

bool covers(const Solver& s, const Instance& inst) {
    if (inst.n > s.max_len) return false;
    for (long long v : inst.values)
        if (v < s.min_value || v > s.max_value) return false;
    return true;
}

long long pow2(long long e) {
    long long r = 1, b = 2;
    for (; e > 0; e >>= 1, b = b * b % MOD)
        if (e & 1) r = r * b % MOD;
    return r;
}

std::string line(long long v) {
    return std::to_string(v) + "\n";
}

// The problem's meaning, for small n: collect every non-empty subsequence.
long long brute_force(const std::vector<long long>& a) {
    std::set<std::vector<long long>> seen;
    for (unsigned mask = 1; mask < (1u << a.size()); ++mask) {
        std::vector<long long> sub;
        for (size_t i = 0; i < a.size(); ++i)
            if (mask >> i & 1) sub.push_back(a[i]);
        seen.insert(sub);
    }
    return static_cast<long long>(seen.size()) % MOD;
}

// ---------------------------------------------------------------------------
// The contract: every solver whose limits cover the instance prints this.

struct Case {
    std::string name;
    std::string roses_in;
    std::string roses_out;
};

std::string distinct_then(long long count, std::vector<long long> tail) {
    std::vector<long long> v;
    for (long long i = 1; i <= count; ++i) v.push_back(i);
    v.insert(v.end(), tail.begin(), tail.end());
    return gen::format(v);
}

const std::vector<Case>& contract_cases() {
    static const std::vector<Case> cases = {
        {"worked_121", "3\n1 2 1\n", "6\n"},
        {"worked_777", "3\n7 7 7\n", "3\n"},
        {"worked_123", "3\n1 2 3\n", "7\n"},
        {"worked_empty", "0\n", "0\n"},
        {"one_value", "1\n42\n", "1\n"},
        {"one_value_zero", "1\n0\n", "1\n"},
        {"extreme_values", "4\n0 1000004 0 1000004\n", "11\n"},
        {"one_value_repeated", gen::format(std::vector<long long>(50, 9)), "50\n"},
        {"thirty_distinct", distinct_then(30, {}), line(pow2(30) - 1)},
        {"forty_distinct", distinct_then(40, {}), line((pow2(40) + MOD - 1) % MOD)},
        {"spread_over_lines", "3\n1\n2\n1\n", "6\n"},
        {"tabs_and_blanks", "  3\t\t1 \n 2\t1", "6\n"},
        {"no_final_line_end", "3 1 2 1", "6\n"},
        {"crlf_line_ends", "3\r\n1 2 1\r\n", "6\n"},
        {"leading_zeros_and_plus", "003\n+1 02 1\n", "6\n"},
        {"values_after_n_ignored", "3\n1 2 1 5 5 5 junk\n", "6\n"},
        {"old_value_returns", "6\n1 2 3 4 5 1\n", line(pow2(6) - 1 - 1)},
        // With the empty subsequence the count is a multiple of the modulus.
        {"count_multiple_of_mod", distinct_then(100000, {81175, 2323}), "1000000006\n"},
    };
    return cases;
}

struct ContractParam {
    Solver solver;
    Case c;
};

void PrintTo(const ContractParam& p, std::ostream* os) {
    *os << p.solver.name << " on " << p.c.name;
}

class Contract : public ::testing::TestWithParam<ContractParam> {};

TEST_P(Contract, PrintsTheCount) {
    const auto& [solver, c] = GetParam();
    EXPECT_TRUE(harness::gives(run_roses(solver.name, c.roses_in), Outcome::answer(c.roses_out)));
}

std::vector<ContractParam> contract_params() {
    std::vector<ContractParam> params;
    for (const auto& s : kSolvers)
        for (const auto& c : contract_cases())
            if (covers(s, parse(c.roses_in))) params.push_back({s, c});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Table, Contract, ::testing::ValuesIn(contract_params()),
                         [](const auto& info) {
                             return info.param.solver.name + "_" + info.param.c.name;
                         });

// ---------------------------------------------------------------------------
// Per-solver outcomes: bad input and the shared battery. An entry is either
// the answer the solver's own rules give or the one-line diagnostic.

struct Expectation {
    std::string solver;
    std::string name;
    std::optional<std::string> roses_in;  // nullopt: no roses.in at all
    Outcome outcome;
};

const std::vector<Expectation>& bad_input() {
    static const std::vector<Expectation> table = [] {
        std::vector<Expectation> t;
        const auto diag = Outcome::diagnostic();
        for (const char* s : {"subseq_dp"}) {
            t.push_back({s, "no_roses_in", std::nullopt, diag});
            t.push_back({s, "length_not_a_number", "x\n", diag});
            t.push_back({s, "negative_length", "-1\n", diag});
            t.push_back({s, "length_beyond_table", "1000005\n1\n", diag});
            t.push_back({s, "length_beyond_32_bits", "2147483648\n", diag});
            t.push_back({s, "fewer_values", "3\n1 2\n", diag});
            t.push_back({s, "value_not_a_number", "3\n1 x 2\n", diag});
            t.push_back({s, "value_beyond_table", "2\n1 1000005\n", diag});
            t.push_back({s, "negative_value", "2\n1 -1\n", diag});
            t.push_back({s, "value_beyond_32_bits", "2\n1 4294967297\n", diag});
            t.push_back({s, "largest_length_no_values", "1000004\n", diag});
        }
        return t;
    }();
    return table;
}

// The shared battery: what each solver gives for each malformed text.
const std::map<std::string, std::map<std::string, Outcome>>& battery_outcomes() {
    static const std::map<std::string, std::map<std::string, Outcome>> table = [] {
        std::map<std::string, std::map<std::string, Outcome>> t;
        // Numbers with leading zeros, plus signs or white space around them are
        // still the instance "3, then 1 2 1"; everything else is a diagnostic.
        for (const char* s : {"subseq_dp"}) {
            for (const auto& bad : harness::malformed_battery())
                t[s].emplace(bad.name, Outcome::diagnostic());
            for (const char* ok : {"leading_zeros", "plus_signs", "space_around"})
                t[s][ok] = Outcome::answer("6\n");
        }
        return t;
    }();
    return table;
}

void PrintTo(const Expectation& e, std::ostream* os) {
    *os << e.solver << " on " << e.name;
}

class BadInput : public ::testing::TestWithParam<Expectation> {};

TEST_P(BadInput, GivesItsOutcome) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(run_roses(e.solver, e.roses_in), e.outcome));
}

std::vector<Expectation> bad_input_params() {
    std::vector<Expectation> params = bad_input();
    for (const auto& [solver, outcomes] : battery_outcomes())
        for (const auto& bad : harness::malformed_battery())
            params.push_back({solver, "battery_" + bad.name, bad.text, outcomes.at(bad.name)});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(bad_input_params()),
                         [](const auto& info) {
                             return info.param.solver + "_" + info.param.name;
                         });

// A roses.out left from an earlier run is emptied, not appended to.
TEST(Files, StaleRosesOutIsReplaced) {
    for (const auto& s : kSolvers) {
        harness::Job job;
        job.solver = s.name;
        job.files = true;
        job.roses_in = "3\n1 2 1\n";
        job.roses_out = "stale answer from before, longer than the new one\n";
        EXPECT_TRUE(harness::gives(harness::run(job), Outcome::answer("6\n")));
    }
}

// ---------------------------------------------------------------------------
// Seeded cross-check against the brute force, small sizes first, so the first
// disagreement reported is a small one.

TEST(CrossCheck, AgreesWithBruteForce) {
    for (const auto& s : kSolvers) {
        for (size_t n = 1; n <= 12; ++n) {
            for (uint64_t seed = 1; seed <= (n <= 6 ? 6u : 3u); ++seed) {
                Rng rng(n * 1000 + seed);
                long long alphabet = 1 + static_cast<long long>(rng.below(n < 4 ? 3 : 5));
                auto values = gen::small_alphabet(rng, n, alphabet, s.min_value);
                auto r = run_roses(s.name, gen::format(values));
                ASSERT_TRUE(harness::gives(r, Outcome::answer(line(brute_force(values)))))
                    << "n " << n << ", seed " << seed << ", alphabet " << alphabet;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The largest length, with closed forms for the answer.

TEST(Largest, DistinctValuesGiveAllSubsets) {
    const long long n = 1000004;
    std::vector<long long> values(n);
    for (long long i = 0; i < n; ++i) values[i] = (i * 7919) % n;  // a permutation of 0..n-1
    for (const auto& s : kSolvers) {
        if (s.max_len < n || s.max_value < n - 1 || s.min_value > 0) continue;
        EXPECT_TRUE(harness::gives(run_roses(s.name, gen::format(values)),
                                   Outcome::answer(line((pow2(n) + MOD - 1) % MOD))));
    }
}

TEST(Largest, OneRepeatedValueGivesN) {
    const long long n = 1000004;
    for (const auto& s : kSolvers) {
        if (s.max_len < n) continue;
        EXPECT_TRUE(
            harness::gives(run_roses(s.name, gen::format(std::vector<long long>(n, s.max_value))),
                           Outcome::answer(line(n))));
    }
}

}  // namespace
