// Folding a partial run (bench/run --only REGEX --fold) into the data of the
// full run, so that a few series measured again replace their own rows and
// every other committed row stays as it was.
#pragma once

#include <string>

namespace bench {

// The series of from/data that the partial run measured (those of its --only
// solvers) replace their rows in into/data/<problem>.tsv; a series new to the
// data goes after its solver's other rows. into/data/later-runs.tsv records
// the run with its series; an earlier later run keeps only the series not
// measured again. Throws std::runtime_error when from/data holds no partial run.
void fold(const std::string& from, const std::string& into);

}  // namespace bench
