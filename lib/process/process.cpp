// The child is started with vfork: it shares the parent's memory until it
// calls exec, so starting costs the same however large the parent is, and it
// does nothing there but system calls on data prepared beforehand. What it
// executes is the small launcher (launch.cpp), which starts the program as its
// own child and reports that child's figures: exec charges a program with the
// resident size of the process it replaces, and the launcher's is a few
// hundred KiB where this process's may be anything. Standard input, output
// and error are in-memory files or the caller's files, so a run needs no
// temporary directory unless it reads or writes named files.
#include "process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace proc {
namespace {

[[noreturn]] void fail(const std::string& what, int err = errno) {
    throw std::runtime_error(what + ": " + std::strerror(err));
}

// A file descriptor closed when it goes.
struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

int memory_file(const char* name) {
    int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) fail("memfd_create");
    return fd;
}

void write_all(int fd, const std::string& text, const std::string& what) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write " + what);
        done += static_cast<size_t>(n);
    }
}

// The whole of a regular file, from its start; nullopt for anything else.
std::optional<std::string> read_whole(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    for (;;) {
        if (done == text.size()) text.resize(text.size() * 2 + 4096);
        ssize_t n = pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    return text;
}

std::optional<std::string> read_file(const std::string& path) {
    Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.fd < 0) return std::nullopt;
    return read_whole(fd.fd);
}

void write_file(const std::string& path, const std::string& text) {
    Fd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.fd < 0) fail("cannot create " + path);
    write_all(fd.fd, text, path);
}

// A copy made in the kernel (copy_file_range, or sendfile), a block at a
// time, so a file of any size costs this process nothing.
void copy_file(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("cannot copy " + from + " to " + to + ": " + ec.message());
}

void empty_directory(const std::string& path) {
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        fs::remove_all(it->path(), ec);
}

// Takes from the calling process, and from the program it executes, the
// capability that lets root write where the permission bits forbid it, so that
// a read-only directory holds for root too. A no-op for other users. System
// calls only: it runs in the child between vfork and exec.
bool drop_permission_override() {
    if (geteuid() != 0) return true;
    // The bounding set limits what root gets back at exec; the current sets
    // are cut as well.
    if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const uint32_t bit = 1u << CAP_DAC_OVERRIDE;  // below 32: in the first word
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

// A directory made read-only for a run, its mode given back when this goes.
struct ReadOnly {
    std::string path;
    mode_t mode = 0;
    explicit ReadOnly(const std::string& p) : path(p) {
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) fail("cannot stat " + path);
        mode = st.st_mode & 07777;
        if (chmod(path.c_str(), 0555) != 0) fail("cannot make " + path + " read-only");
    }
    ~ReadOnly() { chmod(path.c_str(), mode); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
};

// Where the child finds what it is given: standard input, output and error,
// the launcher's report, and for a sandboxed run the control descriptor
// that stops the program and the two files bwrap copies in.
constexpr int kReportFd = 3;
constexpr int kControlFd = 4;
constexpr int kProgramFd = 5;
constexpr int kLauncherFd = 6;
constexpr int kPlaced = 7;

// The sandbox's user and group (nobody), and where it finds its files.
constexpr long kSandboxId = 65534;
constexpr const char* kSandboxProgram = "/program";
constexpr const char* kSandboxLauncher = "/launch";
constexpr const char* kSandboxFiles = "/files";

// A copy of `fd` numbered 10 or above, closed on exec.
int high(int fd) {
    int h = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    if (h < 0) fail("fcntl");
    return h;
}

// The launcher: beside the running program, else where the build put it.
const std::string& launcher() {
    static const std::string path = [] {
        std::error_code ec;
        auto exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            std::string beside = (exe.parent_path() / "setter-launch").string();
            if (access(beside.c_str(), X_OK) == 0) return beside;
        }
        std::string built = PROC_LAUNCHER_PATH;
        if (access(built.c_str(), X_OK) != 0)
            throw std::runtime_error("no setter-launch beside " + exe.string() + " or at " + built +
                                     " (every run goes through it)");
        return built;
    }();
    return path;
}

// What the launcher reported, from its report file.
struct Report {
    pid_t pid = 0;       // the program's process, once it was started
    bool ended = false;  // the line after its end is there
    int status = 0;      // its wait status
    long user_us = 0, system_us = 0, peak_kib = 0;
    int exec_errno = 0;  // it could not be started
};

Report read_report(int fd) {
    Report r;
    std::string text = read_whole(fd).value_or("");
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) break;  // a line still being written
        std::string line = text.substr(at, nl - at);
        at = nl + 1;
        long pid = 0;
        int status = 0, err = 0;
        long user = 0, sys = 0, peak = 0;
        if (std::sscanf(line.c_str(), "pid %ld", &pid) == 1) {
            r.pid = static_cast<pid_t>(pid);
        } else if (std::sscanf(line.c_str(), "end %d %ld %ld %ld", &status, &user, &sys, &peak) ==
                   4) {
            r.ended = true;
            r.status = status;
            r.user_us = user;
            r.system_us = sys;
            r.peak_kib = peak;
        } else if (std::sscanf(line.c_str(), "exec %d", &err) == 1) {
            r.exec_errno = err;
        }
    }
    return r;
}

// Everything the child needs, prepared before it exists.
struct Plan {
    const char* program;
    char* const* argv;
    char* const* envp;
    // Each source descriptor (numbered 10 or above, so that placing one
    // never overwrites another) and where it goes; -1: none.
    int fds[kPlaced];
    const char* dir;     // nullptr: stay
    bool drop_override;  // go without the capability that overrides permissions
    bool drop_root;      // root becomes the sandbox's user before bwrap starts
    sigset_t mask;       // the parent's signal mask, restored just before exec
    volatile int* exec_errno;
};

// Puts `fd` at `target`, which exec keeps open.
bool place(int fd, int target) {
    if (fd == target) return fcntl(fd, F_SETFD, 0) == 0;
    return dup2(fd, target) == target;
}

// Gives up root for the sandbox's user, in this process alone: the raw
// calls, since the C library's would change every thread of the parent
// that this vfork child shares its memory with.
bool become_sandbox_user() {
    return syscall(SYS_setgroups, 0, nullptr) == 0 &&
           syscall(SYS_setresgid, kSandboxId, kSandboxId, kSandboxId) == 0 &&
           syscall(SYS_setresuid, kSandboxId, kSandboxId, kSandboxId) == 0;
}

[[noreturn]] void become_child(const Plan& p) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(sig, &dfl, nullptr);
    rlimit no_core{0, 0};
    bool ok = setpgid(0, 0) == 0;
    for (int target = 0; ok && target < kPlaced; ++target)
        if (p.fds[target] >= 0) ok = place(p.fds[target], target);
    ok = ok && (!p.dir || chdir(p.dir) == 0) && setrlimit(RLIMIT_CORE, &no_core) == 0 &&
         (!p.drop_override || drop_permission_override()) &&
         (!p.drop_root || become_sandbox_user()) && sigprocmask(SIG_SETMASK, &p.mask, nullptr) == 0;
    if (ok) execve(p.program, p.argv, p.envp);
    *p.exec_errno = errno ? errno : EINVAL;
    _exit(127);
}

pid_t start(Plan& plan) {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &plan.mask);
    pid_t pid = vfork();
    if (pid == 0) become_child(plan);
    int saved = errno;
    pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);
    errno = saved;
    return pid;
}

// Waits up to `limit` seconds for the child to end; true if it did.
bool ended_within(pid_t pid, double limit) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    Fd pidfd(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    if (pidfd.fd >= 0) {
        for (;;) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{pidfd.fd, POLLIN, 0};
            int rc = poll(&p, 1, static_cast<int>(left.count()));
            if (rc > 0) return true;
            if (rc < 0 && errno != EINTR) break;
        }
    }
    // No pidfd: look at the child's state every millisecond.
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The runs in progress, for kill_running(); a slot holds a child's number
// from its start until just before it is reaped.
std::atomic<pid_t> running[256];

void enter(pid_t pid) {
    for (auto& slot : running) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, pid)) return;
    }
}

void leave(pid_t pid) {
    for (auto& slot : running) {
        pid_t mine = pid;
        if (slot.compare_exchange_strong(mine, 0)) return;
    }
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

Scratch::Scratch(const std::string& prefix) : Scratch(prefix, fs::temp_directory_path().string()) {}

Scratch::Scratch(const std::string& prefix, const std::string& parent) {
    std::string tmpl = (fs::path(parent) / (prefix + ".XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) fail("cannot make a scratch directory " + tmpl);
    path_ = tmpl;
}

Scratch::~Scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void kill_running() {
    for (auto& slot : running)
        if (pid_t pid = slot.load()) kill(-pid, SIGKILL);
}

void Scratch::clear() const {
    empty_directory(path_);
}

std::vector<std::pair<std::string, std::string>> sanitizer_env() {
    return {{"ASAN_OPTIONS", "abort_on_error=1:allocator_may_return_null=1:detect_leaks=1"},
            {"UBSAN_OPTIONS", "halt_on_error=1:abort_on_error=1:print_stacktrace=1"}};
}

std::string Result::ending() const {
    if (timed_out) return "killed at the time limit";
    if (signal) {
        std::string s = "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
        return cpu_exceeded ? s + ", past the CPU limit" : s;
    }
    return "exit status " + std::to_string(status);
}

namespace {

// The whole of bwrap's command line up to the launcher: the sandbox a judge
// host runs a submission in (see Command::sandbox).
std::vector<std::string> sandbox_words(const std::string& bwrap, const Command& command,
                                       const std::string& dir) {
    std::vector<std::string> w = {bwrap,
                                  "--unshare-all",
                                  "--die-with-parent",
                                  "--uid",
                                  std::to_string(kSandboxId),
                                  "--gid",
                                  std::to_string(kSandboxId),
                                  "--clearenv",
                                  "--setenv",
                                  "PATH",
                                  "/usr/bin:/bin"};
    for (const auto& [k, v] : command.env) w.insert(w.end(), {"--setenv", k, v});
    for (const char* d : {"/usr", "/lib", "/bin", "/etc"}) w.insert(w.end(), {"--ro-bind", d, d});
    w.insert(w.end(), {"--ro-bind-try", "/lib64", "/lib64", "--proc", "/proc"});
    for (const char* d : {"/dev/null", "/dev/random", "/dev/urandom"})
        w.insert(w.end(), {"--dev-bind", d, d});
    w.insert(w.end(),
             {"--perms", "0555", "--ro-bind-data", std::to_string(kProgramFd), kSandboxProgram,
              "--perms", "0555", "--ro-bind-data", std::to_string(kLauncherFd), kSandboxLauncher});
    if (!dir.empty()) w.insert(w.end(), {"--bind", dir, kSandboxFiles});
    w.insert(w.end(), {"--remount-ro", "/", "--chdir", dir.empty() ? "/" : kSandboxFiles, "--"});
    return w;
}

// The launcher's options: the child's limits, and the control descriptor.
std::vector<std::string> launcher_options(const Command& command) {
    std::vector<std::string> w;
    if (command.cpu_limit > 0)
        w.insert(w.end(),
                 {"--cpu", std::to_string(static_cast<long>(std::ceil(command.cpu_limit)))});
    if (command.address_space_mib > 0)
        w.insert(w.end(), {"--as", std::to_string(command.address_space_mib << 20)});
    if (command.output_limit_mib > 0)
        w.insert(w.end(), {"--fsize", std::to_string(command.output_limit_mib << 20)});
    if (command.sandbox) w.insert(w.end(), {"--control", std::to_string(kControlFd)});
    if (command.fixed_layout) w.insert(w.end(), {"--fixed-layout", "1"});
    return w;
}

}  // namespace

std::string sandbox_scratch_parent() {
    return geteuid() == 0 ? "/tmp" : fs::temp_directory_path().string();
}

std::string find_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        size_t end = dirs.find(':', start);
        std::string d = dirs.substr(start, end == std::string::npos ? end : end - start);
        if (!d.empty() && access((d + "/" + name).c_str(), X_OK) == 0) return d + "/" + name;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

Result run(const Command& command) {
    if (access(command.program.c_str(), X_OK) != 0) fail("cannot run " + command.program);
    std::string bwrap;
    if (command.sandbox) {
        bwrap = find_program("bwrap");
        if (bwrap.empty()) throw std::runtime_error("no bwrap on the PATH for a sandboxed run");
    }
    const bool drop_root = command.sandbox && geteuid() == 0;

    // The working directory.
    std::optional<Scratch> own;
    std::string dir = command.dir;
    if (!dir.empty()) {
        empty_directory(dir);
    } else if (command.scratch || command.read_only_dir || !command.files.empty() ||
               !command.copies.empty() || !command.directories.empty() || !command.links.empty() ||
               !command.read_back.empty()) {
        if (command.sandbox)
            own.emplace("setter-run", sandbox_scratch_parent());
        else
            own.emplace();
        dir = own->path();
    }
    for (const auto& [name, text] : command.files) write_file(dir + "/" + name, text);
    for (const auto& [name, source] : command.copies) copy_file(source, dir + "/" + name);
    for (const auto& name : command.directories)
        if (mkdir((dir + "/" + name).c_str(), 0755) != 0) fail("cannot make " + name);
    for (const auto& [name, target] : command.links)
        if (symlink(target.c_str(), (dir + "/" + name).c_str()) != 0)
            fail("cannot link " + name + " to " + target);
    // The sandbox's user must reach and write its working directory.
    if (drop_root && !dir.empty() &&
        (chown(dir.c_str(), kSandboxId, kSandboxId) != 0 || chmod(dir.c_str(), 0755) != 0))
        fail("cannot give " + dir + " to the sandbox's user");
    std::optional<ReadOnly> read_only;
    if (command.read_only_dir) read_only.emplace(dir);

    // Standard input, output and error.
    Fd in;
    if (command.stdin_is_directory) {
        in.fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (in.fd < 0) fail("cannot open a directory as standard input");
    } else if (!command.stdin_path.empty()) {
        in.fd = open(command.stdin_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (in.fd < 0) fail("cannot read " + command.stdin_path);
    } else {
        in.fd = memory_file("stdin");
        write_all(in.fd, command.stdin_text, "standard input");
        if (lseek(in.fd, 0, SEEK_SET) != 0) fail("lseek");
    }
    Fd out, err(memory_file("stderr"));
    if (!command.stdout_path.empty()) {
        out.fd = open(command.stdout_path.c_str(), O_WRONLY | O_CLOEXEC);
        if (out.fd < 0) fail("cannot open " + command.stdout_path + " as standard output");
    } else {
        out.fd = memory_file("stdout");
    }
    Fd report(memory_file("report"));
    // The sandbox: the pipe whose writer stops the program, and the two
    // programs bwrap copies in.
    Fd control_read, control_write, program_file, launcher_file;
    if (command.sandbox) {
        int pipe_fds[2];
        if (pipe2(pipe_fds, O_CLOEXEC) != 0) fail("pipe2");
        control_read.fd = pipe_fds[0];
        control_write.fd = pipe_fds[1];
        program_file.fd = open(command.program.c_str(), O_RDONLY | O_CLOEXEC);
        if (program_file.fd < 0) fail("cannot read " + command.program);
        launcher_file.fd = open(launcher().c_str(), O_RDONLY | O_CLOEXEC);
        if (launcher_file.fd < 0) fail("cannot read " + launcher());
    }

    // Arguments and environment: bwrap's (for a sandboxed run), the
    // launcher's, then the program's.
    std::vector<std::string> words;
    if (command.sandbox) {
        words = sandbox_words(bwrap, command, dir);
        words.push_back(kSandboxLauncher);
    } else {
        words.push_back("setter-launch");
    }
    for (auto& w : launcher_options(command)) words.push_back(std::move(w));
    words.insert(words.end(),
                 {std::to_string(kReportFd), command.sandbox ? kSandboxProgram : command.program,
                  command.argv0.empty() ? command.program : command.argv0});
    words.insert(words.end(), command.args.begin(), command.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_words;
    std::vector<char*> envp;
    if (!command.env.empty() && !command.sandbox) {
        for (char** e = environ; *e; ++e) {
            bool replaced = false;
            for (const auto& kv : command.env)
                if (std::strncmp(*e, kv.first.c_str(), kv.first.size()) == 0 &&
                    (*e)[kv.first.size()] == '=')
                    replaced = true;
            if (!replaced) env_words.emplace_back(*e);
        }
        for (const auto& [k, v] : command.env) env_words.push_back(k + "=" + v);
        for (auto& w : env_words) envp.push_back(w.data());
        envp.push_back(nullptr);
    }

    // Every descriptor the child places, first moved to 10 and above.
    Fd sources[kPlaced];
    Plan plan{};
    for (int& fd : plan.fds) fd = -1;
    auto give = [&](const Fd& fd, int target) {
        if (fd.fd < 0) return;
        sources[target].fd = high(fd.fd);
        plan.fds[target] = sources[target].fd;
    };
    give(in, 0);
    give(out, 1);
    give(err, 2);
    give(report, kReportFd);
    give(control_read, kControlFd);
    give(program_file, kProgramFd);
    give(launcher_file, kLauncherFd);

    volatile int exec_errno = 0;
    plan.program = command.sandbox ? bwrap.c_str() : launcher().c_str();
    plan.argv = argv.data();
    plan.envp = envp.empty() ? environ : envp.data();
    plan.dir = dir.empty() || command.sandbox ? nullptr : dir.c_str();
    plan.drop_override = command.read_only_dir && !command.sandbox;
    plan.drop_root = drop_root;
    plan.exec_errno = &exec_errno;

    Result r;
    auto begin = std::chrono::steady_clock::now();
    pid_t pid = start(plan);
    if (pid < 0) fail("vfork");
    enter(pid);
    for (Fd& fd : sources) {
        if (fd.fd >= 0) close(fd.fd);
        fd.fd = -1;
    }
    if (command.wall_limit > 0) {
        if (!ended_within(pid, command.wall_limit)) {
            // The program first, so that the launcher still reaps it and
            // reports what it cost up to here; then everything in the group.
            // A sandboxed program's number is its namespace's: the launcher
            // kills it when told through the control pipe.
            Report so_far = read_report(report.fd);
            if (so_far.pid > 0 && !so_far.ended) {
                if (command.sandbox) {
                    ssize_t ignored = write(control_write.fd, "k", 1);
                    (void)ignored;
                } else {
                    kill(so_far.pid, SIGKILL);
                }
                ended_within(pid, 2);
            }
            kill(-pid, SIGKILL);
            r.timed_out = true;
        }
    } else {
        siginfo_t info{};
        while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 &&
               errno == EINTR) {
        }
    }
    // Until it is reaped the launcher (or bwrap) holds its number, so this
    // reaches its own group only: anything the program left running there.
    kill(-pid, SIGKILL);
    leave(pid);
    int st = 0;
    rusage ru{};
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    r.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (exec_errno != 0) fail("cannot run " + (command.sandbox ? bwrap : launcher()), exec_errno);
    const Report rep = read_report(report.fd);
    if (rep.exec_errno != 0) fail("cannot run " + command.program, rep.exec_errno);
    if (command.sandbox && rep.pid == 0 && !r.timed_out) {
        std::string why = read_whole(err.fd).value_or("");
        why = why.substr(0, why.find('\n'));
        throw std::runtime_error("the sandbox did not start (" + bwrap + ")" +
                                 (why.empty() ? "" : ": " + why));
    }

    // The program's own figures. Without the line of its end (the launcher
    // itself was killed), the launcher's: what is known.
    if (rep.ended) {
        st = rep.status;
        r.cpu_seconds = static_cast<double>(rep.user_us + rep.system_us) / 1e6;
        r.peak_kib = rep.peak_kib;
    } else {
        r.cpu_seconds = seconds(ru.ru_utime) + seconds(ru.ru_stime);
        r.peak_kib = 0;
    }
    if (WIFEXITED(st)) {
        r.status = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        r.signal = WTERMSIG(st);
        const double cpu_cap = command.cpu_limit > 0 ? std::ceil(command.cpu_limit) : 0;
        r.cpu_exceeded =
            r.signal == SIGXCPU || (cpu_cap > 0 && r.signal == SIGKILL && r.cpu_seconds >= cpu_cap);
    }
    if (command.stdout_path.empty()) r.out = read_whole(out.fd).value_or("");
    r.err = read_whole(err.fd).value_or("");
    read_only.reset();
    for (const auto& name : command.read_back) r.files[name] = read_file(dir + "/" + name);
    return r;
}

namespace {

// Tries, in a child, to create a file in a read-only scratch directory.
std::string probe_read_only_dir() {
    Scratch dir("read-only-probe");
    const std::string file = dir.path() + "/probe";
    ReadOnly read_only(dir.path());
    pid_t pid = fork();
    if (pid == 0) {
        if (!drop_permission_override()) _exit(2);
        int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0644);
        _exit(fd < 0 && errno == EACCES ? 0 : 1);
    }
    if (pid < 0) return "cannot fork the probe of a read-only directory";
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return "";
    if (WIFEXITED(st) && WEXITSTATUS(st) == 2)
        return "running as root without the right to drop CAP_DAC_OVERRIDE, so a read-only "
               "directory would not hold";
    return "a read-only directory does not keep this user from creating files in it";
}

}  // namespace

const std::string& sandbox_unavailable() {
    static const std::string reason = []() -> std::string {
        if (find_program("bwrap").empty())
            return "no bwrap on the PATH (Debian's package bubblewrap; tools/install-deps installs "
                   "it)";
        // The launcher run as the sandboxed program, with no arguments: its
        // usage line and status 125 show that the sandbox started.
        Command probe;
        probe.program = launcher();
        probe.sandbox = true;
        probe.wall_limit = 30;
        try {
            Result r = run(probe);
            if (r.signal == 0 && r.status == 125) return "";
            return "a sandboxed run ended with " + r.ending() + ": " +
                   r.err.substr(0, r.err.find('\n'));
        } catch (const std::exception& e) {
            return e.what();
        }
    }();
    return reason;
}

const std::string& read_only_dir_unavailable() {
    static const std::string reason = []() -> std::string {
        try {
            return probe_read_only_dir();
        } catch (const std::exception& e) {
            return std::string("no probe of a read-only directory: ") + e.what();
        }
    }();
    return reason;
}

}  // namespace proc
