// Runs the plan: each series over its sizes, one measurement at a time, each a
// call of bench_measure (a small program that runs the solver through
// lib/process, which reports the solver's own rusage), with the floor of the
// series' reading style on the same input. Inputs are written once per shape
// and size into the work directory.
#pragma once

#include <map>
#include <string>

#include "results.h"

namespace bench {

struct RunOptions {
    std::string tools;        // the bench's programs: bench_measure and the floors
    std::string work;         // scratch: inputs and the solvers' working directories
    int runs = 5;             // runs per point, of which the median counts
    bool quick = false;       // every other size, and the slow series stop sooner
    double slow_limit = 2.0;  // seconds: where the slow series stop
};

// The instance of a shape at a size. Its seed depends only on the two, so
// `bench_driver gen` writes the exact input of any row.
std::string instance_text(const std::string& shape, long long size);

class Runner {
  public:
    explicit Runner(const RunOptions& o) : o_(o) {}
    Result run(const Series& s);

  private:
    const std::string& input(const std::string& shape, long long size);
    Measure measure(const std::string& input, bool files, const std::string& program,
                    const std::vector<std::string>& args);
    Measure floor(const Series& s, const std::string& input);

    const RunOptions& o_;
    std::map<std::string, std::string> inputs_;
    std::map<std::string, Measure> floors_;
};

}  // namespace bench
