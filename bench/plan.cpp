/*
 * Joins the bench rows that the problems register with the solvers of the manifest, and holds the
 * lookup tables for floors and shapes. The tables are built on first use and not changed
 * afterwards, so references into them stay valid while the program runs. plan() copies the
 * matching rows and completes each copy from the manifest; the shape and floor keys in them are
 * resolved later through shapes() and floor_of().
 */
#include "plan.h"

#include <map>
#include <stdexcept>

#include "problem.h"

namespace bench {
namespace {

// Every registered problem's bench, made once.
const std::vector<ProblemBench>& benches() {
    static const std::vector<ProblemBench> all = [] {
        std::vector<ProblemBench> out;
        for (auto make : registered_benches()) out.push_back(make());
        return out;
    }();
    return all;
}

}  // namespace

const Floor& floor_of(const std::string& key) {
    static const std::map<std::string, Floor> all = {
        {"stream", {"stream, unsynchronised, int", "floor_stream", {"int"}}},
        {"stream-sync", {"stream, synchronised, int", "floor_stream", {"sync", "int"}}},
        {"fstream", {"file stream, int", "floor_fstream", {}}},
        {"scanf-d", {"\"%d\"", "floor_scanf", {}}},
        {"scanf-lld", {"\"%lld\"", "floor_scanf", {"ll"}}},
        {"getc", {"getc, one character at a time", "floor_getc", {}}},
        {"token", {"\"%s\" token", "floor_token", {}}},
    };
    auto it = all.find(key);
    // A series may have no floor, so callers test for that before they ask; an unknown key is an
    // error in the plan itself.
    if (it == all.end()) throw std::logic_error("bench plan: no floor " + key);
    return it->second;
}

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> all = [] {
        std::map<std::string, Shape> out;
        for (const ProblemBench& b : benches())
            for (const auto& [name, shape] : b.shapes)
                if (!out.emplace(name, shape).second)
                    throw std::logic_error("bench: two problems name the shape " + name);
        return out;
    }();
    return all;
}

std::vector<Series> plan(const manifest::Manifest& m) {
    std::vector<Series> all;
    for (const ProblemBench& b : benches()) all.insert(all.end(), b.rows.begin(), b.rows.end());
    std::vector<Series> out;
    for (const manifest::Problem& p : m.problems) {
        for (const manifest::Solver& s : p.solvers) {
            bool any = false;
            for (const Series& r : all) {
                if (r.solver != s.name) continue;
                out.push_back(r);
                out.back().problem = p.name;
                // Points into m, so the manifest must outlive the returned series and keep its
                // solvers in place.
                out.back().facts = &s;
                any = true;
            }
            if (!any) out.push_back({.solver = s.name, .problem = p.name, .facts = &s});
        }
    }
    return out;
}

}  // namespace bench
