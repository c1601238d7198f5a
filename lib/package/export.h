// Writes a problem's judge package: its test plan turned into validated cases
// with the reference's answers, the limits measured on the accepted solvers,
// the statement, the validator and every solver's source in the folder of its
// class, then a .zip of the folder's contents beside it. Everything is written
// into temporary folders and renamed into place once all problems are done.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "limits.h"
#include "manifest/manifest.h"
#include "package.h"

namespace package {

struct ExportOptions {
    std::vector<std::string> problems;  // empty: every problem of the manifest
    std::string out;                    // the folder the packages go into
    Format format = Format::V2025_09;
    std::string plan;             // a plan file in place of the problem's tests.plan (one problem)
    bool quick = false;           // each problem's tests.quick.plan in place of its tests.plan
    int jobs = 0;                 // 0: half the cores
    std::ostream* log = nullptr;  // progress lines; null: none
    bool sandbox = true;          // the solvers measured as a judge host runs them
};

// The memory limit (MiB) from the largest peak of an accepted run: plus a
// quarter and 32 MiB, rounded up to a multiple of kMemoryStepMib.
constexpr long kMemoryStepMib = 64;
long memory_limit_for(long peak_kib);

// The package's copy of a solver that reads roses.in and writes roses.out,
// so that it reads standard input and writes standard output as every
// judge's run gives them: the lines where the solver opens its two files (in
// one of the forms its programs use) become ones that open nothing and use
// file descriptors 0 and 1 as found, the names left in its messages and
// comments become "standard input" and "standard output", a first comment
// line says so, and the rest stays byte for byte. Throws Error when the
// source is in no known form, or when the copy would still open a file or
// name a device. `file` names the source in the comment.
std::string stdio_copy(const std::string& source, const std::string& file);

// Throws package::Error (one line) when a package cannot be made; then
// nothing of it is left in `out`. A problem's statement.md missing or
// malformed throws package::StatementError before any case is made. A
// time_limit_exceeded solver that the judge of the format would not show too
// slow (limits.h) is left out of its package, which says why; the log names
// it, and ends with a table of every package's figures.
void export_packages(const manifest::Manifest& m, const ExportOptions& options);

}  // namespace package
