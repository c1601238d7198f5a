// The one row shape of every problem's test tables: what one solver gives on
// one input, its answer compared exactly or as numbers within a tolerance, or
// its diagnostic. Contract cases, which every solver answers alike, become rows
// by every_solver(); gtest names and prints every row the same way.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "outcome.h"
#include "run.h"

namespace harness {

// A number as the one line a solver prints for it.
inline std::string line(long long v) {
    return std::to_string(v) + "\n";
}

// One row: a solver's outcome on one input.
struct Expectation {
    std::string solver;
    std::string name;                  // a gtest-safe identifier
    std::optional<std::string> input;  // nullopt: no input file at all (a solver reading one)
    Outcome outcome;
    Staging staging = {};  // the input or answer as something else than a plain file
};

// A contract case: an input and the exact answer every solver prints.
struct Case {
    std::string name;  // a gtest-safe identifier
    std::string input;
    std::string output;
};

// Every solver on every case, each row as `row(solver, case)` makes it; a row
// given as nullopt (a case beyond that solver's limits) is left out.
template <class Solver, class C, class MakeRow>
std::vector<Expectation> every_solver(const std::vector<Solver>& solvers,
                                      const std::vector<C>& cases, MakeRow row) {
    std::vector<Expectation> rows;
    for (const auto& s : solvers)
        for (const auto& c : cases)
            if (std::optional<Expectation> r = row(s, c)) rows.push_back(std::move(*r));
    return rows;
}

// Every solver on every contract case, with its exact answer.
std::vector<Expectation> every_solver(const std::vector<std::string>& solvers,
                                      const std::vector<Case>& cases);

// Runs the row's solver on its input, where `io` says the solver reads, with
// the row's staging.
Run run_expectation(const Expectation& e, const Io& io = {});

// Names for INSTANTIATE_TEST_SUITE_P: "<solver>_<row>".
std::string expectation_name(const ::testing::TestParamInfo<Expectation>& info);

// What gtest prints for a row: "<solver> on <row>".
void PrintTo(const Expectation& e, std::ostream* os);

}  // namespace harness
