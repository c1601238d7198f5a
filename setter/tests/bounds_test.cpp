// The bounds report: a toy validator (n in 1..5, then n values in 0..9) run
// with VALIDATION_BOUNDS on a few instances, its reports folded into rows.
#include "package/bounds.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(bounds_of("3\n4 0 7\n"), std::make_pair(std::string("1 5 3 3 n\n0 9 0 7 v#\n"), 42));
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

}  // namespace
