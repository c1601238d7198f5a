// setter-measure REPORT PROGRAM [ARG...]: runs PROGRAM as its child (standard
// streams, working folder and limits inherited), writes the child's peak
// resident memory and CPU time to the file REPORT ("<peak KiB> <user s>
// <system s>\n"), and ends as the child did: its exit status, or its signal
// raised again.
//
// Why a process between: a child's peak memory counts the memory of the
// process it was forked from, at the moment it starts its program, whatever
// it touches itself. A large parent (setter holding its cases) would show as
// the peak of every run; this small one adds about a megabyte.
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "setter-measure: usage: setter-measure REPORT PROGRAM [ARG...]\n");
        return 2;
    }
    pid_t pid = fork();
    if (pid < 0) {
        perror("setter-measure: fork");
        return 2;
    }
    if (pid == 0) {
        execv(argv[2], argv + 2);
        perror("setter-measure: exec");
        _exit(127);
    }
    int status = 0;
    struct rusage ru;
    while (wait4(pid, &status, 0, &ru) < 0)
        if (errno != EINTR) {
            perror("setter-measure: wait");
            return 2;
        }
    FILE* report = fopen(argv[1], "w");
    if (report) {
        fprintf(report, "%ld %ld.%06ld %ld.%06ld\n", ru.ru_maxrss, (long)ru.ru_utime.tv_sec,
                (long)ru.ru_utime.tv_usec, (long)ru.ru_stime.tv_sec, (long)ru.ru_stime.tv_usec);
        fclose(report);
    }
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
