/*
 * Measures how CPU time grows with size and sets it beside the stated cost. fit selects the
 * points, then runs the same least-squares slope over the logs of both; fit_text calls it and
 * formats the pair.
 */
#include "fit.h"

#include <cmath>

#include "text.h"

namespace bench {
namespace {

double lsq_slope(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= x.size(), my /= y.size();
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    // When every x is equal there is no slope to take, and 0 avoids dividing by zero.
    return sxx > 0 ? sxy / sxx : 0;
}

}  // namespace

Fit fit(const Result& r) {
    const Cost cost = r.series->cost;
    std::vector<const Point*> use;
    for (const Point& p : r.points)
        if (p.run.ok && (flat(cost) || p.run.cpu >= 0.005)) use.push_back(&p);
    // Keeps the last four, which are the largest only while r.points runs in ascending size.
    if (!flat(cost) && use.size() > 4) use.erase(use.begin(), use.end() - 4);
    Fit f;
    if (use.size() < 2) return f;
    bool expo = exponential(cost);
    std::vector<double> x, y, ys;
    for (const Point* p : use) {
        double n = static_cast<double>(p->size);
        x.push_back(expo ? n : std::log(n));
        y.push_back(std::log(p->run.cpu));
        ys.push_back(std::log(cost_at(cost, n)));
    }
    f.ok = true;
    f.slope = lsq_slope(x, y);
    f.stated = lsq_slope(x, ys);
    // Natural logs become base 2: time doubling per +1 has slope 0.693, which becomes 1, and
    // fit_text prints 2^1 as ×2.00.
    if (expo) f.slope /= std::log(2.0), f.stated /= std::log(2.0);
    return f;
}

std::string fit_text(const Result& r) {
    Fit f = fit(r);
    if (!f.ok) return "—";
    std::string warn = std::fabs(f.slope - f.stated) > 0.3 ? " ⚠" : "";
    if (exponential(r.series->cost))
        return fmt("×%.2f", std::pow(2.0, f.slope)) + " per +1 (" +
               fmt("×%.2f", std::pow(2.0, f.stated)) + ")" + warn;
    return fmt("%.2f", f.slope) + " (" + fmt("%.2f", f.stated) + ")" + warn;
}

}  // namespace bench
