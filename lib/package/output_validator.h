// A problem's own output validator, for a problem with many right answers:
// run by the format's protocol (`validator input answer feedback_dir [args]
// < team_output`; exit 42 accepted, 43 wrong, the message in
// feedback_dir/judgemessage.txt), and the one way every tool judges an
// answer, by that validator where the problem has one, else by the default
// comparison. Any other ending of the validator (a signal, a hang, another
// status) is no verdict on the answer: a fault of the validator or of the
// jury's data, thrown as ValidatorFault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classes.h"
#include "compare/compare.h"
#include "manifest/manifest.h"
#include "package.h"

namespace package {

struct OutputValidator {
    std::string program;            // the built validator
    std::vector<std::string> args;  // after feedback_dir
    double wall_limit = 60;         // seconds before a hang is killed
};

// A validator that gave no verdict; the message names how it ended.
struct ValidatorFault : Error {
    using Error::Error;
};

struct Validated {
    bool accepted = false;
    std::string message;  // judgemessage.txt (else the first line of standard error)
};

// Runs the validator on one answer. `input` and `answer` are given to it as
// files (a text is written into a scratch folder first), `output` on its
// standard input. Throws ValidatorFault when it ends other than 42 or 43.
Validated run_output_validator(const OutputValidator& v, const cmp::Source& input,
                               const cmp::Source& answer, const cmp::Source& output);

// The same in words, for tests and reports: "accepted", "wrong: <its
// message>", or "fault: <how it ended>".
std::string outcome_of(const OutputValidator& v, const cmp::Source& input,
                       const cmp::Source& answer, const cmp::Source& output);

// How a problem's answers are judged: its own validator when it has one, else
// the rule of the default comparison.
struct Checker {
    cmp::Rule rule;
    std::optional<OutputValidator> validator;

    // "exact bytes", ..., "its output validator output_validator.cpp"
    std::string describe() const;
};

// The problem's checker, from its manifest entry (its validator's binary).
Checker checker_of(const manifest::Problem& p);

// Whether `output` is a right answer to `input`, given the jury's `answer`:
// the default comparison of `output` with `answer`, or the validator's
// verdict (its message as the reason). Throws ValidatorFault as above.
cmp::Verdict check(const Checker& c, const cmp::Source& input, const cmp::Source& answer,
                   const cmp::Source& output);

// The folder of a package's own output validator, relative to its root:
// 2025-09 output_validator/, legacy the one folder of output_validators/
// (validation: custom); "" when it has none. Throws Error when legacy's
// output_validators/ holds other than one folder.
std::string output_validator_folder(const std::string& root, Format format);

// That validator built as the judges build it (its .cpp files with the
// judges' flags, the headers beside them): nullopt when the package has
// none; throws Error when it does not build.
std::optional<OutputValidator> package_output_validator(const std::string& root, Format format);

}  // namespace package
