// Which lines of an accepted solver the package's cases execute: the solver
// built with GCC's own coverage (g++ -O0 --coverage, the standard of the
// judge that builds the mutants), run on every case, and gcov's line counts
// summed. A line with code no case executes is on a refusal path, one valid
// input cannot take (the body of an error function, a call of one, an exit
// or abort, a non-zero return from main, and the rest of a block that comes
// to one of those), or it is a line valid input may take that no case does:
// a gap in the data. A survivor on such a line is "not reached" (measure.h).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mutate/cache.h"

namespace mutate {

struct Data;
struct Entry;

struct Coverage {
    bool measured = false;
    std::string why_not;  // what kept the lines from being measured
    struct Line {
        int number = 0;
        std::string text;
        bool refusal = false;  // a refusal path; else a line no case executes
    };
    std::vector<Line> unexecuted;  // the lines with code no case executes, in order
    // Whether the cases execute the line (or it holds no code); every line
    // when nothing was measured.
    bool reaches(int line) const;
};

// Marks each mutant whose line its solver's coverage says no case executes
// (Entry::unreached).
void mark_unreached(std::vector<Entry>& entries, const std::map<std::string, Coverage>& coverage);

// The lines of a source on a refusal path (see above), found on its tokens:
// the error functions are those declared [[noreturn]] and those named
// fail, die, fatal, panic or refuse.
std::set<int> refusal_lines(const std::string& source);

// gcov's JSON (--json-format --stdout) of a run: the execution count of each
// line with code of the source file whose name ends in `file_name`, its
// blocks' counts summed.
std::map<int, long> line_counts(const std::string& gcov_json, const std::string& file_name);

// Each solver's (name, source) coverage on the cases of `d`, built by the
// g++ at `gxx` (`gxx_id` tells that compiler apart in the cache's key), its
// runs in `dir`, -j `jobs` at once, kept in the cache. Not measured (why_not) where
// there is no gcov or a build or a run fails: that is no error of the run.
// `cached`: how many the cache gave.
std::map<std::string, Coverage> measure_coverage(
    const std::vector<std::pair<std::string, std::string>>& solvers, const Data& d, bool files,
    int jobs, const Cache& cache, const std::string& gxx, const std::string& gxx_id,
    const std::filesystem::path& dir, const std::function<bool()>& stopped, long& cached);

}  // namespace mutate
