// The model of a judge package, one place for both format versions: each
// version's rules (the groups data/ may hold, which of them need an .ans, the
// file-name rule, the keys of problem.yaml), the typed problem.yaml with its
// defaults, the test-group settings, submissions.yaml and this tool's own
// bookkeeping file. One parser per file turns text into the model and returns
// every fault it finds with file, line and key (it never throws), each scalar
// typed as a YAML 1.2 (core schema) reader types it; one writer per file,
// used by export, whose texts read back as texts and floats as floats.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bounds.h"
#include "classes.h"

namespace package {

// A fault of a package: where it is and what is wrong. A warning is reported
// and does not fail the package.
struct Fault {
    std::string file;  // relative to the package ("problem.yaml"); "" for the package itself
    int line = 0;      // from 1; 0: the whole file
    std::string key;   // "limits.time_limit"; "" when the fault is no key's
    std::string what;
    bool warning = false;
    std::string text() const;  // "problem.yaml:12: uuid: [1, 2] is not a UUID"
};

// What each format version allows.
struct FormatRules {
    std::vector<std::string> data_groups;  // the top-level groups of data/, in judging order
    std::set<std::string> answered;        // the groups whose every .in needs its .ans
    std::set<std::string> unanswered;      // the groups of inputs without answers (invalid)
    std::string statement_dir;
    std::set<std::string> keys;        // of problem.yaml
    std::set<std::string> limit_keys;  // of its limits
    std::set<std::string> required_keys;
};
const FormatRules& rules(Format f);

// The format's rule for every file and folder name in a package:
// ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$.
bool valid_file_name(const std::string& name);
// The same for a path relative to the package, with the format's exceptions
// (.gitignore and .git anywhere, .timelimit at the top); the first name of it
// that breaks the rule, or "" when none does.
std::string invalid_name_in(const std::string& rel);

// The limits of problem.yaml with each version's defaults (the only place
// they are written).
struct Limits {
    // Seconds; 2025-09's key, legacy's .timelimit file (a legacy problem.yaml
    // that has the key, which DOMjudge reads, gives a fault and its value).
    std::optional<double> time_limit;
    // 2025-09
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double time_resolution = 1.0;
    // legacy
    double time_multiplier = 5;
    double time_safety_margin = 2;
    long memory = 2048;  // MiB
    long output = 8;     // MiB
};
Limits default_limits(Format f);
// The factor a too-slow submission must pass the limit by: 2025-09's
// time_limit_to_tle, legacy's time_safety_margin.
double tle_factor(const Limits& l, Format f);

struct ProblemYaml {
    Format format = Format::V2025_09;
    std::string name;  // 2025-09: a text or a map from language to text (the English one kept)
    std::string uuid, source, license = "unknown", rights_owner, credits, type = "pass-fail";
    Limits limits;
    bool allow_file_writing = false;  // 2025-09
    // legacy: "default", or "custom" (output_validators/<name>/, the package's own)
    std::string validation = "default";
    std::vector<std::string> validator_flags;  // legacy: the output validator's arguments
};

template <class T>
struct Parsed {
    T value;
    std::vector<Fault> faults;
    bool ok() const;  // no fault but warnings
};

// The model of problem.yaml's text: the version it names (none: legacy), the
// keys it holds checked against that version's.
Parsed<ProblemYaml> parse_problem_yaml(const std::string& text,
                                       const std::string& file = "problem.yaml");
// Every key of the model that differs from the version's default, the
// output limit (stated always) and the time limit; legacy: no time_limit
// (the .timelimit file holds it).
std::string write_problem_yaml(const ProblemYaml& y);

// 2025-09 data/**/test_group.yaml: the default output validator's arguments.
struct TestGroupYaml {
    std::optional<std::vector<std::string>> output_validator_args;
};
Parsed<TestGroupYaml> parse_test_group_yaml(const std::string& text, const std::string& file);
std::string write_test_group_yaml(const TestGroupYaml& t);

// 2025-09 submissions/submissions.yaml: a map from globs over the paths
// under submissions/ ("accepted/*", "wrong_answer/slow*.cpp", the folder
// "time_limit_exceeded/", one file) to what every submission a glob matches
// must show: each case's verdict among `permitted`, and some case's among
// `required`. An entry may also hold, under a test-case glob ("secret/*huge*",
// "sample"), the same two lists for the cases that glob matches alone.
struct VerdictLists {
    std::optional<std::set<Verdict>> permitted, required;
    int line = 0;  // of its key
};
struct SubmissionRule : VerdictLists {
    std::map<std::string, VerdictLists> cases;  // by test-case glob
};
using SubmissionsYaml = std::map<std::string, SubmissionRule>;
Parsed<SubmissionsYaml> parse_submissions_yaml(const std::string& text, const std::string& file =
                                                                            "submissions/"
                                                                            "submissions.yaml");
struct SubmissionEntry {
    std::string glob;
    SubmissionRule rule;
    std::string comment;  // written above its key (say why it is there); "" none
};
// The entries in the order given, each list only where the rule has it.
std::string write_submissions_yaml(const std::vector<SubmissionEntry>& entries);

// The globs of submissions.yaml, over submissions and over test cases
// ("secret/01-zero"): fnmatch(3) with FNM_PATHNAME, so that `*`, `?` and
// `[...]` never match a `/`. A glob also matches every path under a folder it
// matches: "accepted" and "accepted/" take accepted/x.cpp; with the `/` it
// matches folders only.
bool glob_matches(const std::string& glob, const std::string& path);

// One expectation a submission must meet, and where it is stated.
struct Expected {
    std::string source;  // "" for its folder's default, else "submissions.yaml:7: rejected/*"
    std::string cases;   // the test-case glob it covers; "" every case
    std::optional<std::set<Verdict>> permitted, required;
};

// What 2025-09 asks of the submission at `rel` (its path under
// submissions/): all at once, its folder's default first, then each entry
// of `yaml` whose glob matches it (in the order of their globs) with each
// test-case glob of the entry. A glob adds to the folder's default, never
// replaces it; one that asks the same as an earlier one is left out. `file`
// names the yaml in each source.
std::vector<Expected> expectations_for(const std::string& rel, const SubmissionsYaml& yaml,
                                       const std::string& file = "submissions.yaml");

// A submission's verdict on one case, named as test-case globs see it.
struct CaseVerdict {
    std::string name;  // "secret/01-zero"
    Verdict verdict;
};
// An expectation that does not hold: `at` a case whose verdict it does not
// permit, or none when no case it covers gives a verdict it requires.
struct Unmet {
    size_t expected = 0;  // its index in the expectations
    std::optional<size_t> at;
};
// Every unmet expectation, each's cases in order, a permitted fault before a
// required one.
std::vector<Unmet> unmet_expectations(const std::vector<Expected>& expected,
                                      const std::vector<CaseVerdict>& verdicts);
// "TLE on secret/04-big (submissions.yaml:7: wrong_answer/* permits AC, WA)",
// "no case of secret/*huge* gives TLE (required by ...)"; `reason` (why the
// verdict is what it is) goes after the case's name. A folder's default
// names no source: the submission's class says it.
std::string unmet_text(const std::vector<Expected>& expected, const Unmet& u,
                       const std::vector<CaseVerdict>& verdicts, const std::string& reason = "");

// This tool's bookkeeping file: what the format has no key for. The key
// `input` (stdin or files) of older exports is still read and means nothing
// now: every package's submissions read standard input.
struct Marker {
    std::string problem;
    Format format = Format::V2025_09;
    // Each submission's path under submissions/ and its classes, in order.
    std::vector<std::pair<std::string, std::vector<VerdictClass>>> submissions;
    // The test plan's edges-left lines: edges the bounds report lists with
    // their reason instead of warning of them.
    std::vector<EdgesLeft> edges_left;
};
Parsed<Marker> parse_marker(const std::string& text, const std::string& file);
std::string write_marker(const Marker& m);

}  // namespace package
