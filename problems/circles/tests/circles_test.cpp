// Circles: both solvers read "n" and n radii from standard input and print the
// figure area or -1; circles_area with 20 digits and no line end, circles_coords
// with 10 digits and a line end per line. Numbers are compared by value, within
// max(1e-12 |v|, half a unit of the last printed digit), and by format. The
// tables below are the contract, each solver's own rules (its inner-radius
// query among them), bad input and the shared battery; then exact four-circle
// configurations, near misses, and seeded cross-checks against the geometry.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::circles;
using gen::Radii;

const std::vector<std::string> kSolvers = {"circles_area", "circles_coords"};
const long long kMaxRadius = 1073741823;  // any two sum within 32 bits
const long double PI = 3.141592653589793238462643383279502884L;

// ---------------------------------------------------------------------------
// The geometry, in long double, from the problem's meaning.

// Three mutually touching circles: the triangle of centres has sides a+b,
// a+c, b+c and semiperimeter s = a+b+c, so Heron gives sqrt(s*a*b*c), and the
// half-angle at a's centre has tangent sqrt(b*c/(s*a)). Each circle adds the
// sector outside the triangle, of angle 2*pi less the triangle's angle.
long double figure_area(long double a, long double b, long double c) {
    long double s = a + b + c;
    auto angle = [s](long double x, long double y, long double z) {
        return 2 * std::atan(std::sqrt(y * z / (s * x)));
    };
    long double sectors = (2 * PI - angle(a, b, c)) * a * a + (2 * PI - angle(b, a, c)) * b * b +
                          (2 * PI - angle(c, a, b)) * c * c;
    return std::sqrt(s * a * b * c) + sectors / 2;
}

long double discs(const Radii& r) {
    long double sum = 0;
    for (long long x : r) sum += PI * x * x;
    return sum;
}

// Descartes' theorem: the inner circle's curvature is k1 + k2 + k3 +
// 2 sqrt(k1 k2 + k2 k3 + k3 k1).
long double inner_radius(long double a, long double b, long double c) {
    long double k1 = 1 / a, k2 = 1 / b, k3 = 1 / c;
    return 1 / (k1 + k2 + k3 + 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1));
}

// ---------------------------------------------------------------------------
// What a solver prints, line by line: a number compared by value, or "-1".

struct Line {
    bool none = false;
    long double value = 0;
};
Line num(long double v) {
    return {false, v};
}
const Line kNone{true, 0};

struct Expect {
    std::vector<Line> lines;  // circles_area prints at most one, with no line end
    bool diagnostic = false;  // then "<solver>: ..." on standard error and status 1
    std::string message;      // the diagnostic's text after "<solver>: "; empty: any
};
Expect answer(std::vector<Line> lines) {
    return {std::move(lines), false, ""};
}
Expect diag(std::vector<Line> before = {}) {
    return {std::move(before), true, ""};
}
Expect diag_saying(std::string message) {
    return {{}, true, std::move(message)};
}

int digits_of(const std::string& solver) {
    return solver == "circles_area" ? 20 : 10;
}

// The expectation as the solver prints it: each number with its digits after
// the point, or -1; circles_coords ends each with a line end. The numbers are
// compared within max(1e-12 |v|, half a unit of the last printed digit).
Outcome outcome(const std::string& solver, const Expect& want) {
    const int digits = digits_of(solver);
    std::string text;
    for (const Line& l : want.lines) {
        char item[128];
        std::snprintf(item, sizeof item, "%.*Lf", digits, l.value);
        text += l.none ? "-1" : item;
        if (solver == "circles_coords") text += "\n";
    }
    const Outcome o =
        !want.diagnostic ? Outcome::answer(text) : Outcome::diagnostic_after(text, want.message);
    return o.within({1e-12, 0.5 * std::pow(10.0, -digits)});
}

// The run printed exactly the expected items in the solver's format, then
// ended as expected.
::testing::AssertionResult prints(const harness::Run& run, const Expect& want) {
    return harness::gives(run, outcome(run.solver, want));
}

// ---------------------------------------------------------------------------
// The contract: both solvers print this area (or -1), each in its format.

struct Case {
    std::string name;
    std::string input;
    Line area;
};

const std::vector<Case>& contract_cases() {
    static const std::vector<Case> cases = {
        {"zero_circles", "0\n", num(0)},
        {"one_circle", "1\n5\n", num(25 * PI)},
        {"two_circles", "2\n2 1\n", num(5 * PI)},
        {"three_unit_circles", "3\n1 1 1\n", num(std::sqrt(3.0L) + 5 * PI / 2)},
        // The centres form the 3-4-5 right triangle.
        {"three_right_triangle", "3\n1 2 3\n",
         num(6 +
             (3 * PI / 2 + (2 * PI - std::asin(0.8L)) * 4 + (2 * PI - std::asin(0.6L)) * 9) / 2)},
        {"three_in_other_order", "3\n3 2 1\n", num(figure_area(1, 2, 3))},
        {"three_two_equal", "3\n12 3 12\n", num(figure_area(12, 12, 3))},
        {"three_large", "3\n100000 100000 100000\n", num(1e10L * (std::sqrt(3.0L) + 5 * PI / 2))},
        {"three_largest", "3\n1073741823 1073741823 1073741823\n",
         num(figure_area(kMaxRadius, kMaxRadius, kMaxRadius))},
        {"three_sum_at_limit", "3\n1073741824 1073741823 1\n",
         num(figure_area(1073741824, 1073741823, 1))},
        {"two_sum_at_limit", "2\n2147483646 1\n", num(discs({2147483646, 1}))},
        {"one_largest_int", "1\n2147483647\n", num(discs({2147483647}))},
        {"four_inner_first", "4\n1 12 3 12\n", num(figure_area(12, 12, 3))},
        {"four_inner_last", "4\n69 46 23 6\n", num(figure_area(69, 46, 23))},
        {"four_shuffled", "4\n23 6 69 46\n", num(figure_area(69, 46, 23))},
        {"four_equal", "4\n1 1 1 1\n", kNone},
        {"four_inner_too_large", "4\n12 12 3 2\n", kNone},
        {"four_smallest_not_inner", "4\n12 12 3 3\n", kNone},
        {"five_circles", "5\n1 1 1 1 1\n", kNone},
        {"five_then_junk", "5\n1 1 1 1 1 junk\n", kNone},
        {"spread_over_lines", "3\n1\n2\n3\n", num(figure_area(1, 2, 3))},
        {"tabs_and_blanks", "  3\t\t1 \n 2\t3", num(figure_area(1, 2, 3))},
        {"no_final_line_end", "3 1 2 3", num(figure_area(1, 2, 3))},
        {"crlf_line_ends", "3\r\n1 2 3\r\n", num(figure_area(1, 2, 3))},
        {"leading_zeros_and_plus", "003\n+1 02 0003\n", num(figure_area(1, 2, 3))},
        {"text_after_instance", "3\n1 2 3\njunk\n", num(figure_area(1, 2, 3))},
        {"radii_after_n_ignored", "2\n2 1 7 7\n", num(5 * PI)},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<Expectation> {};

TEST_P(Contract, PrintsTheArea) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Contract,
    ::testing::ValuesIn(harness::every_solver(
        kSolvers, contract_cases(),
        [](const std::string& s, const Case& c) {
            return Expectation{s, c.name, c.input, outcome(s, answer({c.area}))};
        })),
    harness::expectation_name);

// ---------------------------------------------------------------------------
// Each solver's own rules: its inner-radius query, its reading, its bad input
// and the shared battery.

const Line kUnitInner = num(2 / std::sqrt(3.0L) - 1);

const std::vector<Expectation>& own_rules() {
    static const std::vector<Expectation> table = [] {
        std::vector<Expectation> t;
        auto row = [&t](const std::string& solver, std::string name, std::string input,
                        const Expect& e, const harness::Staging& staging = {}) {
            t.push_back({solver, std::move(name), std::move(input), outcome(solver, e), staging});
        };
        auto area = [&row](std::string name, std::string input, Expect e,
                           const harness::Staging& staging = {}) {
            row("circles_area", std::move(name), std::move(input), e, staging);
        };
        auto coords = [&row](std::string name, std::string input, Expect e,
                             const harness::Staging& staging = {}) {
            row("circles_coords", std::move(name), std::move(input), e, staging);
        };
        const Line a123 = num(figure_area(1, 2, 3)), a111 = num(figure_area(1, 1, 1));

        // circles_area: the first token is the query "I..." or the count, read
        // from its leading sign and digits; a count above 4 reads no radius.
        area("query_unit", "I 1 1 1\n", answer({kUnitInner}));
        area("query_twelve", "I 12 12 3", answer({num(1)}));
        area("query_rest_of_token_ignored", "Iabc 3 2 1\n", answer({num(6.0L / 23)}));
        area("query_text_after_ignored", "I 1 1 1 junk", answer({kUnitInner}));
        area("query_token_29_chars", "I" + std::string(28, 'x') + " 1 1 1", answer({kUnitInner}));
        area("lower_case_i_counts_zero", "i 1 1 1\n", answer({num(0)}));
        area("letters_count_zero", "x\n", answer({num(0)}));
        area("letters_then_radii_ignored", "x 1 2 3\n", answer({num(0)}));
        area("sign_without_digits_counts_zero", "-x 1\n", answer({num(0)}));
        area("digits_then_letters", "3abc\n1 2 3\n", answer({a123}));
        area("count_token_29_chars", std::string(28, '0') + "3 1 2 3", answer({a123}));
        area("five_radii_not_read", "5\n", answer({kNone}));
        area("five_then_text", "5 x y", answer({kNone}));
        area("largest_count", "2147483647\n", answer({kNone}));
        area("five_with_four_radii", "5\n1 1 1 1\n", answer({kNone}));
        area("query_after_three", "3 1 1 1 I\n", answer({a111}));
        // Each way out checks that its answer got out (the area itself: the
        // shared full-device row).
        const std::string lost = harness::cannot_write(ENOSPC);
        harness::Staging full;
        full.answer = harness::Place::FullDevice;
        area("query_to_full_device", "I 1 1 1\n", diag_saying(lost), full);
        area("five_to_full_device", "5\n", diag_saying(lost), full);
        area("minus_one_to_full_device", "4 1 1 1 1\n", diag_saying(lost), full);

        // circles_coords: reads every radius, then a token; one beginning with
        // "I" asks for the inner radius of the three largest.
        coords("query_unit", "3\n1 1 1\nI\n", answer({a111, kUnitInner}));
        coords("query_token_rest_ignored", "3\n1 2 3\nIx\n", answer({a123, num(6.0L / 23)}));
        coords("query_sorted_radii", "3\n3 2 1\nI\n", answer({a123, num(6.0L / 23)}));
        coords("lower_case_i_no_query", "3\n1 2 3\ni\n", answer({a123}));
        coords("other_token_no_query", "3\n1 2 3\nxI\n", answer({a123}));
        coords("query_four", "4\n12 12 3 1\nI\n", answer({num(figure_area(12, 12, 3)), num(1)}));
        coords("query_four_shuffled", "4 1 12 3 12 I",
               answer({num(figure_area(12, 12, 3)), num(1)}));
        coords("query_four_69", "4 6 23 46 69 I", answer({num(figure_area(69, 46, 23)), num(6)}));
        coords("query_after_minus_one", "4\n1 1 1 1\nI\n", answer({kNone, kUnitInner}));
        coords("query_token_15_chars", "3 1 1 1 " + std::string(15, 'I'),
               answer({a111, kUnitInner}));
        coords("query_then_text", "3 1 1 1 I junk", answer({a111, kUnitInner}));
        coords("five_read_then_token", "5\n1 1 1 1 1\nx\n", answer({kNone}));
        coords("count_token_not_a_number", "x\n", diag());
        coords("count_then_letters", "3abc\n1 2 3\n", diag());
        coords("five_with_four_radii", "5\n1 1 1 1\n", diag());
        coords("discarded_radius_zero", "6\n1 1 1 1 1 0\n", diag());
        coords("discarded_radius_beyond_32_bits", "5\n1 1 1 1 2147483648\n", diag());
        coords("discarded_sum_beyond_32_bits", "6\n1 1 1 1 1 2147483647\n", diag());
        // The answer line is already out when the token is read.
        coords("token_16_chars", "3 1 1 1 " + std::string(16, 'I'), diag({a111}));
        coords("long_token_not_query", "2 2 1 " + std::string(40, 'x'), diag({num(5 * PI)}));
        coords("query_after_none", "0 I", diag({num(0)}));
        coords("query_after_two", "2\n2 1\nI\n", diag({num(5 * PI)}));
        coords("query_after_five", "5\n1 1 1 1 1\nI\n", diag({kNone}));
        coords("query_to_full_device", "3 1 1 1 I\n", diag_saying(lost), full);
        coords("minus_one_to_full_device", "4 1 1 1 1\n", diag_saying(lost), full);
        // A diagnostic after the answer line stays what it was; the line is lost.
        coords("query_after_none_to_full_device", "0 I",
               diag_saying("inner-radius query after 0 radii, needs three"), full);

        // Both: input outside the contract ends in the diagnostic.
        for (const char* s : {"circles_area", "circles_coords"}) {
            auto bad = [&row, s](std::string name, std::string input) {
                row(s, std::move(name), std::move(input), diag());
            };
            bad("only_white_space", " \t\n\n");
            bad("negative_count", "-1\n");
            bad("most_negative_count", "-2147483648\n");
            bad("count_beyond_32_bits", "2147483648\n");
            bad("negative_count_beyond_32_bits", "-2147483649\n");
            bad("count_29_digits", std::string(29, '9'));
            bad("fewer_radii", "3\n1 2\n");
            bad("no_radii", "2");
            bad("four_with_three_radii", "4 12 12 3");
            bad("radius_not_a_number", "3\n1 x 2\n");
            bad("radius_sign_alone", "3\n1 - 2\n");
            bad("radius_zero", "3\n1 0 2\n");
            bad("radius_negative", "2\n5 -5\n");
            bad("radius_beyond_32_bits", "3\n1 2 4294967297\n");
            bad("radius_far_beyond_32_bits", "3\n1 2 21474836480\n");
            bad("negative_radius_beyond_32_bits", "1\n-21474836480\n");
            bad("sum_beyond_32_bits", "2\n1073741824 1073741824\n");
            bad("sum_of_later_pair_beyond", "3\n1 2147483646 2\n");
            bad("four_sum_beyond_32_bits", "4\n2147483647 1 1 1\n");
        }
        // circles_area alone: its first token is bounded, its query's radii
        // follow the same rules; for circles_coords leading zeros are no limit.
        area("count_token_30_chars", std::string(29, '0') + "3 1 2 3", diag());
        area("query_token_30_chars", "I" + std::string(29, 'x') + " 1 1 1", diag());
        area("query_no_radii", "I\n", diag());
        area("query_two_radii", "I 1 1\n", diag());
        area("query_radius_not_a_number", "I 1 x 1\n", diag());
        area("query_radius_zero", "I 1 0 1\n", diag());
        area("query_radius_negative", "I -1 2 3\n", diag());
        area("query_sum_beyond_32_bits", "I 2147483647 1 1\n", diag());
        area("query_radius_beyond_32_bits", "I 1 1 99999999999\n", diag());
        coords("count_with_29_leading_zeros", std::string(29, '0') + "3 1 2 3", answer({a123}));
        return t;
    }();
    return table;
}

// The shared battery: numbers with leading zeros, plus signs or white space
// around them still give "3 circles of radii 1, 2, 1". circles_area counts a
// first token without digits as 0 circles; circles_coords cannot read it.
const harness::BatteryOutcomes& battery_outcomes() {
    static const harness::BatteryOutcomes table = [] {
        harness::BatteryOutcomes t;
        for (const auto& s : kSolvers) {
            for (const auto& bad : harness::malformed_battery())
                t[s].emplace(bad.name, outcome(s, diag()));
            for (const char* ok : {"leading_zeros", "plus_signs", "space_around"})
                t[s][ok] = outcome(s, answer({num(figure_area(2, 1, 1))}));
        }
        for (const char* zero : {"not_text", "letters"})
            t["circles_area"][zero] = outcome("circles_area", answer({num(0)}));
        return t;
    }();
    return table;
}

class OwnRules : public ::testing::TestWithParam<Expectation> {};

TEST_P(OwnRules, GivesItsOutcome) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

// The rows of the shared battery, then its full-device and input-directory
// rows, on an instance both answer.
INSTANTIATE_TEST_SUITE_P(Table, OwnRules,
                         ::testing::ValuesIn(harness::with_battery(own_rules(), battery_outcomes(),
                                                                   "3\n1 2 3\n")),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// circles_area's query: the bisection keeps the lower end, and takes the radii
// in the order read.

TEST(AreaQuery, PrintsTheLowerEndOfTheBisection) {
    // The inner radius is exactly 6; what is printed lies just below it.
    auto r = run_stdin("circles_area", "I 69 46 23\n");
    EXPECT_TRUE(prints(r, answer({num(6)})));
    long double v = std::strtold(r.out.c_str(), nullptr);
    EXPECT_LT(v, 6.0L) << r.out;
    EXPECT_LT(6.0L - v, 1e-14L) << r.out;
}

// circles_area's area identity in double precision, in its own order of
// operations (square roots and the four basic operations only, all correctly
// rounded, so this gives the very doubles the solver computes).
double identity(int r1, int r2, int r3, double r0) {
    auto triangle = [](double a, double b, double c) {
        double cosA = ((b * b + c * c) - a * a) / ((b + b) * c);
        return ((b * c) * std::sqrt(1 - cosA * cosA)) * 0.5;
    };
    return ((triangle(r1 + r2, r2 + r3, r1 + r3) - triangle(r1 + r2, r1 + r0, r2 + r0)) -
            triangle(r1 + r3, r1 + r0, r3 + r0)) -
           triangle(r2 + r3, r2 + r0, r3 + r0);
}

TEST(AreaQuery, PrintsTheLastValueOnThePositiveSide) {
    // The 20 digits give the double back exactly. After 100 halvings the
    // interval is two neighbouring doubles: the lower end is the one where the
    // identity is still positive; the upper end, or a midpoint rounded up to
    // it, is not. The two print alike within any tolerance, so only the
    // identity tells them apart.
    for (const auto& r : std::vector<std::array<int, 3>>{
             {69, 46, 23}, {1, 1, 1}, {1, 2, 3}, {3, 2, 1}, {12, 12, 3}, {300, 200, 7}}) {
        auto run = run_stdin("circles_area", gen::area_query(r[0], r[1], r[2]));
        ASSERT_TRUE(prints(run, answer({num(inner_radius(r[0], r[1], r[2]))})));
        double v = std::strtod(run.out.c_str(), nullptr);
        EXPECT_GT(identity(r[0], r[1], r[2], v), 0) << run.out;
        EXPECT_FALSE(identity(r[0], r[1], r[2], std::nextafter(v, 1e300)) > 0) << run.out;
    }
}

TEST(AreaQuery, TakesTheRadiiInTheOrderRead) {
    // Both are 6/23; the last digits show that the radii are not sorted.
    auto up = run_stdin("circles_area", "I 1 2 3\n");
    auto down = run_stdin("circles_area", "I 3 2 1\n");
    EXPECT_TRUE(prints(up, answer({num(6.0L / 23)})));
    EXPECT_TRUE(prints(down, answer({num(6.0L / 23)})));
    EXPECT_NE(std::strtod(up.out.c_str(), nullptr), std::strtod(down.out.c_str(), nullptr))
        << up.out << " and " << down.out;
}

// ---------------------------------------------------------------------------
// Four circles.

// Every integer configuration with radii up to 1000, in a shuffled order:
// both solvers find the smallest the inner circle and print the area of the
// other three; circles_coords also answers the query with the smallest radius.
TEST(FourCircles, ExactConfigurationsInAnyOrder) {
    auto quads = gen::descartes_quadruples(60, 1000);
    ASSERT_GE(quads.size(), 50u);
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto& q = quads[i];
        ASSERT_NEAR(static_cast<double>(inner_radius(q[0], q[1], q[2])), q[3], 1e-12 * q[3]);
        Radii radii(q.begin(), q.end());
        Rng rng(i + 1);
        rng.shuffle(radii);
        Line area = num(figure_area(q[0], q[1], q[2]));
        EXPECT_TRUE(prints(run_stdin("circles_area", gen::instance(radii)), answer({area})));
        EXPECT_TRUE(prints(run_stdin("circles_coords", gen::coords_query(radii)),
                           answer({area, num(q[3])})));
    }
}

// Smallest radii within 1e-6 of the inner radius, but not equal to it.
TEST(FourCircles, NearMissesPrintMinusOne) {
    const std::vector<std::array<long long, 4>> misses = {
        {287, 266, 152, 34}, {299, 225, 194, 36}, {295, 250, 192, 37},
        {236, 16, 10, 3},    {174, 155, 111, 22}, {168, 93, 10, 5},
    };
    for (size_t i = 0; i < misses.size(); ++i) {
        const auto& m = misses[i];
        long double off = std::fabs(inner_radius(m[0], m[1], m[2]) - m[3]);
        ASSERT_GT(off, 1e-12L);
        ASSERT_LT(off, 1e-6L);
        Radii radii(m.begin(), m.end());
        Rng rng(i + 7);
        rng.shuffle(radii);
        for (const auto& s : kSolvers)
            EXPECT_TRUE(prints(run_stdin(s, gen::instance(radii)), answer({kNone})));
    }
}

// The two tests of the fourth circle have different tolerances (1e-9 on an
// area, 1e-6 on a squared distance of centres), and rounding grows with the
// radii: each solver misses some large exact configurations the other finds.
TEST(FourCircles, TolerancesPartAtLargeRadii) {
    struct Verdicts {
        std::array<long long, 4> radii;
        bool area_finds, coords_finds;
    };
    const std::vector<Verdicts> table = {
        // circles_coords's rounding here exceeds 1e-9: found within its 1e-6.
        {{2565, 285, 190, 54}, true, true},
        {{6808, 5106, 3864, 777}, false, true},
        {{68159, 66768, 62916, 10192}, true, false},
    };
    for (const auto& [q, area_finds, coords_finds] : table) {
        ASSERT_NEAR(static_cast<double>(inner_radius(q[0], q[1], q[2])), q[3], 1e-9);
        std::string text = gen::instance(Radii(q.begin(), q.end()));
        Line area = num(figure_area(q[0], q[1], q[2]));
        EXPECT_TRUE(prints(run_stdin("circles_area", text), answer({area_finds ? area : kNone})));
        EXPECT_TRUE(
            prints(run_stdin("circles_coords", text), answer({coords_finds ? area : kNone})));
    }
}

// ---------------------------------------------------------------------------
// Precision: circles_area takes the angle at the largest circle from an arc
// cosine next to 1, so very unequal radii lose digits there; circles_coords
// keeps them. Within a ratio of 10^4 both hold 1e-12 (the cross-checks).

TEST(Precision, AreaSolverLosesDigitsAtExtremeRatios) {
    const std::string input = "3\n1073741823 1 1\n";
    long double exact = figure_area(kMaxRadius, 1, 1);
    auto a = run_stdin("circles_area", input);
    long double got = std::strtold(a.out.c_str(), nullptr);
    EXPECT_TRUE(prints(a, answer({num(got)})));  // the format
    long double error = std::fabs(got - exact) / exact;
    EXPECT_GT(error, 1e-12L) << a.out;
    EXPECT_LT(error, 1e-8L) << a.out;
    EXPECT_TRUE(prints(run_stdin("circles_coords", input), answer({num(exact)})));
}

// The inner radius at extreme ratios, within the contract. circles_area's
// identity takes the triangle of centres from its angle opposite r1 + r2: with
// r1 = r2 = 1 and a far larger r3 that cosine rounds to 1, the triangle to 0,
// and the bisection never leaves 0; in another order the same radii keep 8
// digits. circles_coords must find the third centre's tiny offset from the
// line of centres 1 and 2 (sorted, those are the largest and a unit circle)
// and ends at the lower start of its bisection. Two large radii and a unit
// one cost both about 7 digits. Nearer ratios cost a little too, found by the
// edge draws of the cross-checks' range: two equal radii at 1/857 of the
// third cost circles_coords 4.6e-11, and a power of two beside radii 3 and
// 350 times larger costs both solvers just over 1e-12.
TEST(Precision, InnerRadiusDegradesAtExtremeRatios) {
    struct Row {
        std::string solver, input;
        long double exact;
        double low, high;  // the relative error lies in [low, high)
    };
    const long double tiny_between_large = inner_radius(1, kMaxRadius, kMaxRadius);
    const std::vector<Row> rows = {
        {"circles_area", "I 1 1 10000\n", inner_radius(1, 1, 10000), 1e-11, 1e-8},
        {"circles_area", "I 10000 1 1\n", inner_radius(1, 1, 10000), 1e-14, 1e-11},
        {"circles_area", "I 1073741823 1 1\n", inner_radius(1, 1, kMaxRadius), 1e-10, 1e-8},
        {"circles_area", "I 1 1073741823 1073741823\n", tiny_between_large, 1e-8, 1e-6},
        {"circles_coords", "3 1 1 1000000 I\n", inner_radius(1, 1, 1000000), 1e-6, 1e-3},
        {"circles_coords", "3 1 1073741823 1073741823 I\n", tiny_between_large, 1e-8, 1e-6},
        {"circles_coords", "3 52 44589 52 I\n", inner_radius(52, 44589, 52), 1e-11, 1e-9},
        {"circles_area", "I 524288 1491534 185968160\n", inner_radius(524288, 1491534, 185968160),
         1e-12, 1e-11},
        {"circles_coords", "3 524288 1491534 185968160 I\n",
         inner_radius(524288, 1491534, 185968160), 1e-12, 1e-11},
    };
    for (const auto& row : rows) {
        auto r = run_stdin(row.solver, row.input);
        ASSERT_EQ(r.status, 0) << r.describe();
        std::string printed = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
        long double error =
            std::fabs(std::strtold(printed.c_str(), nullptr) - row.exact) / row.exact;
        EXPECT_GE(error, row.low) << r.describe();
        EXPECT_LT(error, row.high) << r.describe();
    }
    // The exact value is 0.24999999982537701727...
    EXPECT_TRUE(harness::gives(run_stdin("circles_area", "I 1 1 1073741823\n"),
                               Outcome::answer("0.00000000000000000000")));
    auto coords = run_stdin("circles_coords", "3\n1 1 1073741823\nI\n");
    EXPECT_TRUE(prints(coords, answer({num(figure_area(kMaxRadius, 1, 1)), num(0.1L)})));
}

// ---------------------------------------------------------------------------
// Seeded cross-checks, small radii first: both solvers against the geometry
// and against each other. The largest radius doubles from 1 to 2^30 - 1, and
// the smallest is at least 1/10^4 of it, where both keep 12 digits of the
// area, and of the inner radius for radii drawn uniformly (the range's edges
// can cost the inner radius more: the Precision rows).

Radii sweep_radii(Rng& rng, size_t n, int e) {
    long long hi = std::min(kMaxRadius, 1LL << e);
    return gen::random_radii(rng, n, std::max(1LL, hi / 10000), hi);
}

// The same radii drawn uniformly, without the edge draws of Rng::range.
Radii uniform_sweep_radii(Rng& rng, size_t n, int e) {
    long long hi = std::min(kMaxRadius, 1LL << e), lo = std::max(1LL, hi / 10000);
    Radii r(n);
    for (auto& x : r)
        x = lo + static_cast<long long>(rng.below(static_cast<uint64_t>(hi - lo + 1)));
    return r;
}

TEST(CrossCheck, AreasAgreeWithTheGeometry) {
    for (int e = 0; e <= 30; ++e)
        for (size_t n = 1; n <= 3; ++n)
            for (uint64_t seed = 1; seed <= 3; ++seed) {
                Rng rng(e * 1000 + n * 10 + seed);
                Radii radii = sweep_radii(rng, n, e);
                Line want = num(n == 3 ? figure_area(radii[0], radii[1], radii[2]) : discs(radii));
                auto a = run_stdin("circles_area", gen::instance(radii));
                auto c = run_stdin("circles_coords", gen::instance(radii));
                ASSERT_TRUE(prints(a, answer({want}))) << "2^" << e << ", seed " << seed;
                ASSERT_TRUE(prints(c, answer({want}))) << "2^" << e << ", seed " << seed;
                // And the two against each other, at the coarser format.
                Line other = num(std::strtold(a.out.c_str(), nullptr));
                ASSERT_TRUE(prints(c, answer({other}))) << gen::instance(radii);
            }
}

TEST(CrossCheck, InnerRadiiAgreeWithDescartes) {
    for (int e = 0; e <= 30; ++e)
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            Rng rng(e * 1000 + seed);
            Radii radii = uniform_sweep_radii(rng, 3, e);
            Line inner = num(inner_radius(radii[0], radii[1], radii[2]));
            Line area = num(figure_area(radii[0], radii[1], radii[2]));
            EXPECT_TRUE(
                prints(run_stdin("circles_area", gen::area_query(radii[0], radii[1], radii[2])),
                       answer({inner})));
            EXPECT_TRUE(prints(run_stdin("circles_coords", gen::coords_query(radii)),
                               answer({area, inner})));
        }
}

// Configurations scaled up: up to radius 1000 both must find them; beyond
// that either verdict is allowed (the tolerances part, see above), but an area
// printed must be right. Random radii that are no configuration print -1.
TEST(CrossCheck, FourCircles) {
    auto quads = gen::descartes_quadruples(60, 1000);
    for (int e = 0; e <= 30; ++e)
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            Rng rng(e * 1000 + seed);
            const auto& q = quads[rng.below(quads.size())];
            long long limit = std::min(kMaxRadius, 1LL << e) / q[0];
            if (limit < 1) continue;
            long long f = rng.range(1, limit);
            Radii radii = {q[0] * f, q[1] * f, q[2] * f, q[3] * f};
            rng.shuffle(radii);
            Line area = num(figure_area(q[0] * f, q[1] * f, q[2] * f));
            bool must_find = q[0] * f <= 1000;
            for (const auto& s : kSolvers) {
                auto r = run_stdin(s, gen::instance(radii));
                bool found = r.out.rfind("-1", 0) != 0;
                EXPECT_TRUE(prints(r, answer({found || must_find ? area : kNone})))
                    << "scale " << f << (must_find ? ", must be found" : "");
            }

            Radii other = sweep_radii(rng, 4, e);
            std::sort(other.begin(), other.end(), std::greater<long long>());
            long double inner = inner_radius(other[0], other[1], other[2]);
            if (std::fabs(inner - other[3]) < 1e-3L * inner) continue;  // almost one
            for (const auto& s : kSolvers)
                EXPECT_TRUE(prints(run_stdin(s, gen::instance(other)), answer({kNone})))
                    << gen::instance(other);
        }
}

// ---------------------------------------------------------------------------
// Many radii: circles_coords reads them all before its -1, circles_area none.

TEST(Largest, ManyRadii) {
    Rng rng(5);
    std::string text = gen::many_radii(rng, 1000000) + "I\n";
    EXPECT_TRUE(prints(run_stdin("circles_area", text), answer({kNone})));
    EXPECT_TRUE(prints(run_stdin("circles_coords", text), diag({kNone})));
}

}  // namespace
