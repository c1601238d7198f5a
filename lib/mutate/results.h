// A run's findings as text: a survivor's trial and a binary's record for the
// cache (cache.h), and a shard's results file, which holds all that its
// report and --strengthen need. Shards of one run are merged into the
// outcome one run of them all would have given.
#pragma once

#include <string>
#include <vector>

#include "mutate/cache.h"
#include "mutate/measure.h"

namespace mutate {

std::string trial_text(const TrialOutcome& t);
TrialOutcome trial_of(const std::string& text);  // std::exception on a damaged text

std::string coverage_text(const Coverage& c);
Coverage coverage_of(const std::string& text);  // std::exception on a damaged text

std::string record_text(const Record& r);
Record record_of(const std::string& text);  // std::exception on a damaged text

struct Results {
    std::string problem;
    Settings settings;
    Outcome outcome;
};

// Writes a run's (or a shard's) results, whole or not at all.
void write_results(const std::string& path, const Results& r);
// package::Error when the file cannot be read or is not a results file.
Results read_results(const std::string& path);

// The shards of one run merged: the mutants in their order, the times and
// counts summed. package::Error when they are not the shards of one run (the
// problem, the settings, the cases and limits must agree) or one is missing.
Results merge_results(const std::vector<Results>& shards, const std::vector<std::string>& names);

}  // namespace mutate
