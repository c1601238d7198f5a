// setter verify: checks exported judge packages end to end (lib/package does the work).
#include "package/verify.h"

#include <iostream>
#include <memory>

#include "commands.h"
#include "programs.h"

namespace setter {
namespace {

struct VerifyArgs {
    std::vector<std::string> packages;
    int jobs = 0;
};

int verify_command(const VerifyArgs& a) {
    if (a.jobs < 0) throw UsageError("-j must be positive");
    package::VerifyOptions o;
    o.jobs = a.jobs;
    o.out = &std::cout;
    size_t failed = 0;
    for (const auto& path : a.packages) {
        try {
            auto r = package::verify_package(path, o);
            failed += !r.failures.empty();
        } catch (const package::Error& e) {
            throw UsageError(e.what());
        }
    }
    if (a.packages.size() > 1)
        std::cout << a.packages.size() - failed << " of " << a.packages.size()
                  << " packages hold\n";
    return failed ? 1 : 0;
}

}  // namespace

void add_verify_command(CLI::App& app) {
    auto a = std::make_shared<VerifyArgs>();
    auto* sub = app.add_subcommand(
        "verify",
        "Check judge packages: layout and keys, the validator on every case, every submission "
        "compiled as judges do and run on every case under the limits, its verdicts against "
        "its class; writes verdicts.md into each package. Status 1 when a class does not hold");
    sub->add_option("PACKAGE", a->packages, "Package folders (or their .zip files)")->required();
    sub->add_option("-j,--jobs", a->jobs, "Parallel runs (default: half the cores)");
    sub->callback([a] { throw CLI::RuntimeError(verify_command(*a)); });
}

}  // namespace setter
