// The package model: problem.yaml's text into the model with every fault at
// its line and key, the writer's text read back to the same model, the
// format's file-name rule, the class table, and export's limits as functions
// of the measured figures.
#include "package/model.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "package/classes.h"
#include "package/export.h"
#include "package/judge.h"

namespace {

using package::Format;

// Joins the faults in the order reported, one line each, with warnings prefixed. An empty list
// gives an empty string, so a comparison with "" means neither a fault nor a warning, and a
// comparison with a longer text also pins the order and rules out extra faults.
std::string faults_text(const std::vector<package::Fault>& faults) {
    std::string s;
    // The parentheses are needed because + binds tighter than ?:. The chosen literal is then
    // joined to the text of the fault.
    for (const auto& f : faults) s += (f.warning ? "warning: " : "") + f.text() + "\n";
    return s;
}

// One reader case. The name only labels a failure. The text is either a whole document or, in the
// first loop of the first test, a tail appended to a common head, which decides the line numbers
// that the expected faults must carry.
struct YamlRow {
    const char* name;
    const char* text;
    const char* faults;  // every fault, one line each ("" none)
};

// Works in two passes: tails behind a head that has no fault of its own, then whole documents for
// faults in the head's keys and for legacy. Both compare the full fault text, so a second fault
// caused by the first would fail the row.
TEST(Model, ProblemYamlFaultsWithLineAndKey) {
    const char* head =
        "problem_format_version: 2025-09\n"
        "name: Factory\n"
        "uuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d\n"
        "license: public domain\n";
    const std::vector<YamlRow> rows = {
        {"good", "limits:\n  time_limit: 0.5\n", ""},
        {"uuid_list", "x: 1\n", "problem.yaml:5: x: is not a key of 2025-09\n"},
        {"time_multipliers_text", "limits:\n  time_multipliers: x\n",
         "problem.yaml:6: limits.time_multipliers: is not a map\n"},
        {"multiplier_key", "limits:\n  time_multipliers:\n    slack: 2\n",
         "problem.yaml:7: limits.time_multipliers.slack: is not a key of 2025-09\n"},
        {"negative_limit", "limits:\n  time_limit: -1\n",
         "problem.yaml:6: limits.time_limit: \"-1\" is not a positive number\n"},
        {"limit_list", "limits:\n  memory: [1]\n",
         "problem.yaml:6: limits.memory: a list is not a positive number\n"},
        {"legacy_limit_key", "limits:\n  time_multiplier: 5\n",
         "problem.yaml:6: limits.time_multiplier: is not a key of 2025-09\n"},
        {"file_writing", "allow_file_writing: maybe\n",
         "problem.yaml:5: allow_file_writing: is not true or false\n"},
        {"type", "type: scoring\n",
         "problem.yaml:5: type: \"scoring\" is not a type this tool checks (pass-fail)\n"},
        // YAML 1.2 types: a judge drops a key whose value has another type.
        {"integer_time_limit", "limits:\n  time_limit: 4\n",
         "problem.yaml:6: limits.time_limit: 4 is an integer, the format wants a float (4.0)\n"},
        {"integer_multiplier", "limits:\n  time_multipliers:\n    ac_to_time_limit: 2\n",
         "problem.yaml:7: limits.time_multipliers.ac_to_time_limit: 2 is an integer, the format "
         "wants a float (2.0)\n"},
        {"integer_resolution", "limits:\n  time_resolution: 1\n",
         "problem.yaml:6: limits.time_resolution: 1 is an integer, the format wants a float "
         "(1.0)\n"},
        {"float_memory", "limits:\n  memory: 2048.0\n",
         "problem.yaml:6: limits.memory: 2048.0 is a float, the format wants an integer\n"},
        {"quoted_memory", "limits:\n  memory: \"2048\"\n",
         "problem.yaml:6: limits.memory: \"2048\" is quoted: a text, not a number\n"},
        {"quoted_time_limit", "limits:\n  time_limit: '0.5'\n",
         "problem.yaml:6: limits.time_limit: \"0.5\" is quoted: a text, not a number\n"},
        {"hex_output", "limits:\n  output: 0x10\n", ""},
        {"float_exponent", "limits:\n  time_limit: 5e-1\n", ""},
        {"infinite_limit", "limits:\n  time_limit: .inf\n",
         "problem.yaml:6: limits.time_limit: \".inf\" is not a positive number\n"},
        {"yaml11_boolean", "allow_file_writing: yes\n",
         "problem.yaml:5: allow_file_writing: is not true or false\n"},
        {"capital_boolean", "allow_file_writing: True\n", ""},
        {"quoted_boolean", "allow_file_writing: \"true\"\n",
         "problem.yaml:5: allow_file_writing: \"true\" is quoted: a text, not true or false\n"},
        {"numeric_version", "version: 1.0\n",
         "problem.yaml:5: version: 1.0 is a float, not a text (YAML 1.2; quote it)\n"},
        {"boolean_source", "source: TRUE\n",
         "problem.yaml:5: source: TRUE is a boolean, not a text (YAML 1.2; quote it)\n"},
        {"null_source", "source: ~\n", "problem.yaml:5: source: is empty, not a text\n"},
        {"quoted_source", "source: \"2025\"\n", ""},
    };
    // The name is streamed because each row runs the same two checks, and the fault text alone
    // would not always tell which row failed.
    for (const auto& row : rows) {
        auto p = package::parse_problem_yaml(std::string(head) + row.text);
        EXPECT_EQ(faults_text(p.faults), row.faults) << row.name;
        // A fault in one key must not cost the rest of the document: the version is still read and
        // returned beside the faults.
        EXPECT_EQ(p.value.format, Format::V2025_09) << row.name;
    }
    // Faults of the head itself, and of legacy.
    const std::vector<YamlRow> whole = {
        {"uuid_list",
         "problem_format_version: 2025-09\nname: F\nuuid: [1, 2]\nlicense: public domain\n",
         "problem.yaml:3: uuid: is a list, not a text\n"},
        {"missing", "problem_format_version: 2025-09\nlicense: public domain\n",
         "problem.yaml:1: name: missing (required in 2025-09)\n"
         "problem.yaml:1: uuid: missing (required in 2025-09)\n"},
        {"version", "problem_format_version: 2023-07\nname: F\n",
         "problem.yaml:1: problem_format_version: \"2023-07\" is not a version this tool checks "
         "(legacy, 2025-09)\n"
         "warning: problem.yaml:1: license: is unknown\n"},
        {"not_yaml", "name: [x\n", "problem.yaml:2: not YAML: end of sequence flow not found\n"},
        {"not_a_map", "- 1\n", "problem.yaml:1: is not a map of keys\n"},
        {"license", "name: F\nlicense: mine\n",
         "problem.yaml:2: license: \"mine\" is not a license\n"},
        {"owner", "name: F\nlicense: cc by\n",
         "problem.yaml:2: license: cc by wants a rights owner\n"},
        {"legacy_good", "name: F\nlicense: public domain\nvalidator_flags: float_tolerance 1e-6\n",
         ""},
        {"numeric_name",
         "problem_format_version: 2025-09\nname: 2025\nuuid: "
         "2b98bd8a-02f7-5252-ab14-946b12abad6d\nlicense: public domain\n",
         "problem.yaml:2: name: 2025 is an integer, not a text (YAML 1.2; quote it)\n"},
        {"legacy_integer_factors",  // legacy readers take any number there
         "name: F\nlicense: public domain\nlimits:\n  time_multiplier: 5\n  "
         "time_safety_margin: 2\n",
         ""},
        {"legacy_float_memory", "name: F\nlicense: public domain\nlimits:\n  memory: 1e3\n",
         "problem.yaml:4: limits.memory: 1e3 is a float, the format wants an integer\n"},
        {"legacy_key",
         "name: F\nlicense: public domain\nuuid: 2b98bd8a-02f7-5252-ab14-946b12abad6d\ncredits: "
         "me\n",
         "problem.yaml:4: credits: is not a key of legacy\n"},
        // The package's own output validator; its flags are its arguments.
        {"legacy_custom",
         "name: F\nlicense: public domain\nvalidation: custom\nvalidator_flags: a b\n", ""},
        {"legacy_interactive", "name: F\nlicense: public domain\nvalidation: custom interactive\n",
         "problem.yaml:3: validation: \"custom interactive\" is not one this tool checks (default, "
         "or custom: the package's own output validator)\n"},
    };
    // The path in these faults is plain "problem.yaml", though the reader is given nothing but the
    // text.
    for (const auto& row : whole)
        EXPECT_EQ(faults_text(package::parse_problem_yaml(row.text).faults), row.faults)
            << row.name;
    // Takes the row "legacy_custom" by its place, second from the end. A row appended to the
    // table, or a change in the order of the last two, would make this read another document.
    auto custom = package::parse_problem_yaml(whole[whole.size() - 2].text).value;
    EXPECT_EQ(custom.validation, "custom");
    // The flags are one text in the file and a list in the model, split at the blank: "a b" gives
    // two arguments.
    EXPECT_EQ(custom.validator_flags, (std::vector<std::string>{"a", "b"}));
    // The mode must also survive the writer. If it were dropped there, reading back would give a
    // package that no longer names its own validator.
    EXPECT_EQ(package::parse_problem_yaml(package::write_problem_yaml(custom)).value.validation,
              "custom");
}

// Checks the defaults where they enter, through the reader for legacy and through default_limits
// for 2025-09, then writes a model of each version and reads it back.
TEST(Model, DefaultsOncePerVersionAndTheWriterReadBack) {
    // The shortest useful legacy text. It has no limits at all, so the factors checked below can
    // only come from the defaults.
    auto legacy = package::parse_problem_yaml("name: F\n");
    EXPECT_EQ(legacy.value.format, Format::Legacy);
    EXPECT_EQ(legacy.value.limits.time_multiplier, 5);
    EXPECT_EQ(legacy.value.limits.time_safety_margin, 2);
    // In legacy the multiplier defaults to 5 and the safety margin to 2, so a result of 2 shows
    // that the factor does not come from the multiplier.
    EXPECT_EQ(package::tle_factor(legacy.value.limits, Format::Legacy), 2);
    auto v2025 = package::default_limits(Format::V2025_09);
    EXPECT_EQ(v2025.ac_to_time_limit, 2.0);
    EXPECT_EQ(v2025.time_limit_to_tle, 1.5);
    EXPECT_EQ(v2025.time_resolution, 1.0);
    // Both versions share one body, and the fields that differ are set in the branch below. The
    // same model object is then the reference for what comes back.
    for (Format f : {Format::Legacy, Format::V2025_09}) {
        package::ProblemYaml y;
        y.format = f;
        y.name = "Rooms";
        y.uuid = "2b98bd8a-02f7-5252-ab14-946b12abad6d";
        y.source = "here";
        // The limits start from the version's own defaults, and single values are changed
        // afterwards. Assigning the defaults later would wipe out the memory and time values set
        // here.
        y.limits = package::default_limits(f);
        y.limits.memory = 192;
        // Each version gets only values that it can express: the first test shows
        // limits.time_multiplier refused as a key of 2025-09. A value set for the wrong version
        // could not come back from the text.
        if (f == Format::V2025_09) {
            // A small value, to show that the writer keeps all its digits: one decimal place would
            // turn 0.001 into 0.0, which is no positive limit.
            y.limits.time_limit = 0.001;
            y.allow_file_writing = true;
        } else {
            y.limits.time_multiplier = 2.5;
            // The flag looks like a number but is a text in the model, and it must return with the
            // same spelling, not as 0.000001 or 1e-6.
            y.validator_flags = {"float_tolerance", "1e-06"};
        }
        std::string text = package::write_problem_yaml(y);
        auto back = package::parse_problem_yaml(text);
        // The license was left unset, so exactly one warning is expected and no fault. Its line is
        // 4 in legacy and 5 in 2025-09, which also pins where the key lands in the written text. A
        // change in the writer's order of keys shows up here first.
        EXPECT_EQ(faults_text(back.faults), std::string("warning: problem.yaml:") +
                                                (f == Format::Legacy ? "4" : "5") +
                                                ": license: is unknown\n")
            << text;
        EXPECT_EQ(back.value.format, f);
        EXPECT_EQ(back.value.name, "Rooms");
        EXPECT_EQ(back.value.limits.memory, 192);
        // The optionals themselves are compared, not their contents, so a limit that appears or
        // vanishes on the way through the text fails as well as one that changes.
        EXPECT_EQ(back.value.limits.time_limit, y.limits.time_limit) << text;
        EXPECT_EQ(back.value.limits.time_multiplier, y.limits.time_multiplier);
        EXPECT_EQ(back.value.validator_flags, y.validator_flags);
        EXPECT_EQ(back.value.allow_file_writing, y.allow_file_writing);
        // Every float with its point, so that a YAML 1.2 reader (and a 1.1 one) takes a float.
        for (const char* line :
             {"  memory: 192\n",
              f == Format::Legacy ? "  time_multiplier: 2.5\n" : "  time_limit: 0.001\n",
              f == Format::Legacy ? "  time_safety_margin: 2.0\n" : "    ac_to_time_limit: 2.0\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    // Texts that a plain scalar would make a number, a boolean or null come back quoted.
    for (const char* name : {"2025", "1e-06", "true", "null", "~", "", "yes", "0x1F", ".inf"}) {
        package::ProblemYaml y;
        // Each name is a text that looks like something else: an integer, a float, a boolean,
        // null, nothing at all, a YAML 1.1 boolean, a hexadecimal number or infinity. The empty
        // name must come back as an empty text, not as a missing key.
        y.name = name;
        // With a license set there is no warning to expect, so the fault text below can be
        // compared with "" and anything in it comes from how the values were written.
        y.license = "public domain";
        y.limits = package::default_limits(Format::V2025_09);
        // A whole number on purpose. Written as 4 it would be read as an integer and refused, so
        // the writer has to put out 4.0.
        y.limits.time_limit = 4;
        y.uuid = "2b98bd8a-02f7-5252-ab14-946b12abad6d";
        std::string text = package::write_problem_yaml(y);
        // Looks for the opening quote only, since what follows differs from name to name. The
        // exact name is checked after reading back.
        EXPECT_NE(text.find("name: \""), std::string::npos) << text;
        EXPECT_NE(text.find("  time_limit: 4.0\n"), std::string::npos) << text;
        auto back = package::parse_problem_yaml(text);
        EXPECT_EQ(faults_text(back.faults), "") << text;
        EXPECT_EQ(back.value.name, name);
        EXPECT_EQ(back.value.limits.time_limit, 4.0);
    }
}

// output_validator_args is a list of texts under YAML 1.2's core schema; the
// writer quotes the words that a plain scalar would not keep a text.
TEST(Model, TestGroupArgumentsAreTexts) {
    const std::vector<YamlRow> rows = {
        {"quoted", "output_validator_args: [float_tolerance, \"1e-06\"]\n", ""},
        {"float", "output_validator_args: [float_tolerance, 1e-06]\n",
         "data/secret/test_group.yaml:1: output_validator_args: 1e-06 is a float, not a text "
         "(YAML 1.2; quote it)\n"},
        {"point", "output_validator_args: [float_tolerance, .5]\n",
         "data/secret/test_group.yaml:1: output_validator_args: .5 is a float, not a text "
         "(YAML 1.2; quote it)\n"},
        {"integer", "output_validator_args: [float_tolerance, 0o17]\n",
         "data/secret/test_group.yaml:1: output_validator_args: 0o17 is an integer, not a text "
         "(YAML 1.2; quote it)\n"},
        {"boolean", "output_validator_args:\n  - case_sensitive\n  - False\n",
         "data/secret/test_group.yaml:3: output_validator_args: False is a boolean, not a text "
         "(YAML 1.2; quote it)\n"},
        {"null", "output_validator_args: [case_sensitive, ~]\n",
         "data/secret/test_group.yaml:1: output_validator_args: is empty, not a text\n"},
        {"texts",
         "output_validator_args:\n  - x\n  - 0o8\n  - 1_000\n  - 1e5x\n  - 2025-09\n  - '2'\n"
         "  - !!str 5\n  - |\n    a\n",
         ""},
    };
    // The path passed in is only a label here: it is what the faults must start with, and no such
    // file is needed.
    for (const auto& row : rows)
        EXPECT_EQ(
            faults_text(
                package::parse_test_group_yaml(row.text, "data/secret/test_group.yaml").faults),
            row.faults)
            << row.name;
    package::TestGroupYaml t;
    // Mixes words that need quotes with words that do not, so the exact text below shows both that
    // a number, a boolean and an integer are quoted and that plain words are left bare.
    t.output_validator_args = {"float_tolerance", "1e-06", "true", "5", "x"};
    std::string text = package::write_test_group_yaml(t);
    EXPECT_EQ(text, "output_validator_args: [float_tolerance, \"1e-06\", \"true\", \"5\", x]\n");
    auto back = package::parse_test_group_yaml(text, "test_group.yaml");
    EXPECT_EQ(faults_text(back.faults), "");
    // Reading back must drop the quotes again: the list holds 1e-06 and not the quoted form.
    EXPECT_EQ(back.value.output_validator_args, t.output_validator_args);
}

// Covers three things that depend on the format: which single names are valid, which part of a
// path breaks the rule, and what the two versions say about their data groups.
TEST(Model, FileNamesAndGroupsOfEachVersion) {
    for (const char* good : {"a", "problem.yaml", "01-zero.in", "_x", "A.b-c_d"})
        EXPECT_TRUE(package::valid_file_name(good)) << good;
    // A leading dot or dash is refused although both characters are fine further in, as "A.b-c_d"
    // shows. The blank, the slash and a letter outside ASCII are refused at any place tried here.
    for (const char* bad : {"", ".setter-package.yaml", "-a", "a b", "a/b", "é"})
        EXPECT_FALSE(package::valid_file_name(bad)) << bad;
    // The two sides of the length bound: 256 characters are too many, 255 are still allowed.
    EXPECT_FALSE(package::valid_file_name(std::string(256, 'a')));
    EXPECT_TRUE(package::valid_file_name(std::string(255, 'a')));
    // The result is the offending part of the path, or an empty string if there is none. It
    // depends on where the name stands: .timelimit passes at the top but not below data/, and
    // .gitignore passes below submissions/. For data/.hidden/x.in the folder is returned, not the
    // file.
    EXPECT_EQ(package::invalid_name_in(".timelimit"), "");
    EXPECT_EQ(package::invalid_name_in("data/.timelimit"), ".timelimit");
    EXPECT_EQ(package::invalid_name_in("submissions/.gitignore"), "");
    EXPECT_EQ(package::invalid_name_in("data/.hidden/x.in"), ".hidden");
    const auto& legacy = package::rules(Format::Legacy);
    EXPECT_EQ(legacy.data_groups, (std::vector<std::string>{"sample", "secret"}));
    // Groups whose cases carry no answer differ by version: legacy has none, while 2025-09 has at
    // least invalid_input.
    EXPECT_TRUE(legacy.unanswered.empty());
    EXPECT_TRUE(package::rules(Format::V2025_09).unanswered.count("invalid_input"));
}

TEST(Model, OneClassTable) {
    using package::VerdictClass;
    using V = package::Verdict;
    // Walks the table itself instead of a list of expected classes, so a class added to it is held
    // to the same rules: its folder name reads back to its id, and AC is permitted.
    for (const auto& c : package::class_table()) {
        EXPECT_EQ(package::parse_class(c.folder), c.id);
        EXPECT_TRUE(c.expected.permitted.count(V::AC)) << c.folder;
        // A class without a single verdict stands for a mix, as rejected and brute_force do. The
        // remaining checks need a verdict to dereference, so such a class must leave the loop
        // here.
        if (!c.verdict) {
            // A folder of several verdicts: no solver claims it, DOMjudge maps none.
            EXPECT_FALSE(package::parse_solver_class(c.folder)) << c.folder;
            EXPECT_FALSE(c.domjudge) << c.folder;
            continue;
        }
        EXPECT_EQ(package::parse_solver_class(c.folder), c.id);
        // What a folder is named for must also be required. Otherwise a solver that passes all
        // cases could sit in wrong_answer/ without anything being unmet.
        EXPECT_TRUE(c.expected.required.count(*c.verdict));
        // For accepted the verdict is AC itself, and the set then folds the duplicate into {AC};
        // the same line therefore holds for accepted and for the failing classes.
        EXPECT_EQ(c.expected.permitted, (std::set<V>{V::AC, *c.verdict}));
        // Accepted is left out because the way back is only defined for failures: class_of_verdict
        // gives nothing for AC, as checked after the loop.
        if (c.id != VerdictClass::Accepted) {
            EXPECT_EQ(package::class_of_verdict(*c.verdict), c.id);
        }
    }
    EXPECT_FALSE(package::parse_class("accepted_maybe"));
    EXPECT_FALSE(package::class_of_verdict(package::Verdict::AC));
    // Several classes combine by union: permitted {AC, WA} and {AC, TLE} become {AC, WA, TLE}, and
    // required {WA} and {TLE} become {WA, TLE}. A required set is met by any one of its verdicts,
    // so this asks for a WA or a TLE, not for both.
    auto two =
        package::expectation_of({VerdictClass::WrongAnswer, VerdictClass::TimeLimitExceeded});
    EXPECT_EQ(two.permitted, (std::set<V>{V::AC, V::WA, V::TLE}));
    EXPECT_EQ(two.required, (std::set<V>{V::WA, V::TLE}));
    // The order is part of the text. The two folders that only 2025-09 has come last, so the
    // legacy list is the beginning of the other.
    EXPECT_EQ(package::folders_text(Format::Legacy),
              "accepted, wrong_answer, time_limit_exceeded, run_time_error");
    EXPECT_EQ(package::folders_text(Format::V2025_09),
              "accepted, wrong_answer, time_limit_exceeded, run_time_error, rejected, brute_force");
    // Only AC is permitted without being required: a submission in rejected/ has to fail
    // somewhere, but it may do so in any of the three ways.
    const auto& rejected = package::class_info(VerdictClass::Rejected).expected;
    EXPECT_EQ(rejected.permitted, (std::set<V>{V::AC, V::WA, V::TLE, V::RTE}));
    EXPECT_EQ(rejected.required, (std::set<V>{V::WA, V::TLE, V::RTE}));
    // Differs from rejected by WA alone. A brute force may be slow or crash, but a wrong answer
    // breaks its folder's rule.
    const auto& brute = package::class_info(VerdictClass::BruteForce).expected;
    EXPECT_EQ(brute.permitted, (std::set<V>{V::AC, V::TLE, V::RTE}));
    EXPECT_EQ(brute.required, (std::set<V>{V::TLE, V::RTE}));
}

// The folder a solver goes into by what it shows: the one whose default
// permits it all with the fewest other verdicts.
TEST(Model, FolderOfTheVerdictsShown) {
    using C = package::VerdictClass;
    using V = package::Verdict;
    using F = Format;
    // Traced for {WA}: wrong_answer permits AC and WA, rejected permits TLE and RTE on top, so the
    // narrower one wins. For {TLE, RTE} brute_force wins over rejected, which would also permit
    // WA. With nothing shown, accepted is the narrowest. OLE is permitted by no folder, so there
    // is no answer.
    const std::vector<std::tuple<std::set<V>, F, std::optional<C>>> rows = {
        {{}, F::V2025_09, C::Accepted},
        {{V::WA}, F::V2025_09, C::WrongAnswer},
        {{V::TLE}, F::V2025_09, C::TimeLimitExceeded},
        {{V::WA}, F::Legacy, C::WrongAnswer},
        {{V::WA, V::TLE}, F::V2025_09, C::Rejected},
        {{V::WA, V::RTE}, F::V2025_09, C::Rejected},
        {{V::TLE, V::RTE}, F::V2025_09, C::BruteForce},
        {{V::WA, V::TLE, V::RTE}, F::V2025_09, C::Rejected},
        {{V::WA, V::TLE}, F::Legacy, std::nullopt},  // no folder of legacy takes both
        {{V::OLE}, F::V2025_09, std::nullopt},
    };
    for (const auto& [shown, format, folder] : rows) {
        // The verdicts are spelled out only for the failure message; an empty set leaves just the
        // name of the format.
        std::string t;
        for (V v : shown) t += package::verdict_name(v) + " ";
        // format_name needs no qualifier because its argument's type lives in package, where the
        // compiler looks as well. An empty optional on both sides counts as equal.
        EXPECT_EQ(package::folder_for(shown, format), folder) << t << format_name(format);
    }
}

TEST(Model, GlobsOverSubmissionsAndCases) {
    const std::vector<std::tuple<const char*, const char*, bool>> rows = {
        {"accepted/*", "accepted/a.cpp", true},
        {"accepted/*", "wrong_answer/a.cpp", false},
        {"accepted/a.cpp", "accepted/a.cpp", true},
        {"accepted/a.cpp", "accepted/ab.cpp", false},
        {"*.cpp", "accepted/a.cpp", false},  // `*` never takes a `/`
        {"*/a.cpp", "accepted/a.cpp", true},
        {"*/a.*", "rejected/a.cpp", true},
        {"wrong_answer/slow*.cpp", "wrong_answer/slow_scan.cpp", true},
        {"wrong_answer/slow*.cpp", "wrong_answer/fast.cpp", false},
        {"time_limit_exceeded/", "time_limit_exceeded/t.cpp", true},  // the folder's all
        {"time_limit_exceeded", "time_limit_exceeded/t.cpp", true},
        {"time_limit_exceeded/", "time_limit_exceeded", false},  // with `/`, folders only
        {"time_limit", "time_limit_exceeded/t.cpp", false},
        {"accepted/*", "accepted/two/copy.cpp", true},  // a submission of a folder's files
        {"a?c/x", "abc/x", true},
        {"[ab]*/x", "b1/x", true},
        {"[ab]*/x", "c1/x", false},
        {"", "accepted/a.cpp", false},
        {"secret/*huge*", "secret/05-huge-1", true},
        {"secret/*huge*", "sample/01-huge", false},
        {"sample", "sample/01-worked", true},
        {"secret", "secret/group/01-a", true},
    };
    for (const auto& [glob, path, holds] : rows)
        EXPECT_EQ(package::glob_matches(glob, path), holds) << glob << " on " << path;
}

// One submission judged against one submissions.yaml. The first part of the submission's path
// selects the folder default, and an empty yaml leaves that default alone. The verdicts' order
// matters, since several offending cases are reported in it.
struct RuleRow {
    const char* name;
    const char* yaml;  // submissions.yaml
    const char* submission;
    std::vector<std::pair<const char*, package::Verdict>> verdicts;  // per case, in order
    std::vector<std::string> unmet;  // unmet_text of each, in order ("": it holds)
};

// 2025-09's rule: a submission must meet every glob of submissions.yaml that
// matches it and its folder's default, each on its own. Rows after the
// format's own examples: the folders alone; a folder's default "overridden",
// which adds a glob that must hold too; a glob over some files of a folder; a
// glob per verdict for a submission that shows two; test-case globs.
TEST(Model, EveryGlobASubmissionMatchesMustHold) {
    using V = package::Verdict;
    // Short names, so that the table below reads like the verdict lists in the yaml.
    const auto AC = V::AC, WA = V::WA, TLE = V::TLE, RTE = V::RTE;
    const char* s1 = "sample/01-a";
    const char* c1 = "secret/01-small";
    const char* c2 = "secret/02-huge";
    const char* c3 = "secret/03-huge-2";
    const std::vector<RuleRow> rows = {
        // The folders' defaults alone.
        {"accepted", "", "accepted/a.cpp", {{s1, AC}, {c1, AC}}, {}},
        {"accepted_wrong", "", "accepted/a.cpp", {{s1, AC}, {c1, WA}}, {"WA on secret/01-small"}},
        {"accepted_no_case", "", "accepted/a.cpp", {}, {"no case gives AC"}},
        {"wrong_answer", "", "wrong_answer/w.cpp", {{s1, AC}, {c1, WA}}, {}},
        {"wrong_answer_all_right",
         "",
         "wrong_answer/w.cpp",
         {{s1, AC}, {c1, AC}},
         {"no case gives WA"}},
        {"wrong_answer_too_slow",
         "",
         "wrong_answer/w.cpp",
         {{s1, AC}, {c1, WA}, {c2, TLE}},
         {"TLE on secret/02-huge"}},
        {"time_limit_exceeded", "", "time_limit_exceeded/t.cpp", {{s1, AC}, {c2, TLE}}, {}},
        {"run_time_error", "", "run_time_error/r.cpp", {{s1, RTE}, {c1, AC}}, {}},
        {"rejected", "", "rejected/x.cpp", {{s1, AC}, {c1, WA}, {c2, TLE}, {c3, RTE}}, {}},
        {"rejected_all_right",
         "",
         "rejected/x.cpp",
         {{s1, AC}, {c1, AC}},
         {"no case gives WA or TLE or RTE"}},
        {"brute_force", "", "brute_force/b.cpp", {{s1, AC}, {c2, TLE}, {c3, RTE}}, {}},
        {"brute_force_wrong",
         "",
         "brute_force/b.cpp",
         {{s1, AC}, {c1, WA}},
         {"WA on secret/01-small", "no case gives TLE or RTE"}},
        // A folder's default "overridden": the glob adds to it, so a
        // time_limit_exceeded submission still may not give WA.
        {"override_adds",
         "time_limit_exceeded/*:\n  permitted: [AC, WA, TLE]\n",
         "time_limit_exceeded/t.cpp",
         {{s1, AC}, {c1, WA}, {c2, TLE}},
         {"WA on secret/01-small"}},
        {"override_holds",
         "time_limit_exceeded/*:\n  permitted: [AC, WA, TLE]\n",
         "time_limit_exceeded/t.cpp",
         {{s1, AC}, {c2, TLE}},
         {}},
        // ... and a glob that narrows it holds as well: here every case WA.
        {"narrowed",
         "wrong_answer/:\n  permitted: [WA]\n",
         "wrong_answer/w.cpp",
         {{s1, AC}, {c1, WA}},
         {"AC on sample/01-a (submissions.yaml:1: wrong_answer/ permits WA)"}},
        // A glob over some files of a folder, and one that matches none.
        {"some_files",
         "accepted/slow*.cpp:\n  required: [TLE]\n",
         "accepted/slow_scan.cpp",
         {{s1, AC}, {c1, AC}},
         {"no case gives TLE (required by submissions.yaml:1: accepted/slow*.cpp)"}},
        {"some_files_both",
         "accepted/slow*.cpp:\n  required: [TLE]\n",
         "accepted/slow_scan.cpp",
         {{s1, AC}, {c2, TLE}},
         {"TLE on secret/02-huge"}},
        {"other_file",
         "accepted/slow*.cpp:\n  required: [TLE]\n",
         "accepted/fast.cpp",
         {{s1, AC}, {c1, AC}},
         {}},
        // A solver wrong on some cases and too slow on others: in
        // wrong_answer/ with a permitted TLE its TLEs break the folder's
        // default; in rejected/, a glob per verdict states that it shows both.
        {"old_layout",
         "wrong_answer/q.cpp:\n  permitted: [AC, WA, TLE]\n  required: [WA, TLE]\n",
         "wrong_answer/q.cpp",
         {{s1, AC}, {c1, WA}, {c2, TLE}, {c3, TLE}},
         {"TLE on secret/02-huge", "TLE on secret/03-huge-2"}},
        {"new_layout",
         "rejected/q.cpp:\n  permitted: [AC, WA, TLE]\n  required: [WA]\n"
         "\"*/q.cpp\":\n  required: [TLE]\n",
         "rejected/q.cpp",
         {{s1, AC}, {c1, WA}, {c2, TLE}, {c3, TLE}},
         {}},
        {"new_layout_wrong_only",
         "rejected/q.cpp:\n  permitted: [AC, WA, TLE]\n  required: [WA]\n"
         "\"*/q.cpp\":\n  required: [TLE]\n",
         "rejected/q.cpp",
         {{s1, AC}, {c1, WA}, {c2, WA}},
         {"no case gives TLE (required by submissions.yaml:4: */q.cpp)"}},
        {"new_layout_crash",
         "rejected/q.cpp:\n  permitted: [AC, WA, TLE]\n  required: [WA]\n"
         "\"*/q.cpp\":\n  required: [TLE]\n",
         "rejected/q.cpp",
         {{s1, AC}, {c1, WA}, {c2, TLE}, {c3, RTE}},
         {"RTE on secret/03-huge-2 (submissions.yaml:1: rejected/q.cpp permits AC, WA, TLE)"}},
        // Test-case globs: lists for the cases each matches alone.
        {"case_globs",
         "time_limit_exceeded/t.cpp:\n  sample:\n    permitted: [AC]\n"
         "  secret/*huge*:\n    required: [TLE]\n",
         "time_limit_exceeded/t.cpp",
         {{s1, AC}, {c1, AC}, {c2, TLE}},
         {}},
        {"case_globs_sample_slow",
         "time_limit_exceeded/t.cpp:\n  sample:\n    permitted: [AC]\n"
         "  secret/*huge*:\n    required: [TLE]\n",
         "time_limit_exceeded/t.cpp",
         {{s1, TLE}, {c1, AC}, {c2, AC}},
         {"TLE on sample/01-a (submissions.yaml:1: time_limit_exceeded/t.cpp, sample permits AC)",
          "no case of secret/*huge* gives TLE (required by submissions.yaml:1: "
          "time_limit_exceeded/t.cpp)"}},
        {"case_globs_beside_lists",
         "wrong_answer/*:\n  permitted: [AC, WA]\n  secret/*huge*:\n    permitted: [WA]\n",
         "wrong_answer/w.cpp",
         {{s1, AC}, {c1, AC}, {c2, AC}, {c3, WA}},
         {"AC on secret/02-huge (submissions.yaml:1: wrong_answer/*, secret/*huge* permits WA)"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto parsed = package::parse_submissions_yaml(r.yaml);
        // Checked before the rules are applied: an entry lost to a fault would leave fewer
        // expectations, and a row that expects nothing unmet could then pass for the wrong reason.
        EXPECT_EQ(faults_text(parsed.faults), "");
        std::vector<package::CaseVerdict> verdicts;
        for (const auto& [name, v] : r.verdicts) verdicts.push_back({name, v});
        // Gathers the folder's default and every matching entry as separate expectations. They are
        // not merged: in "override_adds" the glob permits WA, the default does not, and the WA is
        // still reported.
        auto want = package::expectations_for(r.submission, parsed.value);
        std::vector<std::string> unmet;
        // An unmet item is turned into text with the same expectations and verdicts that it was
        // found in. Passing other lists would name the wrong source or case.
        for (const auto& u : package::unmet_expectations(want, verdicts))
            unmet.push_back(package::unmet_text(want, u, verdicts));
        EXPECT_EQ(unmet, r.unmet);
    }
}

// The reader's faults first, then the parts of a rule that later messages depend on, then the
// writer's exact text and its way back.
TEST(Model, SubmissionsYamlFaultsAndTheWriterReadBack) {
    const std::vector<YamlRow> rows = {
        {"good",
         "accepted/*:\n  permitted: [AC]\n  author: A. Setter\n"
         "wrong_answer/w.cpp:\n  required: [WA]\n  secret/*huge*:\n    permitted: [WA]\n",
         ""},
        {"unknown_key", "accepted/*:\n  colour: blue\n",
         "submissions/submissions.yaml:2: accepted/*.colour: is not a key of a submission\n"},
        {"unknown_case_key", "accepted/*:\n  sample:\n    author: A. Setter\n",
         "submissions/submissions.yaml:3: accepted/*.sample.author: is not a key of a "
         "test-case expectation\n"},
        {"bad_verdict", "accepted/*:\n  sample:\n    permitted: [AC, OK]\n",
         "submissions/submissions.yaml:3: accepted/*.sample.permitted: \"OK\" is not a "
         "verdict\n"},
        {"not_a_map", "- accepted\n", "submissions/submissions.yaml:1: is not a map\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(faults_text(package::parse_submissions_yaml(row.text).faults), row.faults)
            << row.name;
    // Relies on the "good" row staying first in the table.
    auto good = package::parse_submissions_yaml(rows[0].text).value;
    // Has to stop the test if the entry is absent, because at() below would throw.
    ASSERT_EQ(good.count("wrong_answer/w.cpp"), 1u);
    const auto& w = good.at("wrong_answer/w.cpp");
    // An entry that gives no permitted list leaves it unset, which is not the same as an empty
    // list: unset adds no restriction of its own.
    EXPECT_FALSE(w.permitted);
    EXPECT_EQ(w.line, 4);
    ASSERT_EQ(w.cases.count("secret/*huge*"), 1u);
    EXPECT_EQ(w.cases.at("secret/*huge*").line, 6);

    using V = package::Verdict;
    package::SubmissionRule own, also;
    // Two rules for one submission, to show the layout of a glob per verdict. The first one
    // carries a case list as well, so that nesting is written too.
    own.permitted = std::set<V>{V::AC, V::WA, V::TLE};
    own.required = std::set<V>{V::WA};
    own.cases["sample"].permitted = std::set<V>{V::AC};
    also.required = std::set<V>{V::TLE};
    // The writer takes a list, so entries keep the given order. The third member becomes a comment
    // line above its entry, and an empty one adds no line.
    std::string text = package::write_submissions_yaml(
        {{"rejected/q.cpp", own, ""}, {"*/q.cpp", also, "q must show TLE too"}});
    // Verdicts come out in the set's order, AC, WA, TLE. Only the glob that starts with a star is
    // quoted; the unset lists of the second rule leave no key behind.
    EXPECT_EQ(text,
              "rejected/q.cpp:\n  permitted: [AC, WA, TLE]\n  required: [WA]\n  sample:\n"
              "    permitted: [AC]\n# q must show TLE too\n\"*/q.cpp\":\n  required: [TLE]\n");
    auto back = package::parse_submissions_yaml(text);
    EXPECT_EQ(faults_text(back.faults), "");
    ASSERT_EQ(back.value.size(), 2u);
    EXPECT_EQ(back.value.at("rejected/q.cpp").permitted, own.permitted);
    EXPECT_EQ(back.value.at("rejected/q.cpp").required, own.required);
    EXPECT_EQ(back.value.at("rejected/q.cpp").cases.at("sample").permitted,
              own.cases["sample"].permitted);
    // The missing list must stay unset on the way back. As an empty or filled list it would become
    // a restriction that nobody wrote.
    EXPECT_FALSE(back.value.at("*/q.cpp").permitted);
    EXPECT_EQ(back.value.at("*/q.cpp").required, also.required);
}

// Measured figures in seconds and what one judge makes of them. The claims run parallel to
// too_slow, one for each solver in the same order.
struct JudgeRow {
    package::Format format;
    double slowest;                        // the slowest accepted run measured
    std::vector<double> too_slow;          // each too-slow solver's slowest case
    // The three figures build on each other: the bound at which a run is surely too slow follows
    // from the limit, and what must be measured on this machine is 1.5 times that bound.
    double limit, tle_bound, needed_here;  // what the rule gives
    std::vector<bool> claims;
};

// Each judge's rule from the measured figures: the limit with the margins
// for a loaded machine (1.25) and a faster judge (1.5), and which too-slow
// solvers a package can claim.
TEST(Model, JudgeLimitsFromTheMeasuredFigures) {
    using F = package::Format;
    // Traced for 0.48 s: 0.48 x 2.5 = 1.2 is the limit, 1.2 x 1.5 = 1.8 the bound, 1.8 x 1.5 = 2.7
    // the time needed here, so 2.69 is not claimed and 2.7 is. In legacy 0.41 x 2.5 = 1.025
    // becomes 2, the bound is the larger of 2 + 1 and 3, and 4.5 is needed. With a limit of 1 the
    // extra second decides: 2, not 1.5.
    const std::vector<JudgeRow> rows = {
        // 2025-09: slowest x 1.25 x 2, rounded up to tenths; a too-slow run
        // must take 1.5 x the limit on the judge, 1.5 x that here.
        {F::V2025_09, 0.0, {0.3}, 0.1, 0.15, 0.225, {true}},  // at least a tenth
        {F::V2025_09, 0.04, {}, 0.1, 0.15, 0.225, {}},        // 0.04 x 2.5 is the tenth itself
        {F::V2025_09, 0.041, {}, 0.2, 0.3, 0.45, {}},         // rounded up
        {F::V2025_09, 0.1, {0.6, 0.7}, 0.3, 0.45, 0.675, {false, true}},
        {F::V2025_09, 0.48, {2.69, 2.7}, 1.2, 1.8, 2.7, {false, true}},
        {F::V2025_09, 3.071, {}, 7.7, 11.55, 17.325, {}},
        {F::V2025_09, 2.919, {}, 7.3, 10.95, 16.425, {}},  // 7.3 itself, written as such
        // legacy: whole seconds, at least 1; a too-slow run must take the
        // larger of the limit plus a second and 1.5 x it.
        {F::Legacy, 0.0, {0.37}, 1, 2, 3, {false}},  // a scan under a second: not claimed
        {F::Legacy, 0.4, {3.0}, 1, 2, 3, {true}},    // 0.4 x 2.5 is the second itself
        {F::Legacy, 0.41, {4.4, 4.5}, 2, 3, 4.5, {false, true}},
        {F::Legacy, 3.071, {17.9, 18}, 8, 12, 18, {false, true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(package::format_name(r.format) + " " + std::to_string(r.slowest));
        package::Measured m{r.slowest, {}};
        // The numbered names let the check below see that claims keep the order of the solvers.
        for (size_t i = 0; i < r.too_slow.size(); ++i)
            m.too_slow.push_back({"slow" + std::to_string(i), r.too_slow[i], "secret/1"});
        auto j = package::judge_limits(r.format, m);
        // Exact equality is meant. Three times 0.1 in doubles is 0.30000000000000004, not 0.3, and
        // a limit computed that way would be written with all those digits.
        EXPECT_EQ(j.limit, r.limit);  // the double of the decimal, as problem.yaml writes it
        // The limit is set in the model for legacy as well, where the multiplier and the margin
        // are set beside it.
        EXPECT_EQ(*j.limits.time_limit, r.limit);
        // The derived figures are products of doubles, so they get a tolerance; only the limit
        // itself is written into the package as computed.
        EXPECT_NEAR(j.tle_bound, r.tle_bound, 1e-9);
        EXPECT_NEAR(j.needed_here, r.needed_here, 1e-9);
        // The factor between an accepted run and the limit is 2 in both versions: a limit of 1.2
        // lets accepted runs take 0.6, which is 0.48 x 1.25.
        EXPECT_NEAR(j.ac_bound, r.limit / 2, 1e-9);
        // Must stop the row on a mismatch, since the loop below indexes both lists up to the
        // expected length.
        ASSERT_EQ(j.claims.size(), r.claims.size());
        for (size_t i = 0; i < r.claims.size(); ++i) {
            EXPECT_EQ(j.claims[i].holds, r.claims[i]) << i;
            EXPECT_EQ(j.claims[i].solver, "slow" + std::to_string(i));
        }
        // Each version keeps its factors under its own names, so only the fields that belong to
        // the format are checked. The resolution of a tenth matches the rounding of the limit.
        if (r.format == F::V2025_09) {
            EXPECT_EQ(j.limits.ac_to_time_limit, 2);
            EXPECT_EQ(j.limits.time_limit_to_tle, 1.5);
            EXPECT_NEAR(j.limits.time_resolution, 0.1, 1e-12);
        } else {
            // This is 2 and not the legacy default of 5, and the margin is 1.5 instead of the
            // default 2: the export sets its own factors rather than leaving the defaults in
            // place.
            EXPECT_EQ(j.limits.time_multiplier, 2);
            EXPECT_EQ(j.limits.time_safety_margin, 1.5);
        }
    }
}

// The output limit: at least twice the largest answer, whole MiB, at least 8.
TEST(Model, OutputLimitFromTheLargestAnswer) {
    const unsigned long long mib = 1 << 20;
    // The bound is sharp: 4 MiB doubled is exactly 8, while one byte more needs 9. Further rows
    // are 10.5 MiB, which gives 21 without rounding, and 5.4 MiB, whose double of 10.8 is rounded
    // up to 11.
    const std::vector<std::pair<unsigned long long, long>> rows = {
        {0, 8}, {3, 8}, {4 * mib, 8}, {4 * mib + 1, 9}, {21 * mib / 2, 21}, {54 * mib / 10, 11}};
    for (const auto& [bytes, limit] : rows)
        EXPECT_EQ(package::output_limit_for(bytes), limit) << bytes;
}

// Peaks are in KiB and limits in MiB. 25 MiB gives 25 x 1.25 + 32 = 63.25, so 64, while 26 MiB
// gives 64.5 and moves on to 128. 1000 MiB gives 1282, just above 20 x 64 = 1280, so 1344. A peak
// of 0 still gets 64 because of the fixed 32.
TEST(Model, MemoryLimitFromTheLargestPeak) {
    // plus a quarter and 32 MiB, rounded up to 64 MiB
    const std::vector<std::pair<long, long>> memory = {
        {0, 64},          {1024, 64},         {25 * 1024, 64},    {26 * 1024, 128},
        {3.3 * 1024, 64}, {93.6 * 1024, 192}, {1000 * 1024, 1344}};
    for (const auto& [peak, mib] : memory) EXPECT_EQ(package::memory_limit_for(peak), mib) << peak;
}

// A limit is printed with the digits it has, never rounded away.
TEST(Model, LimitsPrintedWithTheirDigits) {
    // A whole number keeps one decimal, so 1 is printed as 1.0. 0.25 keeps both its digits, and
    // 1e-6 is written out in full instead of with an exponent.
    const std::vector<std::pair<double, std::string>> rows = {
        {0.001, "0.001 s"}, {0.1, "0.1 s"}, {1, "1.0 s"},        {2.5, "2.5 s"},
        {0.25, "0.25 s"},   {6.2, "6.2 s"}, {1e-6, "0.000001 s"}};
    for (const auto& [x, text] : rows) EXPECT_EQ(package::limit_text(x), text) << x;
}

// The bookkeeping file names no input mode now; one of an older export that
// does (`input: files`) still reads without a fault, so that its package can
// be verified and replaced.
TEST(Model, MarkerOfAnOlderExportStillReads) {
    package::Marker m;
    // Neither the problem's name nor the submission's path may contain the word "input", since the
    // check below searches the whole text for it.
    m.problem = "subsequence-counting";
    m.format = Format::Legacy;
    m.submissions = {{"accepted/subseq_dp.cpp", {package::VerdictClass::Accepted}}};
    std::string text = package::write_marker(m);
    EXPECT_EQ(text.find("input"), std::string::npos) << text;
    for (const char* input : {"input: files\n", "input: stdin\n"}) {
        // The older text is made from today's by putting one line in front of the submissions key.
        // If the writer renamed that key, find would return npos and insert would throw.
        std::string old = text;
        old.insert(old.find("submissions:"), input);
        auto back = package::parse_marker(old, "setter-package.yaml");
        // Besides the missing fault, the fields after the extra line must arrive unchanged, so the
        // key is skipped without disturbing what follows it.
        EXPECT_TRUE(back.faults.empty()) << old;
        EXPECT_EQ(back.value.problem, m.problem);
        EXPECT_EQ(back.value.submissions, m.submissions);
    }
}

// The plan's edges left, as the export writes them into the bookkeeping file
// and verify reads them back; an entry that is not whole is a fault with its
// line, and the entries beside it still read.
TEST(Model, MarkerCarriesTheEdgesLeft) {
    package::Marker m;
    m.problem = "stupidcaver";
    m.submissions = {{"accepted/cave_escape.cpp", {package::VerdictClass::Accepted}}};
    // The values are awkward for YAML on purpose: a reason with a colon and a blank, a variable
    // with an apostrophe, a reason that reads as a boolean, and a negative number.
    m.edges_left = {{"n", 8191, "each would add its count: tens of MB"},
                    {"the lists' total length", -3, "true"}};
    auto back = package::parse_marker(package::write_marker(m), "setter-package.yaml");
    // The message calls front() on a list that is empty when the check passes. That works because
    // the streamed part is only evaluated on a failure.
    EXPECT_TRUE(back.faults.empty()) << back.faults.front().text();
    ASSERT_EQ(back.value.edges_left.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.value.edges_left[i].variable, m.edges_left[i].variable);
        EXPECT_EQ(back.value.edges_left[i].from, m.edges_left[i].from);
        EXPECT_EQ(back.value.edges_left[i].reason, m.edges_left[i].reason);
    }
    // A broken entry with the start of its expected fault. The count includes the good entry that
    // the loop puts behind it, so 1 means that the broken one was dropped.
    struct Bad {
        std::string entry, fault;
        size_t read;  // entries read: the bad one too where it is whole
    };
    const std::vector<Bad> bad = {
        {"  - variable: n\n    reason: why\n", "setter-package.yaml:3: edges_left: wants", 1},
        {"  - variable: n\n    from: many\n    reason: why\n",
         "setter-package.yaml:4: edges_left.from: is not a 64-bit integer", 1},
        {"  - variable: n\n    from: 1\n    reason: why\n    color: red\n",
         "setter-package.yaml:6: edges_left.color: is no key of an edges_left entry", 2},
        {"  - [n, 1, why]\n", "setter-package.yaml:3: edges_left: is not a map", 1},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.entry);
        // The good entry stands after the broken one, so it is only read if the reader goes on
        // past a fault.
        std::string text = "problem: stupidcaver\nedges_left:\n" + b.entry +
                           "  - variable: m\n    from: 2\n    reason: kept\n";
        auto r = package::parse_marker(text, "setter-package.yaml");
        ASSERT_FALSE(r.faults.empty());
        // rfind with position 0 tests for a prefix, so the rest of the message may be reworded
        // without touching the row.
        EXPECT_EQ(r.faults.front().text().rfind(b.fault, 0), 0u) << r.faults.front().text();
        // Has to hold before back() is used below, which needs at least one entry.
        ASSERT_EQ(r.value.edges_left.size(), b.read);
        EXPECT_EQ(r.value.edges_left.back().variable, "m");
    }
}

}  // namespace
