// RESULTS.md: the run's facts (and those of the partial runs folded in
// since), the headline table of the fast solvers, the series against their
// levels, then per problem its plots, its inputs, its table, its notes
// (notes/<problem>.md beside the plan) and every size; last, where the run
// measured it (data/stress-throughput.md), the throughput of setter stress.
#pragma once

#include <string>
#include <vector>

#include "data.h"
#include "facts.h"
#include "results.h"

namespace bench {

// With `plots` false (bench/run --no-plots) the page links no plot.
void write_markdown(const std::string& out, const std::string& notes_dir,
                    const std::vector<std::string>& problems, const RunFacts& facts,
                    const std::vector<LaterRun>& later, const std::vector<Result>& results,
                    bool plots);

}  // namespace bench
