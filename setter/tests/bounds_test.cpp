// The bounds report: a toy validator (n in 1..5, then a list of n values in
// 0..9, then perhaps a w in -100..20000) run with VALIDATION_BOUNDS on a few
// instances, its reports folded into rows.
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

// Last, per variable, the edges of its range its values met: the neighbours of
// its bounds (bit 0 lo + 1, bit 1 hi - 1), then the values 2^k, 2^k - 1, 10^k
// and 10^k - 1 (3 = 2^2 - 1, 4 = 2^2, 0, 7 = 2^3 - 1, 1).
TEST(Bounds, TheValidatorReportsEachVariablesLeastAndLargest) {
    EXPECT_EQ(bounds_of("3\n4 0 7\n"),
              std::make_pair(std::string("1 5 3 3 2 0 n\n0 9 0 7 3 0 v#\nlist 2 4 2 2 n\n"
                                         "edges 0 1 3 n\nedges 0 3 4 0 7 v#\n"),
                             42));
    // Equal values: the count is held, not with unequal values.
    EXPECT_EQ(bounds_of("4\n6 6 6 6\n").first,
              "1 5 4 4 2 0 n\n0 9 6 6 2 0 v#\nlist 2 4 4 0 n\nedges 2 1 4 n\n");
    EXPECT_EQ(bounds_of("5\n6 6 6 6 1\n").first,
              "1 5 5 5 2 0 n\n0 9 1 6 2 0 v#\nlist 2 4 0 0 n\nedges 1 1 1 v#\n");
    EXPECT_EQ(bounds_of("3\n4 0\n"), std::make_pair(std::string(""), 43));  // refused: none
}

TEST(Bounds, EachBoundReachedOrWarned) {
    auto cov = package::bounds_coverage({{"secret/01-small", bounds_of("1\n4\n").first},
                                         {"secret/02-wide", bounds_of("5\n0 9 1 2 3\n").first},
                                         {"secret/03-two", bounds_of("2\n1 2\n").first},
                                         {"secret/04-three", bounds_of("3\n1 2 3\n").first},
                                         {"secret/05-four", bounds_of("4\n1 2 3 4\n").first}});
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
                                "bounds: no secret case reaches the upper bound of v# (0..9)",
                                "bounds: no secret case has n = 3 with unequal values",
                                "bounds: no secret case has n = 4 with unequal values"}));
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

// Each small count of the list of n (2, 3, 4): the first case that holds it
// with values not all equal; one only held with equal values is marked so;
// each no case holds with unequal values is a warning.
TEST(Bounds, EachSmallCountWithUnequalValuesReachedOrWarned) {
    struct Row {
        std::vector<std::string> inputs;  // one case each
        std::string reached, missed;
        std::vector<long long> warned;  // the counts warned
    };
    const std::vector<Row> rows = {
        // Unequal at every small count, the difference first, last or inside.
        {{"2\n1 2\n", "3\n0 0 1\n", "4\n9 8 9 9\n"},
         "2: secret/01, 3: secret/02, 4: secret/03",
         "",
         {}},
        // Equal values only at 2 and 3, 4 not at all; 1 and 5 are no small count.
        {{"2\n5 5\n", "3\n1 1 1\n", "1\n4\n", "5\n0 1 2 3 4\n"},
         "none",
         "**2 (equal values only), 3 (equal values only), 4**",
         {2, 3, 4}},
        // The first case with unequal values is named, after one with equal ones.
        {{"3\n7 7 7\n", "3\n7 7 6\n", "2\n3 3\n", "4\n1 2 1 2\n", "3\n1 2 3\n"},
         "3: secret/02, 4: secret/04",
         "**2 (equal values only)**",
         {2}},
    };
    for (const auto& row : rows) {
        std::vector<package::CaseBounds> cases;
        for (size_t i = 0; i < row.inputs.size(); ++i)
            cases.push_back({"secret/0" + std::to_string(i + 1), bounds_of(row.inputs[i]).first});
        auto cov = package::bounds_coverage(cases);
        EXPECT_TRUE(has(cov.markdown, "| n | 2..4 | " + row.reached + " | " + row.missed + " |"))
            << cov.markdown;
        std::vector<std::string> want, got;
        for (long long n : row.warned)
            want.push_back("bounds: no secret case has n = " + std::to_string(n) +
                           " with unequal values");
        for (const auto& w : cov.warnings)
            if (has(w, "with unequal values")) got.push_back(w);
        EXPECT_EQ(got, want) << row.reached;
    }
}

// The small counts start at the count's lower bound when it is above 2, and
// stop at its upper bound; a report without list lines shows no table.
TEST(Bounds, SmallCountsFollowTheCountsBounds) {
    auto cov = package::bounds_coverage({{"secret/01", "7 8 7 7 1 0 k\nlist 7 8 1 1 k\n"}});
    EXPECT_TRUE(has(cov.markdown, "| k | 7..8 | 7: secret/01 | **8** |")) << cov.markdown;
    EXPECT_EQ(cov.warnings.back(), "bounds: no secret case has k = 8 with unequal values");
    cov = package::bounds_coverage({{"secret/01", "1 5 1 5 n\n0 9 0 9 v#\n"}});
    EXPECT_FALSE(has(cov.markdown, "Small counts")) << cov.markdown;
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

// Each edge of a range (n in 1..5: all of 1..5; v# in 0..9: 0, 1, 2, 3, 4, 7,
// 8, 9; w in -100..20000) with the first case whose value meets it, and one
// warning per variable naming the edges no case meets.
TEST(Bounds, EachEdgeReachedOrWarned) {
    auto cov = package::bounds_coverage({{"secret/01-a", bounds_of("2\n3 8\n").first},
                                         {"secret/02-b", bounds_of("5\n0 1 9 7 4\n").first},
                                         {"secret/03-c", bounds_of("4\n2 2 2 2\n").first}});
    EXPECT_TRUE(has(cov.markdown,
                    "| n | 1..5 | 2: secret/01-a, 4: secret/03-c, 5: secret/02-b | "
                    "**1, 3** |"))
        << cov.markdown;
    EXPECT_TRUE(has(cov.markdown,
                    "| v# | 0..9 | 0: secret/02-b, 1: secret/02-b, 2: secret/03-c, 3: secret/01-a, "
                    "4: secret/02-b, 7: secret/02-b, 8: secret/01-a, 9: secret/02-b |  |"))
        << cov.markdown;
    EXPECT_EQ(
        cov.edge_warnings,
        (std::vector<std::string>{"bounds: no secret case reaches the edges 1, 3 of n (1..5)"}));
    // w's range holds its ends and their neighbours and the specials of both signs.
    cov = package::bounds_coverage({{"secret/01-w", bounds_of("1\n0\n1024\n").first},
                                    {"secret/02-w", bounds_of("1\n0\n-100\n").first}});
    ASSERT_EQ(cov.edge_warnings.size(), 4u);  // n and v#, then w and w noted by hand
    const std::string& w = cov.edge_warnings[2];
    EXPECT_EQ(w.rfind("bounds: no secret case reaches the edges -99, -64, -63, ", 0), 0u) << w;
    for (const char* edge : {" 0,", " 1023,", " 9999,", " 10000,", " 16384,", " 19999,"})
        EXPECT_TRUE(has(w, edge)) << edge << " in " << w;
    for (const char* edge : {"-100,", " 1024,", " 1025,"})
        EXPECT_FALSE(has(w, edge)) << edge << " in " << w;
    EXPECT_TRUE(has(w, " 19999, 20000 of w (-100..20000)")) << w;
}

// Edges the plan leaves on purpose: each edge no case meets from the entry's
// FROM up is listed with the entry's reason, and only the edges neither met
// nor left are warned about. n's edges 1 and 3 are not met here, v#'s all are.
TEST(Bounds, EdgesLeftWithAReasonAreListedNotWarned) {
    const std::vector<package::CaseBounds> cases = {
        {"secret/01-a", bounds_of("2\n3 8\n").first},
        {"secret/02-b", bounds_of("5\n0 1 9 7 4\n").first},
        {"secret/03-c", bounds_of("4\n2 2 2 2\n").first}};
    const std::string n_missed = "bounds: no secret case reaches the edges 1, 3 of n (1..5)";
    struct Row {
        const char* name;
        std::vector<package::EdgesLeft> left;
        std::vector<std::string> warnings;
        std::string row;  // n's row of the Edges table, from its missed edges on
    };
    const std::vector<Row> rows = {
        {"none left", {}, {n_missed}, "| **1, 3** |  |"},
        {"from 3: 1 still warned",
         {{"n", 3, "three is for later"}},
         {"bounds: no secret case reaches the edges 1 of n (1..5)"},
         "| **1** | 3: three is for later |"},
        {"from 1: both left", {{"n", 1, "small"}}, {}, "|  | 1, 3: small |"},
        {"from 4: the missed edges lie below it", {{"n", 4, "big"}}, {n_missed}, "| **1, 3** |  |"},
        // The first entry that covers an edge takes it; a | in a reason stays in its cell.
        {"two entries",
         {{"n", 3, "a | b"}, {"n", 1, "the rest"}},
         {},
         "|  | 3: a \\| b; 1: the rest |"},
        {"a variable whose edges are all met", {{"v#", 0, "none"}}, {n_missed}, "| **1, 3** |  |"},
        {"a variable the validator does not report",
         {{"q", 0, "typo"}},
         {n_missed, "bounds: edges of q are left, but the validator reports no such variable"},
         "| **1, 3** |  |"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto cov = package::bounds_coverage(cases, r.left);
        EXPECT_EQ(cov.edge_warnings, r.warnings);
        EXPECT_TRUE(
            has(cov.markdown,
                "| n | 1..5 | 2: secret/01-a, 4: secret/03-c, 5: secret/02-b " + r.row + "\n"))
            << cov.markdown;
    }
}

}  // namespace
