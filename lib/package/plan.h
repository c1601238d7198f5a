// A problem's test plan (problems/<problem>/tests.plan): one case a line,
//
//     <group> <name> <source>      group: sample | secret; name: [a-z0-9-]+
//     source: gen SHAPE SIZE SEED [edges] | file PATH | piece...
//     piece:  text "C-escaped text" | repeat COUNT "C-escaped text"
//
// A gen line ending in `edges` draws from an edge-heavy source
// (gen::Source::edge_heavy), as mutate's edge trials do.
//
// The pieces are joined in order; a repeat is its text COUNT times (a large
// input of a simple pattern, written by export rather than kept as a file).
// The invalid plan (problems/<problem>/invalid.plan) has the same lines with
// the group invalid, and names of [a-z0-9_-]+: inputs the validator must
// refuse, beside the files of invalid/.
//
// A test plan may also say which edges of a bounded variable's range (see
// bounds.h) its cases leave on purpose, and why:
//
//     edges-left VARIABLE FROM "C-escaped reason"
//
// VARIABLE as the validator names it (quoted where the name holds a blank:
// "the start s"), FROM a decimal integer: the variable's edges from FROM up
// that no secret case meets are listed with the reason, not warned about.
//
// Lines starting with # are comments; the comment lines right above a case
// (no blank line between) are its description. Every fault is one
// package::Error naming file:line.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bounds.h"

namespace package {

struct PlanCase {
    enum class Source { Gen, File, Text };
    std::string group;  // "sample" or "secret"
    std::string name;
    Source source = Source::Text;
    std::string shape;  // Gen
    int64_t size = 0;   // Gen
    uint64_t seed = 0;  // Gen
    std::string path;   // File: relative to the problem folder
    std::string text;   // Text: the unescaped text (short ones only; else pieces)
    // Gen: drawn from an edge-heavy source
    bool edges = false;
    std::vector<std::pair<std::string, uint64_t>> pieces;  // Text: (text, times) joined
    std::string description;  // the comment block above it, "" when none
    std::string where;        // "file:line", for messages
    // The case's source as it stands in the plan ("gen random 1000 3").
    std::string source_line() const;
};

struct Plan {
    std::vector<PlanCase> cases;
    std::vector<EdgesLeft> edges_left;  // in plan order, each (variable, from) once
};

// Reads and checks a plan: the groups, unique names, known shapes of
// `problem` with sizes in 1..their largest, files present under `problem_dir`.
// `invalid`: the invalid plan, whose one group is invalid and which leaves no
// edges (they are the secret cases' matter).
Plan read_whole_plan(const std::string& file, const std::string& problem,
                     const std::string& problem_dir, bool invalid = false);
// Its cases alone.
std::vector<PlanCase> read_plan(const std::string& file, const std::string& problem,
                                const std::string& problem_dir, bool invalid = false);

// problems/<problem>/invalid.plan, whether or not it is there.
std::string invalid_plan_file(const std::string& problem_dir);

// The case's input text (generated, read from its file, or given inline).
std::string case_input(const PlanCase& c, const std::string& problem,
                       const std::string& problem_dir);

}  // namespace package
