// Digits: the input validator, run as a judge runs it. It accepts the worked
// instances, negative lengths and d at the 32-bit limits, and refuses each
// bound one past its limit, the two pairs whose remainders would divide the
// least 64-bit value by -1, each malformed number and text after d with one
// line naming the first violation and its place. The refused rows are the
// files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/digits";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "digits: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "digits: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "digits: token ";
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
        {"worked_4_6_3", "4 6 3\n", ""},
        {"worked_12_18_7", "12 18 7\n", ""},
        {"worked_0_5_4", "0 5 4\n", ""},
        {"worked_0_0_3", "0 0 3\n", ""},
        {"worked_2_2_12", "2 2 12\n", ""},
        {"worked_capped", "2000000 2000000 7\n", ""},
        {"negative_gcd", "4 -6 3\n", ""},
        {"negative_first", "-4 6 3\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"extremes", "-9223372036854775808 9223372036854775807 -2147483648\n", ""},
        {"extremes_reversed", "9223372036854775807 -9223372036854775808 2147483647\n", ""},
        {"least_with_one", "-9223372036854775808 1 3\n", ""},
        {"least_twice", "-9223372036854775808 -9223372036854775808 1\n", ""},
        {"minus_one_twice", "-1 -1 5\n", ""},
        {"layout", "\t4\r\n6\n\n3", ""},
        // Each bound one past its limit.
        {"n_above_max", "9223372036854775808 1 3\n",
         "token 1 (line 1, column 1): n = 9223372036854775808 is above 9223372036854775807"},
        {"n_below_min", "-9223372036854775809 1 3\n",
         "token 1 (line 1, column 1): n = -9223372036854775809 is below -9223372036854775808"},
        {"m_above_max", "1 9223372036854775808 3\n",
         "token 2 (line 1, column 3): m = 9223372036854775808 is above 9223372036854775807"},
        {"m_below_min", "1 -9223372036854775809 3\n",
         "token 2 (line 1, column 3): m = -9223372036854775809 is below -9223372036854775808"},
        {"d_above_max", "4 6 2147483648\n",
         "token 3 (line 1, column 5): d = 2147483648 is above 2147483647"},
        {"d_below_min", "4 6 -2147483649\n",
         "token 3 (line 1, column 5): d = -2147483649 is below -2147483648"},
        {"least_and_minus_one", "-9223372036854775808 -1 3\n",
         "token 2 (line 1, column 22): n = -9223372036854775808, m = -1: Euclid's remainders "
         "would divide -9223372036854775808 by -1"},
        {"minus_one_and_least", "-1 -9223372036854775808 3\n",
         "token 2 (line 1, column 4): n = -1, m = -9223372036854775808: Euclid's remainders "
         "would divide -9223372036854775808 by -1"},
        // Missing and malformed numbers, and what may not follow d.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"missing_d", "4 6\n", "token 3 (line 2, column 1): input ends before d"},
        {"text_after_d", "4 6 3 1\n",
         "token 4 (line 1, column 7): '1' after the end of the instance"},
        {"glued_minus", "4-6 3\n", "token 1 (line 1, column 1): n: '4-6' is not a decimal integer"},
        {"plus_sign", "+4 6 3\n", "token 1 (line 1, column 1): n: '+4' has a plus sign"},
        {"leading_zero", "4 6 03\n", "token 3 (line 1, column 5): d: '03' has a leading zero"},
        {"minus_zero", "4 -0 3\n", "token 2 (line 1, column 3): m: '-0' is minus zero"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok =
        r.out.empty() && (refusal.empty() ? r.status == 42 && r.err.empty()
                                          : r.status == 43 && r.err == "digits: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (refusal.empty() ? "exit 42" : "exit 43, digits: " + refusal) << "\n"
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
