/*
 * Ties the package library's validator runner to this build: the problem's name selects a program
 * under SOLVER_BIN_DIR, run without extra arguments on the three texts.
 */
#include "output_validator.h"

#include "package/output_validator.h"

namespace harness {

std::string judge_output(const std::string& problem, const std::string& input,
                         const std::string& answer, const std::string& output) {
    return package::outcome_of({std::string(SOLVER_BIN_DIR) + "/output_validators/" + problem, {}},
                               cmp::Source::text(input), cmp::Source::text(answer),
                               cmp::Source::text(output));
}

}  // namespace harness
