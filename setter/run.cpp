// setter run PROGRAM [INPUT]: one run of a solver, or of any executable, on an
// instance; the answer on standard output, and on standard error how the run
// ended and what it cost. With --check, the reference's answer beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "commands.h"
#include "compare/compare.h"
#include "package/output_validator.h"
#include "programs.h"

namespace setter {
namespace {

// The command line of `setter run`. An empty input means standard input, an empty problem that
// none was named, and a time_limit of 0 that there is no limit.
struct RunOptions {
    std::string program, input, problem;
    bool files = false, check = false, sandbox = false;
    double time_limit = 0;
};

// KiB as MiB with one decimal: 1536 gives "1.5 MiB".
std::string mib(long kib) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MiB", static_cast<double>(kib) / 1024);
    return buf;
}

std::string cost(const proc::Result& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "cpu %.3f s, wall %.3f s, peak resident %s", r.cpu_seconds,
                  r.wall_seconds, mib(r.peak_kib).c_str());
    return buf;
}

// The instance as a file the runs read: the input file itself, or standard
// input when it is one; otherwise (a pipe, a terminal) standard input copied
// to a file in `scratch` a block at a time. Never held in memory here.
std::string input_file(const RunOptions& o, std::optional<proc::Scratch>& scratch) {
    if (!o.input.empty()) {
        // Opened only to report an unreadable file as a usage error before anything runs; the runs
        // are given the path.
        std::ifstream f(o.input, std::ios::binary);
        if (!f) throw UsageError("cannot read the input file '" + o.input + "'");
        return o.input;
    }
    struct stat st {};
    // Opening this path gives a regular file from its first byte, so the reference's run can read
    // the same instance after the program's.
    if (fstat(0, &st) == 0 && S_ISREG(st.st_mode)) return "/proc/self/fd/0";
    // The caller owns `scratch`, so the copy is still there for both runs after this function
    // returns.
    scratch.emplace("setter-run-input");
    std::string path = scratch->path() + "/input";
    std::ofstream f(path, std::ios::binary);
    char block[1 << 16];
    for (;;) {
        ssize_t n = read(0, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw UsageError("cannot read standard input: " + std::string(strerror(errno)));
        if (n == 0) break;
        f.write(block, n);
    }
    // Closing flushes the last block, so the test after it also catches a full disk.
    f.close();
    if (!f) throw UsageError("cannot write " + path);
    return path;
}

// Unlike run_on it hands over the path of the instance, not its text. The program and the
// reference both go through here, under the same time limit and sandbox.
proc::Result run_once(const Program& p, const RunOptions& o, const std::string& input) {
    proc::Command command;
    command.program = p.path;
    command.argv0 = p.name;
    command.wall_limit = o.time_limit;
    command.sandbox = o.sandbox;
    manifest::stage_input_file(command, p.files, input);
    return proc::run(command);
}

// Settles which program runs and by which problem's contract, refuses options that don't fit, then
// runs, reports and, with --check, judges. The result is the exit status: 0 for success, 1 for a
// failed run or check, 130 after an interrupt.
int run_command(const RunOptions& o, const manifest::Manifest& m) {
    const manifest::Problem* problem = o.problem.empty() ? nullptr : &find_problem(m, o.problem);
    Program p = find_program(m, problem, o.program, o.files);
    const manifest::Problem* own = problem_of(m, p.name);
    bool by_path = p.name == o.program && !own;
    if (!by_path && o.files)
        throw UsageError("--files is for a program given by its path; " + p.name + " is a solver");
    // A program given by its path has no contract of its own, so it takes that of --problem;
    // --files is then needless, and refused if the problem reads standard input.
    if (by_path && problem) {
        bool problem_files = problem->files();
        if (o.files && !problem_files)
            throw UsageError("--files: " + problem->name + " reads standard input");
        p.files = problem_files;
    }
    // A solver brings its own problem, so --check works without --problem; a path alone leaves the
    // problem null, which the next line refuses.
    if (!problem) problem = by_path ? nullptr : own;
    if (o.check && !problem) throw UsageError("--check needs the problem: give --problem P");
    if (o.time_limit < 0) throw UsageError("--time-limit must not be negative");
    if (o.sandbox && !proc::sandbox_unavailable().empty())
        throw UsageError("--sandbox: " + proc::sandbox_unavailable());

    std::optional<proc::Scratch> scratch;
    const std::string text = input_file(o, scratch);

    // Called only after the input is read: until then an interrupt ends the process in the default
    // way, whereas the copying loop never looks at the flag and would go on reading.
    catch_interrupts();
    proc::Result r = run_once(p, o, text);
    auto answer = answer_of(p, r);
    if (answer) std::fwrite(answer->data(), 1, answer->size(), stdout);
    // Flushed before the report, so that the answer comes first where both streams go to one
    // terminal.
    std::fflush(stdout);
    std::cerr << r.err;
    if (p.files && !answer) std::cerr << p.name << ": wrote no " << kOutputFile << "\n";
    std::cerr << p.name << ": " << r.ending() << "; " << cost(r) << "\n";
    // 130 is the shell's status for a program ended by SIGINT (128 + 2). The report above is still
    // printed, but a killed run is not checked.
    if (interrupted) return 130;
    bool ok = r.exited_zero();

    if (o.check) {
        const auto* ref_solver = problem->solver(problem->reference);
        Program ref{ref_solver->name, ref_solver->binary, ref_solver->files()};
        proc::Result rr = run_once(ref, o, text);
        if (interrupted) return 130;
        auto want = answer_of(ref, rr);
        const package::Checker checker = package::checker_of(*problem);
        std::string by = " (" + checker.describe() + ")";
        // Without a reference answer there is nothing to judge by, so the check fails whatever the
        // program printed.
        if (!rr.exited_zero() || !want) {
            std::cerr << "check: the reference " << ref.name << " gives no answer: " << rr.ending()
                      << "\n";
            return 1;
        }
        if (!ok || !answer) {
            std::cerr << "check: no answer to compare with " << ref.name << "'s\n";
            return 1;
        }
        cmp::Verdict v;
        try {
            // The input given as its file (this process's standard input named by
            // its pid, which the validator's own /proc/self would not be); the
            // reference's answer is the jury's.
            const std::string input = text.rfind("/proc/self/", 0) == 0
                                          ? "/proc/" + std::to_string(getpid()) + text.substr(10)
                                          : text;
            // For standard input given as a file and pid 4321, `input` is "/proc/4321/fd/0":
            // substr(10) drops "/proc/self" and keeps "/fd/0".
            v = package::check(checker, cmp::Source::file(input), cmp::Source::text(*want),
                               cmp::Source::text(*answer));
        } catch (const package::ValidatorFault& e) {
            std::cerr << "check: no verdict: " << e.what() << "\n";
            return 1;
        }
        // An output validator accepts or rejects the answer by itself, so v.reason is printed as
        // its verdict; a plain comparison can only say that the two answers differ.
        if (checker.validator) {
            std::cerr << "check: " << (v.same ? "accepted" : v.reason)
                      << " (the problem's output validator, " << ref.name
                      << "'s answer as the jury's)\n";
            ok = ok && v.same;
        } else if (v.same) {
            std::cerr << "check: the same answer as " << ref.name << by << "\n";
        } else {
            std::cerr << "check: differs from " << ref.name << by << ": " << v.reason << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

}  // namespace

void add_run_command(CLI::App& app, const ManifestSource& manifest) {
    // Shared with the callback, which runs after this function has returned.
    auto o = std::make_shared<RunOptions>();
    auto* sub = app.add_subcommand(
        "run",
        "Run one program on an instance: the answer on standard output; how it ended, "
        "its CPU and wall time and peak resident memory on standard error");
    sub->add_option("PROGRAM", o->program, "A solver's name, or the path of any executable")
        ->required();
    sub->add_option("INPUT", o->input, "The instance file (default: standard input)");
    sub->add_option("--problem", o->problem,
                    "The problem whose contract a program given by path follows");
    sub->add_flag("--files", o->files,
                  "The program reads roses.in and writes roses.out (run in a scratch directory)");
    sub->add_flag("--check", o->check,
                  "Compare the answer with the reference solver's, by the problem's comparison");
    sub->add_flag("--sandbox", o->sandbox,
                  "Run as a judge host runs a submission: in a sandbox that shows it the "
                  "system's files alone, read-only, with no network");
    sub->add_option("--time-limit", o->time_limit,
                    "Kill the run after this many seconds of wall time (default: none)");
    // Thrown for status 0 too, as the way the exit status leaves the parser. manifest() is called
    // only when the command runs, not when it is registered.
    sub->callback([o, manifest] { throw CLI::RuntimeError(run_command(*o, manifest())); });
}

}  // namespace setter
