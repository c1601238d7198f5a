// A problem's own output validator, run as a judge runs it:
// bin/output_validators/<problem> with the input and the jury's answer as
// files, a feedback folder and the team's output on standard input (see
// lib/package/output_validator.h). For the tests of a problem with many
// right answers.
#pragma once

#include <string>

namespace harness {

// Its verdict on `output`: "accepted", "wrong: <its message>", or "fault:
// <how it ended>" (a crash, a hang, another status than 42 or 43).
std::string judge_output(const std::string& problem, const std::string& input,
                         const std::string& answer, const std::string& output);

}  // namespace harness
