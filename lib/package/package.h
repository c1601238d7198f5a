// Judge packages of the problems: the facts export and verify share.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace package {

// A fault that stops the tool: one line, exit status 2.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Format { Legacy, V2025_09 };
std::string format_name(Format f);  // "legacy", "2025-09"
std::optional<Format> parse_format(const std::string& name);

// The package's folder name: the problem's name in lowercase letters and
// digits only ("min-cyclcic-shifts-number" -> "mincyclcicshiftsnumber").
std::string slug(const std::string& problem);

// A name-based (SHA-1, version 5) UUID of the problem's folder name: the same
// problem always gets the same one.
std::string uuid_for(const std::string& problem);

// Submission verdicts and the classes (submission folders) that expect them.
enum class Verdict { AC, WA, TLE, RTE };
std::string verdict_name(Verdict v);  // "AC", ...
std::optional<Verdict> parse_verdict(const std::string& name);

// The folders of the submission classes, in the order a solver's primary
// class is chosen: the first of its classes in this list.
const std::vector<std::string>& class_names();  // accepted, wrong_answer, time_limit_exceeded, ...

// The verdicts a class permits on any case and those of which it needs at
// least one (accepted: only AC; wrong_answer: AC or WA, one WA; ...).
struct Expectation {
    std::set<Verdict> permitted, required;
};
Expectation expectation_of(const std::string& class_name);
// A solver in several classes may show any of them.
Expectation expectation_of(const std::vector<std::string>& classes);

// The marker file of a package written by this tool (also records what the
// format has no key for: how the programs read, each solver's classes).
inline const char* marker_file() {
    return ".setter-package.yaml";
}

}  // namespace package
