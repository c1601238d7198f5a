/*
 * Turns table rows into solver runs and gives them their names in gtest, with contract cases
 * expanded into rows first.
 */
#include "tables.h"

#include <stdexcept>

#include "battery.h"

namespace harness {

std::vector<Expectation> every_solver(const std::vector<std::string>& solvers,
                                      const std::vector<Case>& cases) {
    // The third argument selects the template overload, so this is no recursion.
    return every_solver(solvers, cases, [](const std::string& s, const Case& c) {
        return Expectation{s, c.name, c.input, Outcome::answer(c.output)};
    });
}

Run run_expectation(const Expectation& e, const Io& io) {
    // Elsewhere a missing input means "no input file"; in this row it means that no suitable input
    // was found, so the run is refused.
    if (e.name == kFullDeviceRow && !e.input)
        throw std::logic_error(e.solver +
                               ": no row of its table is a plain answer (status 0, an answer, "
                               "nothing on standard error) whose input the full-device row "
                               "could take");
    Job job = reading(e.solver, e.input, io);
    job.staging = e.staging;
    return run(job);
}

// gtest needs unique names, so a solver's rows in one suite must differ in `name`.
std::string expectation_name(const ::testing::TestParamInfo<Expectation>& info) {
    return info.param.solver + "_" + info.param.name;
}

void PrintTo(const Expectation& e, std::ostream* os) {
    *os << e.solver << " on " << e.name;
}

}  // namespace harness
