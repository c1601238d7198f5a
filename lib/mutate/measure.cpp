#include "measure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>

#include "generators/shapes.h"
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

// Builds a source as the format's first judge builds a submission; "" when
// it builds, else the first error line.
std::string build(const std::string& gxx, const Data& d, const std::string& source,
                  const std::string& binary) {
    return package::compile_with(gxx, package::judge_compilers(d.format).front(), {source}, binary)
        .substr(0, 200);
}

package::RunLimits limits_of(const Data& d) {
    package::RunLimits l;
    l.cpu_cap = std::max(1.0, std::ceil(d.time_limit));
    l.memory_mib = d.memory_mib;
    l.wall_limit = 2 * l.cpu_cap + 2;
    l.sandbox = d.sandbox;
    return l;
}

package::Judged judge_on(const std::string& binary, bool files, const std::string& input,
                         const std::string& answer, const Data& d,
                         const package::Checker& checker) {
    auto run = package::run_case(binary, files, input, limits_of(d));
    return package::judge(run, d.time_limit, input, answer, checker);
}

// The first case of `group` that kills the binary, if any (the judges' early stop).
std::optional<Kill> first_kill(const std::string& binary, bool files, const Data& d,
                               const std::string& group) {
    for (size_t c = 0; c < d.cases.size(); ++c) {
        if (d.cases[c].group != group) continue;
        const auto& k = d.cases[c];
        auto j = judge_on(binary, files, k.input, k.answer, d, k.checker);
        if (j.verdict != package::Verdict::AC) return Kill{c, j.verdict, j.reason};
    }
    return std::nullopt;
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
            const std::string& answer) {
    for (const auto& s : p.solvers) {
        if (!s.accepted() || s.reference) continue;
        if (judge_on(s.binary, p.files(), text, answer, d, d.checker).verdict !=
            package::Verdict::AC)
            return false;
    }
    return true;
}

// A survivor held against the reference on generated instances.
class Trial {
  public:
    Trial(Entry& e, const manifest::Problem& p, const Data& d, const std::function<bool()>& stopped)
        : e_(e), p_(p), d_(d), stopped_(stopped) {}

    // The mutant's verdict where the reference answers and the accepted
    // solvers agree; AC elsewhere.
    package::Judged verdict_on(const std::string& text) {
        auto r = reference_answer(p_, text);
        if (!r.usable) return {};
        return verdict_on(text, r.output, false);
    }

    // The mutant's verdict on an instance whose answer is known (`agreed`:
    // the accepted solvers are known to give it).
    package::Judged verdict_on(const std::string& text, const std::string& answer,
                               bool known_agreed) {
        package::Judged j = judge_on(e_.binary, p_.files(), text, answer, d_, d_.checker);
        if (j.verdict == package::Verdict::AC || known_agreed) return j;
        if (!agreed(p_, d_, text, answer)) {
            ++e_.stress_disputed;
            return {};
        }
        return j;
    }

    // The instance (the size drawn first by `bound`, then the shape's draws)
    // fails with verdict j: confirmed by a second run (a time-out of a loaded
    // machine tells nothing apart), shrunk by its draws, and kept as the
    // gap. (shape, size, seed) is a plan line that makes `text`, if known.
    bool gap(const gen::Shape& shape, const std::string& text, const shrink::Draws& draws,
             int64_t bound, const package::Judged& j, int64_t size, uint64_t seed, bool planned) {
        if (verdict_on(text).verdict != j.verdict) return false;
        long runs = 0;
        auto shrink_start = std::chrono::steady_clock::now();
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
        auto out_of_budget = [&] {
            return runs >= 400 || stopped_() ||
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - shrink_start)
                           .count() >= 20;
        };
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
        if (e_.gap_literal) return true;
        // A plan case by shape, size and seed: the least size (by doubling)
        // at which the seed still tells the mutant apart, else the instance
        // itself when a plan line makes it, else a few other seeds at its size.
        auto tells = [&](int64_t t, uint64_t s) {
            gen::Source ts(s);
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
    Entry& e_;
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
void stress_one(Entry& e, const manifest::Problem& p, const Data& d, double seconds, uint64_t seed,
                const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    e.stressed = true;
    if (shapes.empty()) return;
    Trial trial(e, p, d, stopped);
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

// An instance of a shape at its largest size, the same for every survivor,
// with the reference's answer where it answers and the accepted solvers
// agree with it (else not usable).
struct Largest {
    size_t shape = 0;
    uint64_t seed = 0;
    Answer answer;
};

std::vector<Largest> largest_instances(const manifest::Problem& p, const Data& d, uint64_t seed,
                                       int per_shape, int jobs,
                                       const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    std::vector<Largest> out;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (int k = 0; k < per_shape; ++k)
            out.push_back(
                {s, mix(seed ^ mix(0x1a7e57ULL + s * 1000 + static_cast<uint64_t>(k))), {}});
    package::parallel_for(out.size(), jobs, [&](size_t i) {
        if (stopped()) return;
        const gen::Shape& shape = *shapes[out[i].shape];
        gen::Source src(out[i].seed);
        std::string text = shape.make(src, shape.max_size);
        out[i].answer = reference_answer(p, text);
        if (out[i].answer.usable && !agreed(p, d, text, out[i].answer.output))
            out[i].answer.usable = false;
    });
    return out;
}

// A survivor on the instances at the largest sizes: one it fails is a gap,
// shrunk from there.
void largest_one(Entry& e, const manifest::Problem& p, const Data& d,
                 const std::vector<Largest>& instances, const std::function<bool()>& stopped) {
    auto shapes = shapes_of(p);
    Trial trial(e, p, d, stopped);
    for (const auto& l : instances) {
        if (stopped()) return;
        if (!l.answer.usable) continue;
        const gen::Shape& shape = *shapes[l.shape];
        gen::Source src(l.seed);
        std::string text = shape.make(src, shape.max_size);
        ++e.largest_instances;
        package::Judged j = trial.verdict_on(text, l.answer.output, true);
        if (j.verdict == package::Verdict::AC) continue;
        // The size as the schedule's first draw, so the shrink lowers it too.
        shrink::Draws draws = {static_cast<uint64_t>(shape.max_size - 1)};
        draws.insert(draws.end(), src.draws().begin(), src.draws().end());
        if (trial.gap(shape, text, draws, shape.max_size, j, shape.max_size, l.seed, true)) {
            e.at_largest = true;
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
std::vector<std::string> strengthen(const std::vector<Entry*>& gaps, const manifest::Problem& p,
                                    const Data& d, const std::string& plan_path, uint64_t seed) {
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
        if (inputs.count(e->gap_input)) continue;
        if (!e->gap_planned) {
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
        auto r =
            package::run_case(p.reference_solver().binary, p.files(), e->gap_input, ref_limits);
        // A case the accepted solvers do not all answer as the reference is
        // no case of the package: the fault is a solver's, not the data's.
        std::string disputed;
        for (const auto& s : p.solvers) {
            if (!s.accepted() || s.reference || !disputed.empty()) continue;
            auto other = package::run_case(s.binary, p.files(), e->gap_input, ref_limits);
            cmp::Verdict v =
                package::check(d.checker, cmp::Source::text(e->gap_input),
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
        fresh.push_back({e->gap_input, r.output});
        inputs.insert(e->gap_input);
        std::string name = case_name(*e);
        for (int k = 2; names.count(name); ++k) name = case_name(*e) + "-" + std::to_string(k);
        names.insert(name);
        std::string line =
            "secret " + name + " " +
            (e->gap_literal ? "text \"" + escaped(e->gap_input) + "\""
                            : "gen " + e->gap_shape + " " + std::to_string(e->gap_size) + " " +
                                  std::to_string(e->gap_seed));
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
        for (const auto& base : bases)
            d.cases.push_back({group, base, package::read_text((dir / (base + ".in")).string()),
                               package::read_text((dir / (base + ".ans")).string()), checker});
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
        if (e.killed())
            ++t.killed;
        else if (e.told_apart)
            ++t.gaps;
        else
            ++t.equivalent;
    }
    return t;
}

Outcome measure(const manifest::Manifest& m, const manifest::Problem& p, const Settings& s,
                const std::function<bool()>& stopped, std::ostream& progress) {
    Outcome out;
    out.plan_path = s.plan.empty() ? (fs::path(p.dir) / "tests.plan").string() : s.plan;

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
    out.data.sandbox = s.sandbox;
    const Data& d = out.data;

    // The mutants, and each solver itself: it must pass the data as it is built here.
    std::vector<Entry>& entries = out.entries;
    for (const auto& [name, path] : sources) {
        std::string text = package::read_text(path);
        auto chosen =
            choose(make_mutants(text, s.operators), s.limit, mix(s.seed ^ search::fnv1a(name)));
        out.solvers.push_back(name);
        size_t k = 0;
        for (auto& mu : chosen) {
            Entry e;
            e.solver = name;
            e.number = ++k;
            e.m = std::move(mu);
            entries.push_back(std::move(e));
        }
        entries.push_back(Entry{});
        entries.back().solver = name;
        entries.back().m.source = text;
    }
    progress << "mutate " << p.name << ": " << entries.size() - sources.size() << " mutants of "
             << sources.size() << " solver(s); " << d.cases.size() << " cases; -j " << s.jobs
             << "; seed " << s.seed << "\n"
             << std::flush;

    // Build, in parallel.
    const std::string gxx = package::find_program("g++");
    if (gxx.empty()) throw package::Error("no g++ on the PATH (mutants are built with it)");
    auto tb = std::chrono::steady_clock::now();
    package::parallel_for(entries.size(), s.jobs, [&](size_t i) {
        Entry& e = entries[i];
        if (stopped()) return;
        fs::path base = fs::path(work.path()) / (e.solver + "-" + std::to_string(e.number));
        package::write_text(base.string() + ".cpp", e.m.source);
        e.build_error = build(gxx, d, base.string() + ".cpp", base.string());
        e.built = e.build_error.empty();
        if (e.built) e.binary = base.string();
    });
    out.build_seconds = since(tb);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    for (const auto& e : entries)
        if (e.number == 0 && !e.built)
            throw package::Error(e.solver + " does not build as a submission: " + e.build_error);

    // Judge, in parallel; each group stopped at its first failing case.
    auto tj = std::chrono::steady_clock::now();
    package::parallel_for(entries.size(), s.jobs, [&](size_t i) {
        Entry& e = entries[i];
        if (!e.built || stopped()) return;
        for (const char* group : {"sample", "secret"})
            if (auto k = first_kill(e.binary, p.files(), d, group)) e.killed_by[group] = *k;
    });
    out.judge_seconds = since(tj);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    for (const auto& e : entries)
        if (e.number == 0 && e.killed()) {
            const Kill& k = e.killed_by.begin()->second;
            throw package::Error(e.solver + " itself fails " + d.cases[k.c].label() + " (" +
                                 package::verdict_name(k.verdict) + ": " + k.reason +
                                 "): its mutants say nothing");
        }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.number == 0; }),
                  entries.end());

    // The survivors: stress, then the largest sizes, in parallel.
    auto ts = std::chrono::steady_clock::now();
    std::vector<Entry*> survivors;
    for (auto& e : entries)
        if (e.built && !e.killed()) survivors.push_back(&e);
    Totals t = totals_of(entries);
    progress << "built " << t.built << " of " << entries.size() << ", killed " << t.killed
             << "; stressing " << survivors.size() << " survivor(s)\n"
             << std::flush;
    std::vector<Largest> largest;
    if (!survivors.empty() && s.largest_seeds > 0)
        largest = largest_instances(p, d, s.seed, s.largest_seeds, s.jobs, stopped);
    out.largest_instances = static_cast<long>(largest.size());
    package::parallel_for(survivors.size(), s.jobs, [&](size_t i) {
        Entry& e = *survivors[i];
        if (stopped()) return;
        stress_one(e, p, d, s.stress_seconds, mix(s.seed ^ mix(e.number) ^ search::fnv1a(e.solver)),
                   stopped);
        if (!e.told_apart) largest_one(e, p, d, largest, stopped);
    });
    out.stress_seconds = since(ts);
    if (stopped()) {
        out.interrupted = true;
        return out;
    }
    if (s.strengthen) {
        std::vector<Entry*> gaps;
        for (auto* e : survivors)
            if (e->told_apart) gaps.push_back(e);
        out.added = strengthen(gaps, p, d, out.plan_path, s.seed);
    }
    return out;
}

}  // namespace mutate
