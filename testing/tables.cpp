#include "tables.h"

#include <stdexcept>

namespace harness {

std::vector<SolverCase> every_solver(const std::vector<std::string>& solvers,
                                     const std::vector<Case>& cases) {
    std::vector<SolverCase> all;
    for (const auto& s : solvers)
        for (const auto& c : cases) all.push_back({s, c});
    return all;
}

std::vector<Expectation> with_battery(std::vector<Expectation> rows,
                                      const BatteryOutcomes& outcomes) {
    for (const auto& [solver, table] : outcomes) {
        for (const auto& bad : malformed_battery()) {
            auto it = table.find(bad.name);
            if (it == table.end())
                throw std::logic_error(solver + " states no outcome for battery entry " + bad.name);
            rows.push_back({solver, "battery_" + bad.name, bad.text, it->second});
        }
    }
    return rows;
}

Run run_expectation(const Expectation& e, bool files) {
    if (files) return run_roses(e.solver, e.input);
    return run_stdin(e.solver, e.input.value_or(""));
}

std::string solver_case_name(const ::testing::TestParamInfo<SolverCase>& info) {
    return info.param.solver + "_" + info.param.c.name;
}

std::string expectation_name(const ::testing::TestParamInfo<Expectation>& info) {
    return info.param.solver + "_" + info.param.name;
}

void PrintTo(const SolverCase& p, std::ostream* os) {
    *os << p.solver << " on " << p.c.name;
}

void PrintTo(const Expectation& e, std::ostream* os) {
    *os << e.solver << " on " << e.name;
}

}  // namespace harness
