// The data files, the one record of a run that the plots and RESULTS.md are
// written from: data/<problem>.tsv, one row per point (solver and shape name
// the series), data/run.tsv, what the run was measured on, and
// data/later-runs.tsv, the partial runs folded in since (fold.h).
#pragma once

#include <string>
#include <vector>

#include "facts.h"
#include "results.h"

namespace bench {

void write_data(const std::string& dir, const std::string& problem,
                const std::vector<const Result*>& results);
void write_facts(const std::string& dir, const RunFacts& facts);

// The results recorded in dir/data/ for these series, in their order; a
// series without rows there has no result. Throws std::runtime_error on a
// row it cannot read.
std::vector<Result> read_data(const std::string& dir, const std::vector<Series>& series);
RunFacts read_facts(const std::string& dir);

// A partial run folded into the data: what it was measured on, and the series
// whose rows are its.
struct LaterRun {
    RunFacts facts;                   // started, minutes, build, load, runs
    std::vector<std::string> series;  // "solver/shape"
};
// None where dir/data/later-runs.tsv is missing.
std::vector<LaterRun> read_later_runs(const std::string& dir);
void write_later_runs(const std::string& dir, const std::vector<LaterRun>& runs);

}  // namespace bench
