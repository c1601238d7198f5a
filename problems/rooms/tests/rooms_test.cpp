// Rooms: every solver reads "n s" from standard input and prints one line.
// The tables below are the contract (all four alike within each one's limits,
// with the exact trace lines of the two that write them), each solver's own
// outcomes (its differences, input outside the contract, bad input and the
// shared battery), then seeded cross-checks against a brute force over m.
#include <cerrno>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::rooms;
using gen::reduced;
using gen::triangle;

const long long MAX_N = INT32_MAX;  // the contract: n fits in a 32-bit signed integer
const long long SEARCH_MAX_N = 1LL << 30;
const long long FORMULA_EXACT_N = 100000;
const long long FORMULA_MAX_GAP = 1LL << 60;

// Unit steps the solver that lowers the total by 1 may take in one case here.
long long nested_budget() {
    return harness::sanitized() ? 20000000 : 200000000;
}

const std::vector<std::string> kSolvers = {"rooms_bsearch", "rooms_formula", "rooms_scan",
                                           "rooms_scan_nested"};

using harness::line;

std::string pair(long long a, long long b) {
    return std::to_string(a) + " " + std::to_string(b) + "\n";
}

// The brute force over m: the answer is the least m >= 1 with R(m) <= s, for
// 1 <= n <= s < T(n) (0 for s = T(n) and 1 above it, see expected()). It scans
// m upward from `from`; R(from - 1) > s must hold (from = 1 scans them all).
long long least_m(long long n, long long s, long long from = 1) {
    EXPECT_TRUE(from == 1 || reduced(n, from - 1) > s) << "n " << n << ", s " << s;
    long long m = from;
    while (reduced(n, m) > s) ++m;
    return m;
}

// rooms_bsearch's three lines for answer a below T(n): its search keeps
// R(l) >= s and stops at the last m with R(m) >= s, which is a itself when
// R(a) = s and a - 1 otherwise; then s with R there, then s with R(a).
std::string search_trace(long long n, long long s, long long a) {
    long long l = reduced(n, a) == s ? a : a - 1;
    return line(l) + pair(s, reduced(n, l)) + pair(s, reduced(n, a));
}

// rooms_scan's line: s and the total at the answer.
std::string scan_trace(long long n, long long s, long long a) {
    return pair(s, reduced(n, a));
}

// What each solver gives for 1 <= n <= MAX_N and any s, the formula solver's
// rounding aside (above FORMULA_EXACT_N it may print one less, see below).
Outcome expected(const std::string& solver, long long n, long long s, long long from = 1) {
    if (s > triangle(n)) return Outcome::answer("1\n");
    if (s == triangle(n)) return Outcome::answer("0\n");
    if (s < n) {
        if (solver == "rooms_bsearch") return Outcome::answer(line(n), search_trace(n, s, n));
        if (solver == "rooms_formula") return Outcome::diagnostic();
        return Outcome::answer("");
    }
    long long a = least_m(n, s, from);
    if (solver == "rooms_bsearch") {
        if (n > SEARCH_MAX_N) return Outcome::diagnostic();
        return Outcome::answer(line(a), search_trace(n, s, a));
    }
    if (solver == "rooms_formula" && s - n >= FORMULA_MAX_GAP) return Outcome::diagnostic();
    if (solver == "rooms_scan") return Outcome::answer(line(a), scan_trace(n, s, a));
    return Outcome::answer(line(a));
}

// The formula solver's rounding: from n = FORMULA_EXACT_N + 1 on it can print
// the answer less one, where s lies just below a total R(k). At an exact total
// with an exact square root (discriminant below 2^53) it is never low.
bool formula_may_go_low(long long n, long long s, long long from) {
    if (n <= FORMULA_EXACT_N || s < n || s >= triangle(n)) return false;
    long long m = least_m(n, s, from);
    long long root = 2 * (n - m) - 1;
    bool exact_root = static_cast<unsigned long long>(root) * root < (1ULL << 53);
    return !(reduced(n, m) == s && exact_root);
}

::testing::AssertionResult agrees(const std::string& solver, long long n, long long s,
                                  long long from = 1) {
    auto r = run_stdin(solver, gen::format(n, s));
    if (solver == "rooms_formula" && formula_may_go_low(n, s, from) &&
        harness::gives(r, Outcome::answer(line(least_m(n, s, from) - 1))))
        return ::testing::AssertionSuccess();
    return harness::gives(r, expected(solver, n, s, from));
}

// ---------------------------------------------------------------------------
// The contract: every solver whose limits cover the instance prints the
// answer; rooms_bsearch and rooms_scan write their trace lines besides.

struct Case {
    std::string name;
    std::string input;
    long long answer;
    std::string search_err;  // rooms_bsearch's standard error
    std::string scan_err;    // rooms_scan's standard error
};

const std::vector<Case>& contract_cases() {
    static const std::vector<Case> cases = {
        {"worked_1_1", "1 1\n", 0, "", ""},
        {"worked_1_5", "1 5\n", 1, "", ""},
        {"worked_2_2", "2 2\n", 1, "1\n2 2\n2 2\n", "2 2\n"},
        {"worked_3_3", "3 3\n", 2, "2\n3 3\n3 3\n", "3 3\n"},
        {"worked_3_5", "3 5\n", 1, "0\n5 6\n5 4\n", "5 4\n"},
        {"worked_5_10", "5 10\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"worked_5_5", "5 5\n", 4, "4\n5 5\n5 5\n", "5 5\n"},
        {"worked_5_15", "5 15\n", 0, "", ""},
        {"worked_5_16", "5 16\n", 1, "", ""},
        {"worked_10_10", "10 10\n", 9, "9\n10 10\n10 10\n", "10 10\n"},
        {"exact_total_two", "5 8\n", 2, "2\n8 8\n8 8\n", "8 8\n"},
        {"exact_total_one", "5 11\n", 1, "1\n11 11\n11 11\n", "11 11\n"},
        {"one_below_top", "5 14\n", 1, "0\n14 15\n14 11\n", "14 11\n"},
        {"one_above_top_n1", "1 2\n", 1, "", ""},
        {"largest_s", "5 9223372036854775807\n", 1, "", ""},
        {"on_two_lines", "5\n10\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"tabs_and_blanks", "  5\t\t10 \n\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"no_final_line_end", "5 10", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"crlf_line_ends", "5\r\n10\r\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"leading_zeros_and_plus", "005 +010\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"text_after_s_ignored", "5 10 7 junk\n", 2, "1\n10 11\n10 8\n", "10 8\n"},
        {"n_100000_below_top", "100000 5000049999\n", 1,
         "0\n5000049999 5000050000\n5000049999 4999950001\n", "5000049999 4999950001\n"},
        {"n_100000_s_n", "100000 100000\n", 99999, "99999\n100000 100000\n100000 100000\n",
         "100000 100000\n"},
        {"n_2_30_below_top", "1073741824 576460752840294399\n", 1,
         "0\n576460752840294399 576460752840294400\n576460752840294399 576460751766552577\n",
         "576460752840294399 576460751766552577\n"},
        {"n_2_30_s_n", "1073741824 1073741824\n", 1073741823,
         "1073741823\n1073741824 1073741824\n1073741824 1073741824\n", "1073741824 1073741824\n"},
        {"largest_n_top", "2147483647 2305843008139952128\n", 0, "", ""},
        {"largest_n_above_top", "2147483647 2305843008139952129\n", 1, "", ""},
        {"largest_n_s_n", "2147483647 2147483647\n", 2147483646, "", "2147483647 2147483647\n"},
    };
    return cases;
}

// Whether the case lies within the solver's limits (the others' rows for
// these inputs are in the per-solver table).
bool covers(const std::string& solver, const Case& c) {
    std::istringstream in(c.input);
    long long n, s;
    in >> n >> s;
    if (s >= triangle(n)) return true;
    if (solver == "rooms_bsearch") return n <= SEARCH_MAX_N;
    if (solver == "rooms_formula") return n <= FORMULA_EXACT_N;
    if (solver == "rooms_scan_nested") return triangle(n) - s <= nested_budget();
    return true;
}

// What the solver writes to standard error on the case.
std::string trace_lines(const std::string& solver, const Case& c) {
    return solver == "rooms_bsearch" ? c.search_err : solver == "rooms_scan" ? c.scan_err : "";
}

// Each case for the solvers whose limits cover it: the answer, and the trace
// lines on standard error.
std::vector<Expectation> contract_params() {
    return harness::every_solver(
        kSolvers, contract_cases(),
        [](const std::string& s, const Case& c) -> std::optional<Expectation> {
            if (!covers(s, c)) return std::nullopt;
            return Expectation{s, c.name, c.input,
                               Outcome::answer(line(c.answer), trace_lines(s, c))};
        });
}

class Contract : public ::testing::TestWithParam<Expectation> {};

TEST_P(Contract, PrintsTheAnswer) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

// The answer sent to the full device: the trace lines come first, as they
// stand above, then the one line that says the answer was lost; status 1.
TEST_P(Contract, FullDeviceLeavesTheTraceThenTellsTheLoss) {
    Expectation e = GetParam();
    e.staging.answer = harness::Place::FullDevice;
    auto r = harness::run_expectation(e);
    if (!r.skipped.empty()) GTEST_SKIP() << r.skipped;
    ASSERT_TRUE(harness::ended_cleanly(r));
    EXPECT_EQ(r.status, 1) << r.describe();
    EXPECT_EQ(r.err, e.outcome.err + e.solver + ": " + harness::cannot_write(ENOSPC) + "\n")
        << r.describe();
}

INSTANTIATE_TEST_SUITE_P(Table, Contract, ::testing::ValuesIn(contract_params()),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Per-solver outcomes: the documented differences, input outside the
// contract with its defined outcome, bad input and the shared battery.

const std::vector<Expectation>& own_outcomes() {
    static const std::vector<Expectation> table = [] {
        std::vector<Expectation> t;
        const auto diag = Outcome::diagnostic();
        const auto silent = Outcome::answer("");

        // All four: n = 0 and negative n, where s >= T(n) answers at once.
        for (const auto& s : kSolvers) {
            t.push_back({s, "n_zero_s_zero", "0 0\n", Outcome::answer("0\n")});
            t.push_back({s, "n_zero_s_one", "0 1\n", Outcome::answer("1\n")});
            t.push_back({s, "negative_n_at_top", "-3 3\n", Outcome::answer("0\n")});
            t.push_back({s, "negative_n_above_top", "-3 4\n", Outcome::answer("1\n")});
            t.push_back({s, "n_minus_one_s_zero", "-1 0\n", Outcome::answer("0\n")});
        }

        // rooms_bsearch: s < n ends the search at n - 1 and prints n; n <= 0
        // skips the search loop and prints 1; above 2^30 the search stops.
        const std::string b = "rooms_bsearch";
        t.push_back({b, "s_below_n", "5 3\n", Outcome::answer("5\n", "4\n3 5\n3 5\n")});
        t.push_back({b, "s_zero_n_one", "1 0\n", Outcome::answer("1\n", "0\n0 1\n0 1\n")});
        t.push_back(
            {b, "least_s", "4 -9223372036854775808\n",
             Outcome::answer("4\n", "3\n-9223372036854775808 4\n-9223372036854775808 4\n")});
        t.push_back({b, "n_zero_s_negative", "0 -1\n", Outcome::answer("1\n", "0\n-1 0\n-1 1\n")});
        t.push_back({b, "negative_n", "-3 -1\n", Outcome::answer("1\n", "0\n-1 3\n-1 7\n")});
        t.push_back({b, "least_32_bit_n", "-2147483648 0\n",
                     Outcome::answer("1\n", "0\n0 2305843008139952128\n0 2305843010287435777\n")});
        t.push_back({b, "n_below_32_bits", "-2147483649 0\n", diag});
        t.push_back({b, "above_2_30_search", "1073741825 1073741825\n", diag});
        t.push_back(
            {b, "above_2_30_at_top", "1073741825 576460753914036225\n", Outcome::answer("0\n")});
        t.push_back(
            {b, "above_2_30_above_top", "1073741825 576460753914036226\n", Outcome::answer("1\n")});
        t.push_back({b, "largest_n_below_top", "2147483647 2305843008139952127\n", diag});
        t.push_back({b, "largest_n_s_n", "2147483647 2147483647\n", diag});
        t.push_back(
            {b, "widest_n_at_top", "3037000499 4611686016981624750\n", Outcome::answer("0\n")});
        t.push_back({b, "widest_negative_n_at_top", "-3037000500 4611686016981624750\n",
                     Outcome::answer("0\n")});
        t.push_back({b, "widest_negative_n_search", "-3037000500 0\n", diag});

        // rooms_formula: one low above n = 100000 just below a total; exact at
        // totals; no square root of a negative; its 64-bit and 32-bit ranges.
        const std::string f = "rooms_formula";
        t.push_back({f, "n_100000_below_top", "100000 5000049999\n", Outcome::answer("1\n")});
        t.push_back(
            {f, "n_100001_below_top_one_low", "100001 5000150000\n", Outcome::answer("0\n")});
        t.push_back({f, "n_100001_exact_total", "100001 5000050001\n", Outcome::answer("1\n")});
        t.push_back({f, "n_2_30_s_n", "1073741824 1073741824\n", Outcome::answer("1073741823\n")});
        t.push_back(
            {f, "largest_n_s_n", "2147483647 2147483647\n", Outcome::answer("2147483646\n")});
        t.push_back({f, "largest_n_gap_below_2_60", "2147483647 1152921506754330622\n",
                     Outcome::answer("628983397\n")});
        t.push_back({f, "largest_n_gap_2_60", "2147483647 1152921506754330623\n", diag});
        t.push_back({f, "largest_n_below_top", "2147483647 2305843008139952127\n", diag});
        t.push_back(
            {f, "answer_2_31_minus_1", "2147483648 2147483648\n", Outcome::answer("2147483647\n")});
        t.push_back({f, "answer_beyond_32_bits", "2147483649 2147483649\n", diag});
        t.push_back({f, "s_below_n", "5 3\n", diag});
        t.push_back({f, "s_zero_n_one", "1 0\n", diag});
        t.push_back({f, "n_zero_s_negative", "0 -1\n", diag});
        t.push_back({f, "least_s", "4 -9223372036854775808\n", diag});
        t.push_back({f, "negative_n", "-3 -1\n", Outcome::answer("-4\n")});
        t.push_back({f, "negative_n_s_n", "-1 -1\n", Outcome::answer("-1\n")});
        t.push_back({f, "negative_n_answer_beyond_32_bits", "-2147483648 0\n", diag});
        t.push_back(
            {f, "widest_n_at_top", "3037000499 4611686016981624750\n", Outcome::answer("0\n")});
        t.push_back({f, "widest_n_below_top", "3037000499 4611686016981624749\n", diag});

        // Both scans: s < n and n <= 0 below T(n) end without a word.
        for (const char* s : {"rooms_scan", "rooms_scan_nested"}) {
            t.push_back({s, "s_below_n", "5 3\n", silent});
            t.push_back({s, "s_zero_n_one", "1 0\n", silent});
            t.push_back({s, "least_s", "4 -9223372036854775808\n", silent});
            t.push_back({s, "n_zero_s_negative", "0 -1\n", silent});
            t.push_back({s, "negative_n", "-3 -1\n", silent});
            t.push_back({s, "least_32_bit_n", "-2147483648 0\n", silent});
            t.push_back({s, "n_below_32_bits", "-2147483649 0\n", diag});
            t.push_back({s, "n_beyond_32_bits", "2147483648 2147483648\n", diag});
        }
        t.push_back({"rooms_scan_nested", "largest_n_below_top", "2147483647 2305843008139952127\n",
                     Outcome::answer("1\n")});

        // All four: input that is no instance.
        for (const auto& s : kSolvers) {
            t.push_back({s, "no_s", "5\n", diag});
            t.push_back({s, "n_not_a_number", "x 5\n", diag});
            t.push_back({s, "s_not_a_number", "5 x\n", diag});
            t.push_back({s, "n_a_fraction", "5.5 10\n", diag});
            t.push_back({s, "n_in_hex", "0x10 5\n", diag});
            t.push_back({s, "s_beyond_64_bits", "5 9223372036854775808\n", diag});
            t.push_back({s, "s_below_64_bits", "5 -9223372036854775809\n", diag});
            t.push_back({s, "n_beyond_64_bits", "9223372036854775808 5\n", diag});
        }
        for (const char* s : {"rooms_bsearch", "rooms_formula"}) {
            t.push_back({s, "n_times_n_plus_1_beyond_64_bits", "3037000500 5\n", diag});
            t.push_back({s, "negative_n_times_n_plus_1_beyond_64_bits", "-3037000501 5\n", diag});
        }
        return t;
    }();
    return table;
}

// The shared battery. The texts with leading zeros, signs or white space read
// as n = 3, s = 1 (and "-3 -1" for the minus signs): s < n, outside the
// contract, where each solver does what its rules say.
const harness::BatteryOutcomes& battery_outcomes() {
    static const harness::BatteryOutcomes table = [] {
        harness::BatteryOutcomes t;
        const std::vector<std::string> three_one = {"leading_zeros", "plus_signs", "space_around",
                                                    "missing_token"};
        for (const auto& s : kSolvers)
            for (const auto& bad : harness::malformed_battery())
                t[s].emplace(bad.name, Outcome::diagnostic());
        for (const auto& ok : three_one) {
            t["rooms_bsearch"][ok] = Outcome::answer("3\n", "2\n1 3\n1 3\n");
            t["rooms_scan"][ok] = Outcome::answer("");
            t["rooms_scan_nested"][ok] = Outcome::answer("");
        }
        t["rooms_bsearch"]["minus_signs"] = Outcome::answer("1\n", "0\n-1 3\n-1 7\n");
        t["rooms_formula"]["minus_signs"] = Outcome::answer("-4\n");
        t["rooms_scan"]["minus_signs"] = Outcome::answer("");
        t["rooms_scan_nested"]["minus_signs"] = Outcome::answer("");
        return t;
    }();
    return table;
}

class Own : public ::testing::TestWithParam<Expectation> {};

TEST_P(Own, GivesItsOutcome) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Own,
                         ::testing::ValuesIn(harness::with_battery(own_outcomes(),
                                                                   battery_outcomes())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Seeded cross-checks against the brute force, small sizes first, so the
// first disagreement reported is a small one. One suite per solver, so the
// four run side by side.

class CrossCheck : public ::testing::TestWithParam<std::string> {};

// Every s from -1 to T(n) + 1 for the smallest n, s < n included.
TEST_P(CrossCheck, EverySmallInstance) {
    const auto& solver = GetParam();
    for (long long n = 1; n <= 10; ++n)
        for (long long s = -1; s <= triangle(n) + 1; ++s)
            ASSERT_TRUE(agrees(solver, n, s)) << "n " << n << ", s " << s;
}

// Random n by decades up to the 32-bit limit, s uniform, next to a total, or
// near the top. Beyond a million the brute force starts from the m the
// instance was built around.
TEST_P(CrossCheck, RandomBySize) {
    const auto& solver = GetParam();
    const bool nested = solver == "rooms_scan_nested";
    for (long long top = 100; top <= MAX_N * 10; top *= 10) {
        long long hi = std::min(top, MAX_N), lo = top / 10 + 1;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Rng rng(static_cast<uint64_t>(top) * 1000 + seed);
            long long n = rng.range(lo, hi);
            long long s, from = 1;
            int shape = static_cast<int>(seed % 3);
            if (nested || shape == 0) {
                s = gen::near_top(rng, n, nested ? nested_budget() : n * 3);
            } else if (shape == 1 && n <= 1000000) {
                s = gen::uniform_total(rng, n);
            } else {
                long long m = rng.range(0, n - 1);
                s = std::max(n, reduced(n, m) + rng.range(-1, 1));
                from = std::max(1LL, m - 1);
            }
            if (s > triangle(n)) from = 1;
            ASSERT_TRUE(agrees(solver, n, s, from))
                << "n " << n << ", s " << s << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, CrossCheck, ::testing::ValuesIn(kSolvers),
                         [](const auto& info) { return info.param; });

// The nested solver's longest runs: s = n, about n^2 / 2 unit steps.
TEST(Largest, NestedScanAtSEqualN) {
    const long long n = harness::sanitized() ? 20000 : 100000;
    EXPECT_TRUE(harness::gives(run_stdin("rooms_scan_nested", gen::slowest(n)),
                               Outcome::answer(line(n - 1))));
}

}  // namespace
