// How strong a package's test data is, measured by mutants (mutants.h) of
// its accepted solvers: each built the way a judge builds a submission and
// judged on the package's cases under its limits, each test-data group
// stopped at its first failing case. A mutant no case kills is set against
// the reference on the problem's generator shapes: by the search's schedule
// (search/schedule.h) for a bounded time, on the edge trials (edge-heavy
// instances of every shape at sizes 1, 2, 4, ..., see kEdgeDoublingTop), and
// on fresh instances of every shape at the largest size it makes. One that
// any of them tells apart is a gap
// in the data (with its shrunk input); one neither can is probably
// equivalent. Strengthening writes each gap's input into the test plan.
// `setter mutate` is the command on it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "compare/compare.h"
#include "manifest/manifest.h"
#include "mutate/coverage.h"
#include "mutate/mutants.h"
#include "package/judge.h"
#include "package/output_validator.h"

namespace mutate {

// The package's cases and how a judge runs them.
struct Data {
    struct Case {
        std::string group, base, input, answer;
        package::Checker checker;  // its group's comparison, or the package's output validator
        std::string key;           // the digest of what decides a verdict on it, limits aside
        std::string label() const { return group + "/" + base; }
    };
    std::vector<Case> cases;  // sample, then secret, each in the judges' order
    package::Format format = package::Format::V2025_09;  // its first judge builds the mutants
    double time_limit = 0;
    long memory_mib = 0;
    package::Checker checker;  // the secret group's: for the generated instances
    bool sandbox = true;       // the mutants run as a judge host runs a submission
};

// The package's cases, limits and comparison, read through the package
// model; package::Error when the package cannot be read.
Data read_data(const std::filesystem::path& root);

struct Kill {
    size_t c = 0;  // the case
    package::Verdict verdict = package::Verdict::AC;
    std::string reason;
};

// What stress, the edge trials and the largest sizes made of a survivor.
struct TrialOutcome {
    bool stressed = false, told_apart = false;
    bool at_largest = false;  // told apart by an instance of the largest size, not by stress
    bool at_edges = false;    // told apart by an edge trial (and gap_edges)
    bool gap_edges = false;   // the gap's plan line draws from an edge-heavy source
    std::string gap_input, gap_reason, gap_shape;
    int64_t gap_size = 0;
    uint64_t gap_seed = 0;
    bool gap_literal = false;
    bool gap_planned = true;  // a plan line (text, or gen shape size seed) gives gap_input
    // A slow gap: every answer right, but on an instance of the largest sizes
    // at least kSlowRatio times its original's CPU time (and past
    // kSlowFloor). gap_input, gap_shape, gap_size and gap_seed then hold the
    // instance at the smallest size (by halving) that still shows it, with
    // the two CPU times there; a case can show it only where the mutant
    // passes the time limit by kSlowLimitMargin (slow_over_limit).
    bool slow = false, slow_over_limit = false;
    double slow_cpu = 0, slow_original_cpu = 0;
    double slow_ratio() const { return slow_cpu / std::max(slow_original_cpu, 1e-3); }
    long stress_instances = 0;
    long largest_instances = 0;
    long edge_instances = 0;   // edge trials met (usable ones)
    long stress_disputed = 0;  // instances passed over: the accepted solvers disagree there
    // The time limit it was made under, and of the judged runs it rests on
    // (the mutant's, and the accepted solvers' where they were asked) the
    // most CPU time one took and whether one was too slow. It holds under
    // its own limit, and under another that none of those runs passes.
    double time_limit = 0;
    double max_cpu = 0;
    bool saw_tle = false;
    void note(double cpu_seconds, bool tle) {
        max_cpu = std::max(max_cpu, cpu_seconds);
        saw_tle = saw_tle || tle;
    }
    bool holds_under(double limit) const {
        return limit == time_limit || (!saw_tle && max_cpu <= limit);
    }
};

// How much slower than its original a survivor must be, and for how long,
// to be a slow gap: a floor keeps the noise of tiny times out. A slow gap
// becomes a case only where the mutant takes kSlowLimitMargin times the
// time limit: one just past it would pass again on a lighter load.
constexpr double kSlowRatio = 3, kSlowFloor = 0.05, kSlowLimitMargin = 2;

// The runs a gap's shrink may take (each a run of the reference and the
// mutant on a candidate): a count, so that it ends in the same place anywhere.
constexpr long kShrinkRuns = 400;

// The edge trials: one edge-heavy instance of each shape at each size 1, 2,
// 4, ... up to kEdgeFineTop, then 4 times larger each, up to kEdgeDoublingTop
// (or the shape's largest size, below it), then at the largest size itself:
// one where that is at most kEdgeDoublingTop, else largest_seeds of them. A
// run costs what the program's start costs however small the instance (a
// solver that clears tables of a million entries takes tens of milliseconds):
// the sizes past kEdgeFineTop, where stress draws many sizes alike, are
// taken more sparsely.
constexpr int64_t kEdgeDoublingTop = int64_t{1} << 16, kEdgeFineTop = 64, kEdgeCoarseStep = 4;

// Seconds of this run's own work on one mutant (nothing for what the cache gave).
struct Costs {
    double build = 0, judge = 0, stress = 0, largest = 0, edges = 0;
};

// One mutant and what became of it.
struct Entry {
    std::string solver;
    size_t number = 0;  // its number among the solver's mutants, from 1 (0: the solver itself)
    Mutant m;
    std::string binary;  // "" until it is built (a cached build makes none)
    bool built = false;
    std::string build_error;
    std::string digest;                // the binary's (cache.h), when built
    bool compiler_equivalent = false;  // its binary is byte for byte its solver's own: not judged
    std::string same_as;  // the first mutant with its binary, whose verdicts it shares ("": none)
    std::map<std::string, Kill> killed_by;  // group -> its first killing case
    TrialOutcome trial;      // a survivor's, after stress, the edge trials and the largest sizes
    std::string disputed;    // why strengthening left its input out
    bool unreached = false;  // no case executes its line (mark_unreached)
    Costs cost;

    bool killed() const { return !killed_by.empty(); }
    bool gap() const { return built && !killed() && trial.told_apart; }
    bool slow_gap() const { return built && !killed() && !trial.told_apart && trial.slow; }
    // A survivor nothing tells apart on a line no case executes: the data
    // never runs it, so its survival says nothing of its equivalence.
    bool not_reached() const {
        return built && !compiler_equivalent && !killed() && !trial.told_apart && !trial.slow &&
               unreached;
    }
    std::string id() const { return solver + " #" + std::to_string(number); }
};

struct Settings {
    std::vector<std::string> solvers;  // accepted solvers (empty: all)
    std::string source;                // a source file mutated in place of the accepted solvers
    std::string package;  // an exported package; empty: export one into a scratch folder
    std::string plan;     // the test plan (empty: the problem's tests.plan)
    std::vector<std::string> operators;
    size_t limit = 0;
    uint64_t seed = 1;
    int jobs = 1;
    double stress_seconds = 10;
    int largest_seeds = 2;    // instances of each shape at its largest size
    bool edge_trials = true;  // survivors judged on the edge trials (kEdgeDoublingTop)
    bool strengthen = false;
    std::string cache;         // the cache folder (cache.h); empty: none
    uint64_t cache_mib = 512;  // its size bound
    // Of the mutants in their order (solver by solver), this run takes those
    // whose index i has i % shards == shard - 1; shards 0: all of them.
    size_t shard = 0, shards = 0;
    bool sandbox = true;  // judged runs in the judge host's sandbox (package::RunLimits)
};

struct Outcome {
    Data data;
    std::filesystem::path package_dir;
    std::string plan_path;
    std::vector<Entry> entries;  // the mutants, solver by solver
    std::vector<std::string> solvers;
    // Wall time of each step (summed over shards, when merged).
    double export_seconds = 0, build_seconds = 0, judge_seconds = 0, stress_seconds = 0;
    long largest_instances = 0;      // instances at the largest sizes every survivor met
    long edge_instances = 0;         // edge trials every survivor was given
    std::vector<std::string> added;  // the plan lines strengthening added
    bool interrupted = false;        // stopped before the end: no outcome to report
    // Each mutated solver's lines no case executes, by its name, and the time it took.
    std::map<std::string, Coverage> coverage;
    double coverage_seconds = 0;
    // This run's runs of mutants on each case (by index into data.cases).
    struct CaseCost {
        long runs = 0;
        double seconds = 0;
    };
    std::vector<CaseCost> case_costs;
    // What was asked of the cache and what it gave.
    struct CacheCounts {
        long builds = 0, builds_cached = 0, verdicts = 0, verdicts_cached = 0, trials = 0,
             trials_cached = 0, coverage = 0, coverage_cached = 0;
    } cache;
    std::string cache_dir;              // "" when the run had none
    double largest_answer_seconds = 0;  // the reference's answers at the largest sizes
    double edge_answer_seconds = 0;     // the making and answering of the edge trials
};

// The measure. `stopped` is asked between runs (an interrupt); progress lines
// go to `progress`. package::Error for what cannot be done (no g++, a solver
// that does not build or fails the data itself, a bad option).
Outcome measure(const manifest::Manifest& m, const manifest::Problem& p, const Settings& s,
                const std::function<bool()>& stopped, std::ostream& progress);

// Adds the gaps of the outcome, and its slow gaps the time limit shows, to its plan (out.added); a
// gap's mutant is built again from its source where the outcome holds no binary of it (one merged
// from shards).
void strengthen(Outcome& out, const manifest::Problem& p, const Settings& s);

// Marks each mutant whose binary an earlier one of the list has (same_as),
// the compiler-equivalent ones left out: the same in one run as in merged shards.
void mark_duplicates(std::vector<Entry>& entries);

struct Totals {
    size_t made = 0, built = 0, killed = 0, compiler_equivalent = 0, equivalent = 0, gaps = 0;
    size_t duplicates = 0;                // mutants with the binary of an earlier one
    size_t slow_gaps = 0, slow_left = 0;  // of them, those under the time limit: no case shows them
    size_t not_reached = 0;               // survivors on lines no case executes
};

Totals totals_of(const std::vector<Entry>& entries);

// A text as the plan writes it between quotes: \n, \t, \\ and \" escaped.
std::string escaped(const std::string& text);

}  // namespace mutate
