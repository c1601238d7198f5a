#include "export.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "files.h"
#include "generators/battery.h"
#include "judge.h"
#include "plan.h"
#include "statement.h"

namespace fs = std::filesystem;

namespace package {
namespace {

constexpr double kAcToTimeLimit = 2.0;   // the format's ac_to_time_limit
constexpr double kTimeLimitToTle = 1.5;  // the format's time_limit_to_tle
// Tenths of a second: a solver that is only a little slow (rooms_scan: 0.7 s
// at most) is still 1.5 x past a limit this fine.
constexpr double kTimeResolution = 0.1;
constexpr int kTimingRuns = 3;       // the CPU time of a case is the median of these
constexpr long kMemoryStepMib = 64;  // the memory limit is a multiple of this

struct Case {
    PlanCase plan;
    std::string base;  // "01-name": the file name without its extension
    std::string input, answer;
};

struct InvalidCase {
    std::string name;  // file name without .in
    std::string input;
    std::string from;  // where it came from, for the README
};

// One accepted solver's figures on one case.
struct Timing {
    double cpu = 0;  // median of the timing runs
    long peak_kib = 0;
};

struct Figures {
    double slowest = 0;
    std::string slowest_solver, slowest_case;
    long peak_kib = 0;
    std::string peak_solver, peak_case;
    double time_limit = 0;
    long memory_mib = 0;
    bool memory_raised = false;  // raised above the margin to fit an address-space limit
    double whole_seconds = 0;    // the limit rounded up to whole seconds, at least 1
    double multiplier = 0;       // legacy time_multiplier: derives whole_seconds
    std::map<std::string, std::string> tle_shown;  // solver -> "case at N s"
    std::vector<std::string> tle_missing;          // one line per solver not shown too slow
    // A solver of two classes: the folder of the one its first failing case
    // shows, the verdict that legacy judges take, and that case.
    std::map<std::string, std::string> folder, first_failure;
    double spread_abs = 0, spread_rel = 0;  // float answers: accepted vs the reference
    size_t accepted = 0;
};

struct Built {
    std::string problem, slug;
    std::vector<std::string> missing;  // classes not shown (Figures::tle_missing)
    std::unique_ptr<TempDir> dir, zip_dir;
    double seconds = 0;
};

void say(const ExportOptions& o, const std::string& line) {
    static std::mutex m;
    if (!o.log) return;
    std::lock_guard<std::mutex> lock(m);
    *o.log << line << "\n" << std::flush;
}

std::string fixed(double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return buf;
}

std::string short_number(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2g", x);
    return buf;
}

std::string mib(long kib) {
    return fixed(static_cast<double>(kib) / 1024.0, 1) + " MiB";
}

std::string first_line(const std::string& text) {
    std::string s = text.substr(0, text.find('\n'));
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

bool in_class(const manifest::Solver& s, const std::string& c) {
    return s.classes.count(c) > 0;
}

std::vector<std::string> classes_of(const manifest::Solver& s) {
    std::vector<std::string> out;
    for (const auto& c : class_names())
        if (in_class(s, c)) out.push_back(c);
    return out;
}

std::string folder_of(const manifest::Solver& s, const Figures& f) {
    auto it = f.folder.find(s.name);
    return it != f.folder.end() ? it->second : classes_of(s).front();
}

std::string case_label(const Case& c) {
    return c.plan.group + "/" + c.base;
}

// The numeric tokens of two answers side by side: the largest absolute and
// relative difference.
void spread(const std::string& a, const std::string& b, double& abs_d, double& rel_d) {
    std::istringstream x(a), y(b);
    std::string s, t;
    while (x >> s && y >> t) {
        char *e1 = nullptr, *e2 = nullptr;
        double u = std::strtod(s.c_str(), &e1), v = std::strtod(t.c_str(), &e2);
        if (*e1 || *e2) continue;
        double d = std::fabs(u - v);
        abs_d = std::max(abs_d, d);
        if (u != 0) rel_d = std::max(rel_d, d / std::fabs(u));
    }
}

void check_target(const fs::path& out, const std::string& slug) {
    std::error_code ec;
    if (fs::exists(out, ec) && !fs::is_directory(out, ec))
        throw Error(out.string() + " exists and is not a folder");
    fs::path dir = out / slug, zip = out / (slug + ".zip");
    if (fs::exists(fs::symlink_status(dir, ec)) &&
        !(fs::is_directory(fs::symlink_status(dir, ec)) &&
          fs::is_regular_file(dir / marker_file(), ec)))
        throw Error(dir.string() +
                    " exists and is not a package written by setter export; remove it or choose "
                    "another --out");
    if (fs::exists(fs::symlink_status(zip, ec)) &&
        !(fs::is_regular_file(fs::symlink_status(zip, ec)) &&
          zip_has_entry(zip.string(), marker_file())))
        throw Error(zip.string() +
                    " exists and is not a package zip written by setter export; remove it or "
                    "choose another --out");
}

// The validator's exit status on the text (42 valid, 43 invalid) and its message.
std::pair<int, std::string> validate(const std::string& validator, const std::string& input) {
    proc::Command command;
    command.program = validator;
    command.stdin_text = input;
    command.wall_limit = 120;
    proc::Result r = proc::run(command);
    if (r.signal != 0 || r.timed_out || (r.status != 42 && r.status != 43))
        return {-1, r.ending() + (r.err.empty() ? "" : ": " + first_line(r.err))};
    return {r.status, first_line(r.err)};
}

std::vector<Case> make_cases(const manifest::Problem& p, const std::string& plan_file,
                             const ExportOptions& o) {
    std::vector<Case> cases;
    for (auto& pc : read_plan(plan_file, p.name, p.dir)) cases.push_back(Case{pc, "", "", ""});
    std::map<std::string, size_t> count, index;
    for (const auto& c : cases) ++count[c.plan.group];
    for (auto& c : cases) {
        size_t width = count[c.plan.group] >= 100 ? 3 : 2;
        std::string n = std::to_string(++index[c.plan.group]);
        c.base = std::string(width - std::min(width, n.size()), '0') + n + "-" + c.plan.name;
    }
    parallel_for(cases.size(), o.jobs,
                 [&](size_t i) { cases[i].input = case_input(cases[i].plan, p.name, p.dir); });
    parallel_for(cases.size(), o.jobs, [&](size_t i) {
        auto [status, message] = validate(p.validator, cases[i].input);
        if (status == 43)
            throw Error(cases[i].plan.where + ": case " + cases[i].plan.name +
                        " is rejected by the validator: " + message);
        if (status != 42)
            throw Error(cases[i].plan.where + ": the validator fails on case " +
                        cases[i].plan.name + ": " + message);
    });
    return cases;
}

std::vector<InvalidCase> make_invalid(const manifest::Problem& p, std::vector<std::string>& skipped,
                                      const ExportOptions& o) {
    std::vector<InvalidCase> out;
    fs::path dir = fs::path(p.dir) / "invalid";
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        for (const auto& rel : files_under(dir.string()))
            if (fs::path(rel).extension() == ".in" && rel.find('/') == std::string::npos)
                out.push_back({fs::path(rel).stem().string(), read_text((dir / rel).string()),
                               "invalid/" + rel});
    // The large ones of a simple pattern are lines of invalid.plan instead.
    const std::string plan = invalid_plan_file(p.dir);
    if (fs::is_regular_file(plan, ec))
        for (const auto& c : read_plan(plan, p.name, p.dir, true)) {
            for (const auto& have : out)
                if (have.name == c.name)
                    throw Error(c.where + ": " + c.name + " is also " + have.from);
            // "invalid.plan:6", relative to the problem folder as "invalid/x.in" is
            out.push_back(
                {c.name, case_input(c, p.name, p.dir), fs::path(c.where).filename().string()});
        }
    size_t own = out.size();
    for (const auto& bad : gen::malformed_battery()) {
        std::string name = "malformed-" + bad.name;
        std::replace(name.begin(), name.end(), '_', '-');
        out.push_back({name, bad.text, "the shared malformed battery (" + bad.name + ")"});
    }
    std::vector<int> status(out.size());
    parallel_for(out.size(), o.jobs, [&](size_t i) {
        auto [s, message] = validate(p.validator, out[i].input);
        if (s < 0) throw Error(out[i].from + ": the validator fails: " + message);
        if (s == 42 && i < own)
            throw Error(p.dir + "/" + out[i].from + ": the validator accepts it (exit 42)");
        status[i] = s;
    });
    std::vector<InvalidCase> kept;
    for (size_t i = 0; i < out.size(); ++i) {
        if (status[i] == 43)
            kept.push_back(out[i]);
        else
            skipped.push_back(out[i].name);
    }
    return kept;
}

// Runs the accepted solvers: the reference's answers, every accepted
// solver's agreement with them, the CPU time and memory figures.
void run_accepted(const manifest::Problem& p, std::vector<Case>& cases, const cmp::Rule& rule,
                  Figures& f, const ExportOptions& o) {
    std::vector<const manifest::Solver*> accepted;
    const manifest::Solver* ref = p.solver(p.reference);
    if (!ref) throw Error(p.name + ": the reference " + p.reference + " is not among its solvers");
    accepted.push_back(ref);
    for (const auto& s : p.solvers)
        if (&s != ref && in_class(s, "accepted")) accepted.push_back(&s);
    f.accepted = accepted.size();
    size_t n = cases.size(), k = kTimingRuns;
    std::vector<CaseRun> runs(accepted.size() * n * k);
    RunLimits limits;
    limits.cpu_cap = 120;
    parallel_for(runs.size(), o.jobs, [&](size_t i) {
        size_t s = i / (n * k), c = (i / k) % n;
        runs[i] = run_case(accepted[s]->binary, p.files(), cases[c].input, limits);
        const proc::Result& r = runs[i].result;
        if (!r.exited_zero() || runs[i].output_missing)
            throw Error(cases[c].plan.where + ": case " + cases[c].plan.name + ": the accepted " +
                        accepted[s]->name + " fails: " + r.ending() +
                        (runs[i].output_missing ? ", no roses.out" : "") +
                        (r.err.empty() ? "" : ": " + first_line(r.err)));
    });
    auto at = [&](size_t s, size_t c, size_t rep) -> CaseRun& {
        return runs[(s * n + c) * k + rep];
    };
    for (size_t c = 0; c < n; ++c) {
        std::string answer = at(0, c, 0).output;
        for (size_t s = 1; s < accepted.size(); ++s) {
            cmp::Verdict v = cmp::compare(answer, at(s, c, 0).output, rule);
            if (!v.same)
                throw Error(cases[c].plan.where + ": case " + cases[c].plan.name +
                            ": the accepted solvers disagree: " + accepted[s]->name +
                            " differs from the reference " + ref->name + " (" + v.reason + ")");
            if (rule.has_float_tolerance())
                spread(answer, at(s, c, 0).output, f.spread_abs, f.spread_rel);
        }
        if (!answer.empty() && answer.back() != '\n') answer += '\n';
        cases[c].answer = answer;
    }
    for (size_t s = 0; s < accepted.size(); ++s)
        for (size_t c = 0; c < n; ++c) {
            std::vector<double> cpu;
            for (size_t rep = 0; rep < k; ++rep) {
                const proc::Result& r = at(s, c, rep).result;
                cpu.push_back(r.cpu_seconds);
                if (r.peak_kib > f.peak_kib) {
                    f.peak_kib = r.peak_kib;
                    f.peak_solver = accepted[s]->name;
                    f.peak_case = case_label(cases[c]);
                }
            }
            std::sort(cpu.begin(), cpu.end());
            if (cpu[k / 2] > f.slowest || f.slowest_solver.empty()) {
                f.slowest = cpu[k / 2];
                f.slowest_solver = accepted[s]->name;
                f.slowest_case = case_label(cases[c]);
            }
        }
    double steps = std::ceil(kAcToTimeLimit * f.slowest / kTimeResolution - 1e-6);
    f.time_limit = std::max(1.0, steps) * kTimeResolution;
    f.whole_seconds = std::max(1.0, std::ceil(f.time_limit - 1e-6));
    // Legacy judges that derive the limit take slowest x time_multiplier,
    // rounded up to whole seconds, at least 1 (or rounded to the nearest, by
    // some). At 1 s any product up to 1 gives it; above, a product within
    // half a second below it gives it both ways: 2 x slowest where it lies
    // there, else the whole seconds less 0.25.
    f.multiplier = kAcToTimeLimit;
    double w = f.whole_seconds;
    if (w > 1 && kAcToTimeLimit * f.slowest < w - 0.5)
        f.multiplier = std::floor((w - 0.25) / f.slowest * 100) / 100;

    double peak_mib = static_cast<double>(f.peak_kib) / 1024.0;
    double need = peak_mib * 1.25 + 32;
    f.memory_mib = static_cast<long>(std::ceil(need / kMemoryStepMib)) * kMemoryStepMib;
    if (sanitized_build()) {
        // Sanitized solvers cannot run under an address-space limit, so the
        // tables' full size goes unmeasured: a limit the largest tables fit.
        f.memory_mib = std::max(f.memory_mib, 1024L);
        f.memory_raised = true;
        return;
    }
    // Judges limit the address space, which counts tables in full even where
    // they are never touched: every accepted solver must run under the limit
    // on the case where its memory peaks.
    for (;;) {
        std::atomic<bool> fits{true};
        parallel_for(accepted.size(), o.jobs, [&](size_t s) {
            size_t worst = 0;
            for (size_t c = 0; c < n; ++c)
                if (at(s, c, 0).result.peak_kib > at(s, worst, 0).result.peak_kib) worst = c;
            RunLimits l;
            l.cpu_cap = 120;
            l.memory_mib = f.memory_mib;
            CaseRun r = run_case(accepted[s]->binary, p.files(), cases[worst].input, l);
            if (!r.result.exited_zero()) fits = false;
        });
        if (fits) return;
        if (f.memory_mib >= 16384)
            throw Error(p.name +
                        ": an accepted solver does not run under 16384 MiB of address space");
        f.memory_mib += kMemoryStepMib;
        f.memory_raised = true;
    }
}

// Every time_limit_exceeded solver must take time_limit_to_tle x the limit on
// some case; the runs stop at a cap a little above that.
void run_too_slow(const manifest::Problem& p, const std::vector<Case>& cases, Figures& f,
                  const ExportOptions& o) {
    std::vector<const manifest::Solver*> slow;
    for (const auto& s : p.solvers)
        if (in_class(s, "time_limit_exceeded")) slow.push_back(&s);
    if (slow.empty()) return;
    double needed = f.time_limit * kTimeLimitToTle;
    // Largest inputs first: they are the likely ones.
    std::vector<size_t> order(cases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cases[a].input.size() > cases[b].input.size();
    });
    std::vector<std::atomic<bool>> shown(slow.size());
    std::vector<double> slowest(slow.size(), 0);
    std::vector<std::string> slowest_case(slow.size());
    std::mutex m;
    RunLimits limits;
    limits.cpu_cap = std::ceil(needed) + 1;
    limits.memory_mib = sanitized_build() ? 0 : f.memory_mib;
    parallel_for(slow.size() * cases.size(), o.jobs, [&](size_t i) {
        size_t s = i / cases.size();
        const Case& c = cases[order[i % cases.size()]];
        if (shown[s]) return;
        CaseRun r = run_case(slow[s]->binary, p.files(), c.input, limits);
        std::lock_guard<std::mutex> lock(m);
        double t = r.result.cpu_seconds;
        if (t >= needed || r.result.cpu_exceeded) {
            if (!shown[s])
                f.tle_shown[slow[s]->name] = case_label(c) + " at " + fixed(t, 2) + " s" +
                                             (r.result.cpu_exceeded ? " (stopped at the cap)" : "");
            shown[s] = true;
        }
        if (t > slowest[s]) {
            slowest[s] = t;
            slowest_case[s] = case_label(c);
        }
    });
    for (size_t s = 0; s < slow.size(); ++s) {
        if (shown[s] || classes_of(*slow[s]).size() > 1) continue;  // two classes: either will do
        f.tle_missing.push_back(
            p.name + ": no case makes the time_limit_exceeded " + slow[s]->name + " take " +
            fixed(needed, 2) + " s (" + fixed(kTimeLimitToTle, 1) + " x the " +
            fixed(f.time_limit, 1) + " s limit); its slowest is " +
            (slowest_case[s].empty() ? "none" : slowest_case[s]) + " at " + fixed(slowest[s], 3) +
            " s: the plan misses a case that shows it too slow (" +
            slow[s]->classes.at("time_limit_exceeded") + ")");
    }
}

// A solver of two classes goes into the folder of the class that its first
// failing case shows, in the order judges run the cases (samples first).
void choose_folders(const manifest::Problem& p, const std::vector<Case>& cases,
                    const cmp::Rule& rule, Figures& f, const ExportOptions& o) {
    std::vector<const manifest::Solver*> two;
    for (const auto& s : p.solvers)
        if (classes_of(s).size() > 1) two.push_back(&s);
    if (two.empty()) return;
    std::vector<size_t> order;
    for (const char* group : {"sample", "secret"})
        for (size_t i = 0; i < cases.size(); ++i)
            if (cases[i].plan.group == group) order.push_back(i);
    RunLimits limits;
    limits.cpu_cap = std::ceil(f.time_limit * kTimeLimitToTle) + 1;
    limits.memory_mib = sanitized_build() ? 0 : f.memory_mib;
    std::vector<Verdict> verdicts(two.size() * order.size());
    parallel_for(verdicts.size(), o.jobs, [&](size_t i) {
        const Case& c = cases[order[i % order.size()]];
        CaseRun r = run_case(two[i / order.size()]->binary, p.files(), c.input, limits);
        verdicts[i] = judge(r, f.time_limit, c.answer, rule).verdict;
    });
    for (size_t s = 0; s < two.size(); ++s)
        for (size_t k = 0; k < order.size(); ++k) {
            Verdict v = verdicts[s * order.size() + k];
            if (v == Verdict::AC) continue;
            std::string c = v == Verdict::WA    ? "wrong_answer"
                            : v == Verdict::TLE ? "time_limit_exceeded"
                                                : "run_time_error";
            if (in_class(*two[s], c)) f.folder[two[s]->name] = c;
            f.first_failure[two[s]->name] =
                case_label(cases[order[k]]) + " (" + verdict_name(v) + ")";
            break;
        }
}

std::string yaml_text(const YAML::Emitter& e) {
    return std::string(e.c_str()) + "\n";
}

std::string problem_yaml(const manifest::Problem& p, const Statement& st, Format format,
                         const Figures& f, const cmp::Rule& rule) {
    YAML::Emitter e;
    e.SetDoublePrecision(6);
    e << YAML::BeginMap;
    if (format == Format::V2025_09)
        e << YAML::Key << "problem_format_version" << YAML::Value << "2025-09";
    e << YAML::Key << "name" << YAML::Value << st.title;
    e << YAML::Key << "uuid" << YAML::Value << uuid_for(p.name);
    e << YAML::Key << "source" << YAML::Value << "The solver collection, problems/" + p.name;
    e << YAML::Key << "license" << YAML::Value << "unknown";
    e << YAML::Key << "limits" << YAML::Value << YAML::BeginMap;
    if (format == Format::V2025_09) {
        e << YAML::Key << "time_limit" << YAML::Value << f.time_limit;
        e << YAML::Key << "time_multipliers" << YAML::Value << YAML::BeginMap;
        e << YAML::Key << "ac_to_time_limit" << YAML::Value << kAcToTimeLimit;
        e << YAML::Key << "time_limit_to_tle" << YAML::Value << kTimeLimitToTle;
        e << YAML::EndMap;
        e << YAML::Key << "time_resolution" << YAML::Value << kTimeResolution;
    } else {
        e << YAML::Key << "time_multiplier" << YAML::Value << f.multiplier;
        e << YAML::Key << "time_safety_margin" << YAML::Value << kTimeLimitToTle;
    }
    e << YAML::Key << "memory" << YAML::Value << f.memory_mib;
    e << YAML::EndMap;
    if (format == Format::V2025_09 && p.files())
        e << YAML::Key << "allow_file_writing" << YAML::Value << true;
    if (format == Format::Legacy) {
        e << YAML::Key << "validation" << YAML::Value << "default";
        std::string flags;
        for (const auto& w : rule.validator_flags()) flags += (flags.empty() ? "" : " ") + w;
        if (!flags.empty()) e << YAML::Key << "validator_flags" << YAML::Value << flags;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

// 2025-09: the test-group settings of data/sample and data/secret.
std::string test_group_yaml(const cmp::Rule& rule) {
    YAML::Emitter e;
    e << YAML::BeginMap << YAML::Key << "output_validator_args" << YAML::Value << YAML::Flow
      << YAML::BeginSeq;
    for (const auto& w : rule.validator_flags()) e << w;
    e << YAML::EndSeq << YAML::EndMap;
    return yaml_text(e);
}

std::string domjudge_verdict(const std::string& c) {
    if (c == "accepted") return "CORRECT";
    if (c == "wrong_answer") return "WRONG-ANSWER";
    if (c == "time_limit_exceeded") return "TIMELIMIT";
    return "RUN-ERROR";
}

std::string wrapper_script() {
    return "#!/bin/sh\n"
           "# roses-run PROGRAM: the case on standard input becomes roses.in in a fresh folder\n"
           "# of this run alone, the program runs there, and roses.out is printed.\n"
           "prog=$(readlink -f \"$1\") || exit 1\n"
           "dir=$(mktemp -d) || exit 1\n"
           "trap 'rm -rf \"$dir\"' EXIT\n"
           "cat > \"$dir/roses.in\" || exit 1\n"
           "(cd \"$dir\" && \"$prog\")\n"
           "status=$?\n"
           "[ -f \"$dir/roses.out\" ] && cat \"$dir/roses.out\"\n"
           "exit $status\n";
}

std::string readme(const manifest::Problem& p, const Statement& st, Format format,
                   const std::vector<Case>& cases, const std::vector<InvalidCase>& invalid,
                   const std::vector<std::string>& skipped, const Figures& f,
                   const cmp::Rule& rule) {
    std::string r = "# " + st.title + ": judge package (" + format_name(format) + ")\n\n";
    r += "Written by `setter export` from `problems/" + p.name +
         "` (its test plan, README, "
         "validator and solvers). `setter verify` checks it and adds `verdicts.md`.\n\n";
    size_t samples = 0;
    for (const auto& c : cases) samples += c.plan.group == "sample";
    r += "## Cases\n\n" + std::to_string(samples) + " in `data/sample`, " +
         std::to_string(cases.size() - samples) +
         " in `data/secret` (the answers are the "
         "reference `" +
         p.reference + "`'s, every accepted solver agrees), " + std::to_string(invalid.size()) +
         " in `data/invalid_input` that the validator "
         "rejects.";
    if (!skipped.empty()) {
        r += " Entries of the shared malformed battery left out because they are valid "
             "instances of this problem:";
        for (const auto& s : skipped) r += " `" + s + "`";
        r += ".";
    }
    r += "\n\n## Limits\n\n";
    r += "- Time: " + fixed(f.time_limit, 1) + " s. The slowest accepted run is " +
         fixed(f.slowest, 3) + " s of CPU time (`" + f.slowest_solver + "` on `" + f.slowest_case +
         "`; each case's time is the median of " + std::to_string(kTimingRuns) +
         " runs, user + system), times " + fixed(kAcToTimeLimit, 1) +
         ", rounded up to tenths of a second.";
    if (format == Format::Legacy) {
        r += " `.timelimit` holds it (DOMjudge reads it). Judges that derive the limit "
             "themselves (the Kattis problem tools) take the slowest accepted run times "
             "`time_multiplier`, rounded up to whole seconds, at least 1: " +
             fixed(f.multiplier, 2) + " x " + fixed(f.slowest, 3) +
             " s = " + fixed(f.multiplier * f.slowest, 2) + " s gives " +
             fixed(f.whole_seconds, 0) + " s, rounded up or to the nearest second.";
        if (f.whole_seconds > f.time_limit + 1e-9)
            r += " That is more than the measured limit: there a time_limit_exceeded solver "
                 "that needs the finer limit is not too slow.";
    }
    r += "\n- Too slow: every `time_limit_exceeded` solver takes at least " +
         fixed(kTimeLimitToTle, 1) + " x the limit on some case:";
    if (f.tle_shown.empty()) r += " none in this problem.";
    for (const auto& [s, at] : f.tle_shown) r += " `" + s + "` on " + at + ";";
    for (const auto& line : f.tle_missing) r += " NOT SHOWN: " + line + ";";
    r += "\n- Memory: " + std::to_string(f.memory_mib) +
         " MiB. The largest peak of an accepted "
         "solver is " +
         mib(f.peak_kib) + " (`" + f.peak_solver + "` on `" + f.peak_case +
         "`), plus a quarter and 32 MiB, rounded up to a multiple of " +
         std::to_string(kMemoryStepMib) + " MiB.";
    if (f.memory_raised)
        r += " Raised further so that every accepted solver runs under it as an address-space "
             "limit.";
    r += "\n\n## Output comparison\n\nThe default output validator: " + rule.describe() + ".";
    if (rule.has_float_tolerance())
        r += " Over every case the accepted solvers' numbers differ from the reference's by at "
             "most " +
             short_number(f.spread_abs) + " absolute and " + short_number(f.spread_rel) +
             " relative; the tolerance leaves a wide margin over that.";
    r += "\n\n## Submissions\n\n| file | classes | why |\n|---|---|---|\n";
    for (const auto& s : p.solvers) {
        auto cls = classes_of(s);
        std::string names, why;
        for (const auto& c : cls) {
            names += (names.empty() ? "" : ", ") + c;
            why += (why.empty() ? "" : "; ") + s.classes.at(c);
        }
        r += "| `" + folder_of(s, f) + "/" + s.name + ".cpp` | " + names + " | " + why + " |\n";
    }
    bool several = false;
    for (const auto& s : p.solvers) several |= classes_of(s).size() > 1;
    if (several) {
        r += "\nA solver in two classes may show either verdict. It lies in the folder of the "
             "class that its first failing case shows (judges that stop at the first failing "
             "case take that verdict):";
        for (const auto& [name, at] : f.first_failure) r += " `" + name + "` on " + at + ";";
        r += " ";
        r += format == Format::V2025_09
                 ? "`submissions/submissions.yaml` permits both.\n"
                 : "Legacy packages have no key for that: its source starts with a DOMjudge "
                   "`@EXPECTED_RESULTS@` line naming both.\n";
    }
    if (p.files()) {
        r += "\n## Running this problem\n\nIts programs read `roses.in` and write `roses.out` "
             "in their working folder, never standard input and output, which is all a judge "
             "gives a run. A judge runs them through a wrapper like this one:\n\n```sh\n" +
             wrapper_script() +
             "```\n\n- DOMjudge: add a language (for example `cpp-roses`, extension `cpp`) "
             "whose compile script builds the program as the C++ one does and then writes the "
             "run entry point as the wrapper above, calling the built program. Each judging "
             "run has a folder of its own, and the wrapper makes a fresh one anyway.\n"
             "- Kattis problem tools: give a language of the tools' language configuration "
             "(`languages.yaml`) the run command `roses-run {binary}`, with the wrapper "
             "installed as `roses-run`.\n"
             "- Any judge: the runs must not share a working folder when several run at "
             "once; the wrapper's `mktemp -d` keeps them apart.\n";
        if (format == Format::V2025_09)
            r += "\n`problem.yaml` sets `allow_file_writing: true`, since the programs write "
                 "`roses.out`.\n";
    }
    return r;
}

std::string marker_yaml(const manifest::Problem& p, Format format, const Figures& f) {
    YAML::Emitter e;
    e << YAML::BeginMap;
    e << YAML::Key << "written_by" << YAML::Value << "setter export";
    e << YAML::Key << "problem" << YAML::Value << p.name;
    e << YAML::Key << "format" << YAML::Value << format_name(format);
    e << YAML::Key << "input" << YAML::Value << (p.files() ? "files" : "stdin");
    e << YAML::Key << "submissions" << YAML::Value << YAML::BeginMap;
    for (const auto& s : p.solvers) {
        auto cls = classes_of(s);
        e << YAML::Key << folder_of(s, f) + "/" + s.name + ".cpp" << YAML::Value << YAML::Flow
          << cls;
    }
    e << YAML::EndMap << YAML::EndMap;
    return yaml_text(e);
}

std::string submissions_yaml(const manifest::Problem& p, const Figures& f) {
    YAML::Emitter e;
    e << YAML::BeginMap;
    for (const auto& s : p.solvers) {
        auto cls = classes_of(s);
        Expectation x = expectation_of(cls);
        std::vector<std::string> permitted, required;
        for (Verdict v : x.permitted) permitted.push_back(verdict_name(v));
        for (Verdict v : x.required) required.push_back(verdict_name(v));
        e << YAML::Key << folder_of(s, f) + "/" + s.name + ".cpp" << YAML::Value << YAML::BeginMap;
        e << YAML::Key << "permitted" << YAML::Value << YAML::Flow << permitted;
        e << YAML::Key << "required" << YAML::Value << YAML::Flow << required;
        e << YAML::EndMap;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

void write_package(const std::string& root, const manifest::Problem& p, Format format,
                   const std::vector<Case>& cases, const std::vector<InvalidCase>& invalid,
                   const std::vector<std::string>& skipped, const Figures& f,
                   const cmp::Rule& rule) {
    fs::path dir(root);
    Statement st = read_statement((fs::path(p.dir) / "README.md").string());
    write_text((dir / "problem.yaml").string(), problem_yaml(p, st, format, f, rule));
    write_text((dir / marker_file()).string(), marker_yaml(p, format, f));
    write_text((dir / "README.md").string(),
               readme(p, st, format, cases, invalid, skipped, f, rule));
    if (format == Format::V2025_09) {
        write_text((dir / "statement" / "problem.en.md").string(),
                   statement_markdown(st, p.files()));
    } else {
        write_text((dir / "problem_statement" / "problem.en.tex").string(),
                   statement_latex(st, p.files()));
        write_text((dir / ".timelimit").string(), fixed(f.time_limit, 1) + "\n");
    }
    for (const auto& c : cases) {
        fs::path base = dir / "data" / c.plan.group / c.base;
        write_text(base.string() + ".in", c.input);
        write_text(base.string() + ".ans", c.answer);
        std::string desc = c.plan.description.empty() ? "" : c.plan.description + "\n";
        write_text(base.string() + ".desc", desc + "plan: " + c.plan.source_line() + "\n");
    }
    for (const auto& c : invalid) {
        fs::path base = dir / "data" / "invalid_input" / c.name;
        write_text(base.string() + ".in", c.input);
        write_text(base.string() + ".desc", "from " + c.from + "\n");
    }
    if (format == Format::V2025_09 && !rule.validator_flags().empty())
        for (const char* group : {"sample", "secret"})
            write_text((dir / "data" / group / "test_group.yaml").string(), test_group_yaml(rule));
    write_text((dir / "input_validators" / slug(p.name) / "validator.cpp").string(),
               read_text((fs::path(p.dir) / "validator.cpp").string()));
    // The validators' shared reader beside it, included by its plain name.
    write_text((dir / "input_validators" / slug(p.name) / "validation.h").string(),
               read_text((fs::path(p.dir) / ".." / "validation.h").string()));
    for (const auto& s : p.solvers) {
        auto cls = classes_of(s);
        std::string source = read_text(s.source);
        if (format == Format::Legacy && cls.size() > 1) {
            std::string line = "// @EXPECTED_RESULTS@: ";
            for (size_t i = 0; i < cls.size(); ++i)
                line += (i ? ", " : "") + domjudge_verdict(cls[i]);
            source = line + "\n" + source;
        }
        write_text((dir / "submissions" / folder_of(s, f) / (s.name + ".cpp")).string(), source);
    }
    if (format == Format::V2025_09)
        write_text((dir / "submissions" / "submissions.yaml").string(), submissions_yaml(p, f));
}

Built build_one(const manifest::Problem& p, const ExportOptions& o) {
    auto start = std::chrono::steady_clock::now();
    Built b;
    b.problem = p.name;
    b.slug = slug(p.name);
    if (p.validator.empty())
        throw Error(p.name +
                    ": no input validator in the manifest (add_validator in its "
                    "CMakeLists.txt)");
    std::string plan = o.plan;
    if (plan.empty())
        plan = (fs::path(p.dir) / (o.quick ? "tests.quick.plan" : "tests.plan")).string();
    std::error_code ec;
    if (!fs::is_regular_file(plan, ec)) throw Error(plan + ": no test plan");
    for (const auto& s : p.solvers)
        if (classes_of(s).empty())
            throw Error(p.name + ": the solver " + s.name + " has no class the packages know");

    cmp::Rule rule = package_rule(p.name);
    std::vector<Case> cases = make_cases(p, plan, o);
    std::vector<std::string> skipped;
    std::vector<InvalidCase> invalid = make_invalid(p, skipped, o);
    size_t samples = 0;
    for (const auto& c : cases) samples += c.plan.group == "sample";
    say(o, p.name + ": " + std::to_string(samples) + " sample and " +
               std::to_string(cases.size() - samples) + " secret cases valid, " +
               std::to_string(invalid.size()) + " invalid inputs rejected");
    Figures f;
    run_accepted(p, cases, rule, f, o);
    say(o, p.name + ": " + std::to_string(f.accepted) + " accepted solvers agree; slowest " +
               fixed(f.slowest, 3) + " s (" + f.slowest_solver + ", " + f.slowest_case +
               "), peak " + mib(f.peak_kib) + " (" + f.peak_solver + ", " + f.peak_case +
               "): limits " + fixed(f.time_limit, 1) + " s, " + std::to_string(f.memory_mib) +
               " MiB");
    run_too_slow(p, cases, f, o);
    for (const auto& [s, at] : f.tle_shown) say(o, p.name + ": " + s + " too slow on " + at);
    b.missing = f.tle_missing;
    choose_folders(p, cases, rule, f, o);
    for (const auto& [s, at] : f.first_failure) say(o, p.name + ": " + s + " fails first on " + at);

    b.dir = std::make_unique<TempDir>(o.out, b.slug + ".new");
    fs::permissions(b.dir->path(), fs::perms(0755));
    write_package(b.dir->path(), p, o.format, cases, invalid, skipped, f, rule);
    b.zip_dir = std::make_unique<TempDir>(o.out, b.slug + ".zip.new");
    zip_folder(b.dir->path(), (fs::path(b.zip_dir->path()) / (b.slug + ".zip")).string());
    b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    say(o, p.name + ": package written in " + fixed(b.seconds, 1) + " s");
    return b;
}

}  // namespace

std::vector<std::string> export_packages(const manifest::Manifest& m,
                                         const ExportOptions& options) {
    ExportOptions o = options;
    if (o.jobs <= 0) o.jobs = default_jobs();
    if (o.out.empty()) throw Error("--out: no output folder given");
    std::vector<const manifest::Problem*> problems;
    if (o.problems.empty()) {
        for (const auto& p : m.problems) problems.push_back(&p);
    } else {
        for (const auto& name : o.problems) {
            const manifest::Problem* p = m.problem(name);
            if (!p) {
                std::string names;
                for (const auto& q : m.problems) names += (names.empty() ? "" : ", ") + q.name;
                throw Error("no problem named '" + name + "'; the problems are: " + names);
            }
            problems.push_back(p);
        }
    }
    if (!o.plan.empty() && problems.size() != 1)
        throw Error("--plan: name exactly one problem to export with it");
    std::error_code ec;
    if (fs::is_regular_file(fs::path(o.out) / marker_file(), ec))
        throw Error(o.out + " is a package; --out names the folder the packages go into");
    for (const auto* p : problems) check_target(o.out, slug(p->name));

    // An output folder made here goes again when the export fails.
    bool made = !fs::exists(o.out, ec);
    std::vector<Built> built;
    try {
        for (const auto* p : problems) built.push_back(build_one(*p, o));
    } catch (...) {
        built.clear();
        if (made) fs::remove(o.out, ec);  // only when empty
        throw;
    }
    // All made: now into place, each folder and zip replacing the old one.
    for (auto& b : built) {
        fs::path out(o.out);
        replace_with(b.dir->path(), (out / b.slug).string());
        b.dir->release();
        replace_with((fs::path(b.zip_dir->path()) / (b.slug + ".zip")).string(),
                     (out / (b.slug + ".zip")).string());
    }
    std::vector<std::string> missing;
    for (const auto& b : built) missing.insert(missing.end(), b.missing.begin(), b.missing.end());
    return missing;
}

}  // namespace package
