// The shapes every problem's test tables share: a contract row that every
// solver answers alike, a solver's own outcome on one input, and the shared
// battery of malformed text merged in with each solver's stated outcome.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"

namespace harness {

// A number as the one line a solver prints for it.
inline std::string line(long long v) {
    return std::to_string(v) + "\n";
}

// One contract row: an input and the exact answer every solver prints.
struct Case {
    std::string name;  // a gtest-safe identifier
    std::string input;
    std::string output;
};

// A contract row with the solver that runs it.
struct SolverCase {
    std::string solver;
    Case c;
};

// Every solver on every row.
std::vector<SolverCase> every_solver(const std::vector<std::string>& solvers,
                                     const std::vector<Case>& cases);

// One solver's outcome on one input: its own documented rule, bad input, or a
// battery entry.
struct Expectation {
    std::string solver;
    std::string name;                  // a gtest-safe identifier
    std::optional<std::string> input;  // nullopt: no roses.in at all (file solvers)
    Outcome outcome;
    Staging staging = {};  // the input or answer as something else than a plain file
};

// solver -> battery entry name -> the outcome it gives.
using BatteryOutcomes = std::map<std::string, std::map<std::string, Outcome>>;

// `rows`, then one row "battery_<entry>" per solver and battery entry. A solver
// named in `outcomes` must state an outcome for every entry; a missing one
// fails loudly (std::logic_error) rather than skipping the entry. Then each
// solver's device_rows, with the input of its first row (in `rows`, then in
// the battery) that is a plain answer: status 0, a non-empty answer, nothing
// on standard error.
std::vector<Expectation> with_battery(std::vector<Expectation> rows,
                                      const BatteryOutcomes& outcomes);

// The battery's entries that need no text of their own, with one outcome for
// every solver:
// - "battery_answer_to_full_device": `instance` (an input the solver answers)
//   with the answer sent to the full device gives the diagnostic
//   "cannot write the answer: No space left on device", status 1, nothing
//   else. Without an instance (nullopt) the row fails, saying so.
// - "battery_input_a_directory": the input is a directory (standard input,
//   or roses.in) and gives "cannot read the input: Is a directory".
std::vector<Expectation> device_rows(const std::string& solver,
                                     const std::optional<std::string>& instance);

// Runs the row's solver on its input, on standard input or as roses.in, with
// the row's staging.
Run run_expectation(const Expectation& e, bool files = false);

// Names for INSTANTIATE_TEST_SUITE_P: "<solver>_<row>".
std::string solver_case_name(const ::testing::TestParamInfo<SolverCase>& info);
std::string expectation_name(const ::testing::TestParamInfo<Expectation>& info);

// What gtest prints for a parameter: "<solver> on <row>".
void PrintTo(const SolverCase& p, std::ostream* os);
void PrintTo(const Expectation& e, std::ostream* os);

}  // namespace harness
