#include "export.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "files.h"
#include "generators/battery.h"
#include "judge.h"
#include "manifest/io.h"
#include "model.h"
#include "plan.h"
#include "statement.h"

namespace fs = std::filesystem;

namespace package {
namespace {

// Each accepted solver's slowest cases (by a first run of every case) are
// run this many times in all; the limit comes from the largest.
constexpr int kSlowCases = 3;
constexpr int kRepeats = 5;

// A case of the package. Its input is written into the package's folder as
// soon as it is made, and every run reads it from there; so is its answer.
struct Case {
    PlanCase plan;
    std::string base;  // "01-name": the file name without its extension
    std::string path;  // the package's data/<group>/<base>, without the extension
    uintmax_t input_size = 0;
    std::string input() const { return path + ".in"; }
    std::string answer() const { return path + ".ans"; }
};

struct InvalidCase {
    std::string name;  // file name without .in
    std::string path;  // its input, in the package's folder (data/invalid_input)
    std::string from;  // where it came from, for the README
};

struct Figures {
    double slowest = 0;      // the largest of the repeats
    double slowest_low = 0;  // the smallest of them: the spread of that case
    int slowest_runs = 0;    // how many
    std::string slowest_solver, slowest_case;
    long peak_kib = 0;
    std::string peak_solver, peak_case;
    double time_limit = 0;  // the limit of the package's format (judge.limit)
    JudgeLimits judge;      // its rule's figures, and the too-slow solvers' claims
    long memory_mib = 0;
    bool memory_raised = false;  // raised above the margin to fit an address-space limit
    unsigned long long largest_answer = 0, largest_output = 0;  // bytes
    std::string largest_answer_case;
    long output_mib = 0;
    std::map<std::string, std::string> tle_shown;    // solver -> "case at N s"
    std::map<std::string, std::string> not_claimed;  // solver -> why the package leaves it out
    std::vector<std::string> repeated;               // plan cases left out: an earlier one's input
    std::vector<EdgesLeft> edges_left;               // the plan's, for the marker
    // A solver of two classes: its folder; the failing verdicts of its
    // classes that it gives on these cases, and those past doubt (a TLE only
    // where it is too slow with the margin a claim takes); its first failing
    // case, whose verdict legacy judges take.
    std::map<std::string, VerdictClass> folder;
    std::map<std::string, std::set<Verdict>> shown, sure;
    std::map<std::string, std::string> first_failure;
    double spread_abs = 0, spread_rel = 0;  // float answers: accepted vs the reference
    size_t accepted = 0;
    bool sandboxed = true;  // measured as a judge host runs a submission
};

struct Built {
    std::string problem, slug;
    std::string summary;  // a row of the figures' table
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

std::string mib_of_bytes(unsigned long long bytes) {
    double kib = static_cast<double>(bytes) / 1024.0;
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    return kib < 1024 ? fixed(kib, 1) + " KiB" : fixed(kib / 1024.0, 2) + " MiB";
}

// "0.612 s (5 runs: 0.580 to 0.612 s)"
std::string spread_text(const Figures& f) {
    std::string t = fixed(f.slowest, 3) + " s";
    if (f.slowest_runs > 1)
        t += " (" + std::to_string(f.slowest_runs) + " runs: " + fixed(f.slowest_low, 3) + " to " +
             fixed(f.slowest, 3) + " s)";
    return t;
}

bool in_class(const manifest::Solver& s, VerdictClass c) {
    return s.classes.count(class_name(c)) > 0;
}

std::vector<VerdictClass> classes_of(const manifest::Solver& s) {
    std::vector<VerdictClass> out;
    for (const auto& c : class_table())
        if (in_class(s, c.id)) out.push_back(c.id);
    return out;
}

// Whether the package holds the solver (a too-slow one it cannot claim it leaves out).
bool claimed(const manifest::Solver& s, const Figures& f) {
    return !f.not_claimed.count(s.name);
}

std::string folder_of(const manifest::Solver& s, const Figures& f) {
    auto it = f.folder.find(s.name);
    return class_name(it != f.folder.end() ? it->second : classes_of(s).front());
}

std::string case_label(const Case& c) {
    return c.plan.group + "/" + c.base;
}

// The numeric tokens of two answers (files, read as they go) side by side:
// the largest absolute and relative difference.
void spread(const std::string& a, const std::string& b, double& abs_d, double& rel_d) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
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
          (fs::is_regular_file(dir / marker_file(), ec) ||
           fs::is_regular_file(dir / old_marker_file(), ec))))
        throw Error(dir.string() +
                    " exists and is not a package written by setter export; remove it or choose "
                    "another --out");
    if (fs::exists(fs::symlink_status(zip, ec)) &&
        !(fs::is_regular_file(fs::symlink_status(zip, ec)) &&
          (zip_has_entry(zip.string(), marker_file()) ||
           zip_has_entry(zip.string(), old_marker_file()))))
        throw Error(zip.string() +
                    " exists and is not a package zip written by setter export; remove it or "
                    "choose another --out");
}

// The validator's exit status on the file (42 valid, 43 invalid) and its message.
std::pair<int, std::string> validate(const std::string& validator, const std::string& input) {
    proc::Command command;
    command.program = validator;
    command.stdin_path = input;
    command.wall_limit = 120;
    proc::Result r = proc::run(command);
    if (r.signal != 0 || r.timed_out || (r.status != 42 && r.status != 43))
        return {-1, r.ending() + (r.err.empty() ? "" : ": " + first_line(r.err))};
    return {r.status, first_line(r.err)};
}

// The plan's cases, numbered in plan order within their group, their inputs
// made and validated. A case whose input is that of an earlier one is left
// out (a package holds no two identical inputs), its number left unused so
// that the others keep theirs; `repeated` says which and why.
// Each input is written into the package folder `dir` as it is made, and
// held only until then.
// The plan's edges-left lines go to `edges_left`.
std::vector<Case> make_cases(const manifest::Problem& p, const std::string& plan_file,
                             const std::string& dir, std::vector<std::string>& repeated,
                             std::vector<EdgesLeft>& edges_left, const ExportOptions& o) {
    std::vector<Case> cases;
    Plan plan = read_whole_plan(plan_file, p.name, p.dir);
    edges_left = plan.edges_left;
    for (auto& pc : plan.cases) cases.push_back(Case{pc, "", "", 0});
    std::map<std::string, size_t> count, index;
    for (const auto& c : cases) ++count[c.plan.group];
    for (auto& c : cases) {
        size_t width = count[c.plan.group] >= 100 ? 3 : 2;
        std::string n = std::to_string(++index[c.plan.group]);
        c.base = std::string(width - std::min(width, n.size()), '0') + n + "-" + c.plan.name;
        c.path = (fs::path(dir) / "data" / c.plan.group / c.base).string();
    }
    std::vector<Digest> digests(cases.size());
    parallel_for(cases.size(), o.jobs, [&](size_t i) {
        std::string text = case_input(cases[i].plan, p.name, p.dir);
        write_text(cases[i].input(), text);
        cases[i].input_size = text.size();
        digests[i] = digest_of(cases[i].input());
    });
    std::map<Digest, std::vector<size_t>> first;  // digest -> the first case of each input
    std::vector<Case> kept;
    for (size_t i = 0; i < cases.size(); ++i) {
        Case& c = cases[i];
        auto& same_digest = first[digests[i]];
        std::optional<std::string> earlier;
        for (size_t k : same_digest)
            if (same_contents(cases[k].input(), c.input())) earlier = case_label(cases[k]);
        if (!earlier) {
            same_digest.push_back(i);
            kept.push_back(c);
            continue;
        }
        // The plan named by its file alone: a package holds no path of the
        // tree it was made from.
        repeated.push_back(case_label(c) + " (" + fs::path(c.plan.where).filename().string() +
                           ", the input of " + *earlier + ")");
        std::error_code ec;
        fs::remove(c.input(), ec);
    }
    cases = std::move(kept);
    parallel_for(cases.size(), o.jobs, [&](size_t i) {
        auto [status, message] = validate(p.validator, cases[i].input());
        if (status == 43)
            throw Error(cases[i].plan.where + ": case " + cases[i].plan.name +
                        " is rejected by the validator: " + message);
        if (status != 42)
            throw Error(cases[i].plan.where + ": the validator fails on case " +
                        cases[i].plan.name + ": " + message);
    });
    return cases;
}

// The invalid inputs, each written into data/invalid_input of the package
// folder `root` as it is made (and held only until then).
std::vector<InvalidCase> make_invalid(const manifest::Problem& p, const std::string& root,
                                      std::vector<std::string>& skipped, const ExportOptions& o) {
    std::vector<InvalidCase> out;
    fs::path dir = fs::path(p.dir) / "invalid";
    fs::path into = fs::path(root) / "data" / "invalid_input";
    auto place = [&](const std::string& name) { return (into / (name + ".in")).string(); };
    std::error_code ec;
    fs::create_directories(into, ec);
    if (fs::is_directory(dir, ec))
        for (const auto& rel : files_under(dir.string()))
            if (fs::path(rel).extension() == ".in" && rel.find('/') == std::string::npos) {
                std::string name = fs::path(rel).stem().string();
                if (!fs::copy_file(dir / rel, place(name), fs::copy_options::overwrite_existing,
                                   ec))
                    throw Error("cannot copy " + (dir / rel).string() + " into " + root);
                out.push_back({name, place(name), "invalid/" + rel});
            }
    // The large ones of a simple pattern are lines of invalid.plan instead.
    const std::string plan = invalid_plan_file(p.dir);
    if (fs::is_regular_file(plan, ec))
        for (const auto& c : read_plan(plan, p.name, p.dir, true)) {
            for (const auto& have : out)
                if (have.name == c.name)
                    throw Error(c.where + ": " + c.name + " is also " + have.from);
            // "invalid.plan:6", relative to the problem folder as "invalid/x.in" is
            write_text(place(c.name), case_input(c, p.name, p.dir));
            out.push_back({c.name, place(c.name), fs::path(c.where).filename().string()});
        }
    size_t own = out.size();
    for (const auto& bad : gen::malformed_battery()) {
        std::string name = "malformed-" + bad.name;
        std::replace(name.begin(), name.end(), '_', '-');
        for (const auto& have : out)
            if (have.name == name) throw Error(have.from + ": " + name + " is also in the battery");
        write_text(place(name), bad.text);
        out.push_back({name, place(name), "the shared malformed battery (" + bad.name + ")"});
    }
    std::vector<int> status(out.size());
    parallel_for(out.size(), o.jobs, [&](size_t i) {
        auto [s, message] = validate(p.validator, out[i].path);
        if (s < 0) throw Error(out[i].from + ": the validator fails: " + message);
        if (s == 42 && i < own)
            throw Error(p.dir + "/" + out[i].from + ": the validator accepts it (exit 42)");
        status[i] = s;
    });
    // An entry of the battery whose text is already there (a problem's own
    // empty input, say) is left out: a package holds no two identical inputs.
    std::vector<InvalidCase> kept;
    std::map<Digest, std::vector<size_t>> texts;  // digest -> the kept inputs of it
    for (size_t i = 0; i < out.size(); ++i) {
        bool fresh = status[i] == 43;
        if (!fresh) skipped.push_back(out[i].name);
        auto& same_digest = texts[digest_of(out[i].path)];
        for (size_t k : same_digest) fresh = fresh && !same_contents(kept[k].path, out[i].path);
        if (fresh) {
            same_digest.push_back(kept.size());
            kept.push_back(out[i]);
        } else {
            fs::remove(out[i].path, ec);
        }
    }
    return kept;
}

// The accepted solvers, the reference first.
std::vector<const manifest::Solver*> accepted_solvers(const manifest::Problem& p) {
    const manifest::Solver* ref = p.solver(p.reference);
    if (!ref) throw Error(p.name + ": the reference " + p.reference + " is not among its solvers");
    std::vector<const manifest::Solver*> accepted = {ref};
    for (const auto& s : p.solvers)
        if (&s != ref && in_class(s, VerdictClass::Accepted)) accepted.push_back(&s);
    return accepted;
}

// Every accepted solver on every case once (runs[s * n + c]), its output
// kept as a file in `outputs` (output_path) and read only later; then each
// solver's kSlowCases slowest cases again, until each has kRepeats runs. The
// CPU times of every case's runs go into times[s * n + c].
std::vector<CaseRun> time_accepted(const manifest::Problem& p,
                                   const std::vector<const manifest::Solver*>& accepted,
                                   const std::vector<Case>& cases, const std::string& outputs,
                                   std::vector<std::vector<double>>& times,
                                   const ExportOptions& o) {
    size_t n = cases.size();
    std::vector<CaseRun> runs(accepted.size() * n);
    RunLimits limits;
    limits.sandbox = o.sandbox;
    limits.cpu_cap = 120;
    auto failed = [&](size_t s, size_t c, const CaseRun& run) {
        const proc::Result& r = run.result;
        if (!r.exited_zero() || run.output_missing)
            throw Error(cases[c].plan.where + ": case " + cases[c].plan.name + ": the accepted " +
                        accepted[s]->name + " fails: " + r.ending() +
                        (run.output_missing ? ", no roses.out" : "") +
                        (r.err.empty() ? "" : ": " + first_line(r.err)));
    };
    parallel_for(runs.size(), o.jobs, [&](size_t i) {
        size_t s = i / n, c = i % n;
        runs[i] = run_case_streamed(accepted[s]->binary, p.files(), cases[c].input(), limits);
        failed(s, c, runs[i]);
        std::string kept = outputs + "/" + std::to_string(i);
        std::error_code ec;
        fs::rename(runs[i].output_path, kept, ec);
        if (ec) fs::copy_file(runs[i].output_path, kept, ec);
        if (ec) throw Error("cannot keep the output of " + accepted[s]->name + " in " + kept);
        runs[i].output_path = kept;
        runs[i].folder.reset();  // the run's folder goes now (with its copy of roses.in)
    });
    times.assign(runs.size(), {});
    std::vector<size_t> again;  // runs[i] to repeat, each once per entry
    for (size_t s = 0; s < accepted.size(); ++s) {
        std::vector<size_t> order(n);
        for (size_t c = 0; c < n; ++c) {
            order[c] = s * n + c;
            times[s * n + c].push_back(runs[s * n + c].result.cpu_seconds);
        }
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return runs[a].result.cpu_seconds > runs[b].result.cpu_seconds;
        });
        for (size_t k = 0; k < std::min<size_t>(kSlowCases, n); ++k)
            for (int rep = 1; rep < kRepeats; ++rep) again.push_back(order[k]);
    }
    std::vector<proc::Result> repeated(again.size());
    parallel_for(again.size(), o.jobs, [&](size_t j) {
        size_t i = again[j], s = i / n, c = i % n;
        CaseRun r = run_case_streamed(accepted[s]->binary, p.files(), cases[c].input(), limits);
        failed(s, c, r);
        repeated[j] = r.result;
    });
    for (size_t j = 0; j < again.size(); ++j) {
        size_t i = again[j];
        times[i].push_back(repeated[j].cpu_seconds);
        runs[i].result.peak_kib = std::max(runs[i].result.peak_kib, repeated[j].peak_kib);
    }
    return runs;
}

// The answer in `from` as the .ans `to`, copied a block at a time, with a
// final newline when it has none.
void write_answer(const std::string& from, const std::string& to) {
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    char last = '\n';
    for_each_piece(from, [&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (!piece.empty()) last = piece.back();
    });
    if (last != '\n') out << '\n';
    out.close();
    if (!out) throw Error("cannot write " + to);
}

// The reference's answers become the cases' .ans (written now); every other
// accepted solver must agree with them by the package's comparison.
void take_answers(const std::vector<const manifest::Solver*>& accepted,
                  const std::vector<CaseRun>& runs, const std::vector<Case>& cases,
                  const Checker& checker, Figures& f) {
    size_t n = cases.size();
    const cmp::Rule& rule = checker.rule;
    for (size_t c = 0; c < n; ++c) {
        const std::string& answer = runs[c].output_path;
        std::error_code ec;
        for (size_t s = 0; s < accepted.size(); ++s)
            f.largest_output = std::max<unsigned long long>(
                f.largest_output, fs::file_size(runs[s * n + c].output_path, ec));
        // With the problem's own validator every accepted answer is judged by
        // it, the reference's too: each is one right answer among many.
        for (size_t s = checker.validator ? 0 : 1; s < accepted.size(); ++s) {
            const std::string& other = runs[s * n + c].output_path;
            cmp::Verdict v;
            try {
                v = check(checker, cmp::Source::file(cases[c].input()), cmp::Source::file(answer),
                          cmp::Source::file(other));
            } catch (const ValidatorFault& e) {
                throw Error(cases[c].plan.where + ": case " + cases[c].plan.name + ": " +
                            accepted[s]->name + "'s answer: " + e.what());
            }
            if (!v.same && checker.validator)
                throw Error(cases[c].plan.where + ": case " + cases[c].plan.name +
                            ": the accepted " + accepted[s]->name + "'s answer is " + v.reason);
            if (!v.same)
                throw Error(cases[c].plan.where + ": case " + cases[c].plan.name +
                            ": the accepted solvers disagree: " + accepted[s]->name +
                            " differs from the reference " + accepted[0]->name + " (" + v.reason +
                            ")");
            if (s == 0) continue;
            if (rule.has_float_tolerance()) spread(answer, other, f.spread_abs, f.spread_rel);
        }
        write_answer(answer, cases[c].answer());
        unsigned long long size = fs::file_size(cases[c].answer(), ec);
        if (!ec && (size > f.largest_answer || f.largest_answer_case.empty())) {
            f.largest_answer = size;
            f.largest_answer_case = case_label(cases[c]);
        }
    }
}

// The outputs the problem's own validator must reject: in the problem
// folder's invalid_output/, NAME.in (a valid input) with NAME.out (an output
// for it), as invalid/ holds the inputs the validator must refuse. Each gets
// the reference's answer as its .ans, and the validator must reject the
// output given both: one it accepts fails the export (a validator that lets a
// wrong answer through). 2025-09 holds them in data/invalid_output (.in, .ans,
// .out); legacy has no such group, and they are checked only. Their count.
size_t make_invalid_output(const manifest::Problem& p, const std::string& root, Format format,
                           const Checker& checker, const ExportOptions& o) {
    const fs::path dir = fs::path(p.dir) / "invalid_output";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    if (!checker.validator)
        throw Error(dir.string() +
                    ": outputs to reject, but the problem has no output validator of its own "
                    "(problem_compare(validator SOURCE))");
    std::vector<std::string> names;
    for (const auto& rel : files_under(dir.string())) {
        const fs::path f(rel);
        if (rel.find('/') != std::string::npos ||
            (f.extension() != ".in" && f.extension() != ".out"))
            throw Error((dir / rel).string() +
                        ": invalid_output/ holds NAME.in with NAME.out only");
        if (f.extension() == ".in") names.push_back(f.stem().string());
        const fs::path other =
            dir / (f.stem().string() + (f.extension() == ".in" ? ".out" : ".in"));
        if (!fs::is_regular_file(other, ec))
            throw Error((dir / rel).string() + ": no " + other.filename().string() + " beside it");
    }
    const fs::path into = fs::path(root) / "data" / "invalid_output";
    parallel_for(names.size(), o.jobs, [&](size_t i) {
        const std::string in = (dir / (names[i] + ".in")).string();
        const std::string base = (into / names[i]).string();
        auto [status, message] = validate(p.validator, in);
        if (status != 42)
            throw Error(in + ": the input validator " +
                        (status == 43 ? "rejects it: " : "fails on it: ") + message);
        write_text(base + ".in", read_text(in));
        write_text(base + ".out", read_text((dir / (names[i] + ".out")).string()));
        RunLimits limits;
        limits.cpu_cap = 120;
        CaseRun r = run_case_streamed(p.reference_solver().binary, p.files(), in, limits);
        if (!r.result.exited_zero() || r.output_missing)
            throw Error(in + ": the reference " + p.reference + " fails: " + r.result.ending());
        write_answer(r.output_path, base + ".ans");
        cmp::Verdict v;
        try {
            v = check(checker, cmp::Source::file(base + ".in"), cmp::Source::file(base + ".ans"),
                      cmp::Source::file(base + ".out"));
        } catch (const ValidatorFault& e) {
            throw Error(dir.string() + "/" + names[i] + ".out: " + e.what());
        }
        if (v.same)
            throw Error(dir.string() + "/" + names[i] +
                        ".out: the output validator accepts it (exit 42), an output it must "
                        "reject");
    });
    if (format != Format::V2025_09) fs::remove_all(into, ec);
    return names.size();
}

// The slowest accepted run (the largest of its case's repeats, with their
// spread) and the largest peak.
void take_figures(const std::vector<const manifest::Solver*>& accepted,
                  const std::vector<CaseRun>& runs, const std::vector<std::vector<double>>& times,
                  const std::vector<Case>& cases, Figures& f) {
    size_t n = cases.size();
    for (size_t s = 0; s < accepted.size(); ++s)
        for (size_t c = 0; c < n; ++c) {
            const proc::Result& r = runs[s * n + c].result;
            if (r.peak_kib > f.peak_kib) {
                f.peak_kib = r.peak_kib;
                f.peak_solver = accepted[s]->name;
                f.peak_case = case_label(cases[c]);
            }
            const auto& t = times[s * n + c];
            double high = *std::max_element(t.begin(), t.end());
            if (high > f.slowest || f.slowest_solver.empty()) {
                f.slowest = high;
                f.slowest_low = *std::min_element(t.begin(), t.end());
                f.slowest_runs = static_cast<int>(t.size());
                f.slowest_solver = accepted[s]->name;
                f.slowest_case = case_label(cases[c]);
            }
        }
}

// Judges limit the address space, which counts tables in full even where
// they are never touched: the limit is raised until every accepted solver
// runs under it on the case where its memory peaks.
void fit_memory(const manifest::Problem& p, const std::vector<const manifest::Solver*>& accepted,
                const std::vector<CaseRun>& runs, const std::vector<Case>& cases, Figures& f,
                const ExportOptions& o) {
    size_t n = cases.size();
    if (sanitized_build()) {
        // Sanitized solvers cannot run under an address-space limit, so the
        // tables' full size goes unmeasured: a limit the largest tables fit.
        f.memory_mib = std::max(f.memory_mib, 1024L);
        f.memory_raised = true;
        return;
    }
    for (;;) {
        std::atomic<bool> fits{true};
        parallel_for(accepted.size(), o.jobs, [&](size_t s) {
            size_t worst = 0;
            for (size_t c = 0; c < n; ++c)
                if (runs[s * n + c].result.peak_kib > runs[s * n + worst].result.peak_kib)
                    worst = c;
            RunLimits l;
            l.sandbox = o.sandbox;
            l.cpu_cap = 120;
            l.memory_mib = f.memory_mib;
            CaseRun r = run_case_file(accepted[s]->binary, p.files(), cases[worst].input(), l);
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

// Runs the accepted solvers: the reference's answers, every accepted
// solver's agreement with them, the CPU time and memory figures and the
// limits they give.
void run_accepted(const manifest::Problem& p, const std::vector<Case>& cases,
                  const Checker& checker, Figures& f, const ExportOptions& o) {
    auto accepted = accepted_solvers(p);
    f.accepted = accepted.size();
    TempDir outputs(fs::temp_directory_path().string(), "setter-export-outputs");
    std::vector<std::vector<double>> times;
    auto runs = time_accepted(p, accepted, cases, outputs.path(), times, o);
    take_answers(accepted, runs, cases, checker, f);
    take_figures(accepted, runs, times, cases, f);
    f.judge = judge_limits(o.format, Measured{f.slowest, {}});
    f.time_limit = f.judge.limit;
    f.output_mib = output_limit_for(std::max(f.largest_answer, f.largest_output));
    f.memory_mib = memory_limit_for(f.peak_kib);
    fit_memory(p, accepted, runs, cases, f, o);
}

// Every time_limit_exceeded solver must take the judge's threshold on some
// case, with the margin for a faster judge (JudgeLimits::needed_here); the
// runs stop at a cap a little above that. One that no case shows so, and
// that has no other class, is left out of the package (not_claimed).
void run_too_slow(const manifest::Problem& p, const std::vector<Case>& cases, Figures& f,
                  const ExportOptions& o) {
    std::vector<const manifest::Solver*> slow;
    for (const auto& s : p.solvers)
        if (in_class(s, VerdictClass::TimeLimitExceeded)) slow.push_back(&s);
    if (slow.empty()) return;
    double needed = f.judge.needed_here;
    // Largest inputs first: they are the likely ones.
    std::vector<size_t> order(cases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return cases[a].input_size > cases[b].input_size; });
    std::vector<std::atomic<bool>> shown(slow.size());
    Measured m{f.slowest, {}};
    for (const auto* s : slow) m.too_slow.push_back({s->name, 0, ""});
    std::mutex mu;
    RunLimits limits;
    limits.sandbox = o.sandbox;
    limits.cpu_cap = std::ceil(needed) + 1;
    limits.memory_mib = sanitized_build() ? 0 : f.memory_mib;
    parallel_for(slow.size() * cases.size(), o.jobs, [&](size_t i) {
        size_t s = i / cases.size();
        const Case& c = cases[order[i % cases.size()]];
        if (shown[s]) return;
        CaseRun r = run_case_file(slow[s]->binary, p.files(), c.input(), limits);
        std::lock_guard<std::mutex> lock(mu);
        double t = r.result.cpu_seconds;
        // Stopped at the cap: past it, however fast the clock read.
        if (r.result.cpu_exceeded || r.result.timed_out) t = std::max(t, limits.cpu_cap);
        if (t >= needed && !shown[s])
            f.tle_shown[slow[s]->name] =
                case_label(c) + " at " + fixed(t, 2) + " s" +
                (r.result.cpu_exceeded || r.result.timed_out ? " (stopped at the cap)" : "");
        if (t >= needed) shown[s] = true;
        if (t > m.too_slow[s].slowest || m.too_slow[s].at.empty()) {
            m.too_slow[s].slowest = t;
            m.too_slow[s].at = case_label(c);
        }
    });
    f.judge = judge_limits(o.format, m);
    for (size_t s = 0; s < slow.size(); ++s) {
        const Claim& claim = f.judge.claims[s];
        if (claim.holds || classes_of(*slow[s]).size() > 1)
            continue;  // two classes: either will do
        f.not_claimed[slow[s]->name] =
            "its slowest case here is " + (claim.at.empty() ? "none" : "`" + claim.at + "`") +
            " at " + fixed(claim.slowest, 3) + " s, under the " + fixed(needed, 2) + " s (" +
            fixed(kFastJudge, 1) + " x " + fixed(f.judge.tle_bound, 2) +
            " s) it must take here to be too slow on a judge up to " + fixed(kFastJudge, 1) +
            " x as fast (" + slow[s]->classes.at(class_name(VerdictClass::TimeLimitExceeded)) + ")";
    }
}

// A solver of two classes goes, in legacy, into the folder of the class
// that its first failing case shows, in the order judges run the cases
// (samples first): they stop there and take that verdict. In 2025-09, whose
// judges run every case and hold each glob a submission matches, its folder's
// default among them, it goes into the folder that permits every verdict it
// shows with the fewest others: one verdict's own folder, rejected/ for WA and
// TLE.
void choose_folders(const manifest::Problem& p, const std::vector<Case>& cases,
                    const Checker& checker, Figures& f, const ExportOptions& o) {
    std::vector<const manifest::Solver*> two;
    for (const auto& s : p.solvers)
        if (classes_of(s).size() > 1) two.push_back(&s);
    if (two.empty()) return;
    std::vector<size_t> order;
    for (const char* group : {"sample", "secret"})
        for (size_t i = 0; i < cases.size(); ++i)
            if (cases[i].plan.group == group) order.push_back(i);
    RunLimits limits;
    limits.sandbox = o.sandbox;
    limits.cpu_cap = std::ceil(f.judge.tle_bound) + 1;
    limits.memory_mib = sanitized_build() ? 0 : f.memory_mib;
    std::vector<Verdict> verdicts(two.size() * order.size());
    parallel_for(verdicts.size(), o.jobs, [&](size_t i) {
        const Case& c = cases[order[i % order.size()]];
        CaseRun r = run_case_file(two[i / order.size()]->binary, p.files(), c.input(), limits);
        verdicts[i] = judge_file(r, f.time_limit, c.input(), c.answer(), checker).verdict;
    });
    for (size_t s = 0; s < two.size(); ++s) {
        const std::string& name = two[s]->name;
        for (size_t k = 0; k < order.size(); ++k) {
            Verdict v = verdicts[s * order.size() + k];
            if (v == Verdict::AC) continue;
            auto c = class_of_verdict(v);
            bool claims = c && in_class(*two[s], *c);
            if (!f.first_failure.count(name)) {
                f.first_failure[name] = case_label(cases[order[k]]) + " (" + verdict_name(v) + ")";
                if (o.format == Format::Legacy && claims) f.folder[name] = *c;
            }
            if (!claims) continue;  // a verdict it does not claim stays out: verify names it
            f.shown[name].insert(v);
            if (v != Verdict::TLE || f.tle_shown.count(name)) f.sure[name].insert(v);
        }
        if (o.format == Format::V2025_09 && f.shown.count(name))
            if (auto c = folder_for(f.shown[name], o.format)) f.folder[name] = *c;
    }
}

// A validator's source as `name` in `into`, and the headers it includes by
// their plain names beside it.
void write_sources(const fs::path& into, const std::string& name, const std::string& source,
                   const std::vector<std::string>& headers) {
    write_text((into / name).string(), read_text(source));
    for (const auto& h : headers)
        write_text((into / fs::path(h).filename()).string(), read_text(h));
}

// The problem's own output validator: 2025-09 output_validator/, legacy
// output_validators/<name>/ (with validation: custom in problem.yaml).
void write_output_validator(const std::string& root, const manifest::Problem& p, Format format) {
    const fs::path into = format == Format::V2025_09
                              ? fs::path(root) / "output_validator"
                              : fs::path(root) / "output_validators" / slug(p.name);
    write_sources(into, fs::path(p.output_validator_source).filename().string(),
                  p.output_validator_source, p.output_validator_headers);
}

// The arguments of the package's output validator: the problem's own
// validator's, else the default validator's flags that give its rule.
std::vector<std::string> package_flags(const Checker& checker) {
    return checker.validator ? checker.validator->args : checker.rule.validator_flags();
}

// The README's section on a problem's own output validator.
std::string validator_note(const manifest::Problem& p, Format format, size_t invalid_outputs) {
    const std::string file = fs::path(p.output_validator_source).filename().string();
    const std::string folder = format == Format::V2025_09
                                   ? "output_validator/"
                                   : "output_validators/" + slug(p.name) + "/";
    std::string args;
    for (const auto& a : p.output_validator_args) args += " " + a;
    std::string r =
        "\n\n## Output comparison\n\nThe problem has many right answers: its own output "
        "validator, `" +
        folder + file + "` (with the header it includes beside it" +
        (format == Format::Legacy ? "; `validation: custom` in `problem.yaml`" : "") +
        "). A judge builds it as a C++ program and runs it on every case as `" +
        file.substr(0, file.rfind('.')) + " input answer feedback_dir" + args +
        " < team_output`: exit 42 accepted, 43 wrong answer, its message in "
        "`feedback_dir/judgemessage.txt`; any other ending is a fault of the package. The "
        "`.ans` are the reference `" +
        p.reference +
        "`'s answers, one right answer among many; every accepted solver's output is accepted "
        "by the validator on every case.";
    if (!p.output_validator_args.empty())
        r += format == Format::V2025_09
                 ? " Its arguments are `output_validator_args` in `test_group.yaml`."
                 : " Its arguments are `validator_flags` in `problem.yaml`.";
    if (invalid_outputs)
        r += format == Format::V2025_09
                 ? " " + std::to_string(invalid_outputs) +
                       " outputs in `data/invalid_output` (each input with the reference's answer "
                       "and an output `.out`) that the validator rejects."
                 : " " + std::to_string(invalid_outputs) +
                       " invalid outputs that the validator rejects (not in the package: legacy "
                       "data holds only sample and secret).";
    return r;
}

// The contestant's statement, beside the problem's README.
std::string statement_path(const manifest::Problem& p) {
    return (fs::path(p.dir) / "statement.md").string();
}

ProblemYaml problem_yaml(const manifest::Problem& p, const Statement& st, Format format,
                         const Figures& f, const Checker& checker) {
    ProblemYaml y;
    y.format = format;
    y.name = st.title;
    y.uuid = uuid_for(p.name);
    y.source = "The solver collection, problems/" + p.name;
    y.limits = f.judge.limits;
    if (format == Format::Legacy) y.validator_flags = package_flags(checker);
    if (format == Format::Legacy && checker.validator) y.validation = "custom";
    y.limits.memory = f.memory_mib;
    y.limits.output = f.output_mib;
    return y;
}

// The README's line on the case with the longest input (each plan holds one
// with the most bytes its statement allows).
std::string longest_input(const std::vector<Case>& cases) {
    const Case* longest = nullptr;
    for (const auto& c : cases)
        if (!longest || c.input_size > longest->input_size) longest = &c;
    if (!longest) return "";
    return " The longest input is `" + longest->plan.group + "/" + longest->base + "`, " +
           std::to_string(longest->input_size) + " bytes.";
}

std::string readme(const manifest::Problem& p, const Statement& st, Format format,
                   const std::vector<Case>& cases, const std::vector<InvalidCase>& invalid,
                   const std::vector<std::string>& skipped, const Figures& f,
                   const Checker& checker, size_t invalid_outputs) {
    const cmp::Rule& rule = checker.rule;
    std::string r = "# " + st.title + ": judge package (" + format_name(format) + ")\n\n";
    r += "Written by `setter export` from `problems/" + p.name +
         "` (its test plan, statement, "
         "validator and solvers). `setter verify` checks it and adds `verdicts.md`.\n\n";
    size_t samples = 0;
    for (const auto& c : cases) samples += c.plan.group == "sample";
    r += "## Cases\n\n" + std::to_string(samples) + " in `data/sample`, " +
         std::to_string(cases.size() - samples) +
         " in `data/secret` (the answers are the "
         "reference `" +
         p.reference + "`'s, every accepted solver agrees), " + std::to_string(invalid.size()) +
         (format == Format::V2025_09
              ? " in `data/invalid_input` that the validator rejects."
              : " invalid inputs that the validator rejects (not in the package: legacy data "
                "holds only sample and secret).");
    r += longest_input(cases);
    if (!skipped.empty()) {
        r += " Entries of the shared malformed battery left out because they are valid "
             "instances of this problem:";
        for (const auto& s : skipped) r += " `" + s + "`";
        r += ".";
    }
    if (!f.repeated.empty()) {
        r += " Cases of the plan left out because their input is an earlier case's (their "
             "numbers stay unused):";
        for (const auto& s : f.repeated) r += " " + s + ";";
    }
    r += "\n\n## Limits\n\n";
    const JudgeLimits& j = f.judge;
    std::string measured =
        " The slowest accepted run is `" + f.slowest_solver + "` on `" + f.slowest_case +
        "`: " + spread_text(f) +
        " of CPU time (user + system; every case run once, each accepted solver's " +
        std::to_string(kSlowCases) + " slowest again, " + std::to_string(kRepeats) +
        " runs in all, at most one per core; built as " + judge_compilers(format).front().judge +
        " builds it, `" + judge_compilers(format).front().command() +
        "`). A loaded machine may take up to " + fixed(kNoiseMargin, 2) +
        " x the largest run, a judge machine may be up to " + fixed(kFastJudge, 1) +
        " x as fast as this one. " + sandbox_note(f.sandboxed);
    if (format == Format::V2025_09) {
        r += "- Time: `time_limit` " + limit_text(j.limit) + "." + measured + " " +
             fixed(f.slowest, 3) + " s x " + fixed(kNoiseMargin, 2) + " x " +
             fixed(j.limits.ac_to_time_limit, 1) +
             " (`ac_to_time_limit`), rounded up to `time_resolution` " +
             fixed(j.limits.time_resolution, 1) + " s, gives it: an accepted run past " +
             limit_text(j.ac_bound) +
             " is sensitive to the limit. A too-slow run must take `time_limit` x " +
             fixed(j.limits.time_limit_to_tle, 1) +
             " (`time_limit_to_tle`) = " + limit_text(j.tle_bound) + " on the judge, so " +
             fixed(j.needed_here, 2) + " s here.";
    } else {
        r += "- Time: " + limit_text(j.limit) + "." + measured +
             " Judges that derive the limit (the Kattis problem tools) take their slowest "
             "accepted run x `time_multiplier` " +
             fixed(j.limits.time_multiplier, 1) +
             ", rounded to whole seconds, at least 1: at most " + fixed(f.slowest, 3) + " s x " +
             fixed(kNoiseMargin, 2) + " x " + fixed(j.limits.time_multiplier, 1) + " = " +
             fixed(f.slowest * kNoiseMargin * j.limits.time_multiplier, 2) + " s, which gives " +
             limit_text(j.limit) +
             "; `.timelimit` holds the same for DOMjudge. A too-slow run "
             "must take the larger of that plus a second and that x `time_safety_margin` " +
             fixed(j.limits.time_safety_margin, 1) + ", " + limit_text(j.tle_bound) +
             ", on the judge, so " + fixed(j.needed_here, 2) + " s here.";
    }
    const std::string too_slow = class_name(VerdictClass::TimeLimitExceeded);
    r += "\n- Too slow: every `" + too_slow + "` solver of this package takes at least " +
         fixed(j.needed_here, 2) + " s on some case:";
    if (f.tle_shown.empty()) r += " none in this package.";
    for (const auto& [s, at] : f.tle_shown) r += " `" + s + "` on " + at + ";";
    for (const auto& [s, why] : f.not_claimed)
        r += "\n- Not claimed: `" + s + "` (" + too_slow + ") is left out of this package: " + why +
             ". This judge would not show it too slow.";
    r += "\n- Output: `limits.output` " + std::to_string(f.output_mib) +
         " MiB. The largest answer is `" + f.largest_answer_case + "`, " +
         mib_of_bytes(f.largest_answer) + " (the largest output of an accepted solver " +
         mib_of_bytes(f.largest_output) +
         "); the limit is at least twice the larger, and at least the formats' default " +
         std::to_string(default_limits(format).output) + " MiB.";
    r += "\n- Memory: " + std::to_string(f.memory_mib) +
         " MiB. The largest peak of an accepted "
         "solver is " +
         mib(f.peak_kib) + " (`" + f.peak_solver + "` on `" + f.peak_case +
         "`), plus a quarter and 32 MiB, rounded up to a multiple of " +
         std::to_string(kMemoryStepMib) + " MiB.";
    if (f.memory_raised)
        r += " Raised further so that every accepted solver runs under it as an address-space "
             "limit.";
    if (checker.validator)
        r += validator_note(p, format, invalid_outputs);
    else
        r += "\n\n## Output comparison\n\nThe default output validator: " + rule.describe() + ".";
    if (!checker.validator && rule.has_float_tolerance())
        r += " Over every case the accepted solvers' numbers differ from the reference's by at "
             "most " +
             short_number(f.spread_abs) + " absolute and " + short_number(f.spread_rel) +
             " relative; the tolerance leaves a wide margin over that.";
    r += "\n\n## Submissions\n\n| file | classes | why |\n|---|---|---|\n";
    for (const auto& s : p.solvers) {
        if (!claimed(s, f)) continue;
        auto cls = classes_of(s);
        std::string names, why;
        for (VerdictClass c : cls) {
            names += (names.empty() ? "" : ", ") + class_name(c);
            why += (why.empty() ? "" : "; ") + s.classes.at(class_name(c));
        }
        r += "| `" + folder_of(s, f) + "/" + s.name + ".cpp` | " + names + " | " + why + " |\n";
    }
    bool several = false;
    for (const auto& s : p.solvers) several |= classes_of(s).size() > 1;
    if (several && format == Format::Legacy) {
        r += "\nA solver in two classes may show either verdict. It lies in the folder of the "
             "class that its first failing case shows (judges that stop at the first failing "
             "case take that verdict):";
        for (const auto& [name, at] : f.first_failure) r += " `" + name + "` on " + at + ";";
        r += " legacy packages have no key for the other: its source starts with a DOMjudge "
             "`@EXPECTED_RESULTS@` line naming both.\n";
    } else if (several) {
        r += "\nA solver in two classes lies in the folder whose default permits every verdict "
             "it shows here with the fewest others, and `submissions/submissions.yaml` requires "
             "each it shows: every glob a submission matches holds, its folder's default too, "
             "and a list of `required` asks for one of its verdicts, so a glob more that matches "
             "its file alone asks for each further one.";
        std::string each;
        for (const auto& [name, vs] : f.shown) {
            std::string t;
            for (Verdict v : vs) t += (t.empty() ? "" : ", ") + verdict_name(v);
            each += (each.empty() ? " " : "; ") + ("`" + name + "` shows " + t);
        }
        r += each + ".\n";
    }
    r += "\nEvery submission compiles as each judge that reads this format compiles it: " +
         compilers_text(format) + ". The figures of this package are of the first one's binary.\n";
    if (p.files())
        r += "\nThe solvers of this problem read `roses.in` and write `roses.out`; each file of "
             "`submissions/` is a solver's copy that reads standard input and writes standard "
             "output instead, as every submission does. It opens no file and reopens no stream: "
             "where the solver opens its files it reads file descriptor 0 and writes 1 as it "
             "finds them, which is all a judge's run has (a DOMjudge host has no `/dev/stdin` "
             "or `/dev/stdout`), and its messages speak of standard input and standard output. A "
             "comment line at its top says so; the rest is the solver's source as it is.\n";
    r += "\n## Importing\n\nDOMjudge: import the zip of the legacy export (`setter export "
         "--format legacy`), `" +
         slug(p.name) + ".zip`.";
    std::string flags;
    for (const auto& x : package_flags(checker)) flags += (flags.empty() ? "" : " ") + x;
    if (checker.validator)
        r += " DOMjudge builds the output validator of `validation: custom` from "
             "`output_validators/" +
             slug(p.name) +
             "/` (its `.cpp` with the header beside it) and runs it on each case "
             "as the format's protocol says" +
             (flags.empty() ? "" : ", with the arguments `" + flags + "` of `validator_flags`") +
             ". It reads no 2025-09 `output_validator/`: from the 2025-09 zip it would compare "
             "by the default output validator with the one `.ans`, and a right answer other than "
             "the reference's would be a wrong answer.\n";
    else
        r += " DOMjudge (9.x) reads the default output validator's flags from `validator_flags` "
             "in `problem.yaml` alone: it reads no test-group file, and so none of 2025-09's "
             "`output_validator_args`" +
             (flags.empty() ? std::string(" (this problem sets none).\n")
                            : ": from the 2025-09 zip it would compare without `" + flags + "`.\n");
    r += "\nDOMjudge shows only `problem_statement/problem.{pdf,html,txt}` (it imports no `.tex` "
         "or `.md`): the legacy package carries `problem_statement/problem.html`, the statement "
         "with its samples.\n";
    return r;
}

Marker marker(const manifest::Problem& p, Format format, const Figures& f) {
    Marker m;
    m.problem = p.name;
    m.format = format;
    m.edges_left = f.edges_left;
    for (const auto& s : p.solvers)
        if (claimed(s, f))
            m.submissions.emplace_back(folder_of(s, f) + "/" + s.name + ".cpp", classes_of(s));
    return m;
}

// Each submission's entry: its folder's default, or for a solver in a folder
// of several verdicts, what it shows. One list of `required` asks for one of
// its verdicts, and every glob a submission matches must hold: so its own
// entry permits AC and what it shows and requires the first verdict it shows
// past doubt, and a glob more per further verdict, each matching that file
// alone, requires that one too. Together they state that it shows each.
std::vector<SubmissionEntry> submission_rules(const manifest::Problem& p, const Figures& f) {
    std::vector<SubmissionEntry> out;
    for (const auto& s : p.solvers) {
        if (!claimed(s, f)) continue;
        std::string folder = folder_of(s, f);
        const ClassInfo& info = class_info(*parse_class(folder));
        SubmissionEntry own{folder + "/" + s.name + ".cpp", {}, ""};
        if (info.verdict || !f.shown.count(s.name)) {
            own.rule.permitted = info.expected.permitted;
            own.rule.required = info.expected.required;
            out.push_back(own);
            continue;
        }
        own.rule.permitted = f.shown.at(s.name);
        own.rule.permitted->insert(Verdict::AC);
        std::set<Verdict> sure;
        if (f.sure.count(s.name)) sure = f.sure.at(s.name);
        if (!sure.empty()) own.rule.required = std::set<Verdict>{*sure.begin()};
        out.push_back(own);
        const std::vector<std::string> more = {"*/" + s.name + ".cpp", "*/" + s.name + ".*"};
        size_t k = 0;
        for (auto v = sure.begin(); v != sure.end() && k < more.size(); ++v) {
            if (v == sure.begin()) continue;
            SubmissionEntry also{more[k++], {}, ""};
            also.rule.required = std::set<Verdict>{*v};
            also.comment = s.name + " shows " + verdict_name(*v) +
                           " too: every glob a submission matches holds, and a list of "
                           "required asks for one of its verdicts";
            out.push_back(also);
        }
    }
    return out;
}

void write_package(const std::string& root, const manifest::Problem& p,
                   const std::map<std::string, std::string>& sources, Format format,
                   const std::vector<Case>& cases, const std::vector<InvalidCase>& invalid,
                   const std::vector<std::string>& skipped, const Figures& f,
                   const Checker& checker, size_t invalid_outputs) {
    fs::path dir(root);
    Statement st = read_statement(statement_path(p));
    write_text((dir / "problem.yaml").string(),
               write_problem_yaml(problem_yaml(p, st, format, f, checker)));
    write_text((dir / marker_file()).string(), write_marker(marker(p, format, f)));
    write_text((dir / "README.md").string(),
               readme(p, st, format, cases, invalid, skipped, f, checker, invalid_outputs));
    if (format == Format::V2025_09) {
        write_text((dir / "statement" / "problem.en.md").string(), statement_markdown(st));
    } else {
        write_text((dir / "problem_statement" / "problem.en.tex").string(), statement_latex(st));
        std::vector<Sample> samples;  // DOMjudge's page shows them (their files are written)
        for (const auto& c : cases)
            if (c.plan.group == "sample") {
                fs::path base = dir / "data" / c.plan.group / c.base;
                samples.push_back(
                    {read_text(base.string() + ".in"), read_text(base.string() + ".ans")});
            }
        write_text((dir / "problem_statement" / "problem.html").string(),
                   statement_html(st, samples));
        write_text((dir / ".timelimit").string(), fixed(f.time_limit, 1) + "\n");
    }
    for (const auto& c : cases) {  // .in and .ans are there
        fs::path base = dir / "data" / c.plan.group / c.base;
        std::string desc = c.plan.description.empty() ? "" : c.plan.description + "\n";
        write_text(base.string() + ".desc", desc + "plan: " + c.plan.source_line() + "\n");
    }
    std::error_code ec;
    if (!rules(format).unanswered.count("invalid_input") || invalid.empty())
        fs::remove_all(dir / "data" / "invalid_input", ec);  // legacy: sample and secret only
    else
        for (const auto& c : invalid)  // .in is there
            write_text((dir / "data" / "invalid_input" / (c.name + ".desc")).string(),
                       "from " + c.from + "\n");
    if (format == Format::V2025_09 && !package_flags(checker).empty())
        for (const char* group : {"sample", "secret", "invalid_output"})
            if (group != std::string("invalid_output") || invalid_outputs)
                write_text((dir / "data" / group / "test_group.yaml").string(),
                           write_test_group_yaml({package_flags(checker)}));
    if (checker.validator) write_output_validator(root, p, format);
    write_sources(dir / "input_validators" / slug(p.name), "validator.cpp", p.validator_source,
                  p.validator_headers);
    for (const auto& s : p.solvers) {
        if (!claimed(s, f)) continue;
        auto cls = classes_of(s);
        std::string source = sources.at(s.name);
        if (format == Format::Legacy && cls.size() > 1) {
            std::string line = "// @EXPECTED_RESULTS@: ";
            for (size_t i = 0; i < cls.size(); ++i)
                line += (i ? ", " : "") + std::string(class_info(cls[i]).domjudge);
            source = line + "\n" + source;
        }
        write_text((dir / "submissions" / folder_of(s, f) / (s.name + ".cpp")).string(), source);
    }
    if (format == Format::V2025_09)
        write_text((dir / "submissions" / "submissions.yaml").string(),
                   write_submissions_yaml(submission_rules(p, f)));
}

// The sizes a judge server must take: the largest file and the data.
struct Sizes {
    std::string largest;
    unsigned long long largest_bytes = 0, data_bytes = 0;
    size_t data_files = 0;
};

Sizes sizes_of(const fs::path& dir) {
    Sizes z;
    for (const auto& rel : files_under(dir.string())) {
        std::error_code ec;
        unsigned long long n = fs::file_size(dir / rel, ec);
        if (ec) continue;
        if (n > z.largest_bytes || z.largest.empty()) {
            z.largest = rel;
            z.largest_bytes = n;
        }
        if (rel.rfind("data/", 0) == 0) {
            z.data_bytes += n;
            ++z.data_files;
        }
    }
    return z;
}

// The largest row of DOMjudge's database, a case's input and answer, and
// the largest file of a case.
struct Row {
    const Case* c = nullptr;
    unsigned long long in = 0, ans = 0, largest_file = 0;
};

Row largest_row(const std::vector<Case>& cases) {
    Row row;
    for (const auto& c : cases) {
        std::error_code ec;
        unsigned long long in = fs::file_size(c.input(), ec), ans = fs::file_size(c.answer(), ec);
        if (ec) continue;
        row.largest_file = std::max({row.largest_file, in, ans});
        if (!row.c || in + ans > row.in + row.ans) row = {&c, in, ans, row.largest_file};
    }
    return row;
}

// Rounded up to a tenth of a kB or MB (1000 and 1000000 bytes): what a
// server must take is never understated.
std::string megabytes(unsigned long long bytes) {
    bool mb = bytes >= 1000000;
    double unit = mb ? 1e6 : 1e3;
    double tenths = std::ceil(static_cast<double>(bytes) / unit * 10 - 1e-9);
    return fixed(tenths / 10, 1) + (mb ? " MB" : " kB");
}

// The README's last section. The zip holds the README, so the zip's size is
// given rounded up to whole kB (1000 bytes), as measured after the zip that
// holds this very text was written; `at_most` false when no pass settled.
std::string sizes_section(const Sizes& z, const Row& row, const std::string& zip,
                          unsigned long long zip_kb, bool at_most) {
    std::string r = "\n## Sizes\n\n";
    r += "- Largest file: `" + z.largest + "`, " + std::to_string(z.largest_bytes) + " bytes (" +
         megabytes(z.largest_bytes) + ").";
    if (z.largest_bytes > file_size_limit())
        r += " That is over the " + file_size_limit_text() +
             " the judges' tools take for a file: `setter verify` fails this package.";
    r += "\n- Data (`data/`): " + std::to_string(z.data_files) + " files, " +
         std::to_string(z.data_bytes) + " bytes (" + megabytes(z.data_bytes) + ").\n";
    r += "- The zip (`" + zip + "`): " + std::string(at_most ? "at most " : "about ") +
         std::to_string(zip_kb) + " kB" +
         (zip_kb >= 1000 ? " (" + megabytes(zip_kb * 1000) + ")" : std::string()) +
         "; it holds this README, so its size is given rounded up to whole kB.\n";
    r += "\nDOMjudge keeps each case in one row of its database, its input and answer together, "
         "sent to the database in one packet. ";
    if (row.c) {
        r += "The largest row is `" + case_label(*row.c) +
             "`'s: " + std::to_string(row.in + row.ans) + " bytes (" +
             mib_of_bytes(row.in + row.ans) + "; the input " + std::to_string(row.in) +
             ", the answer " + std::to_string(row.ans) + "). ";
        std::string stock = "the " + std::to_string(kStockPacketBytes >> 20) +
                            " MiB packet limit of a stock MariaDB (`max_allowed_packet`, as "
                            "MySQL's)";
        if (row.in + row.ans <= kStockPacketBytes) {
            r += "It fits " + stock + ". ";
        } else {
            std::string why = row.c->plan.description;
            std::replace(why.begin(), why.end(), '\n', ' ');
            r += "That is over " + stock + ", and `setter verify` warns of it; " +
                 (why.empty() ? std::string("the plan gives no reason for the case. ")
                              : "the plan says why the case is so large: " + why + " ");
        }
    }
    r += "DOMjudge's own configuration check asks for more: it reports an error below 2 x "
         "max(the largest case file, 1024 x `output_storage_limit` KiB), which with its default "
         "`output_storage_limit` of " +
         std::to_string(kOutputStorageKib) + " KiB and this package's largest case file, " +
         std::to_string(row.largest_file) + " bytes, is " +
         std::to_string(domjudge_packet_wanted(row.largest_file)) + " bytes (" +
         mib_of_bytes(domjudge_packet_wanted(row.largest_file)) +
         "). Its upload limit must take the zip: PHP's `upload_max_filesize` and "
         "`post_max_size` at least " +
         megabytes(zip_kb * 1000) + ".\n";
    return r;
}

// Writes the zip of the package folder, with the README's sizes section
// stating the size of that same zip: written, zipped, measured, and again
// while the size the README states is not the zip's own.
void zip_with_sizes(const fs::path& dir, const fs::path& zip, const std::vector<Case>& cases) {
    const Row row = largest_row(cases);
    fs::path readme_path = dir / "README.md";
    std::string base = read_text(readme_path.string());
    unsigned long long stated = 0;
    for (int pass = 0; pass < 4; ++pass) {
        write_text(readme_path.string(),
                   base + sizes_section(sizes_of(dir), row, zip.filename().string(), stated, true));
        zip_folder(dir.string(), zip.string());
        unsigned long long kb = (fs::file_size(zip) + 999) / 1000;
        if (kb == stated) return;
        stated = kb;
    }
    write_text(readme_path.string(),
               base + sizes_section(sizes_of(dir), row, zip.filename().string(), stated, false));
    zip_folder(dir.string(), zip.string());
}

// The solvers built as the judges build the package's submissions, in place
// of the manifest's builds: each submission's source (a file program's copy
// on standard input and output, stdio_copy) compiled with every command of
// the format's judges, and every figure of the package measured on the first
// one's binary, run as a submission is run. `sources` gets each solver's text
// in the package.
manifest::Problem built_as_judged(const manifest::Problem& given, const ExportOptions& o,
                                  std::map<std::string, std::string>& sources) {
    manifest::Problem p = given;
    TempDir copies(fs::temp_directory_path().string(), "setter-export-copies");
    std::vector<std::string> files;
    for (auto& s : p.solvers) {
        std::string text = read_text(s.source);
        files.push_back(s.source);
        if (s.files()) {
            text = stdio_copy(text, fs::path(s.source).filename().string());
            files.back() = copies.path() + "/" + s.name + ".cpp";
            write_text(files.back(), text);
            s.input = "stdin";
        }
        sources[s.name] = text;
    }
    const auto& compilers = judge_compilers(o.format);
    size_t nk = compilers.size();
    std::vector<std::pair<std::string, std::string>> built(files.size() * nk);
    parallel_for(built.size(), o.jobs, [&](size_t i) {
        built[i] = compile_as_judged({files[i / nk]}, compilers[i % nk]);
    });
    for (size_t i = 0; i < built.size(); ++i) {
        const manifest::Solver& s = given.solvers[i / nk];
        const Compiler& k = compilers[i % nk];
        if (built[i].first.empty())
            throw Error(p.name + ": " + (s.files() ? "the package's copy of " : "") + s.source +
                        " does not compile as " + k.judge + " compiles it (" + k.command() +
                        "): " + built[i].second);
        if (i % nk == 0) p.solvers[i / nk].binary = built[i].first;
    }
    return p;
}

// A row of the figures' table (summary_header()).
std::string summary_row(const manifest::Problem& p, Format format, const Figures& f) {
    const JudgeLimits& j = f.judge;
    std::string fastest = "none", tle_margin = "-";
    const Claim* least = nullptr;
    for (const auto& c : j.claims)
        if (c.holds && (!least || c.slowest < least->slowest)) least = &c;
    if (least) {
        fastest =
            "`" + least->solver + "` on `" + least->at + "` " + fixed(least->slowest, 2) + " s";
        tle_margin = fixed(least->slowest / j.tle_bound, 2) + "x";
    }
    for (const auto& [s, why] : f.not_claimed) fastest += "; `" + s + "` not claimed";
    double answer_mib = static_cast<double>(f.largest_answer) / (1024.0 * 1024.0);
    return "| " + p.name + " | " + format_name(format) + " | " + limit_text(j.limit) + " | `" +
           f.slowest_solver + "` on `" + f.slowest_case + "` " + spread_text(f) + " | " + fastest +
           " | " + std::to_string(f.output_mib) + " MiB | `" + f.largest_answer_case + "` " +
           mib_of_bytes(f.largest_answer) + " | accepted " +
           (f.slowest > 0 ? fixed(j.limit / f.slowest, 2) + "x" : "-") + ", too slow " +
           tle_margin + (least ? " of the judge's " + limit_text(j.tle_bound) : "") + ", output " +
           (answer_mib > 0 ? fixed(f.output_mib / answer_mib, 1) + "x" : "-") + " |";
}

std::string summary_header() {
    return "| problem | format | time limit | slowest accepted (spread) | fastest too-slow | "
           "output limit | largest answer | margins |\n|---|---|---|---|---|---|---|---|";
}

Built build_one(const manifest::Problem& given, const ExportOptions& o) {
    auto start = std::chrono::steady_clock::now();
    Built b;
    b.problem = given.name;
    b.slug = slug(given.name);
    if (given.validator.empty() || given.validator_source.empty())
        throw Error(given.name +
                    ": no input validator in the manifest (add_validator in its "
                    "CMakeLists.txt)");
    std::string plan = o.plan;
    if (plan.empty())
        plan = (fs::path(given.dir) / (o.quick ? "tests.quick.plan" : "tests.plan")).string();
    std::error_code ec;
    if (!fs::is_regular_file(plan, ec)) throw Error(plan + ": no test plan");
    for (const auto& s : given.solvers)
        if (classes_of(s).empty())
            throw Error(given.name + ": the solver " + s.name + " has no class the packages know");
    std::map<std::string, std::string> sources;  // solver -> its text in the package
    manifest::Problem p = built_as_judged(given, o, sources);

    Checker checker = checker_of(p);
    checker.rule = package_rule(p.compare);
    // The package's folder first: the inputs and answers go there as they are made.
    b.dir = std::make_unique<TempDir>(o.out, b.slug + ".new");
    fs::permissions(b.dir->path(), fs::perms(0755));
    std::vector<std::string> repeated;
    std::vector<EdgesLeft> edges_left;
    std::vector<Case> cases = make_cases(p, plan, b.dir->path(), repeated, edges_left, o);
    for (const auto& r : repeated) say(o, p.name + ": left out " + r);
    std::vector<std::string> skipped;
    std::vector<InvalidCase> invalid = make_invalid(p, b.dir->path(), skipped, o);
    size_t samples = 0;
    for (const auto& c : cases) samples += c.plan.group == "sample";
    say(o, p.name + ": " + std::to_string(samples) + " sample and " +
               std::to_string(cases.size() - samples) + " secret cases valid, " +
               std::to_string(invalid.size()) + " invalid inputs rejected");
    Figures f;
    f.repeated = repeated;
    f.edges_left = edges_left;
    f.sandboxed = o.sandbox;
    run_accepted(p, cases, checker, f, o);
    const size_t invalid_outputs = make_invalid_output(p, b.dir->path(), o.format, checker, o);
    if (invalid_outputs)
        say(o, p.name + ": " + std::to_string(invalid_outputs) +
                   " invalid outputs rejected by the output validator");
    say(o, p.name + ": " + std::to_string(f.accepted) + " accepted solvers agree; slowest " +
               f.slowest_solver + " on " + f.slowest_case + " (" + spread_text(f) + "), peak " +
               mib(f.peak_kib) + " (" + f.peak_solver + ", " + f.peak_case + "), largest answer " +
               mib_of_bytes(f.largest_answer) + ": limits " + limit_text(f.time_limit) + ", " +
               std::to_string(f.memory_mib) + " MiB, output " + std::to_string(f.output_mib) +
               " MiB");
    run_too_slow(p, cases, f, o);
    for (const auto& [s, at] : f.tle_shown) say(o, p.name + ": " + s + " too slow on " + at);
    for (const auto& [s, why] : f.not_claimed)
        say(o, p.name + ": " + s + " (" + class_name(VerdictClass::TimeLimitExceeded) +
                   ") not claimed, left out of the package: " + why);
    b.summary = summary_row(p, o.format, f);
    choose_folders(p, cases, checker, f, o);
    for (const auto& [s, at] : f.first_failure) say(o, p.name + ": " + s + " fails first on " + at);

    write_package(b.dir->path(), given, sources, o.format, cases, invalid, skipped, f, checker,
                  invalid_outputs);
    b.zip_dir = std::make_unique<TempDir>(o.out, b.slug + ".zip.new");
    zip_with_sizes(b.dir->path(), fs::path(b.zip_dir->path()) / (b.slug + ".zip"), cases);
    b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    say(o, p.name + ": package written in " + fixed(b.seconds, 1) + " s");
    return b;
}

}  // namespace

namespace {

// A run of consecutive lines of a file program (compared without their
// indentation) and what its package copy holds in their place, indented as
// the first of them. {in} and {out} stand for the two file names.
struct Rewrite {
    std::vector<std::string> from, to;
};

// A way the file programs open their two files, as the rewrites that make a
// copy of one on the run's own standard input and output: the first rewrite
// finds the form, and each must be found exactly once.
struct OpeningForm {
    const char* name;
    std::vector<Rewrite> rewrites;
};

const std::vector<OpeningForm>& opening_forms() {
    static const std::vector<OpeningForm> forms = {
        {"the standard streams reopened on the files",
         {{{"const bool in_opened = std::freopen(\"{in}\", \"r\", stdin) != nullptr;",
            "const int in_error = errno;",
            "const bool out_opened = std::freopen(\"{out}\", \"w\", stdout) != nullptr;",
            "const int out_error = errno;",
            "if (!in_opened) fail(\"cannot open {in}: %s\", std::strerror(in_error));",
            "if (!out_opened) fail(\"cannot create {out}: %s\", std::strerror(out_error));"},
           {"// Standard input and output as the run finds them: nothing is opened."}}}},
        {"file streams on the files",
         {{{"std::ifstream in(\"{in}\");", "int in_error = errno;", "std::ofstream out(\"{out}\");",
            "int out_error = errno;"},
           // Unsynchronised, the standard streams read through buffers of their
           // own, as the file streams do: the copy reads as fast as the solver.
           {"// Standard input and output as the run finds them, read and written through the",
            "// streams' own buffers as the file streams were: nothing is opened.",
            "const bool unsynced = (std::ios::sync_with_stdio(false), true);",
            "std::istream& in = std::cin;", "std::ostream& out = std::cout;"}},
          {{"if (!in.is_open()) fail(\"cannot open {in}: %s\", std::strerror(in_error));",
            "if (!out.is_open()) fail(\"cannot create {out}: %s\", std::strerror(out_error));"},
           {}},
          {{"#include <fstream>"}, {"#include <iostream>"}},
          {{"out.close();"}, {"out.flush();"}}}},
    };
    return forms;
}

std::string with_names(std::string line) {
    for (auto [mark, name] : {std::pair<std::string, std::string>{"{in}", manifest::kInputFile},
                              {"{out}", manifest::kOutputFile}})
        for (size_t at; (at = line.find(mark)) != std::string::npos;)
            line.replace(at, mark.size(), name);
    return line;
}

std::string trimmed(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    return at == std::string::npos ? "" : line.substr(at);
}

// Where the rewrite's lines stand in `lines`.
std::vector<size_t> places(const std::vector<std::string>& lines, const Rewrite& r) {
    std::vector<size_t> at;
    for (size_t i = 0; i + r.from.size() <= lines.size(); ++i) {
        size_t k = 0;
        while (k < r.from.size() && trimmed(lines[i + k]) == with_names(r.from[k])) ++k;
        if (k == r.from.size()) at.push_back(i);
    }
    return at;
}

}  // namespace

std::string stdio_copy(const std::string& source, const std::string& file) {
    const std::string none = file + ": no copy on standard input and output: ";
    std::vector<std::string> lines;
    for (size_t start = 0; start < source.size();) {
        size_t nl = source.find('\n', start);
        if (nl == std::string::npos) nl = source.size();
        lines.push_back(source.substr(start, nl - start));
        start = nl + 1;
    }
    const OpeningForm* form = nullptr;
    std::string known;
    for (const auto& f : opening_forms()) {
        if (!form && !places(lines, f.rewrites.front()).empty()) form = &f;
        known += std::string(known.empty() ? "" : ", ") + f.name;
    }
    if (!form)
        throw Error(none + "it opens " + manifest::kInputFile + " and " + manifest::kOutputFile +
                    " in none of the forms known (" + known + ")");
    for (const auto& r : form->rewrites) {
        auto at = places(lines, r);
        if (at.size() != 1)
            throw Error(none + "`" + with_names(r.from.front()) + "` is found " +
                        std::to_string(at.size()) + " times, not once (" + form->name + ")");
        size_t first = at.front(), last = first + r.from.size();
        std::string indent = lines[first].substr(0, lines[first].find_first_not_of(" \t"));
        // The comment right above lines that open or check the files is
        // theirs and goes with them; so does the blank line after lines that
        // leave nothing.
        bool names = false;
        for (const auto& l : r.from) names |= l != with_names(l);
        while (names && first > 0 && trimmed(lines[first - 1]).rfind("//", 0) == 0) --first;
        if (r.to.empty() && last < lines.size() && trimmed(lines[last]).empty()) ++last;
        std::vector<std::string> to;
        for (const auto& t : r.to) to.push_back(indent + t);
        lines.erase(lines.begin() + static_cast<long>(first),
                    lines.begin() + static_cast<long>(last));
        lines.insert(lines.begin() + static_cast<long>(first), to.begin(), to.end());
    }
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    if (!source.empty() && source.back() != '\n') out.pop_back();
    for (const char* name : {manifest::kInputFile, manifest::kOutputFile})
        if (out.find("\"" + std::string(name) + "\"") != std::string::npos)
            throw Error(none + "\"" + name + "\" is still opened by name (" + form->name + ")");
    // What is left of the names is in messages and comments.
    for (auto [name, stream] :
         {std::pair<std::string, std::string>{manifest::kInputFile, "standard input"},
          {manifest::kOutputFile, "standard output"}})
        for (size_t at; (at = out.find(name)) != std::string::npos;)
            out.replace(at, name.size(), stream);
    for (const char* opens : {"/dev/", "fopen", "freopen", "fstream", "open("})
        if (out.find(opens) != std::string::npos)
            throw Error(none + "it still holds `" + opens + "` (" + form->name + ")");
    return "// " + file + ", made to read standard input and write standard output as the run " +
           "finds them: it opens no file where the solver opens " + manifest::kInputFile + " and " +
           manifest::kOutputFile + ".\n" + out;
}

long memory_limit_for(long peak_kib) {
    double peak_mib = static_cast<double>(peak_kib) / 1024.0;
    double need = peak_mib * 1.25 + 32;
    return static_cast<long>(std::ceil(need / kMemoryStepMib)) * kMemoryStepMib;
}

void export_packages(const manifest::Manifest& m, const ExportOptions& options) {
    ExportOptions o = options;
    o.jobs = measuring_jobs(o.jobs);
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
    if (fs::is_regular_file(fs::path(o.out) / marker_file(), ec) ||
        fs::is_regular_file(fs::path(o.out) / old_marker_file(), ec))
        throw Error(o.out + " is a package; --out names the folder the packages go into");
    for (const auto* p : problems) check_target(o.out, slug(p->name));
    for (const auto* p : problems) read_statement(statement_path(*p));  // before any run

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
    if (o.log) {
        say(o, "the figures:\n" + summary_header());
        for (const auto& b : built) say(o, b.summary);
    }
}

}  // namespace package
