// Cave escape: the input validator, run as a judge runs it. It accepts the
// worked instances, loops, parallel edges, zero weights and each bound at its
// limit, and refuses each bound one past it, each malformed number, each
// departure from the layout (a line for the counts, for the dangerous
// vertices, for each edge and for s t) and text after the target with one line
// naming the first violation and its place. The refused rows are the files of
// ../invalid/. Its bounds report notes two lists: the dangerous vertices, of
// count k, and the edges by their weights, of count m.
#include "validator.h"

#include <gtest/gtest.h>

namespace {

// Every count at its limit, the largest input there is: 200000 vertices, all
// of them dangerous, 600000 edges of the largest weight.
std::string largest_counts() {
    std::string s = "200000 600000 200000\n";
    for (int i = 200000; i >= 1; --i) s += std::to_string(i) + (i == 1 ? "\n" : " ");
    for (int j = 0; j < 600000; ++j)
        s +=
            std::to_string(200000 - j % 3) + " " + std::to_string(199999 - j % 5) + " 2147483647\n";
    return s + "200000 199999\n";
}

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances and what the graph may hold.
        {"worked_earlier", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\n", ""},
        {"worked_danger_at_target", "3 2 1\n3\n1 2 1\n2 3 5\n1 3\n", ""},
        {"worked_tie", "3 2 1\n3\n1 2 2\n2 3 2\n1 2\n", ""},
        {"one_vertex", "1 0 0\n1 1\n", ""},
        {"loops_parallel_zero_weights", "2 3 0\n1 1 0\n1 2 5\n2 1 0\n1 2\n", ""},
        {"dangerous_vertex_twice", "2 0 2\n2 2\n1 2\n", ""},
        {"more_dangers_than_vertices", "2 0 3\n1 1 1\n1 1\n", ""},
        // Each bound at its limit.
        {"largest_n_and_weight", "200000 2 1\n200000\n1 200000 2147483647\n200000 1 0\n200000 1\n",
         ""},
        {"largest_counts", largest_counts(), ""},
        // Each bound one past its limit.
        {"n_zero", "0 0 0\n1 1\n", "token 1 (line 1, column 1): n = 0 is below 1"},
        {"n_above_max", "200001 0 0\n1 1\n",
         "token 1 (line 1, column 1): n = 200001 is above 200000"},
        {"m_negative", "1 -1 0\n1 1\n", "token 2 (line 1, column 3): m = -1 is below 0"},
        {"m_above_max", "1 600001 0\n1 1\n",
         "token 2 (line 1, column 3): m = 600001 is above 600000"},
        {"k_negative", "1 0 -1\n1 1\n", "token 3 (line 1, column 5): k = -1 is below 0"},
        {"k_above_max", "1 0 200001\n1 1\n",
         "token 3 (line 1, column 5): k = 200001 is above 200000"},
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
         "token 9 (line 3, column 4): a line end where a space and more of the line should be"},
        {"missing_target", "2 0 0\n1\n",
         "token 5 (line 2, column 2): a line end where a space and more of the line should be"},
        {"text_after_target", "2 0 0\n1 2\n3\n",
         "token 6 (line 3, column 1): '3' after the end of the instance"},
        {"junk_appended", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\nxyz\n",
         "token 13 (line 6, column 1): 'xyz' after the end of the instance"},
        {"plus_sign", "2 0 0\n1 +2\n",
         "token 5 (line 2, column 3): the target t: '+2' has a plus sign"},
        {"leading_zero", "02 0 0\n1 2\n", "token 1 (line 1, column 1): n: '02' has a leading zero"},
        {"leading_zero_weight", "3 2 1\n3\n1 2 01\n2 3 5\n1 2\n",
         "token 7 (line 3, column 5): edge 1 weight w: '01' has a leading zero"},
        {"minus_zero", "2 0 0\n-0 2\n",
         "token 4 (line 2, column 1): the start s: '-0' is minus zero"},
        {"glued_text", "2 0 0\n1 2x\n",
         "token 5 (line 2, column 3): the target t: '2x' is not a decimal integer"},
        // The layout: n m k on line 1, the dangerous vertices on line 2 (no
        // line when k is 0), a line per edge, s t on the last line, one space
        // between two numbers, one LF ending each line, nothing after the last.
        {"space_before_n", " 3 2 1\n3\n1 2 1\n2 3 5\n1 2\n",
         "token 1 (line 1, column 1): a space where n should begin"},
        {"space_at_line_end", "3 2 1\n3 \n1 2 1\n2 3 5\n1 2\n",
         "token 5 (line 2, column 2): a space at the end of the line"},
        {"two_spaces", "3 2 1\n3\n1  2 1\n2 3 5\n1 2\n",
         "token 6 (line 3, column 3): a space after a space: one space separates two numbers"},
        {"tab", "3\t2 1\n3\n1 2 1\n2 3 5\n1 2\n",
         "token 2 (line 1, column 2): a tab where one space should be"},
        {"blank_line_between", "3 2 1\n3\n\n1 2 1\n2 3 5\n1 2\n",
         "token 5 (line 3, column 1): a line end where edge 1 u should begin"},
        {"blank_line_after", "3 2 1\n3\n1 2 1\n2 3 5\n1 2\n\n",
         "token 13 (line 6, column 1): a blank line after the last line"},
        {"crlf", "3 2 1\r\n3\r\n1 2 1\r\n2 3 5\r\n1 2\r\n",
         "token 4 (line 1, column 6): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "3 2 1\n3\n1 2 1\n2 3 5\n1 2",
         "token 13 (line 5, column 4): the input ends without a line end after the last line"},
        {"free_layout", "\t2  1\r\n0\n1\n2\n7 1 2",
         "token 1 (line 1, column 1): a tab where n should begin"},
        {"counts_on_two_lines", "2\n0 0\n1 2\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
        {"dangerous_on_two_lines", "3 0 2\n1\n2\n1 2\n",
         "token 5 (line 2, column 2): a line end where a space and more of the line should be"},
        {"empty_danger_line", "3 0 0\n\n1 2\n",
         "token 4 (line 2, column 1): a line end where the start s should begin"},
        {"edge_on_two_lines", "2 1 0\n1 2\n5\n1 2\n",
         "token 6 (line 2, column 4): a line end where a space and more of the line should be"},
    };
}

TEST(ValidatorLists, TheDangersOfKAndTheWeightsOfM) {
    struct Row {
        const char* input;
        const char* lists;
    };
    for (const Row& row : {
             Row{"5 3 3\n2 2 2\n1 2 1\n2 3 1\n3 4 5\n1 5\n", "list 2 4 2 0 k\nlist 2 4 2 2 m\n"},
             Row{"5 2 4\n2 3 4 2\n1 2 7\n2 3 7\n1 5\n", "list 2 4 4 4 k\nlist 2 4 1 0 m\n"},
             Row{"1 0 0\n1 1\n", "list 2 4 0 0 k\nlist 2 4 0 0 m\n"},
             Row{"3 0 2\n1 4\n1 2\n", ""},  // refused: no report
         })
        EXPECT_EQ(harness::list_lines("stupidcaver", row.input), row.lists) << row.input;
}

const bool registered = harness::register_validator_tests({
    "stupidcaver",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
