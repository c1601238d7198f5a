/*
 * Turns the results of one problem into gnuplot scripts and runs gnuplot on them. write_plots()
 * first clears the problem's old pictures, then asks panels() how the results are grouped, and for
 * each group writes a script and starts gnuplot. panels() in turn relies on constant_note(): when
 * that has a line of text to offer, there is no panel and so no picture. Only successful runs
 * become points.
 */
#include "plot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "text.h"

namespace bench {
namespace {

// Distinct at a glance, and none of them the grey of the floors.
const char* const palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                               "#8c564b", "#e377c2", "#17becf", "#bcbd22", "#000000"};
const size_t palette_size = sizeof palette / sizeof palette[0];

bool ran(const Result* r) {
    return r->largest() != nullptr;
}

// A gnuplot data block: one "size seconds" line per point.
std::string block(const std::string& name, const std::vector<std::pair<long long, double>>& xy) {
    std::string text = name + " << EOD\n";
    // A logarithmic axis has no place for zero, so a time too small to measure is raised to 1e-5 s
    // and its point stays visible.
    for (const auto& [x, y] : xy)
        text += std::to_string(x) + ' ' + fmt("%.6f", std::max(y, 1e-5)) + '\n';
    return text + "EOD\n";
}

// The x axis names the size where every series of the panel measures the same one.
std::string x_label(const Panel& panel) {
    // Needs at least one result in the panel; panels() sees to that by adding a result as soon as
    // it creates one.
    const std::string& first = panel.results.front()->series->size_name;
    for (const Result* r : panel.results)
        if (r->series->size_name != first) return "size (the size parameter of the table)";
    return first;
}

// Collects data blocks and plot clauses side by side, then writes them out in the order gnuplot
// needs: settings, blocks, and last the single plot command that refers to the blocks.
void write_script(const std::string& path, const std::string& png, const Panel& panel) {
    std::vector<std::string> blocks, plots;
    std::set<std::string> floors_drawn;
    size_t colour = 0;
    for (const Result* r : panel.results) {
        const Series& s = *r->series;
        std::vector<std::pair<long long, double>> run, floor;
        for (const Point& p : r->points) {
            if (!p.run.ok) continue;
            run.emplace_back(p.size, p.run.cpu);
            if (p.floor && p.floor->ok) floor.emplace_back(p.size, p.floor->cpu);
        }
        // Numbered by the blocks so far, solver and floor alike, so each name in the script is
        // unique.
        std::string name = "$d" + std::to_string(blocks.size());
        blocks.push_back(block(name, run));
        // Seven point types against ten colours: the eighth series has the first point type again
        // but a new colour, and a pair of both comes back only after 70 series.
        plots.push_back("'" + name + "' using 1:2 with linespoints lw 2 pt " +
                        std::to_string(colour % 7 + 1) + " lc rgb '" +
                        palette[colour % palette_size] + "' title '" + s.solver + ", " + s.shape +
                        "'");
        ++colour;
        // Series on the same shape with the same floor would draw the same line again, so only the
        // first one does. The empty test comes first: a series without floor points must not take
        // the place of a later one that has them.
        if (floor.empty() || !floors_drawn.insert(s.floor + "|" + s.shape).second) continue;
        name = "$d" + std::to_string(blocks.size());
        blocks.push_back(block(name, floor));
        plots.push_back("'" + name + "' using 1:2 with lines dt " +
                        std::to_string(2 + floors_drawn.size() % 4) +
                        " lw 1.5 lc rgb 'gray40' title 'floor: " + floor_of(s.floor).label + ", " +
                        s.shape + "'");
    }
    // The legend goes under the axes, two entries a row; the picture grows with it.
    int height = 560 + 18 * static_cast<int>((plots.size() + 1) / 2);
    std::ofstream gp(path);
    // With noenhanced, an underscore in a name is printed as it is and not taken for a subscript.
    gp << "set terminal pngcairo size 1000," << height << " noenhanced font 'sans,10'\n"
       << "set output '" << png << "'\n"
       << "set title '" << panel.title << "'\n"
       << "set logscale xy\nset format x '%.0e'\nset format y '%g'\n"
       << "set xlabel '" << x_label(panel) << "'\n"
       << "set ylabel 'CPU seconds (user + system, median)'\nset grid\n"
       << "set key outside below left Left reverse maxcols 2 width 2\n";
    for (const std::string& b : blocks) gp << b;
    gp << "plot ";
    for (size_t i = 0; i < plots.size(); ++i) gp << (i ? ", \\\n     " : "") << plots[i];
    gp << "\n";
}

}  // namespace

std::vector<Panel> panels(const std::string& problem, const std::vector<const Result*>& results) {
    std::vector<Panel> out;
    if (!constant_note(results).empty()) return out;
    for (const Result* r : results) {
        if (!ran(r) || r->series->plot == "none") continue;
        const std::string& family = r->series->plot;
        std::string name = family.empty() ? problem : problem + "-" + family;
        // A linear search over the panels keeps them in the order in which their first result
        // appears.
        auto it =
            std::find_if(out.begin(), out.end(), [&](const Panel& p) { return p.name == name; });
        if (it == out.end()) {
            std::string title = problem + (family.empty() ? "" : ", " + family + " solvers") +
                                ": CPU time against size";
            out.push_back({name, title, {}});
            // push_back may move the panels, so the iterator is taken anew.
            it = out.end() - 1;
        }
        it->results.push_back(r);
    }
    return out;
}

std::string constant_note(const std::vector<const Result*>& results) {
    double lo = 1e9, hi = 0;
    for (const Result* r : results) {
        if (!ran(r)) continue;
        // One solver that ran and is not constant-time is enough to have the problem plotted.
        if (r->series->cost != Cost::Constant) return "";
        for (const Point& p : r->points)
            if (p.run.ok) lo = std::min(lo, p.run.cpu), hi = std::max(hi, p.run.cpu);
    }
    if (hi == 0) return "";
    return "No plot: the solvers here are constant-time, and each run took " +
           fmt("%.1f", lo * 1000) + " to " + fmt("%.1f", hi * 1000) +
           " ms of CPU whatever the size, the cost of starting a process.";
}

bool write_plots(const std::string& out, const std::string& work, const std::string& problem,
                 const std::vector<const Result*>& results) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(out) / "plots";
    std::error_code ec;
    // With the error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string file = entry.path().filename().string();
        if (file == problem + ".png" ||
            (file.rfind(problem + "-", 0) == 0 && entry.path().extension() == ".png"))
            fs::remove(entry.path(), ec);
    }
    bool ok = true;
    for (const Panel& panel : panels(problem, results)) {
        std::string script = work + "/" + panel.name + ".gp";
        write_script(script, (dir / (panel.name + ".png")).string(), panel);
        std::string cmd = "gnuplot '" + script + "'";
        // The script is complete on disk here, since write_script() closes it on return. A failure
        // is remembered, but the remaining panels are still drawn.
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "bench_driver: gnuplot failed on %s\n", script.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace bench
