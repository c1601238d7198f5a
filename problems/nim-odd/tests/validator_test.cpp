// Odd Nim: the input validator, run as a judge runs it. It accepts the worked
// instances, the largest count and integers at the 32-bit limits, and refuses
// a negative count, each bound one past its limit, each malformed number,
// every layout but the statement's (n on line 1, the integers on line 2,
// single spaces, LF line ends) and text after the last integer with one line
// naming the first violation and its place. The refused rows are the files of
// ../invalid/.
#include "validator.h"

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_1_2_3", "3\n1 2 3\n", ""},
        {"worked_7", "1\n7\n", ""},
        {"worked_empty", "0\n", ""},
        // Each bound at its limit.
        {"integer_extremes", "2\n2147483647 -2147483648\n", ""},
        {"negative_odd", "1\n-3\n", ""},
        {"largest_count", "1000000\n" + repeated("-2147483648 ", 999999) + "2147483647\n", ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "1000001\n", "token 1 (line 1, column 1): n = 1000001 is above 1000000"},
        {"n_above_32_bits", "2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 1000000"},
        {"integer_above_max", "1\n2147483648\n",
         "token 2 (line 2, column 1): integer 1 = 2147483648 is above 2147483647"},
        {"integer_below_min", "1\n-2147483649\n",
         "token 2 (line 2, column 1): integer 1 = -2147483649 is below -2147483648"},
        // Missing and malformed numbers, and what may not follow the integers.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_integers", "3\n1 2\n",
         "token 4 (line 2, column 4): a line end where a space and more of the line should be"},
        {"text_after_last", "1\n1 2\n",
         "token 3 (line 2, column 3): '2' where the line should end"},
        {"junk_appended", "3\n1 2 3\nxyz\n",
         "token 5 (line 3, column 1): 'xyz' after the end of the instance"},
        {"fraction", "1\n1.5\n",
         "token 2 (line 2, column 1): integer 1: '1.5' is not a decimal integer"},
        {"plus_sign", "1\n+1\n", "token 2 (line 2, column 1): integer 1: '+1' has a plus sign"},
        {"leading_zero", "01\n1\n", "token 1 (line 1, column 1): n: '01' has a leading zero"},
        {"minus_zero", "1\n-0\n", "token 2 (line 2, column 1): integer 1: '-0' is minus zero"},
        {"leading_zero_integer", "2\n1 007\n",
         "token 3 (line 2, column 3): integer 2: '007' has a leading zero"},
        // The layout: n alone on line 1, the integers on line 2 with one space
        // between two, one LF after each line, no line 2 for n = 0.
        {"space_before_n", " 3\n1 2 3\n",
         "token 1 (line 1, column 1): a space where n should begin"},
        {"space_at_line_end", "3\n1 2 3 \n",
         "token 5 (line 2, column 6): a space at the end of the line"},
        {"space_at_line_start", "3\n 1 2 3\n",
         "token 2 (line 2, column 1): a space where integer 1 should begin"},
        {"blank_line_between", "3\n\n1 2 3\n",
         "token 2 (line 2, column 1): a line end where integer 1 should begin"},
        {"blank_line_after", "3\n1 2 3\n\n",
         "token 5 (line 3, column 1): a blank line after the last line"},
        {"empty_list_line", "0\n\n",
         "token 2 (line 2, column 1): a blank line after the last line"},
        {"crlf", "3\r\n1 2 3\r\n",
         "token 2 (line 1, column 2): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "3\n1 2 3",
         "token 5 (line 2, column 6): the input ends without a line end after the last line"},
        {"two_spaces", "3\n1  2 3\n",
         "token 3 (line 2, column 3): a space after a space: one space separates two numbers"},
        {"tab", "3\n1\t2 3\n", "token 3 (line 2, column 2): a tab where one space should be"},
        {"on_one_line", "3 1 2 3\n", "token 2 (line 1, column 3): '1' where the line should end"},
        {"integer_per_line", "3\n1\n2\n3\n",
         "token 3 (line 2, column 2): a line end where a space and more of the line should be"},
    };
}

const bool registered = harness::register_validator_tests({
    "nim-odd",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
