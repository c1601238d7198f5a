// The lookup over the shape registry. The table itself is written by CMake
// (add_shapes in cmake/solvers.cmake): one entry per problem folder that
// registers a shapes source, each problem's list made by its own function.
#include <map>

#include "generators/shapes.h"

namespace gen {
namespace {

const std::map<std::string, std::vector<Shape>>& registry() {
    static const std::map<std::string, std::vector<Shape>> all = [] {
        std::map<std::string, std::vector<Shape>> out;
        for (const auto& [problem, make] : registered_shapes()) out.emplace(problem, make());
        return out;
    }();
    return all;
}

}  // namespace

const std::vector<std::string>& problems_with_shapes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, list] : registry()) out.push_back(name);
        return out;
    }();
    return names;
}

const std::vector<Shape>& shapes(const std::string& problem) {
    static const std::vector<Shape> none;
    auto it = registry().find(problem);
    return it == registry().end() ? none : it->second;
}

const Shape* find_shape(const std::string& problem, const std::string& name) {
    for (const auto& s : shapes(problem))
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace gen
