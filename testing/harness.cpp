/*
 * Runs a solver binary in a child process and judges what it did. A Job says what the solver reads
 * and how its files are staged; run() checks the staging, lays out a temporary directory, forks,
 * waits up to the time limit and collects output, status and resource use in a Run. The checks
 * ended_cleanly and gives then compare that Run with what a test wants, and Run::describe supplies
 * the text of a failure. Staging that this machine cannot provide leaves a reason in Run::skipped,
 * which the checks turn into a skipped test.
 */
#include "harness.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace harness {
namespace {

// Binary mode writes the bytes as they are, zero bytes included. An empty text still creates the
// file, so a solver can meet an empty input as distinct from an absent one.
void write_file(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

// Gives nullopt when the file cannot be opened. For an empty file the insertion only sets a fail
// flag on `s`, and s.str() is still "", so absent and empty stay apart for the checks on
// roses.out.
std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A fresh directory that removes itself.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string, and `path` is taken
        // from it only afterwards.
        std::string tmpl = (fs::temp_directory_path() / "solver-run.XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp: " + std::string(strerror(errno)));
        path = tmpl;
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing, which would end the test
        // program if another exception were already on its way.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Waits for the child up to `limit` seconds; true if it ended by then.
bool wait_until_ended(pid_t pid, double limit) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    // Called by number through syscall. A kernel that does not know it returns -1, which leads to
    // the polling loop further down.
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The time left is cut to whole milliseconds, so a remainder below 1 ms counts as
            // expired. The test must come before poll, which takes a negative timeout as a wait
            // without end.
            if (left.count() <= 0) break;
            pollfd p{pidfd, POLLIN, 0};
            int rc = poll(&p, 1, static_cast<int>(left.count()));
            if (rc > 0) {
                close(pidfd);
                // A readable pidfd means that the child has ended, but it is not reaped here:
                // run() still needs wait4 to get its status and resource use.
                return true;
            }
            if (rc < 0 && errno != EINTR) break;
        }
        close(pidfd);
        return false;
    }
    // No pidfd: poll the child's state.
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG, waitid also returns 0 when no child has ended. The zeroed si_pid tells the
        // two cases apart. WNOWAIT leaves the child to be reaped by run().
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Keeps a missing text apart from an empty one: "(absent)" against "(0 bytes)" and a pair of
// quotes. The size is that of the whole text, even where the preview is cut.
std::string shown(const std::optional<std::string>& text) {
    if (!text) return "(absent)";
    return "(" + std::to_string(text->size()) + " bytes) \"" + preview(*text) + "\"";
}

// Takes from this process, and from the program it executes, the capability
// that lets root write where the permission bits forbid it: a read-only
// directory then holds for root too. A no-op for other users.
bool drop_permission_override() {
    if (geteuid() != 0) return true;
    // The bounding set limits what root gets back at exec; the current sets
    // are cut as well, for the probe below.
    if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) return false;
    // Version 3 of this interface describes 64 capabilities in two 32-bit words, hence the array
    // of two. The sets are read first and written back with one bit cleared, so the other
    // capabilities stay as they were.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const uint32_t bit = 1u << CAP_DAC_OVERRIDE;  // below 32: in the first word
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

// Whether a read-only working directory keeps a run from creating files
// there, tried once in a child process.
const std::string& read_only_dir_unavailable() {
    // Returns an empty string when the read-only directory holds, otherwise the reason for a skip.
    // The static makes the probe run once per process, and later calls reuse its answer.
    static const std::string reason = []() -> std::string {
        std::string tmpl = (fs::temp_directory_path() / "solver-probe.XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return "no temporary directory for the probe";
        const std::string file = tmpl + "/probe";
        chmod(tmpl.c_str(), 0555);
        pid_t pid = fork();
        // The child reports by exit status: 0 when creating the file was refused with EACCES, 1
        // when it was not, 2 when the capability could not be dropped. It drops the capability in
        // itself only, so the parent keeps its rights. _exit leaves the parent's buffered output
        // and exit handlers alone.
        if (pid == 0) {
            if (!drop_permission_override()) _exit(2);
            int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0644);
            _exit(fd < 0 && errno == EACCES ? 0 : 1);
        }
        int st = 0;
        // After a failed fork pid is -1, and waitpid(-1) would wait for any child of the test
        // process, so the loop asks for pid > 0 first.
        while (pid > 0 && waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        // Deleting an entry needs write permission on its directory, so this is restored before
        // remove_all, in case the probe did create its file.
        chmod(tmpl.c_str(), 0755);
        std::error_code ec;
        fs::remove_all(tmpl, ec);
        if (pid < 0) return "cannot fork the probe";
        if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return "";
        if (WIFEXITED(st) && WEXITSTATUS(st) == 2)
            return "running as root without the right to drop CAP_DAC_OVERRIDE, so a "
                   "read-only directory would not hold";
        return "a read-only directory does not keep this user from creating files in it";
    }();
    return reason;
}

std::string place_name(Place p) {
    switch (p) {
        case Place::File:
            return "a file";
        case Place::Directory:
            return "a directory";
        case Place::FullDevice:
            return "the full device /dev/full";
    }
    return "?";
}

// The staging in words, for messages; empty for plain files.
std::string staging_text(const Job& job) {
    const Staging& st = job.staging;
    std::vector<std::string> parts;
    const std::string input = job.files ? "roses.in" : "standard input";
    const std::string answer = job.files ? "roses.out" : "standard output";
    if (st.input != Place::File) parts.push_back(input + " is " + place_name(st.input));
    if (st.answer != Place::File)
        parts.push_back(answer + " is " +
                        (job.files && st.answer == Place::FullDevice ? "a link to " : "") +
                        place_name(st.answer));
    if (st.answer_before) parts.push_back(answer + " before the run: " + shown(st.answer_before));
    if (st.read_only_dir) parts.push_back("the working directory is read-only");
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : "; ") + p;
    return text;
}

// Refuses a staging that cannot stand for this kind of solver.
void check_staging(const Job& job) {
    // These are mistakes in a test's table, not in a solver, so they throw std::logic_error
    // instead of giving a failed Run. run() calls this before it creates anything, and its later
    // steps rely on the excluded combinations.
    const Staging& st = job.staging;
    auto refuse = [&](const std::string& why) { throw std::logic_error(job.solver + ": " + why); };
    if (st.input == Place::FullDevice) refuse("the full device is a place for the answer only");
    if (st.input == Place::Directory && job.files && job.roses_in)
        refuse("roses.in cannot be a directory and hold a text");
    if (!job.files && st.answer == Place::Directory)
        refuse("standard output cannot be a directory");
    if (!job.files && st.answer_before)
        refuse("standard output is a fresh file: nothing stands there before the run");
    if (st.answer_before && st.answer != Place::File)
        refuse("an answer file from before needs the answer to go to a file");
}

// Searches standard error for the marks that the sanitizers print, so a report is caught even if
// the process then ended with an ordinary exit status.
bool has_sanitizer_report(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                             "UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// With HARNESS_RECORD_DIR set, every small input a test gives a solver is
// kept as <dir>/<solver>/<hash>: the fuzzing campaign's seed corpus.
void record_input(const Job& job) {
    const char* dir = std::getenv("HARNESS_RECORD_DIR");
    if (!dir || !*dir) return;
    // A file-based job without roses.in has no text to keep.
    if (job.files && !job.roses_in) return;
    const std::string& text = job.files ? *job.roses_in : job.stdin_text;
    if (text.size() > 4096) return;
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    // The name depends on the content alone, so the same input given twice to a solver lands in
    // one file. Unsigned bytes matter here: a negative char would be widened with its sign and
    // change the hash.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    // Sixteen hexadecimal digits and the closing zero byte.
    char name[17];
    snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    std::error_code ec;
    // An error here is not looked at; if the directory is missing, write_file cannot open its file
    // and throws.
    fs::create_directories(fs::path(dir) / job.solver, ec);
    write_file(fs::path(dir) / job.solver / name, text);
}

}  // namespace

// Makes any bytes printable on one line. The limit counts bytes before escaping, so the result can
// be longer: a byte shown as \x00 takes four characters.
std::string preview(const std::string& text, size_t limit) {
    auto escape = [](const std::string& part) {
        std::string r;
        // Unsigned, so that bytes from 128 up fail the printable test as large values and are
        // shown with two hexadecimal digits.
        for (unsigned char c : part) {
            switch (c) {
                case '\n':
                    r += "\\n";
                    break;
                case '\r':
                    r += "\\r";
                    break;
                case '\t':
                    r += "\\t";
                    break;
                case '"':
                    r += "\\\"";
                    break;
                case '\\':
                    r += "\\\\";
                    break;
                default:
                    if (c < 32 || c >= 127) {
                        char buf[8];
                        snprintf(buf, sizeof buf, "\\x%02x", c);
                        r += buf;
                    } else {
                        r += static_cast<char>(c);
                    }
            }
        }
        return r;
    };
    if (text.size() <= limit) return escape(text);
    // With a limit of 200 and a text of 1000 bytes, head is 133 and tail 66, and the middle reads
    // "801 more bytes". The quotes around the gap close and reopen the pair that shown() puts
    // around the whole.
    size_t head = limit * 2 / 3, tail = limit / 3;
    return escape(text.substr(0, head)) + "\" ... " + std::to_string(text.size() - head - tail) +
           " more bytes ... \"" + escape(text.substr(text.size() - tail));
}

std::string Run::describe() const {
    std::ostringstream s;
    s << "  solver:    " << solver << "\n";
    s << "  " << (files ? "roses.in:  " : "stdin:     ") << shown(input) << "\n";
    if (!staged.empty()) s << "  staged:    " << staged << "\n";
    if (!skipped.empty()) {
        s << "  skipped:   " << skipped << "\n";
        // A skipped run was never started, so its status, outputs and times hold nothing to show.
        return s.str();
    }
    // Tested before the signal, because a run killed at the limit also has its signal set, to
    // SIGKILL.
    if (timed_out)
        s << "  ended:     killed at the time limit\n";
    else if (signal)
        s << "  ended:     by signal " << signal << " (" << strsignal(signal) << ")\n";
    else
        s << "  ended:     exit status " << status << "\n";
    s << "  stdout:    " << shown(out) << "\n";
    s << "  stderr:    " << shown(err) << "\n";
    if (files) s << "  roses.out: " << shown(roses_out) << "\n";
    s << "  wall " << wall_seconds << " s, peak " << peak_kib << " KiB\n";
    return s.str();
}

// Setup errors in the parent throw, and unavailable staging returns early with `skipped` set.
// Whatever the solver itself does, a hang or a crash included, is recorded in the Run for the
// checks to judge.
Run run(const Job& job) {
    const fs::path binary = fs::path(SOLVER_BIN_DIR) / job.solver;
    if (!fs::exists(binary)) throw std::runtime_error("no such solver: " + binary.string());

    check_staging(job);
    const Staging& staged = job.staging;

    Run r;
    r.solver = job.solver;
    r.files = job.files;
    r.input = job.files ? job.roses_in.value_or("") : job.stdin_text;
    r.staged = staging_text(job);
    if (staged.answer == Place::FullDevice && !fs::is_character_file("/dev/full")) {
        r.skipped = "this system has no full device /dev/full to send the answer to";
        return r;
    }
    if (staged.read_only_dir && !read_only_dir_unavailable().empty()) {
        r.skipped = read_only_dir_unavailable();
        return r;
    }

    // When the input is a directory the solver reads no text, so there is nothing to record.
    if (staged.input == Place::File) record_input(job);
    TempDir tmp;
    // The solver works in a subdirectory, while the captured streams lie beside it in tmp. They
    // can therefore be written even when the working directory is read-only, and the solver does
    // not find them among its own files.
    const fs::path work = tmp.path / "work";
    fs::create_directory(work);
    write_file(tmp.path / "stdin", job.stdin_text);
    if (job.files) {
        if (job.roses_in) write_file(work / "roses.in", *job.roses_in);
        if (staged.input == Place::Directory) fs::create_directory(work / "roses.in");
        if (staged.answer_before) write_file(work / "roses.out", *staged.answer_before);
        if (staged.answer == Place::Directory) fs::create_directory(work / "roses.out");
        if (staged.answer == Place::FullDevice) fs::create_symlink("/dev/full", work / "roses.out");
    }
    // Comes after the staged files are in place, since nothing could be created in the directory
    // afterwards without the override.
    if (staged.read_only_dir) fs::permissions(work, fs::perms(0555));

    // Standard input and output: the files in tmp, unless staged otherwise.
    const std::string in_path = !job.files && staged.input == Place::Directory
                                    ? work.string()
                                    : (tmp.path / "stdin").string();
    // A file-based solver's standard output is captured even when roses.out is the full device,
    // because gives() demands that it stay empty.
    const bool out_to_file = job.files || staged.answer == Place::File;
    const std::string out_path = out_to_file ? (tmp.path / "stdout").string() : "/dev/full";
    const std::string err_path = (tmp.path / "stderr").string();
    const std::string work_path = work.string();
    const std::string bin_path = binary.string();

    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork: " + std::string(strerror(errno)));
    if (pid == 0) {
        // A sanitizer report ends the child by a signal, which no test accepts
        // (by default it would exit 1, like a diagnostic).
        setenv("ASAN_OPTIONS", "abort_on_error=1:allocator_may_return_null=1:detect_leaks=1", 1);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:abort_on_error=1:print_stacktrace=1", 1);
        // Opening a directory read-only succeeds; it is the solver's first read that fails, with
        // EISDIR, which is the case the staging is for.
        int in = open(in_path.c_str(), O_RDONLY);
        int out = out_to_file ? open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                              : open(out_path.c_str(), O_WRONLY);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Status 127 marks a failed setup. It is neither 0 nor 1, so gives() accepts it for no
        // outcome.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(work_path.c_str()) != 0)
            _exit(127);
        // Dropped in the child only, after the output files are open. The parent keeps its own
        // rights for cleaning up.
        if (staged.read_only_dir && !drop_permission_override()) _exit(127);
        close(in);
        close(out);
        close(err);
        // Zero or less means no limit. The shift turns MiB into bytes: 64 becomes 67108864. It is
        // set last, so that it weighs on the solver and as little as possible on this setup.
        if (job.address_space_mib > 0) {
            rlimit lim{};
            lim.rlim_cur = lim.rlim_max = static_cast<rlim_t>(job.address_space_mib) << 20;
            if (setrlimit(RLIMIT_AS, &lim) != 0) _exit(127);
        }
        execl(bin_path.c_str(), job.solver.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl failed, as it does not return on success.
        _exit(127);
    }
    if (!wait_until_ended(pid, job.time_limit)) {
        // wait4 below has no time limit of its own, so a child that is still running must be
        // killed first.
        kill(pid, SIGKILL);
        r.timed_out = true;
    }
    int st = 0;
    rusage ru{};
    // Reaps the child and gets its own resource use in one call, so the peak is not mixed with
    // that of other children. It is retried when a signal interrupts it.
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    r.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB.
    r.peak_kib = ru.ru_maxrss;
    if (WIFEXITED(st)) {
        r.status = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        r.signal = WTERMSIG(st);
    }
    // Restored before tmp goes out of scope, or its destructor could not delete the files inside.
    if (staged.read_only_dir) fs::permissions(work, fs::perms(0755));
    // With the full device as standard output nothing can be read back, so r.out stays empty,
    // which matches a diagnostic with no answer.
    if (out_to_file) r.out = read_file(out_path).value_or("");
    r.err = read_file(err_path).value_or("");
    // Only a regular file is read back: a link to the full device would read
    // as endless zeros.
    if (job.files && fs::is_regular_file(fs::symlink_status(work / "roses.out")))
        r.roses_out = read_file(work / "roses.out");
    return r;
}

Run run_stdin(const std::string& solver, const std::string& input) {
    Job job;
    job.solver = solver;
    job.stdin_text = input;
    return run(job);
}

// nullopt runs the solver with no roses.in at all; an empty string gives it an empty file.
Run run_roses(const std::string& solver, const std::optional<std::string>& roses_in) {
    Job job;
    job.solver = solver;
    job.files = true;
    job.roses_in = roses_in;
    return run(job);
}

Outcome Outcome::answer(std::string out, std::string err) {
    Outcome o;
    o.kind = Answer;
    o.out = std::move(out);
    o.err = std::move(err);
    return o;
}

// Accepts any message, as long as gives() finds it to be one line that starts with the solver's
// name.
Outcome Outcome::diagnostic() {
    Outcome o;
    o.kind = Diagnostic;
    o.any_message = true;
    return o;
}

// The message is given without the solver's name and the line end, because gives() adds both
// before it compares.
Outcome Outcome::diagnostic(std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.err = std::move(message);
    return o;
}

// For a solver that had already written part of its answer when it failed: `out` is that part, and
// it must match exactly. An empty message accepts any one-line diagnostic.
Outcome Outcome::diagnostic_after(std::string out, std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.out = std::move(out);
    // Must be read before the next line moves the message away.
    o.any_message = message.empty();
    o.err = std::move(message);
    return o;
}

namespace {

// A run that could not be staged here skips the test that checks it.
bool skips(const Run& r) {
    if (r.skipped.empty()) return false;
    // GTEST_SKIP contains a return without a value, which would not compile in a function
    // returning bool, so it gets a lambda of its own.
    [&] { GTEST_SKIP() << r.solver << ": " << r.skipped; }();
    return true;
}

}  // namespace

::testing::AssertionResult ended_cleanly(const Run& r) {
    // The test is already marked as skipped, so success here only keeps a failure from being added
    // to it.
    if (skips(r)) return ::testing::AssertionSuccess();
    if (r.timed_out) return ::testing::AssertionFailure() << "the run hung\n" << r.describe();
    if (r.signal)
        return ::testing::AssertionFailure() << "the run was killed by a signal\n" << r.describe();
    if (has_sanitizer_report(r.err))
        return ::testing::AssertionFailure() << "sanitizer report\n" << r.describe();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult gives(const Run& r, const Outcome& want) {
    if (skips(r)) return ::testing::AssertionSuccess();
    if (auto clean = ended_cleanly(r); !clean) return clean;
    std::vector<std::string> wrong;
    // The answer is roses.out for file-based solvers and standard output for the others. A missing
    // roses.out counts as empty here, which is what a diagnostic without an answer wants.
    const std::string& answer = r.files ? r.roses_out.value_or("") : r.out;
    if (r.files && !r.out.empty()) wrong.push_back("standard output must stay empty");
    if (want.kind == Outcome::Answer) {
        if (r.status != 0) wrong.push_back("exit status must be 0");
        // Needed on its own: where the wanted answer is empty, a missing file would pass the
        // comparison below.
        if (r.files && !r.roses_out) wrong.push_back("roses.out must exist");
        if (answer != want.out) wrong.push_back("answer must be " + shown(want.out));
        if (r.err != want.err) wrong.push_back("standard error must be " + shown(want.err));
    } else {
        if (r.status != 1) wrong.push_back("exit status must be 1");
        if (answer != want.out)
            wrong.push_back(want.out.empty() ? std::string("answer output must stay empty")
                                             : "answer output must be " + shown(want.out));
        const std::string prefix = r.solver + ": ";
        if (want.any_message) {
            // The line needs at least one character after the prefix. For a solver named "abc" the
            // prefix has 5 bytes, so "abc: x" with its line end, 7 bytes, passes and the bare
            // prefix with a line end, 6 bytes, does not. The first line end must also be the last
            // byte, which rules out a second line and a missing end.
            bool one_line = r.err.size() > prefix.size() + 1 && r.err.rfind(prefix, 0) == 0 &&
                            r.err.find('\n') == r.err.size() - 1;
            if (!one_line) wrong.push_back("standard error must be one line \"" + prefix + "...\"");
        } else if (r.err != prefix + want.err + "\n") {
            wrong.push_back("standard error must be " + shown(prefix + want.err + "\n"));
        }
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    auto fail = ::testing::AssertionFailure();
    // All mismatches are listed together, so one failed run shows everything that differs.
    for (const auto& w : wrong) fail << "- " << w << "\n";
    return fail << r.describe();
}

// Fixed when the harness is compiled; it tells nothing about how a given solver binary was built.
bool sanitized() {
#ifdef HARNESS_SANITIZED
    return true;
#else
    return false;
#endif
}

// The wording after the colon comes from strerror, so an expected message follows the system's own
// text for that error number.
std::string cannot_write(int error) {
    return std::string("cannot write the answer: ") + std::strerror(error);
}

std::string cannot_read(int error) {
    return std::string("cannot read the input: ") + std::strerror(error);
}

const std::vector<BadText>& malformed_battery() {
    static const std::vector<BadText> battery = {
        {"empty", ""},
        {"lone_line_end", "\n"},
        {"lone_crlf", "\r\n"},
        {"not_text", std::string("\x01\xff\xfe\x00\x7f\x80", 6)},
        {"letters", "abc\n"},
        {"leading_zeros", "0003 0001 0002 0001\n"},
        {"plus_signs", "+3 +1 +2 +1\n"},
        {"minus_signs", "-3 -1 -2 -1\n"},
        {"missing_token", "3 1\n"},
        {"space_around", " \t 3 1 2 1 \n\n \t"},
        {"beyond_64_bits", "99999999999999999999999 1 2 1\n"},
        {"beyond_32_bits", "4294967296 1 2 1\n"},
    };
    return battery;
}

}  // namespace harness
