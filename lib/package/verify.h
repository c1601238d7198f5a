// Checks a judge package end to end: its layout and problem.yaml against its
// format version, the input validator on every case (accepts sample and
// secret, rejects invalid_input), and every submission compiled as the judges
// compile it and run on every case under the package's limits (CPU time and
// address space set on the child), judged by the default output validator.
// The verdict matrix is printed and written as verdicts.md in the package;
// every submission's verdicts are checked against its class.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "package.h"

namespace package {

struct VerifyOptions {
    int jobs = 0;                 // 0: half the cores
    std::ostream* out = nullptr;  // the report (matrix, failures); null: none
};

struct VerifyResult {
    std::vector<std::string> failures;  // one line each; empty: the package holds
    double seconds = 0;
};

// A folder, or a .zip: a zip beside its folder must hold the same files;
// a zip alone is unpacked and verified. Throws package::Error when the path
// is no package at all.
VerifyResult verify_package(const std::string& path, const VerifyOptions& options);

}  // namespace package
