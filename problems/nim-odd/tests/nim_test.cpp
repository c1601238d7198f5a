// Odd Nim: nim_parity reads a count and that many integers and prints the two
// names in the order the parity of the odd integers decides. The tables below
// are the contract, bad input and the shared battery, then a seeded
// cross-check against the count of odd integers and one long list.
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::nim;

const std::string kSolver = "nim_parity";
const std::string kEven = "Drel\nOmvik\n";  // an even number of odd integers
const std::string kOdd = "Omvik\nDrel\n";

const std::vector<Expectation>& cases() {
    static const std::vector<Expectation> table = [] {
        const auto even = Outcome::answer(kEven), odd = Outcome::answer(kOdd);
        const auto diag = Outcome::diagnostic();
        // Rows of the one solver.
        auto row = [](std::string name, std::string input, Outcome outcome) {
            return Expectation{kSolver, std::move(name), std::move(input), std::move(outcome)};
        };
        std::vector<Expectation> t = {
            // The contract.
            row("empty_list", "0\n", even),
            row("negative_count", "-5\n", even),
            row("least_count", "-2147483648\n", even),
            row("negative_count_with_values", "-1 1\n", even),
            row("all_even", "4\n2 4 0 -6\n", even),
            row("one_odd", "1\n7\n", odd),
            row("two_odd", "2\n7 9\n", even),
            row("three_odd_among_even", "5\n1 2 3 4 5\n", odd),
            row("negative_odd", "1\n-3\n", odd),
            row("negative_even", "1\n-4\n", even),
            row("largest_value", "1\n2147483647\n", odd),
            row("least_value", "1\n-2147483648\n", even),
            row("values_after_n_ignored", "2\n1 2 3 5 junk\n", odd),
            row("spread_over_lines", "3\n1\n1\n\n1\n", odd),
            row("crlf_line_ends", "3\r\n1 1 1\r\n", odd),
            row("tabs_no_final_line_end", "\t2\t1 \t 1", even),
            row("leading_zeros_and_signs", "+02 -0003 +005\n", even),
            // The reading stops at the first character that cannot continue
            // an integer; what follows the last value is not read.
            row("fraction_after_last_value", "1\n1.5\n", odd),
            // Bad input: a diagnostic, nothing on standard output.
            row("nothing", "", Outcome::diagnostic("input ends before the count")),
            row("count_not_a_number", "x\n", diag),
            row("count_beyond_32_bits", "2147483648\n1 1\n", diag),
            row("fewer_values", "3\n1 2\n",
                Outcome::diagnostic("input ends after 2 of 3 integers")),
            row("no_values", "2\n", Outcome::diagnostic("input ends after 0 of 2 integers")),
            row("value_not_a_number", "3\n1 x 2\n", diag),
            row("value_fraction", "2\n1.5 3\n", diag),
            row("value_beyond_32_bits", "2\n1 2147483648\n", diag),
            row("value_below_32_bits", "2\n1 -2147483649\n", diag),
            row("value_lone_sign", "2\n1 -\n", diag),
        };
        // The shared battery: "3 1 2 1" with signs, zeros or blanks around is
        // an even list, "-3 ..." an empty one; the rest is a diagnostic.
        harness::BatteryOutcomes outcomes;
        auto& battery = outcomes[kSolver];
        for (const auto& bad : harness::malformed_battery()) battery.emplace(bad.name, diag);
        for (const char* ok : {"leading_zeros", "plus_signs", "minus_signs", "space_around"})
            battery[ok] = even;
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

std::string names_for(const std::vector<long long>& values) {
    size_t odd = 0;
    for (long long v : values) odd += v % 2 != 0;
    return odd % 2 == 0 ? kEven : kOdd;
}

// Small lists first, over small and then full 32-bit values.
TEST(CrossCheck, FollowsTheParityOfOddIntegers) {
    for (size_t n = 1; n <= 40; ++n) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            Rng rng(n * 1000 + seed);
            auto values = seed <= 2 ? gen::random_values(rng, n, -3, 3) : gen::full_range(rng, n);
            ASSERT_TRUE(harness::gives(run_stdin(kSolver, gen::format(values)),
                                       Outcome::answer(names_for(values))))
                << "n " << n << ", seed " << seed;
        }
    }
}

// A million full-range values, one list with each outcome.
TEST(Largest, MillionValues) {
    for (const std::string& want : {kEven, kOdd}) {
        Rng rng(want.size());
        auto values = gen::full_range(rng, 1000000);
        if (names_for(values) != want) values.back() ^= 1;  // stays inside 32 bits
        EXPECT_TRUE(harness::gives(run_stdin(kSolver, gen::format(values)), Outcome::answer(want)));
    }
}

}  // namespace
