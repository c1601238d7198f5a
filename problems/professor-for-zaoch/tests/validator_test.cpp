// Professor queries: the input validator, run as a judge runs it. It accepts
// the worked instance, loops, repeated vertices, a vertex in both lists, and
// the edge and query counts at their limits, and refuses each bound one past
// it, a second parent, each malformed number and text after the last query
// with one line naming the first violation and its place. The refused rows
// are the files of ../invalid/.
#include "validator.h"

namespace {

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
}

const bool registered = harness::register_validator_tests({
    "professor-for-zaoch",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
