// Writes a problem's judge package: its test plan turned into validated cases
// with the reference's answers, the limits measured on the accepted solvers,
// the statement, the validator and every solver's source in the folder of its
// class, then a .zip of the folder's contents beside it. Everything is written
// into temporary folders and renamed into place once all problems are done.
#pragma once

#include <ostream>
#include <string>
#include <vector>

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
};

// The time limit from the slowest accepted run (CPU seconds): 2 x it
// (2025-09's ac_to_time_limit), rounded up to tenths of a second, at least
// 0.1 s; that rounded up to whole seconds (at least 1); and the legacy
// time_multiplier that makes judges deriving the limit from the slowest run
// take those whole seconds whether they round up or to the nearest.
constexpr double kTimeResolution = 0.1;
struct TimeLimit {
    double limit = 0, whole_seconds = 0, multiplier = 0;
};
TimeLimit time_limit_for(double slowest);

// The memory limit (MiB) from the largest peak of an accepted run: plus a
// quarter and 32 MiB, rounded up to a multiple of kMemoryStepMib.
constexpr long kMemoryStepMib = 64;
long memory_limit_for(long peak_kib);

// Throws package::Error (one line) when a package cannot be made; then
// nothing of it is left in `out`. A problem's statement.md missing or
// malformed throws package::StatementError before any case is made. Returns one line for each
// time_limit_exceeded solver that no case shows too slow: its package is written all the same (and
// says so), for setter verify to show the matrix.
std::vector<std::string> export_packages(const manifest::Manifest& m, const ExportOptions& options);

}  // namespace package
