// setter-launch REPORT-FD PROGRAM ARGV0 [ARG...]: starts PROGRAM (argv[0]
// ARGV0) as its child, waits for it and writes what the child itself cost to
// the descriptor REPORT-FD, which the child does not inherit:
//
//     pid <child's pid>                                 as soon as it runs
//     end <wait status> <user µs> <system µs> <peak KiB>   when it has ended
//     exec <errno>                                      when it could not be started
//
// Then it ends as the child did: its exit status, or its signal raised again.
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
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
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

long micros(const timeval& t) {
    return static_cast<long>(t.tv_sec) * 1000000L + static_cast<long>(t.tv_usec);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        say(2, "setter-launch: usage: setter-launch REPORT-FD PROGRAM ARGV0 [ARG...]\n");
        return 125;
    }
    char* end = nullptr;
    long report = strtol(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0' || report < 0 || report > 1 << 20 ||
        fcntl(static_cast<int>(report), F_SETFD, FD_CLOEXEC) != 0) {
        say(2, "setter-launch: the report descriptor is not open\n");
        return 125;
    }
    const int fd = static_cast<int>(report);
    const char* program = argv[2];
    argv[2] = argv[3];  // ARGV0 [ARG...] is the child's argv, from argv + 3
    char buf[160];

    volatile int exec_errno = 0;
    pid_t pid = vfork();
    if (pid == 0) {
        execve(program, argv + 3, environ);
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
