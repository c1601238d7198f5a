// Rooms: the input validator, run as a judge runs it. It accepts the worked
// instances and every bound at its limit, and refuses each bound one past it,
// each malformed number, every layout but the statement's (n and s on one
// line, one space, one LF) and text after s with one line naming the first
// violation and its place. The refused rows are the files of ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_1_1", "1 1\n", ""},
        {"worked_1_5", "1 5\n", ""},
        {"worked_2_2", "2 2\n", ""},
        {"worked_3_3", "3 3\n", ""},
        {"worked_3_5", "3 5\n", ""},
        {"worked_5_10", "5 10\n", ""},
        {"worked_5_5", "5 5\n", ""},
        {"worked_5_15", "5 15\n", ""},
        {"worked_5_16", "5 16\n", ""},
        {"worked_10_10", "10 10\n", ""},
        // Each bound at its limit.
        {"s_equal_to_n", "7 7\n", ""},
        {"largest_s", "5 9223372036854775807\n", ""},
        {"largest_searched_n", "1073741824 1073741824\n", ""},
        {"above_search_at_top", "1073741825 576460753914036225\n", ""},
        {"largest_n_at_top", "2147483647 2305843008139952128\n", ""},
        {"largest_n_largest_s", "2147483647 9223372036854775807\n", ""},
        // Each bound one past its limit.
        {"n_zero", "0 5\n", "token 1 (line 1, column 1): n = 0 is below 1"},
        {"n_negative", "-1 5\n", "token 1 (line 1, column 1): n = -1 is below 1"},
        {"n_above_max", "2147483648 2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 2147483647"},
        {"s_below_n", "5 4\n", "token 2 (line 1, column 3): s = 4 is below n = 5"},
        {"s_above_max", "5 9223372036854775808\n",
         "token 2 (line 1, column 3): s = 9223372036854775808 is above 9223372036854775807"},
        {"s_below_min", "5 -9223372036854775809\n",
         "token 2 (line 1, column 3): s = -9223372036854775809 is below 1"},
        {"search_beyond_reach", "1073741825 576460753914036224\n",
         "token 2 (line 1, column 12): s = 576460753914036224 is below T(n) = "
         "576460753914036225 while n = 1073741825 is above 1073741824, the reach of the 32-bit "
         "search"},
        // Malformed numbers and what may not follow s.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"missing_s", "5\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
        {"plus_sign", "+5 10\n", "token 1 (line 1, column 1): n: '+5' has a plus sign"},
        {"leading_zero", "5 010\n", "token 2 (line 1, column 3): s: '010' has a leading zero"},
        {"minus_zero", "-0 10\n", "token 1 (line 1, column 1): n: '-0' is minus zero"},
        {"lone_minus", "5 -\n", "token 2 (line 1, column 3): s: '-' is not a decimal integer"},
        {"fraction", "5 10.0\n", "token 2 (line 1, column 3): s: '10.0' is not a decimal integer"},
        {"hexadecimal", "0x5 10\n",
         "token 1 (line 1, column 1): n: '0x5' is not a decimal integer"},
        {"glued_text", "5 10x\n", "token 2 (line 1, column 3): s: '10x' is not a decimal integer"},
        {"text_after_s", "5 10 1\n", "token 3 (line 1, column 6): '1' where the line should end"},
        {"junk_appended", "5 10\nxyz\n",
         "token 3 (line 2, column 1): 'xyz' after the end of the instance"},
        {"control_bytes", std::string("5 \x01\x00", 4),
         "token 2 (line 1, column 3): s: '\\x01\\x00' is not a decimal integer"},
        {"long_numeral", "5 " + std::string(100, '9') + "\n",
         "token 2 (line 1, column 3): s = 99999999999999999999999999999999... (100 bytes) is "
         "above 9223372036854775807"},
        // The layout: n and s on one line, one space between them, one LF.
        {"space_before_n", " 5 10\n", "token 1 (line 1, column 1): a space where n should begin"},
        {"space_after_s", "5 10 \n", "token 3 (line 1, column 5): a space at the end of the line"},
        {"blank_line_after", "5 10\n\n",
         "token 3 (line 2, column 1): a blank line after the last line"},
        {"crlf_line_ends", "5 10\r\n",
         "token 3 (line 1, column 5): a carriage return (line ends are LF alone) where the line "
         "should end"},
        {"no_final_line_end", "5 10",
         "token 3 (line 1, column 5): the input ends without a line end after the last line"},
        {"two_spaces", "5  10\n",
         "token 2 (line 1, column 3): a space after a space: one space separates two numbers"},
        {"tab", "5\t10\n", "token 2 (line 1, column 2): a tab where one space should be"},
        {"on_two_lines", "5\n10\n",
         "token 2 (line 1, column 2): a line end where a space and more of the line should be"},
    };
}

const bool registered = harness::register_validator_tests({
    "rooms",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {},                              // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
