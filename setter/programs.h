// The programs `setter run` and `setter stress` start: a solver named in the
// manifest, or any executable given by its path, run on one instance by its
// problem's contract (standard input, or roses.in in the working directory
// with the answer in roses.out).
#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "manifest/io.h"
#include "manifest/manifest.h"
#include "process/process.h"
#include "search/hash.h"

namespace setter {

// A usage or setup error: its message is printed, the status is 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Program {
    std::string name;    // the solver's name, or the path as given
    std::string path;    // the executable
    bool files = false;  // reads roses.in and writes roses.out in its working directory
};

using manifest::kInputFile;
using manifest::kOutputFile;

// The problem of that name; otherwise a UsageError that lists the problems.
const manifest::Problem& find_problem(const manifest::Manifest& m, const std::string& name);

// `arg` as a solver of `problem` (of any problem when null), or as a path to
// an executable (anything with a '/' in it, or an existing file); otherwise a
// UsageError that lists the solvers.
Program find_program(const manifest::Manifest& m, const manifest::Problem* problem,
                     const std::string& arg, bool files);

// The problem a solver belongs to, or null.
const manifest::Problem* problem_of(const manifest::Manifest& m, const std::string& solver);

// Runs the program on the instance: on standard input, or as roses.in in `dir`
// (a fresh scratch directory when empty; `dir` is emptied first).
proc::Result run_on(const Program& p, const std::string& input, const std::string& dir,
                    double time_limit);

// What the program answered: standard output, or roses.out (nullopt: absent).
std::optional<std::string> answer_of(const Program& p, const proc::Result& r);

// The per-run time limit of a problem's programs when none is given.
double default_time_limit(const manifest::Problem& problem);

// Set by an interrupt (SIGINT, SIGTERM) once catch_interrupts() has been
// called; the runs in progress are killed at that moment.
extern volatile std::sig_atomic_t interrupted;
void catch_interrupts();

using search::fnv1a;
using search::mix;

}  // namespace setter
