// setter-launch [OPTION...] REPORT-FD PROGRAM ARGV0 [ARG...]: starts PROGRAM
// (argv[0] ARGV0) as its child, waits for it and writes what the child itself
// cost to the descriptor REPORT-FD, which the child does not inherit:
//
//     pid <child's pid>                                 as soon as it runs
//     end <wait status> <user µs> <system µs> <peak KiB>   when it has ended
//     exec <errno>                                      when it could not be started
//
// Then it ends as the child did: its exit status, or its signal raised again.
//
// The options, each a word and its number:
//
//     --cpu S  --as BYTES  --fsize BYTES   RLIMIT_CPU (soft S, hard S + 1),
//                                          RLIMIT_AS, RLIMIT_FSIZE of the child
//     --control FD                         the child is killed when FD becomes
//                                          readable or its writer goes
//     --fixed-layout 1                     the child's addresses are not
//                                          randomised: a program that reads
//                                          memory it never wrote reads the
//                                          same bytes on every run
//
// The limits are set in the child alone, so that a sandbox started between
// the caller and this program is not bound by them. The control descriptor is
// how a caller stops a child it cannot name: inside a process namespace the
// pid reported is that namespace's.
//
// Why a process between: exec records the resident high-water mark of the
// memory it replaces as the new program's own, so a program started straight
// from a large process (a tool holding its cases, its buffers) would show that
// size as its peak. This one is linked statically and touches almost nothing,
// so what its child is charged for before its own first page is this
// program's few hundred KiB.
//
// Everything else about the run (working directory, standard streams, limits,
// process group, capabilities) is set up by the caller before it starts this
// program, and is inherited as it stands.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void say(int fd, const char* line) {
    size_t left = strlen(line);
    while (left > 0) {
        ssize_t n = write(fd, line, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        line += n;
        left -= static_cast<size_t>(n);
    }
}

// A number option's value; false when it is not a whole number >= 0.
bool number(const char* text, long& value) {
    char* end = nullptr;
    errno = 0;
    value = strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && errno == 0 && value >= 0;
}

long micros(const timeval& t) {
    return static_cast<long>(t.tv_sec) * 1000000L + static_cast<long>(t.tv_usec);
}

// Waits until the child has ended (without reaping it) or the control
// descriptor speaks, and then kills the child. Without pidfd there is
// nothing to wait on beside the descriptor, and the caller's own kill of the
// whole group stays the way to stop it.
void watch(pid_t pid, int control) {
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) return;
    for (;;) {
        struct pollfd p[2] = {{pidfd, POLLIN, 0}, {control, POLLIN, 0}};
        int rc = poll(p, 2, -1);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0 || p[0].revents) break;
        if (p[1].revents) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(pidfd);
}

}  // namespace

int main(int argc, char** argv) {
    long cpu = -1, as = -1, fsize = -1, control = -1, fixed_layout = 0;
    int at = 1;
    while (at + 1 < argc && strncmp(argv[at], "--", 2) == 0) {
        long* slot = strcmp(argv[at], "--cpu") == 0            ? &cpu
                     : strcmp(argv[at], "--as") == 0           ? &as
                     : strcmp(argv[at], "--fsize") == 0        ? &fsize
                     : strcmp(argv[at], "--control") == 0      ? &control
                     : strcmp(argv[at], "--fixed-layout") == 0 ? &fixed_layout
                                                               : nullptr;
        if (!slot || !number(argv[at + 1], *slot)) {
            say(2, "setter-launch: a bad option\n");
            return 125;
        }
        at += 2;
    }
    if (argc - at < 3) {
        say(2,
            "setter-launch: usage: setter-launch [OPTION...] REPORT-FD PROGRAM ARGV0 [ARG...]\n");
        return 125;
    }
    long report = 0;
    if (!number(argv[at], report) || report > 1 << 20 ||
        fcntl(static_cast<int>(report), F_SETFD, FD_CLOEXEC) != 0 ||
        (control >= 0 &&
         (control > 1 << 20 || fcntl(static_cast<int>(control), F_SETFD, FD_CLOEXEC) != 0))) {
        say(2, "setter-launch: the report or control descriptor is not open\n");
        return 125;
    }
    const int fd = static_cast<int>(report);
    const char* program = argv[at + 1];
    char** child_argv = argv + at + 2;  // ARGV0 [ARG...]
    char buf[160];
    struct rlimit cpu_limit = {static_cast<rlim_t>(cpu), static_cast<rlim_t>(cpu) + 1};
    struct rlimit as_limit = {static_cast<rlim_t>(as), static_cast<rlim_t>(as)};
    struct rlimit fsize_limit = {static_cast<rlim_t>(fsize), static_cast<rlim_t>(fsize)};

    volatile int exec_errno = 0;
    pid_t pid = vfork();
    if (pid == 0) {
        if ((cpu < 0 || setrlimit(RLIMIT_CPU, &cpu_limit) == 0) &&
            (as < 0 || setrlimit(RLIMIT_AS, &as_limit) == 0) &&
            (fsize < 0 || setrlimit(RLIMIT_FSIZE, &fsize_limit) == 0) &&
            (fixed_layout == 0 || personality(ADDR_NO_RANDOMIZE) != -1))
            execve(program, child_argv, environ);
        exec_errno = errno ? errno : EINVAL;
        _exit(127);
    }
    if (pid < 0) {
        snprintf(buf, sizeof buf, "exec %d\n", errno);
        say(fd, buf);
        return 125;
    }
    snprintf(buf, sizeof buf, "pid %ld\n", static_cast<long>(pid));
    say(fd, buf);

    if (control >= 0) watch(pid, static_cast<int>(control));

    int status = 0;
    struct rusage ru;
    memset(&ru, 0, sizeof ru);
    while (wait4(pid, &status, 0, &ru) < 0)
        if (errno != EINTR) {
            snprintf(buf, sizeof buf, "exec %d\n", errno);
            say(fd, buf);
            return 125;
        }
    if (exec_errno != 0) {
        snprintf(buf, sizeof buf, "exec %d\n", exec_errno);
        say(fd, buf);
        return 127;
    }
    snprintf(buf, sizeof buf, "end %d %ld %ld %ld\n", status, micros(ru.ru_utime),
             micros(ru.ru_stime), static_cast<long>(ru.ru_maxrss));
    say(fd, buf);

    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        signal(sig, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, sig);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        raise(sig);
        return 128 + sig;
    }
    return WEXITSTATUS(status);
}
