// What the bench measured: for each series of the plan, one point per size,
// the solver's run and the floor's on the same input. The runner makes these,
// the data files hold them, the fit and the writers read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan.h"

namespace bench {

struct Measure {
    bool ok = false;
    double cpu = 0;       // median user + system seconds
    long peak_kib = 0;    // the largest ru_maxrss of the runs
    std::string each;     // every run's CPU seconds, comma-separated
    std::string answer;   // the first bytes of the answer, escaped
    std::string failure;  // what went wrong, when not ok
};

struct Point {
    long long size;
    Measure run;
    std::optional<Measure> floor;
};

struct Result {
    const Series* series;
    std::vector<Point> points;  // ascending; the last one may have failed
    std::string skipped;        // why the series did not run, if it did not

    // The largest size that ran, or null.
    const Point* largest() const {
        for (auto it = points.rbegin(); it != points.rend(); ++it)
            if (it->run.ok) return &*it;
        return nullptr;
    }
};

// The results of one problem, in the plan's order.
inline std::vector<const Result*> of_problem(const std::vector<Result>& all,
                                             const std::string& problem) {
    std::vector<const Result*> rs;
    for (const Result& r : all)
        if (r.series->problem == problem) rs.push_back(&r);
    return rs;
}

}  // namespace bench
