/*
 * Replaces selected rows in one run's data files with those of a partial run, handling rows as
 * whole text lines so that untouched ones are written back as they were read. fold first gathers
 * the measured rows of every file in memory, then merges and writes file by file, and last
 * rewrites the record of later runs. read_rows gives each data line its key, merged joins two row
 * lists on that key, and write_rows puts the result in place. The measured keys collected on the
 * way decide what older later runs lose.
 */
#include "fold.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <vector>

#include "data.h"

namespace bench {
namespace {

struct Row {
    std::string solver, key;  // key: "solver/shape"
    std::string line;
};

// The lines of a data file, a row for each that is not a comment.
std::vector<Row> read_rows(const std::string& path) {
    std::vector<Row> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        Row r{"", "", line};
        // Without a tab, npos + 1 wraps to 0 and the second search fails as well, so such a line
        // keeps an empty key.
        auto tab = line.find('\t'), tab2 = line.find('\t', tab + 1);
        if (!line.empty() && line[0] != '#' && tab != std::string::npos &&
            tab2 != std::string::npos) {
            r.solver = line.substr(0, tab);
            r.key = r.solver + "/" + line.substr(tab + 1, tab2 - tab - 1);
        }
        rows.push_back(r);
    }
    return rows;
}

// into's rows with each measured series' rows in place of its own.
std::vector<Row> merged(const std::vector<Row>& into, const std::vector<Row>& measured) {
    std::map<std::string, std::vector<Row>> groups;
    std::vector<std::string> order;
    for (const Row& r : measured) {
        if (r.key.empty()) continue;
        if (!groups.count(r.key)) order.push_back(r.key);
        groups[r.key].push_back(r);
    }
    std::vector<Row> out;
    std::map<std::string, bool> placed;
    for (const Row& r : into) {
        if (r.key.empty() || !groups.count(r.key)) {
            out.push_back(r);
        } else if (!placed[r.key]) {
            // The whole new group lands where the first old row of its key stood; the other old
            // rows of that key are dropped, so three old sizes can become five.
            out.insert(out.end(), groups[r.key].begin(), groups[r.key].end());
            placed[r.key] = true;
        }
    }
    // New series follow in measured order, each after its solver's last row: a/x, b/x with new
    // a/y, a/z gives a/x, a/y, a/z, b/x. An unknown solver goes to the end.
    for (const std::string& key : order) {
        if (placed[key]) continue;
        const auto& g = groups[key];
        auto at = out.end();
        for (auto it = out.begin(); it != out.end(); ++it)
            if (it->solver == g.front().solver) at = it + 1;
        out.insert(at, g.begin(), g.end());
    }
    return out;
}

void write_rows(const std::string& path, const std::vector<Row>& rows) {
    // The inner scope closes the stream before the rename, which then swaps the finished file in
    // under the final name.
    std::string part = path + ".part";
    {
        std::ofstream out(part);
        for (const Row& r : rows) out << r.line << '\n';
        if (!out) throw std::runtime_error("cannot write " + part);
    }
    std::filesystem::rename(part, path);
}

}  // namespace

void fold(const std::string& from, const std::string& into) {
    namespace fs = std::filesystem;
    RunFacts facts = read_facts(from);
    if (facts.only.empty())
        throw std::runtime_error(from + "/data/run.tsv is not a partial run (--only)");
    std::regex only(facts.only);
    std::vector<std::string> measured;
    std::map<std::string, std::vector<Row>> files;  // file name -> the rows it gets
    for (const auto& entry : fs::directory_iterator(from + "/data")) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".tsv" || name == "run.tsv" || name == "later-runs.tsv")
            continue;
        std::vector<Row> rows;
        for (const Row& r : read_rows(entry.path().string())) {
            if (r.key.empty()) {
                if (!fs::exists(into + "/data/" + name)) rows.push_back(r);  // the file's head
                continue;
            }
            if (!std::regex_search(r.solver, only)) continue;
            if (std::find(measured.begin(), measured.end(), r.key) == measured.end())
                measured.push_back(r.key);
            rows.push_back(r);
        }
        // A file left with comment lines alone is not touched in the target.
        if (std::any_of(rows.begin(), rows.end(), [](const Row& r) { return !r.key.empty(); }))
            files[name] = rows;
    }
    if (files.empty()) throw std::runtime_error("no rows of the run in " + from + "/data");
    for (const auto& [name, rows] : files) {
        std::string path = into + "/data/" + name;
        std::vector<Row> existing = read_rows(path);
        write_rows(path, existing.empty() ? rows : merged(existing, rows));
        std::fprintf(stderr, "folded into %s\n", path.c_str());
    }
    // An older run whose series were all measured again disappears from the record.
    std::vector<LaterRun> later;
    for (LaterRun run : read_later_runs(into)) {
        std::erase_if(run.series, [&](const std::string& key) {
            return std::find(measured.begin(), measured.end(), key) != measured.end();
        });
        if (!run.series.empty()) later.push_back(run);
    }
    later.push_back({facts, measured});
    write_later_runs(into, later);
}

}  // namespace bench
