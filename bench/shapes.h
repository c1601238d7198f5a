// The benchmark's instance shapes: each turns a size and a seed into the text
// a solver reads. Each problem's shapes are in its folder
// (problems/<name>/bench.cpp, see problem.h), most of them made by the
// problem's generator (problems/<name>/generator.h) from the same seeded Rng.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "generators/random.h"

namespace bench {

struct Shape {
    std::string what;  // one line for the report: the instance and why it is shaped so
    std::function<std::string(gen::Rng&, long long)> make;
};

// Every problem's shapes, by name (the names are the bench's own, unique
// over all problems).
const std::map<std::string, Shape>& shapes();

}  // namespace bench
