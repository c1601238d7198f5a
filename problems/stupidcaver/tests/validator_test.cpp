// Cave escape: the input validator, run as a judge runs it. It accepts the
// worked instances, loops, parallel edges, zero weights and each bound at its
// limit, and refuses each bound one past it, each malformed number and text
// after the target with one line naming the first violation and its place.
// The refused rows are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/stupidcaver";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "stupidcaver: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "stupidcaver: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "stupidcaver: token ";
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    long long token = 0, line = 0, column = 0;
    int used = 0;
    return std::sscanf(err.c_str() + head.size(), "%lld (line %lld, column %lld): %n", &token,
                       &line, &column, &used) == 3 &&
           used > 0 && head.size() + used + 1 < err.size();
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The worked instances and what the graph may hold.
        {"worked_earlier", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\n", ""},
        {"worked_danger_at_target", "3 2 1\n3\n1 2 1\n2 3 5\n1 3\n", ""},
        {"worked_tie", "3 2 1\n3\n1 2 2\n2 3 2\n1 2\n", ""},
        {"one_vertex", "1 0 0\n1 1\n", ""},
        {"loops_parallel_zero_weights", "2 3 0\n1 1 0\n1 2 5\n2 1 0\n1 2\n", ""},
        {"dangerous_vertex_twice", "2 0 2\n2 2\n1 2\n", ""},
        // Each bound at its limit.
        {"largest_n_and_weight", "200000 2 1\n200000\n1 200000 2147483647\n200000 1 0\n200000 1\n",
         ""},
        {"layout", "\t2  1\r\n0\n1\n2\n7 1 2", ""},
        // Each bound one past its limit.
        {"n_zero", "0 0 0\n1 1\n", "token 1 (line 1, column 1): n = 0 is below 1"},
        {"n_above_max", "200001 0 0\n1 1\n",
         "token 1 (line 1, column 1): n = 200001 is above 200000"},
        {"m_negative", "1 -1 0\n1 1\n", "token 2 (line 1, column 3): m = -1 is below 0"},
        {"m_above_max", "1 2147483648 0\n1 1\n",
         "token 2 (line 1, column 3): m = 2147483648 is above 2147483647"},
        {"k_negative", "1 0 -1\n1 1\n", "token 3 (line 1, column 5): k = -1 is below 0"},
        {"k_above_max", "1 0 2147483648\n1 1\n",
         "token 3 (line 1, column 5): k = 2147483648 is above 2147483647"},
        {"dangerous_vertex_zero", "2 0 1\n0\n1 2\n",
         "token 4 (line 2, column 1): dangerous vertex 1 = 0 is below 1"},
        {"dangerous_vertex_above_n", "2 0 1\n3\n1 2\n",
         "token 4 (line 2, column 1): dangerous vertex 1 = 3 is above 2"},
        {"edge_vertex_zero", "2 1 0\n0 2 1\n1 2\n",
         "token 4 (line 2, column 1): edge 1 u = 0 is below 1"},
        {"edge_vertex_above_n", "2 1 0\n1 3 1\n1 2\n",
         "token 5 (line 2, column 3): edge 1 v = 3 is above 2"},
        {"weight_negative", "2 1 0\n1 2 -1\n1 2\n",
         "token 6 (line 2, column 5): edge 1 weight w = -1 is below 0"},
        {"weight_above_max", "2 1 0\n1 2 2147483648\n1 2\n",
         "token 6 (line 2, column 5): edge 1 weight w = 2147483648 is above 2147483647"},
        {"start_zero", "2 0 0\n0 2\n", "token 4 (line 2, column 1): the start s = 0 is below 1"},
        {"start_above_n", "2 0 0\n3 2\n", "token 4 (line 2, column 1): the start s = 3 is above 2"},
        {"target_zero", "2 0 0\n1 0\n", "token 5 (line 2, column 3): the target t = 0 is below 1"},
        {"target_above_n", "2 0 0\n1 3\n",
         "token 5 (line 2, column 3): the target t = 3 is above 2"},
        // Missing and malformed numbers, and what may not follow the target.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_edges", "2 2 0\n1 2 1\n1 2\n",
         "token 9 (line 4, column 1): input ends before edge 2 weight w"},
        {"missing_target", "2 0 0\n1\n",
         "token 5 (line 3, column 1): input ends before the target t"},
        {"text_after_target", "2 0 0\n1 2\n3\n",
         "token 6 (line 3, column 1): '3' after the end of the instance"},
        {"plus_sign", "2 0 0\n1 +2\n",
         "token 5 (line 2, column 3): the target t: '+2' has a plus sign"},
        {"leading_zero", "02 0 0\n1 2\n", "token 1 (line 1, column 1): n: '02' has a leading zero"},
        {"minus_zero", "2 0 0\n-0 2\n",
         "token 4 (line 2, column 1): the start s: '-0' is minus zero"},
        {"glued_text", "2 0 0\n1 2x\n",
         "token 5 (line 2, column 3): the target t: '2x' is not a decimal integer"},
    };
    return table;
}

// The shared battery texts that are instances of this problem.
const std::set<std::string> kValidBattery = {};

::testing::AssertionResult judged(const std::string& input, const std::string& refusal) {
    const harness::Run r = harness::run_stdin(kValidator, input);
    if (auto clean = harness::ended_cleanly(r); !clean) return clean;
    // Exit 42 and silence, or exit 43 and exactly the one line.
    const bool ok = r.out.empty() &&
                    (refusal.empty() ? r.status == 42 && r.err.empty()
                                     : r.status == 43 && r.err == "stupidcaver: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (refusal.empty() ? "exit 42" : "exit 43, stupidcaver: " + refusal)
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
