// setter verify: checks exported judge packages end to end (lib/package does the work).
#include "package/verify.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "commands.h"
#include "package/judge.h"
#include "programs.h"

namespace setter {
namespace {

// Filled by the option parser in add_verify_command and read by verify_command once parsing is
// done. A jobs value of 0 means that no -j was given; it is handed on unchanged in VerifyOptions.
struct VerifyArgs {
    std::vector<std::string> packages;
    int jobs = 0;
    bool no_sandbox = false;
};

// Every package gets its own result and the batch goes on; a path that does
// not exist is a usage error, found before anything runs.
int verify_command(const VerifyArgs& a) {
    if (a.jobs < 0) throw UsageError("-j must be positive");
    for (const auto& path : a.packages) {
        std::error_code ec;
        // The error_code overload does not throw, so a path that cannot be examined ends in the
        // same usage error as a missing one.
        if (!std::filesystem::exists(path, ec)) throw UsageError(path + ": no such file or folder");
    }
    if (!a.no_sandbox)
        if (std::string no = package::sandbox_refusal("verify"); !no.empty()) throw UsageError(no);
    package::VerifyOptions o;
    o.jobs = a.jobs;
    o.sandbox = !a.no_sandbox;
    o.out = &std::cout;
    std::vector<package::VerifyResult> results;
    for (const auto& path : a.packages) {
        results.push_back(package::verify_package(path, o));
        // Flushed after each package, so that its output is visible while the next one, possibly
        // slow, is running.
        std::cout << std::flush;
    }
    size_t failed = 0;
    // Each package that does not hold adds 1, however many failures it lists.
    for (const auto& r : results) failed += !r.ok();
    if (a.packages.size() > 1) {
        std::cout << "\nsummary:\n";
        for (const auto& r : results) {
            auto failures = r.failures();
            std::cout << (failures.empty() ? "  pass  " : "  FAIL  ") << r.path;
            if (!failures.empty())
                std::cout << ": " << failures.size()
                          << (failures.size() == 1 ? " fault" : " faults") << ", the first "
                          << failures.front();
            std::cout << "\n";
        }
        // With three packages and one failed this prints "2 of 3 packages hold".
        std::cout << a.packages.size() - failed << " of " << a.packages.size()
                  << " packages hold\n";
    }
    return failed ? 1 : 0;
}

}  // namespace

// The options keep references to the fields of `a` and write to them during parsing, after this
// function has returned. The callback's copy of the shared_ptr keeps the struct alive until then.
void add_verify_command(CLI::App& app) {
    auto a = std::make_shared<VerifyArgs>();
    auto* sub = app.add_subcommand(
        "verify",
        "Check judge packages: layout and keys, the validator on every case, every submission "
        "compiled as judges do and run on every case under the limits, its verdicts against "
        "its class, a zip beside its folder compared file by file; writes verdicts.md into each "
        "package. Every package is checked; status 1 when one does not hold, 2 for a usage error");
    sub->add_option("PACKAGE", a->packages, "Package folders (or their .zip files)")->required();
    sub->add_option("-j,--jobs", a->jobs, "Parallel runs (default: half the cores)");
    sub->add_flag("--no-sandbox", a->no_sandbox,
                  "Run the submissions unconfined where no judge host's sandbox can start "
                  "(recorded in the report and verdicts.md)");
    // CLI::RuntimeError carries the exit status out of the parse, so it is thrown for status 0 as
    // well. A UsageError from verify_command leaves before it is built.
    sub->callback([a] { throw CLI::RuntimeError(verify_command(*a)); });
}

}  // namespace setter
