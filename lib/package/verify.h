// Checks a judge package end to end, in parts that each report their faults
// and go on: the model (problem.yaml of its format version, the bookkeeping
// file), the structure (file names, the groups of data/ and their answers,
// identical inputs, text files, statement, submission folders), the input
// validator on every case (accepts sample and secret, rejects invalid_input),
// every submission compiled as the judges compile it and run on every case
// under the package's limits (CPU time and address space set on the child),
// judged by the default output validator and checked against its class, and
// a zip beside the folder compared with it file by file. The verdict matrix
// is printed and written as verdicts.md in the package.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model.h"
#include "package.h"

namespace package {

struct VerifyOptions {
    int jobs = 0;                 // 0: half the cores
    std::ostream* out = nullptr;  // the report (matrix, faults); null: none
    bool sandbox = true;          // every submission run as a judge host runs it
};

struct VerifyResult {
    std::string path;
    std::vector<Fault> faults;  // errors and warnings, each with where it is
    double seconds = 0;
    bool ok() const;                            // no fault but warnings
    std::vector<std::string> failures() const;  // the errors, one line each
};

// A folder (with the zip beside it, when there is one), or a .zip (compared
// with the folder beside it; alone, unpacked and verified). Never throws: a
// path that is no package is a fault of its result.
VerifyResult verify_package(const std::string& path, const VerifyOptions& options);

}  // namespace package
