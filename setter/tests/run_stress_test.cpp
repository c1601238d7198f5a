// setter run and setter stress, run as a user runs them: the built program
// started as a process, in a scratch directory, with its own TMPDIR so that
// anything it leaves behind shows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process/process.h"

namespace fs = std::filesystem;

namespace {

struct Setter {
    proc::Scratch root{"setter-test"};
    std::string work = root.path() + "/work", tmp = root.path() + "/tmp";

    Setter() {
        fs::create_directory(work);
        fs::create_directory(tmp);
    }

    // Runs setter in `work` (through /bin/sh, since proc::Command::dir is
    // emptied before a run) with standard input `in`.
    proc::Result operator()(const std::vector<std::string>& args, const std::string& in = "") {
        proc::Command command;
        command.program = "/bin/sh";
        command.args = {"-c", "cd \"$0\" && exec \"$@\"", work, SETTER_PATH};
        command.args.insert(command.args.end(), args.begin(), args.end());
        command.stdin_text = in;
        command.env = {{"TMPDIR", tmp}};
        command.wall_limit = 600;
        return proc::run(command);
    }

    std::string file(const std::string& name, const std::string& text, bool executable = false) {
        std::string path = work + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        if (executable) chmod(path.c_str(), 0755);
        return path;
    }

    std::vector<std::string> left_in(const std::string& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        return names;
    }
};

std::string read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The text with every "<number> MiB" as "X MiB" (peaks differ from run to run).
std::string without_figures(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t j = i;
        while (j < text.size() && (isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
            ++j;
        if (j > i && text.compare(j, 4, " MiB") == 0) {
            out += "X";
            i = j;
        } else {
            out += text.substr(i, std::max(j, i + 1) - i);
            i = std::max(j, i + 1);
        }
    }
    return out;
}

// The deliberately wrong program is one too high from n = 38 on: stress finds
// it, shrinks the instance to the least n and the least total of the shape,
// writes that input and leaves nothing else behind.
TEST(Stress, FindsAnOffByOneAndShrinksIt) {
    Setter setter;
    auto r = setter({"stress", "rooms", "--against", WRONG_ROOMS_PATH, "--shape", "random",
                     "--seed", "7", "--count", "20000", "-j", "4", "--out", "found.in"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(read(setter.work + "/found.in"), "38 38\n") << r.out;
    EXPECT_TRUE(has(r.out, "smallest differing input")) << r.out;
    EXPECT_TRUE(has(r.out, "rooms_bsearch: exit status 0; peak resident ")) << r.out;
    EXPECT_TRUE(has(r.out, " MiB\n37\n")) << r.out;
    EXPECT_EQ(setter.left_in(setter.work), std::vector<std::string>{"found.in"});
    EXPECT_TRUE(setter.left_in(setter.tmp).empty());
}

// Without --out the input goes to stress-<problem>-<hash>.in; the same seed
// finds the same instance with one worker as with several.
TEST(Stress, WritesTheDefaultFileAndDoesNotDependOnJobs) {
    Setter setter;
    std::string first;
    for (const char* jobs : {"1", "3"}) {
        auto r = setter({"stress", "rooms", "--against", WRONG_ROOMS_PATH, "--seed", "11",
                         "--count", "20000", "-j", jobs});
        ASSERT_EQ(r.status, 1) << r.out << r.err;
        auto files = setter.left_in(setter.work);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind("stress-rooms-", 0), 0u) << files[0];
        // the instance found and what it shrank to, without the -j, the times and the peaks
        size_t at = r.out.find("): instance"), shrunk = r.out.find("\nshrunk in");
        ASSERT_NE(shrunk, std::string::npos) << r.out;
        std::string found = without_figures(r.out.substr(at, shrunk - at) +
                                            r.out.substr(r.out.find('\n', shrunk + 1)));
        if (first.empty()) first = found;
        EXPECT_EQ(found, first);
    }
}

TEST(Stress, AgreeingSolversGiveStatusZero) {
    Setter setter;
    auto r = setter({"stress", "rooms", "--solvers", "rooms_bsearch,rooms_scan", "--max-size", "60",
                     "--seed", "3", "--count", "300"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "no disagreement in 300 instances")) << r.out;
    EXPECT_TRUE(setter.left_in(setter.work).empty());
    EXPECT_TRUE(setter.left_in(setter.tmp).empty());
}

// How a run ended, on standard error, and the status it gives.
TEST(Run, ReportsHowTheProgramEnded) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> options;
        std::string out, ending;
    } cases[] = {
        {"answers", "#!/bin/sh\ncat\n", {}, "5 10\n", "exit status 0; cpu "},
        {"status", "#!/bin/sh\necho half\nexit 3\n", {}, "half\n", "exit status 3; cpu "},
        {"signal", "#!/bin/sh\nkill -SEGV $$\n", {}, "", "signal 11 (Segmentation fault); cpu "},
        {"time_out",
         "#!/bin/sh\nexec sleep 30\n",
         {"--time-limit", "0.3"},
         "",
         "killed at the time limit; cpu "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setter setter;
        std::string program = setter.file(c.name, c.script, true);
        std::vector<std::string> args = {"run", program};
        args.insert(args.end(), c.options.begin(), c.options.end());
        auto r = setter(args, "5 10\n");
        EXPECT_EQ(r.status, c.ending.rfind("exit status 0", 0) == 0 ? 0 : 1) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(has(r.err, program + ": " + c.ending)) << r.err;
        EXPECT_TRUE(has(r.err, " s, peak ")) << r.err;
    }
}

// A named solver of the file problem runs in a scratch directory; --check
// says whether the reference answers the same.
TEST(Run, FileProblemAndCheck) {
    Setter setter;
    std::string input = setter.file("case.in", "3\n1 2 1\n");
    auto r = setter({"run", "subseq_last_stream", input, "--check"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "6\n");
    EXPECT_TRUE(has(r.err, "check: the same answer as subseq_dp (exact bytes)")) << r.err;

    auto wrong = setter({"run", WRONG_ROOMS_PATH, "--problem", "rooms", "--check"}, "40 40\n");
    EXPECT_EQ(wrong.status, 1) << wrong.err;
    EXPECT_EQ(wrong.out, "40\n");
    EXPECT_TRUE(has(wrong.err, "check: differs from rooms_bsearch (exact bytes): byte 0"))
        << wrong.err;
    EXPECT_EQ(setter.left_in(setter.work), std::vector<std::string>{"case.in"});
    EXPECT_TRUE(setter.left_in(setter.tmp).empty());
}

// Every bad usage: one message naming what is wrong (and the valid names), status 2.
TEST(Usage, BadUsageGivesItsMessageAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"run", "nope"}, "no solver named 'nope' and no such file; the solvers are: subseq_dp, "},
        {{"run", "rooms_bsearch", "--problem", "nope"},
         "no problem named 'nope'; the problems are: "},
        {{"run", "rooms_bsearch", "missing.in"}, "cannot read the input file 'missing.in'"},
        {{"run", "./missing"}, "no file './missing'"},
        {{"run", "/bin/true", "--check"}, "--check needs the problem"},
        {{"run", "rooms_bsearch", "--files"}, "--files is for a program given by its path"},
        {{"run", "/bin/cat", "--problem", "rooms", "--files"},
         "--files: rooms reads standard input"},
        {{"run", "rooms_bsearch", "--time-limit", "-1"}, "--time-limit must not be negative"},
        {{"run"}, "PROGRAM is required"},
        {{"stress", "nope"}, "no problem named 'nope'; the problems are: subsequence-counting, "},
        {{"stress", "rooms", "--shape", "nope"},
         "no shape named 'nope' for rooms; the shapes are: "},
        {{"stress", "rooms", "--solvers", "rooms_bsearch,nope"},
         "no solver named 'nope' in rooms; the solvers are: rooms_bsearch, rooms_formula, "},
        {{"stress", "rooms"}, "only rooms_bsearch to run"},
        {{"stress", "rooms", "--against", "./missing"}, "no file './missing'"},
        {{"stress", "rooms", "--against", "rooms_formula", "--time", "1", "--count", "1"},
         "excludes"},
        {{"stress", "rooms", "--against", "rooms_formula", "-j", "-2"}, "-j must be positive"},
        {{"stress"}, "PROBLEM is required"},
        {{"stress", "rooms", "--bogus"}, "--bogus"},
    };
    for (const auto& c : cases) {
        Setter setter;
        auto r = setter(c.args);
        std::string line = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.status, 2) << line << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.message)) << line << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << line << "\n" << r.out;
    }
}

}  // namespace

// The peak setter run prints is the program's own resident set: not the
// tool's pages before the program starts, nor the tool's copy of a large
// input or of the reference's answer. The programs' own peaks are known
// (tests/peak_probe.cpp): about 0.5 MiB, 1.3 MiB whatever the input, 64.5 MiB.
// The same in the judge host's sandbox: neither bwrap nor the copy of the
// program it makes counts.
TEST(Run, PrintsTheProgramsOwnPeak) {
    Setter setter;
    const std::string big = setter.file("big.in", std::string(50'000'000, 'a') + "\n");
    enum class Given { File, Stdin, Pipe };
    struct Case {
        const char* name;
        const char* program;
        std::vector<std::string> options;
        Given given;
        double low_mib, high_mib;
    } cases[] = {
        {"tiny", PEAK_TINY_PATH, {}, Given::Stdin, 0, 2},
        {"toucher", PEAK_TOUCHER_PATH, {}, Given::Stdin, 60, 72},
        {"big_input_file", PEAK_READER_PATH, {}, Given::File, 0, 8},
        {"big_input_on_stdin", PEAK_READER_PATH, {}, Given::Stdin, 0, 8},
        {"big_input_piped", PEAK_READER_PATH, {}, Given::Pipe, 0, 8},
        {"big_input_check",
         PEAK_READER_PATH,
         {"--problem", "min-cyclcic-shifts-number", "--check"},
         Given::File,
         0,
         8},
        {"big_input_files",
         PEAK_READER_PATH,
         {"--problem", "subsequence-counting", "--files"},
         Given::File,
         0,
         8},
        {"tiny_sandboxed", PEAK_TINY_PATH, {"--sandbox"}, Given::Stdin, 0, 2},
        {"toucher_sandboxed", PEAK_TOUCHER_PATH, {"--sandbox"}, Given::Stdin, 60, 72},
        {"big_input_file_sandboxed", PEAK_READER_PATH, {"--sandbox"}, Given::File, 0, 8},
        {"big_input_files_sandboxed",
         PEAK_READER_PATH,
         {"--problem", "subsequence-counting", "--files", "--sandbox"},
         Given::File,
         0,
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"run", c.program};
        if (c.given == Given::File) args.push_back(big);
        args.insert(args.end(), c.options.begin(), c.options.end());
        proc::Result r;
        if (c.given == Given::Pipe) {
            proc::Command command;
            command.program = "/bin/sh";
            command.args = {"-c", "cat \"$0\" | \"$@\"", big, SETTER_PATH};
            command.args.insert(command.args.end(), args.begin(), args.end());
            command.wall_limit = 600;
            r = proc::run(command);
        } else {
            bool whole = std::string(c.program) == PEAK_READER_PATH;
            r = setter(args, c.given == Given::Stdin && whole ? read(big) : "");
        }
        const std::string line = std::string(c.program) + ": exit status 0; cpu ";
        size_t at = r.err.find(line);
        ASSERT_NE(at, std::string::npos) << r.err;
        size_t peak = r.err.find("peak resident ", at);
        ASSERT_NE(peak, std::string::npos) << r.err;
        double mib = std::stod(r.err.substr(peak + 14));
        EXPECT_GE(mib, c.low_mib) << r.err;
        EXPECT_LE(mib, c.high_mib) << r.err;
    }
}

// A program that answers right but takes 64 MiB from n = 38 on, under a
// limit of 32 MiB: stress shows each program's peak, counts the run over the
// limit as a failure and shrinks it to the least such n.
TEST(Stress, ShrinksARunOverTheMemoryLimit) {
    Setter setter;
    auto r =
        setter({"stress", "rooms", "--against", HUNGRY_ROOMS_PATH, "--shape", "random", "--seed",
                "7", "--count", "20000", "-j", "4", "--memory", "32", "--out", "found.in"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(read(setter.work + "/found.in").substr(0, 3), "38 ") << r.out;
    EXPECT_TRUE(has(r.out, "hungry_rooms: peak resident memory ")) << r.out;
    EXPECT_TRUE(has(r.out, "over the memory limit of 32 MiB")) << r.out;
    EXPECT_TRUE(has(r.out, "rooms_bsearch: exit status 0; peak resident ")) << r.out;
    EXPECT_TRUE(has(r.out, "largest peak resident memory of the search: rooms_bsearch ")) << r.out;
}
