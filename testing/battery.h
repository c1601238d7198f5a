// The shared battery: malformed text that every solver meets, merged into a
// problem's table with each solver's stated outcome, and the two rows that
// need no text of their own (the answer sent to the full device, the input a
// directory).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables.h"

namespace harness {

struct BadText {
    std::string name;  // a gtest-safe identifier
    std::string text;
};
const std::vector<BadText>& malformed_battery();

// solver -> battery entry name -> the outcome it gives.
using BatteryOutcomes = std::map<std::string, std::map<std::string, Outcome>>;

// The name of the full-device row (see device_rows).
extern const char* const kFullDeviceRow;

// `rows`, then one row "battery_<entry>" per solver and battery entry. A solver
// named in `outcomes` must state an outcome for every entry; a missing one
// fails loudly (std::logic_error) rather than skipping the entry. Then each
// solver's device_rows, with `instance` where given, else the input of its
// first row (in `rows`, then in the battery) that is a plain answer: status 0,
// a non-empty answer, nothing on standard error.
std::vector<Expectation> with_battery(std::vector<Expectation> rows,
                                      const BatteryOutcomes& outcomes,
                                      const std::optional<std::string>& instance = std::nullopt);

// The battery's entries that need no text of their own, with one outcome for
// every solver:
// - "battery_answer_to_full_device": `instance` (an input the solver answers)
//   with the answer sent to the full device gives the diagnostic
//   "cannot write the answer: No space left on device", status 1, nothing
//   else. Without an instance (nullopt) the row fails, saying so.
// - "battery_input_a_directory": the input is a directory (standard input,
//   or the input file) and gives "cannot read the input: Is a directory".
std::vector<Expectation> device_rows(const std::string& solver,
                                     const std::optional<std::string>& instance);

}  // namespace harness
