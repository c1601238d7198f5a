// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Odd Nim: "n" then n 32-bit integers.

const int64_t kNimCount = 1000000;

std::vector<Shape> nim_shapes() {
    namespace m = nim;
    return {
        {"random", "n = size integers over the whole 32-bit range", kNimCount,
         [](Source& src, int64_t n) {
             return m::format(m::full_range(src, static_cast<size_t>(n)));
         }},
        {"small", "n integers in -3..3", kNimCount,
         [](Source& src, int64_t n) {
             return m::format(m::random_values(src, static_cast<size_t>(n), -3, 3));
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_nim_odd() {
    return nim_shapes();
}

}  // namespace gen
