/*
 * Turns what the user typed into a program to start, and starts it. find_problem and find_program
 * look names up in the manifest and throw a UsageError when nothing fits. The Program they lead to
 * holds the executable and how it takes its input; run_on stages the run by that and answer_of
 * looks for the answer by it, so both must be given the same Program. After catch_interrupts, a
 * signal sets the shared flag `interrupted` and kills the runs in progress, so callers read the
 * flag after each run.
 */
#include "programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace setter {
namespace {

std::string names_of_problems(const manifest::Manifest& m) {
    std::string s;
    for (const auto& p : m.problems) s += (s.empty() ? "" : ", ") + p.name;
    return s;
}

std::string names_of_solvers(const manifest::Manifest& m, const manifest::Problem* only) {
    std::string s;
    for (const auto& p : m.problems)
        if (!only || &p == only)
            for (const auto& v : p.solvers) s += (s.empty() ? "" : ", ") + v.name;
    return s;
}

}  // namespace

const manifest::Problem& find_problem(const manifest::Manifest& m, const std::string& name) {
    if (const auto* p = m.problem(name)) return *p;
    throw UsageError("no problem named '" + name + "'; the problems are: " + names_of_problems(m));
}

const manifest::Problem* problem_of(const manifest::Manifest& m, const std::string& solver) {
    for (const auto& p : m.problems)
        if (p.solver(solver)) return &p;
    return nullptr;
}

Program find_program(const manifest::Manifest& m, const manifest::Problem* problem,
                     const std::string& arg, bool files) {
    // A solver's name wins over a file of the same name in the working directory, which can still
    // be given as ./name. `problem` is compared by address, so it must point into m.problems and
    // not to a copy.
    for (const auto& p : m.problems) {
        if (problem && &p != problem) continue;
        // A solver's own contract counts here; the argument `files` matters only for a program
        // given by its path.
        if (const auto* s = p.solver(arg)) return Program{s->name, s->binary, s->files()};
    }
    struct stat st {};
    bool exists = stat(arg.c_str(), &st) == 0;
    if (arg.find('/') != std::string::npos || exists) {
        if (!exists) throw UsageError("no file '" + arg + "'");
        if (!S_ISREG(st.st_mode) || access(arg.c_str(), X_OK) != 0)
            throw UsageError("'" + arg + "' is not an executable file");
        // absolute: the run happens in a scratch directory
        return Program{arg, std::filesystem::absolute(arg).string(), files};
    }
    throw UsageError("no solver named '" + arg + "'" +
                     (problem ? " in " + problem->name : std::string()) +
                     " and no such file; the solvers are: " + names_of_solvers(m, problem));
}

proc::Result run_on(const Program& p, const std::string& input, const std::string& dir,
                    double time_limit) {
    proc::Command command;
    command.program = p.path;
    command.argv0 = p.name;
    command.dir = dir;
    command.wall_limit = time_limit;
    manifest::stage_input(command, p.files, input);
    return proc::run(command);
}

std::optional<std::string> answer_of(const Program& p, const proc::Result& r) {
    return manifest::answer_of(p.files, r);
}

double default_time_limit(const manifest::Problem&) {
    return 10;
}

volatile std::sig_atomic_t interrupted = 0;

namespace {
void on_interrupt(int) {
    // Set before the kill, so a caller whose run ends by it already finds the flag set.
    interrupted = 1;
    proc::kill_running();
}
}  // namespace

void catch_interrupts() {
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
}

}  // namespace setter
