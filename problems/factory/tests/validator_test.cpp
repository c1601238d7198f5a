// Factory: the input validator, run as a judge runs it. It accepts the worked
// instances and a, b, their sum and their product at the 64-bit limits, and
// refuses each one past its limit, a sum of 0, fractions and other malformed
// numbers and text after b with one line naming the first violation and its
// place. The refused rows are the files of ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_3_6", "3 6\n", ""},
        {"worked_2_3", "2 3\n", ""},
        {"worked_1_1", "1 1\n", ""},
        {"worked_0_5", "0 5\n", ""},
        {"worked_7_7", "7 7\n", ""},
        {"negative_quotient", "-1 3\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"zero_and_least", "0 -9223372036854775808\n", ""},
        {"largest_and_zero", "9223372036854775807 0\n", ""},
        {"largest_product", "3037000499 3037000499\n", ""},
        {"least_product", "-3037000499 3037000498\n", ""},
        {"largest_sum", "9223372036854775806 1\n", ""},
        {"least_sum", "-9223372036854775807 -1\n", ""},
        // Each bound one past its limit.
        {"a_above_max", "9223372036854775808 1\n",
         "token 1 (line 1, column 1): a = 9223372036854775808 is above 9223372036854775807"},
        {"a_below_min", "-9223372036854775809 1\n",
         "token 1 (line 1, column 1): a = -9223372036854775809 is below -9223372036854775808"},
        {"b_above_max", "1 9223372036854775808\n",
         "token 2 (line 1, column 3): b = 9223372036854775808 is above 9223372036854775807"},
        {"b_below_min", "1 -9223372036854775809\n",
         "token 2 (line 1, column 3): b = -9223372036854775809 is below -9223372036854775808"},
        {"sum_zero", "3 -3\n",
         "token 2 (line 1, column 3): a = 3, b = -3: a + b is 0, the quotient is undefined"},
        {"sum_above_max", "9223372036854775807 1\n",
         "token 2 (line 1, column 21): a = 9223372036854775807, b = 1: a + b does not fit in 64 "
         "signed bits"},
        {"sum_below_min", "-9223372036854775808 -1\n",
         "token 2 (line 1, column 22): a = -9223372036854775808, b = -1: a + b does not fit in "
         "64 signed bits"},
        {"product_above_max", "3037000500 3037000500\n",
         "token 2 (line 1, column 12): a = 3037000500, b = 3037000500: a * b does not fit in 64 "
         "signed bits"},
        {"product_below_min", "-3037000500 3037000501\n",
         "token 2 (line 1, column 13): a = -3037000500, b = 3037000501: a * b does not fit in 64 "
         "signed bits"},
        // Missing and malformed numbers, and what may not follow b.
        {"empty", "", "token 1 (line 1, column 1): input ends before a"},
        {"missing_b", "3\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
        {"text_after_b", "3 6 1\n", "token 3 (line 1, column 5): '1' where the line should end"},
        // The layout: one space between a and b, one LF, nothing after it.
        {"space_before_a", " 3 6\n", "token 1 (line 1, column 1): a space where a should begin"},
        {"space_after_b", "3 6 \n", "token 3 (line 1, column 4): a space at the end of the line"},
        {"two_spaces", "3  6\n",
         "token 2 (line 1, column 3): a space after a space: one space separates two numbers"},
        {"tab", "3\t6\n", "token 2 (line 1, column 2): a tab where one space should be"},
        {"on_two_lines", "3\n6\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
        {"crlf", "3 6\r\n",
         "token 3 (line 1, column 4): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "3 6",
         "token 3 (line 1, column 4): the input ends without a line end after the last line"},
        {"blank_line_after", "3 6\n\n",
         "token 3 (line 2, column 1): a blank line after the last line"},
        {"fraction", "2.5 10\n", "token 1 (line 1, column 1): a: '2.5' is not a decimal integer"},
        {"exponent", "3 1e3\n", "token 2 (line 1, column 3): b: '1e3' is not a decimal integer"},
        {"plus_sign", "+3 6\n", "token 1 (line 1, column 1): a: '+3' has a plus sign"},
        {"leading_zero", "3 06\n", "token 2 (line 1, column 3): b: '06' has a leading zero"},
        {"minus_zero", "-0 5\n", "token 1 (line 1, column 1): a: '-0' is minus zero"},
    };
}

const bool registered = harness::register_validator_tests({
    "factory",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {"missing_token"},               // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
