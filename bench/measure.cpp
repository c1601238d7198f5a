// bench_measure: runs one program on one input several times, one run at a
// time, and prints the median CPU time (user + system) and the peak resident
// memory of the finished child, both from wait4's rusage.
//
//   bench_measure [--roses] [--runs N] [--limit SECONDS] INPUT PROGRAM [ARG...]
//
// Standard input comes from INPUT, or with --roses INPUT becomes roses.in in a
// fresh working directory (standard input is then empty). Every run gets a
// fresh working directory under $TMPDIR. One line goes to standard output:
//   ok <median s> <peak KiB> <s,s,...> <first bytes of the answer>
//   fail <what happened>
//
// The program stays small on purpose: a forked child starts with the
// resident size of its parent, and that counts toward the child's peak, so
// this runner holds nothing large and uses stdio only.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
    double cpu = 0;
    long peak_kib = 0;
};

[[noreturn]] void fail(const std::string& what) {
    std::printf("fail %s\n", what.c_str());
    std::exit(1);
}

std::string make_dir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-run-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) fail("mkdtemp: " + std::string(std::strerror(errno)));
    return buf.data();
}

// roses.in is a hard link to the input where the file system allows it, else
// a copy; either way the solver reads a regular file in its own directory.
void place_roses(const std::string& input, const std::string& dir) {
    std::string target = dir + "/roses.in";
    if (link(input.c_str(), target.c_str()) == 0) return;
    FILE* from = std::fopen(input.c_str(), "rb");
    FILE* to = std::fopen(target.c_str(), "wb");
    if (!from || !to) fail("cannot copy " + input + " to " + target);
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, from)) > 0) std::fwrite(chunk, 1, got, to);
    std::fclose(from);
    std::fclose(to);
}

std::string head_of(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    char buf[48];
    size_t got = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string out;
    for (size_t i = 0; i < got; ++i) {
        unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c < 32 || c > 126 || c == ' ') {
            out += '_';
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? "(empty)" : out;
}

void remove_dir(const std::string& dir) {
    for (const char* name : {"roses.in", "roses.out", "stdout", "stderr"}) {
        unlink((dir + "/" + name).c_str());
    }
    if (rmdir(dir.c_str()) != 0)
        std::fprintf(stderr, "bench_measure: %s left behind\n", dir.c_str());
}

Sample run_once(bool roses, const std::string& input, char** argv, double limit,
                std::string& answer) {
    std::string dir = make_dir();
    if (roses) place_roses(input, dir);
    std::string out_path = dir + "/stdout", err_path = dir + "/stderr";

    pid_t pid = fork();
    if (pid < 0) fail("fork: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        int in = open(roses ? "/dev/null" : input.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(dir.c_str()) != 0) {
            _exit(126);
        }
        // A runaway run is stopped by its CPU limit, which is what is measured.
        rlim_t secs = static_cast<rlim_t>(limit) + 1;
        rlimit cpu{secs, secs + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    while (wait4(pid, &status, 0, &ru) < 0) {
        if (errno != EINTR) fail("wait4: " + std::string(std::strerror(errno)));
    }
    Sample s;
    s.cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec * 1e-6 + ru.ru_stime.tv_sec +
            ru.ru_stime.tv_usec * 1e-6;
    s.peak_kib = ru.ru_maxrss;
    answer = head_of(roses ? dir + "/roses.out" : out_path);
    std::string err_text = head_of(err_path);
    remove_dir(dir);
    if (WIFSIGNALED(status)) {
        fail("signal " + std::to_string(WTERMSIG(status)) + " after " + std::to_string(s.cpu) +
             " s");
    }
    if (WEXITSTATUS(status) != 0) {
        fail("status " + std::to_string(WEXITSTATUS(status)) + ", stderr " + err_text);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    bool roses = false;
    int runs = 5;
    double limit = 60;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        std::string opt = argv[i];
        if (opt == "--roses") {
            roses = true;
        } else if (opt == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (opt == "--limit" && i + 1 < argc) {
            limit = std::atof(argv[++i]);
        } else {
            fail("unknown option " + opt);
        }
    }
    if (argc - i < 2 || runs < 1) {
        std::fprintf(stderr,
                     "usage: bench_measure [--roses] [--runs N] [--limit S] INPUT PROGRAM "
                     "[ARG...]\n");
        return 2;
    }
    // Both paths are made absolute: the child runs in its own directory.
    char* input_path = realpath(argv[i], nullptr);
    char* program_path = realpath(argv[i + 1], nullptr);
    if (!input_path) fail("no input " + std::string(argv[i]));
    if (!program_path) fail("no program " + std::string(argv[i + 1]));
    std::string input = input_path;
    argv[i + 1] = program_path;

    std::vector<Sample> samples;
    std::string answer;
    for (int r = 0; r < runs; ++r)
        samples.push_back(run_once(roses, input, argv + i + 1, limit, answer));

    std::vector<double> cpu;
    long peak = 0;
    std::string each;
    for (const Sample& s : samples) {
        cpu.push_back(s.cpu);
        peak = std::max(peak, s.peak_kib);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%.4f", each.empty() ? "" : ",", s.cpu);
        each += buf;
    }
    std::sort(cpu.begin(), cpu.end());
    size_t k = cpu.size();
    double median = k % 2 ? cpu[k / 2] : (cpu[k / 2 - 1] + cpu[k / 2]) / 2;
    std::printf("ok %.6f %ld %s %s\n", median, peak, each.c_str(), answer.c_str());
    return 0;
}
