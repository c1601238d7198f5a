// Runs a solver as a separate process, exactly as a user or a judge would,
// through the project's one process runner (lib/process). Every run happens in
// a fresh temporary directory, which is removed afterwards; a run past its
// time limit is killed.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harness {

// Where a solver reads its input and writes its answer: standard input and
// output, or files of these names in its working directory.
struct Io {
    std::string input;   // empty: standard input
    std::string answer;  // empty: standard output
};

// What stands where a run reads its input or writes its answer.
enum class Place {
    File,        // a regular file: the input text; for the answer a fresh file, or
                 // the one that stood there before the run (Staging::answer_before)
    Directory,   // a directory: opening it to read works and every read fails
                 // (EISDIR), as with `solver < .`; opening it to write fails. An
                 // answer directory needs an answer file (Io::answer)
    FullDevice,  // the answer only: the full device /dev/full, where every write
                 // fails (ENOSPC); an answer file is a link to it. Where the
                 // system has no /dev/full, the run is skipped
};

// How a run's files stand around its input text, beyond the plain case.
struct Staging {
    Place input = Place::File;
    Place answer = Place::File;
    // The answer file's contents before the run (an answer file only).
    std::optional<std::string> answer_before;
    // The working directory takes no new file. As root the run goes without the
    // capability that overrides permissions; where that cannot be done, it is skipped.
    bool read_only_dir = false;

    bool plain() const {
        return input == Place::File && answer == Place::File && !answer_before && !read_only_dir;
    }
};

// What to run and what to give it.
struct Job {
    std::string solver;      // deliverable name, looked up in the build's bin/
    std::string stdin_text;  // standard input (a regular file, read to its end)
    std::vector<std::pair<std::string, std::string>> files;  // named files and their contents,
                                                             // in the working directory
    Io io;                                                   // where the solver reads and answers
    Staging staging;             // the input or answer as something else than a file
    double time_limit = 300;     // seconds of wall time before the run is killed
    long address_space_mib = 0;  // RLIMIT_AS for the child; 0: none. Sanitizer builds
                                 // reserve terabytes of address space, so only release
                                 // runs (harness::sanitized() false) may set it.
};

// A job that gives `input` where the solver reads it: standard input, or the
// input file named in `io` (nullopt: no such file; standard input is then empty).
Job reading(const std::string& solver, const std::optional<std::string>& input, const Io& io = {});

// What came back.
struct Run {
    std::string solver;
    Io io;                                   // as in the job
    std::optional<std::string> input;        // the input as given, for messages
    std::string staged;                      // the staging in words, empty for plain files
    std::string out;                         // standard output
    std::string err;                         // standard error
    std::optional<std::string> answer_file;  // the answer file after the run; nullopt: absent
                                             // or no regular file (a directory, a link)
    int status = -1;                         // exit status; -1 when ended by a signal
    int signal = 0;                          // the signal that ended it, 0 when it exited
    bool timed_out = false;                  // killed at the time limit
    std::string skipped;  // why the run could not be staged on this system (then nothing
                          // ran, and gives() and ended_cleanly() skip the test with it)
    double wall_seconds = 0;
    long peak_kib = 0;  // peak resident set of the program itself (lib/process)

    // One readable block: solver, input (shortened), status, outputs.
    std::string describe() const;
};

Run run(const Job& job);

// The common case: `input` on standard input.
Run run_stdin(const std::string& solver, const std::string& input);

// Whether the suite runs against sanitizer builds (large cases may shrink).
bool sanitized();

}  // namespace harness
