// Odd Nim: the input validator, run as a judge runs it. It accepts the worked
// instances and integers at the 32-bit limits, and refuses a negative count,
// each bound one past its limit, each malformed number and text after the
// last integer with one line naming the first violation and its place. The
// refused rows are the files of ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances.
        {"worked_1_2_3", "3\n1 2 3\n", ""},
        {"worked_7", "1\n7\n", ""},
        {"worked_empty", "0\n", ""},
        // Each bound at its limit, and the layouts white space allows.
        {"integer_extremes", "2\n2147483647 -2147483648\n", ""},
        {"negative_odd", "1\n-3\n", ""},
        {"layout", "\t3\r\n1\n\n2  3", ""},
        // Each bound one past its limit.
        {"n_negative", "-1\n", "token 1 (line 1, column 1): n = -1 is below 0"},
        {"n_above_max", "2147483648\n",
         "token 1 (line 1, column 1): n = 2147483648 is above 2147483647"},
        {"integer_above_max", "1\n2147483648\n",
         "token 2 (line 2, column 1): integer 1 = 2147483648 is above 2147483647"},
        {"integer_below_min", "1\n-2147483649\n",
         "token 2 (line 2, column 1): integer 1 = -2147483649 is below -2147483648"},
        // Missing and malformed numbers, and what may not follow the integers.
        {"empty", "", "token 1 (line 1, column 1): input ends before n"},
        {"fewer_integers", "3\n1 2\n", "token 4 (line 3, column 1): input ends before integer 3"},
        {"text_after_last", "1\n1 2\n",
         "token 3 (line 2, column 3): '2' after the end of the instance"},
        {"fraction", "1\n1.5\n",
         "token 2 (line 2, column 1): integer 1: '1.5' is not a decimal integer"},
        {"plus_sign", "1\n+1\n", "token 2 (line 2, column 1): integer 1: '+1' has a plus sign"},
        {"leading_zero", "01\n1\n", "token 1 (line 1, column 1): n: '01' has a leading zero"},
        {"minus_zero", "1\n-0\n", "token 2 (line 2, column 1): integer 1: '-0' is minus zero"},
    };
}

const bool registered = harness::register_validator_tests({
    "nim-odd",
    "token # (line #, column #): ",  // how each refusal begins (# a number), before what is wrong
    {"space_around"},                // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
