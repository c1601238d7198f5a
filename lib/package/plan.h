// A problem's test plan (problems/<problem>/tests.plan): one case a line,
//
//     <group> <name> <source>      group: sample | secret; name: [a-z0-9-]+
//     source: gen SHAPE SIZE SEED | file PATH | text "C-escaped text"
//
// Lines starting with # are comments; the comment lines right above a case
// (no blank line between) are its description. Every fault is one
// package::Error naming file:line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace package {

struct PlanCase {
    enum class Source { Gen, File, Text };
    std::string group;  // "sample" or "secret"
    std::string name;
    Source source = Source::Text;
    std::string shape;        // Gen
    int64_t size = 0;         // Gen
    uint64_t seed = 0;        // Gen
    std::string path;         // File: relative to the problem folder
    std::string text;         // Text: the unescaped text
    std::string description;  // the comment block above it, "" when none
    std::string where;        // "file:line", for messages
    // The case's source as it stands in the plan ("gen random 1000 3").
    std::string source_line() const;
};

// Reads and checks a plan: the groups, unique names, known shapes of
// `problem` with sizes in 1..their largest, files present under `problem_dir`.
std::vector<PlanCase> read_plan(const std::string& file, const std::string& problem,
                                const std::string& problem_dir);

// The case's input text (generated, read from its file, or given inline).
std::string case_input(const PlanCase& c, const std::string& problem,
                       const std::string& problem_dir);

}  // namespace package
