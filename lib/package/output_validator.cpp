/*
 * Runs a problem's own output validator as a child process and turns its ending into a verdict or
 * a ValidatorFault. Judging goes through check, which takes a Checker and picks either that run or
 * the default comparison; checker_of fills the Checker from the manifest. For a package on disk,
 * output_validator_folder locates the sources and package_output_validator builds them into an
 * OutputValidator for the same kind of run.
 */
#include "output_validator.h"

#include <filesystem>

#include "files.h"
#include "judge.h"
#include "process/process.h"

namespace fs = std::filesystem;

namespace package {

namespace {

// The path of a source: its own file, or its text written into `dir`.
std::string path_of(const cmp::Source& s, const std::string& dir, const char* name) {
    if (s.is_file()) return fs::absolute(s.path()).string();  // it runs in a folder of its own
    // The validator takes input and answer by path, so a text needs a file; the two share one
    // folder and must get different names.
    std::string path = dir + "/" + name;
    write_text(path, std::string(s.text()));
    return path;
}

}  // namespace

Validated run_output_validator(const OutputValidator& v, const cmp::Source& input,
                               const cmp::Source& answer, const cmp::Source& output) {
    proc::Scratch work("setter-output-validator");
    const std::string feedback = work.path() + "/feedback", run = work.path() + "/run";
    std::error_code ec;
    // create_directory also gives false for a folder that is already there, so a run cannot start
    // on feedback left by another.
    if (!fs::create_directory(feedback, ec) || !fs::create_directory(run, ec))
        throw Error("cannot make the validator's folders in " + work.path());
    proc::Command command;
    command.program = v.program;
    command.args = {path_of(input, work.path(), "input"), path_of(answer, work.path(), "answer"),
                    feedback + "/"};
    command.args.insert(command.args.end(), v.args.begin(), v.args.end());
    if (output.is_file())
        command.stdin_path = fs::absolute(output.path()).string();
    else
        command.stdin_text = std::string(output.text());
    // Kept apart from the feedback folder, so files the validator drops in its working folder do
    // not mix with its message.
    command.dir = run;
    command.wall_limit = v.wall_limit;
    proc::Result r;
    try {
        r = proc::run(command);
    } catch (const std::runtime_error& e) {
        throw ValidatorFault("the output validator " + v.program + " cannot be run: " + e.what());
    }
    // Read before the ending is looked at, so that a hang, a crash or an odd status can quote it
    // too; an unreadable file counts as no message.
    std::string message;
    const std::string judge_message = feedback + "/judgemessage.txt";
    if (fs::is_regular_file(judge_message, ec)) {
        try {
            message = first_line(read_text(judge_message));
        } catch (const Error&) {
        }
    }
    if (message.empty()) message = first_line(r.err);
    const std::string said = message.empty() ? "" : ": " + message;
    // Tested before the signal: a killed process may carry one as well and would be reported as a
    // crash.
    if (r.timed_out)
        throw ValidatorFault("the output validator hangs: killed after " +
                             std::to_string(static_cast<int>(v.wall_limit)) + " s of wall time" +
                             said);
    if (r.signal != 0) throw ValidatorFault("the output validator crashes: " + r.ending() + said);
    if (r.status == 42) return {true, message};
    if (r.status == 43) return {false, message};
    throw ValidatorFault("the output validator exits with status " + std::to_string(r.status) +
                         ", neither 42 (accepted) nor 43 (wrong answer)" + said);
}

std::string outcome_of(const OutputValidator& v, const cmp::Source& input,
                       const cmp::Source& answer, const cmp::Source& output) {
    // Only a ValidatorFault becomes words; another Error, such as a scratch folder that cannot be
    // made, still reaches the caller.
    try {
        auto r = run_output_validator(v, input, answer, output);
        return r.accepted ? "accepted" : "wrong: " + r.message;
    } catch (const ValidatorFault& e) {
        return std::string("fault: ") + e.what();
    }
}

std::string Checker::describe() const {
    if (validator) return "the problem's output validator";
    return rule.describe();
}

Checker checker_of(const manifest::Problem& p) {
    Checker c{p.compare, std::nullopt};
    if (!p.output_validator.empty())
        c.validator = OutputValidator{p.output_validator, p.output_validator_args};
    return c;
}

cmp::Verdict check(const Checker& c, const cmp::Source& input, const cmp::Source& answer,
                   const cmp::Source& output) {
    if (!c.validator) {
        // A failed comparison is rethrown as Error, the type ValidatorFault also derives from, so
        // one catch covers both ways of judging.
        try {
            return cmp::compare(answer, output, c.rule);
        } catch (const std::runtime_error& e) {
            throw Error(e.what());
        }
    }
    Validated v = run_output_validator(*c.validator, input, answer, output);
    // An empty Verdict means a right answer, so the message of an accepting validator is dropped
    // here.
    if (v.accepted) return {};
    return {false, "rejected by the output validator" +
                       (v.message.empty() ? std::string() : ": " + v.message)};
}

std::string output_validator_folder(const std::string& root, Format format) {
    std::error_code ec;
    if (format == Format::V2025_09)
        return fs::is_directory(fs::path(root) / "output_validator", ec) ? "output_validator" : "";
    const fs::path all = fs::path(root) / "output_validators";
    if (!fs::is_directory(all, ec)) return "";
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(all, ec))
        folders.push_back(e.path().filename().string());
    // Entries of every kind are counted: a stray file beside the validator's folder makes two and
    // throws, as does an empty folder. The size is tested first, so folders[0] exists when it is
    // read.
    if (folders.size() != 1 || !fs::is_directory(all / folders[0], ec))
        throw Error("output_validators/ holds " + std::to_string(folders.size()) +
                    " entries: one folder, the validator's, is wanted");
    return "output_validators/" + folders[0];
}

std::optional<OutputValidator> package_output_validator(const std::string& root, Format format) {
    const std::string folder = output_validator_folder(root, format);
    if (folder.empty()) return std::nullopt;
    std::vector<std::string> sources;
    for (const auto& rel : files_under((fs::path(root) / folder).string()))
        if (fs::path(rel).extension() == ".cpp")
            sources.push_back((fs::path(root) / folder / rel).string());
    if (sources.empty()) throw Error(folder + ": no .cpp source of the output validator");
    // Built as the format's first judge builds a submission.
    auto [binary, error] = compile_as_judged(sources, judge_compilers(format).front());
    if (binary.empty()) throw Error(folder + ": the output validator does not build: " + error);
    // The arguments stay empty: those a package states in its yaml files are not read here.
    return OutputValidator{binary, {}};
}

}  // namespace package
