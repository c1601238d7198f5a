// The outcome a case expects, and whether a run gave it: an answer compared
// exactly or as numbers within a tolerance (by lib/compare's rule), or the
// one-line diagnostic.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "run.h"

namespace harness {

// Numbers compared by value: within `relative` of the expected one's
// magnitude, or within `absolute` of it.
struct Tolerance {
    double relative = 0;
    double absolute = 0;
};

// `out` is what the answer output must hold: standard output, or the answer
// file (and standard output must then be empty).
struct Outcome {
    enum Kind { Answer, Diagnostic } kind = Answer;
    std::string out;  // the answer output (for a diagnostic: what stood there before it)
    // Unset: `out` exactly. Set: each number of `out` within the tolerance and
    // printed in the same form (its sign, its digits after the point), every
    // other byte, white space included, exactly.
    std::optional<Tolerance> near;
    std::string err;  // Answer: standard error exactly; Diagnostic: the message after "<solver>: "
    bool any_message = false;  // Diagnostic: any "<solver>: ..." line will do

    // Exactly this answer, exit status 0, standard error `err` exactly.
    static Outcome answer(std::string out, std::string err = "");
    // One line "<solver>: <message>\n" on standard error, nothing on the answer
    // output, status 1. Without a message, any text after "<solver>: " will do.
    static Outcome diagnostic();
    static Outcome diagnostic(std::string message);
    // A diagnostic that follows a partial answer already written (`out`).
    static Outcome diagnostic_after(std::string out, std::string message = "");

    // The same outcome, its answer output compared as numbers within `tolerance`.
    Outcome within(Tolerance tolerance) const;
};

// Whether a run gave the outcome; the failure message holds run.describe().
::testing::AssertionResult gives(const Run& run, const Outcome& expected);

// The run ended by itself, by exit, with no sanitizer report and no time-out.
// This is the least any solver must do on any input whatever.
::testing::AssertionResult ended_cleanly(const Run& run);

// The one line a solver gives when its answer did not reach its destination,
// or its input could not be read: "cannot write the answer: <reason>" and
// "cannot read the input: <reason>", the reason being the system's text for
// the error (strerror).
std::string cannot_write(int error);
std::string cannot_read(int error);

}  // namespace harness
