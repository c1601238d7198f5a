// Circles: the input validator, run as a judge runs it. It accepts the worked
// instances and the radii at their limits, and refuses each bound one past it,
// two radii whose sum leaves 32 bits, each malformed number and text after the
// last radius (the inner-radius query included) with one line naming the first
// violation and its place. The refused rows are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/circles";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "circles: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "circles: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "circles: token ";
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
        {"worked_none", "0\n", ""},
        {"worked_one", "1\n5\n", ""},
        {"worked_two", "2\n2 1\n", ""},
        {"worked_three_equal", "3\n1 1 1\n", ""},
        {"worked_right_triangle", "3\n1 2 3\n", ""},
        {"worked_inner_circle", "4\n1 12 3 12\n", ""},
        {"worked_inner_six", "4\n69 46 23 6\n", ""},
        {"worked_four_equal", "4\n1 1 1 1\n", ""},
        {"worked_five", "5\n1 1 1 1 1\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"largest_radius", "1\n2147483647\n", ""},
        {"largest_pair", "2\n2147483646 1\n", ""},
        {"largest_pair_later", "3\n1073741823 1 1073741824\n", ""},
        {"layout", "\t3\r\n1\n2  3", ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 2147483647"},
        {"radius_zero", "3\n1 0 2\n", "token 3 (line 2, column 3): radius r2 = 0 is below 1"},
        {"radius_negative", "1\n-5\n", "token 2 (line 2, column 1): radius r1 = -5 is below 1"},
        {"radius_above_max", "1\n2147483648\n",
         "token 2 (line 2, column 1): radius r1 = 2147483648 is above 2147483647"},
        {"radii_sum_above_max", "2\n2147483646 2\n",
         "token 3 (line 2, column 12): radius r2 = 2 and r1 = 2147483646 sum to 2147483648, "
         "beyond 2147483647"},
        {"radii_sum_above_max_later", "3\n5 1073741824 1073741824\n",
         "token 4 (line 2, column 14): radius r3 = 1073741824 and r2 = 1073741824 sum to "
         "2147483648, beyond 2147483647"},
        // Missing and malformed numbers, and what may not follow the radii.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_radii", "3\n1 2\n", "token 4 (line 3, column 1): input ends before radius r3"},
        {"fewer_radii_of_five", "5\n1 1 1 1\n",
         "token 6 (line 3, column 1): input ends before radius r5"},
        {"inner_radius_query", "I 1 2 3\n",
         "token 1 (line 1, column 1): n: 'I' is not a decimal integer"},
        {"query_after_instance", "3\n1 2 3\nI\n",
         "token 5 (line 3, column 1): 'I' after the end of the instance"},
        {"count_with_letters", "3abc\n1 2 3\n",
         "token 1 (line 1, column 1): n: '3abc' is not a decimal integer"},
        {"plus_sign", "1\n+5\n", "token 2 (line 2, column 1): radius r1: '+5' has a plus sign"},
        {"leading_zero", "1\n05\n",
         "token 2 (line 2, column 1): radius r1: '05' has a leading zero"},
        {"minus_zero", "-0\n", "token 1 (line 1, column 1): n: '-0' is minus zero"},
        {"fraction", "1\n2.5\n",
         "token 2 (line 2, column 1): radius r1: '2.5' is not a decimal integer"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {"space_around"};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok = r.out.empty() &&
                    (refusal.empty() ? r.status == 42 && r.err.empty()
                                     : r.status == 43 && r.err == "circles: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (refusal.empty() ? "exit 42" : "exit 43, circles: " + refusal) << "\n"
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
