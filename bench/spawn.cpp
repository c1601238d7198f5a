// bench_spawn: the bare cost of starting a program. Runs PROGRAM N times, one
// after another, each with standard input from INPUT and its output and error
// to /dev/null, and waits for each; stops with status 1 at the first run that
// does not exit 0. It holds nothing large, so that each fork is as cheap as a
// small parent can make it.
//
//   bench_spawn N PROGRAM INPUT
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_spawn N PROGRAM INPUT\n");
        return 2;
    }
    long n = std::atol(argv[1]);
    for (long i = 0; i < n; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            int in = open(argv[3], O_RDONLY), out = open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0)
                _exit(126);
            execl(argv[2], argv[2], static_cast<char*>(nullptr));
            _exit(127);
        }
        int status;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "bench_spawn: run %ld of %s failed\n", i + 1, argv[2]);
            return 1;
        }
    }
    return 0;
}
