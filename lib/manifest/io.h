// How a solver takes its instance and gives its answer, by its input mode:
// standard input and output, or the file problem's roses.in and roses.out in
// its working folder. The one place the tools stage a run by that mode.
#pragma once

#include <optional>
#include <string>

#include "process/process.h"

namespace manifest {

inline constexpr const char* kInputFile = "roses.in";
inline constexpr const char* kOutputFile = "roses.out";

// Gives `input` to the run: on standard input, or as roses.in (roses.out read back).
inline void stage_input(proc::Command& command, bool files, const std::string& input) {
    if (files) {
        command.files.push_back({kInputFile, input});
        command.read_back.push_back(kOutputFile);
    } else {
        command.stdin_text = input;
    }
}

// Gives the file at `path` to the run, streamed from it: as standard input
// itself, or copied in as roses.in (roses.out read back). Its text is never
// held here, whatever its size.
inline void stage_input_file(proc::Command& command, bool files, const std::string& path) {
    if (files) {
        command.copies.push_back({kInputFile, path});
        command.read_back.push_back(kOutputFile);
    } else {
        command.stdin_path = path;
    }
}

// The answer the run gave: standard output, or roses.out (nullopt when it wrote none).
inline std::optional<std::string> answer_of(bool files, const proc::Result& r) {
    if (!files) return r.out;
    auto it = r.files.find(kOutputFile);
    return it == r.files.end() ? std::nullopt : it->second;
}

}  // namespace manifest
