// bench_driver: runs the plan (every solver over growing sizes of its shapes,
// with the floor of its reading style on the same inputs), records the data,
// and writes the plots and RESULTS.md from the data.
//
//   bench_driver run --work DIR --out DIR [--quick] [--runs N] [--only REGEX] [--no-plots]
//   bench_driver write --work DIR --out DIR [--no-plots]   (from DIR/data, measuring nothing)
//   bench_driver fold --from DIR --out DIR   (a partial run's series into DIR/data: fold.h)
//   bench_driver gen SHAPE SIZE                            (one instance, on stdout)
//
// The solvers come from the manifest: --manifest FILE, else $SOLVERS_MANIFEST,
// else solvers.json in the build directory above this program's. The bench's
// other programs (bench_measure, the floors) are found beside this one.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <regex>
#include <stdexcept>
#include <string>

#include "data.h"
#include "fold.h"
#include "manifest/manifest.h"
#include "markdown.h"
#include "plan.h"
#include "plot.h"
#include "runner.h"
#include "shapes.h"

namespace {

using namespace bench;

// What the command line sets. The work directory, run count, quick flag and tools directory sit in
// run, the part that is handed to Runner; the rest is used by this program itself.
struct Options {
    std::string command, manifest, out, from;
    RunOptions run;
    std::string only;
    bool plots = true;
};

std::string own_dir() {
    char buf[4096];
    // readlink does not end its result with a zero byte, so the path is built from the returned
    // length. Cutting at the last slash turns /b/bench/driver into /b/bench.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

// Plots and RESULTS.md from out/data.
int write_all(const Options& o, const std::vector<std::string>& problems,
              const std::vector<Series>& series) {
    std::vector<Result> results = read_data(o.out, series);
    if (results.empty()) {
        std::fprintf(stderr, "bench_driver: no data in %s/data\n", o.out.c_str());
        return 1;
    }
    bool ok = true;
    if (o.plots) {
        mkdir((o.out + "/plots").c_str(), 0755);
        for (const std::string& problem : problems) {
            auto rs = of_problem(results, problem);
            // write_plots stands before && ok so that it still runs after an earlier problem has
            // failed; the other way round, one failure would skip all later plots.
            if (!rs.empty()) ok = write_plots(o.out, o.run.work, problem, rs) && ok;
        }
    }
    write_markdown(o.out, BENCH_NOTES_DIR, problems, read_facts(o.out), read_later_runs(o.out),
                   results, o.plots);
    return ok ? 0 : 1;
}

// Measures the chosen series problem by problem, stores data and facts, then leaves the page to
// write_all, which reads everything back from disk. Returns 1 if a series was skipped or ended on
// a failure, even when the page itself was written.
int run_all(const Options& o, const std::vector<std::string>& problems,
            const std::vector<Series>& series) {
    RunFacts facts = machine_facts();
    facts.command = o.run.quick ? "bench/run --quick" : "bench/run";
    if (!o.only.empty()) facts.command += " --only '" + o.only + "'";
    // fold accepts a run only if this field is not empty, so it is what marks the run as partial.
    facts.only = o.only;
    facts.runs = std::to_string(o.run.runs);
    facts.load_start = load_average();
    facts.started = now_text();
    std::time_t t0 = std::time(nullptr);
    for (const char* d : {"/inst", "/runs"}) mkdir((o.run.work + d).c_str(), 0755);
    mkdir((o.out + "/data").c_str(), 0755);
    // Child processes inherit the environment, so this has to be set before the first measurement;
    // bench_measure makes its working directories under TMPDIR.
    setenv("TMPDIR", (o.run.work + "/runs").c_str(), 1);

    // The expression is searched for anywhere in the solver's name, so "form" selects every solver
    // containing it. A malformed one throws here, before anything is measured, and main reports
    // it.
    std::regex only(o.only.empty() ? ".*" : o.only);
    Runner runner(o.run);
    std::vector<std::string> failed;  // series that did not run or stopped on a failure
    for (const std::string& problem : problems) {
        std::vector<Result> rs;
        for (const Series& s : series) {
            if (s.problem != problem || !std::regex_search(s.solver, only)) continue;
            std::fprintf(stderr, "%s %s (%s)\n", problem.c_str(), s.solver.c_str(),
                         s.shape.c_str());
            rs.push_back(runner.run(s));
            const Result& r = rs.back();
            if (!r.skipped.empty()) std::fprintf(stderr, "  skipped: %s\n", r.skipped.c_str());
            // A skip reason comes first, then the failure of the last point. A series with no
            // points and no skip reason counts as neither.
            std::string why = !r.skipped.empty() ? r.skipped
                              : !r.points.empty() && !r.points.back().run.ok
                                  ? r.points.back().run.failure
                                  : "";
            if (!why.empty()) failed.push_back(s.solver + " (" + s.shape + "): " + why);
        }
        // Pointers are taken only once rs is complete, because push_back may move its elements.
        std::vector<const Result*> ptrs;
        for (const Result& r : rs) ptrs.push_back(&r);
        // Each problem is handed over as soon as it is measured, so a run that stops later has
        // already passed on the earlier ones. A problem with no selected solver is left alone.
        if (!ptrs.empty()) write_data(o.out, problem, ptrs);
    }
    double minutes = std::difftime(std::time(nullptr), t0) / 60;
    char m[32];
    std::snprintf(m, sizeof m, "%.1f", minutes);
    facts.minutes = m;
    facts.load_end = load_average();
    // This must come before write_all, which reads the facts back for the top of the page.
    write_facts(o.out, facts);
    int status = write_all(o, problems, series);
    std::fprintf(stderr, "done in %.1f minutes: %s/RESULTS.md\n", minutes, o.out.c_str());
    if (failed.empty()) return status;
    std::fprintf(stderr,
                 "bench_driver: %zu series did not run to the end (shown so in RESULTS.md):\n",
                 failed.size());
    for (const std::string& f : failed) std::fprintf(stderr, "  %s\n", f.c_str());
    return 1;
}

const char* const usage =
    "usage: bench_driver run --work DIR --out DIR [--quick] [--runs N] [--only REGEX] "
    "[--no-plots] [--manifest FILE]\n"
    "       bench_driver write --work DIR --out DIR [--no-plots] [--manifest FILE]\n"
    "       bench_driver fold --from DIR --out DIR\n"
    "       bench_driver gen SHAPE SIZE\n";

}  // namespace

int main(int argc, char** argv) {
    // gen needs neither directories nor a manifest, so it is answered before the options are
    // parsed. With any other number of arguments it falls through to the usage text.
    if (argc == 4 && std::string(argv[1]) == "gen") {
        if (!shapes().count(argv[2])) {
            std::fprintf(stderr, "bench_driver: no shape %s\n", argv[2]);
            return 2;
        }
        std::cout << instance_text(argv[2], std::atoll(argv[3]));
        return 0;
    }
    Options o;
    o.command = argc >= 2 ? argv[1] : "";
    if (o.command != "run" && o.command != "write" && o.command != "fold") {
        std::fputs(usage, stderr);
        return 2;
    }
    o.run.tools = own_dir();
    // Remembers an explicit --runs, so that --quick lowers the count to 2 only without one,
    // whichever option comes first.
    bool runs_given = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but stands last matches no branch below and is reported as
        // unknown.
        bool has_value = i + 1 < argc;
        if (a == "--work" && has_value)
            o.run.work = argv[++i];
        else if (a == "--out" && has_value)
            o.out = argv[++i];
        else if (a == "--from" && has_value)
            o.from = argv[++i];
        else if (a == "--manifest" && has_value)
            o.manifest = argv[++i];
        else if (a == "--runs" && has_value)
            o.run.runs = std::atoi(argv[++i]), runs_given = true;
        else if (a == "--only" && has_value)
            o.only = argv[++i];
        else if (a == "--quick")
            o.run.quick = true;
        else if (a == "--no-plots")
            o.plots = false;
        else {
            std::fprintf(stderr, "bench_driver: unknown option %s\n%s", a.c_str(), usage);
            return 2;
        }
    }
    if (o.run.quick && !runs_given) o.run.runs = 2;
    // Folding works on two data directories alone, so it is done before the checks for a work
    // directory and before the manifest is read.
    if (o.command == "fold") {
        if (o.from.empty() || o.out.empty()) {
            std::fputs(usage, stderr);
            return 2;
        }
        try {
            fold(o.from, o.out);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_driver: %s\n", e.what());
            return 1;
        }
    }
    // atoi gives 0 for text that is not a number, so "--runs abc" ends here as well.
    if (o.run.work.empty() || o.out.empty() || o.run.runs < 1) {
        std::fputs(usage, stderr);
        return 2;
    }
    try {
        manifest::Manifest m = manifest::read(manifest::locate(o.manifest));
        std::vector<Series> series = plan(m);
        // mkdir makes a single level, so the parent directories must exist. The result is ignored,
        // since a directory left from an earlier run is the usual case.
        mkdir(o.out.c_str(), 0755);
        mkdir(o.run.work.c_str(), 0755);
        return o.command == "run" ? run_all(o, m.problem_names(), series)
                                  : write_all(o, m.problem_names(), series);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_driver: %s\n", e.what());
        return 1;
    }
}
