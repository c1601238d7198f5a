/*
 * Turns a ValidatorTable into gtest cases that run the problem's validator as a process and
 * compare its exit status and output with the table. register_validator_tests puts the table
 * behind a shared pointer and hands closures to add, which wraps each in a Check; the checks
 * themselves run later, when gtest does. The closures share that one const table, so no test can
 * change what another sees. list_lines stands apart: it runs the validator once and filters its
 * bounds report.
 */
#include "validator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "battery.h"
#include "outcome.h"
#include "package/bounds.h"
#include "package/plan.h"
#include "process/process.h"
#include "run.h"

namespace harness {
namespace {

using Table = std::shared_ptr<const ValidatorTable>;

std::string validator(const ValidatorTable& t) {
    return "validators/" + t.problem;
}

// One line "<problem>: ", the shape, then a reason.
bool is_refusal_line(const std::string& err, const ValidatorTable& t) {
    const std::string head = t.problem + ": ";
    // The first newline must be the last byte, which rules out both a second line and an
    // unfinished one. Empty err already fails the prefix comparison, so size() - 1 isn't reached
    // with size 0.
    if (err.compare(0, head.size(), head) != 0 || err.find('\n') != err.size() - 1) return false;
    size_t i = head.size();
    for (char c : t.shape) {
        if (c == '#') {
            // '#' takes the longest run of digits and needs at least one. With shape "token #: ",
            // the text "token 12: " matches and "token : " doesn't.
            const size_t digits = i;
            while (i < err.size() && std::isdigit(static_cast<unsigned char>(err[i]))) ++i;
            if (i == digits) return false;
        } else if (i < err.size() && err[i] == c) {
            ++i;
        } else {
            return false;
        }
    }
    // Something must stand between the shape and the final newline: a line that ends right after
    // the shape has i + 1 == err.size() and is rejected for lack of a reason.
    return i + 1 < err.size();
}

// Exit 42 and silence, or exit 43 and exactly the one line.
::testing::AssertionResult judged(const ValidatorTable& t, const ValidatorRow& row) {
    const Run r = run_stdin(validator(t), row.input);
    if (auto clean = ended_cleanly(r); !clean) return clean;
    const std::string line = t.problem + ": " + row.refusal;
    const bool ok = r.out.empty() && (row.refusal.empty() ? r.status == 42 && r.err.empty()
                                                          : r.status == 43 && r.err == line + "\n");
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << (row.refusal.empty() ? "exit 42" : "exit 43, " + line) << "\n"
           << r.describe();
}

void judges_the_battery(const ValidatorTable& t) {
    // Starts as a copy of the expected valid names and loses each one met in the battery. What is
    // left names no entry, so a misspelt name fails instead of going unnoticed.
    std::set<std::string> unnamed = t.valid_battery;
    for (const auto& bad : malformed_battery()) {
        unnamed.erase(bad.name);
        const Run r = run_stdin(validator(t), bad.text);
        // A fatal failure returns from this function, so the later entries and the check of
        // leftover names don't run.
        ASSERT_TRUE(ended_cleanly(r)) << bad.name;
        if (t.valid_battery.count(bad.name)) {
            EXPECT_EQ(r.status, 42) << bad.name << "\n" << r.describe();
        } else {
            EXPECT_EQ(r.status, 43) << bad.name << "\n" << r.describe();
            EXPECT_TRUE(is_refusal_line(r.err, t)) << bad.name << "\n" << r.describe();
        }
    }
    for (const auto& name : unnamed) ADD_FAILURE() << name << " is no entry of the battery";
}

// The refused rows are the files of invalid/ and the cases of invalid.plan
// (the large ones, written by export from their lines), one each.
void invalid_files_are_the_refused_rows(const ValidatorTable& t) {
    const auto problem_dir = std::filesystem::path(PROBLEMS_DIR) / t.problem;
    const auto dir = problem_dir / "invalid";
    // Holds functions rather than texts, so an input is read or generated only when a row asks for
    // it.
    std::map<std::string, std::function<std::string()>> inputs;  // file name: its text
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        inputs[entry.path().filename().string()] = [path = entry.path()] {
            std::ifstream f(path, std::ios::binary);
            std::ostringstream text;
            text << f.rdbuf();
            return text.str();
        };
    const std::string plan = package::invalid_plan_file(problem_dir.string());
    if (std::filesystem::exists(plan))
        for (const auto& c : package::read_plan(plan, t.problem, problem_dir.string(), true)) {
            const std::string file = c.name + ".in";
            EXPECT_FALSE(inputs.count(file)) << file << " is in invalid/ and in " << plan;
            // The case is captured by copy because the function is called after this loop, when c
            // no longer exists.
            inputs[file] = [c, t, problem_dir] {
                return package::case_input(c, t.problem, problem_dir.string());
            };
        }
    for (const auto& row : t.rows) {
        if (row.refusal.empty()) continue;
        const std::string file = row.name + ".in";
        auto it = inputs.find(file);
        if (it == inputs.end()) {
            ADD_FAILURE() << file << " is missing in " << dir << " and in " << plan;
            continue;
        }
        // Compares inside EXPECT_TRUE, so a mismatch reports the file name without printing two
        // possibly large inputs.
        EXPECT_TRUE(it->second() == row.input) << file << " differs from its row";
        // Removing the match leaves only unclaimed files for the last loop. It also means that a
        // second refused row of the same name is reported as missing.
        inputs.erase(it);
    }
    for (const auto& extra : inputs)
        ADD_FAILURE() << extra.first << " of " << dir << " or " << plan << " is no refused row";
}

// Lets a plain closure serve as a gtest test body, so tests can be registered at run time from
// table rows.
class Check : public ::testing::Test {
  public:
    explicit Check(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

  private:
    std::function<void()> body_;
};

// The factory's declared return type is ::testing::Test*, which gives every test added here the
// same fixture class, as gtest demands within a suite. gtest deletes the Check it gets.
void add(const std::string& suite, const std::string& name, std::function<void()> body) {
    ::testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ::testing::Test* { return new Check(body); });
}

}  // namespace

std::string list_lines(const std::string& problem, const std::string& input) {
    proc::Command c;
    c.program = (std::filesystem::path(SOLVER_BIN_DIR) / "validators" / problem).string();
    c.stdin_text = input;
    c.env = proc::sanitizer_env();
    c.env.emplace_back(package::bounds_variable(), "bounds.txt");
    c.read_back = {"bounds.txt"};
    proc::Result r = proc::run(c);
    // A report that wasn't read back counts as empty text, so the result is then "".
    std::istringstream report(r.files["bounds.txt"].value_or(""));
    std::string lists;
    for (std::string line; std::getline(report, line);)
        if (line.rfind("list ", 0) == 0) lists += line + "\n";
    return lists;
}

bool register_validator_tests(ValidatorTable table) {
    const Table t = std::make_shared<const ValidatorTable>(std::move(table));
    // Closures capture the shared pointer and an index, both by value, since they run after this
    // function has returned.
    for (size_t i = 0; i < t->rows.size(); ++i)
        add("Table/Validator", "JudgesTheInstance/" + t->rows[i].name,
            [t, i] { EXPECT_TRUE(judged(*t, t->rows[i])); });
    add("ValidatorBattery", "JudgesEachText", [t] { judges_the_battery(*t); });
    add("ValidatorInvalidFiles", "AreTheRefusedRows",
        [t] { invalid_files_are_the_refused_rows(*t); });
    return true;
}

}  // namespace harness
