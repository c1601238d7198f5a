#include "tables.h"

#include <cerrno>
#include <stdexcept>

namespace harness {

std::vector<SolverCase> every_solver(const std::vector<std::string>& solvers,
                                     const std::vector<Case>& cases) {
    std::vector<SolverCase> all;
    for (const auto& s : solvers)
        for (const auto& c : cases) all.push_back({s, c});
    return all;
}

namespace {

const char* const kFullDeviceRow = "battery_answer_to_full_device";

bool plain_answer(const Expectation& e) {
    const Staging plain;
    return e.input && e.outcome.kind == Outcome::Answer && !e.outcome.out.empty() &&
           e.outcome.err.empty() && e.staging.input == plain.input &&
           e.staging.answer == plain.answer && !e.staging.answer_before && !e.staging.read_only_dir;
}

}  // namespace

std::vector<Expectation> device_rows(const std::string& solver,
                                     const std::optional<std::string>& instance) {
    Expectation full{solver, kFullDeviceRow, instance, Outcome::diagnostic(cannot_write(ENOSPC))};
    full.staging.answer = Place::FullDevice;
    Expectation directory{solver, "battery_input_a_directory", std::nullopt,
                          Outcome::diagnostic(cannot_read(EISDIR))};
    directory.staging.input = Place::Directory;
    return {full, directory};
}

std::vector<Expectation> with_battery(std::vector<Expectation> rows,
                                      const BatteryOutcomes& outcomes) {
    const size_t given = rows.size();
    for (const auto& [solver, table] : outcomes) {
        const size_t first_battery_row = rows.size();
        for (const auto& bad : malformed_battery()) {
            auto it = table.find(bad.name);
            if (it == table.end())
                throw std::logic_error(solver + " states no outcome for battery entry " + bad.name);
            rows.push_back({solver, "battery_" + bad.name, bad.text, it->second});
        }
        std::optional<std::string> instance;
        auto take_first = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && !instance; ++i)
                if (rows[i].solver == solver && plain_answer(rows[i])) instance = rows[i].input;
        };
        take_first(0, given);
        take_first(first_battery_row, rows.size());
        for (auto& row : device_rows(solver, instance)) rows.push_back(std::move(row));
    }
    return rows;
}

Run run_expectation(const Expectation& e, bool files) {
    if (e.name == kFullDeviceRow && !e.input)
        throw std::logic_error(e.solver +
                               ": no row of its table is a plain answer (status 0, an answer, "
                               "nothing on standard error) whose input the full-device row "
                               "could take");
    Job job;
    job.solver = e.solver;
    job.files = files;
    if (files)
        job.roses_in = e.input;
    else
        job.stdin_text = e.input.value_or("");
    job.staging = e.staging;
    return run(job);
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
