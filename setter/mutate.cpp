// setter mutate PROBLEM: how strong the package's test data is, measured by
// mutants of its accepted solvers (lib/mutate/measure.h does the measure):
// the options, and the report of what became of each mutant.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>

#include "commands.h"
#include "mutate/measure.h"
#include "mutate/mutants.h"
#include "package/files.h"
#include "package/judge.h"
#include "package/package.h"
#include "programs.h"

namespace fs = std::filesystem;

namespace setter {
namespace {

using mutate::Data;
using mutate::Entry;
using mutate::escaped;
using mutate::Kill;
using mutate::Totals;
using mutate::totals_of;

struct MutateOptions {
    std::string problem;
    mutate::Settings s;  // its jobs 0 until the options are read: half the cores
    std::string report;  // also write the report here
    bool no_sandbox = false;
};

// The operators' names, "arith, compare, ...".
std::string operator_list() {
    std::string names;
    for (const auto& n : mutate::operator_names()) names += (names.empty() ? "" : ", ") + n;
    return names;
}

std::string seconds_text(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

// Text for a table cell: its bars escaped.
std::string md_code(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r;
}

std::string shown_input(const std::string& text) {
    if (text.size() <= 120) return "\"" + escaped(text) + "\"";
    return "\"" + escaped(text.substr(0, 100)) + "...\" (" + std::to_string(text.size()) +
           " bytes)";
}

std::string percent(size_t a, size_t b) {
    if (b == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * static_cast<double>(a) / b);
    return buf;
}

std::string report_text(const std::string& problem, const MutateOptions& o,
                        const mutate::Outcome& out) {
    const Data& d = out.data;
    const std::vector<Entry>& entries = out.entries;
    const std::vector<std::string>& solvers = out.solvers;
    const std::vector<std::string>& added = out.added;
    std::ostringstream r;
    Totals t = totals_of(entries);
    r << "# Data strength: " << problem << "\n\n";
    r << "Mutants of the accepted solvers (";
    for (size_t i = 0; i < solvers.size(); ++i) r << (i ? ", " : "") << "`" << solvers[i] << "`";
    const package::Compiler& built = package::judge_compilers(d.format).front();
    r << "), built as " << built.judge << " builds a submission (`" << built.command()
      << "`) and judged on the package's " << d.cases.size() << " cases (time limit "
      << d.time_limit << " s, memory " << d.memory_mib << " MiB, compared by "
      << d.checker.describe()
      << "), each group stopped at its first failing case; survivors stressed against the "
         "reference for "
      << o.s.stress_seconds << " s each, then judged on " << out.largest_instances
      << " instances of the shapes at their largest sizes. Seed " << o.s.seed;
    if (o.s.limit) r << ", at most " << o.s.limit << " mutants per solver";
    r << ".\n\n";
    size_t non_equivalent = t.killed + t.gaps;
    r << "| made | built | not built | killed | survived | probably equivalent | gaps | kill "
         "rate (of built) | kill rate (of non-equivalent) |\n";
    r << "|---|---|---|---|---|---|---|---|---|\n";
    r << "| " << t.made << " | " << t.built << " | " << t.made - t.built << " | " << t.killed
      << " | " << t.built - t.killed << " | " << t.equivalent << " | " << t.gaps << " | "
      << percent(t.killed, t.built) << " | " << percent(t.killed, non_equivalent) << " |\n\n";
    r << "Time: build " << seconds_text(out.build_seconds) << ", judge "
      << seconds_text(out.judge_seconds) << ", stress and the largest sizes "
      << seconds_text(out.stress_seconds) << " (-j " << o.s.jobs << ").\n\n";
    if (!o.s.sandbox) r << package::sandbox_note(false) << "\n\n";

    // Per operator.
    r << "## By operator\n\n| operator | made | built | killed | survived | probably equivalent "
         "| gaps |\n|---|---|---|---|---|---|---|\n";
    for (const auto& op : mutate::operator_names()) {
        std::vector<Entry> of;
        for (const auto& e : entries)
            if (e.m.op == op) of.push_back(e);
        if (of.empty()) continue;
        Totals k = totals_of(of);
        r << "| " << op << " | " << k.made << " | " << k.built << " | " << k.killed << " | "
          << k.built - k.killed << " | " << k.equivalent << " | " << k.gaps << " |\n";
    }
    r << "\n";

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

    r << "\n## Gaps (survivors that stress or the largest sizes tell apart)\n\n";
    if (t.gaps == 0) r << "None.\n";
    for (const auto& e : entries)
        if (e.built && !e.killed() && e.told_apart)
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << "; " << e.gap_reason
              << (e.at_largest ? "; found at the largest size" : "") << "; shrunk input "
              << shown_input(e.gap_input)
              << (e.gap_literal ? ""
                                : " (gen " + e.gap_shape + " " + std::to_string(e.gap_size) + " " +
                                      std::to_string(e.gap_seed) + ")")
              << (e.disputed.empty() ? "" : "; not added to the plan: " + md_code(e.disputed))
              << "\n";
    r << "\n## Probably equivalent (survivors neither stress nor the largest sizes tell "
         "apart)\n\n";
    if (t.equivalent == 0) r << "None.\n";
    for (const auto& e : entries)
        if (e.built && !e.killed() && !e.told_apart)
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << " (" << e.stress_instances
              << " instances, " << e.largest_instances << " at the largest sizes"
              << (e.stress_disputed == 0
                      ? std::string()
                      : "; told apart only on " + std::to_string(e.stress_disputed) +
                            " that the accepted solvers answer differently, which no package "
                            "can hold")
              << ")\n";
    if (o.s.strengthen) {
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

int mutate_command(MutateOptions o, const manifest::Manifest& m) {
    const manifest::Problem& p = find_problem(m, o.problem);
    if (o.s.jobs < 0) throw UsageError("-j must be positive");
    if (o.s.jobs == 0) o.s.jobs = package::default_jobs();
    o.s.sandbox = !o.no_sandbox;
    if (o.s.sandbox)
        if (std::string no = package::sandbox_refusal("setter mutate"); !no.empty())
            throw UsageError(no);
    if (o.s.stress_seconds < 0) throw UsageError("--stress-seconds must be positive");
    if (o.s.largest_seeds < 0) throw UsageError("--largest-seeds must be positive");
    for (const auto& op : o.s.operators)
        if (std::find(mutate::operator_names().begin(), mutate::operator_names().end(), op) ==
            mutate::operator_names().end()) {
            throw UsageError("no mutation operator named '" + op +
                             "'; the operators are: " + operator_list());
        }

    auto t0 = std::chrono::steady_clock::now();
    catch_interrupts();
    mutate::Outcome out;
    try {
        out = mutate::measure(
            m, p, o.s, [] { return interrupted != 0; }, std::cout);
    } catch (const package::Error& e) {
        throw UsageError(e.what());
    }
    if (out.interrupted || interrupted) {
        std::cout << "interrupted: no report, nothing added\n";
        return 130;
    }
    std::string text = report_text(p.name, o, out);
    std::cout << text;
    std::cout << "total "
              << seconds_text(
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count())
              << "\n";
    if (!o.s.package.empty())
        package::write_text((out.package_dir / "data-strength.md").string(), text);
    if (!o.report.empty()) package::write_text(o.report, text);
    if (o.s.strengthen && !out.added.empty())
        std::cout << out.added.size() << " case(s) added to " << out.plan_path << "\n";
    return totals_of(out.entries).gaps == 0 ? 0 : 1;
}

}  // namespace

void add_mutate_command(CLI::App& app, const ManifestSource& manifest) {
    auto o = std::make_shared<MutateOptions>();
    o->s.jobs = 0;
    auto* sub = app.add_subcommand(
        "mutate",
        "Measure the test data: mutants of the accepted solvers judged on the package's cases, "
        "survivors stressed against the reference and judged at the shapes' largest sizes "
        "(status 0: no gap, 1: a gap found)");
    sub->add_option("PROBLEM", o->problem, "The problem (its folder name)")->required();
    sub->add_option("--solver", o->s.solvers, "Only these accepted solvers (default: all)")
        ->delimiter(',');
    sub->add_option("--source", o->s.source,
                    "Mutate this source file in place of the accepted solvers");
    sub->add_option("--package", o->s.package,
                    "An exported package to judge on (default: the plan exported into a scratch "
                    "folder); the report is written into it as data-strength.md");
    sub->add_option("--plan", o->s.plan,
                    "The test plan (default: problems/PROBLEM/tests.plan); --strengthen adds "
                    "to it");
    sub->add_option("--operators", o->s.operators,
                    "Only these mutation operators (" + operator_list() + ")")
        ->delimiter(',');
    sub->add_option("--limit", o->s.limit,
                    "At most this many mutants per solver, chosen by the seed");
    sub->add_option("--seed", o->s.seed, "The seed of the choice and of stress (default 1)");
    sub->add_option("-j,--jobs", o->s.jobs, "Parallel builds and runs (default: half the cores)");
    sub->add_flag("--no-sandbox", o->no_sandbox,
                  "Judge the mutants unconfined where no judge host's sandbox can start "
                  "(recorded in the report)");
    sub->add_option("--stress-seconds", o->s.stress_seconds,
                    "Seconds of stress for each survivor (default 10)");
    sub->add_option("--largest-seeds", o->s.largest_seeds,
                    "Instances of each shape at its largest size a survivor is judged on after "
                    "stress (default 2)");
    sub->add_flag("--strengthen", o->s.strengthen,
                  "Add each gap's shrunk input to the test plan as a new case");
    sub->add_option("--report", o->report, "Also write the report to this file");
    sub->callback([o, manifest] { throw CLI::RuntimeError(mutate_command(*o, manifest())); });
}

}  // namespace setter
