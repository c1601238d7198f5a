#include "bounds.h"

#include <map>
#include <sstream>

namespace package {
namespace {

struct Seen {
    long long lo, hi, least, largest;
};

struct Variable {
    std::string name;
    long long lo = 0, hi = 0;        // as the validator states them (the widest over the cases)
    bool bounds_vary = false;        // they depend on the instance (1..n)
    std::string lower_at, upper_at;  // the first case that reaches each, "" for none
};

}  // namespace

BoundsCoverage bounds_coverage(const std::vector<CaseBounds>& cases) {
    std::vector<Variable> vars;
    std::map<std::string, size_t> index;
    // Per case, per variable: what it reached.
    std::vector<std::map<size_t, Seen>> per_case(cases.size());
    for (size_t c = 0; c < cases.size(); ++c) {
        std::istringstream lines(cases[c].report);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream w(line);
            Seen s;
            std::string name;
            if (!(w >> s.lo >> s.hi >> s.least >> s.largest)) continue;
            std::getline(w >> std::ws, name);
            auto [it, fresh] = index.emplace(name, vars.size());
            if (fresh) vars.push_back({name, s.lo, s.hi, false, "", ""});
            Variable& v = vars[it->second];
            if (s.lo != v.lo || s.hi != v.hi) v.bounds_vary = true;
            if (s.lo < v.lo) v.lo = s.lo;
            if (s.hi > v.hi) v.hi = s.hi;
            per_case[c][it->second] = s;
        }
    }
    // A bound is reached where the case's own bound is met (1..n: the value n).
    for (size_t c = 0; c < cases.size(); ++c)
        for (const auto& [i, s] : per_case[c]) {
            if (s.least == s.lo && vars[i].lower_at.empty()) vars[i].lower_at = cases[c].label;
            if (s.largest == s.hi && vars[i].upper_at.empty()) vars[i].upper_at = cases[c].label;
        }

    BoundsCoverage out;
    std::ostringstream md;
    md << "## Bounds\n\nPer bounded variable of the validator, over the secret cases: the "
          "first case that reaches its lower and its upper bound (a bound that depends on the "
          "instance, such as 1..n, is reached where the value meets that instance's own).\n\n"
          "| variable | bounds | lower reached in | upper reached in |\n|---|---|---|---|\n";
    auto bound_text = [](const Variable& v) {
        return std::to_string(v.lo) + ".." + std::to_string(v.hi) +
               (v.bounds_vary ? " (by instance)" : "");
    };
    for (const auto& v : vars) {
        md << "| " << v.name << " | " << bound_text(v) << " | "
           << (v.lower_at.empty() ? "**not reached**" : v.lower_at) << " | "
           << (v.upper_at.empty() ? "**not reached**" : v.upper_at) << " |\n";
        if (v.lower_at.empty())
            out.warnings.push_back("bounds: no secret case reaches the lower bound of " + v.name +
                                   " (" + bound_text(v) + ")");
        if (v.upper_at.empty())
            out.warnings.push_back("bounds: no secret case reaches the upper bound of " + v.name +
                                   " (" + bound_text(v) + ")");
    }
    if (vars.size() > 1) {
        md << "\nCombined extremes: the first variable, " << vars[0].name
           << ", at its upper bound together with each other variable at its bounds.\n\n"
              "| together | lower | upper |\n|---|---|---|\n";
        for (size_t i = 1; i < vars.size(); ++i) {
            std::string lower, upper;
            for (size_t c = 0; c < cases.size(); ++c) {
                auto first = per_case[c].find(0), other = per_case[c].find(i);
                if (first == per_case[c].end() || other == per_case[c].end()) continue;
                if (first->second.largest != first->second.hi) continue;
                if (lower.empty() && other->second.least == other->second.lo)
                    lower = cases[c].label;
                if (upper.empty() && other->second.largest == other->second.hi)
                    upper = cases[c].label;
            }
            md << "| " << vars[0].name << " largest, " << vars[i].name << " | "
               << (lower.empty() ? "not reached" : lower) << " | "
               << (upper.empty() ? "not reached" : upper) << " |\n";
        }
    }
    if (vars.empty()) md << "| (the validator reports no bounded variable) | | | |\n";
    out.markdown = md.str();
    return out;
}

}  // namespace package
