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
#include "mutate/results.h"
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

// What the command line gives for one run. The parser writes straight into these fields;
// mutate_command then turns the strings and flags into fields of s: shard becomes s.shard and
// s.shards, no_sandbox and no_edge_trials are inverted, no_cache empties s.cache. merge_command
// replaces s as a whole with the settings stored in the shards' results.
struct MutateOptions {
    std::string problem;
    mutate::Settings s;  // its jobs 0 until the options are read: half the cores
    std::string report;  // also write the report here
    std::string shard;   // "K/N"
    std::string results;
    std::vector<std::string> merge;
    bool no_cache = false;
    bool cache_given = false;
    bool no_sandbox = false;
    bool no_edge_trials = false;
};

// The operators' names, "arith, compare, ...".
std::string operator_list() {
    std::string names;
    for (const auto& n : mutate::operator_names()) names += (names.empty() ? "" : ", ") + n;
    return names;
}

// Rounded to a tenth, so a step of 0.04 s shows as "0.0 s".
std::string seconds_text(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

// Text for a table cell: its bars escaped.
std::string md_code(const std::string& s) {
    // A bare bar would end the cell and shift the columns after it: "a||b" becomes "a\|\|b". The
    // other characters pass unchanged.
    std::string r;
    for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r;
}

std::string shown_input(const std::string& text) {
    // The lengths are counted in bytes before escaping, so the shown text can be longer. An input
    // of 120 bytes is shown whole; one of 121 shows its first 100 and then "(121 bytes)".
    if (text.size() <= 120) return "\"" + escaped(text) + "\"";
    return "\"" + escaped(text.substr(0, 100)) + "...\" (" + std::to_string(text.size()) +
           " bytes)";
}

std::string percent(size_t a, size_t b) {
    // With nothing to divide by, the cell shows a dash and no rate. Otherwise 1 of 3 gives
    // "33.3%".
    if (b == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", 100.0 * static_cast<double>(a) / b);
    return buf;
}

// A ratio of times: "12.5x".
std::string ratio_text(double ratio) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fx", ratio);
    return buf;
}

// Status 1 for a gap a case can show: one in the answers, or a slow gap past the time limit.
int status_of(const std::vector<Entry>& entries) {
    // slow_left counts the slow gaps the time limit cannot show, so they are taken off again: 0
    // gaps, 3 slow gaps and 2 of them left give 1, hence status 1; with all 3 left the status is
    // 0.
    Totals t = totals_of(entries);
    return t.gaps + t.slow_gaps - t.slow_left == 0 ? 0 : 1;
}

// "; the binary of tiny #3" for a mutant judged as an earlier one.
std::string same_as(const Entry& e) {
    return e.same_as.empty() ? "" : "; the binary of " + e.same_as;
}

// A path as a report shows it: from the current folder when it lies below it,
// so that a report kept in the tree names no folder of one machine.
std::string shown_path(const std::string& path) {
    std::error_code ec;
    // With /w as the current folder, /w/build/c becomes build/c. A path outside it would start
    // with "..", and then the text is returned as it was given, as it is when the relative path
    // cannot be worked out.
    fs::path rel = fs::proximate(path, fs::current_path(ec), ec);
    if (ec || rel.empty() || *rel.begin() == "..") return path;
    return rel.string();
}

// How far each survivor's stress got in its seconds: the wall clock decides
// it, so it stands with the times, and a report's other sections are the same
// from run to run (a cached re-run's and a fresh one's alike).
std::string stress_reach_text(const MutateOptions& o, const mutate::Outcome& out) {
    std::vector<long> reach;
    std::vector<const Entry*> disputed;
    for (const auto& e : out.entries) {
        // Only mutants that were really put through stress count. Those not built, identical to
        // the solver's binary, killed by a case or never stressed would pull the range and the
        // median down with meaningless zeros.
        if (!e.built || e.compiler_equivalent || e.killed() || !e.trial.stressed) continue;
        reach.push_back(e.trial.stress_instances);
        // A mutant that was also told apart on an undisputed instance, or found slow, already
        // stands in a gap section, so it is not named here as told apart only by disputed ones.
        if (e.trial.stress_disputed && !e.trial.told_apart && !e.trial.slow) disputed.push_back(&e);
    }
    std::ostringstream r;
    // With no stressed survivor there is nothing to summarize; returning here also keeps front()
    // and back() off an empty vector.
    if (reach.empty()) return "";
    std::sort(reach.begin(), reach.end());
    // Sorting has made the first and last elements the least and the most. For an even count the
    // median is the upper of the two middle values: 3, 5, 8, 9 gives 8.
    r << "Stress: " << reach.size() << " survivor(s) met " << reach.front() << " to "
      << reach.back() << " instances each in their " << o.s.stress_seconds << " s (median "
      << reach[reach.size() / 2] << ").";
    if (!disputed.empty()) {
        r << " Told apart only on instances the accepted solvers answer differently, which no "
             "package can hold:";
        for (size_t i = 0; i < disputed.size(); ++i)
            r << (i ? "," : "") << " " << disputed[i]->id() << " ("
              << disputed[i]->trial.stress_disputed << ")";
    }
    r << "\n\n";
    return r.str();
}

// The closing section, the one part of a report that changes from run to
// run: the steps' times, what the cache gave, the costliest operators and cases.
std::string time_text(const MutateOptions& o, const mutate::Outcome& out, size_t merged) {
    // The text is put together from figures the outcome already holds; nothing is timed here.
    // report_text appends it last, so two reports of the same run settings can be compared down to
    // this heading.
    std::ostringstream r;
    r << "\n## Where the time goes\n\n";
    r << "Time: export of the package " << seconds_text(out.export_seconds) << ", build "
      << seconds_text(out.build_seconds) << ", judge " << seconds_text(out.judge_seconds)
      << ", coverage of the solvers' lines " << seconds_text(out.coverage_seconds)
      << ", stress, the edge trials and the largest sizes " << seconds_text(out.stress_seconds)
      << " (of it the making and answering of the edge trials "
      << seconds_text(out.edge_answer_seconds) << ", the reference's answers at the largest sizes "
      << seconds_text(out.largest_answer_seconds) << ")";
    // merged is 0 for a run of its own and the number of results files for a merge. Summed shard
    // times belong to no single -j, so the jobs are named only for a run of its own.
    if (merged)
        r << ", each summed over the " << merged << " shards";
    else
        r << ", -j " << o.s.jobs;
    r << ".\n\n";
    const auto& c = out.cache;
    // An empty cache folder is the sign of a run without a cache, and then the counts of cached
    // results are left out of the text.
    if (out.cache_dir.empty())
        r << "Cache: none (--no-cache): all " << c.verdicts << " verdicts judged.\n\n";
    else
        r << "Cache (" << shown_path(out.cache_dir) << "): " << c.verdicts_cached << " of "
          << c.verdicts << " verdicts came from it, " << c.trials_cached << " of " << c.trials
          << " survivors' stress and largest-size trials, " << c.builds_cached << " of " << c.builds
          << " builds, " << c.coverage_cached << " of " << c.coverage << " solvers' line coverage; "
          << c.verdicts - c.verdicts_cached << " verdict(s) judged.\n\n";
    r << stress_reach_text(o, out);
    // Seconds of work per operator, each mutant's own (the jobs' sum, not wall time).
    struct Cost {
        // One row of the table: the number of mutants and the seconds of their steps. all() adds
        // up the five steps, and is both the sort key and the last column.
        size_t mutants = 0;
        mutate::Costs s;
        double all() const { return s.build + s.judge + s.stress + s.edges + s.largest; }
    };
    std::map<std::string, Cost> by_op;
    Cost all;
    for (const auto& e : out.entries) {
        // Each entry is added twice, to its operator's row and to the grand total. Indexing the
        // map makes a zeroed row when an operator is first met, so operators without mutants get
        // no row.
        for (Cost* k : {&by_op[e.m.op], &all}) {
            ++k->mutants;
            k->s.build += e.cost.build;
            k->s.judge += e.cost.judge;
            k->s.stress += e.cost.stress;
            k->s.edges += e.cost.edges;
            k->s.largest += e.cost.largest;
        }
    }
    // A map cannot be ordered by cost, so its rows are copied to a vector. They arrive in order of
    // name, and the stable sort keeps that order between rows of equal cost.
    std::vector<std::pair<std::string, Cost>> ops(by_op.begin(), by_op.end());
    std::stable_sort(ops.begin(), ops.end(),
                     [](const auto& a, const auto& b) { return a.second.all() > b.second.all(); });
    // Added after the sort on purpose: the total is at least as large as each row and would
    // otherwise move to the top of the table.
    ops.push_back({"all", all});
    r << "Work per operator, the costliest first (seconds summed over the jobs):\n\n"
         "| operator | mutants | build | judge | stress | edge trials | largest sizes | all |\n"
         "|---|---|---|---|---|---|---|---|\n";
    for (const auto& [op, k] : ops)
        r << "| " << op << " | " << k.mutants << " | " << seconds_text(k.s.build) << " | "
          << seconds_text(k.s.judge) << " | " << seconds_text(k.s.stress) << " | "
          << seconds_text(k.s.edges) << " | " << seconds_text(k.s.largest) << " | "
          << seconds_text(k.all()) << " |\n";
    // Indices are sorted, not the costs themselves, because the same index finds the case's label
    // in out.data.cases. case_costs must therefore stay parallel to the cases.
    std::vector<size_t> cases;
    for (size_t i = 0; i < out.case_costs.size(); ++i)
        if (out.case_costs[i].runs) cases.push_back(i);
    // Cases of equal time keep their order in the package, thanks to the stable sort over
    // ascending indices.
    std::stable_sort(cases.begin(), cases.end(), [&](size_t a, size_t b) {
        return out.case_costs[a].seconds > out.case_costs[b].seconds;
    });
    // Cut only after sorting, so that the ten that remain are the costliest. Cases without a run
    // were never entered, so a run answered wholly from the cache can leave the list empty.
    if (cases.size() > 10) cases.resize(10);
    r << "\nThe costliest cases to judge on (this run's runs of mutants, wall time):\n\n";
    if (cases.empty())
        r << "None: no case was run.\n";
    else
        r << "| case | runs | seconds |\n|---|---|---|\n";
    for (size_t i : cases)
        r << "| " << out.data.cases[i].label() << " | " << out.case_costs[i].runs << " | "
          << seconds_text(out.case_costs[i].seconds) << " |\n";
    return r.str();
}

// The survivors on lines no case executes, and those lines, solver by
// solver, each with its class and the mutants on it.
std::string lines_text(const mutate::Outcome& out) {
    std::ostringstream r;
    r << "\n## Not reached (survivors on lines no case executes)\n\n";
    // Counted in the loop, since the section needs a "None." when no entry qualifies and the
    // entries are walked only once.
    size_t listed = 0;
    for (const auto& e : out.entries)
        if (e.not_reached()) {
            ++listed;
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << " ("
              << e.trial.largest_instances << " instances at the largest sizes)" << same_as(e)
              << "\n";
        }
    if (listed == 0) r << "None.\n";
    r << "\n## Lines no case executes\n";
    for (const auto& name : out.solvers) {
        // A solver may have no coverage entry at all, or one that says why the measuring failed.
        // Both print "not measured", the second with its reason, and go on to the next solver, so
        // the entry is dereferenced only when it exists.
        auto at = out.coverage.find(name);
        if (at == out.coverage.end() || !at->second.measured) {
            r << "\n- " << name << ": not measured"
              << (at == out.coverage.end() ? "" : " (" + md_code(at->second.why_not) + ")")
              << "; no mutant of it is counted not reached.\n";
            continue;
        }
        const mutate::Coverage& c = at->second;
        // A measured solver with an empty list is good news, and is told apart from an unmeasured
        // one, whose list says nothing.
        if (c.unexecuted.empty()) {
            r << "\n- " << name << ": none; the cases execute every line with code.\n";
            continue;
        }
        size_t refusals = 0;
        // The flag adds as 0 or 1. With 5 unexecuted lines and 2 on a refusal path, the text says
        // 2 and, by subtraction, 3 not executed; only the latter point at a case the data lacks.
        for (const auto& l : c.unexecuted) refusals += l.refusal;
        r << "\n"
          << name << ": " << c.unexecuted.size() << " line(s), " << refusals
          << " of them on a refusal path (no valid input takes one), "
          << c.unexecuted.size() - refusals
          << " not executed (a case that takes one is missing from the data).\n\n"
             "| line | class | text | mutants on it |\n|---|---|---|---|\n";
        for (const auto& l : c.unexecuted) {
            std::string on;
            // Mutants are matched by solver and line number together, since two solvers share line
            // numbers. They are listed by number alone, as in "#3, #7", because the table already
            // stands under the solver's name.
            for (const auto& e : out.entries)
                if (e.solver == name && e.m.line == l.number)
                    on += (on.empty() ? "#" : ", #") + std::to_string(e.number);
            r << "| " << l.number << " | " << (l.refusal ? "refusal path" : "not executed")
              << " | `" << md_code(l.text) << "` | " << (on.empty() ? "-" : on) << " |\n";
        }
    }
    return r.str();
}

// The edge trials each survivor was given, and the most of them one met: a
// survivor meets those the accepted solvers answer as the reference, up to
// its gap.
std::string edge_trials_text(const mutate::Outcome& out) {
    long most = 0;
    // The maximum over the survivors, not a sum. Mutants that met no edge trial hold no larger
    // count, so they need no filter.
    for (const auto& e : out.entries) most = std::max(most, e.trial.edge_instances);
    // The total made decides the wording: without edge trials, whether switched off or none made,
    // the sentence about their sizes would be misleading.
    if (out.edge_instances == 0) return "no edge trials";
    return std::to_string(out.edge_instances) +
           " edge trials (edge-heavy instances of every shape at sizes 1, 2, 4, ... up to " +
           std::to_string(mutate::kEdgeFineTop) + ", then " +
           std::to_string(mutate::kEdgeCoarseStep) + " times larger each up to " +
           std::to_string(mutate::kEdgeDoublingTop) +
           " and at the largest size; each survivor met " + std::to_string(most) +
           " of them, or fewer up to its gap)";
}

// Turns a finished outcome into the Markdown report, for a run of its own and for merged shards
// alike. It judges nothing and changes nothing: totals_of gives the counts, the predicates of
// Entry sort the mutants into sections, and the times come last through time_text. Indices kept in
// the entries refer to out.data.cases, so both must come from the same outcome.
std::string report_text(const std::string& problem, const MutateOptions& o,
                        const mutate::Outcome& out, size_t merged = 0) {
    const Data& d = out.data;
    const std::vector<Entry>& entries = out.entries;
    const std::vector<std::string>& solvers = out.solvers;
    const std::vector<std::string>& added = out.added;
    std::ostringstream r;
    Totals t = totals_of(entries);
    // Filled before the header, since the note on "not reached" below must say which solvers had
    // no line data, and chooses its wording by whether this is empty.
    std::string unmeasured;  // the solvers whose lines were not measured, and why
    for (const auto& [name, c] : out.coverage)
        if (!c.measured) unmeasured += (unmeasured.empty() ? "" : "; ") + md_code(c.why_not);
    r << "# Data strength: " << problem << "\n\n";
    r << "Mutants of the accepted solvers (";
    for (size_t i = 0; i < solvers.size(); ++i) r << (i ? ", " : "") << "`" << solvers[i] << "`";
    // The first of the judge's compilers for the package's format is named as the one used for the
    // builds.
    const package::Compiler& built = package::judge_compilers(d.format).front();
    r << "), built as " << built.judge << " builds a submission (`" << built.command()
      << "`) and judged on the package's " << d.cases.size() << " cases (time limit "
      << d.time_limit << " s, memory " << d.memory_mib << " MiB, compared by "
      << d.checker.describe()
      << "), each group stopped at its first failing case; survivors stressed against the "
         "reference for "
      << o.s.stress_seconds << " s each, then judged on " << edge_trials_text(out) << ", then on "
      << out.largest_instances << " instances of the shapes at their largest sizes. Seed "
      << o.s.seed;
    if (o.s.limit) r << ", at most " << o.s.limit << " mutants per solver";
    r << ".\n\n";
    // The denominator of the second rate leaves out survivors that nothing told apart. With 90
    // built, 80 killed, 2 gaps and 1 slow gap, the rates are 80/90 = 88.9% and 80/83 = 96.4%.
    size_t non_equivalent = t.killed + t.gaps + t.slow_gaps;
    r << "| made | built | not built | killed | survived | compiler-equivalent | probably "
         "equivalent | not reached | gaps | slow gaps | slow gaps left | kill rate (of built) | "
         "kill rate (of non-equivalent) |\n";
    r << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // Two columns are derived: not built is made less built, and survived is built less killed.
    // Survived therefore still includes the compiler-equivalent mutants, although these were not
    // judged.
    r << "| " << t.made << " | " << t.built << " | " << t.made - t.built << " | " << t.killed
      << " | " << t.built - t.killed << " | " << t.compiler_equivalent << " | " << t.equivalent
      << " | " << t.not_reached << " | " << t.gaps << " | " << t.slow_gaps << " | " << t.slow_left
      << " | " << percent(t.killed, t.built) << " | " << percent(t.killed, non_equivalent)
      << " |\n\n";
    r << "Compiler-equivalent: built to the very bytes of the solver's own binary, so not "
         "judged. "
      << t.duplicates
      << " mutant(s) built to the binary of an earlier one and share its verdicts, judged once."
         "\n\n";
    r << "Not reached: survivors that nothing tells apart, on a line no case executes (";
    if (unmeasured.empty())
        r << "each solver built with `g++ -O0 --coverage` and run on every case";
    else
        r << "lines not measured for " << unmeasured;
    r << "); like the probably equivalent they are not in the kill rate of the non-equivalent "
         "(killed over killed, gaps and slow gaps), but a case that executes their line may "
         "kill them.\n\n";
    if (!o.s.sandbox) r << package::sandbox_note(false) << "\n\n";

    // Per operator.
    r << "## By operator\n\n| operator | made | built | killed | survived | compiler-equivalent "
         "| probably equivalent | not reached | gaps | slow gaps |\n"
         "|---|---|---|---|---|---|---|---|---|---|\n";
    // The rows follow the order of operator_names(), not the order of the entries, so tables of
    // different runs line up. Copying the entries of one operator lets totals_of count them by the
    // same rules as the whole.
    for (const auto& op : mutate::operator_names()) {
        std::vector<Entry> of;
        for (const auto& e : entries)
            if (e.m.op == op) of.push_back(e);
        // An operator with no mutant here, perhaps excluded by --operators, gets no row.
        if (of.empty()) continue;
        Totals k = totals_of(of);
        r << "| " << op << " | " << k.made << " | " << k.built << " | " << k.killed << " | "
          << k.built - k.killed << " | " << k.compiler_equivalent << " | " << k.equivalent << " | "
          << k.not_reached << " | " << k.gaps << " | " << k.slow_gaps << " |\n";
    }
    r << "\n";

    // Per solver and operator.
    r << "## By solver and operator\n\n| solver | operator | built | killed | "
         "compiler-equivalent | probably equivalent | not reached | gaps | slow gaps |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& s : solvers)
        for (const auto& op : mutate::operator_names()) {
            std::vector<Entry> of;
            for (const auto& e : entries)
                if (e.solver == s && e.m.op == op) of.push_back(e);
            Totals k = totals_of(of);
            // This table has no "made" column, so a pair whose mutants all failed to build is left
            // out, although the operator table above still counts those mutants as made.
            if (k.built)
                r << "| " << s << " | " << op << " | " << k.built << " | " << k.killed << " | "
                  << k.compiler_equivalent << " | " << k.equivalent << " | " << k.not_reached
                  << " | " << k.gaps << " | " << k.slow_gaps << " |\n";
        }

    // Unique kills per group.
    r << "\n## Kills only one group makes\n\n| group | mutants it kills | of them no other "
         "group kills |\n|---|---|---|\n";
    // killed_by maps a group's name to its kill. A mutant with both groups in the map counts for
    // each but is unique to neither; one with "secret" alone adds to both numbers of the secret
    // row.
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
    // One case is credited per mutant, the sample kill before the secret one. Killed by case 1 of
    // the samples and case 7 of the secret ones, a mutant counts for case 1 only, so the column
    // adds up to the killed mutants.
    for (const auto& e : entries)
        if (e.killed()) {
            // killed() has to mean that at least one of the two groups is in the map: without a
            // sample kill, at("secret") throws if that key is absent too. A third group would need
            // a branch here and in the table of killed mutants.
            size_t c = e.killed_by.count("sample") ? e.killed_by.at("sample").c
                                                   : e.killed_by.at("secret").c;
            ++first_counts[c];
        }
    r << "\n## First killing case\n\n| case | mutants it kills first |\n|---|---|\n";
    // The map is ordered by case index, so the rows come in the package's order, not by count.
    for (const auto& [c, n] : first_counts) r << "| " << d.cases[c].label() << " | " << n << " |\n";

    r << "\n## Gaps (survivors that stress, the edge trials or the largest sizes tell apart)\n\n";
    if (t.gaps == 0) r << "None.\n";
    // A gap shows its shrunk input, and unless the input is a literal also the arguments of gen
    // that make it: shape S at size 8 with seed 3 from the edge trials reads "(gen S 8 3 edges)".
    // The last word matters, since the same three values without it mean another kind of instance.
    for (const auto& e : entries)
        if (e.gap()) {
            const mutate::TrialOutcome& g = e.trial;
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << "; " << g.gap_reason
              << (g.at_largest ? "; found at the largest size" : "")
              << (g.at_edges ? "; found by the edge trials" : "") << "; shrunk input "
              << shown_input(g.gap_input)
              << (g.gap_literal
                      ? ""
                      : " (gen " + g.gap_shape + " " + std::to_string(g.gap_size) + " " +
                            std::to_string(g.gap_seed) + (g.gap_edges ? " edges" : "") + ")")
              << same_as(e)
              << (e.disputed.empty() ? "" : "; not added to the plan: " + md_code(e.disputed))
              << "\n";
        }
    r << "\n## Slow gaps (survivors with every answer right, at least " << mutate::kSlowRatio
      << "x their original's CPU time on an instance of the largest sizes)\n\n";
    if (t.slow_gaps == 0) r << "None.\n";
    // Slow gaps name the instance by its gen arguments and do not print the input, which at the
    // largest sizes would be far too long. The wording on the limit tells a gap a case can show
    // from one that stays slow but within it.
    for (const auto& e : entries)
        if (e.slow_gap()) {
            const mutate::TrialOutcome& g = e.trial;
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << "; " << g.gap_reason
              << " at gen " << g.gap_shape << " " << g.gap_size << " " << g.gap_seed
              << "; slower by " << ratio_text(g.slow_ratio())
              << (g.slow_over_limit
                      ? ", past the time limit: a case shows it"
                      : ", under the limit (or within " + ratio_text(mutate::kSlowLimitMargin) +
                            " of it): the limit cannot show it")
              << same_as(e)
              << (e.disputed.empty() ? "" : "; not added to the plan: " + md_code(e.disputed))
              << "\n";
        }
    r << "\n## Probably equivalent (survivors neither stress, the edge trials nor the largest "
         "sizes tell apart)\n\n";
    if (t.equivalent == 0) r << "None.\n";
    // What remains when the other sections have taken theirs. Survivors on unexecuted lines are
    // left out here because lines_text lists them next; dropping that test would print them twice.
    for (const auto& e : entries)
        if (e.built && !e.compiler_equivalent && !e.killed() && !e.trial.told_apart &&
            !e.trial.slow && !e.not_reached())
            r << "- " << e.id() << ": " << md_code(e.m.describe()) << " (" << e.trial.edge_instances
              << " edge trials, " << e.trial.largest_instances << " instances at the largest sizes)"
              << same_as(e) << "\n";
    r << lines_text(out);
    r << "\n## Compiler-equivalent (built to the solver's own binary)\n\n";
    if (t.compiler_equivalent == 0) r << "None.\n";
    for (const auto& e : entries)
        if (e.compiler_equivalent) r << "- " << e.id() << ": " << md_code(e.m.describe()) << "\n";
    // The heading appears only when cases were asked for, so that "None." means strengthening was
    // tried and added nothing, not that it was off.
    if (o.s.strengthen) {
        r << "\n## Cases added to the plan\n\n";
        if (added.empty()) r << "None.\n";
        for (const auto& a : added) r << "- " << a << "\n";
    }
    r << "\n## Killed mutants\n\n| mutant | change | first killing case | verdict |\n"
         "|---|---|---|---|\n";
    for (const auto& e : entries) {
        if (!e.killed()) continue;
        // The same choice, sample before secret, as in the counts of first killing cases; the two
        // must agree or the tables would contradict each other.
        const Kill& k =
            e.killed_by.count("sample") ? e.killed_by.at("sample") : e.killed_by.at("secret");
        r << "| " << e.id() << " | " << md_code(e.m.describe()) << " | " << d.cases[k.c].label()
          << " | " << package::verdict_name(k.verdict) << same_as(e) << " |\n";
    }
    r << "\n## Not built\n\n";
    if (t.made == t.built) r << "None.\n";
    for (const auto& e : entries)
        if (!e.built) r << "- " << e.id() << ": " << md_code(e.m.describe()) << "\n";
    r << time_text(o, out, merged);
    return r.str();
}

// "K/N" with 1 <= K <= N.
std::pair<size_t, size_t> shard_of(const std::string& text) {
    size_t k = 0, n = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "2/4" converts two fields and passes, "2/4x" converts
    // three and "2" only one, so both are refused. "0/0" fails on k < 1, and "1/0" on k > n.
    if (std::sscanf(text.c_str(), "%zu/%zu%c", &k, &n, &rest) != 2 || k < 1 || k > n)
        throw UsageError("--shard " + text + ": give K/N, 1 <= K <= N");
    return {k, n};
}

// The shards' results files merged into one run's report (and its cases).
int merge_command(MutateOptions& o, const manifest::Problem& p) {
    // Files are read one by one and their faults collected, so that a single run names each
    // unreadable file and each one of another problem. Nothing is merged until the list of faults
    // is empty.
    std::vector<mutate::Results> shards;
    std::string faults;
    for (const auto& f : o.merge) {
        try {
            shards.push_back(mutate::read_results(f));
            if (shards.back().problem != p.name)
                faults +=
                    f + ": the results of " + shards.back().problem + ", not of " + p.name + "\n";
        } catch (const package::Error& e) {
            faults += std::string(e.what()) + "\n";
        }
    }
    // Each fault ended with a newline; the last is cut off because main adds its own.
    if (!faults.empty()) throw UsageError(faults.substr(0, faults.size() - 1));
    mutate::Results r;
    try {
        r = mutate::merge_results(shards, o.merge);
    } catch (const package::Error& e) {
        throw UsageError(e.what());
    }
    // Taken out before o.s is overwritten. The report must state the seed, the limits and the
    // stress seconds the shards ran with, but whether to add cases, and to which plan, is decided
    // by the merge's own command line.
    bool strengthen = o.s.strengthen;
    std::string plan = o.s.plan;
    o.s = r.settings;
    o.s.strengthen = strengthen;
    // Without --plan the path recorded in the merged outcome stands. It has to be set before
    // strengthen, which is given the outcome.
    if (!plan.empty()) r.outcome.plan_path = plan;
    if (strengthen) {
        try {
            mutate::strengthen(r.outcome, p, o.s);
        } catch (const package::Error& e) {
            throw UsageError(e.what());
        }
    }
    // Built after strengthen, so that the section on added cases and the notes on disputed ones
    // describe what was just done.
    std::string text = report_text(p.name, o, r.outcome, shards.size());
    std::cout << text;
    if (!o.report.empty()) package::write_text(o.report, text);
    if (strengthen && !r.outcome.added.empty())
        std::cout << r.outcome.added.size() << " case(s) added to " << r.outcome.plan_path << "\n";
    return status_of(r.outcome.entries);
}

// Checks the options first, so that a usage error costs no build, then takes one of three ways: a
// merge, which only reads results; a shard, which writes results and leaves the verdict open; or a
// whole run with its report. The options come by value because they are completed here.
int mutate_command(MutateOptions o, const manifest::Manifest& m) {
    const manifest::Problem& p = find_problem(m, o.problem);
    if (o.s.jobs < 0) throw UsageError("-j must be positive");
    // 0 stands for "not given", so an explicit -j 0 also gets the default.
    if (o.s.jobs == 0) o.s.jobs = package::default_jobs();
    o.s.sandbox = !o.no_sandbox;
    o.s.edge_trials = !o.no_edge_trials;
    // A nonempty refusal is the reason the sandbox cannot be used, and ends the command before
    // anything is built. --no-sandbox skips the question, and the report then carries a note.
    if (o.s.sandbox)
        if (std::string no = package::sandbox_refusal("mutate"); !no.empty()) throw UsageError(no);
    if (o.s.stress_seconds < 0) throw UsageError("--stress-seconds must be positive");
    if (o.s.largest_seeds < 0) throw UsageError("--largest-seeds must be positive");
    // Checked by name here because a misspelt operator could otherwise just match nothing.
    for (const auto& op : o.s.operators)
        if (std::find(mutate::operator_names().begin(), mutate::operator_names().end(), op) ==
            mutate::operator_names().end()) {
            throw UsageError("no mutation operator named '" + op +
                             "'; the operators are: " + operator_list());
        }
    // Handled before the cache and the interrupt handling are set up, since a merge measures
    // nothing.
    if (!o.merge.empty()) {
        if (!o.shard.empty() || !o.results.empty())
            throw UsageError("--merge takes the shards' results: no --shard or --results with it");
        return merge_command(o, p);
    }
    if (!o.shard.empty()) {
        // Fills both numbers at once. s.shards then also serves as the flag of a sharded run,
        // which is why its K/N needs N of at least 1.
        std::tie(o.s.shard, o.s.shards) = shard_of(o.shard);
        if (o.results.empty()) throw UsageError("--shard K/N needs --results FILE");
        // One shard knows only its own gaps, so adding cases has to wait until the shards' results
        // are together.
        if (o.s.strengthen)
            throw UsageError("--strengthen goes with --merge, which sees every shard's gaps");
    }
    if (o.no_cache && o.cache_given) throw UsageError("--cache and --no-cache: give one of them");
    // The default folder lies beside the manifest that was loaded: build/solvers.json gives
    // build/mutate-cache. An explicit --cache is kept as given.
    if (!o.no_cache && o.s.cache.empty())
        o.s.cache = (fs::path(m.path).parent_path() / "mutate-cache").string();
    if (o.no_cache) o.s.cache.clear();

    auto t0 = std::chrono::steady_clock::now();
    // Must come before measure, which is handed a question to ask about the flag and so can stop
    // early by itself, with no exception.
    catch_interrupts();
    mutate::Outcome out;
    try {
        out = mutate::measure(
            m, p, o.s, [] { return interrupted != 0; }, std::cout);
    } catch (const package::Error& e) {
        throw UsageError(e.what());
    }
    // The flag is tested as well as the outcome, since an interrupt may arrive after measure last
    // asked. Returning here keeps partial results out of the --results file and the reports; 130
    // is the shell's usual status for an interrupt, 128 + 2.
    if (out.interrupted || interrupted) {
        std::cout << "interrupted: no report, nothing added\n";
        return 130;
    }
    // Written before the split below, so a whole run can save its results too, not only a shard.
    if (!o.results.empty()) mutate::write_results(o.results, {p.name, o.s, out});
    if (o.s.shards) {
        // A shard checks nothing by itself: the merge gives the verdict.
        Totals t = totals_of(out.entries);
        // The gaps are printed but do not change the status: a shard with 3 gaps still returns 0,
        // and the merge's status tells of them.
        std::cout << "shard " << o.s.shard << "/" << o.s.shards << ": " << t.made
                  << " mutants, killed " << t.killed << ", gaps " << t.gaps << "; results in "
                  << o.results << "\n";
        return 0;
    }
    std::string text = report_text(p.name, o, out);
    std::cout << text;
    // Printed apart from text, so the total reaches the terminal but not the files written below.
    std::cout << "total "
              << seconds_text(
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count())
              << "\n";
    // Only a package the user named gets the report; a scratch export would not keep it.
    if (!o.s.package.empty())
        package::write_text((out.package_dir / "data-strength.md").string(), text);
    if (!o.report.empty()) package::write_text(o.report, text);
    if (o.s.strengthen && !out.added.empty())
        std::cout << out.added.size() << " case(s) added to " << out.plan_path << "\n";
    return status_of(out.entries);
}

}  // namespace

// Declares the subcommand and ties its options to one MutateOptions. Nothing is checked or run
// until the parser calls the callback at the end.
void add_mutate_command(CLI::App& app, const ManifestSource& manifest) {
    // Shared ownership because the parser keeps references to the fields and fills them after this
    // function has returned. The callbacks hold copies of the pointer, which keep the object
    // alive; a local object would dangle.
    auto o = std::make_shared<MutateOptions>();
    o->s.jobs = 0;
    auto* sub = app.add_subcommand(
        "mutate",
        "Measure the test data: mutants of the accepted solvers judged on the package's cases, "
        "survivors stressed against the reference, judged on edge-heavy instances of every shape "
        "and at the shapes' largest sizes (status 0: no gap, 1: a gap found, or a slow gap past "
        "the time limit)");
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
                    "stress and the edge trials, and edge trials there for a shape past " +
                        std::to_string(mutate::kEdgeDoublingTop) + " (default 2)");
    sub->add_flag("--no-edge-trials", o->no_edge_trials,
                  "Judge the survivors without the edge trials: stress, then the largest sizes");
    sub->add_flag("--strengthen", o->s.strengthen,
                  "Add each gap's shrunk input to the test plan as a new case");
    sub->add_option("--report", o->report, "Also write the report to this file");
    // The hook records that the option was given at all, so that mutate_command can refuse --cache
    // together with --no-cache.
    sub->add_option("--cache", o->s.cache,
                    "The folder of the results kept between runs (default: mutate-cache beside "
                    "the manifest, in the build folder)")
        ->each([o](const std::string&) { o->cache_given = true; });
    sub->add_flag("--no-cache", o->no_cache, "Neither use nor keep results between runs");
    sub->add_option("--cache-mib", o->s.cache_mib,
                    "The cache's size bound in MiB, the least recently used go first (default "
                    "512)");
    sub->add_option("--shard", o->shard,
                    "K/N: judge only the K-th of N shares of the mutants (by their index) and "
                    "write the results to --results; status 0 once written");
    sub->add_option("--results", o->results, "Write the run's results to this file, for --merge");
    sub->add_option("--merge", o->merge,
                    "The report (and --strengthen's cases) of the shards' results files, as one "
                    "run's");
    // manifest() is called inside the callback, so registering the command or asking for its help
    // reads no manifest. The status leaves as an exception, which main turns into the exit code; a
    // UsageError thrown inside passes through instead and ends as status 2.
    sub->callback([o, manifest] { throw CLI::RuntimeError(mutate_command(*o, manifest())); });
}

}  // namespace setter
