// The named instance shapes of each problem, built on the generators: random
// valid instances at a size, the boundary and special shapes the tests use,
// and the shapes that reach each documented difference of an imperfect
// solver. `setter gen` makes one instance of a shape, `setter stress` many.
//
// A shape turns a random source and a size (its own measure: a length, a
// vertex count, the largest radius or value) into the instance text. Every
// choice goes through the source, and every draw sequence gives a valid
// instance (all draws 0, a sequence cut short, any draw lowered): shrinking
// replays the draws, so the candidates are instances the shape makes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generators/random.h"

namespace gen {

struct Shape {
    std::string name;  // e.g. "random", "boundary", "thue-morse"
    std::string help;  // one line for `setter list`
    int64_t max_size;  // the largest size, 1..max_size
    std::function<std::string(Source&, int64_t size)> make;  // the instance text
};

// A problem's shapes live in its folder (problems/<name>/shapes.cpp), as
// std::vector<Shape> gen::shapes_of_<name>(), '-' in the name written '_';
// the problem's CMakeLists.txt registers the file with add_shapes(shapes.cpp),
// and CMake writes the table below.
struct Registered {
    const char* problem;           // the folder's name
    std::vector<Shape> (*make)();  // its shapes, the default first
};
const std::vector<Registered>& registered_shapes();

// The problems that have shapes, by name (the tools take the problems and
// their order from the manifest).
const std::vector<std::string>& problems_with_shapes();

// The shapes of a problem (empty for a name without shapes); the first is
// the default shape.
const std::vector<Shape>& shapes(const std::string& problem);

// The shape of that name, or null.
const Shape* find_shape(const std::string& problem, const std::string& name);

}  // namespace gen
