// Subsequence counting: the input validator, given the text of the instance on
// standard input as a judge gives it. It accepts the worked instances and every
// bound at its limit, and refuses each bound one past it, each malformed
// number, each departure from the layout (n on line 1, the values single-spaced
// on line 2) and text after the values with one line naming the first
// violation and its place. The refused rows are the files of ../invalid/ and
// the cases of ../invalid.plan.
#include "validator.h"

namespace {

// n values on one line, value i being i % 1000001 (every value up to 1000000 once).
std::string counting(long long n) {
    std::string s = std::to_string(n) + "\n";
    for (long long i = 0; i < n; ++i) s += std::to_string(i % 1000001) + (i + 1 == n ? "\n" : " ");
    return s;
}

std::string repeated(const std::string& part, long long times) {
    std::string s;
    for (long long i = 0; i < times; ++i) s += part;
    return s;
}

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_1_2_1", "3\n1 2 1\n", ""},
        {"worked_7_7_7", "3\n7 7 7\n", ""},
        {"worked_1_2_3", "3\n1 2 3\n", ""},
        {"worked_empty", "0\n", ""},
        // Each bound at its limit.
        {"value_extremes", "2\n0 1000000\n", ""},
        {"largest_length", counting(1000004), ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "1000005\n" + repeated("0 ", 1000004) + "0\n",
         "token 1 (line 1, column 1): n = 1000005 is above 1000004"},
        {"value_negative", "3\n1 -1 2\n", "token 3 (line 2, column 3): a2 = -1 is below 0"},
        {"value_above_max", "3\n1 1000001 2\n",
         "token 3 (line 2, column 3): a2 = 1000001 is above 1000000"},
        {"value_beyond_64_bits", "1\n99999999999999999999999\n",
         "token 2 (line 2, column 1): a1 = 99999999999999999999999 is above 1000000"},
        // Missing and malformed numbers, and what may not follow the values.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"blank", " \n\t\n", "token 1 (line 1, column 1): a space where n should begin"},
        {"fewer_values", "3\n1 2\n",
         "token 4 (line 2, column 4): a line end where a space and more of the line should be"},
        {"value_after_the_last", "3\n1 2 1 5\n",
         "token 5 (line 2, column 7): '5' where the line should end"},
        {"junk_appended", "3\n1 2 1\nxyz\n",
         "token 5 (line 3, column 1): 'xyz' after the end of the instance"},
        {"plus_sign", "3\n+1 2 1\n", "token 2 (line 2, column 1): a1: '+1' has a plus sign"},
        {"leading_zero", "03\n1 2 1\n", "token 1 (line 1, column 1): n: '03' has a leading zero"},
        {"leading_zero_value", "3\n1 02 1\n",
         "token 3 (line 2, column 3): a2: '02' has a leading zero"},
        {"minus_zero", "3\n1 -0 1\n", "token 3 (line 2, column 3): a2: '-0' is minus zero"},
        {"fraction", "3\n1 2.5 1\n",
         "token 3 (line 2, column 3): a2: '2.5' is not a decimal integer"},
        {"nul_byte", std::string("2\n1 \0\n", 6),
         "token 3 (line 2, column 3): a2: '\\x00' is not a decimal integer"},
        // The layout: n alone on line 1, the values on line 2 (none when n is
        // 0), one space between two values, one LF ending each line, nothing
        // after the last.
        {"space_before_n", " 3\n1 2 1\n",
         "token 1 (line 1, column 1): a space where n should begin"},
        {"space_at_line_end", "3\n1 2 1 \n",
         "token 5 (line 2, column 6): a space at the end of the line"},
        {"two_spaces", "3\n1  2 1\n",
         "token 3 (line 2, column 3): a space after a space: one space separates two numbers"},
        {"tab", "3\n1\t2 1\n", "token 3 (line 2, column 2): a tab where one space should be"},
        {"blank_line_between", "3\n\n1 2 1\n",
         "token 2 (line 2, column 1): a line end where a1 should begin"},
        {"blank_line_after", "3\n1 2 1\n\n",
         "token 5 (line 3, column 1): a blank line after the last line"},
        {"crlf", "3\r\n1 2 1\r\n",
         "token 2 (line 1, column 2): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "3\n1 2 1",
         "token 5 (line 2, column 6): the input ends without a line end after the last line"},
        {"spread_over_lines", "3\n1\n2\n1\n",
         "token 3 (line 2, column 2): a line end where a space and more of the line should be"},
        {"blanks_around", " \t3\t1 2  1 \n\n",
         "token 1 (line 1, column 1): a space where n should begin"},
        {"one_line", "3 1 2 1\n", "token 2 (line 1, column 3): '1' where the line should end"},
        {"empty_values_line", "0\n\n",
         "token 2 (line 2, column 1): a blank line after the last line"},
    };
}

const bool registered = harness::register_validator_tests({
    "subsequence-counting",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
