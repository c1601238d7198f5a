// Judge packages of the problems: the facts export and verify share.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "classes.h"

namespace package {

// A fault that stops the tool: one line, exit status 2.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string format_name(Format f);  // "legacy", "2025-09"
std::optional<Format> parse_format(const std::string& name);

// The package's folder name: the problem's name in lowercase letters and
// digits only ("min-cyclcic-shifts-number" -> "mincyclcicshiftsnumber").
std::string slug(const std::string& problem);

// A name-based (SHA-1, version 5) UUID of the problem's folder name: the same
// problem always gets the same one.
std::string uuid_for(const std::string& problem);

// The bookkeeping file of a package written by this tool (also records what
// the format has no key for: how the programs read, each solver's classes).
// Its name follows the format's file-name rule; earlier exports hid it under
// the old name, which still marks a folder or zip as this tool's.
inline const char* marker_file() {
    return "setter-package.yaml";
}
inline const char* old_marker_file() {
    return ".setter-package.yaml";
}

}  // namespace package
