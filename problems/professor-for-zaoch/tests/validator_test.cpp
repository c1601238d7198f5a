// Professor queries: the input validator, run as a judge runs it. It accepts
// the worked instance, loops, repeated vertices, a vertex in both lists, and
// the edge and query counts at their limits, and refuses each bound one past
// it, a second parent, each malformed number and text after the last query
// with one line naming the first violation and its place. The refused rows
// are the files of ../invalid/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness.h"

namespace {

const std::string kValidator = "validators/professor-for-zaoch";

struct Row {
    std::string name;
    std::string input;
    std::string refusal;  // "": valid; else the line after "professor-for-zaoch: "
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// One line "professor-for-zaoch: token N (line L, column C): what".
bool is_message(const std::string& err) {
    const std::string head = "professor-for-zaoch: token ";
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    long long token = 0, line = 0, column = 0;
    int used = 0;
    return std::sscanf(err.c_str() + head.size(), "%lld (line %lld, column %lld): %n", &token,
                       &line, &column, &used) == 3 &&
           used > 0 && head.size() + used + 1 < err.size();
}

// One cycle through all vertices (edge j makes j % N + 1 the parent of j),
// then `queries` queries with empty lists.
std::string all_vertices(long long queries) {
    const long long n = 1000000;
    std::string s = std::to_string(n) + "\n";
    for (long long j = 1; j <= n; ++j)
        s += std::to_string(j % n + 1) + " " + std::to_string(j) + "\n";
    s += std::to_string(queries) + "\n";
    for (long long i = 0; i < queries; ++i) s += "0 0\n";
    return s;
}

std::string repeated(const std::string& part, long long times) {
    std::string s;
    for (long long i = 0; i < times; ++i) s += part;
    return s;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // The worked instance and what the lists may hold.
        {"worked_cycle", "3\n1 2\n2 3\n3 1\n2\n1 2 1 1\n1 1 1 2\n", ""},
        {"no_edges_no_queries", "0\n0\n", ""},
        {"empty_lists", "0\n1\n0 0\n", ""},
        {"loop_then_edge", "2\n1 1\n1 2\n1\n1 1 1 2\n", ""},
        {"vertex_in_both_lists", "1\n1 2\n1\n2 1 2 2 2 1\n", ""},
        {"repeated_vertices", "1\n1 2\n1\n3 1 1 1 2 2 2\n", ""},
        {"extreme_vertices", "1\n1000000 1\n1\n1 1000000 1 1\n", ""},
        {"layout", " 1\t1 2\r\n1 1 1\n1\n2 ", ""},
        // The edge and query counts at their limits.
        {"every_vertex_a_parent", all_vertices(1000000), ""},
        // Each bound one past its limit, and a second parent.
        {"m_negative", "-1\n0\n", "token 1 (line 1, column 1): m = -1 is below 0"},
        {"m_above_max", "1000001\n" + repeated("1 1\n", 1000001) + "0\n",
         "token 1 (line 1, column 1): m = 1000001 is above 1000000"},
        {"vertex_zero", "1\n0 1\n0\n", "token 2 (line 2, column 1): edge 1 tail u = 0 is below 1"},
        {"vertex_above_max", "1\n1 1000001\n0\n",
         "token 3 (line 2, column 3): edge 1 head v = 1000001 is above 1000000"},
        {"second_parent", "2\n1 2\n3 2\n0\n",
         "token 5 (line 3, column 3): edge 2 head v = 2 already has a parent, from edge 1"},
        {"q_negative", "0\n-1\n", "token 2 (line 2, column 1): q = -1 is below 0"},
        {"q_above_max", "0\n1000001\n" + repeated("0 0\n", 1000001),
         "token 2 (line 2, column 1): q = 1000001 is above 1000000"},
        {"list_length_negative", "0\n1\n-1 0\n",
         "token 3 (line 3, column 1): query 1 true list length = -1 is below 0"},
        {"list_length_above_max", "0\n1\n0 2147483648\n",
         "token 4 (line 3, column 3): query 1 false list length = 2147483648 is above "
         "2147483647"},
        {"list_vertex_zero", "0\n1\n1 0 0\n",
         "token 4 (line 3, column 3): query 1 true list vertex 1 = 0 is below 1"},
        {"list_vertex_above_max", "0\n1\n0 1 1000001\n",
         "token 5 (line 3, column 5): query 1 false list vertex 1 = 1000001 is above 1000000"},
        // Missing and malformed numbers, and what may not follow the last query.
        {"empty", "", "token 1 (line 1, column 1): input ends before m"},
        {"fewer_edges", "2\n1 2\n", "token 4 (line 3, column 1): input ends before edge 2 tail u"},
        {"missing_false_list", "0\n1\n1 5\n",
         "token 5 (line 4, column 1): input ends before query 1 false list length"},
        {"text_after_last_query", "0\n1\n0 0\n5\n",
         "token 5 (line 4, column 1): '5' after the end of the instance"},
        {"plus_sign", "+0\n0\n", "token 1 (line 1, column 1): m: '+0' has a plus sign"},
        {"leading_zero", "0\n1\n01 5 0\n",
         "token 3 (line 3, column 1): query 1 true list length: '01' has a leading zero"},
        {"minus_zero", "1\n1 -0\n0\n",
         "token 3 (line 2, column 3): edge 1 head v: '-0' is minus zero"},
        {"glued_numbers", "1\n1-2\n0\n",
         "token 2 (line 2, column 1): edge 1 tail u: '1-2' is not a decimal integer"},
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
        r.out.empty() &&
        (refusal.empty() ? r.status == 42 && r.err.empty()
                         : r.status == 43 && r.err == "professor-for-zaoch: " + refusal + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected "
           << (refusal.empty() ? "exit 42" : "exit 43, professor-for-zaoch: " + refusal) << "\n"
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
