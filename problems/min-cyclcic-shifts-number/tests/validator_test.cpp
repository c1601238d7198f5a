// Cyclic shift count: the input validator, run as a judge runs it. It accepts
// the worked instances and a word of every length up to the limit, and refuses
// white space before the word, a byte that is not a letter, a word one letter
// too long, a line end other than one LF (none, CR LF) and anything after the
// word's line, with one line naming the first violation's line and column. The
// refused rows are the files of ../invalid/ and the cases of ../invalid.plan.
#include "validator.h"

#include <gtest/gtest.h>

namespace {

std::vector<harness::ValidatorRow> rows() {
    return {
        // The worked instances and the letters' range.
        {"worked_abab", "abab\n", ""},
        {"worked_aba", "aba\n", ""},
        {"single_letter", "z\n", ""},
        {"whole_alphabet", "abcdefghijklmnopqrstuvwxyz\n", ""},
        {"largest_word", std::string(10000000, 'a') + "\n", ""},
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
        // The line: the word, one LF, nothing after it.
        {"space_after", "abab \n", "line 1, column 5: ' ' after the word: its line must end there"},
        {"tab_after", "abab\t\n",
         "line 1, column 5: '\\x09' after the word: its line must end there"},
        {"no_final_line_end", "abab",
         "line 1, column 5: the input ends without a line end after the word"},
        {"crlf", "abab\r\n",
         "line 1, column 5: a carriage return after the word: the line ends with LF alone"},
        {"lone_carriage_return", "abab\r",
         "line 1, column 5: a carriage return after the word: the line ends with LF alone"},
        {"carriage_return_twice", "abab\r\r\n",
         "line 1, column 5: a carriage return after the word: the line ends with LF alone"},
        {"blank_line_after", "abab\n\n", "line 2, column 1: a blank line after the word's line"},
        {"blank_lines_after", "abab\n\n \t\r\n",
         "line 2, column 1: a blank line after the word's line"},
        {"text_after_blank_line", "abab\n\n x\n",
         "line 2, column 1: a blank line after the word's line"},
        {"space_on_next_line", "abab\n \n",
         "line 2, column 1: ' ' after the word's line: nothing may follow it"},
        {"second_word", "abab\nabab\n",
         "line 2, column 1: 'a' after the word's line: nothing may follow it"},
    };
}

// The word's letters are a list of its length n, noted once the word is read.
TEST(ValidatorLists, TheLettersOfTheWord) {
    struct Row {
        const char* input;
        const char* lists;
    };
    for (const Row& row : {Row{"abab\n", "list 2 4 4 4 n\n"}, Row{"zz\n", "list 2 4 1 0 n\n"},
                           Row{"aab\n", "list 2 4 2 2 n\n"}, Row{"a\n", "list 2 4 0 0 n\n"},
                           Row{"aaaaa\n", "list 2 4 0 0 n\n"}})
        EXPECT_EQ(harness::list_lines("min-cyclcic-shifts-number", row.input), row.lists)
            << row.input;
}

const bool registered = harness::register_validator_tests({
    "min-cyclcic-shifts-number",
    "line #, column #: ",  // how each refusal begins (# a number), before what is wrong
    {"letters"},           // the shared battery texts that are instances of the problem
    rows(),
});

}  // namespace
