// Cave escape: the input validator, run as a judge runs it. It accepts the
// worked instances, loops, parallel edges, zero weights and each bound at its
// limit, and refuses each bound one past it, each malformed number and text
// after the target with one line naming the first violation and its place.
// The refused rows are the files of ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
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
}

const bool registered = harness::register_validator_tests({
    "stupidcaver",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
