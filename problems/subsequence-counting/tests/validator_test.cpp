// Subsequence counting: the input validator, given the text of roses.in on
// standard input as a judge gives it. It accepts the worked instances and every
// bound at its limit, and refuses each bound one past it, each malformed
// number and text after the values with one line naming the first violation
// and its place. The refused rows are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/subsequence-counting";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "subsequence-counting: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "subsequence-counting: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "subsequence-counting: token ";
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    long long token = 0, line = 0, column = 0;
    int used = 0;
    return std::sscanf(err.c_str() + head.size(), "%lld (line %lld, column %lld): %n", &token,
                       &line, &column, &used) == 3 &&
           used > 0 && head.size() + used + 1 < err.size();
}

// n values, value i being i % 1000001 (every value up to 1000000 once).
std::string counting(long long n) {
    std::string s = std::to_string(n) + "\n";
    for (long long i = 0; i < n; ++i)
        s += std::to_string(i % 1000001) + (i % 20 == 19 ? "\n" : " ");
    return s;
}

std::string repeated(const std::string& part, long long times) {
    std::string s;
    for (long long i = 0; i < times; ++i) s += part;
    return s;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The worked instances.
        {"worked_1_2_1", "3\n1 2 1\n", ""},
        {"worked_7_7_7", "3\n7 7 7\n", ""},
        {"worked_1_2_3", "3\n1 2 3\n", ""},
        {"worked_empty", "0\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"value_extremes", "2\n0 1000000\n", ""},
        {"largest_length", counting(1000004), ""},
        {"spread_over_lines", "3\n1\n2\n\n1\n", ""},
        {"crlf_line_ends", "3\r\n1 2 1\r\n", ""},
        {"blanks_around", " \t3\t1 2  1 \n\n", ""},
        {"no_final_line_end", "3 1 2 1", ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "1000005\n" + repeated("0\n", 1000005),
         "token 1 (line 1, column 1): n = 1000005 is above 1000004"},
        {"value_negative", "3\n1 -1 2\n", "token 3 (line 2, column 3): a2 = -1 is below 0"},
        {"value_above_max", "3\n1 1000001 2\n",
         "token 3 (line 2, column 3): a2 = 1000001 is above 1000000"},
        {"value_beyond_64_bits", "1\n99999999999999999999999\n",
         "token 2 (line 2, column 1): a1 = 99999999999999999999999 is above 1000000"},
        // Missing and malformed numbers, and what may not follow the values.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"blank", " \n\t\n", "token 1 (line 3, column 1): input ends before n"},
        {"fewer_values", "3\n1 2\n", "token 4 (line 3, column 1): input ends before a3"},
        {"value_after_the_last", "3\n1 2 1 5\n",
         "token 5 (line 2, column 7): '5' after the end of the instance"},
        {"plus_sign", "3\n+1 2 1\n", "token 2 (line 2, column 1): a1: '+1' has a plus sign"},
        {"leading_zero", "03\n1 2 1\n", "token 1 (line 1, column 1): n: '03' has a leading zero"},
        {"minus_zero", "3\n1 -0 1\n", "token 3 (line 2, column 3): a2: '-0' is minus zero"},
        {"fraction", "3\n1 2.5 1\n",
         "token 3 (line 2, column 3): a2: '2.5' is not a decimal integer"},
        {"nul_byte", std::string("2\n1 \0\n", 6),
         "token 3 (line 2, column 3): a2: '\\x00' is not a decimal integer"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {"space_around"};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok =
        r.out.empty() &&
        (refusal.empty() ? r.status == 42 && r.err.empty()
                         : r.status == 43 && r.err == "subsequence-counting: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected "
           << (refusal.empty() ? "exit 42" : "exit 43, subsequence-counting: " + refusal) << "\n"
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
