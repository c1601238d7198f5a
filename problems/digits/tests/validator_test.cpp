// Digits: the input validator, run as a judge runs it. It accepts the worked
// instances, negative lengths and d at the 32-bit limits, and refuses each
// bound one past its limit, the two pairs whose remainders would divide the
// least 64-bit value by -1, each malformed number, every layout but the
// statement's (n, m and d on one line, single spaces, one LF) and text after d
// with one line naming the first violation and its place. The refused rows are
// the files of ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_4_6_3", "4 6 3\n", ""},
        {"worked_12_18_7", "12 18 7\n", ""},
        {"worked_0_5_4", "0 5 4\n", ""},
        {"worked_0_0_3", "0 0 3\n", ""},
        {"worked_2_2_12", "2 2 12\n", ""},
        {"worked_capped", "2000000 2000000 7\n", ""},
        {"negative_gcd", "4 -6 3\n", ""},
        {"negative_first", "-4 6 3\n", ""},
        // Each bound at its limit.
        {"extremes", "-9223372036854775808 9223372036854775807 -2147483648\n", ""},
        {"extremes_reversed", "9223372036854775807 -9223372036854775808 2147483647\n", ""},
        {"least_with_one", "-9223372036854775808 1 3\n", ""},
        {"least_twice", "-9223372036854775808 -9223372036854775808 1\n", ""},
        {"minus_one_twice", "-1 -1 5\n", ""},
        // Each bound one past its limit.
        {"n_above_max", "9223372036854775808 1 3\n",
         "token 1 (line 1, column 1): n = 9223372036854775808 is above 9223372036854775807"},
        {"n_below_min", "-9223372036854775809 1 3\n",
         "token 1 (line 1, column 1): n = -9223372036854775809 is below -9223372036854775808"},
        {"m_above_max", "1 9223372036854775808 3\n",
         "token 2 (line 1, column 3): m = 9223372036854775808 is above 9223372036854775807"},
        {"m_below_min", "1 -9223372036854775809 3\n",
         "token 2 (line 1, column 3): m = -9223372036854775809 is below -9223372036854775808"},
        {"d_above_max", "4 6 2147483648\n",
         "token 3 (line 1, column 5): d = 2147483648 is above 2147483647"},
        {"d_below_min", "4 6 -2147483649\n",
         "token 3 (line 1, column 5): d = -2147483649 is below -2147483648"},
        {"least_and_minus_one", "-9223372036854775808 -1 3\n",
         "token 2 (line 1, column 22): n = -9223372036854775808, m = -1: Euclid's remainders "
         "would divide -9223372036854775808 by -1"},
        {"minus_one_and_least", "-1 -9223372036854775808 3\n",
         "token 2 (line 1, column 4): n = -1, m = -9223372036854775808: Euclid's remainders "
         "would divide -9223372036854775808 by -1"},
        // Missing and malformed numbers, and what may not follow d.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"missing_d", "4 6\n",
         "token 3 (line 1, column 4): a line end where a space and more of the line should be"},
        {"text_after_d", "4 6 3 1\n", "token 4 (line 1, column 7): '1' where the line should end"},
        {"junk_appended", "4 6 3\nxyz\n",
         "token 4 (line 2, column 1): 'xyz' after the end of the instance"},
        {"glued_minus", "4-6 3\n", "token 1 (line 1, column 1): n: '4-6' is not a decimal integer"},
        {"plus_sign", "+4 6 3\n", "token 1 (line 1, column 1): n: '+4' has a plus sign"},
        {"leading_zero", "4 6 03\n", "token 3 (line 1, column 5): d: '03' has a leading zero"},
        {"minus_zero", "4 -0 3\n", "token 2 (line 1, column 3): m: '-0' is minus zero"},
        // The layout: n, m and d on one line, one space between two, one LF.
        {"space_before_n", " 4 6 3\n", "token 1 (line 1, column 1): a space where n should begin"},
        {"space_after_d", "4 6 3 \n", "token 4 (line 1, column 6): a space at the end of the line"},
        {"blank_line_after", "4 6 3\n\n",
         "token 4 (line 2, column 1): a blank line after the last line"},
        {"crlf", "4 6 3\r\n",
         "token 4 (line 1, column 6): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "4 6 3",
         "token 4 (line 1, column 6): the input ends without a line end after the last line"},
        {"two_spaces", "4 6  3\n",
         "token 3 (line 1, column 5): a space after a space: one space separates two numbers"},
        {"tab", "4\t6 3\n", "token 2 (line 1, column 2): a tab where one space should be"},
        {"on_three_lines", "4\n6\n3\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
    };
}

const bool registered = harness::register_validator_tests({
    "digits",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
