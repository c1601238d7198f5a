// Digits: digits_gcd reads n, m and d and writes d gcd(n, m) times, at most
// 1000000 times, with no line end. The tables below are the contract (signs of
// the lengths included), bad input and the shared battery, then the capped
// large outputs and a seeded cross-check against the gcd of the lengths.
#include <cerrno>
#include <numeric>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::digits;

const std::string kSolver = "digits_gcd";
const long long MAX_D = 1000000;

std::string repeat(const std::string& d, long long times) {
    std::string s;
    for (long long i = 0; i < times; ++i) s += d;
    return s;
}

const std::vector<Expectation>& cases() {
    static const std::vector<Expectation> table = [] {
        const auto none = Outcome::answer("");
        const auto diag = Outcome::diagnostic();
        auto fib = gen::fibonacci_pair();
        // Rows of the one solver.
        auto row = [](std::string name, std::string input, Outcome outcome) {
            return Expectation{kSolver, std::move(name), std::move(input), std::move(outcome)};
        };
        std::vector<Expectation> t = {
            // The contract.
            row("worked_4_6", "4 6 3\n", Outcome::answer("33")),
            row("worked_12_18", "12 18 7\n", Outcome::answer("777777")),
            row("worked_5_5", "5 5 1\n", Outcome::answer("11111")),
            row("first_zero", "0 5 4\n", Outcome::answer("44444")),
            row("second_zero", "5 0 4\n", Outcome::answer("44444")),
            row("both_zero", "0 0 3\n", none),
            row("coprime", "8 15 9\n", Outcome::answer("9")),
            row("fibonacci_most_steps", gen::format(fib.first, fib.second, 6),
                Outcome::answer("6")),
            row("largest_lengths_coprime", "9223372036854775807 9223372036854775806 2\n",
                Outcome::answer("2")),
            row("digit_zero", "3 3 0\n", Outcome::answer("000")),
            row("two_digit_d", "2 2 12\n", Outcome::answer("1212")),
            row("negative_d", "2 2 -5\n", Outcome::answer("-5-5")),
            row("least_d", "2 4 -2147483648\n", Outcome::answer("-2147483648-2147483648")),
            row("largest_d", "1 1 2147483647\n", Outcome::answer("2147483647")),
            // Remainders keep the sign of the dividend; a negative gcd writes
            // nothing.
            row("negative_second", "4 -6 3\n", none),
            row("negative_first", "-4 6 3\n", Outcome::answer("33")),
            row("both_negative", "-4 -6 3\n", none),
            row("negative_second_larger_first", "6 -4 3\n", Outcome::answer("33")),
            row("negative_first_larger_first", "-6 4 3\n", none),
            row("zero_and_negative", "0 -5 1\n", none),
            row("negative_and_zero", "-5 0 1\n", none),
            // A remainder by -1 is 0, also for the least 64-bit value.
            row("least_value_and_minus_one", "-9223372036854775808 -1 5\n", none),
            row("minus_one_and_least_value", "-1 -9223372036854775808 5\n", none),
            row("least_value_and_one", "-9223372036854775808 1 5\n", Outcome::answer("5")),
            row("least_value_twice", "-9223372036854775808 -9223372036854775808 5\n", none),
            row("least_value_and_zero", "-9223372036854775808 0 5\n", none),
            // Reading.
            row("spread_over_lines", "4\n\n6\n3\n", Outcome::answer("33")),
            row("tabs_no_final_line_end", "\t4\t6 \t3", Outcome::answer("33")),
            row("crlf_line_ends", "4\r\n6\r\n3\r\n", Outcome::answer("33")),
            row("plus_signs", "+4 +6 +3\n", Outcome::answer("33")),
            row("negative_zero_d", "4 6 -0\n", Outcome::answer("00")),
            row("many_leading_zeros", "00000000000000000000000000000004 6 0000000000000000000003\n",
                Outcome::answer("33")),
            row("text_after_d_ignored", "4 6 3 junk\n", Outcome::answer("33")),
            row("fraction_after_d_ignored", "4 6 3.7\n", Outcome::answer("33")),
            // "%lld" stops before the minus sign, which starts the next number.
            row("sign_starts_next_number", "4-6 3\n", none),
            // Bad input: a diagnostic, nothing on standard output.
            row("nothing", "", Outcome::diagnostic("input ends before n, number 1 of 3")),
            row("only_n", "4\n", diag),
            row("no_digit", "4 6\n", Outcome::diagnostic("input ends before d, number 3 of 3")),
            row("n_not_a_number", "x 6 3\n",
                Outcome::diagnostic("n, number 1 of 3, is not a decimal integer")),
            row("m_not_a_number", "4 x 3\n", diag),
            row("d_not_a_number", "4 6 x\n", diag),
            row("d_lone_sign", "4 6 +\n", diag),
            row("sign_then_blank", "- 6 3\n", diag),
            row("double_sign", "--4 6 3\n", diag),
            row("n_beyond_64_bits", "9223372036854775808 1 1\n",
                Outcome::diagnostic("n does not fit in 64 bits")),
            row("n_below_64_bits", "-9223372036854775809 1 1\n", diag),
            row("m_beyond_64_bits", "1 18446744073709551617 1\n",
                Outcome::diagnostic("m does not fit in 64 bits")),
            row("d_beyond_32_bits", "4 6 2147483648\n",
                Outcome::diagnostic("d does not fit in 32 bits")),
            row("d_below_32_bits", "4 6 -2147483649\n", diag),
            // 2^32 + 3 would turn into 3 if converted unchecked.
            row("d_wraps_to_digit", "4 6 4294967299\n", diag),
        };
        // The full device: a million copies fail while they are written, not
        // only at the last flush; an empty answer loses nothing.
        harness::Staging full;
        full.answer = harness::Place::FullDevice;
        t.push_back({kSolver, "million_copies_to_full_device", "2000000 2000000 7\n",
                     Outcome::diagnostic(harness::cannot_write(ENOSPC)), full});
        t.push_back({kSolver, "nothing_to_full_device", "0 0 3\n", none, full});
        // The shared battery: n = 3, m = 1, d = 2 in several spellings; with
        // minus signs the gcd of -3 and -1 is -1.
        harness::BatteryOutcomes outcomes;
        auto& battery = outcomes[kSolver];
        for (const auto& bad : harness::malformed_battery()) battery.emplace(bad.name, diag);
        for (const char* ok : {"leading_zeros", "plus_signs", "space_around", "beyond_32_bits"})
            battery[ok] = Outcome::answer("2");
        battery["minus_signs"] = none;
        return harness::with_battery(t, outcomes);
    }();
    return table;
}

class Table : public ::testing::TestWithParam<Expectation> {};

TEST_P(Table, GivesItsOutcome) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Cases, Table, ::testing::ValuesIn(cases()), harness::expectation_name);

// The cap: a gcd of MAX_D or more writes exactly MAX_D copies.
TEST(Large, CappedAtAMillionCopies) {
    Rng rng(1);
    auto far = gen::largest_output(rng);
    const struct {
        std::string input;
        std::string d;
        long long copies;
    } rows[] = {
        {"2000000 2000000 7\n", "7", MAX_D},
        {"1000000 0 5\n", "5", MAX_D},
        {"999999 0 5\n", "5", MAX_D - 1},
        {"1000001 0 5\n", "5", MAX_D},
        {"9223372036854775807 0 1\n", "1", MAX_D},
        {"9223372036854775807 9223372036854775807 12\n", "12", MAX_D},
        {"2000000 4000000 -2147483648\n", "-2147483648", MAX_D},
        {gen::format(far.first, far.second, 8), "8", MAX_D},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(
            harness::gives(run_stdin(kSolver, r.input), Outcome::answer(repeat(r.d, r.copies))));
}

// Lengths with a known gcd, small gcds first, then uniform lengths against
// the gcd of the test's own library.
TEST(CrossCheck, WritesTheGcdOfTheLengths) {
    uint64_t seed = 0;
    for (long long g : {1LL, 2LL, 3LL, 5LL, 12LL, 97LL, 1000LL, 65536LL, 999983LL}) {
        for (int i = 0; i < 6; ++i) {
            Rng rng(++seed);
            auto [n, m] = gen::with_gcd(rng, g, i < 3 ? 20 : 1000000000);
            long long d = rng.range(0, 9);
            ASSERT_TRUE(harness::gives(run_stdin(kSolver, gen::format(n, m, d)),
                                       Outcome::answer(repeat(std::to_string(d), g))))
                << "g " << g << ", seed " << seed;
        }
    }
    for (long long bound : {10LL, 1000LL, 1000000LL, 1LL << 40, 9223372036854775807LL}) {
        for (int i = 0; i < 8; ++i) {
            Rng rng(++seed);
            long long n = rng.range(0, bound), m = rng.range(0, bound);
            long long copies = std::min<long long>(std::gcd(n, m), MAX_D);
            ASSERT_TRUE(harness::gives(run_stdin(kSolver, gen::format(n, m, 4)),
                                       Outcome::answer(repeat("4", copies))))
                << "n " << n << ", m " << m;
        }
    }
}

}  // namespace
