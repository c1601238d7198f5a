// The plan: what each solver is run on. A series is one solver on one shape of
// input over a list of sizes, with the floor of its reading style beside it.
// What the solver is (its problem, binary, input mode, method, stated cost and
// memory, whether it is expected to exceed the time limit) comes from the
// manifest; the plan adds only what the bench needs beyond that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cost.h"
#include "manifest/manifest.h"
#include "package/classes.h"

namespace bench {

// The CPU time (and, where set, the peak memory) a careful implementation of
// the same method reaches on this shape at this size on a machine of this
// kind: the mark a solver is held to, read as a level, not a test.
struct Level {
    long long size;
    double seconds;
    double peak_mib = 0;  // 0: no level for the peak
};

struct Series {
    std::string solver = {};
    std::string shape = {};             // a key of shapes()
    std::vector<long long> sizes = {};  // ascending
    Cost cost = Cost::Linear;           // the stated cost as a function of the size
    std::string floor = {};             // the reading style's floor, a key of floors(); "" none
    std::string size_name = "n";        // what the size is, for the tables
    std::string plot = {};  // the plot it is drawn in; "" the problem's one plot, "none" no plot
    std::optional<Level> level = {};          // the level set for this shape, if any
    std::string problem = {};                 // from the manifest: the solver's problem
    const manifest::Solver* facts = nullptr;  // and its entry

    // A solver the manifest expects to exceed the time limit is measured only
    // up to where a run takes about two seconds.
    bool slow() const {
        return facts->classes.count(package::class_name(package::VerdictClass::TimeLimitExceeded)) >
               0;
    }
    // The fast ones are set against the floor of their reading.
    bool fast() const { return !floor.empty() && !slow(); }
};

// A floor: a program of the bench's own that reads the input the way a solver
// does and nothing else. Given the argument "roses" it reads roses.in.
struct Floor {
    std::string label;              // the reading style, for the report
    std::string program;            // its name in the bench's build directory
    std::vector<std::string> args;  // its arguments
};
const Floor& floor_of(const std::string& key);

// Every solver of the manifest with its series, problem by problem in the
// manifest's order. A solver the plan has no series for gets one with an
// empty shape (reported, not run); a series naming a solver the manifest
// lacks (a build of some problems only) is left out.
std::vector<Series> plan(const manifest::Manifest& m);

}  // namespace bench
