/*
 * Turns the JSON manifest into flat lists of problems and solvers, each solver carrying the name
 * of the problem it was listed under. A missing required key or a wrong type raises a JSON
 * exception, rethrown with the path in front; only "memory" may be absent.
 */
#include "manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bench {

// The pointer leads into the solvers vector, so it lasts only while the manifest lives and that
// vector is unchanged; an unknown name gives null.
const Solver* Manifest::find(const std::string& name) const {
    for (const Solver& s : solvers)
        if (s.name == name) return &s;
    return nullptr;
}

Manifest read_manifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Manifest m;
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& p : doc.at("problems")) {
            m.problems.push_back(p.at("name").get<std::string>());
            for (const auto& s : p.at("solvers")) {
                Solver v;
                v.name = s.at("name").get<std::string>();
                v.problem = m.problems.back();
                v.binary = s.at("binary").get<std::string>();
                v.files = s.at("input").get<std::string>() == "files";
                v.method = s.at("method").get<std::string>();
                v.cost = s.at("cost").get<std::string>();
                v.memory = s.value("memory", "");
                v.classes = s.at("classes").get<std::map<std::string, std::string>>();
                m.solvers.push_back(v);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not a solver manifest (" + e.what() + ")");
    }
    return m;
}

}  // namespace bench
