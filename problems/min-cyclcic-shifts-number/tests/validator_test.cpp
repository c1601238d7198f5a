// Cyclic shift count: the input validator, run as a judge runs it. It accepts
// the worked instances and a word of every length up to the limit, and refuses
// white space before the word, a byte that is not a letter, a word one letter
// too long and anything but white space after its line, with one line naming
// the first violation's line and column. The refused rows are the files of
// ../invalid/.
#include "validator.h"

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances and the letters' range.
        {"worked_abab", "abab\n", ""},
        {"worked_aba", "aba\n", ""},
        {"single_letter", "z\n", ""},
        {"whole_alphabet", "abcdefghijklmnopqrstuvwxyz\n", ""},
        {"largest_word", std::string(10000000, 'a') + "\n", ""},
        // The line ends the word's line may have, and white space after it.
        {"no_line_end", "abab", ""},
        {"crlf_line_end", "abab\r\n", ""},
        {"blank_lines_after", "abab\n\n \t\r\n", ""},
        // The word's own bounds.
        {"empty", "", "line 1, column 1: the input is empty; the word needs at least one letter"},
        {"word_above_max", std::string(10000001, 'a') + "\n",
         "line 1, column 10000001: more than 10000000 letters"},
        {"lone_line_end", "\n",
         "line 1, column 1: '\\x0a' where the word must begin: a lowercase letter"},
        {"space_before", " abab\n",
         "line 1, column 1: ' ' where the word must begin: a lowercase letter"},
        {"capital_letter", "abAb\n",
         "line 1, column 3: 'A' in the word is not a lowercase letter a..z"},
        {"digit_inside", "ab1ab\n",
         "line 1, column 3: '1' in the word is not a lowercase letter a..z"},
        {"high_byte", "ab\xe0\n",
         "line 1, column 3: '\\xe0' in the word is not a lowercase letter a..z"},
        {"nul_byte", std::string("ab\0ab\n", 6),
         "line 1, column 3: '\\x00' in the word is not a lowercase letter a..z"},
        // What may follow the word.
        {"space_after", "abab \n",
         "line 1, column 5: ' ' after the word: a line end or the end of the input must follow "
         "it"},
        {"tab_after", "abab\t\n",
         "line 1, column 5: '\\x09' after the word: a line end or the end of the input must "
         "follow it"},
        {"lone_carriage_return", "abab\r",
         "line 1, column 5: a carriage return after the word is not followed by a line feed"},
        {"carriage_return_twice", "abab\r\r\n",
         "line 1, column 5: a carriage return after the word is not followed by a line feed"},
        {"second_word", "abab\nabab\n",
         "line 2, column 1: 'a' after the word's line: only white space may follow"},
        {"text_after_blank_line", "abab\n\n x\n",
         "line 3, column 2: 'x' after the word's line: only white space may follow"},
    };
}

const bool registered = harness::register_validator_tests({
    "min-cyclcic-shifts-number",
    "line #, column #: ",  // how each refusal begins (# a number), before what is wrong
    {"letters"},           // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
