// Runs a submission on one case the way a judge does (CPU-time and
// address-space limits on the child, CPU time measured) and gives its verdict.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compare/compare.h"
#include "output_validator.h"
#include "package.h"
#include "process/process.h"

namespace package {

struct CaseRun {
    proc::Result result;
    std::string output;  // standard output, or roses.out for a file program ("" when absent)
    bool output_missing = false;
    // run_case_streamed: the file that holds the output in place of `output`,
    // in a folder of the run's own that goes with the last copy of this run.
    std::string output_path;
    std::shared_ptr<proc::Scratch> folder;
};

struct RunLimits {
    double cpu_cap = 0;   // RLIMIT_CPU in seconds (rounded up to whole seconds); 0: none
    long memory_mib = 0;  // RLIMIT_AS in MiB; 0: none
    double wall_limit =
        0;  // the run is killed after this many seconds of wall time; 0: 3 x cap + 10
    long output_mib = 256;  // RLIMIT_FSIZE, which bounds the output too; 0: none
    // Run as a judge host runs a submission (proc::Command::sandbox): what
    // every judged run of the tools does, unless they are told otherwise.
    bool sandbox = true;
    // The same addresses on every run (proc::Command::fixed_layout).
    bool fixed_layout = false;
};

// `files`: the program reads roses.in and writes roses.out in a fresh working
// folder of its own, which is what a judge's run wrapper gives it. Otherwise
// a sandboxed run has the sandbox's read-only / as its working folder, and
// an unsandboxed one an empty folder of its own.
CaseRun run_case(const std::string& program, bool files, const std::string& input,
                 const RunLimits& limits);
// The same with the input streamed from the file at `input_path` (standard
// input opened on it, or copied in as roses.in): never held here, whatever its size.
CaseRun run_case_file(const std::string& program, bool files, const std::string& input_path,
                      const RunLimits& limits);
// The same with the output left in a file (output_path) and never read here:
// neither the input nor the output is held, whatever their size.
CaseRun run_case_streamed(const std::string& program, bool files, const std::string& input_path,
                          const RunLimits& limits);

// Where judged runs cannot be sandboxed here: the line a tool stops with
// (naming its `command`, "verify", and how to go on); empty where they can.
std::string sandbox_refusal(const std::string& command);
// The sentence a report gives on how its runs were made.
std::string sandbox_note(bool sandboxed);

struct Judged {
    Verdict verdict = Verdict::AC;
    std::string reason;  // why it is not AC
};

// OLE when the output passed RLIMIT_FSIZE, else TLE when the CPU time passes the limit (or the run
// was stopped by its cap), else RTE when it ended by a signal or with a non-zero status, else the
// comparison of its output with the answer.
Judged judge(const CaseRun& run, double time_limit, const std::string& answer,
             const cmp::Rule& rule);
// The same against the answer in the file at `answer_path`, read only while
// comparing (with the run's output file, when it has one, read beside it).
// Throws Error when either cannot be read.
Judged judge_file(const CaseRun& run, double time_limit, const std::string& answer_path,
                  const cmp::Rule& rule);

// The same by the problem's checker (output_validator.h): its own output
// validator where it has one, given the case's input (a text, or a file at
// `input_path`); throws ValidatorFault when the validator gives no verdict.
Judged judge(const CaseRun& run, double time_limit, const std::string& input,
             const std::string& answer, const Checker& checker);
Judged judge_file(const CaseRun& run, double time_limit, const std::string& input_path,
                  const std::string& answer_path, const Checker& checker);

// Runs fn(0) .. fn(n - 1) on `jobs` threads; the first exception thrown is
// rethrown once all have stopped (the others are then skipped).
void parallel_for(size_t n, int jobs, const std::function<void(size_t)>& fn);

// Half the cores: CPU time stays robust to the load.
int default_jobs();
// The runs that measure time at once: the jobs asked for (0: default_jobs),
// never more than one per core.
int measuring_jobs(int asked);

// How a judge compiles a C++ submission: g++ with `flags`, then "-o binary"
// and the sources.
struct Compiler {
    std::string judge;               // "DOMjudge"
    std::vector<std::string> flags;  // the arguments before -o
    bool validators = false;         // the judge also builds and runs the input validators
    std::string command() const;     // "g++ -x c++ -Wall -O2 -static -pipe"
};

// The commands the judges that read a package of the format compile its
// submissions with, one per judge. The first one's binary is the one export
// measures and verify judges: legacy, DOMjudge's (the judge legacy packages are
// imported into); 2025-09, BAPCtools'.
const std::vector<Compiler>& judge_compilers(Format format);
// "DOMjudge `g++ -x c++ -Wall -O2 -static -pipe`; Kattis problemtools `g++ ...`"
std::string compilers_text(Format format);

// Compiles the sources into `binary` with the judge's command, by the g++ at
// `gxx`: "" when it compiles, else the first error line of the compiler.
std::string compile_with(const std::string& gxx, const Compiler& compiler,
                         const std::vector<std::string>& sources, const std::string& binary);

// The same into a binary of this run's own: the binary, or "" and the first
// error line. The same sources (and the headers beside them) are compiled
// once per command per run of the tool.
std::pair<std::string, std::string> compile_as_judged(const std::vector<std::string>& sources,
                                                      const Compiler& compiler);

// Whether the solvers were built with sanitizers (their address space cannot be limited).
bool sanitized_build();

// The package's output comparison: the problem's rule (its manifest's), in
// the judges' token form (exact bytes is not a rule a package can state;
// its case_sensitive stays).
cmp::Rule package_rule(const cmp::Rule& problem_rule);

// The rule the default output validator applies with these flags.
cmp::Rule rule_from_flags(const std::vector<std::string>& flags);

std::string seconds_text(double s);  // "0.123 s"
// A limit in seconds with the digits it has: "1.0 s", "0.5 s", "0.001 s".
std::string limit_text(double s);

}  // namespace package
