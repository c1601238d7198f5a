#include "harness.h"

#include <fcntl.h>
#include <poll.h>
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

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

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
        std::string tmpl = (fs::temp_directory_path() / "solver-run.XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp: " + std::string(strerror(errno)));
        path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Waits for the child up to `limit` seconds; true if it ended by then.
bool wait_until_ended(pid_t pid, double limit) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{pidfd, POLLIN, 0};
            int rc = poll(&p, 1, static_cast<int>(left.count()));
            if (rc > 0) {
                close(pidfd);
                return true;
            }
            if (rc < 0 && errno != EINTR) break;
        }
        close(pidfd);
        return false;
    }
    // No pidfd: poll the child's state.
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::string shown(const std::optional<std::string>& text) {
    if (!text) return "(absent)";
    return "(" + std::to_string(text->size()) + " bytes) \"" + preview(*text) + "\"";
}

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
    if (job.files && !job.roses_in) return;
    const std::string& text = job.files ? *job.roses_in : job.stdin_text;
    if (text.size() > 4096) return;
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    char name[17];
    snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    std::error_code ec;
    fs::create_directories(fs::path(dir) / job.solver, ec);
    write_file(fs::path(dir) / job.solver / name, text);
}

}  // namespace

std::string preview(const std::string& text, size_t limit) {
    auto escape = [](const std::string& part) {
        std::string r;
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
    size_t head = limit * 2 / 3, tail = limit / 3;
    return escape(text.substr(0, head)) + "\" ... " + std::to_string(text.size() - head - tail) +
           " more bytes ... \"" + escape(text.substr(text.size() - tail));
}

std::string Run::describe() const {
    std::ostringstream s;
    s << "  solver:    " << solver << "\n";
    s << "  " << (files ? "roses.in:  " : "stdin:     ") << shown(input) << "\n";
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

Run run(const Job& job) {
    const fs::path binary = fs::path(SOLVER_BIN_DIR) / job.solver;
    if (!fs::exists(binary)) throw std::runtime_error("no such solver: " + binary.string());

    record_input(job);
    TempDir tmp;
    const fs::path work = tmp.path / "work";
    fs::create_directory(work);
    write_file(tmp.path / "stdin", job.stdin_text);
    if (job.roses_in) write_file(work / "roses.in", *job.roses_in);
    if (job.roses_in_unreadable) fs::create_directory(work / "roses.in");
    if (job.roses_out) write_file(work / "roses.out", *job.roses_out);

    Run r;
    r.solver = job.solver;
    r.files = job.files;
    r.input = job.files ? job.roses_in.value_or(job.roses_in_unreadable ? "(a directory)" : "")
                        : job.stdin_text;

    const std::string in_path = (tmp.path / "stdin").string();
    const std::string out_path = (tmp.path / "stdout").string();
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
        int in = open(in_path.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(work_path.c_str()) != 0)
            _exit(127);
        close(in);
        close(out);
        close(err);
        if (job.address_space_mib > 0) {
            rlimit lim{};
            lim.rlim_cur = lim.rlim_max = static_cast<rlim_t>(job.address_space_mib) << 20;
            if (setrlimit(RLIMIT_AS, &lim) != 0) _exit(127);
        }
        execl(bin_path.c_str(), job.solver.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!wait_until_ended(pid, job.time_limit)) {
        kill(pid, SIGKILL);
        r.timed_out = true;
    }
    int st = 0;
    rusage ru{};
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    r.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peak_kib = ru.ru_maxrss;
    if (WIFEXITED(st)) {
        r.status = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        r.signal = WTERMSIG(st);
    }
    r.out = read_file(out_path).value_or("");
    r.err = read_file(err_path).value_or("");
    r.roses_out = read_file(work / "roses.out");
    return r;
}

Run run_stdin(const std::string& solver, const std::string& input) {
    Job job;
    job.solver = solver;
    job.stdin_text = input;
    return run(job);
}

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

Outcome Outcome::diagnostic() {
    Outcome o;
    o.kind = Diagnostic;
    o.any_message = true;
    return o;
}

Outcome Outcome::diagnostic(std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.err = std::move(message);
    return o;
}

Outcome Outcome::diagnostic_after(std::string out, std::string message) {
    Outcome o;
    o.kind = Diagnostic;
    o.out = std::move(out);
    o.any_message = message.empty();
    o.err = std::move(message);
    return o;
}

::testing::AssertionResult ended_cleanly(const Run& r) {
    if (r.timed_out) return ::testing::AssertionFailure() << "the run hung\n" << r.describe();
    if (r.signal)
        return ::testing::AssertionFailure() << "the run was killed by a signal\n" << r.describe();
    if (has_sanitizer_report(r.err))
        return ::testing::AssertionFailure() << "sanitizer report\n" << r.describe();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult gives(const Run& r, const Outcome& want) {
    if (auto clean = ended_cleanly(r); !clean) return clean;
    std::vector<std::string> wrong;
    const std::string& answer = r.files ? r.roses_out.value_or("") : r.out;
    if (r.files && !r.out.empty()) wrong.push_back("standard output must stay empty");
    if (want.kind == Outcome::Answer) {
        if (r.status != 0) wrong.push_back("exit status must be 0");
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
            bool one_line = r.err.size() > prefix.size() + 1 && r.err.rfind(prefix, 0) == 0 &&
                            r.err.find('\n') == r.err.size() - 1;
            if (!one_line) wrong.push_back("standard error must be one line \"" + prefix + "...\"");
        } else if (r.err != prefix + want.err + "\n") {
            wrong.push_back("standard error must be " + shown(prefix + want.err + "\n"));
        }
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    auto fail = ::testing::AssertionFailure();
    for (const auto& w : wrong) fail << "- " << w << "\n";
    return fail << r.describe();
}

bool sanitized() {
#ifdef HARNESS_SANITIZED
    return true;
#else
    return false;
#endif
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
