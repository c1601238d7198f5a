// Cyclic shift count: the input validator, run as a judge runs it. It accepts
// the worked instances and a word of every length up to the limit, and refuses
// white space before the word, a byte that is not a letter, a word one letter
// too long and anything but white space after its line, with one line naming
// the first violation's line and column. The refused rows are the files of
// ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/min-cyclcic-shifts-number";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "min-cyclcic-shifts-number: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "min-cyclcic-shifts-number: line L, column C: what".
bool is_message(const std::string& err) {
    const std::string head = "min-cyclcic-shifts-number: line ";
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    long long line = 0, column = 0;
    int used = 0;
    return std::sscanf(err.c_str() + head.size(), "%lld, column %lld: %n", &line, &column, &used) ==
               2 &&
           used > 0 && head.size() + used + 1 < err.size();
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The worked instances and the letters' range.
        {"worked_abab", "abab\n", ""},
        {"worked_aba", "aba\n", ""},
        {"single_letter", "z\n", ""},
        {"whole_alphabet", "abcdefghijklmnopqrstuvwxyz\n", ""},
        {"largest_word", std::string(10000000, 'a') + "\n", ""},
        // The line ends the word's line may have, and white space after it.
        {"no_line_end", "abab", ""},
        {"crlf_line_end", "abab\r\n", ""},
        {"blank_lines_after", "abab\n\n \t\r\n", ""},
        // The word's own bounds.
        {"empty", "", "line 1, column 1: the input is empty; the word needs at least one letter"},
        {"word_above_max", std::string(10000001, 'a') + "\n",
         "line 1, column 10000001: more than 10000000 letters"},
        {"lone_line_end", "\n",
         "line 1, column 1: '\\x0a' where the word must begin: a lowercase letter"},
        {"space_before", " abab\n",
         "line 1, column 1: ' ' where the word must begin: a lowercase letter"},
        {"capital_letter", "abAb\n",
         "line 1, column 3: 'A' in the word is not a lowercase letter a..z"},
        {"digit_inside", "ab1ab\n",
         "line 1, column 3: '1' in the word is not a lowercase letter a..z"},
        {"high_byte", "ab\xe0\n",
         "line 1, column 3: '\\xe0' in the word is not a lowercase letter a..z"},
        {"nul_byte", std::string("ab\0ab\n", 6),
         "line 1, column 3: '\\x00' in the word is not a lowercase letter a..z"},
        // What may follow the word.
        {"space_after", "abab \n",
         "line 1, column 5: ' ' after the word: a line end or the end of the input must follow "
         "it"},
        {"tab_after", "abab\t\n",
         "line 1, column 5: '\\x09' after the word: a line end or the end of the input must "
         "follow it"},
        {"lone_carriage_return", "abab\r",
         "line 1, column 5: a carriage return after the word is not followed by a line feed"},
        {"carriage_return_twice", "abab\r\r\n",
         "line 1, column 5: a carriage return after the word is not followed by a line feed"},
        {"second_word", "abab\nabab\n",
         "line 2, column 1: 'a' after the word's line: only white space may follow"},
        {"text_after_blank_line", "abab\n\n x\n",
         "line 3, column 2: 'x' after the word's line: only white space may follow"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {"letters"};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok = r.out.empty() &&
                    (refusal.empty() ? r.status == 42 && r.err.empty()
                                     : r.status == 43 &&
                                           r.err == "min-cyclcic-shifts-number: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected "
           << (refusal.empty() ? "exit 42" : "exit 43, min-cyclcic-shifts-number: " + refusal)
           << "\n"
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
