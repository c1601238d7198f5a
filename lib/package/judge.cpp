/*
 * Runs a submission on one case and turns what happened into a verdict. The run_case functions
 * build a process command from the limits, stage the input, run it and return a CaseRun. judge and
 * judge_file first let the run itself decide through judge_run, and compare or check the output
 * only when that leaves the verdict open. Compiling keeps one cache of results, shared between
 * threads under a mutex, and parallel_for spreads work over threads. The rest turns validator
 * flags into comparison rules and words times and limits for reports.
 */
#include "judge.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "files.h"
#include "manifest/io.h"

namespace fs = std::filesystem;

namespace package {

namespace {

// The part of the command that the three run_case functions share. The caller still has to stage
// the input, or name the files itself for a streamed run.
proc::Command case_command(const std::string& program, bool files, const RunLimits& limits) {
    proc::Command command;
    command.program = program;
    command.sandbox = limits.sandbox;
    command.fixed_layout = limits.fixed_layout;
    // A working folder of this run alone, as a judge gives it; the sandbox's
    // own holds nothing writable unless the program works with files.
    command.scratch = files || !limits.sandbox;
    command.cpu_limit = limits.cpu_cap;
    command.address_space_mib = limits.memory_mib;
    // A stated wall limit wins, then the CPU cap, then 300 seconds. A cap of 2.5 gives 3 * 3 + 10
    // = 19 seconds, so a program that waits without using CPU time is stopped as well.
    command.wall_limit = limits.wall_limit > 0 ? limits.wall_limit
                         : limits.cpu_cap > 0  ? 3 * std::ceil(limits.cpu_cap) + 10
                                               : 300;
    command.output_limit_mib = limits.output_mib;
    return command;
}

CaseRun run_command(const proc::Command& command, bool files) {
    CaseRun run;
    run.result = proc::run(command);
    const proc::Result& r = run.result;
    auto out = manifest::answer_of(files, r);
    // A missing output and an empty one both leave `output` as ""; only this flag tells them
    // apart.
    run.output_missing = !out.has_value();
    run.output = out.value_or("");
    return run;
}

}  // namespace

CaseRun run_case(const std::string& program, bool files, const std::string& input,
                 const RunLimits& limits) {
    proc::Command command = case_command(program, files, limits);
    manifest::stage_input(command, files, input);
    return run_command(command, files);
}

CaseRun run_case_file(const std::string& program, bool files, const std::string& input_path,
                      const RunLimits& limits) {
    proc::Command command = case_command(program, files, limits);
    manifest::stage_input_file(command, files, input_path);
    return run_command(command, files);
}

CaseRun run_case_streamed(const std::string& program, bool files, const std::string& input_path,
                          const RunLimits& limits) {
    proc::Command command = case_command(program, files, limits);
    // The working folder is made below instead, because the output file in it has to outlive this
    // call.
    command.scratch = false;
    // Shared ownership keeps the folder for as long as a copy of the returned run exists. A
    // sandboxed file program gets it under the parent folder that the sandbox names.
    auto folder = limits.sandbox && files ? std::make_shared<proc::Scratch>(
                                                "setter-case", proc::sandbox_scratch_parent())
                                          : std::make_shared<proc::Scratch>("setter-case");
    // The run's working folder, which a judge gives it, and its output beside it.
    std::string work = folder->path() + "/run", out = folder->path() + "/stdout";
    std::error_code ec;
    if (files || !limits.sandbox) {
        // create_directory gives false on an error and also when the folder is already there, so
        // either one stops the run here.
        if (!std::filesystem::create_directory(work, ec)) throw Error("cannot make " + work);
        command.dir = work;
        // The sandbox's user passes through to its working folder.
        if (limits.sandbox) std::filesystem::permissions(folder->path(), fs::perms(0711), ec);
    }
    if (files) {
        command.copies.push_back({manifest::kInputFile, input_path});
    } else {
        command.stdin_path = input_path;
        // Made empty beforehand, so that there is a file to compare even when the program prints
        // nothing.
        write_text(out, "");
        command.stdout_path = out;
    }
    CaseRun run;
    run.result = proc::run(command);
    run.folder = folder;
    run.output_path = files ? work + "/" + manifest::kOutputFile : out;
    // With `ec` passed, a failed lookup counts as no file instead of throwing. The cleared path
    // makes judge_file fall back to `output`, which is empty here.
    if (files && !std::filesystem::is_regular_file(run.output_path, ec)) {
        run.output_missing = true;
        run.output_path.clear();
    }
    return run;
}

std::string sandbox_refusal(const std::string& command) {
    const std::string& why = proc::sandbox_unavailable();
    // No reason means that the sandbox can be used, and the empty result tells the tool to go on.
    if (why.empty()) return "";
    return command + ": no submission can be run as a judge host runs it here: " + why +
           "; install bubblewrap and allow user namespaces, or give --no-sandbox to run them "
           "unconfined (the report then says so)";
}

std::string sandbox_note(bool sandboxed) {
    return sandboxed ? "Every submission ran as a judge host runs it: in a sandbox that shows it "
                       "the system's files alone, read-only, with no network, and its case on "
                       "standard input."
                     : "Run with --no-sandbox: the submissions ran unconfined, seeing the "
                       "package's files and the network, which a judge host does not give them.";
}

namespace {

// The verdict of the run itself, when it is not decided by its output.
std::optional<Judged> judge_run(const CaseRun& run, double time_limit) {
    // The order of the tests settles runs that fit more than one: the output limit's signal would
    // otherwise count as a crash, and a run stopped for its time may also have ended by a signal.
    const proc::Result& r = run.result;
    // Past RLIMIT_FSIZE a write ends the program by SIGXFSZ.
    if (r.signal == SIGXFSZ) return Judged{Verdict::OLE, "its output passes the output limit"};
    // The comparison with the limit is strict: at a limit of 1.0 a run of exactly 1.0 s goes on to
    // the next test, one of 1.001 s is TLE. A run that was stopped is TLE whatever CPU time it had
    // used.
    if (r.cpu_exceeded || r.timed_out || r.cpu_seconds > time_limit)
        return Judged{Verdict::TLE,
                      r.cpu_exceeded || r.timed_out
                          ? "stopped at " + seconds_text(r.cpu_seconds) + " of CPU time"
                          : seconds_text(r.cpu_seconds) + " of CPU time"};
    if (r.signal != 0 || r.status != 0) {
        std::string why = r.ending();
        auto nl = r.err.find('\n');
        // Without a newline `nl` is npos and all of the error output is taken. Only 160 characters
        // of the first line go into the reason.
        std::string first = r.err.substr(0, nl);
        if (!first.empty()) why += ": " + first.substr(0, 160);
        return Judged{Verdict::RTE, why};
    }
    return std::nullopt;
}

// A default Judged is AC with no reason, which is what matching output gets.
Judged by_output(const cmp::Verdict& v) {
    if (!v.same) return {Verdict::WA, v.reason};
    return {};
}

}  // namespace

Judged judge(const CaseRun& run, double time_limit, const std::string& answer,
             const cmp::Rule& rule) {
    // A run that passed a limit or failed is decided here, even if the output it left is right.
    if (auto j = judge_run(run, time_limit)) return *j;
    return by_output(cmp::compare(answer, run.output, rule));
}

Judged judge_file(const CaseRun& run, double time_limit, const std::string& answer_path,
                  const cmp::Rule& rule) {
    if (auto j = judge_run(run, time_limit)) return *j;
    try {
        // An empty output path means that the output is held as text in the run; otherwise it is
        // read from its file.
        return by_output(cmp::compare(cmp::Source::file(answer_path),
                                      run.output_path.empty() ? cmp::Source::text(run.output)
                                                              : cmp::Source::file(run.output_path),
                                      rule));
    } catch (const std::runtime_error& e) {
        // Read failures of the comparison leave as Error, like the other failures reported here.
        throw Error(e.what());
    }
}

// Text for reports only: compile_with hands over `flags` as separate arguments and does not use
// this string.
std::string Compiler::command() const {
    std::string t = "g++";
    for (const auto& a : flags) t += " " + a;
    return t;
}

const std::vector<Compiler>& judge_compilers(Format format) {
    // DOMjudge's default C++ language names no -std=: the compiler's default
    // (gnu++17 from GCC 11 to 15) applies. DOMjudge runs no input validator.
    static const std::vector<Compiler> legacy = {
        {"DOMjudge", {"-x", "c++", "-Wall", "-O2", "-static", "-pipe"}, false},
        {"Kattis problemtools", {"-O2", "-std=gnu++23", "-static"}, true},
    };
    static const std::vector<Compiler> v2025 = {
        {"BAPCtools", {"-O2", "-std=gnu++23", "-static"}, true},
    };
    // Both lists are static, so the returned reference stays valid after the call.
    return format == Format::Legacy ? legacy : v2025;
}

std::string compilers_text(Format format) {
    std::string t;
    for (const auto& k : judge_compilers(format))
        t += (t.empty() ? "" : "; ") + k.judge + " `" + k.command() + "`";
    return t;
}

Judged judge(const CaseRun& run, double time_limit, const std::string& input,
             const std::string& answer, const Checker& checker) {
    if (auto j = judge_run(run, time_limit)) return *j;
    return by_output(check(checker, cmp::Source::text(input), cmp::Source::text(answer),
                           cmp::Source::text(run.output)));
}

Judged judge_file(const CaseRun& run, double time_limit, const std::string& input_path,
                  const std::string& answer_path, const Checker& checker) {
    if (auto j = judge_run(run, time_limit)) return *j;
    // Unlike the overload that takes a rule, this one lets whatever the checker throws pass
    // through unchanged.
    return by_output(check(checker, cmp::Source::file(input_path), cmp::Source::file(answer_path),
                           run.output_path.empty() ? cmp::Source::text(run.output)
                                                   : cmp::Source::file(run.output_path)));
}

std::string compile_with(const std::string& gxx, const Compiler& compiler,
                         const std::vector<std::string>& sources, const std::string& binary) {
    proc::Command command;
    command.program = gxx;
    command.args = compiler.flags;
    // The sources come after the flags because g++ applies "-x c++" only to the files that follow
    // it.
    command.args.insert(command.args.end(), {"-o", binary});
    command.args.insert(command.args.end(), sources.begin(), sources.end());
    command.wall_limit = 300;
    proc::Result r = proc::run(command);
    if (r.exited_zero()) return "";
    // Any line holding "error" will do, so a linker's "collect2: error" is found too. Without such
    // a line the way g++ ended is the message.
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);)
        if (line.find("error") != std::string::npos) return line;
    return r.ending();
}

std::pair<std::string, std::string> compile_as_judged(const std::vector<std::string>& sources,
                                                      const Compiler& compiler) {
    // Shared by all callers and guarded by `m`: the results so far by key, failures included, and
    // the folder that holds the binaries.
    static std::mutex m;
    static std::map<std::string, std::pair<std::string, std::string>> done;
    static std::unique_ptr<TempDir> bins;
    std::string key;
    // Each part ends in a null byte and one more closes the flags, so {"a", "b"} and {"ab"} give
    // different keys.
    for (const auto& a : compiler.flags) key += a + '\0';
    key += '\0';
    for (const auto& s : sources) {
        std::string text;
        try {
            text = read_text(s);
        } catch (const Error&) {
            // Returned without an entry in the cache, so a later call tries to read the file
            // again.
            return {"", "cannot read " + s};
        }
        // The name without its folder, so the same sources and headers in two folders share one
        // binary.
        key += fs::path(s).filename().string() + '\0' + text + '\0';
    }
    // The headers beside the sources, which they may include by plain name.
    std::set<fs::path> dirs;
    for (const auto& s : sources) dirs.insert(fs::path(s).parent_path());
    for (const auto& d : dirs) {
        std::error_code ec;
        std::vector<fs::path> headers;
        for (const auto& e : fs::directory_iterator(d, ec)) {
            std::string x = e.path().extension().string();
            if (x == ".h" || x == ".hpp" || x == ".hh" || x == ".hxx") headers.push_back(e.path());
        }
        // Directory order is unspecified; without sorting, the same headers could give different
        // keys.
        std::sort(headers.begin(), headers.end());
        for (const auto& h : headers) {
            try {
                key += h.filename().string() + '\0' + read_text(h.string()) + '\0';
            } catch (const Error&) {
            }
        }
    }
    std::string binary;
    {
        std::lock_guard<std::mutex> lock(m);
        if (auto it = done.find(key); it != done.end()) return it->second;
        if (!bins)
            bins = std::make_unique<TempDir>(fs::temp_directory_path().string(), "setter-build");
        // Calls running at once may see the same size, but their `key` variables have different
        // addresses. Once a call has stored its result the size has grown, so an address used
        // again later cannot repeat an old name.
        binary = bins->path() + "/" + std::to_string(done.size()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(&key));
    }
    std::pair<std::string, std::string> result;
    std::string gpp = proc::find_program("g++");
    if (gpp.empty()) {
        result = {"", "no g++ on the PATH"};
    } else {
        // The lock is not held while g++ runs, so other threads can look up results or compile
        // meanwhile.
        std::string err = compile_with(gpp, compiler, sources, binary);
        result = err.empty() ? std::pair<std::string, std::string>{binary, ""}
                             : std::pair<std::string, std::string>{"", err};
    }
    std::lock_guard<std::mutex> lock(m);
    done[key] = result;
    return result;
}

void parallel_for(size_t n, int jobs, const std::function<void(size_t)>& fn) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr first;
    std::mutex m;
    auto work = [&] {
        for (;;) {
            // Taking an index is one atomic step, so no two threads get the same one. After a
            // failure the calls in progress finish and each thread stops at its next turn.
            size_t i = next++;
            if (i >= n || failed) return;
            try {
                fn(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m);
                if (!first) first = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    // At least one thread when `jobs` is 0 or less, and no more than there are items: 3 items with
    // 8 jobs start 3 threads, and no items start none.
    size_t count = std::min(n, static_cast<size_t>(std::max(1, jobs)));
    for (size_t t = 0; t < count; ++t) threads.emplace_back(work);
    // Joining must come before the rethrow, because the threads use this function's locals by
    // reference.
    for (auto& t : threads) t.join();
    if (first) std::rethrow_exception(first);
}

int default_jobs() {
    unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may give 0 when the count is unknown. That and a single core both end
    // as 1; 8 cores give 4.
    return std::max(1, static_cast<int>(n / 2));
}

int measuring_jobs(int asked) {
    int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // On 8 cores, 16 asked gives 8, and 0 or less gives the default of 4.
    return asked <= 0 ? default_jobs() : std::min(asked, cores);
}

bool sanitized_build() {
#ifdef PACKAGE_SANITIZED
    return true;
#else
    return false;
#endif
}

cmp::Rule package_rule(const cmp::Rule& problem_rule) {
    cmp::Rule r = problem_rule;
    // Only the byte mode is replaced; a rule in another mode is returned as it came.
    if (r.mode == cmp::Rule::Mode::Bytes) {
        r = cmp::Rule::tokens();
        r.case_sensitive = problem_rule.case_sensitive;
    }
    return r;
}

cmp::Rule rule_from_flags(const std::vector<std::string>& flags) {
    cmp::Rule r = cmp::Rule::tokens();
    for (size_t i = 0; i < flags.size(); ++i) {
        const std::string& f = flags[i];
        // Takes the next element as the flag's value and moves `i` onto it, so that the loop does
        // not read the value as a flag. Each call uses up one element.
        auto value = [&]() {
            if (i + 1 >= flags.size()) throw Error("output validator flag " + f + " wants a value");
            const std::string& v = flags[++i];
            char* end = nullptr;
            double x = std::strtod(v.c_str(), &end);
            // The number must use up the whole text, so "1e-6x" is refused. Written as !(x >= 0),
            // the test refuses NaN along with negative numbers.
            if (end != v.c_str() + v.size() || !(x >= 0))
                throw Error("output validator flag " + f + ": \"" + v + "\" is not a tolerance");
            return x;
        };
        if (f == "case_sensitive") {
            r.case_sensitive = true;
        } else if (f == "space_change_sensitive") {
            r.space_change_sensitive = true;
        } else if (f == "float_tolerance") {
            // Sets both tolerances, and a later flag can replace one: "float_tolerance 1e-6
            // float_absolute_tolerance 1e-3" leaves 1e-6 relative and 1e-3 absolute.
            r.float_absolute_tolerance = r.float_relative_tolerance = value();
        } else if (f == "float_absolute_tolerance") {
            r.float_absolute_tolerance = value();
        } else if (f == "float_relative_tolerance") {
            r.float_relative_tolerance = value();
        } else {
            throw Error("unknown output validator flag \"" + f + "\"");
        }
    }
    return r;
}

std::string seconds_text(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", s);
    return buf;
}

std::string limit_text(double s) {
    char buf[64];
    // Tries one digit, then more, until the text reads back as the value: 2 gives "2.0", while
    // 0.25 fails with one digit and stops at two. If none matches, the text with 8 digits stands.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*f", digits, s);
        if (std::fabs(std::atof(buf) - s) <= 1e-12 * std::max(1.0, std::fabs(s))) break;
    }
    return std::string(buf) + " s";
}

}  // namespace package
