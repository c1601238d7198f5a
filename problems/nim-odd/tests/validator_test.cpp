// Odd Nim: the input validator, run as a judge runs it. It accepts the worked
// instances and integers at the 32-bit limits, and refuses a negative count,
// each bound one past its limit, each malformed number and text after the
// last integer with one line naming the first violation and its place. The
// refused rows are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/nim-odd";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "nim-odd: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "nim-odd: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "nim-odd: token ";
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
        {"worked_1_2_3", "3\n1 2 3\n", ""},
        {"worked_7", "1\n7\n", ""},
        {"worked_empty", "0\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"integer_extremes", "2\n2147483647 -2147483648\n", ""},
        {"negative_odd", "1\n-3\n", ""},
        {"layout", "\t3\r\n1\n\n2  3", ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 2147483647"},
        {"integer_above_max", "1\n2147483648\n",
         "token 2 (line 2, column 1): integer 1 = 2147483648 is above 2147483647"},
        {"integer_below_min", "1\n-2147483649\n",
         "token 2 (line 2, column 1): integer 1 = -2147483649 is below -2147483648"},
        // Missing and malformed numbers, and what may not follow the integers.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_integers", "3\n1 2\n", "token 4 (line 3, column 1): input ends before integer 3"},
        {"text_after_last", "1\n1 2\n",
         "token 3 (line 2, column 3): '2' after the end of the instance"},
        {"fraction", "1\n1.5\n",
         "token 2 (line 2, column 1): integer 1: '1.5' is not a decimal integer"},
        {"plus_sign", "1\n+1\n", "token 2 (line 2, column 1): integer 1: '+1' has a plus sign"},
        {"leading_zero", "01\n1\n", "token 1 (line 1, column 1): n: '01' has a leading zero"},
        {"minus_zero", "1\n-0\n", "token 2 (line 2, column 1): integer 1: '-0' is minus zero"},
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
                                     : r.status == 43 && r.err == "nim-odd: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (refusal.empty() ? "exit 42" : "exit 43, nim-odd: " + refusal) << "\n"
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
