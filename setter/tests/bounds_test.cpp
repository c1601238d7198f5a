// The bounds report: a toy validator (n in 1..5, then n values in 0..9, then
// perhaps a w in -100..20000) run with VALIDATION_BOUNDS on a few instances,
// its reports folded into rows.
#include "package/bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "process/process.h"

namespace {

// The validator's bounds report on the input ("" when it wrote none) and its status.
std::pair<std::string, int> bounds_of(const std::string& input) {
    proc::Command c;
    c.program = TOY_VALIDATOR_PATH;
    c.stdin_text = input;
    c.env = {{package::bounds_variable(), "bounds.txt"}};
    c.read_back = {"bounds.txt"};
    proc::Result r = proc::run(c);
    return {r.files["bounds.txt"].value_or(""), r.status};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Bounds, TheValidatorReportsEachVariablesLeastAndLargest) {
    EXPECT_EQ(bounds_of("3\n4 0 7\n"),
              std::make_pair(std::string("1 5 3 3 2 0 n\n0 9 0 7 3 0 v#\n"), 42));
    EXPECT_EQ(bounds_of("3\n4 0\n"), std::make_pair(std::string(""), 43));  // refused: none
}

TEST(Bounds, EachBoundReachedOrWarned) {
    auto cov = package::bounds_coverage({{"secret/01-small", bounds_of("1\n4\n").first},
                                         {"secret/02-wide", bounds_of("5\n0 9 1 2 3\n").first}});
    EXPECT_TRUE(cov.warnings.empty());
    EXPECT_TRUE(has(cov.markdown, "| n | 1..5 | secret/01-small | secret/02-wide |"))
        << cov.markdown;
    EXPECT_TRUE(has(cov.markdown, "| v# | 0..9 | secret/02-wide | secret/02-wide |"))
        << cov.markdown;
    EXPECT_TRUE(has(cov.markdown, "| n largest, v# | secret/02-wide | secret/02-wide |"))
        << cov.markdown;

    // No 9 anywhere, and the largest n only with small values.
    cov = package::bounds_coverage({{"secret/01-a", bounds_of("5\n0 1 1 1 1\n").first},
                                    {"secret/02-b", bounds_of("2\n3 8\n").first}});
    EXPECT_TRUE(has(cov.markdown, "| n | 1..5 | **not reached** | secret/01-a |")) << cov.markdown;
    EXPECT_TRUE(has(cov.markdown, "| v# | 0..9 | secret/01-a | **not reached** |")) << cov.markdown;
    EXPECT_TRUE(has(cov.markdown, "| n largest, v# | secret/01-a | not reached |")) << cov.markdown;
    EXPECT_EQ(cov.warnings, (std::vector<std::string>{
                                "bounds: no secret case reaches the lower bound of n (1..5)",
                                "bounds: no secret case reaches the upper bound of v# (0..9)"}));
}

// Each order of magnitude w's bounds allow (-100..20000: -100, -10, -1, 0,
// 1, 10, 100, 10^3, 10^4): which case reaches it first, and a warning for
// each no case reaches.
TEST(Bounds, EachOrderOfMagnitudeReachedOrWarned) {
    struct Row {
        std::vector<std::string> w;  // one case per value of w
        std::string reached, missed;
    };
    const std::vector<Row> rows = {
        {{"0", "7", "-3", "10", "-100", "999", "20000", "-99", "1000"},
         "-100: secret/05, -10: secret/08, -1: secret/03, 0: secret/01, 1: secret/02, "
         "10: secret/04, 100: secret/06, 10^3: secret/09, 10^4: secret/07",
         ""},
        {{"5", "5"}, "1: secret/01", "-100, -10, -1, 0, 10, 100, 10^3, 10^4"},
        {{"9999", "10000", "-1"},
         "-1: secret/03, 10^3: secret/01, 10^4: secret/02",
         "-100, -10, 0, 1, 10, 100"},
    };
    for (const auto& row : rows) {
        std::vector<package::CaseBounds> cases;
        for (size_t i = 0; i < row.w.size(); ++i)
            cases.push_back(
                {"secret/0" + std::to_string(i + 1), bounds_of("1\n4\n" + row.w[i] + "\n").first});
        auto cov = package::bounds_coverage(cases);
        const std::string missed = row.missed.empty() ? "" : "**" + row.missed + "**";
        for (const std::string w : {"w", "w noted by hand"})
            EXPECT_TRUE(has(cov.markdown,
                            "| " + w + " | -100..20000 | " + row.reached + " | " + missed + " |"))
                << cov.markdown;
        // v# (0..9) has orders 0 and 1; every case's single value is 4.
        EXPECT_TRUE(has(cov.markdown, "| v# | 0..9 | 1: secret/01 | **0** |")) << cov.markdown;
        std::vector<std::string> want = {
            "bounds: no secret case reaches the upper bound of n (1..5)",
            "bounds: no secret case reaches the lower bound of v# (0..9)",
            "bounds: no secret case reaches the upper bound of v# (0..9)",
            "bounds: no secret case reaches the order 0 of v# (0, within 0..9)"};
        std::vector<std::string> orders;
        for (const auto& w : cov.warnings)
            if (has(w, " of w (") && has(w, "order")) orders.push_back(w);
        size_t count = 0;
        for (size_t p = 0; !row.missed.empty() && p != std::string::npos;
             p = row.missed.find(", ", p + 1))
            ++count;
        EXPECT_EQ(orders.size(), count) << row.missed;
        for (const auto& w : want)
            EXPECT_NE(std::find(cov.warnings.begin(), cov.warnings.end(), w), cov.warnings.end())
                << w;
    }
}

// A warning names the order's values that lie within the bounds.
TEST(Bounds, AnOrderWarningNamesItsValues) {
    auto cov = package::bounds_coverage({{"secret/01", bounds_of("1\n4\n5\n").first}});
    for (const std::string w : {"the order -100 of w (-100, within -100..20000)",
                                "the order -10 of w (-99..-10, within -100..20000)",
                                "the order 10^4 of w (10000..20000, within -100..20000)"})
        EXPECT_NE(std::find(cov.warnings.begin(), cov.warnings.end(),
                            "bounds: no secret case reaches " + w),
                  cov.warnings.end())
            << w;
}

// A line without the orders (an older validator's) still gives its bounds
// row; its orders are shown as not reported, with no warning.
TEST(Bounds, ALineWithoutOrdersStillParses) {
    auto cov = package::bounds_coverage({{"secret/01", "1 5 1 5 n\n0 9 0 9 v#\n"}});
    EXPECT_TRUE(has(cov.markdown, "| n | 1..5 | secret/01 | secret/01 |")) << cov.markdown;
    EXPECT_TRUE(has(cov.markdown, "| v# | 0..9 | (not reported by this validator) | |"))
        << cov.markdown;
    EXPECT_TRUE(cov.warnings.empty());
}

}  // namespace
