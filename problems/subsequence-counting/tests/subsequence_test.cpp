// Subsequence counting: every solver reads roses.in and writes one line to
// roses.out. Here: the contract (all eight solvers alike, within each one's
// limits), seeded cross-checks against a brute force, and the largest
// lengths. Each solver's own differences and its outcomes on bad input are in
// outside_contract_test.cpp.
#include <map>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "subsequence_common.h"
#include "tables.h"

namespace subsequence_tests {
namespace {

using ::gen::Rng;
using harness::Outcome;
namespace gen = ::gen::subsequence;

// ---------------------------------------------------------------------------
// The contract: every solver whose limits cover the instance prints this.

const std::vector<harness::Case>& contract_cases() {
    static const std::vector<harness::Case> cases = {
        {"worked_121", "3\n1 2 1\n", "6\n"},
        {"worked_777", "3\n7 7 7\n", "3\n"},
        {"worked_123", "3\n1 2 3\n", "7\n"},
        {"worked_empty", "0\n", "0\n"},
        {"one_value", "1\n42\n", "1\n"},
        {"one_value_zero", "1\n0\n", "1\n"},
        {"extreme_values", "4\n0 1000004 0 1000004\n", "11\n"},
        {"edge_values_of_every_linear_solver", "4\n0 1000000 0 1000000\n", "11\n"},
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
        {"count_multiple_of_mod_short", distinct_then(1900, {25, 1780, 1896}), "1000000006\n"},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(Contract, PrintsTheCount) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e, kRoses), e.outcome));
}

// Each row for the solvers whose limits and cost cover it.
std::vector<harness::Expectation> contract_params() {
    return harness::every_solver(
        kSolvers, contract_cases(),
        [](const Solver& s, const harness::Case& c) -> std::optional<harness::Expectation> {
            if (!covers(s, parse(c.input))) return std::nullopt;
            return harness::Expectation{s.name, c.name, c.input, Outcome::answer(c.output)};
        });
}

INSTANTIATE_TEST_SUITE_P(Table, Contract, ::testing::ValuesIn(contract_params()),
                         harness::expectation_name);

// A roses.out left from an earlier run is emptied, not appended to.
TEST(Files, StaleRosesOutIsReplaced) {
    for (const auto& s : kSolvers) {
        harness::Job job = harness::reading(s.name, "3\n1 2 1\n", kRoses);
        job.staging.answer_before = "stale answer from before, longer than the new one\n";
        EXPECT_TRUE(harness::gives(harness::run(job), Outcome::answer("6\n")));
    }
}

// ---------------------------------------------------------------------------
// Seeded cross-checks against the brute force, small sizes first, so the
// first disagreement reported is a small one.

class CrossCheck : public ::testing::TestWithParam<Solver> {};

// The same instances for every solver (values from 1 up, which all eight
// take alike), so agreeing with the brute force is agreeing with each other.
TEST_P(CrossCheck, AgreesWithBruteForce) {
    const Solver& s = GetParam();
    for (size_t n = 1; n <= 16; ++n) {
        const uint64_t seeds = n <= 6 ? 6 : n <= 12 ? 3 : 1;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Rng rng(n * 1000 + seed);
            long long alphabet = 1 + static_cast<long long>(rng.below(n < 4 ? 3 : 5));
            if (seed == seeds && n > 6) alphabet = static_cast<long long>(n);  // few repeats
            auto values = gen::small_alphabet(rng, n, alphabet, 1);
            auto r = run_roses(s.name, gen::format(values));
            ASSERT_TRUE(harness::gives(r, Outcome::answer(line(brute_force(values)))))
                << "n " << n << ", seed " << seed << ", alphabet " << alphabet;
        }
    }
}

// Each solver on values from the edges of its own range, 0 among them where
// it takes 0: the quadratic solver then leaves out what begins with 0.
TEST_P(CrossCheck, EdgesOfItsOwnRange) {
    const Solver& s = GetParam();
    static const std::map<std::string, std::vector<long long>> pools = {
        {"subseq_dp", {0, 1, 1000003, 1000004}},
        {"subseq_dp_zeroed", {0, 1, 1000003, 1000004}},
        {"subseq_dp_synced", {0, 1, 1000003, 1000004}},
        {"subseq_dp32", {0, 1, 1000003, 1000004}},
        {"subseq_last_stream", {0, 1, 999999, 1000000}},
        {"subseq_last_stdio", {0, 1, 999999, 1000000}},
        {"subseq_quadratic", {0, -1, 1, INT64_MIN, INT64_MAX}},
        {"subseq_exhaustive", {0, -1, 1, INT32_MIN, INT32_MAX}},
    };
    const bool skip_leading_zero = s.name == "subseq_quadratic";
    for (size_t n = 1; n <= 12; ++n) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            Rng rng(n * 7000 + seed);
            auto values = gen::from_pool(rng, n, pools.at(s.name));
            auto r = run_roses(s.name, gen::format(values));
            ASSERT_TRUE(
                harness::gives(r, Outcome::answer(line(brute_force(values, skip_leading_zero)))))
                << "n " << n << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, CrossCheck, ::testing::ValuesIn(kSolvers),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The largest length, with closed forms for the answer, for every solver
// whose cost allows it.

bool runs_largest(const Solver& s, long long n, long long largest_value) {
    return s.max_len >= n && s.max_run >= n && s.min_value <= 0 && s.max_value >= largest_value;
}

// Every value 0..1000000 once, in a scattered order, then the first three
// again: the count is 2^1000001, then each return doubles it and takes off the
// count before the value's first occurrence (1, 2, 4): 2^1000004 - 12, less
// the empty subsequence.
TEST(Largest, DistinctThenTheFirstThreeAgain) {
    const long long n = static_cast<long long>(gen::kLargestLength);
    std::vector<long long> values(1000001);
    for (long long i = 0; i < 1000001; ++i) values[i] = (i * 7919) % 1000001;  // 7919 is prime
    values.insert(values.end(), {values[0], values[1], values[2]});
    const std::string text = gen::format(values);
    for (const auto& s : kSolvers) {
        if (!runs_largest(s, n, 1000000)) continue;
        EXPECT_TRUE(harness::gives(run_roses(s.name, text),
                                   Outcome::answer(line((pow2(n) - 13 + MOD) % MOD))));
    }
}

TEST(Largest, OneRepeatedValueGivesN) {
    const long long n = static_cast<long long>(gen::kLargestLength);
    for (const auto& s : kSolvers) {
        if (!runs_largest(s, n, 0)) continue;
        EXPECT_TRUE(harness::gives(run_roses(s.name, gen::format(gen::repeated(n, s.max_value))),
                                   Outcome::answer(line(n))));
    }
}

}  // namespace
}  // namespace subsequence_tests
