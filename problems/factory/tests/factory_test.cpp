// Factory: both solvers read two numbers and print one line. The tables below
// are the contract (both alike), each solver's own outcomes (where integer
// truncation and double rounding part ways, and what each refuses), bad input
// and the shared battery, then seeded cross-checks against exact arithmetic.
#include <cerrno>
#include <utility>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::factory;

const std::vector<std::string> kSolvers = {"factory_int64", "factory_double"};

using harness::line;

// ---------------------------------------------------------------------------
// The contract: both solvers print this.

const std::vector<harness::Case>& contract_cases() {
    static const std::vector<harness::Case> cases = {
        {"worked_3_6", "3 6\n", "2\n"},
        {"worked_2_3", "2 3\n", "1\n"},
        {"worked_1_1", "1 1\n", "0\n"},
        {"worked_0_5", "0 5\n", "0\n"},
        {"second_zero", "5 0\n", "0\n"},
        {"both_zero", "0 0\n", "0\n"},
        {"zero_and_negative", "0 -7\n", "0\n"},
        {"zero_and_largest", "0 9223372036854775807\n", "0\n"},
        {"negative_zero", "-0 5\n", "0\n"},
        {"both_negative_zero", "-0 -0\n", "0\n"},
        {"equal_odd", "7 7\n", "3\n"},
        {"equal_nine", "9 9\n", "4\n"},
        {"equal_million", "1000000 1000000\n", "500000\n"},
        {"negative_whole_quotient", "-2 -2\n", "-1\n"},
        {"negative_product", "2 -1\n", "-2\n"},
        {"negative_product_larger", "6 -3\n", "-6\n"},
        {"largest_exact_in_double", "94906263 94906263\n", "47453131\n"},
        {"beyond_53_bits_agreeing", "123456789 987654321\n", "109739368\n"},
        {"product_near_64_bits", "3037000499 3037000499\n", "1518500249\n"},
        {"least_64_bit_value", "-9223372036854775808 1\n", "1\n"},
        {"spread_over_lines", "3\n\n6\n", "2\n"},
        {"tabs_and_blanks", " \t3\t 6 ", "2\n"},
        {"no_final_line_end", "3 6", "2\n"},
        {"crlf_line_ends", "3\r\n6\r\n", "2\n"},
        {"leading_zeros_and_plus", "+03 006\n", "2\n"},
        {"text_after_b_ignored", "3 6 junk\n", "2\n"},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(Contract, PrintsTheQuotient) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Contract,
                         ::testing::ValuesIn(harness::every_solver(kSolvers, contract_cases())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Per-solver outcomes: where the two differ on purpose, bad input and the
// shared battery. An entry is the answer the solver's own rules give or the
// one-line diagnostic.

// Each row holds the outcome of factory_int64, then that of factory_double.
struct Pair {
    std::string name;
    std::string input;
    Outcome int64, dbl;
};

const std::vector<Pair>& differences() {
    static const std::vector<Pair> rows = {
        // A negative quotient: truncation toward zero against rounding down.
        {"negative_quotient", "-1 3\n", Outcome::answer("-1\n"), Outcome::answer("-2\n")},
        {"negative_fraction", "-1 -1\n", Outcome::answer("0\n"), Outcome::answer("-1\n")},
        {"least_value_minus_one", "-9223372036854775808 -1\n", Outcome::diagnostic(),
         Outcome::answer("-1\n")},
        // Beyond 2^53 the rounded double steps can cross an integer, upward ...
        {"beyond_53_bits_one_high", "3 1152921504606846976\n", Outcome::answer("2\n"),
         Outcome::answer("3\n")},
        // ... or downward from a whole quotient (1/330282 + 1/109085869242 = 1/330281).
        {"beyond_53_bits_one_low", "330282 109085869242\n", Outcome::answer("330281\n"),
         Outcome::answer("330280\n")},
        {"beyond_64_bits", "99999999999999999999999 1\n", Outcome::diagnostic(),
         Outcome::answer("1\n")},
        // Only the double solver reads fractions and exponents.
        {"worked_fraction", "2.5 10\n", Outcome::diagnostic(), Outcome::answer("2\n")},
        {"exponents", "1e3 1e3\n", Outcome::diagnostic(), Outcome::answer("500\n")},
        {"fraction_below_one", ".5 .5\n", Outcome::diagnostic(), Outcome::answer("0\n")},
        {"whole_fractions", "7.0 7.0\n", Outcome::diagnostic(), Outcome::answer("3\n")},
        {"negative_fractions", "-2.5 -2.5\n", Outcome::diagnostic(), Outcome::answer("-2\n")},
        // Fixed notation: every integer digit, no point, no exponent.
        {"twenty_digits", "1e20 1e20\n", Outcome::diagnostic(),
         Outcome::answer("50000000000000000000\n")},
        {"one_and_twenty_zeros", "2e20 2e20\n", Outcome::diagnostic(),
         Outcome::answer("100000000000000000000\n")},
        // The 64-bit solver refuses a product or a sum beyond 64 bits.
        {"product_beyond_64_bits", "3037000500 3037000500\n", Outcome::diagnostic(),
         Outcome::answer("1518500250\n")},
        {"sum_beyond_64_bits", "9223372036854775807 1\n", Outcome::diagnostic(),
         Outcome::answer("1\n")},
        {"sum_beyond_64_bits_2", "4611686018427387904 4611686018427387904\n", Outcome::diagnostic(),
         Outcome::answer("2305843009213693952\n")},
        // A number too small for a double reads as 0; the 64-bit solver stops
        // reading b at the "e" and takes 1.
        {"underflow_reads_as_zero", "1e-400 5\n", Outcome::diagnostic(), Outcome::answer("0\n")},
        // A product that underflows to -0 gives the quotient -0, printed as 0.
        {"quotient_negative_zero", "-1e-200 2e-200\n", Outcome::diagnostic(),
         Outcome::answer("0\n")},
        // The double solver reads both numbers before it looks at either.
        {"zero_then_too_large", "0 1e400\n", Outcome::answer("0\n"), Outcome::diagnostic()},
        {"zero_then_beyond_64_bits", "0 99999999999999999999\n", Outcome::diagnostic(),
         Outcome::answer("0\n")},
    };
    return rows;
}

const std::vector<Expectation>& bad_input() {
    static const std::vector<Expectation> table = [] {
        std::vector<Expectation> t;
        const auto diag = Outcome::diagnostic();
        for (const auto& d : differences()) {
            t.push_back({"factory_int64", d.name, d.input, d.int64});
            t.push_back({"factory_double", d.name, d.input, d.dbl});
        }
        for (const auto& s : kSolvers) {
            t.push_back({s, "sum_zero", "5 -5\n",
                         Outcome::diagnostic("a + b is 0, the quotient is undefined")});
            t.push_back({s, "sum_zero_ones", "-1 1\n", diag});
            t.push_back(
                {s, "one_number", "3\n", Outcome::diagnostic("input ends after 1 of 2 numbers")});
            t.push_back({s, "nothing", "", Outcome::diagnostic("input ends after 0 of 2 numbers")});
            t.push_back({s, "b_not_a_number", "3 x\n", diag});
            t.push_back({s, "a_not_a_number", "x 3\n", diag});
            t.push_back({s, "infinity", "inf 1\n", diag});
            t.push_back({s, "not_a_number_word", "1 nan\n", diag});
            t.push_back({s, "lone_sign", "3 -\n", diag});
            t.push_back({s, "hexadecimal", "0x10 5\n", diag});
            // Both ways out check that the line got out.
            for (const auto& [name, input] : {std::pair{"zero_to_full_device", "0 5\n"},
                                              std::pair{"quotient_to_full_device", "3 6\n"}}) {
                Expectation full{s, name, input,
                                 Outcome::diagnostic(harness::cannot_write(ENOSPC))};
                full.staging.answer = harness::Place::FullDevice;
                t.push_back(full);
            }
        }
        t.push_back({"factory_int64", "sum_zero_extremes",
                     "-9223372036854775807 9223372036854775807\n", diag});
        t.push_back(
            {"factory_int64", "product_beyond_64_bits_negative", "-3037000500 3037000500\n", diag});
        t.push_back({"factory_double", "beyond_double_range", "1e400 1\n", diag});
        t.push_back({"factory_double", "beyond_double_range_last", "1 1e400", diag});
        t.push_back({"factory_double", "sum_zero_fractions", "2.5 -2.5\n", diag});
        // 1e308 twice: the product and the sum overflow, the quotient is nan.
        t.push_back({"factory_double", "quotient_nan", "1e308 1e308\n",
                     Outcome::diagnostic("the quotient a * b / (a + b) is not a finite number")});
        t.push_back({"factory_double", "quotient_infinite", "1e200 1e200\n", diag});
        t.push_back({"factory_double", "quotient_infinite_tiny_sum",
                     "1e300 -1.0000000000000002e300\n", diag});
        return t;
    }();
    return table;
}

// The shared battery: the first two numbers are the instance, so most entries
// are a readable pair.
const harness::BatteryOutcomes& battery_outcomes() {
    static const harness::BatteryOutcomes table = [] {
        harness::BatteryOutcomes t;
        for (const auto& s : kSolvers) {
            for (const auto& bad : harness::malformed_battery())
                t[s].emplace(bad.name, Outcome::diagnostic());
            // 3 and 1 give 3/4.
            for (const char* ok : {"leading_zeros", "plus_signs", "missing_token", "space_around"})
                t[s][ok] = Outcome::answer("0\n");
            t[s]["beyond_32_bits"] = Outcome::answer("0\n");
        }
        // -3 and -1 give 3/-4.
        t["factory_int64"]["minus_signs"] = Outcome::answer("0\n");
        t["factory_double"]["minus_signs"] = Outcome::answer("-1\n");
        // 10^23 - 1 and 1: the sum rounds to the product.
        t["factory_double"]["beyond_64_bits"] = Outcome::answer("1\n");
        return t;
    }();
    return table;
}

class Outcomes : public ::testing::TestWithParam<Expectation> {};

TEST_P(Outcomes, GivesItsOutcome) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Outcomes,
                         ::testing::ValuesIn(harness::with_battery(bad_input(),
                                                                   battery_outcomes())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Seeded cross-checks against exact 128-bit arithmetic, small magnitudes
// first. The 64-bit solver truncates for every pair whose product fits; the
// double solver rounds down exactly while |a*b| < 2^53.

long long exact(long long a, long long b, bool floor) {
    __int128 p = static_cast<__int128>(a) * b, s = static_cast<__int128>(a) + b;
    __int128 q = p / s;
    if (floor && p % s != 0 && ((p < 0) != (s < 0))) --q;
    return static_cast<long long>(q);
}

Outcome expected(long long a, long long b, bool floor) {
    if (a == 0 || b == 0) return Outcome::answer("0\n");
    if (a + b == 0) return Outcome::diagnostic();
    return Outcome::answer(line(exact(a, b, floor)));
}

void cross_check(const std::string& solver, bool floor, const std::vector<long long>& bounds) {
    uint64_t seed = 0;
    for (long long bound : bounds) {
        for (int i = 0; i < 24; ++i) {
            Rng rng(++seed);
            auto [a, b] = gen::random_pair(rng, i % 2 ? 0 : -bound, bound);
            ASSERT_TRUE(harness::gives(run_stdin(solver, gen::format(a, b)), expected(a, b, floor)))
                << "bound " << bound << ", seed " << seed;
        }
    }
}

TEST(CrossCheck, Int64TruncatesExactly) {
    cross_check("factory_int64", false,
                {1, 2, 3, 10, 100, 10000, 1 << 20, 1LL << 26, 3037000499LL});
}

TEST(CrossCheck, DoubleRoundsDownExactlyBelow2To53) {
    cross_check("factory_double", true, {1, 2, 3, 10, 100, 10000, 1 << 20, 1LL << 26});
}

// Positive pairs with a*b + a + b < 2^53, drawn near that edge: the two agree.
TEST(CrossCheck, AgreeOnPositivePairsBelow2To53) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Rng rng(seed);
        long long a = rng.range(1, 1LL << rng.range(0, 52));
        long long b_max = (1LL << 53) / (a + 1) - 1;  // (a + 1) * (b + 1) <= 2^53
        if (b_max < 1) continue;
        long long b = rng.range((b_max + 1) / 2, b_max);
        const std::string input = gen::format(a, b);
        for (const auto& s : kSolvers)
            EXPECT_TRUE(
                harness::gives(run_stdin(s, input), Outcome::answer(line(exact(a, b, true)))))
                << "seed " << seed;
    }
}

// The widest pairs the 64-bit solver takes, which the benchmark uses too.
TEST(CrossCheck, Int64OnWidestPairs) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Rng rng(seed);
        auto [a, b] = gen::widest_pair(rng);
        EXPECT_TRUE(harness::gives(run_stdin("factory_int64", gen::format(a, b)),
                                   Outcome::answer(line(exact(a, b, false)))))
            << "seed " << seed;
    }
}

}  // namespace
