// A job becomes one run of lib/process: the staging turned into the files,
// directories and links of the scratch directory, standard input and output.
// Here too: the reasons a staging cannot be had on this system (the run is
// then skipped, not failed), and the seed recording of the fuzzing campaign.
#include "run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "process/process.h"
#include "text.h"

namespace fs = std::filesystem;

namespace harness {
namespace {

std::string input_name(const Io& io) {
    return io.input.empty() ? "standard input" : io.input;
}

std::string answer_name(const Io& io) {
    return io.answer.empty() ? "standard output" : io.answer;
}

// The input as given: standard input, or the input file's text (nullopt: none).
std::optional<std::string> given_input(const Job& job) {
    if (job.io.input.empty()) return job.stdin_text;
    for (const auto& [name, text] : job.files)
        if (name == job.io.input) return text;
    return std::nullopt;
}

std::string place_name(Place p) {
    switch (p) {
        case Place::File:
            return "a file";
        case Place::Directory:
            return "a directory";
        case Place::FullDevice:
            return "the full device /dev/full";
    }
    return "?";
}

// The staging in words, for messages; empty for plain files.
std::string staging_text(const Job& job) {
    const Staging& st = job.staging;
    std::vector<std::string> parts;
    if (st.input != Place::File)
        parts.push_back(input_name(job.io) + " is " + place_name(st.input));
    if (st.answer != Place::File)
        parts.push_back(
            answer_name(job.io) + " is " +
            (!job.io.answer.empty() && st.answer == Place::FullDevice ? "a link to " : "") +
            place_name(st.answer));
    if (st.answer_before)
        parts.push_back(answer_name(job.io) + " before the run: " + shown(st.answer_before));
    if (st.read_only_dir) parts.push_back("the working directory is read-only");
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : "; ") + p;
    return text;
}

// Refuses a staging that cannot stand for this job.
void check_staging(const Job& job) {
    const Staging& st = job.staging;
    auto refuse = [&](const std::string& why) { throw std::logic_error(job.solver + ": " + why); };
    if (st.input == Place::FullDevice) refuse("the full device is a place for the answer only");
    if (st.input == Place::Directory && !job.io.input.empty() && given_input(job))
        refuse(job.io.input + " cannot be a directory and hold a text");
    if (job.io.answer.empty() && st.answer == Place::Directory)
        refuse("standard output cannot be a directory");
    if (job.io.answer.empty() && st.answer_before)
        refuse("standard output is a fresh file: nothing stands there before the run");
    if (st.answer_before && st.answer != Place::File)
        refuse("an answer file from before needs the answer to go to a file");
}

// Why the staging cannot be had here; empty when it can.
std::string unavailable(const Staging& st) {
    if (st.answer == Place::FullDevice && !fs::is_character_file("/dev/full"))
        return "this system has no full device /dev/full to send the answer to";
    if (st.read_only_dir) return proc::read_only_dir_unavailable();
    return "";
}

// With HARNESS_RECORD_DIR set, every small input a test gives a solver is
// kept as <dir>/<solver>/<hash>: the fuzzing campaign's seed corpus.
void record_input(const Job& job) {
    const char* dir = std::getenv("HARNESS_RECORD_DIR");
    if (!dir || !*dir) return;
    const std::optional<std::string> text = given_input(job);
    if (!text || text->size() > 4096) return;
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : *text) h = (h ^ c) * 1099511628211ULL;
    char name[17];
    snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    std::error_code ec;
    fs::create_directories(fs::path(dir) / job.solver, ec);
    std::ofstream f(fs::path(dir) / job.solver / name, std::ios::binary);
    f.write(text->data(), static_cast<std::streamsize>(text->size()));
}

// The job as the process runner takes it.
proc::Command spec_of(const Job& job, const std::string& binary) {
    const Staging& st = job.staging;
    proc::Command command;
    command.program = binary;
    command.argv0 = job.solver;
    command.scratch = true;
    command.stdin_text = job.stdin_text;
    command.files = job.files;
    if (st.input == Place::Directory) {
        if (job.io.input.empty())
            command.stdin_is_directory = true;
        else
            command.directories.push_back(job.io.input);
    }
    if (!job.io.answer.empty()) {
        if (st.answer_before) command.files.emplace_back(job.io.answer, *st.answer_before);
        if (st.answer == Place::Directory) command.directories.push_back(job.io.answer);
        if (st.answer == Place::FullDevice) command.links.emplace_back(job.io.answer, "/dev/full");
        command.read_back.push_back(job.io.answer);
    } else if (st.answer == Place::FullDevice) {
        command.stdout_path = "/dev/full";
    }
    command.read_only_dir = st.read_only_dir;
    // A sanitizer report ends the child by a signal, which no test accepts (by
    // default it would exit 1, like a diagnostic).
    command.env = proc::sanitizer_env();
    command.wall_limit = job.time_limit;
    command.address_space_mib = job.address_space_mib;
    return command;
}

}  // namespace

Job reading(const std::string& solver, const std::optional<std::string>& input, const Io& io) {
    Job job;
    job.solver = solver;
    job.io = io;
    if (io.input.empty())
        job.stdin_text = input.value_or("");
    else if (input)
        job.files.emplace_back(io.input, *input);
    return job;
}

std::string Run::describe() const {
    auto label = [](const std::string& name) {
        std::string l = "  " + name + ":";
        return l + std::string(l.size() < 13 ? 13 - l.size() : 1, ' ');
    };
    std::ostringstream s;
    s << label("solver") << solver << "\n";
    s << label(io.input.empty() ? "stdin" : io.input) << shown(input) << "\n";
    if (!staged.empty()) s << label("staged") << staged << "\n";
    if (!skipped.empty()) {
        s << label("skipped") << skipped << "\n";
        return s.str();
    }
    if (timed_out)
        s << label("ended") << "killed at the time limit\n";
    else if (signal)
        s << label("ended") << "by signal " << signal << " (" << strsignal(signal) << ")\n";
    else
        s << label("ended") << "exit status " << status << "\n";
    s << label("stdout") << shown(out) << "\n";
    s << label("stderr") << shown(err) << "\n";
    if (!io.answer.empty()) s << label(io.answer) << shown(answer_file) << "\n";
    s << "  wall " << wall_seconds << " s, peak " << peak_kib << " KiB\n";
    return s.str();
}

Run run(const Job& job) {
    const fs::path binary = fs::path(SOLVER_BIN_DIR) / job.solver;
    if (!fs::exists(binary)) throw std::runtime_error("no such solver: " + binary.string());
    check_staging(job);

    Run r;
    r.solver = job.solver;
    r.io = job.io;
    r.input = given_input(job);
    r.staged = staging_text(job);
    r.skipped = unavailable(job.staging);
    if (!r.skipped.empty()) return r;
    if (job.staging.input == Place::File) record_input(job);

    const proc::Result p = proc::run(spec_of(job, binary.string()));
    r.out = p.out;
    r.err = p.err;
    r.status = p.status;
    r.signal = p.signal;
    r.timed_out = p.timed_out;
    r.wall_seconds = p.wall_seconds;
    r.peak_kib = p.peak_kib;
    if (!job.io.answer.empty()) r.answer_file = p.files.at(job.io.answer);
    return r;
}

Run run_stdin(const std::string& solver, const std::string& input) {
    return run(reading(solver, input));
}

bool sanitized() {
#ifdef HARNESS_SANITIZED
    return true;
#else
    return false;
#endif
}

}  // namespace harness
