// The verdicts of a judged run and the submission classes that expect them:
// one enumeration of each and one table of the classes (folder name, the
// verdicts each permits and needs, the DOMjudge name, the format versions
// that know it). No class name is spelled anywhere else. A solver claims the
// classes of one verdict each; the folders of several verdicts (2025-09's
// rejected and brute_force) hold a solver that shows more than one.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace package {

enum class Format { Legacy, V2025_09 };

// OLE: the output passed the package's output limit; no class expects it.
enum class Verdict { AC, WA, TLE, RTE, OLE };
std::string verdict_name(Verdict v);  // "AC", ...
// The verdicts a submissions.yaml may name (all but OLE).
std::optional<Verdict> parse_verdict(const std::string& name);

enum class VerdictClass {
    Accepted,
    WrongAnswer,
    TimeLimitExceeded,
    RunTimeError,
    Rejected,
    BruteForce
};

// The verdicts a class permits on any case and those of which it needs at
// least one (accepted: only AC; wrong_answer: AC or WA, one WA; ...).
struct Expectation {
    std::set<Verdict> permitted, required;
};

struct ClassInfo {
    VerdictClass id;
    const char* folder;              // submissions/<folder>/, also the manifest's name of the class
    std::optional<Verdict> verdict;  // the verdict that shows it; none for a folder of several
    Expectation expected;            // the folder's default on the package's cases
    const char* domjudge;            // its name in an @EXPECTED_RESULTS@ line; null: none
    std::set<Format> formats;
};

// Every class, in the order a solver's primary class is chosen: the first of
// its classes in this list.
const std::vector<ClassInfo>& class_table();
const ClassInfo& class_info(VerdictClass c);
std::string class_name(VerdictClass c);  // its folder name
std::optional<VerdictClass> parse_class(const std::string& name);
// The same for a class a solver may claim (one verdict each): none for a
// folder of several.
std::optional<VerdictClass> parse_solver_class(const std::string& name);
// The folders of the format, in the table's order, joined by ", ".
std::string folders_text(Format f);
// The folder of the format whose default permits AC and every verdict of
// `shown` with the fewest verdicts (wrong_answer for WA; 2025-09's rejected
// for WA and TLE); none when no folder permits them all.
std::optional<VerdictClass> folder_for(const std::set<Verdict>& shown, Format f);
// The class a failing verdict shows (none for AC).
std::optional<VerdictClass> class_of_verdict(Verdict v);

// A solver in several classes may show any of them.
Expectation expectation_of(const std::vector<VerdictClass>& classes);

}  // namespace package
