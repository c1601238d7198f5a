// Runs a solver as a separate process, exactly as a user or a judge would, and
// checks what it gave. Every run happens in a fresh temporary directory, which
// is removed afterwards; a run past its time limit is killed.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace harness {

// What stands where a run reads its input or writes its answer. "The input"
// is standard input, or roses.in for the file solvers; "the answer" is
// standard output, or roses.out.
enum class Place {
    File,        // a regular file: the input text; for the answer a fresh file, or
                 // the one that stood there before the run (Staging::answer_before)
    Directory,   // a directory: opening it to read works and every read fails
                 // (EISDIR), as with `solver < .`; opening it to write fails. An
                 // answer directory is for the file solvers only (roses.out)
    FullDevice,  // the answer only: the full device /dev/full, where every write
                 // fails (ENOSPC); for the file solvers roses.out is a link to it.
                 // Where the system has no /dev/full, the run is skipped
};

// How a run's files stand around its input text, beyond the plain case.
struct Staging {
    Place input = Place::File;
    Place answer = Place::File;
    // An answer file already present before the run (file solvers: roses.out).
    std::optional<std::string> answer_before;
    // The working directory takes no new file. As root the run goes without the
    // capability that overrides permissions; where that cannot be done, it is skipped.
    bool read_only_dir = false;
};

// What to run and what to give it.
struct Job {
    std::string solver;                   // deliverable name, looked up in the build's bin/
    std::string stdin_text;               // standard input (a regular file, read to its end)
    bool files = false;                   // the answer goes to roses.out, not standard output
    std::optional<std::string> roses_in;  // contents of roses.in; nullopt: no such file
    Staging staging;                      // the input or answer as something else than a file
    double time_limit = 300;              // seconds of wall time before the run is killed
    long address_space_mib = 0;           // RLIMIT_AS for the child; 0: none. Sanitizer builds
                                          // reserve terabytes of address space, so only release
                                          // runs (harness::sanitized() false) may set it.
};

// What came back.
struct Run {
    std::string solver;
    bool files = false;                    // as in the job
    std::string input;                     // the input as given (stdin or roses.in), for messages
    std::string staged;                    // the staging in words, empty for plain files
    std::string out;                       // standard output
    std::string err;                       // standard error
    std::optional<std::string> roses_out;  // roses.out after the run; nullopt: absent or
                                           // no regular file (a directory, a link)
    int status = -1;                       // exit status; -1 when ended by a signal
    int signal = 0;                        // the signal that ended it, 0 when it exited
    bool timed_out = false;                // killed at the time limit
    std::string skipped;  // why the run could not be staged on this system (then nothing
                          // ran, and gives() and ended_cleanly() skip the test with it)
    double wall_seconds = 0;
    long peak_kib = 0;  // peak resident memory of the child

    // One readable block: solver, input (shortened), status, outputs.
    std::string describe() const;
};

Run run(const Job& job);

// Shorthands for the two ways the solvers read.
Run run_stdin(const std::string& solver, const std::string& input);
Run run_roses(const std::string& solver, const std::optional<std::string>& roses_in);

// The outcome a case expects. `out` is what the answer output must hold
// exactly: standard output for the stdin solvers, roses.out for the
// file solvers (whose standard output must then be empty).
struct Outcome {
    enum Kind { Answer, Diagnostic } kind = Answer;
    std::string out;  // the answer output exactly (for a diagnostic: what stood there before it)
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
};

// Whether a run gave the outcome; the failure message holds run.describe().
::testing::AssertionResult gives(const Run& run, const Outcome& expected);

// The run ended by itself, by exit, with no sanitizer report and no time-out.
// This is the least any solver must do on any input whatever.
::testing::AssertionResult ended_cleanly(const Run& run);

// Whether the suite runs against sanitizer builds (large cases may shrink).
bool sanitized();

// The one line a solver gives when its answer did not reach its destination,
// or its input could not be read: "cannot write the answer: <reason>" and
// "cannot read the input: <reason>", the reason being the system's text for
// the error (strerror).
std::string cannot_write(int error);
std::string cannot_read(int error);

// Malformed text that every solver meets (the shared battery). Each problem
// states, per solver, the outcome it gives for each entry.
struct BadText {
    std::string name;  // a gtest-safe identifier
    std::string text;
};
const std::vector<BadText>& malformed_battery();

// Text shortened for messages: the first and last bytes of long input,
// control and non-ASCII bytes escaped.
std::string preview(const std::string& text, size_t limit = 600);

}  // namespace harness
