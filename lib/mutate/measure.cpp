#include "measure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include "generators/shapes.h"
#include "mutate/cache.h"
#include "mutate/results.h"
#include "package/export.h"
#include "package/files.h"
#include "package/model.h"
#include "package/package.h"
#include "package/plan.h"
#include "process/process.h"
#include "search/hash.h"
#include "search/schedule.h"
#include "search/shrink.h"

namespace fs = std::filesystem;

namespace mutate {
namespace {

using search::mix;

// The first fault of a parsed file, or "" when it parsed.
template <class T>
std::string fault_of(const package::Parsed<T>& p) {
    for (const auto& f : p.faults)
        if (!f.warning) return f.text();
    return "";
}

// The judge whose build of a submission the mutants get: the format's first.
const package::Compiler& first_judge(const Data& d) {
    return package::judge_compilers(d.format).front();
}

// Builds a source as the format's first judge builds a submission, as
// `dir`/NAME.cpp into `dir`/NAME; "" when it builds, else the first error
// line. The binary holds the source's file name (not its folder), so every
// mutant of a solver is built from a file of one name: equal code gives
// equal bytes.
std::string build(const std::string& gxx, const Data& d, const std::string& name,
                  const std::string& text, const fs::path& dir) {
    fs::create_directories(dir);
    std::string source = (dir / (name + ".cpp")).string();
    package::write_text(source, text);
    return package::compile_with(gxx, first_judge(d), {source}, (dir / name).string())
        .substr(0, 200);
}

// The compiler's own account of its version (part of every build key).
std::string compiler_version(const std::string& gxx) {
    proc::Command c;
    c.program = gxx;
    c.args = {"--version"};
    c.wall_limit = 60;
    return proc::run(c).out;
}

// A rule as a key: every field that changes a comparison.
std::string rule_key(const cmp::Rule& r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d %d %d %.17g %.17g", r.mode == cmp::Rule::Mode::Bytes,
                  r.case_sensitive, r.space_change_sensitive, r.float_absolute_tolerance,
                  r.float_relative_tolerance);
    return buf;
}

// A checker as a key: its rule, or its validator's binary and arguments.
std::string checker_key(const package::Checker& c) {
    std::string key = rule_key(c.rule);
    if (c.validator) {
        key += "\nvalidator " + file_digest(c.validator->program);
        for (const auto& a : c.validator->args) key += " " + a;
    }
    return key;
}

package::RunLimits limits_of(const Data& d) {
    package::RunLimits l;
    l.cpu_cap = std::max(1.0, std::ceil(d.time_limit));
    l.memory_mib = d.memory_mib;
    l.wall_limit = 2 * l.cpu_cap + 2;
    l.sandbox = d.sandbox;
    // A mutant that reads past a table crashes on some layouts and not on
    // others: with one layout its verdict is the same on every run, and a
    // cached run's report is a fresh one's.
    l.fixed_layout = true;
    return l;
}

// A run judged under the package's limits; its CPU time noted in `t`, when given.
package::Judged judged(const package::CaseRun& run, const std::string& input,
                       const std::string& answer, const Data& d, const package::Checker& checker,
                       TrialOutcome* t) {
    package::Judged j = package::judge(run, d.time_limit, input, answer, checker);
    if (t) t->note(run.result.cpu_seconds, j.verdict == package::Verdict::TLE);
    return j;
}

package::Judged judge_on(const std::string& binary, bool files, const std::string& input,
                         const std::string& answer, const Data& d, const package::Checker& checker,
                         TrialOutcome* t = nullptr) {
    return judged(package::run_case(binary, files, input, limits_of(d)), input, answer, d, checker,
                  t);
}

// A verdict kept without its time limit, under this one (cache.h): none
// when the kept run says nothing of it (stopped at a lower cap than this
// limit's). The order is judge()'s: OLE, then TLE, then the rest.
std::optional<package::Judged> under_limit(const CachedVerdict& v, const Data& d) {
    double cap = limits_of(d).cpu_cap;
    if (v.verdict == package::Verdict::OLE) return package::Judged{v.verdict, v.reason};
    if (v.stopped) {
        if (cap > v.cap) return std::nullopt;
        return package::Judged{package::Verdict::TLE, v.reason};
    }
    if (v.cpu_seconds >= cap || v.cpu_seconds > d.time_limit)
        return package::Judged{package::Verdict::TLE,
                               package::seconds_text(v.cpu_seconds) + " of CPU time"};
    return package::Judged{v.verdict, v.reason};
}

// Whether a short input can stand in the plan as a literal text.
bool literal_fits(const std::string& text) {
    if (text.size() > 300) return false;
    for (unsigned char c : text)
        if (c != '\n' && c != '\t' && (c < 32 || c >= 127)) return false;
    return true;
}

// The reference's answer (usable: it answered).
struct Answer {
    bool usable = false;
    std::string output;
};

Answer reference_answer(const manifest::Problem& p, const std::string& text) {
    package::RunLimits ref_limits;  // the jury's own programs, not submissions
    ref_limits.wall_limit = 60;
    ref_limits.sandbox = false;
    auto r = package::run_case(p.reference_solver().binary, p.files(), text, ref_limits);
    if (!r.result.exited_zero() || r.output_missing) return {};
    return {true, r.output};
}

// Every other accepted solver answers as the reference. An instance the
// accepted solvers answer differently is no case a package can hold, so
// telling a mutant apart there shows no gap.
bool agreed(const manifest::Problem& p, const Data& d, const std::string& text,
            const std::string& answer, TrialOutcome* t) {
    for (const auto& s : p.solvers) {
        if (!s.accepted() || s.reference) continue;
        if (judge_on(s.binary, p.files(), text, answer, d, d.checker, t).verdict !=
            package::Verdict::AC)
            return false;
    }
    return true;
}

// A survivor held against the reference on generated instances.
class Trial {
  public:
    Trial(TrialOutcome& t, const std::string& binary, const manifest::Problem& p, const Data& d,
          const std::function<bool()>& stopped)
        : e_(t), binary_(binary), p_(p), d_(d), stopped_(stopped) {}

    // The mutant's verdict where the reference answers and the accepted
    // solvers agree; AC elsewhere.
    package::Judged verdict_on(const std::string& text) {
        auto r = reference_answer(p_, text);
        if (!r.usable) return {};
        return verdict_on(text, r.output);
    }

    // The mutant's verdict on an instance whose answer is known.
    package::Judged verdict_on(const std::string& text, const std::string& answer) {
        package::Judged j = judge_on(binary_, p_.files(), text, answer, d_, d_.checker, &e_);
        if (j.verdict == package::Verdict::AC) return j;
        if (!agreed(p_, d_, text, answer, &e_)) {
            ++e_.stress_disputed;
            return {};
        }
        return j;
    }

    // The instance (the size drawn first by `bound`, then the shape's draws)
    // fails with verdict j: confirmed by a second run (a time-out of a loaded
    // machine tells nothing apart), shrunk by its draws, and kept as the
    // gap. (shape, size, seed) is a plan line that makes `text`, if known.
    // `edges`: the seed's source is edge-heavy (gen::Source::live).
    bool gap(const gen::Shape& shape, const std::string& text, const shrink::Draws& draws,
             int64_t bound, const package::Judged& j, int64_t size, uint64_t seed, bool planned,
             bool edges = false) {
        if (verdict_on(text).verdict != j.verdict) return false;
        long runs = 0;
        auto remake = [&](const shrink::Draws& dr, shrink::Draws* used) {
            gen::Source rs = gen::Source::replay(dr);
            std::string t = search::make(shape, rs, bound, nullptr);
            if (used) *used = rs.draws();
            return t;
        };
        shrink::Test test = [&](const shrink::Draws& dr, shrink::Draws& used) {
            std::string t = remake(dr, &used);
            ++runs;
            return verdict_on(t).verdict == j.verdict;
        };
        // A budget of runs, not of seconds: the same gap shrinks to the same
        // input on any machine and load, so that reports agree run to run.
        auto out_of_budget = [&] { return runs >= kShrinkRuns || stopped_(); };
        shrink::Result sr = shrink::shrink(draws, test, out_of_budget);
        std::string smallest = remake(sr.draws, nullptr);
        package::Judged last = verdict_on(smallest);
        if (last.verdict != j.verdict) {  // the shrunk one did not fail again: the found one
            smallest = text;
            last = verdict_on(text);
            if (last.verdict != j.verdict) return false;
        }
        e_.told_apart = true;
        e_.gap_input = smallest;
        e_.gap_reason = package::verdict_name(j.verdict) + ": " + last.reason;
        e_.gap_shape = shape.name;
        e_.gap_literal = literal_fits(smallest);
        e_.gap_seed = seed;
        e_.gap_size = size;
        e_.gap_edges = edges;
        if (e_.gap_literal) return true;
        // A plan case by shape, size and seed: the least size (by doubling)
        // at which the seed still tells the mutant apart, else the instance
        // itself when a plan line makes it, else a few other seeds at its size.
        auto tells = [&](int64_t t, uint64_t s) {
            gen::Source ts = gen::Source::live(s, edges);
            std::string in = shape.make(ts, t);
            if (verdict_on(in).verdict == package::Verdict::AC) return false;
            e_.gap_size = t;
            e_.gap_seed = s;
            e_.gap_input = in;
            return true;
        };
        for (int64_t t = 1; t < size; t *= 2)
            if (tells(t, seed)) return true;
        if (planned) {
            e_.gap_input = text;
            return true;
        }
        if (tells(size, seed)) return true;
        for (uint64_t k = 1; k <= 4; ++k)
            if (tells(size, mix(seed ^ k))) return true;
        e_.gap_input = smallest;
        e_.gap_planned = false;
        return true;
    }

  private:
    TrialOutcome& e_;
    const std::string& binary_;
    const manifest::Problem& p_;
    const Data& d_;
    const std::function<bool()>& stopped_;
};

std::vector<const gen::Shape*> shapes_of(const manifest::Problem& p) {
    std::vector<const gen::Shape*> out;
    for (const auto& s : gen::shapes(p.name)) out.push_back(&s);
    return out;
}

// The stress of one survivor against the reference: the search's schedule
// for `seconds`; the first instance the mutant fails is shrunk by its draws.
void stress_one(TrialOutcome& e, const std::string& binary, const manifest::Problem& p,
                const Data& d, double seconds, uint64_t seed,
                const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    e.stressed = true;
    if (shapes.empty()) return;
    Trial trial(e, binary, p, d, stopped);
    search::Schedule schedule(search::caps_of(shapes), seed, 0, seconds);
    while (!stopped()) {
        auto in = schedule.next();
        if (!in) break;
        const gen::Shape& shape = *shapes[in->shape];
        gen::Source src(in->seed);
        int64_t size = 0;
        std::string text = search::make(shape, src, in->bound, &size);
        if (text.size() > in->length) continue;
        ++e.stress_instances;
        package::Judged j = trial.verdict_on(text);
        if (j.verdict == package::Verdict::AC) continue;
        if (trial.gap(shape, text, src.draws(), in->bound, j, size, in->seed, false)) return;
    }
}

// An instance of a shape at a size, the same for every survivor, with the
// reference's answer where it answers and the accepted solvers agree with it
// (else not usable): an instance of the largest sizes, or an edge trial. It is
// made once, into a file that every survivor's run reads: at the largest
// sizes making it costs as much as a run.
struct Prepared {
    size_t shape = 0;
    int64_t size = 0;
    uint64_t seed = 0;
    bool edge_heavy = false;  // made by gen::Source::edge_heavy
    Answer answer;
    std::string path;
    TrialOutcome figures;  // of the accepted solvers' runs on it
    // Each mutated solver's own CPU time on it, run as its mutants are: the
    // time a survivor's is held against (the largest sizes only).
    std::map<std::string, double> original_cpu;

    gen::Source source() const {
        return edge_heavy ? gen::Source::edge_heavy(seed) : gen::Source(seed);
    }
};

// The instances made, answered and checked, in parallel, each into the file
// <name>-<index>.in of `dir`.
void prepare(std::vector<Prepared>& instances, const std::string& name, const manifest::Problem& p,
             const Data& d, int jobs, const fs::path& dir, const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    package::parallel_for(instances.size(), jobs, [&](size_t i) {
        if (stopped()) return;
        Prepared& t = instances[i];
        gen::Source src = t.source();
        std::string text = shapes[t.shape]->make(src, t.size);
        t.answer = reference_answer(p, text);
        if (t.answer.usable && !agreed(p, d, text, t.answer.output, &t.figures))
            t.answer.usable = false;
        t.path = (dir / (name + "-" + std::to_string(i) + ".in")).string();
        if (t.answer.usable) package::write_text(t.path, text);
    });
}

// A survivor's run on a prepared instance, judged: none where the instance
// is not usable. Which instances are usable rests on the accepted solvers'
// runs, whose figures the survivor's outcome takes; `met` counts the runs.
struct PreparedRun {
    package::CaseRun run;
    std::string input;  // read only for a validator, which is given it
    package::Judged judged;
};
std::optional<PreparedRun> run_prepared(TrialOutcome& e, long& met, const std::string& binary,
                                        const manifest::Problem& p, const Data& d,
                                        const Prepared& t) {
    e.note(t.figures.max_cpu, t.figures.saw_tle);
    if (!t.answer.usable) return std::nullopt;
    ++met;
    PreparedRun r;
    r.input = d.checker.validator ? package::read_text(t.path) : "";
    r.run = package::run_case_file(binary, p.files(), t.path, limits_of(d));
    r.judged = judged(r.run, r.input, t.answer.output, d, d.checker, &e);
    return r;
}

// A prepared instance the survivor fails, as a gap: made again with its
// draws, the size as the schedule's first draw so that the shrink lowers it
// too, and its plan line the instance's own.
bool prepared_gap(Trial& trial, const std::vector<const gen::Shape*>& shapes, const Prepared& t,
                  const package::Judged& j) {
    const gen::Shape& shape = *shapes[t.shape];
    gen::Source src = t.source();
    std::string text = shape.make(src, t.size);
    shrink::Draws draws = {static_cast<uint64_t>(t.size - 1)};
    draws.insert(draws.end(), src.draws().begin(), src.draws().end());
    return trial.gap(shape, text, draws, t.size, j, t.size, t.seed, true, t.edge_heavy);
}

// The instances of every shape at its largest size, not yet made.
std::vector<Prepared> largest_instances(const manifest::Problem& p, uint64_t seed, int per_shape) {
    auto shapes = shapes_of(p);
    std::vector<Prepared> out;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (int k = 0; k < per_shape; ++k) {
            Prepared t;
            t.shape = s;
            t.size = shapes[s]->max_size;
            t.seed = mix(seed ^ mix(0x1a7e57ULL + s * 1000 + static_cast<uint64_t>(k)));
            out.push_back(t);
        }
    return out;
}

// The CPU time of a run that gave the right answer, however long it took
// within its cap; none when it answered otherwise or was stopped.
std::optional<double> right_answer_cpu(const package::CaseRun& run, const std::string& input,
                                       const std::string& answer, const Data& d) {
    auto untimed =
        package::judge(run, std::numeric_limits<double>::infinity(), input, answer, d.checker);
    if (untimed.verdict != package::Verdict::AC) return std::nullopt;
    return run.result.cpu_seconds;
}

// Whether a CPU time is past the time limit by kSlowLimitMargin: a case
// there shows the mutant too slow again on a machine of other load.
bool past_limit(double cpu, const Data& d) {
    return cpu >= kSlowLimitMargin * d.time_limit;
}

// What a survivor's run and its original's show of it on one instance.
struct Slowness {
    double cpu = 0, original_cpu = 0;
    bool over_limit = false;
    double ratio() const { return cpu / std::max(original_cpu, 1e-3); }
    bool shows() const { return cpu >= kSlowFloor && ratio() >= kSlowRatio; }
};

// A survivor with every answer right on the largest sizes but slower than
// its original on one (the one of the largest ratio): the slowness confirmed
// by a second run (the lesser time counts), then the size halved, the shape
// and seed kept, while it still shows (and, where the time limit told it
// apart, while the limit still does).
void slow_one(TrialOutcome& e, const std::string& binary, const std::string& original,
              const manifest::Problem& p, const Data& d, const Prepared& l, Slowness at,
              const std::function<bool()>& stopped) {
    const gen::Shape& shape = *shapes_of(p)[l.shape];
    gen::Source src = l.source();
    std::string text = shape.make(src, l.size);
    auto again = package::run_case(binary, p.files(), text, limits_of(d));
    auto cpu = right_answer_cpu(again, text, l.answer.output, d);
    e.note(again.result.cpu_seconds, again.result.cpu_seconds > d.time_limit);
    if (!cpu) return;
    at.cpu = std::min(at.cpu, *cpu);
    at.over_limit = at.over_limit && past_limit(*cpu, d);
    if (!at.shows()) return;
    int64_t size = shape.max_size;
    for (int64_t t = size / 2; t >= 1 && !stopped(); t /= 2) {
        gen::Source ts(l.seed);
        std::string in = shape.make(ts, t);
        auto r = reference_answer(p, in);
        if (!r.usable) break;
        auto mine = package::run_case(binary, p.files(), in, limits_of(d));
        auto theirs = package::run_case(original, p.files(), in, limits_of(d));
        e.note(mine.result.cpu_seconds, mine.result.cpu_seconds > d.time_limit);
        e.note(theirs.result.cpu_seconds, theirs.result.cpu_seconds > d.time_limit);
        auto c = right_answer_cpu(mine, in, r.output, d);
        if (!c) break;
        Slowness there{*c, theirs.result.cpu_seconds, past_limit(*c, d)};
        if (!there.shows() || (at.over_limit && !there.over_limit)) break;
        at = there;
        size = t;
        text = in;
    }
    e.slow = true;
    e.slow_over_limit = at.over_limit;
    e.slow_cpu = at.cpu;
    e.slow_original_cpu = at.original_cpu;
    e.gap_input = text;
    e.gap_shape = shape.name;
    e.gap_size = size;
    e.gap_seed = l.seed;
    e.gap_literal = false;
    e.gap_planned = true;
    e.gap_reason = package::seconds_text(at.cpu) + " of CPU time, its original " +
                   package::seconds_text(at.original_cpu);
}

// A survivor on the instances at the largest sizes: one it fails is a gap,
// shrunk from there; one it answers right, however slowly, may show a slow
// gap against its original's time there (slow_one).
void largest_one(TrialOutcome& e, const std::string& binary, const std::string& solver,
                 const std::string& original, const manifest::Problem& p, const Data& d,
                 const std::vector<Prepared>& instances, const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    Trial trial(e, binary, p, d, stopped);
    const Prepared* slowest = nullptr;
    Slowness worst;
    for (const auto& l : instances) {
        if (stopped()) return;
        auto r = run_prepared(e, e.largest_instances, binary, p, d, l);
        if (!r) continue;
        const package::CaseRun& run = r->run;
        const std::string& input = r->input;
        const package::Judged& j = r->judged;
        if (auto at = l.original_cpu.find(solver); at != l.original_cpu.end()) {
            if (auto cpu = right_answer_cpu(run, input, l.answer.output, d)) {
                e.note(at->second, at->second > d.time_limit);
                Slowness here{*cpu, at->second, past_limit(*cpu, d)};
                if (here.shows()) {  // right, however slow: no gap in the answers
                    if (!slowest || here.ratio() > worst.ratio()) {
                        slowest = &l;
                        worst = here;
                    }
                    continue;
                }
            }
        }
        if (j.verdict == package::Verdict::AC) continue;
        if (prepared_gap(trial, shapes, l, j)) {
            e.at_largest = true;
            return;
        }
    }
    if (slowest && !stopped()) slow_one(e, binary, original, p, d, *slowest, worst, stopped);
}

// The edge trials of the problem's shapes (see kEdgeDoublingTop), edge-heavy
// instances smallest first, not yet made.
std::vector<Prepared> edge_trials(const manifest::Problem& p, uint64_t seed, int largest_seeds) {
    auto shapes = shapes_of(p);
    std::vector<Prepared> out;
    for (size_t s = 0; s < shapes.size(); ++s) {
        const int64_t most = shapes[s]->max_size;
        // Each trial's seed is by its place on the ladder of every doubling
        // (size 2^k is place k, the largest sizes after the ladder's top), so
        // that the sizes passed over leave the others' instances as they are.
        std::vector<std::pair<int64_t, uint64_t>> sizes;  // size, place
        uint64_t place = 0;
        for (int64_t t = 1, next = kEdgeFineTop; t <= std::min(most, kEdgeDoublingTop);
             t *= 2, ++place)
            if (t <= kEdgeFineTop || t == next) {
                sizes.push_back({t, place});
                if (t == next) next *= kEdgeCoarseStep;
            }
        if (sizes.back().first != most)
            for (int k = 0; k < (most > kEdgeDoublingTop ? largest_seeds : 1); ++k)
                sizes.push_back({most, place + static_cast<uint64_t>(k)});
        for (const auto& [size, at] : sizes) {
            Prepared t;
            t.shape = s;
            t.size = size;
            t.seed = mix(seed ^ mix(0xed9e5ULL + s * 1000 + at));
            t.edge_heavy = true;
            out.push_back(t);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Prepared& a, const Prepared& b) { return a.size < b.size; });
    return out;
}

// The edge trials made, answered and checked.
void make_edge_trials(std::vector<Prepared>& trials, const manifest::Problem& p, const Data& d,
                      int jobs, const fs::path& dir, const std::function<bool()>& stopped) {
    prepare(trials, "edge", p, d, jobs, dir, stopped);
    // A shape that ignores its size and draws (one fixed word) makes one
    // instance at every size: it is tried once.
    std::set<std::string> seen;
    for (auto& t : trials)
        if (t.answer.usable && !seen.insert(file_digest(t.path)).second) t.answer.usable = false;
}

// A survivor on the edge trials, smallest first: the first it fails is a
// gap, shrunk by its draws (the size the first of them), its plan line the
// trial's own (gen SHAPE SIZE SEED edges) where no smaller one shows it.
void edges_one(TrialOutcome& e, const std::string& binary, const manifest::Problem& p,
               const Data& d, const std::vector<Prepared>& trials,
               const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    Trial trial(e, binary, p, d, stopped);
    for (const auto& t : trials) {
        if (stopped()) return;
        auto r = run_prepared(e, e.edge_instances, binary, p, d, t);
        if (!r || r->judged.verdict == package::Verdict::AC) continue;
        if (prepared_gap(trial, shapes, t, r->judged)) {
            e.at_edges = true;
            return;
        }
    }
}

// A plan case name from what it kills: kills-<solver>-mutant-<number>.
std::string case_name(const Entry& e) {
    std::string s = "kills-" + e.solver + "-mutant-" + std::to_string(e.number);
    for (auto& c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '-';
    return s;
}

// Appends the gaps' inputs to the plan, one case each, skipping a gap that an
// input of the plan (or one added just now) already tells apart.
std::vector<std::string> strengthen_plan(const std::vector<Entry*>& gaps,
                                         const manifest::Problem& p, const Data& d,
                                         const std::string& plan_path, uint64_t seed) {
    std::vector<std::string> added;
    auto plan = package::read_plan(plan_path, p.name, p.dir);
    std::set<std::string> names, inputs;
    for (const auto& c : plan) {
        names.insert(c.name);
        inputs.insert(package::case_input(c, p.name, p.dir));
    }
    struct New {
        std::string input, answer;
    };
    std::vector<New> fresh;
    std::string text;
    package::RunLimits ref_limits;  // the jury's own programs, not submissions
    ref_limits.wall_limit = 60;
    ref_limits.sandbox = false;
    for (Entry* e : gaps) {
        if (inputs.count(e->trial.gap_input)) continue;
        if (!e->trial.gap_planned) {
            e->disputed =
                "no plan line makes it: too long for a text, and no seed of its shape "
                "tried tells the mutant apart";
            continue;
        }
        bool covered = false;
        for (const auto& f : fresh)
            if (judge_on(e->binary, p.files(), f.input, f.answer, d, d.checker).verdict !=
                package::Verdict::AC)
                covered = true;
        if (covered) continue;
        auto r = package::run_case(p.reference_solver().binary, p.files(), e->trial.gap_input,
                                   ref_limits);
        // A case the accepted solvers do not all answer as the reference is
        // no case of the package: the fault is a solver's, not the data's.
        std::string disputed;
        for (const auto& s : p.solvers) {
            if (!s.accepted() || s.reference || !disputed.empty()) continue;
            auto other = package::run_case(s.binary, p.files(), e->trial.gap_input, ref_limits);
            cmp::Verdict v =
                package::check(d.checker, cmp::Source::text(e->trial.gap_input),
                               cmp::Source::text(r.output), cmp::Source::text(other.output));
            if (!other.result.exited_zero() || other.output_missing)
                disputed = s.name + " ends with " + other.result.ending();
            else if (!v.same)
                disputed = s.name + " differs from the reference " + p.reference + ": " + v.reason;
        }
        if (!disputed.empty()) {
            e->disputed = "the accepted solvers disagree on it (" + disputed + ")";
            continue;
        }
        fresh.push_back({e->trial.gap_input, r.output});
        inputs.insert(e->trial.gap_input);
        std::string name = case_name(*e);
        for (int k = 2; names.count(name); ++k) name = case_name(*e) + "-" + std::to_string(k);
        names.insert(name);
        std::string line =
            "secret " + name + " " +
            (e->trial.gap_literal
                 ? "text \"" + escaped(e->trial.gap_input) + "\""
                 : "gen " + e->trial.gap_shape + " " + std::to_string(e->trial.gap_size) + " " +
                       std::to_string(e->trial.gap_seed) + (e->trial.gap_edges ? " edges" : ""));
        text += "# kills the " + e->solver + " mutant " + e->m.describe() +
                " (setter mutate, seed " + std::to_string(seed) + ")\n" + line + "\n";
        added.push_back("`" + line + "`");
    }
    if (!text.empty()) {
        std::string old = package::read_text(plan_path);
        if (!old.empty() && old.back() != '\n') old += "\n";
        package::write_text(plan_path, old + "\n" + text);
    }
    return added;
}

double since(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The lines of each mutated solver the cases execute (coverage.h), timed;
// where they cannot be measured the run goes on and says so.
void measure_lines(Outcome& out, const std::vector<Entry*>& originals, const manifest::Problem& p,
                   const Settings& s, const Cache& cache, const std::string& gxx,
                   const std::string& compiler, const fs::path& dir,
                   const std::function<bool()>& stopped, std::ostream& progress) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, std::string>> solvers;
    for (const Entry* e : originals) solvers.push_back({e->solver, e->m.source});
    out.coverage = measure_coverage(solvers, out.data, p.files(), s.jobs, cache, gxx, compiler, dir,
                                    stopped, out.cache.coverage_cached);
    out.cache.coverage = static_cast<long>(solvers.size());
    out.coverage_seconds = since(t0);
    for (const auto& [name, c] : out.coverage) {
        progress << "coverage of " << name << ": ";
        if (!c.measured)
            progress << "not measured (" << c.why_not << ")\n";
        else
            progress << c.unexecuted.size() << " line(s) with code no case executes\n";
    }
    progress << std::flush;
}

}  // namespace

Data read_data(const fs::path& root) {
    Data d;
    std::error_code ec;
    auto y = package::parse_problem_yaml(package::read_text((root / "problem.yaml").string()));
    if (auto fault = fault_of(y); !fault.empty())
        throw package::Error(root.string() + ": " + fault);
    const package::ProblemYaml& py = y.value;
    d.memory_mib = py.limits.memory;
    d.format = py.format;
    bool legacy = py.format == package::Format::Legacy;
    d.time_limit = py.limits.time_limit.value_or(0);
    if (legacy && fs::is_regular_file(root / ".timelimit", ec))
        d.time_limit = std::atof(package::read_text((root / ".timelimit").string()).c_str());
    if (d.time_limit <= 0)
        throw package::Error(root.string() + ": the package states no time limit");
    std::vector<std::string> flags = py.validator_flags;
    // 2025-09: output_validator_args of data/test_group.yaml, then of the group's own.
    auto group_flags = [&](const fs::path& dir, std::vector<std::string> f) {
        fs::path t = dir / "test_group.yaml";
        if (!legacy && fs::is_regular_file(t, ec)) {
            auto g = package::parse_test_group_yaml(package::read_text(t.string()),
                                                    fs::relative(t, root).string());
            if (auto fault = fault_of(g); !fault.empty())
                throw package::Error(root.string() + ": " + fault);
            if (g.value.output_validator_args) f = *g.value.output_validator_args;
        }
        return f;
    };
    flags = group_flags(root / "data", flags);
    // The package's own output validator, where it has one: its flags are its arguments.
    const auto validator = package::package_output_validator(root.string(), py.format);
    for (const char* group : {"sample", "secret"}) {
        fs::path dir = root / "data" / group;
        if (!fs::is_directory(dir, ec)) continue;
        package::Checker checker{cmp::Rule::tokens(), validator};
        if (validator)
            checker.validator->args = group_flags(dir, flags);
        else
            checker.rule = package::rule_from_flags(group_flags(dir, flags));
        if (std::string(group) == "secret") d.checker = checker;
        std::set<std::string> bases;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".in") bases.insert(e.path().stem().string());
        for (const auto& base : bases) {
            Data::Case c{group,
                         base,
                         package::read_text((dir / (base + ".in")).string()),
                         package::read_text((dir / (base + ".ans")).string()),
                         checker,
                         ""};
            c.key = digest(digest(c.input) + digest(c.answer) + checker_key(checker));
            d.cases.push_back(std::move(c));
        }
    }
    if (d.cases.empty()) throw package::Error(root.string() + ": no cases under data/");
    return d;
}

std::string escaped(const std::string& text) {
    std::string r;
    for (unsigned char c : text) {
        if (c == '\n')
            r += "\\n";
        else if (c == '\t')
            r += "\\t";
        else if (c == '\\')
            r += "\\\\";
        else if (c == '"')
            r += "\\\"";
        else
            r += static_cast<char>(c);
    }
    return r;
}

Totals totals_of(const std::vector<Entry>& entries) {
    Totals t;
    for (const auto& e : entries) {
        ++t.made;
        if (!e.built) continue;
        ++t.built;
        if (!e.same_as.empty()) ++t.duplicates;
        if (e.compiler_equivalent)
            ++t.compiler_equivalent;
        else if (e.killed())
            ++t.killed;
        else if (e.trial.told_apart)
            ++t.gaps;
        else if (e.trial.slow) {
            ++t.slow_gaps;
            t.slow_left += !e.trial.slow_over_limit;
        } else if (e.unreached)
            ++t.not_reached;
        else
            ++t.equivalent;
    }
    return t;
}

void mark_duplicates(std::vector<Entry>& entries) {
    std::map<std::string, std::string> first;  // digest -> the first mutant's id
    for (auto& e : entries) {
        e.same_as.clear();
        if (!e.built || e.compiler_equivalent || e.number == 0) continue;
        auto [at, fresh] = first.emplace(e.digest, e.id());
        if (!fresh) e.same_as = at->second;
    }
}

void strengthen(Outcome& out, const manifest::Problem& p, const Settings& s) {
    std::vector<Entry*> gaps;
    for (auto& e : out.entries)
        if (e.gap() || (e.slow_gap() && e.trial.slow_over_limit)) gaps.push_back(&e);
    proc::Scratch work("setter-mutate");
    std::error_code ec;
    std::string gxx;
    for (Entry* e : gaps) {
        if (!e->binary.empty() && fs::exists(e->binary, ec)) continue;
        if (gxx.empty()) gxx = proc::find_program("g++");
        if (gxx.empty()) throw package::Error("no g++ on the PATH (mutants are built with it)");
        fs::path dir = fs::path(work.path()) / (e->solver + "-" + std::to_string(e->number));
        std::string error = build(gxx, out.data, e->solver, e->m.source, dir);
        if (!error.empty()) throw package::Error(e->id() + " does not build again: " + error);
        e->binary = (dir / e->solver).string();
    }
    out.added = strengthen_plan(gaps, p, out.data, out.plan_path, s.seed);
}

Outcome measure(const manifest::Manifest& m, const manifest::Problem& p, const Settings& s,
                const std::function<bool()>& stopped, std::ostream& progress) {
    Outcome out;
    out.plan_path = s.plan.empty() ? (fs::path(p.dir) / "tests.plan").string() : s.plan;
    if (s.shards && (s.shard < 1 || s.shard > s.shards))
        throw package::Error("--shard K/N: K runs from 1 to N");

    // The solvers' sources.
    std::vector<std::pair<std::string, std::string>> sources;  // name, path
    if (!s.source.empty()) {
        if (!s.solvers.empty()) throw package::Error("--source and --solver: give one of them");
        sources.push_back({fs::path(s.source).stem().string(), s.source});
    } else {
        for (const auto& v : p.solvers)
            if (v.accepted() && (s.solvers.empty() || std::find(s.solvers.begin(), s.solvers.end(),
                                                                v.name) != s.solvers.end()))
                sources.push_back({v.name, v.source});
        for (const auto& name : s.solvers) {
            const auto* v = p.solver(name);
            if (!v || !v->accepted())
                throw package::Error("no accepted solver named '" + name + "' in " + p.name);
        }
    }

    // The package: the one given, or an export of the plan into a scratch folder.
    proc::Scratch work("setter-mutate");
    out.package_dir = s.package;
    auto te = std::chrono::steady_clock::now();
    if (out.package_dir.empty()) {
        package::ExportOptions e;
        e.problems = {p.name};
        e.out = (fs::path(work.path()) / "package").string();
        e.plan = s.plan;
        e.jobs = s.jobs;
        e.sandbox = s.sandbox;
        progress << "mutate " << p.name << ": exporting the package of " << out.plan_path << "\n"
                 << std::flush;
        package::export_packages(m, e);
        out.package_dir = fs::path(e.out) / package::slug(p.name);
    }
    out.data = read_data(out.package_dir);
    out.export_seconds = since(te);
    Data& d = out.data;
    out.case_costs.assign(d.cases.size(), {});

    // The mutants (this shard's share of them), and each solver itself: it
    // must pass the data as it is built here.
    std::vector<Entry>& entries = out.entries;
    size_t index = 0;
    for (const auto& [name, path] : sources) {
        std::string text = package::read_text(path);
        auto chosen =
            choose(make_mutants(text, s.operators), s.limit, mix(s.seed ^ search::fnv1a(name)));
        out.solvers.push_back(name);
        size_t k = 0;
        for (auto& mu : chosen) {
            ++k;
            if (s.shards && index++ % s.shards != s.shard - 1) continue;
            Entry e;
            e.solver = name;
            e.number = k;
            e.m = std::move(mu);
            entries.push_back(std::move(e));
        }
        entries.push_back(Entry{});
        entries.back().solver = name;
        entries.back().m.source = text;
    }
    progress << "mutate " << p.name << ": " << entries.size() - sources.size() << " mutants of "
             << sources.size() << " solver(s)";
    if (s.shards) progress << " (shard " << s.shard << "/" << s.shards << ")";
    progress << "; " << d.cases.size() << " cases; -j " << s.jobs << "; seed " << s.seed << "\n"
             << std::flush;

    Cache cache;
    if (!s.cache.empty()) {
        try {
            cache = Cache(s.cache, s.cache_mib << 20);
        } catch (const std::exception& e) {
            throw package::Error(e.what());
        }
        out.cache_dir = s.cache;
    }
    std::mutex counting;  // out.cache and out.case_costs, from the jobs

    // What decides a verdict, a build and a trial, besides the binary and
    // the case (see cache.h).
    char limits[64];  // all but the time limit (see under_limit and holds_under)
    std::snprintf(limits, sizeof limits, "%ld %d fixed layout", d.memory_mib, p.files() ? 1 : 0);
    auto verdict_key = [&](const Data::Case& c) { return digest(c.key + limits); };

    // Build, in parallel: the solvers themselves first, whose binaries are
    // part of their mutants' build keys; a mutant whose build the cache
    // holds is built only once it has to run.
    const std::string gxx = proc::find_program("g++");
    if (gxx.empty()) throw package::Error("no g++ on the PATH (mutants are built with it)");
    std::string compiler = gxx + "\n" + compiler_version(gxx) + "\n";
    compiler += first_judge(d).command();
    std::map<std::string, std::string> original;  // solver -> its binary's digest
    auto dir_of = [&](const Entry& e) {
        return fs::path(work.path()) / (e.solver + "-" + std::to_string(e.number));
    };
    auto build_key = [&](const Entry& e) {
        return digest("build\n" + compiler + "\n" + e.solver + "\n" + original.at(e.solver) + "\n" +
                      e.m.source);
    };
    auto make = [&](Entry& e) {
        auto t0 = std::chrono::steady_clock::now();
        fs::path dir = dir_of(e);
        e.build_error = build(gxx, d, e.solver, e.m.source, dir);
        e.built = e.build_error.empty();
        if (e.built) {
            e.binary = (dir / e.solver).string();
            e.digest = file_digest(e.binary);
        }
        e.cost.build += since(t0);
    };
    auto tb = std::chrono::steady_clock::now();
    std::vector<Entry*> originals, mutants;
    for (auto& e : entries) (e.number == 0 ? originals : mutants).push_back(&e);
    package::parallel_for(originals.size(), s.jobs, [&](size_t i) {
        if (!stopped()) make(*originals[i]);
    });
    for (const Entry* e : originals) {
        if (stopped()) break;
        if (!e->built)
            throw package::Error(e->solver + " does not build as a submission: " + e->build_error);
        original[e->solver] = e->digest;
    }
    package::parallel_for(mutants.size(), s.jobs, [&](size_t i) {
        Entry& e = *mutants[i];
        if (stopped()) return;
        std::string key = build_key(e);
        auto known = cache.build(key);
        {
            std::lock_guard<std::mutex> lock(counting);
            ++out.cache.builds;
            if (known) ++out.cache.builds_cached;
        }
        if (known) {
            e.built = known->rfind("!", 0) != 0;
            (e.built ? e.digest : e.build_error) = e.built ? *known : known->substr(1);
            return;
        }
        make(e);
        if (!stopped()) cache.put_build(key, e.built ? e.digest : "!" + e.build_error);
    });
    out.build_seconds = since(tb);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    // A binary the cache said it would be, built now that it has to run.
    auto ensure_binary = [&](Entry& e) {
        if (!e.binary.empty()) return;
        std::string was = e.digest;
        make(e);
        if (!e.built || e.digest != was)
            throw package::Error(e.id() + " builds to another binary than the cache of " + s.cache +
                                 " holds: remove that folder, or run with --no-cache");
    };

    // Compiler equivalence: a mutant built to its solver's own binary is
    // that solver; mutants built to one binary are judged once, as the first.
    std::map<std::string, Entry*> first_of;  // digest -> the mutant judged for it
    std::vector<Entry*> judged = originals;
    for (Entry* e : mutants) {
        if (!e->built) continue;
        if (e->digest == original.at(e->solver)) {
            e->compiler_equivalent = true;
            continue;
        }
        if (first_of.emplace(e->digest, e).second) judged.push_back(e);
    }
    mark_duplicates(entries);

    // Judge, in parallel; each group stopped at its first failing case.
    auto tj = std::chrono::steady_clock::now();
    package::parallel_for(judged.size(), s.jobs, [&](size_t i) {
        Entry& e = *judged[i];
        if (stopped()) return;
        Record rec = cache.record(e.digest);
        bool changed = false;
        long asked = 0, known = 0;
        for (const char* group : {"sample", "secret"}) {
            for (size_t c = 0; c < d.cases.size(); ++c) {
                const auto& k = d.cases[c];
                if (k.group != group) continue;
                std::string key = verdict_key(k);
                ++asked;
                std::optional<package::Judged> v;
                if (auto at = rec.verdicts.find(key); at != rec.verdicts.end())
                    v = under_limit(at->second, d);
                if (v) {
                    ++known;
                } else {
                    ensure_binary(e);
                    auto t0 = std::chrono::steady_clock::now();
                    auto run = package::run_case(e.binary, p.files(), k.input, limits_of(d));
                    double took = since(t0);
                    if (stopped()) return;  // a run the interrupt ended says nothing
                    e.cost.judge += took;
                    // Kept without the time limit, which the export measures
                    // again each time: the verdict of the run with none.
                    auto untimed = package::judge(run, std::numeric_limits<double>::infinity(),
                                                  k.input, k.answer, k.checker);
                    rec.verdicts[key] = {untimed.verdict,
                                         untimed.reason,
                                         run.result.cpu_seconds,
                                         run.result.wall_seconds,
                                         run.result.cpu_exceeded || run.result.timed_out,
                                         limits_of(d).cpu_cap};
                    v = package::judge(run, d.time_limit, k.input, k.answer, k.checker);
                    changed = true;
                    std::lock_guard<std::mutex> lock(counting);
                    ++out.case_costs[c].runs;
                    out.case_costs[c].seconds += took;
                }
                if (v->verdict != package::Verdict::AC) {
                    e.killed_by[group] = Kill{c, v->verdict, v->reason};
                    break;
                }
            }
        }
        if (changed) cache.put_record(e.digest, rec);
        std::lock_guard<std::mutex> lock(counting);
        out.cache.verdicts += asked;
        out.cache.verdicts_cached += known;
    });
    out.judge_seconds = since(tj);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    for (const Entry* e : originals)
        if (e->killed()) {
            const Kill& k = e->killed_by.begin()->second;
            throw package::Error(e->solver + " itself fails " + d.cases[k.c].label() + " (" +
                                 package::verdict_name(k.verdict) + ": " + k.reason +
                                 "): its mutants say nothing");
        }
    measure_lines(out, originals, p, s, cache, gxx, compiler, fs::path(work.path()) / "coverage",
                  stopped, progress);

    // The survivors: stress, then the largest sizes, in parallel. A trial
    // reads the binary, the reference and the other accepted solvers, the
    // problem's shapes, the seed and budgets, and the tool's own code (the
    // generators, the schedule, the shrink): its key holds them all.
    auto ts = std::chrono::steady_clock::now();
    std::string tool = file_digest("/proc/self/exe");
    std::string trial_base =
        "trial 5 (fixed layout; edge trials, doubling to " + std::to_string(kEdgeFineTop) +
        ", then by " + std::to_string(kEdgeCoarseStep) + " to " + std::to_string(kEdgeDoublingTop) +
        ")\n" + tool + "\n" + p.name + "\n" + limits + "\n" + checker_key(d.checker) + "\n" +
        std::to_string(s.seed) + " " + std::to_string(s.stress_seconds) + " " +
        std::to_string(s.largest_seeds) + (s.edge_trials ? "" : " no edge trials") + "\n";
    for (const auto& v : p.solvers)
        if (v.accepted()) trial_base += v.name + " " + file_digest(v.binary) + "\n";
    const uint64_t stress_seed = mix(s.seed ^ search::fnv1a("stress"));
    std::vector<Entry*> survivors, to_try;
    for (Entry* e : judged)
        if (e->number != 0 && !e->killed()) survivors.push_back(e);
    for (Entry* e : survivors) {
        ++out.cache.trials;
        Record rec = tool.empty() ? Record{} : cache.record(e->digest);
        auto at = rec.trials.find(digest(trial_base + e->digest));
        if (at == rec.trials.end()) {
            to_try.push_back(e);
            continue;
        }
        try {
            e->trial = trial_of(at->second);
        } catch (const std::exception&) {
            e->trial = {};
        }
        if (!e->trial.stressed || !e->trial.holds_under(d.time_limit)) {
            e->trial = {};
            to_try.push_back(e);
            continue;
        }
        ++out.cache.trials_cached;
    }
    size_t built = 0, equivalent = 0;
    for (const Entry* e : mutants) {
        built += e->built;
        equivalent += e->compiler_equivalent;
    }
    progress << "built " << built << " of " << mutants.size() << ", compiler-equivalent "
             << equivalent << "; " << judged.size() - originals.size() << " other binaries judged, "
             << survivors.size() << " survive; stressing " << to_try.size() << " survivor(s)";
    if (to_try.size() < survivors.size())
        progress << " (" << survivors.size() - to_try.size() << " more from the cache)";
    progress << "\n" << std::flush;
    std::vector<Prepared> edges;
    if (s.edge_trials) edges = edge_trials(p, s.seed, s.largest_seeds);
    if (!survivors.empty()) out.edge_instances = static_cast<long>(edges.size());
    if (!to_try.empty() && !edges.empty()) {
        auto t0 = std::chrono::steady_clock::now();
        fs::path dir = fs::path(work.path()) / "edges";
        fs::create_directories(dir);
        make_edge_trials(edges, p, d, s.jobs, dir, stopped);
        out.edge_answer_seconds = since(t0);
    }
    std::vector<Prepared> largest;
    if (!survivors.empty() && s.largest_seeds > 0)
        out.largest_instances = static_cast<long>(shapes_of(p).size()) * s.largest_seeds;
    if (!to_try.empty() && s.largest_seeds > 0) {
        auto tl = std::chrono::steady_clock::now();
        fs::path dir = fs::path(work.path()) / "largest";
        fs::create_directories(dir);
        largest = largest_instances(p, s.seed, s.largest_seeds);
        prepare(largest, "largest", p, d, s.jobs, dir, stopped);
        // Each mutated solver once on each instance, as its survivors run there.
        std::set<std::string> tried;
        for (const Entry* e : to_try) tried.insert(e->solver);
        std::vector<std::pair<Prepared*, const Entry*>> runs;
        for (auto& l : largest)
            for (const Entry* o : originals)
                if (l.answer.usable && tried.count(o->solver)) runs.push_back({&l, o});
        std::vector<double> cpu(runs.size());
        package::parallel_for(runs.size(), s.jobs, [&](size_t i) {
            if (stopped()) return;
            cpu[i] = package::run_case_file(runs[i].second->binary, p.files(), runs[i].first->path,
                                            limits_of(d))
                         .result.cpu_seconds;
        });
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i].first->original_cpu[runs[i].second->solver] = cpu[i];
        out.largest_answer_seconds = since(tl);
    }
    package::parallel_for(to_try.size(), s.jobs, [&](size_t i) {
        Entry& e = *to_try[i];
        if (stopped()) return;
        ensure_binary(e);
        auto t0 = std::chrono::steady_clock::now();
        stress_one(e.trial, e.binary, p, d, s.stress_seconds, stress_seed, stopped);
        e.cost.stress += since(t0);
        if (!e.trial.told_apart) {
            auto t1 = std::chrono::steady_clock::now();
            edges_one(e.trial, e.binary, p, d, edges, stopped);
            e.cost.edges += since(t1);
        }
        if (!e.trial.told_apart) {
            auto t1 = std::chrono::steady_clock::now();
            const Entry& o = **std::find_if(originals.begin(), originals.end(),
                                            [&](const Entry* x) { return x->solver == e.solver; });
            largest_one(e.trial, e.binary, e.solver, o.binary, p, d, largest, stopped);
            e.cost.largest += since(t1);
        }
        if (stopped() || tool.empty()) return;
        e.trial.time_limit = d.time_limit;
        Record rec = cache.record(e.digest);
        rec.trials[digest(trial_base + e.digest)] = trial_text(e.trial);
        cache.put_record(e.digest, rec);
    });
    out.stress_seconds = since(ts);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    // The mutants judged once share their verdicts and trials with those of their binary.
    for (Entry* e : mutants)
        if (e->built && !e->compiler_equivalent && first_of.at(e->digest) != e) {
            const Entry& f = *first_of.at(e->digest);
            e->killed_by = f.killed_by;
            e->trial = f.trial;
        }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.number == 0; }),
                  entries.end());
    mark_unreached(entries, out.coverage);
    cache.prune();
    if (s.strengthen) strengthen(out, p, s);
    return out;
}

}  // namespace mutate
