// setter mutate PROBLEM: how strong the package's test data is. Mutants of
// each accepted solver (lib/mutate: one small source change each) are built in
// parallel the way a judge builds a submission and judged on the package's
// cases under its limits, each test-data group stopped at its first failing
// case. A mutant no case kills is set against the reference on the problem's
// generator shapes for a bounded time: one that stress tells apart is a gap in
// the data (shown with its shrunk input), one it cannot is probably
// equivalent. --strengthen writes each gap's input into the test plan.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "commands.h"
#include "generators/shapes.h"
#include "mutate/mutants.h"
#include "package/export.h"
#include "package/files.h"
#include "package/judge.h"
#include "package/model.h"
#include "package/plan.h"
#include "programs.h"
#include "shrink.h"

namespace fs = std::filesystem;

namespace setter {
namespace {

struct MutateOptions {
    std::string problem;
    std::vector<std::string> solvers;
    std::string source;   // a source file mutated in place of the accepted solvers
    std::string package;  // an exported package; empty: export one into a scratch folder
    std::string plan;     // the test plan (default: the problem's tests.plan)
    std::vector<std::string> operators;
    size_t limit = 0;
    uint64_t seed = 1;
    int jobs = 0;
    double stress_seconds = 10;
    bool strengthen = false;
    std::string report;  // also write the report here
};

// The package's cases and how a judge runs them.
struct Data {
    struct Case {
        std::string group, base, input, answer;
        cmp::Rule rule;  // its group's comparison
        std::string label() const { return group + "/" + base; }
    };
    std::vector<Case> cases;  // sample, then secret, each in the judges' order
    double time_limit = 0;
    long memory_mib = 0;
    cmp::Rule rule;  // the secret group's: for the instances of stress
};

// The first fault of a parsed file, or "" when it parsed.
template <class T>
std::string fault_of(const package::Parsed<T>& p) {
    for (const auto& f : p.faults)
        if (!f.warning) return f.text();
    return "";
}

// The package's cases, limits and comparison, read through the package model.
Data read_data(const fs::path& root) {
    Data d;
    std::error_code ec;
    try {
        auto y = package::parse_problem_yaml(package::read_text((root / "problem.yaml").string()));
        if (auto fault = fault_of(y); !fault.empty())
            throw UsageError(root.string() + ": " + fault);
        const package::ProblemYaml& py = y.value;
        d.memory_mib = py.limits.memory;
        bool legacy = py.format == package::Format::Legacy;
        d.time_limit = py.limits.time_limit.value_or(0);
        if (legacy && fs::is_regular_file(root / ".timelimit", ec))
            d.time_limit = std::atof(package::read_text((root / ".timelimit").string()).c_str());
        if (d.time_limit <= 0)
            throw UsageError(root.string() + ": the package states no time limit");
        std::vector<std::string> flags = py.validator_flags;
        // 2025-09: output_validator_args of data/test_group.yaml, then of the group's own.
        auto group_flags = [&](const fs::path& dir, std::vector<std::string> f) {
            fs::path t = dir / "test_group.yaml";
            if (!legacy && fs::is_regular_file(t, ec)) {
                auto g = package::parse_test_group_yaml(package::read_text(t.string()),
                                                        fs::relative(t, root).string());
                if (auto fault = fault_of(g); !fault.empty())
                    throw UsageError(root.string() + ": " + fault);
                if (g.value.output_validator_args) f = *g.value.output_validator_args;
            }
            return f;
        };
        flags = group_flags(root / "data", flags);
        for (const char* group : {"sample", "secret"}) {
            fs::path dir = root / "data" / group;
            if (!fs::is_directory(dir, ec)) continue;
            cmp::Rule rule = package::rule_from_flags(group_flags(dir, flags));
            if (std::string(group) == "secret") d.rule = rule;
            std::set<std::string> bases;
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().extension() == ".in") bases.insert(e.path().stem().string());
            for (const auto& base : bases)
                d.cases.push_back({group, base, package::read_text((dir / (base + ".in")).string()),
                                   package::read_text((dir / (base + ".ans")).string()), rule});
        }
    } catch (const package::Error& e) {
        throw UsageError(e.what());
    }
    if (d.cases.empty()) throw UsageError(root.string() + ": no cases under data/");
    return d;
}

std::string find_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    throw UsageError("no " + name + " on the PATH (mutants are built with it)");
}

// Builds a source as the judges build a submission; "" when it builds, else
// the first error line.
std::string build(const std::string& gxx, const std::string& source, const std::string& binary) {
    proc::Command c;
    c.program = gxx;
    c.args = {"-O2", "-std=gnu++23", "-static", "-o", binary, source};
    c.wall_limit = 300;
    proc::Result r = proc::run(c);
    if (r.exited_zero()) return "";
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);)
        if (line.find("error") != std::string::npos) return line.substr(0, 200);
    return r.ending();
}

struct Kill {
    size_t c = 0;  // the case
    package::Verdict verdict = package::Verdict::AC;
    std::string reason;
};

// One mutant and what became of it.
struct Entry {
    std::string solver;
    size_t number = 0;  // its number among the solver's mutants, from 1
    mutate::Mutant m;
    std::string binary;
    bool built = false;
    std::string build_error;
    std::map<std::string, Kill> killed_by;  // group -> its first killing case
    // A survivor after stress.
    bool stressed = false, told_apart = false;
    std::string gap_input, gap_reason, gap_shape;
    int64_t gap_size = 0;
    uint64_t gap_seed = 0;
    bool gap_literal = false;
    long stress_instances = 0;
    long stress_disputed = 0;  // instances passed over: the accepted solvers disagree there
    std::string disputed;      // why --strengthen left its input out: the accepted solvers disagree

    bool killed() const { return !killed_by.empty(); }
    std::string id() const { return solver + " #" + std::to_string(number); }
};

package::RunLimits limits_of(const Data& d) {
    package::RunLimits l;
    l.cpu_cap = std::max(1.0, std::ceil(d.time_limit));
    l.memory_mib = d.memory_mib;
    l.wall_limit = 2 * l.cpu_cap + 2;
    return l;
}

package::Judged judge_on(const std::string& binary, bool files, const std::string& input,
                         const std::string& answer, const Data& d, const cmp::Rule& rule) {
    auto run = package::run_case(binary, files, input, limits_of(d));
    return package::judge(run, d.time_limit, answer, rule);
}

// The first case of `group` that kills the binary, if any (the judges' early stop).
std::optional<Kill> first_kill(const std::string& binary, bool files, const Data& d,
                               const std::string& group) {
    for (size_t c = 0; c < d.cases.size(); ++c) {
        if (d.cases[c].group != group) continue;
        const auto& k = d.cases[c];
        auto j = judge_on(binary, files, k.input, k.answer, d, k.rule);
        if (j.verdict != package::Verdict::AC) return Kill{c, j.verdict, j.reason};
    }
    return std::nullopt;
}

// A hash of the solver's name that is the same on every machine.
std::string seconds_text(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

// Whether a short input can stand in the plan as a literal text.
bool literal_fits(const std::string& text) {
    if (text.size() > 300) return false;
    for (unsigned char c : text)
        if (c != '\n' && c != '\t' && (c < 32 || c >= 127)) return false;
    return true;
}

// The stress of one survivor against the reference: random instances of
// every shape in turn, sizes small first and doubling every 8 instances of a
// shape; the first instance the mutant fails is shrunk by its draws.
void stress_one(Entry& e, const manifest::Problem& p, const Data& d, double seconds,
                uint64_t seed) {
    const auto& shapes = gen::shapes(p.name);
    const std::string& ref = p.reference_solver().binary;
    bool files = p.files();
    e.stressed = true;
    if (shapes.empty()) return;
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The mutant's verdict where the reference answers; AC where it does not.
    package::RunLimits ref_limits;
    ref_limits.wall_limit = 60;
    // The mutant's verdict where the reference answers and every other
    // accepted solver answers as it does; AC elsewhere. An instance the
    // accepted solvers answer differently is no case a package can hold, so
    // telling a mutant apart there shows no gap in the data.
    auto verdict_on = [&](const std::string& text) -> package::Judged {
        auto r = package::run_case(ref, files, text, ref_limits);
        if (!r.result.exited_zero() || r.output_missing) return {};
        package::Judged j = judge_on(e.binary, files, text, r.output, d, d.rule);
        if (j.verdict == package::Verdict::AC) return j;
        for (const auto& s : p.solvers) {
            if (!s.accepted() || s.reference) continue;
            if (judge_on(s.binary, files, text, r.output, d, d.rule).verdict !=
                package::Verdict::AC) {
                ++e.stress_disputed;
                return {};
            }
        }
        return j;
    };
    for (long i = 0; elapsed() < seconds && !interrupted; ++i) {
        const gen::Shape& shape = shapes[static_cast<size_t>(i) % shapes.size()];
        long g = i / static_cast<long>(shapes.size());
        int e2 = static_cast<int>(std::min<long>(g / 8, 62));
        int64_t bound = std::min<int64_t>(shape.max_size, int64_t{1} << e2);
        uint64_t s = mix(seed ^ mix(static_cast<uint64_t>(i)));
        int64_t size = 1 + static_cast<int64_t>(mix(s ^ 0x5eedULL) % static_cast<uint64_t>(bound));
        gen::Source src(s);
        std::string text = shape.make(src, size);
        if (text.size() > (size_t{256} << std::min<long>(g / 8, 30))) continue;
        ++e.stress_instances;
        package::Judged j = verdict_on(text);
        if (j.verdict == package::Verdict::AC) continue;
        // A verdict that does not come again (a time-out of a loaded
        // machine) tells nothing apart.
        if (verdict_on(text).verdict != j.verdict) continue;
        // Shrink: the size is the first draw, the shape's own draws follow.
        shrink::Draws draws = {static_cast<uint64_t>(size - 1)};
        draws.insert(draws.end(), src.draws().begin(), src.draws().end());
        long runs = 0;
        auto shrink_start = std::chrono::steady_clock::now();
        auto remake = [&](const shrink::Draws& dr, shrink::Draws* used) {
            gen::Source rs = gen::Source::replay(dr);
            int64_t n = rs.range(1, size);
            std::string t = shape.make(rs, n);
            if (used) *used = rs.draws();
            return t;
        };
        shrink::Test test = [&](const shrink::Draws& dr, shrink::Draws& used) {
            std::string t = remake(dr, &used);
            ++runs;
            return verdict_on(t).verdict == j.verdict;
        };
        auto out_of_budget = [&] {
            return runs >= 400 ||
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - shrink_start)
                           .count() >= 20;
        };
        shrink::Result sr = shrink::shrink(draws, test, out_of_budget);
        std::string smallest = remake(sr.draws, nullptr);
        package::Judged last = verdict_on(smallest);
        if (last.verdict != j.verdict) {  // the shrunk one did not fail again: the found one
            smallest = text;
            last = verdict_on(text);
            if (last.verdict != j.verdict) continue;
        }
        e.told_apart = true;
        e.gap_input = smallest;
        e.gap_reason = package::verdict_name(j.verdict) + ": " + last.reason;
        e.gap_shape = shape.name;
        e.gap_literal = literal_fits(smallest);
        e.gap_seed = s;
        e.gap_size = size;
        if (!e.gap_literal) {
            // A plan case by shape, size and seed: the least size (by doubling)
            // at which the same seed still tells the mutant apart.
            for (int64_t t = 1; t < size; t *= 2) {
                gen::Source ts(s);
                if (verdict_on(shape.make(ts, t)).verdict != package::Verdict::AC) {
                    e.gap_size = t;
                    break;
                }
            }
            gen::Source ts(s);
            e.gap_input = shape.make(ts, e.gap_size);
        }
        return;
    }
}

// Text for a table cell: its bars escaped.
std::string md_code(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r;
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

std::string shown_input(const std::string& text) {
    if (text.size() <= 120) return "\"" + escaped(text) + "\"";
    return "\"" + escaped(text.substr(0, 100)) + "...\" (" + std::to_string(text.size()) +
           " bytes)";
}

// A plan case name from what it kills: kills-<solver>-<number>.
std::string case_name(const Entry& e) {
    std::string s = "kills-" + e.solver + "-mutant-" + std::to_string(e.number);
    for (auto& c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '-';
    return s;
}

struct Totals {
    size_t made = 0, built = 0, killed = 0, equivalent = 0, gaps = 0;
};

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

std::string percent(size_t a, size_t b) {
    if (b == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * static_cast<double>(a) / b);
    return buf;
}

std::string report_text(const std::string& problem, const MutateOptions& o, const Data& d,
                        const std::vector<Entry>& entries, const std::vector<std::string>& solvers,
                        double build_s, double judge_s, double stress_s,
                        const std::vector<std::string>& added) {
    std::ostringstream r;
    Totals t = totals_of(entries);
    r << "# Data strength: " << problem << "\n\n";
    r << "Mutants of the accepted solvers (";
    for (size_t i = 0; i < solvers.size(); ++i) r << (i ? ", " : "") << "`" << solvers[i] << "`";
    r << "), built with `g++ -O2 -std=gnu++23 -static` and judged on the package's "
      << d.cases.size() << " cases (time limit " << d.time_limit << " s, memory " << d.memory_mib
      << " MiB, compared by " << d.rule.describe()
      << "), each group stopped at its first failing case; survivors stressed against the "
         "reference for "
      << o.stress_seconds << " s each. Seed " << o.seed;
    if (o.limit) r << ", at most " << o.limit << " mutants per solver";
    r << ".\n\n";
    size_t non_equivalent = t.killed + t.gaps;
    r << "| made | built | not built | killed | survived | probably equivalent | gaps | kill "
         "rate (of built) | kill rate (of non-equivalent) |\n";
    r << "|---|---|---|---|---|---|---|---|---|\n";
    r << "| " << t.made << " | " << t.built << " | " << t.made - t.built << " | " << t.killed
      << " | " << t.built - t.killed << " | " << t.equivalent << " | " << t.gaps << " | "
      << percent(t.killed, t.built) << " | " << percent(t.killed, non_equivalent) << " |\n\n";
    r << "Time: build " << seconds_text(build_s) << ", judge " << seconds_text(judge_s)
      << ", stress " << seconds_text(stress_s) << " (-j " << o.jobs << ").\n\n";

    // Per solver and operator.
    r << "## By solver and operator\n\n| solver | operator | built | killed | equivalent | gaps "
         "|\n|---|---|---|---|---|---|\n";
    for (const auto& s : solvers)
        for (const auto& op : mutate::operator_names()) {
            size_t b = 0, k = 0, q = 0, g = 0;
            for (const auto& e : entries) {
                if (e.solver != s || e.m.op != op || !e.built) continue;
                ++b;
                if (e.killed())
                    ++k;
                else if (e.told_apart)
                    ++g;
                else
                    ++q;
            }
            if (b)
                r << "| " << s << " | " << op << " | " << b << " | " << k << " | " << q << " | "
                  << g << " |\n";
        }

    // Unique kills per group.
    r << "\n## Kills only one group makes\n\n| group | mutants it kills | of them no other "
         "group kills |\n|---|---|---|\n";
    for (const char* group : {"sample", "secret"}) {
        size_t kills = 0, unique = 0;
        for (const auto& e : entries) {
            if (!e.killed_by.count(group)) continue;
            ++kills;
            if (e.killed_by.size() == 1) ++unique;
        }
        r << "| " << group << " | " << kills << " | " << unique
          << (unique == 0 ? " (kills nothing unique)" : "") << " |\n";
    }
    // Cases that are the first to kill some mutant.
    std::map<size_t, size_t> first_counts;
    for (const auto& e : entries)
        if (e.killed()) {
            size_t c = e.killed_by.count("sample") ? e.killed_by.at("sample").c
                                                   : e.killed_by.at("secret").c;
            ++first_counts[c];
        }
    r << "\n## First killing case\n\n| case | mutants it kills first |\n|---|---|\n";
    for (const auto& [c, n] : first_counts) r << "| " << d.cases[c].label() << " | " << n << " |\n";

    r << "\n## Gaps (survivors that stress tells apart)\n\n";
    if (t.gaps == 0) r << "None.\n";
    for (const auto& e : entries)
        if (e.built && !e.killed() && e.told_apart)
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << "; " << e.gap_reason
              << "; shrunk input " << shown_input(e.gap_input)
              << (e.gap_literal ? ""
                                : " (gen " + e.gap_shape + " " + std::to_string(e.gap_size) + " " +
                                      std::to_string(e.gap_seed) + ")")
              << (e.disputed.empty() ? ""
                                     : "; not added to the plan: the accepted solvers disagree "
                                       "on it (" +
                                           md_code(e.disputed) + ")")
              << "\n";
    r << "\n## Probably equivalent (survivors stress cannot tell apart)\n\n";
    if (t.equivalent == 0) r << "None.\n";
    for (const auto& e : entries)
        if (e.built && !e.killed() && !e.told_apart)
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << " (" << e.stress_instances
              << " instances"
              << (e.stress_disputed == 0
                      ? std::string()
                      : "; told apart only on " + std::to_string(e.stress_disputed) +
                            " that the accepted solvers answer differently, which no package "
                            "can hold")
              << ")\n";
    if (o.strengthen) {
        r << "\n## Cases added to the plan\n\n";
        if (added.empty()) r << "None.\n";
        for (const auto& a : added) r << "- " << a << "\n";
    }
    r << "\n## Killed mutants\n\n| mutant | change | first killing case | verdict |\n"
         "|---|---|---|---|\n";
    for (const auto& e : entries) {
        if (!e.killed()) continue;
        const Kill& k =
            e.killed_by.count("sample") ? e.killed_by.at("sample") : e.killed_by.at("secret");
        r << "| " << e.id() << " | " << md_code(e.m.describe()) << " | " << d.cases[k.c].label()
          << " | " << package::verdict_name(k.verdict) << " |\n";
    }
    r << "\n## Not built\n\n";
    if (t.made == t.built) r << "None.\n";
    for (const auto& e : entries)
        if (!e.built) r << "- " << e.id() << ": " << md_code(e.m.describe()) << "\n";
    return r.str();
}

// Appends the gaps' inputs to the plan, one case each, skipping a gap that an
// input of the plan (or one added just now) already tells apart.
std::vector<std::string> strengthen(const std::vector<Entry*>& gaps, const manifest::Problem& p,
                                    const Data& d, const std::string& plan_path,
                                    const MutateOptions& o) {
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
    package::RunLimits ref_limits;
    ref_limits.wall_limit = 60;
    for (Entry* e : gaps) {
        if (inputs.count(e->gap_input)) continue;
        bool covered = false;
        for (const auto& f : fresh)
            if (judge_on(e->binary, p.files(), f.input, f.answer, d, d.rule).verdict !=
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
            cmp::Verdict v = cmp::compare(r.output, other.output, d.rule);
            if (!other.result.exited_zero() || other.output_missing)
                disputed = s.name + " ends with " + other.result.ending();
            else if (!v.same)
                disputed = s.name + " differs from the reference " + p.reference + ": " + v.reason;
        }
        if (!disputed.empty()) {
            e->disputed = disputed;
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
                " (setter mutate, seed " + std::to_string(o.seed) + ")\n" + line + "\n";
        added.push_back("`" + line + "`");
    }
    if (!text.empty()) {
        std::string old = package::read_text(plan_path);
        if (!old.empty() && old.back() != '\n') old += "\n";
        package::write_text(plan_path, old + "\n" + text);
    }
    return added;
}

int mutate_command(MutateOptions o, const manifest::Manifest& m) {
    const manifest::Problem& p = find_problem(m, o.problem);
    if (o.jobs < 0) throw UsageError("-j must be positive");
    if (o.jobs == 0) o.jobs = package::default_jobs();
    if (o.stress_seconds < 0) throw UsageError("--stress-seconds must be positive");
    for (const auto& op : o.operators)
        if (std::find(mutate::operator_names().begin(), mutate::operator_names().end(), op) ==
            mutate::operator_names().end()) {
            std::string names;
            for (const auto& n : mutate::operator_names()) names += (names.empty() ? "" : ", ") + n;
            throw UsageError("no mutation operator named '" + op +
                             "'; the operators are: " + names);
        }
    std::string plan_path = o.plan.empty() ? (fs::path(p.dir) / "tests.plan").string() : o.plan;

    // The solvers' sources.
    std::vector<std::pair<std::string, std::string>> sources;  // name, path
    if (!o.source.empty()) {
        if (!o.solvers.empty()) throw UsageError("--source and --solver: give one of them");
        sources.push_back({fs::path(o.source).stem().string(), o.source});
    } else {
        for (const auto& s : p.solvers)
            if (s.accepted() && (o.solvers.empty() || std::find(o.solvers.begin(), o.solvers.end(),
                                                                s.name) != o.solvers.end()))
                sources.push_back({s.name, s.source});
        for (const auto& name : o.solvers) {
            const auto* s = p.solver(name);
            if (!s || !s->accepted())
                throw UsageError("no accepted solver named '" + name + "' in " + p.name);
        }
    }

    // The package: the one given, or an export of the plan into a scratch folder.
    proc::Scratch work("setter-mutate");
    fs::path package_dir = o.package;
    auto t0 = std::chrono::steady_clock::now();
    auto since = [](auto a) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    };
    if (package_dir.empty()) {
        package::ExportOptions e;
        e.problems = {p.name};
        e.out = (fs::path(work.path()) / "package").string();
        e.plan = o.plan.empty() ? "" : o.plan;
        e.jobs = o.jobs;
        std::cerr << "mutate " << p.name << ": exporting the package of " << plan_path << "\n";
        try {
            package::export_packages(m, e);
        } catch (const package::Error& err) {
            throw UsageError(err.what());
        }
        package_dir = fs::path(e.out) / package::slug(p.name);
    }
    Data d = read_data(package_dir);
    catch_interrupts();

    // The mutants.
    std::vector<Entry> entries;
    std::vector<std::string> solver_names;
    for (const auto& [name, path] : sources) {
        std::string text = package::read_text(path);
        auto all = mutate::make_mutants(text, o.operators);
        auto chosen = mutate::choose(std::move(all), o.limit, mix(o.seed ^ fnv1a(name)));
        solver_names.push_back(name);
        size_t k = 0;
        for (auto& mu : chosen) {
            Entry e;
            e.solver = name;
            e.number = ++k;
            e.m = std::move(mu);
            entries.push_back(std::move(e));
        }
        // The solver itself must pass the data as it is built here.
        entries.push_back(Entry{});
        entries.back().solver = name;
        entries.back().m.source = text;
        entries.back().number = 0;
    }
    std::cout << "mutate " << p.name << ": " << entries.size() - sources.size() << " mutants of "
              << sources.size() << " solver(s); " << d.cases.size() << " cases; -j " << o.jobs
              << "; seed " << o.seed << "\n"
              << std::flush;

    // Build, in parallel.
    const std::string gxx = find_on_path("g++");
    auto tb = std::chrono::steady_clock::now();
    package::parallel_for(entries.size(), o.jobs, [&](size_t i) {
        Entry& e = entries[i];
        if (interrupted) return;
        fs::path base = fs::path(work.path()) / (e.solver + "-" + std::to_string(e.number));
        package::write_text(base.string() + ".cpp", e.m.source);
        e.build_error = build(gxx, base.string() + ".cpp", base.string());
        e.built = e.build_error.empty();
        if (e.built) e.binary = base.string();
    });
    double build_s = since(tb);
    if (interrupted) {
        std::cout << "interrupted: no report, nothing added\n";
        return 130;
    }
    for (const auto& e : entries)
        if (e.number == 0 && !e.built)
            throw UsageError(e.solver + " does not build as a submission: " + e.build_error);

    // Judge, in parallel; each group stopped at its first failing case.
    auto tj = std::chrono::steady_clock::now();
    std::mutex lock;
    package::parallel_for(entries.size(), o.jobs, [&](size_t i) {
        Entry& e = entries[i];
        if (!e.built || interrupted) return;
        for (const char* group : {"sample", "secret"})
            if (auto k = first_kill(e.binary, p.files(), d, group)) e.killed_by[group] = *k;
    });
    double judge_s = since(tj);
    if (interrupted) {
        std::cout << "interrupted: no report, nothing added\n";
        return 130;
    }
    for (const auto& e : entries)
        if (e.number == 0 && e.killed()) {
            const Kill& k = e.killed_by.begin()->second;
            throw UsageError(e.solver + " itself fails " + d.cases[k.c].label() + " (" +
                             package::verdict_name(k.verdict) + ": " + k.reason +
                             "): its mutants say nothing");
        }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.number == 0; }),
                  entries.end());

    // Stress the survivors, in parallel.
    auto ts = std::chrono::steady_clock::now();
    std::vector<Entry*> survivors;
    for (auto& e : entries)
        if (e.built && !e.killed()) survivors.push_back(&e);
    std::cout << "built " << totals_of(entries).built << " of " << entries.size() << " ("
              << seconds_text(build_s) << "), killed " << totals_of(entries).killed << " ("
              << seconds_text(judge_s) << "); stressing " << survivors.size() << " survivor(s)\n"
              << std::flush;
    package::parallel_for(survivors.size(), o.jobs, [&](size_t i) {
        Entry& e = *survivors[i];
        if (interrupted) return;
        stress_one(e, p, d, o.stress_seconds, mix(o.seed ^ mix(e.number) ^ fnv1a(e.solver)));
    });
    double stress_s = since(ts);

    if (interrupted) {
        std::cout << "interrupted: no report, nothing added\n";
        return 130;
    }
    std::vector<std::string> added;
    if (o.strengthen) {
        std::vector<Entry*> gaps;
        for (auto* e : survivors)
            if (e->told_apart) gaps.push_back(e);
        added = strengthen(gaps, p, d, plan_path, o);
    }

    std::string text =
        report_text(p.name, o, d, entries, solver_names, build_s, judge_s, stress_s, added);
    std::cout << text;
    std::cout << "total " << seconds_text(since(t0)) << "\n";
    if (!o.package.empty()) {
        package::write_text((package_dir / "data-strength.md").string(), text);
    }
    if (!o.report.empty()) package::write_text(o.report, text);
    if (o.strengthen && !added.empty())
        std::cout << added.size() << " case(s) added to " << plan_path << "\n";
    Totals t = totals_of(entries);
    return t.gaps == 0 ? 0 : 1;
}

}  // namespace

void add_mutate_command(CLI::App& app, const ManifestSource& manifest) {
    auto o = std::make_shared<MutateOptions>();
    auto* sub = app.add_subcommand(
        "mutate",
        "Measure the test data: mutants of the accepted solvers judged on the package's cases, "
        "survivors stressed against the reference (status 0: no gap, 1: a gap found)");
    sub->add_option("PROBLEM", o->problem, "The problem (its folder name)")->required();
    sub->add_option("--solver", o->solvers, "Only these accepted solvers (default: all)")
        ->delimiter(',');
    sub->add_option("--source", o->source,
                    "Mutate this source file in place of the accepted solvers");
    sub->add_option("--package", o->package,
                    "An exported package to judge on (default: the plan exported into a scratch "
                    "folder); the report is written into it as data-strength.md");
    sub->add_option("--plan", o->plan,
                    "The test plan (default: problems/PROBLEM/tests.plan); --strengthen adds "
                    "to it");
    std::string names;
    for (const auto& n : mutate::operator_names()) names += (names.empty() ? "" : ", ") + n;
    sub->add_option("--operators", o->operators, "Only these mutation operators (" + names + ")")
        ->delimiter(',');
    sub->add_option("--limit", o->limit,
                    "At most this many mutants per solver, chosen by the seed");
    sub->add_option("--seed", o->seed, "The seed of the choice and of stress (default 1)");
    sub->add_option("-j,--jobs", o->jobs, "Parallel builds and runs (default: half the cores)");
    sub->add_option("--stress-seconds", o->stress_seconds,
                    "Seconds of stress for each survivor (default 10)");
    sub->add_flag("--strengthen", o->strengthen,
                  "Add each gap's shrunk input to the test plan as a new case");
    sub->add_option("--report", o->report, "Also write the report to this file");
    sub->callback([o, manifest] { throw CLI::RuntimeError(mutate_command(*o, manifest())); });
}

}  // namespace setter
