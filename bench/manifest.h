// The solvers as the build declares them: <build>/solvers.json, written at
// configure time from the add_solver lines of each problem. The bench takes
// from it the problems and their order, each solver's binary, its input mode
// and the method, cost and memory its file states.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Solver {
    std::string name, problem, binary;
    bool files = false;  // reads roses.in and writes roses.out, else standard input
    std::string method, cost, memory;
    std::map<std::string, std::string> classes;  // expected verdicts: accepted, wrong_answer, ...
    bool too_slow() const { return classes.count("time_limit_exceeded") > 0; }
};

struct Manifest {
    std::vector<std::string> problems;  // in the build's one order
    std::vector<Solver> solvers;        // problem by problem, as declared
    const Solver* find(const std::string& name) const;
};

// Reads the manifest; a file that is missing or not a manifest throws
// std::runtime_error with the reason.
Manifest read_manifest(const std::string& path);

}  // namespace bench
