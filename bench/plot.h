// The plots: CPU time against size on log-log axes, one plot per problem, or
// one per family of solvers where the plan names one (the shift solvers:
// linear, hashing, quadratic). A problem whose solvers are all constant-time
// gets a line of text instead: its plot would show only the cost of starting
// a process.
#pragma once

#include <string>
#include <vector>

#include "results.h"

namespace bench {

struct Panel {
    std::string name;  // the file's name in plots/, without .png
    std::string title;
    std::vector<const Result*> results;
};

// The plots of one problem's results (none for a constant-time problem).
std::vector<Panel> panels(const std::string& problem, const std::vector<const Result*>& results);

// For a problem whose solvers are all constant-time, the line that stands in
// for its plot; "" for any other.
std::string constant_note(const std::vector<const Result*>& results);

// Writes plots/<panel>.png for each panel through gnuplot (its scripts go to
// work/), after removing the problem's earlier plots. False if gnuplot failed.
bool write_plots(const std::string& out, const std::string& work, const std::string& problem,
                 const std::vector<const Result*>& results);

}  // namespace bench
