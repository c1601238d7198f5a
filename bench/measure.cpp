// bench_measure: runs one program on one input several times, one run at a
// time, and prints the median CPU time (user + system) and the peak resident
// memory of the program, both the program's own, through the tools' one
// process runner (lib/process, which starts it from its small launcher).
//
//   bench_measure [--roses] [--runs N] [--limit SECONDS] INPUT PROGRAM [ARG...]
//
// Standard input is INPUT itself, or with --roses INPUT is copied in as
// roses.in (standard input is then empty). Every run gets a fresh working
// directory under $TMPDIR. One line goes to standard output:
//   ok <median s> <peak KiB> <s,s,...> <first bytes of the answer>
//   fail <what happened>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "process/process.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::printf("fail %s\n", what.c_str());
    std::exit(1);
}

// The first bytes of the answer, on one line without blanks.
std::string head_of(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < 48; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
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
    // Both paths are made absolute: the program runs in its own directory.
    std::error_code ec;
    std::string input = std::filesystem::canonical(argv[i], ec).string();
    if (ec) fail("no input " + std::string(argv[i]));
    std::string program = std::filesystem::canonical(argv[i + 1], ec).string();
    if (ec) fail("no program " + std::string(argv[i + 1]));

    proc::Command command;
    command.program = program;
    command.args.assign(argv + i + 2, argv + argc);
    command.scratch = true;
    if (roses) {
        command.copies = {{"roses.in", input}};
        command.stdin_path = "/dev/null";
        command.read_back = {"roses.out"};
    } else {
        command.stdin_path = input;
    }
    // A runaway run is stopped by its CPU limit, which is what is measured.
    command.cpu_limit = static_cast<double>(static_cast<long>(limit) + 1);
    command.wall_limit = 0;

    std::vector<double> cpu;
    long peak = 0;
    std::string each, answer;
    for (int r = 0; r < runs; ++r) {
        proc::Result res;
        try {
            res = proc::run(command);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        if (res.signal) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%f", res.cpu_seconds);
            fail("signal " + std::to_string(res.signal) + " after " + buf + " s");
        }
        if (res.status != 0)
            fail("status " + std::to_string(res.status) + ", stderr " + head_of(res.err));
        cpu.push_back(res.cpu_seconds);
        peak = std::max(peak, res.peak_kib);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%.4f", each.empty() ? "" : ",", res.cpu_seconds);
        each += buf;
        answer = head_of(roses ? res.files["roses.out"].value_or("") : res.out);
    }
    std::sort(cpu.begin(), cpu.end());
    size_t k = cpu.size();
    double median = k % 2 ? cpu[k / 2] : (cpu[k / 2 - 1] + cpu[k / 2]) / 2;
    std::printf("ok %.6f %ld %s %s\n", median, peak, each.c_str(), answer.c_str());
    return 0;
}
