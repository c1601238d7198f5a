/*
 * Writes the results page from facts and results already in memory, reading only the notes and the
 * stress table from disk. write_markdown opens the page and passes the one stream through the
 * section writers in page order, so the order of calls is the order of the text. The tables draw
 * on the same Result objects and mostly show a series by its largest point. A figure that cannot
 * be given becomes a dash or an empty cell, so that rows keep their number of columns.
 */
#include "markdown.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "fit.h"
#include "plot.h"
#include "shapes.h"
#include "text.h"

namespace bench {
namespace {

// Fixed prose: none of its figures is computed here, so a change to the fitting or to the way of
// measuring has to be carried into this text by hand.
const char* const columns_text =
    "Columns: **CPU** is the median user + system time of the finished child (wait4), "
    "**peak RSS** the peak resident set of the program (its own ru_maxrss, the largest of the "
    "runs) at the largest size, **floor** the CPU time of a program that only reads the same input "
    "the same way, "
    "**ratio** CPU / floor at the largest size. **Exponent** is the least-squares slope of log "
    "CPU time against log size over the largest (up to) four sizes that took at least 5 ms, "
    "over all sizes for the constant-time solvers; in brackets the slope that the stated cost "
    "has at the same sizes (n log n at 10⁷ gives 1.06); a fixed part of the work (a table "
    "filled at start) lowers the fitted slope below the stated one. For the exhaustive solver "
    "the size grows by one, not doubling: there the column gives the factor per added element. "
    "⚠ marks a fitted exponent more than 0.3 from the stated one. An empty program of this "
    "build peaks at about 1.5 MiB, one that loads the C++ streams at about 3.5 MiB.\n\n";

const char* const level_text =
    "**Level** is the CPU time, and where one is set the peak memory, that a careful "
    "implementation of the same method reaches on this input at this size on a machine of this "
    "kind (set in the plan, `plan.cpp`, for the shapes that have one): a level to read the "
    "solver's figures against, not a test. **× level** is the solver's figure over the level's: "
    "1.19 is 19 % above it, 0.80 is 20 % below. **Its runs** gives the fastest and the slowest of "
    "the runs whose median is the CPU time: on a busy machine the cache-bound solvers read "
    "slower, and the spread shows how much; the load of the run that measured each row is in "
    "the table at the top.\n\n";

// Printed only when the run's data holds a stress table; the table's own rows come from that file
// as they stand.
const char* const stress_text =
    "## setter stress: instances per second\n\n"
    "`bench/stress_throughput`: `setter stress` on tiny rooms instances (rooms_bsearch "
    "against rooms_formula, n ≤ 10, so two runs per instance) beside the bare loop that only "
    "starts rooms_bsearch on one instance (fork, exec, wait: `bench_spawn`), with one worker and "
    "with every core. Times are wall time; **µs per run** is the wall time over the runs, "
    "**× bare** setter's µs per run over the bare loop's at the same `-j`. Above 1 is what "
    "setter adds to each run (making the instance, reading back and comparing the answers); "
    "below 1, setter starts a run more cheaply than the bare loop's fork (its runner, "
    "`lib/process`, uses vfork).\n\n";

// A file that cannot be opened gives an empty string, just as an empty file does. Callers rely on
// this to leave out the section for optional files.
std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lists one row for each fast series that has a largest point; the others are passed over here and
// still appear in their problem's table.
void headline(std::ofstream& md, const std::vector<Result>& results) {
    md << "## Headline: the fast solvers at their largest size\n\n"
       << "| solver | input | size | CPU | floor (reading style) | ratio |\n"
          "|---|---|---:|---:|---|---:|\n";
    for (const Result& r : results) {
        const Series& s = *r.series;
        const Point* p = r.largest();
        if (!p || !s.fast()) continue;
        md << "| " << s.solver << " | " << s.shape << " | " << p->size << " | "
           << seconds(p->run.cpu) << " | ";
        // A floor can be absent or can itself have failed; both show as a dash.
        if (p->floor && p->floor->ok)
            md << seconds(p->floor->cpu) << " (" << md_escape(floor_of(s.floor).label) << ")";
        else
            md << "—";
        md << " | " << ratio_text(*p) << " |\n";
    }
    md << "\n";
}

// The run that measured a series: the full run, or the later run that names it.
std::string measured_in(const Series& s, const std::vector<LaterRun>& later) {
    // The first later run naming the key wins. fold removes a series measured again from the older
    // runs, so a key is not listed under two runs after folding.
    for (const LaterRun& run : later)
        for (const std::string& key : run.series)
            if (key == s.solver + "/" + s.shape) return "later run, " + run.facts.started;
    return "full run";
}

// The fastest and the slowest of a point's runs: "1.59 – 2.67 s", "" if not recorded.
std::string run_range(const Measure& m) {
    std::istringstream each(m.each);
    std::string one;
    // The low mark starts far above any real time, so the first value replaces it. For
    // "1.59,2.67,1.80" the loop ends with 1.59 and 2.67.
    double lo = 1e300, hi = 0;
    while (std::getline(each, one, ',')) {
        double v = std::strtod(one.c_str(), nullptr);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // The high mark is still 0 when nothing was recorded or when every run read as zero; both give
    // a dash.
    if (hi == 0) return "—";
    // The slowest run picks the number of decimals for the fastest: with a high of 2.67 the low
    // gets two, with 0.5 three, below 0.01 four. Only the high value goes through seconds().
    return fmt(hi < 0.01 ? "%.4f" : hi < 1 ? "%.3f" : "%.2f", lo) + " – " + seconds(hi);
}

// Compares only series that have a level and a largest point. The time level is taken as present
// whenever a level exists, while the memory level is optional.
void against_levels(std::ofstream& md, const std::vector<Result>& results,
                    const std::vector<LaterRun>& later) {
    md << "## Against the levels\n\n"
       << level_text
       << "| solver | input | size | CPU | its runs | level | × level | peak RSS | level | × level "
          "| measured in |\n|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const Result& r : results) {
        const Series& s = *r.series;
        const Point* p = r.largest();
        if (!s.level || !p) continue;
        md << "| " << s.solver << " | " << s.shape << " | " << p->size << " | "
           << seconds(p->run.cpu) << " | " << run_range(p->run) << " | "
           << seconds(s.level->seconds) << " | ";
        // Ratios are given only when the sizes agree: a level set for 1000000 says nothing about a
        // run that ended at 500000.
        bool at_level = s.level->size == p->size;  // else the run stopped short of it
        md << (at_level ? fmt("%.2f", p->run.cpu / s.level->seconds) : "—") << " | "
           << fmt("%.1f MiB", p->run.peak_kib / 1024.0) << " | ";
        // A peak level of 0 means none is set, and the two dashes fill both of its cells.
        // Otherwise 20480 KiB is 20 MiB, and against a level of 16 MiB that reads 1.25.
        if (s.level->peak_mib > 0)
            md << fmt("%.1f MiB", s.level->peak_mib) << " | "
               << (at_level ? fmt("%.2f", p->run.peak_kib / 1024.0 / s.level->peak_mib) : "—");
        else
            md << "— | —";
        md << " | " << measured_in(s, later) << " |\n";
    }
    md << "\n";
}

// Writes one row of the problem's table, eleven cells in both the normal and the failed form. The
// first five describe the series and are the same in either case.
void series_row(std::ofstream& md, const Result& r) {
    const Series& s = *r.series;
    md << "| " << s.solver << " | " << md_escape(s.facts->method) << " | "
       << md_escape(s.facts->cost) << " | " << md_escape(s.facts->memory) << " | " << s.shape
       << " | ";
    const Point* p = r.largest();
    if (!r.skipped.empty() || !p) {
        // The order of the tests matters: back() may be called only once the list of points is
        // known not to be empty.
        std::string why = !r.skipped.empty() ? r.skipped
                          : r.points.empty() ? "no sizes"
                                             : "failed: " + r.points.back().run.failure;
        // The reason takes the cell for the sizes, and five empty cells follow for CPU, peak,
        // floor, ratio and exponent. A cell added to the normal row needs one here too.
        md << md_escape(why) << " | | | | | |\n";
        return;
    }
    // Adding the flags counts the sizes that succeeded. Six good points and a failed seventh show
    // as (6), followed by the failure.
    size_t ok = 0;
    for (const Point& q : r.points) ok += q.run.ok;
    md << s.size_name << ": " << size_text(r.points.front().size) << " … " << size_text(p->size)
       << " (" << ok << ")";
    if (!r.points.back().run.ok) md << ", then failed: " << md_escape(r.points.back().run.failure);
    md << " | " << seconds(p->run.cpu) << " | " << mib(p->run.peak_kib) << " | "
       << (p->floor && p->floor->ok ? seconds(p->floor->cpu) : "—") << " | "
       << (s.fast() ? ratio_text(*p) : "—") << " | " << fit_text(r) << " |\n";
}

// Folds the full list of points away under a summary. Failed points are left out, since their
// failure is told in the table above. The blank lines around the table let Markdown be read inside
// the HTML element.
void every_size(std::ofstream& md, const std::vector<const Result*>& rs) {
    md << "<details><summary>Every size</summary>\n\n"
       << "| solver | input | size | CPU | peak RSS | floor | ratio | answer |\n"
       << "|---|---|---:|---:|---:|---:|---:|---|\n";
    for (const Result* r : rs) {
        for (const Point& p : r->points) {
            if (!p.run.ok) continue;
            md << "| " << r->series->solver << " | " << r->series->shape << " | " << p.size << " | "
               << seconds(p.run.cpu) << " | " << mib(p.run.peak_kib) << " | "
               << (p.floor && p.floor->ok ? seconds(p.floor->cpu) : "—") << " | "
               << (r->series->fast() ? ratio_text(p) : "—") << " | `" << p.run.answer << "` |\n";
        }
    }
    md << "\n</details>\n\n";
}

void problem_section(std::ofstream& md, const std::string& notes_dir, const std::string& problem,
                     const std::vector<const Result*>& rs, bool plots) {
    md << "## " << problem << "\n\n";
    std::string note = constant_note(rs);
    if (!note.empty()) md << note << "\n\n";
    if (plots)
        for (const Panel& p : panels(problem, rs))
            md << "![" << p.title << "](plots/" << p.name << ".png)\n\n";
    md << "Inputs:\n\n";
    std::set<std::string> seen;
    for (const Result* r : rs) {
        const std::string& shape = r->series->shape;
        // Several solvers can share a shape, so it is described once, where it first appears. The
        // count test keeps at() from throwing on a shape that is not in the table.
        if (seen.insert(shape).second && shapes().count(shape))
            md << "- `" << shape << "`: " << shapes().at(shape).what << ".\n";
    }
    md << "\n| solver | method | stated time | stated memory | input | size parameter: sizes | "
          "CPU at largest | peak RSS at largest | floor | ratio | exponent (stated) |\n"
          "|---|---|---|---|---|---|---:|---:|---:|---:|---|\n";
    for (const Result* r : rs) series_row(md, *r);
    // The notes are copied in unescaped, so they may hold Markdown of their own.
    std::string notes = file_text(notes_dir + "/" + problem + ".md");
    if (!notes.empty()) md << "\nNotes:\n\n" << notes;
    md << "\n";
    every_size(md, rs);
}

}  // namespace

void write_markdown(const std::string& out, const std::string& notes_dir,
                    const std::vector<std::string>& problems, const RunFacts& f,
                    const std::vector<LaterRun>& later, const std::vector<Result>& results,
                    bool plots) {
    std::string path = out + "/RESULTS.md";
    std::ofstream md(path);
    md << "# Benchmark results\n\n"
       << "Written by `" << f.command << "`; see [README.md](README.md) "
       << "for what is measured and how.\n\n"
       << "| | |\n|---|---|\n"
       << "| machine | " << f.machine << " |\n"
       << "| system | " << f.system << " |\n"
       << "| compiler | " << f.compiler << " |\n"
       << "| build | " << f.build << " |\n"
       << "| started | " << f.started << ", " << f.minutes << " minutes in all |\n"
       << "| load average (1, 5, 15 min) | " << f.load_start << " at the start, " << f.load_end
       << " at the end |\n"
       << "| runs per point | " << f.runs << ", median of user + system CPU time |\n";
    for (const LaterRun& run : later) {
        md << "| later run, " << run.facts.started << " | " << run.facts.minutes << " minutes, "
           << run.facts.build << "; load average " << run.facts.load_start << " at the start, "
           << run.facts.load_end << " at the end; " << run.facts.runs
           << " runs per point; its series (their rows replace the full run's):";
        for (size_t i = 0; i < run.series.size(); ++i) {
            // Keys have the form solver/shape and are cut at the first slash, so a/b is shown as a
            // (b).
            auto slash = run.series[i].find('/');
            md << (i ? "," : "") << " " << run.series[i].substr(0, slash) << " ("
               << run.series[i].substr(slash + 1) << ")";
        }
        md << " |\n";
    }
    md << "\n" << columns_text;
    headline(md, results);
    against_levels(md, results, later);
    for (const std::string& problem : problems) {
        // A problem without results gets no section, not even a heading, while the order of the
        // others follows the problem list.
        auto rs = of_problem(results, problem);
        if (!rs.empty()) problem_section(md, notes_dir, problem, rs, plots);
    }
    std::string stress = file_text(out + "/data/stress-throughput.md");
    if (!stress.empty()) md << stress_text << stress << "\n";
    // A page that could not be opened leaves the stream failed and turns the writes above into
    // no-ops, so that error comes to light here.
    if (!md) throw std::runtime_error("cannot write " + path);
}

}  // namespace bench
