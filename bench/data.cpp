/*
 * Writes measurement results and run facts as tab-separated text and reads them back into the same
 * structures. The writer and the reader of points agree on nine columns, with a dash for a missing
 * value and a prefixed reason in the last column for a skip or a failure. Reading starts from the
 * caller's series, picks the rows that carry their solver and shape, and keeps pointers to those
 * series. Run facts pass through tables of member pointers, so one table serves both directions.
 */
#include "data.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "text.h"

namespace bench {
namespace {

const char* const columns =
    "# solver\tshape\tsize\tcpu_s\tpeak_kib\tfloor_cpu_s\tfloor_peak_kib\tcpu_each\tanswer\n"
    "# (a point that failed, or a series that did not run, has cpu_s - and its reason as the "
    "answer)\n";

// The fields of data/run.tsv, one "key<TAB>value" line each.
const std::pair<const char*, std::string RunFacts::*> fact_keys[] = {
    {"command", &RunFacts::command},   {"machine", &RunFacts::machine},
    {"system", &RunFacts::system},     {"compiler", &RunFacts::compiler},
    {"build", &RunFacts::build},       {"started", &RunFacts::started},
    {"minutes", &RunFacts::minutes},   {"load_start", &RunFacts::load_start},
    {"load_end", &RunFacts::load_end}, {"runs", &RunFacts::runs},
    {"only", &RunFacts::only},
};

// The columns of data/later-runs.tsv before its last, the series.
std::string RunFacts::*const later_columns[] = {
    &RunFacts::started,    &RunFacts::minutes,  &RunFacts::build,
    &RunFacts::load_start, &RunFacts::load_end, &RunFacts::runs,
};
// The series list follows these six columns, so a row of that file has seven cells.
const size_t later_count = sizeof later_columns / sizeof later_columns[0];

// An empty cell between two tabs is kept, so later cells stay in their columns: "a<TAB><TAB>b"
// gives three cells.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

// A tab or newline inside a value would split its row, so each becomes a space.
std::string one_line(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n') c = ' ';
    return s;
}

}  // namespace

void write_data(const std::string& dir, const std::string& problem,
                const std::vector<const Result*>& results) {
    std::string path = dir + "/data/" + problem + ".tsv";
    std::ofstream out(path);
    out << columns;
    for (const Result* r : results) {
        const std::string head = r->series->solver + '\t' + r->series->shape + '\t';
        // Six dashes stand for the size and the five figures, which keeps the row at nine cells;
        // the dash in the size column is what read_data knows a skipped series by.
        if (!r->skipped.empty()) out << head << "-\t-\t-\t-\t-\t-\tskipped: " << r->skipped << '\n';
        for (const Point& p : r->points) {
            out << head << p.size << '\t';
            if (!p.run.ok) {
                // The size is kept here and five dashes follow, so a failed point differs from a
                // skipped series by its third cell.
                out << "-\t-\t-\t-\t-\tfailed: " << one_line(p.run.failure) << '\n';
                continue;
            }
            out << fmt("%.6f", p.run.cpu) << '\t' << p.run.peak_kib << '\t';
            if (p.floor && p.floor->ok)
                out << fmt("%.6f", p.floor->cpu) << '\t' << p.floor->peak_kib;
            else
                out << "-\t-";
            out << '\t' << p.run.each << '\t' << p.run.answer << '\n';
        }
    }
    // A failed open leaves the stream in its error state through the writes that follow, so one
    // test here reports it.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void write_facts(const std::string& dir, const RunFacts& facts) {
    std::string path = dir + "/data/run.tsv";
    std::ofstream out(path);
    for (const auto& [key, field] : fact_keys) out << key << '\t' << one_line(facts.*field) << '\n';
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<Result> read_data(const std::string& dir, const std::vector<Series>& series) {
    std::map<std::string, std::vector<std::vector<std::string>>> rows;  // problem -> rows
    std::vector<Result> results;
    for (const Series& s : series) {
        const std::string& problem = s.problem;
        if (!rows.count(problem)) {
            // operator[] makes the entry even when the file is missing, so several series of one
            // problem cause one attempt to read it.
            auto& list = rows[problem];
            std::ifstream in(dir + "/data/" + problem + ".tsv");
            std::string line;
            // Comment and blank lines are counted too, so the number in the message is the line's
            // place in the file.
            for (int number = 1; std::getline(in, line); ++number) {
                if (line.empty() || line[0] == '#') continue;
                list.push_back(split_tabs(line));
                if (list.back().size() != 9)
                    throw std::runtime_error(dir + "/data/" + problem +
                                             ".tsv:" + std::to_string(number) + ": not 9 columns");
            }
        }
        // The result points at the caller's series, so that vector must outlive the results and
        // must not be resized.
        Result r{&s, {}, ""};
        bool any = false;
        for (const auto& c : rows[problem]) {
            if (c[0] != s.solver || c[1] != s.shape) continue;
            any = true;
            if (c[2] == "-") {
                // Cuts at the first ": ", which ends the prefix, so a reason may hold another:
                // "failed: exit: 1" gives "exit: 1" below.
                r.skipped = c[8].substr(c[8].find(": ") + 2);
                continue;
            }
            Point p{std::stoll(c[2]), {}, std::nullopt};
            if (c[3] == "-") {
                p.run.failure = c[8].substr(c[8].find(": ") + 2);
            } else {
                p.run = {true, std::stod(c[3]), std::stol(c[4]), c[7], c[8], ""};
                // The writer uses a dash both for no floor and for a failed one, so both come back
                // as an empty floor.
                if (c[5] != "-")
                    p.floor = Measure{true, std::stod(c[5]), std::stol(c[6]), "", "", ""};
            }
            r.points.push_back(p);
        }
        // A series whose rows are all absent is left out rather than returned empty.
        if (any) results.push_back(r);
    }
    return results;
}

RunFacts read_facts(const std::string& dir) {
    RunFacts facts;
    std::ifstream in(dir + "/data/run.tsv");
    if (!in) throw std::runtime_error("cannot read " + dir + "/data/run.tsv");
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // The comparison covers the whole text before the tab, so "run" does not match "runs".
        // Unknown keys are passed over, and a key given twice keeps its later value.
        for (const auto& [key, field] : fact_keys)
            if (line.compare(0, tab, key) == 0) facts.*field = line.substr(tab + 1);
    }
    return facts;
}

std::vector<LaterRun> read_later_runs(const std::string& dir) {
    std::vector<LaterRun> runs;
    std::string path = dir + "/data/later-runs.tsv";
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        auto cells = split_tabs(line);
        if (cells.size() != later_count + 1)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": not " +
                                     std::to_string(later_count + 1) + " columns");
        LaterRun run;
        for (size_t i = 0; i < later_count; ++i) run.facts.*later_columns[i] = cells[i];
        std::istringstream series(cells[later_count]);
        std::string one;
        while (std::getline(series, one, ',')) run.series.push_back(one);
        runs.push_back(run);
    }
    return runs;
}

// The file is replaced whole, so the caller passes the earlier runs together with the new one.
void write_later_runs(const std::string& dir, const std::vector<LaterRun>& runs) {
    std::string path = dir + "/data/later-runs.tsv";
    std::ofstream out(path);
    out << "# The partial runs folded into this data since data/run.tsv's run (bench/run --only "
           "REGEX --fold); the rows of the series named last are theirs.\n"
           "# started, minutes, build, load_start, load_end, runs, series (solver/shape, "
           "comma-separated)\n";
    for (const LaterRun& run : runs) {
        for (size_t i = 0; i < later_count; ++i)
            out << one_line(run.facts.*later_columns[i]) << '\t';
        for (size_t i = 0; i < run.series.size(); ++i) out << (i ? "," : "") << run.series[i];
        out << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bench
