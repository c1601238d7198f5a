// Circles: the input validator, run as a judge runs it. It accepts the worked
// instances and the count and radii at their limits, and refuses each bound
// one past it (a radius above 2^30 - 1 also where two radii would still sum
// within 32 bits), each malformed number, every layout but the statement's (n
// on line 1, the radii on line 2, single spaces, LF line ends) and text after
// the last radius (the inner-radius query included) with one line naming the
// first violation and its place. The refused rows are the files of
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
        {"worked_none", "0\n", ""},
        {"worked_one", "1\n5\n", ""},
        {"worked_two", "2\n2 1\n", ""},
        {"worked_three_equal", "3\n1 1 1\n", ""},
        {"worked_right_triangle", "3\n1 2 3\n", ""},
        {"worked_inner_circle", "4\n1 12 3 12\n", ""},
        {"worked_inner_six", "4\n69 46 23 6\n", ""},
        {"worked_four_equal", "4\n1 1 1 1\n", ""},
        {"worked_five", "5\n1 1 1 1 1\n", ""},
        // Each bound at its limit.
        {"largest_radius", "1\n1073741823\n", ""},
        {"largest_pair", "2\n1073741823 1073741823\n", ""},
        {"largest_three_and_one", "4\n1073741823 1 1073741823 1073741823\n", ""},
        {"largest_count", "1000000\n" + repeated("1 ", 999999) + "1\n", ""},
        {"largest_count_reads_on", "1000000\n1 1\n",
         "token 4 (line 2, column 4): a line end where a space and more of the line should be"},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "1000001\n", "token 1 (line 1, column 1): n = 1000001 is above 1000000"},
        {"n_above_32_bits", "2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 1000000"},
        {"radius_zero", "3\n1 0 2\n", "token 3 (line 2, column 3): radius r2 = 0 is below 1"},
        {"radius_negative", "1\n-5\n", "token 2 (line 2, column 1): radius r1 = -5 is below 1"},
        {"radius_above_max", "1\n1073741824\n",
         "token 2 (line 2, column 1): radius r1 = 1073741824 is above 1073741823"},
        {"radius_above_max_later", "3\n1073741823 1 1073741824\n",
         "token 4 (line 2, column 14): radius r3 = 1073741824 is above 1073741823"},
        {"radius_above_max_pair_sum_fits", "2\n2147483646 1\n",
         "token 2 (line 2, column 1): radius r1 = 2147483646 is above 1073741823"},
        {"radius_above_max_alone", "1\n2147483647\n",
         "token 2 (line 2, column 1): radius r1 = 2147483647 is above 1073741823"},
        // Missing and malformed numbers, and what may not follow the radii.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_radii", "3\n1 2\n",
         "token 4 (line 2, column 4): a line end where a space and more of the line should be"},
        {"fewer_radii_of_five", "5\n1 1 1 1\n",
         "token 6 (line 2, column 8): a line end where a space and more of the line should be"},
        {"more_radii", "3\n1 2 3 4\n", "token 5 (line 2, column 7): '4' where the line should end"},
        {"junk_appended", "3\n1 2 3\nxyz\n",
         "token 5 (line 3, column 1): 'xyz' after the end of the instance"},
        {"inner_radius_query", "I 1 2 3\n",
         "token 1 (line 1, column 1): n: 'I' is not a decimal integer"},
        {"query_after_instance", "3\n1 2 3\nI\n",
         "token 5 (line 3, column 1): 'I' after the end of the instance"},
        {"count_with_letters", "3abc\n1 2 3\n",
         "token 1 (line 1, column 1): n: '3abc' is not a decimal integer"},
        {"plus_sign", "1\n+5\n", "token 2 (line 2, column 1): radius r1: '+5' has a plus sign"},
        {"leading_zero", "1\n05\n",
         "token 2 (line 2, column 1): radius r1: '05' has a leading zero"},
        {"minus_zero", "-0\n", "token 1 (line 1, column 1): n: '-0' is minus zero"},
        {"fraction", "1\n2.5\n",
         "token 2 (line 2, column 1): radius r1: '2.5' is not a decimal integer"},
        // The layout: n alone on line 1, the radii on line 2 with one space
        // between two, one LF after each line, no line 2 for n = 0.
        {"space_before_n", " 3\n1 2 3\n",
         "token 1 (line 1, column 1): a space where n should begin"},
        {"space_at_line_end", "3\n1 2 3 \n",
         "token 5 (line 2, column 6): a space at the end of the line"},
        {"space_at_line_start", "3\n 1 2 3\n",
         "token 2 (line 2, column 1): a space where radius r1 should begin"},
        {"blank_line_between", "3\n\n1 2 3\n",
         "token 2 (line 2, column 1): a line end where radius r1 should begin"},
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
        {"radius_per_line", "3\n1\n2\n3\n",
         "token 3 (line 2, column 2): a line end where a space and more of the line should be"},
    };
}

const bool registered = harness::register_validator_tests({
    "circles",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
