/*
 * Measures the series of the plan by starting bench_measure for each point and parsing the line it
 * prints. Runner::run() walks the sizes upwards: input() supplies the file, measure() times the
 * solver on it, and floor() times the matching floor program. Input files and floor measurements
 * are kept in maps, so series that share them do not pay twice. Failures travel as text in the
 * result, and the first one ends the series.
 */
#include "runner.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "shapes.h"

namespace bench {
namespace {

// Gives the same value in every run and with every standard library, which std::hash does not
// promise; the inputs' seeds depend on that.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return h;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The standard output of a program run with these arguments.
std::string capture(const std::vector<std::string>& argv) {
    // The exit status is dropped, because measure() judges by the text alone: "fail pipe" becomes
    // the failure "pipe", and a program that could not be started leaves no text at all.
    int fd[2];
    if (pipe(fd) != 0) return "fail pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        dup2(fd[1], 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // _exit, not exit: the child must not flush stdio buffers copied from the parent.
        _exit(127);
    }
    // While the parent held its own write end open, read() would never report the end.
    close(fd[1]);
    std::string out;
    char buf[4096];
    ssize_t got;
    while ((got = read(fd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(got));
    close(fd[0]);
    int status;
    // Waits only after reading to the end; a child blocked on a full pipe would otherwise never
    // exit.
    waitpid(pid, &status, 0);
    return out;
}

// Every other size, counted from the largest.
std::vector<long long> every_other(const std::vector<long long>& sizes) {
    std::vector<long long> fewer;
    // The largest size is always kept: 1, 2, 4, 8 gives 2, 8, and 1, 2, 4, 8, 16 gives 1, 4, 16.
    // Inserting at the front keeps the list ascending.
    for (size_t i = sizes.size(); i-- > 0;)
        if ((sizes.size() - 1 - i) % 2 == 0) fewer.insert(fewer.begin(), sizes[i]);
    return fewer;
}

void report(const Series& s, const Point& pt) {
    std::fprintf(stderr, "  %-22s %-22s %12lld  ", s.solver.c_str(), s.shape.c_str(), pt.size);
    if (!pt.run.ok) {
        std::fprintf(stderr, "FAILED: %s\n", pt.run.failure.c_str());
        return;
    }
    std::fprintf(stderr, "%8.4f s %9.1f MiB", pt.run.cpu, pt.run.peak_kib / 1024.0);
    if (pt.floor && pt.floor->ok) std::fprintf(stderr, "   floor %8.4f s", pt.floor->cpu);
    std::fprintf(stderr, "   %s\n", pt.run.answer.c_str());
}

}  // namespace

std::string instance_text(const std::string& shape, long long size) {
    // Throws std::out_of_range for an unknown shape at the lookup below; run() rules that out
    // beforehand.
    gen::Source rng(fnv1a(shape) ^ static_cast<uint64_t>(size));
    return shapes().at(shape).make(rng, size);
}

const std::string& Runner::input(const std::string& shape, long long size) {
    std::string key = shape + "-" + std::to_string(size);
    auto it = inputs_.find(key);
    if (it != inputs_.end()) return it->second;
    std::string path = o_.work + "/inst/" + key + ".txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a solver opens it. The directory inst/ must already exist.
    std::ofstream(path, std::ios::binary) << instance_text(shape, size);
    return inputs_[key] = path;
}

Measure Runner::measure(const std::string& input, bool files, const std::string& program,
                        const std::vector<std::string>& args) {
    std::vector<std::string> argv = {o_.tools + "/bench_measure", "--runs",
                                     std::to_string(o_.runs)};
    if (files) argv.push_back("--roses");
    argv.push_back(input);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    std::istringstream line(capture(argv));
    Measure m;
    std::string word;
    line >> word;
    if (word == "ok") {
        m.ok = true;
        line >> m.cpu >> m.peak_kib >> m.each >> m.answer;
    } else {
        std::getline(line, m.failure);
        if (m.failure.empty()) m.failure = "bench_measure gave nothing";
        if (m.failure[0] == ' ') m.failure.erase(0, 1);
    }
    return m;
}

// A floor reads the input the way the solver does: roses.in for a file solver.
Measure Runner::floor(const Series& s, const std::string& input) {
    bool files = s.facts->files();
    std::string id = s.floor + " " + input;
    auto it = floors_.find(id);
    if (it != floors_.end()) return it->second;
    const Floor& f = floor_of(s.floor);
    std::vector<std::string> args = f.args;
    // The word goes before the floor's own arguments, as in "roses sync int".
    if (files) args.insert(args.begin(), "roses");
    return floors_[id] = measure(input, files, o_.tools + "/" + f.program, args);
}

Result Runner::run(const Series& s) {
    // The result keeps a pointer to the series, which therefore has to outlive it.
    Result r{&s, {}, ""};
    if (s.shape.empty()) {
        r.skipped = "no series in the plan";
        return r;
    }
    if (!exists(s.facts->binary)) {
        r.skipped = "not built";
        return r;
    }
    if (!shapes().count(s.shape)) {
        r.skipped = "no shape " + s.shape;
        return r;
    }
    std::vector<long long> sizes = o_.quick ? every_other(s.sizes) : s.sizes;
    double limit = o_.quick ? o_.slow_limit / 4 : o_.slow_limit;
    for (long long n : sizes) {
        if (!r.points.empty()) {
            const Point& last = r.points.back();
            // Scales the last time by the stated cost. With a limit of 2 s and a cost four times
            // as high at the next size, 0.7 s predicts 2.8 s and the size is run; 0.8 s predicts
            // 3.2 s, above 3 s, and the series stops.
            double predicted = last.run.cpu * cost_at(s.cost, static_cast<double>(n)) /
                               cost_at(s.cost, static_cast<double>(last.size));
            if (s.slow() && (last.run.cpu > limit || predicted > 1.5 * limit)) break;
            if (last.run.cpu > 30) break;  // a fast series gone wrong
        }
        const std::string& path = input(s.shape, n);
        Point pt{n, measure(path, s.facts->files(), s.facts->binary, {}), std::nullopt};
        if (!s.floor.empty() && pt.run.ok) pt.floor = floor(s, path);
        report(s, pt);
        // Stored before the check for failure, so that the reason reaches the report.
        r.points.push_back(pt);
        if (!pt.run.ok) break;
    }
    return r;
}

}  // namespace bench
