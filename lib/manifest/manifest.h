// The solver manifest, <build>/solvers.json: the problems in the build's one
// order and each solver's facts as its add_solver line declares them (input
// mode, reference, expected verdict classes, method, cost, tool settings).
// CMake writes it at configure time; setter and the bench read it here.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "compare/compare.h"

namespace manifest {

// A manifest that cannot be found, read or understood; the message says why.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Solver {
    std::string name;
    std::string source, binary;  // absolute paths
    std::string input;           // "stdin", or "files": roses.in in, roses.out out
    bool reference = false;
    // Expected verdict class -> its reason: accepted, or one or more of the
    // others (the class table of package/classes.h names them).
    std::map<std::string, std::string> classes;
    std::string method, cost, memory;
    std::map<std::string, std::string> settings;  // free-form tool settings

    bool files() const { return input == "files"; }
    bool accepted() const;
    // The setting of that key, or `fallback` when the solver sets none.
    std::string setting(const std::string& key, const std::string& fallback = "") const;
};

struct Problem {
    std::string name;       // the folder name, also the tests' label
    std::string dir;        // its folder
    std::string reference;  // the reference solver's name
    std::string validator;  // the input validator's binary, "" while there is none
    // The validator's source and the headers it includes by their plain names
    // (absolute paths); empty while there is none.
    std::string validator_source;
    std::vector<std::string> validator_headers;
    // How answers are compared (problem_compare in its CMakeLists.txt): exact
    // bytes, or numbers within a float tolerance; and whether a package's
    // comparison keeps the letters' case (case_sensitive).
    std::string compare_text;
    cmp::Rule compare;
    // Its own output validator (problem_compare(validator SOURCE ARG...)), for
    // a problem with many right answers: the binary, its source and the
    // headers it includes (absolute paths), and the arguments the judges give
    // it after feedback_dir; all empty for the default comparison, whose
    // `compare` then holds the rule (with a validator: tokens, unused).
    std::string output_validator, output_validator_source;
    std::vector<std::string> output_validator_headers, output_validator_args;
    bool has_output_validator() const { return !output_validator.empty(); }
    std::vector<Solver> solvers;

    const Solver* solver(const std::string& name) const;  // null when not one of them
    const Solver& reference_solver() const;
    bool files() const { return reference_solver().files(); }  // its solvers read roses.in
};

struct Manifest {
    std::string path;  // the file it was read from
    std::string source_dir, bin_dir;
    std::vector<Problem> problems;  // in the build's order

    const Problem* problem(const std::string& name) const;  // null when not one of them
    std::vector<std::string> problem_names() const;
};

// Reads and checks a manifest file.
Manifest read(const std::string& path);

// Where the manifest is: `given` when not empty (a --manifest option), else
// $SOLVERS_MANIFEST when set, else solvers.json in the parent of the running
// executable's directory (bin/../solvers.json in a build tree).
std::string locate(const std::string& given = "");

}  // namespace manifest
