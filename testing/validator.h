// A problem's input validator, run as a judge runs it: bin/validators/<problem>
// on standard input, exit status 42 and silence for a valid instance, 43 and one
// line "<problem>: <first violation>" on standard error for any other text. A
// problem's tests give its table of rows and the shape of its refusal line; the
// tests themselves are the same for every problem and registered here.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace harness {

// One row: an input and the validator's verdict on it.
struct ValidatorRow {
    std::string name;  // a gtest-safe identifier; a refused row is ../invalid/<name>.in
    std::string input;
    std::string refusal;  // "": valid; else the line after "<problem>: "
};

struct ValidatorTable {
    std::string problem;  // its folder under problems/, the validator's name and its lines' prefix
    // The shape of every refusal line after "<problem>: ": '#' stands for a
    // number, every other byte for itself, and a reason follows it
    // ("token # (line #, column #): ").
    std::string shape;
    std::set<std::string> valid_battery;  // the shared battery texts that are instances
    std::vector<ValidatorRow> rows;
};

// Registers the validator's tests with gtest, to be called before the tests
// run (as a namespace-scope initializer): the verdict of each row
// ("Table/Validator.JudgesTheInstance/<row>"), the shared battery of malformed
// text, valid where `valid_battery` names it, else refused in one line of the
// shape ("ValidatorBattery.JudgesEachText"), and that the refused rows are the
// files of the problem's invalid/ (the package's invalid input) byte for byte,
// and no other file is ("ValidatorInvalidFiles.AreTheRefusedRows").
bool register_validator_tests(ValidatorTable table);

// The lists the problem's validator notes on the input, as its bounds report
// (VALIDATION_BOUNDS) writes them: its "list ..." lines, in order; "" when it
// refuses the input or writes none.
std::string list_lines(const std::string& problem, const std::string& input);

}  // namespace harness
