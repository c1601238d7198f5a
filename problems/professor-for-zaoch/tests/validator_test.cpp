// Professor queries: the input validator, run as a judge runs it. It accepts
// the worked instance, loops, repeated vertices, a vertex in both lists, and
// the edge, query and list entry counts at their limits, and refuses each
// bound one past it, a second parent, each malformed number, each departure
// from the layout (a line per edge and per query) and text after the last
// query with one line naming the first violation and its place. The refused
// rows are the files of ../invalid/ and the cases of ../invalid.plan.
#include "validator.h"

#include <gtest/gtest.h>

namespace {

// The counts at their limits: 500000 edges, a cycle through 1..500000 (edge j
// makes j % 500000 + 1 the parent of j), and 500000 queries of one true and
// one false vertex, 1000000 list entries in all.
std::string largest_counts() {
    const long long n = 500000;
    std::string s = std::to_string(n) + "\n";
    for (long long j = 1; j <= n; ++j)
        s += std::to_string(j % n + 1) + " " + std::to_string(j) + "\n";
    s += std::to_string(n) + "\n";
    for (long long i = 1; i <= n; ++i)
        s += "1 " + std::to_string(i) + " 1 " + std::to_string(1000001 - i) + "\n";
    return s;
}

std::string repeated(const std::string& part, long long times) {
    std::string s;
    for (long long i = 0; i < times; ++i) s += part;
    return s;
}

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instance and what the lists may hold.
        {"worked_cycle", "3\n1 2\n2 3\n3 1\n2\n1 2 1 1\n1 1 1 2\n", ""},
        {"no_edges_no_queries", "0\n0\n", ""},
        {"empty_lists", "0\n1\n0 0\n", ""},
        {"loop_then_edge", "2\n1 1\n1 2\n1\n1 1 1 2\n", ""},
        {"vertex_in_both_lists", "1\n1 2\n1\n2 1 2 2 2 1\n", ""},
        {"repeated_vertices", "1\n1 2\n1\n3 1 1 1 2 2 2\n", ""},
        {"extreme_vertices", "1\n1000000 1\n1\n1 1000000 1 1\n", ""},
        // The counts at their limits, and one list holding all the entries.
        {"largest_counts", largest_counts(), ""},
        {"longest_list", "0\n1\n0 1000000" + repeated(" 1000000", 1000000) + "\n", ""},
        // Each bound one past its limit, and a second parent.
        {"m_negative", "-1\n0\n", "token 1 (line 1, column 1): m = -1 is below 0"},
        {"m_above_max", "500001\n" + repeated("1 1\n", 500001) + "0\n",
         "token 1 (line 1, column 1): m = 500001 is above 500000"},
        {"vertex_zero", "1\n0 1\n0\n", "token 2 (line 2, column 1): edge 1 tail u = 0 is below 1"},
        {"vertex_above_max", "1\n1 1000001\n0\n",
         "token 3 (line 2, column 3): edge 1 head v = 1000001 is above 1000000"},
        {"second_parent", "2\n1 2\n3 2\n0\n",
         "token 5 (line 3, column 3): edge 2 head v = 2 already has a parent, from edge 1"},
        {"q_negative", "0\n-1\n", "token 2 (line 2, column 1): q = -1 is below 0"},
        {"q_above_max", "0\n500001\n" + repeated("0 0\n", 500001),
         "token 2 (line 2, column 1): q = 500001 is above 500000"},
        {"list_length_negative", "0\n1\n-1 0\n",
         "token 3 (line 3, column 1): query 1 true list length = -1 is below 0"},
        {"list_length_above_max", "0\n1\n0 1000001\n",
         "token 4 (line 3, column 3): query 1 false list length = 1000001 is above 1000000"},
        {"list_total_above_max", "0\n1\n1000000" + repeated(" 1", 1000000) + " 1 1\n",
         "token 1000004 (line 3, column 2000009): query 1 false list length = 1 brings the "
         "lists' total length to 1000001, above 1000000"},
        {"list_vertex_zero", "0\n1\n1 0 0\n",
         "token 4 (line 3, column 3): query 1 true list vertex 1 = 0 is below 1"},
        {"list_vertex_above_max", "0\n1\n0 1 1000001\n",
         "token 5 (line 3, column 5): query 1 false list vertex 1 = 1000001 is above 1000000"},
        // Missing and malformed numbers, and what may not follow the last query.
        {"empty", "", "token 1 (line 1, column 1): input ends before m"},
        {"fewer_edges", "2\n1 2\n", "token 4 (line 3, column 1): input ends before edge 2 tail u"},
        {"no_queries_line", "0\n", "token 2 (line 2, column 1): input ends before q"},
        {"missing_false_list", "0\n1\n1 5\n",
         "token 5 (line 3, column 4): a line end where a space and more of the line should be"},
        {"text_after_last_query", "0\n1\n0 0\n5\n",
         "token 5 (line 4, column 1): '5' after the end of the instance"},
        {"junk_appended", "1\n1 2\n1\n1 1 1 2\nxyz\n",
         "token 9 (line 5, column 1): 'xyz' after the end of the instance"},
        {"plus_sign", "+0\n0\n", "token 1 (line 1, column 1): m: '+0' has a plus sign"},
        {"leading_zero", "0\n1\n01 5 0\n",
         "token 3 (line 3, column 1): query 1 true list length: '01' has a leading zero"},
        {"leading_zero_vertex", "1\n1 02\n0\n",
         "token 3 (line 2, column 3): edge 1 head v: '02' has a leading zero"},
        {"minus_zero", "1\n1 -0\n0\n",
         "token 3 (line 2, column 3): edge 1 head v: '-0' is minus zero"},
        {"glued_numbers", "1\n1-2\n0\n",
         "token 2 (line 2, column 1): edge 1 tail u: '1-2' is not a decimal integer"},
        // The layout: m, each edge, q and each query (both its lists) on a
        // line of their own, one space between two numbers, one LF ending each
        // line, nothing after the last.
        {"space_before_m", " 1\n1 2\n1\n1 1 1 2\n",
         "token 1 (line 1, column 1): a space where m should begin"},
        {"space_at_line_end", "1\n1 2 \n1\n1 1 1 2\n",
         "token 4 (line 2, column 4): a space at the end of the line"},
        {"two_spaces", "1\n1 2\n1\n1 1  1 2\n",
         "token 7 (line 4, column 5): a space after a space: one space separates two numbers"},
        {"tab", "1\n1\t2\n1\n1 1 1 2\n",
         "token 3 (line 2, column 2): a tab where one space should be"},
        {"blank_line_between", "1\n1 2\n\n1\n1 1 1 2\n",
         "token 4 (line 3, column 1): a line end where q should begin"},
        {"blank_line_after", "1\n1 2\n1\n1 1 1 2\n\n",
         "token 9 (line 5, column 1): a blank line after the last line"},
        {"crlf", "1\r\n1 2\r\n1\r\n1 1 1 2\r\n",
         "token 2 (line 1, column 2): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "1\n1 2\n1\n1 1 1 2",
         "token 9 (line 4, column 8): the input ends without a line end after the last line"},
        {"lists_on_two_lines", "1\n1 2\n1\n1 1\n1 2\n",
         "token 7 (line 4, column 4): a line end where a space and more of the line should be"},
        {"edge_on_two_lines", "1\n1\n2\n0\n",
         "token 3 (line 2, column 2): a line end where a space and more of the line should be"},
        {"free_layout", " 1\t1 2\r\n1 1 1\n1\n2 ",
         "token 1 (line 1, column 1): a space where m should begin"},
        {"one_line", "1 1 2 1 1 1 1 2\n",
         "token 2 (line 1, column 3): '1' where the line should end"},
    };
}

// Three lists: the edges by their tails (of count m), and each query's true
// and false list, apart.
TEST(ValidatorLists, TheTailsAndEachQuerysTwoLists) {
    struct Row {
        const char* input;
        const char* lists;
    };
    for (const Row& row : {
             Row{"2\n1 2\n1 3\n1\n2 5 5 3 1 2 3\n",
                 "list 2 4 1 0 m\nlist 2 4 1 0 query # true list length\n"
                 "list 2 4 2 2 query # false list length\n"},
             Row{"3\n1 2\n2 3\n3 1\n2\n1 2 4 1 1 1 1\n3 1 2 3 0\n",
                 "list 2 4 2 2 m\nlist 2 4 2 2 query # true list length\n"
                 "list 2 4 4 0 query # false list length\n"},
         })
        EXPECT_EQ(harness::list_lines("professor-for-zaoch", row.input), row.lists) << row.input;
}

const bool registered = harness::register_validator_tests({
    "professor-for-zaoch",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
