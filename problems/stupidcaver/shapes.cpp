// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Cave escape: "n m k", the dangerous vertices, the edges, start and target.

const int64_t kCaveVertices = 200000;
const int64_t kCaveWeight = 2147483647;

std::vector<Shape> cave_shapes() {
    namespace c = cave;
    return {
        {"random",
         "n = size vertices, up to 3n uniform edges (loops and parallel edges among them), up "
         "to three dangerous vertices, weights up to 1, 10, 10^6 or 2^31 - 1",
         kCaveVertices,
         [](Source& src, int64_t n) {
             static const long long weights[] = {1, 10, 1000000, kCaveWeight};
             long long m = src.range(0, 3 * n);
             long long k = sometimes(src, 1, 2) ? src.range(1, 3) : 0;
             long long w = weights[src.below(4)];
             return c::format(c::random_graph(src, n, m, k, w));
         }},
        {"path",
         "the path 1 - 2 - ... - n with one weight on every edge, start 1, target n, no "
         "danger: the longest distances",
         kCaveVertices,
         [](Source& src, int64_t n) {
             return c::format(c::long_path(n, src.range(0, kCaveWeight)));
         }},
        {"relax",
         "about 2n edges on n vertices (at least 7) built so that nearly every edge lowers a "
         "distance: the ordered set's worst case; no draws",
         kCaveVertices,
         [](Source&, int64_t n) {
             long long v = std::max<long long>(n, 7);
             return c::format(c::every_edge_relaxes(v, 2 * v));
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_stupidcaver() {
    return cave_shapes();
}

}  // namespace gen
