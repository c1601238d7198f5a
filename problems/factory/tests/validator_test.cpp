// Factory: the input validator, run as a judge runs it. It accepts the worked
// instances and a, b, their sum and their product at the 64-bit limits, and
// refuses each one past its limit, a sum of 0, fractions and other malformed
// numbers and text after b with one line naming the first violation and its
// place. The refused rows are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/factory";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "factory: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "factory: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "factory: token ";
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    long long token = 0, line = 0, column = 0;
    int used = 0;
    return std::sscanf(err.c_str() + head.size(), "%lld (line %lld, column %lld): %n", &token,
                       &line, &column, &used) == 3 &&
           used > 0 && head.size() + used + 1 < err.size();
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The worked instances.
        {"worked_3_6", "3 6\n", ""},
        {"worked_2_3", "2 3\n", ""},
        {"worked_1_1", "1 1\n", ""},
        {"worked_0_5", "0 5\n", ""},
        {"worked_7_7", "7 7\n", ""},
        {"negative_quotient", "-1 3\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"zero_and_least", "0 -9223372036854775808\n", ""},
        {"largest_and_zero", "9223372036854775807 0\n", ""},
        {"largest_product", "3037000499 3037000499\n", ""},
        {"least_product", "-3037000499 3037000498\n", ""},
        {"largest_sum", "9223372036854775806 1\n", ""},
        {"least_sum", "-9223372036854775807 -1\n", ""},
        {"on_two_lines", "3\r\n6", ""},
        // Each bound one past its limit.
        {"a_above_max", "9223372036854775808 1\n",
         "token 1 (line 1, column 1): a = 9223372036854775808 is above 9223372036854775807"},
        {"a_below_min", "-9223372036854775809 1\n",
         "token 1 (line 1, column 1): a = -9223372036854775809 is below -9223372036854775808"},
        {"b_above_max", "1 9223372036854775808\n",
         "token 2 (line 1, column 3): b = 9223372036854775808 is above 9223372036854775807"},
        {"b_below_min", "1 -9223372036854775809\n",
         "token 2 (line 1, column 3): b = -9223372036854775809 is below -9223372036854775808"},
        {"sum_zero", "3 -3\n",
         "token 2 (line 1, column 3): a = 3, b = -3: a + b is 0, the quotient is undefined"},
        {"sum_above_max", "9223372036854775807 1\n",
         "token 2 (line 1, column 21): a = 9223372036854775807, b = 1: a + b does not fit in 64 "
         "signed bits"},
        {"sum_below_min", "-9223372036854775808 -1\n",
         "token 2 (line 1, column 22): a = -9223372036854775808, b = -1: a + b does not fit in "
         "64 signed bits"},
        {"product_above_max", "3037000500 3037000500\n",
         "token 2 (line 1, column 12): a = 3037000500, b = 3037000500: a * b does not fit in 64 "
         "signed bits"},
        {"product_below_min", "-3037000500 3037000501\n",
         "token 2 (line 1, column 13): a = -3037000500, b = 3037000501: a * b does not fit in 64 "
         "signed bits"},
        // Missing and malformed numbers, and what may not follow b.
        {"empty", "", "token 1 (line 1, column 1): input ends before a"},
        {"missing_b", "3\n", "token 2 (line 2, column 1): input ends before b"},
        {"text_after_b", "3 6 1\n",
         "token 3 (line 1, column 5): '1' after the end of the instance"},
        {"fraction", "2.5 10\n", "token 1 (line 1, column 1): a: '2.5' is not a decimal integer"},
        {"exponent", "3 1e3\n", "token 2 (line 1, column 3): b: '1e3' is not a decimal integer"},
        {"plus_sign", "+3 6\n", "token 1 (line 1, column 1): a: '+3' has a plus sign"},
        {"leading_zero", "3 06\n", "token 2 (line 1, column 3): b: '06' has a leading zero"},
        {"minus_zero", "-0 5\n", "token 1 (line 1, column 1): a: '-0' is minus zero"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {"missing_token"};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok = r.out.empty() &&
                    (refusal.empty() ? r.status == 42 && r.err.empty()
                                     : r.status == 43 && r.err == "factory: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (refusal.empty() ? "exit 42" : "exit 43, factory: " + refusal) << "\n"
           << r.describe();
}

class Validator : public ::testing::TestWithParam<Row> {};

TEST_P(Validator, JudgesTheInstance) {
    EXPECT_TRUE(judged(GetParam().input, GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Table, Validator, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

// The shared battery of malformed text: refused in one line, but for the
// texts that happen to be instances.
TEST(ValidatorBattery, JudgesEachText) {
    for (const auto& bad : harness::malformed_battery()) {
        const harness::Run r = harness::run_stdin(kValidator, bad.text);
        ASSERT_TRUE(harness::ended_cleanly(r)) << bad.name;
        if (kValidBattery.count(bad.name)) {
            EXPECT_EQ(r.status, 42) << bad.name << "\n" << r.describe();
        } else {
            EXPECT_EQ(r.status, 43) << bad.name << "\n" << r.describe();
            EXPECT_TRUE(is_message(r.err)) << bad.name << "\n" << r.describe();
        }
    }
}

// Every refused row is a file of ../invalid/ (the package's invalid input),
// byte for byte, and every file there is a refused row.
TEST(ValidatorInvalidFiles, AreTheRefusedRows) {
    const auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "invalid";
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files.insert(entry.path().filename().string());
    for (const auto& row : rows()) {
        if (row.refusal.empty()) continue;
        const std::string file = row.name + ".in";
        std::ifstream f(dir / file, std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        EXPECT_TRUE(files.erase(file)) << file << " is missing in " << dir;
        EXPECT_TRUE(text.str() == row.input) << file << " differs from its row";
    }
    for (const auto& extra : files) ADD_FAILURE() << extra << " in " << dir << " is no refused row";
}

}  // namespace
