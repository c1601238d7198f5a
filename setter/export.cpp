// setter export: the judge packages of the problems (lib/package does the work).
#include "package/export.h"

#include <iostream>
#include <memory>

#include "commands.h"
#include "package/judge.h"
#include "package/statement.h"
#include "programs.h"

namespace setter {
namespace {

// Turns the parsed command line into package::ExportOptions and runs the export. CLI11 fills an
// ExportArgs while parsing, then the callback fetches the manifest and hands both to
// export_command, which checks the options before it calls export_packages. The status leaves as a
// CLI::RuntimeError, a bad option as a UsageError.
struct ExportArgs {
    std::vector<std::string> problems;
    std::string out, format = "2025-09", plan;
    bool quick = false, no_sandbox = false;
    int jobs = 0;
};

int export_command(const ExportArgs& a, const manifest::Manifest& m) {
    package::ExportOptions o;
    o.problems = a.problems;
    o.out = a.out;
    auto format = package::parse_format(a.format);
    if (!format) throw UsageError("--format: legacy or 2025-09, not '" + a.format + "'");
    o.format = *format;
    o.plan = a.plan;
    if (a.quick && !o.plan.empty()) throw UsageError("--quick and --plan: give one of them");
    o.quick = a.quick;
    // 0 is what jobs holds when -j is absent, so just negative counts are refused here.
    if (a.jobs < 0) throw UsageError("-j must be positive");
    o.jobs = a.jobs;
    o.log = &std::cerr;
    o.sandbox = !a.no_sandbox;
    // A non-empty refusal ends the command before anything is exported. With --no-sandbox the
    // question is not asked and a note goes to stderr instead.
    if (o.sandbox)
        if (std::string no = package::sandbox_refusal("export"); !no.empty()) throw UsageError(no);
    if (!o.sandbox) std::cerr << "setter export: " << package::sandbox_note(false) << "\n";
    try {
        package::export_packages(m, o);
    } catch (const package::StatementError& e) {  // the problem's file failed, not the command
        std::cerr << "setter: " << e.what() << "\n";
        return 1;
    } catch (const package::Error& e) {
        throw UsageError(e.what());
    }
    return 0;
}

}  // namespace

void add_export_command(CLI::App& app, const ManifestSource& manifest) {
    // The options write into this struct after this function has returned, so the callback's copy
    // of the pointer has to keep it alive.
    auto a = std::make_shared<ExportArgs>();
    auto* sub = app.add_subcommand(
        "export",
        "Write judge packages (a folder and a .zip of it per problem): the test plan's cases "
        "validated, answered by the reference and agreed on by every accepted solver, limits "
        "measured, statement, validator and the solvers sorted by class");
    sub->add_option("PROBLEM", a->problems, "The problems (default: all)");
    sub->add_option("--out", a->out, "The folder the packages go into")->required();
    sub->add_option("--format", a->format, "legacy or 2025-09 (default 2025-09)");
    sub->add_option("--plan", a->plan,
                    "A test plan file in place of problems/<problem>/tests.plan (one problem)");
    sub->add_flag("--quick", a->quick,
                  "Each problem's tests.quick.plan (small cases) in place of its tests.plan");
    sub->add_option("-j,--jobs", a->jobs, "Parallel runs (default: half the cores)");
    sub->add_flag("--no-sandbox", a->no_sandbox,
                  "Measure the solvers unconfined where no judge host's sandbox can start "
                  "(recorded in each package's README)");
    // Throws on success too: status 0 travels in the same exception, so whoever catches it must
    // take the exit code from it.
    sub->callback([a, manifest] { throw CLI::RuntimeError(export_command(*a, manifest())); });
}

}  // namespace setter
