// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Circles: "n" then n radii, each 1..1073741823, so any two sum within 32 bits.

const int64_t kRadius = 1073741823;

// The radius of the circle inside three touching circles (Descartes' theorem).
double inner_radius(double a, double b, double c) {
    // Works on curvatures, so all three radii must be positive.
    double k1 = 1 / a, k2 = 1 / b, k3 = 1 / c;
    // The plus before the root selects the small circle in the gap. Radii 3, 2, 1 give 1 / (11/6 +
    // 2) = 6/23, about 0.26.
    return 1 / (k1 + k2 + k3 + 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1));
}

// Each entry holds a name, a description, the largest size and a function that builds one input
// text. What size means is up to the entry: mostly the largest radius, but the count in many-radii
// and only a cap on the count in every-item-matters.
std::vector<Shape> circles_shapes() {
    namespace c = circles;
    return {
        {"random", "0 to 5 radii uniform over 1..size (five or more: -1)", kRadius,
         [](Source& src, int64_t size) {
             // Zero radii is a legal instance: the text is then just "0" and a line end.
             size_t n = src.below(6);
             return c::instance(c::random_radii(src, n, 1, size));
         }},
        {"descartes",
         "four touching circles from an integer solution of Descartes' theorem (largest radius "
         "up to 1000), scaled by a factor up to size / largest, in a random order: the inner "
         "circle, found while the rounding allows (at large radii each solver misses some)",
         kRadius,
         [](Source& src, int64_t size) {
             // Built on the first call and reused after it, since the search runs over all
             // curvature triples up to 60. It takes no draws from src, so the first call consumes
             // the same draws as later ones.
             static const auto quads = c::descartes_quadruples(60, 1000);
             const auto& q = quads[src.below(quads.size())];
             // The quadruple is sorted largest first, so q[0] bounds the factor: 69, 46, 23, 6 at
             // size 1000 allows f from 1 to 14, a largest radius of 966. At size 10 the quotient
             // is 0, and the max keeps the range at 1..1, leaving the quadruple unscaled.
             long long f = src.range(1, std::max<long long>(1, size / q[0]));
             // One common factor keeps the circles touching, because all four curvatures shrink
             // alike.
             c::Radii radii = {q[0] * f, q[1] * f, q[2] * f, q[3] * f};
             // Both solvers sort the radii themselves, so a shuffled order must not change the
             // answer.
             src.shuffle(radii);
             return c::instance(radii);
         }},
        {"near-inner",
         "three radii uniform over 1..size and a fourth, the nearest integer to their inner "
         "radius, in a random order: near misses of the four-circle condition, where the two "
         "solvers' tolerances part",
         kRadius,
         [](Source& src, int64_t size) {
             c::Radii radii = c::random_radii(src, 3, 1, size);
             double r = inner_radius(radii[0], radii[1], radii[2]);
             // Rounds to the nearest integer, but never to 0, which the solvers refuse: 10, 10, 10
             // has inner radius about 1.55 and gets 2, while 3, 2, 1 has about 0.26 and gets 1.
             radii.push_back(std::max(1LL, static_cast<long long>(std::floor(r + 0.5))));
             src.shuffle(radii);
             return c::instance(radii);
         }},
        {"narrow",
         "0 to 6 radii uniform over 1..min(size, 3): equal radii and equal sums, the counts "
         "at and around the four-circle case and the five-circle limit",
         kRadius,
         [](Source& src, int64_t size) {
             size_t n = src.below(7);
             // At size 1 every radius is 1, and at size 2 the values are 1 and 2.
             return c::instance(c::random_radii(src, n, 1, std::min<int64_t>(size, 3)));
         }},
        {"log-radii",
         "0 to 6 radii, each on a log scale over 1..size: every order of magnitude up to "
         "2^30 - 1, ratios between the radii up to 2^30",
         kRadius,
         [](Source& src, int64_t size) {
             c::Radii radii(src.below(7));
             for (auto& r : radii)
                 r = static_cast<long long>(log_uniform(src, 1, static_cast<uint64_t>(size)));
             return c::instance(radii);
         }},
        {"many-radii",
         "n = size radii (up to 10^6), all from 1..3 or each on a log scale over "
         "1..2^30 - 1: counts far past five, read through by one solver",
         1000000,
         [](Source& src, int64_t n) {
             // Chosen once for the whole list, so narrow and log-scale radii never mix in one
             // instance.
             bool narrow = !sometimes(src, 1, 2);
             // Here the size is the count of radii, so the radius bound below is kRadius itself.
             c::Radii radii(static_cast<size_t>(n));
             for (auto& r : radii)
                 r = narrow ? src.range(1, 3)
                            : static_cast<long long>(log_uniform(src, 1, kRadius));
             return c::instance(radii);
         }},
        {"relations",
         "0 to 6 radii over 1..size, each drawn from the earlier ones and the count (equal, "
         "doubled, a divisor, one beside) or its own index, else fresh: equal radii, one "
         "twice another, a radius equal to the count",
         kRadius,
         [](Source& src, int64_t size) {
             c::Radii radii(src.below(7));
             Related rel(src);
             // The count is noted before any radius is drawn, so that even the first radius can be
             // related to it.
             rel.note(static_cast<int64_t>(radii.size()));
             for (auto& r : radii) r = rel.draw(1, size);
             return c::instance(radii);
         }},
        {"range-edges",
         "every edge of 1..size once (its ends and their neighbours, 10^k - 1, 10^k, 2^k - 1, "
         "2^k), in a random order: each edge of the radii (74 radii at the largest size, so "
         "-1)",
         kRadius, [](Source& src, int64_t size) { return c::instance(range_edges(src, 1, size)); }},
        {"every-item-matters",
         "2 or 3 unequal radii (at most size + 1 of them), each on a log scale over "
         "1..2^30 - 1: two discs, or three touching circles and the region between them, "
         "so removing any one radius, or changing it, changes the area (four would hold "
         "an inner circle whose removal changes nothing)",
         kRadius,
         [](Source& src, int64_t size) {
             c::Radii radii;
             // Size 1 allows only two radii, larger sizes two or three. The size limits nothing
             // else: the radii range up to kRadius whatever it is.
             const auto n = static_cast<size_t>(2 + src.below(size >= 2 ? 2 : 1));
             while (radii.size() < n) {
                 auto r = static_cast<long long>(log_uniform(src, 1, kRadius));
                 // a repeat (a replay's zeros draw one value for ever): the next free radius
                 while (std::find(radii.begin(), radii.end(), r) != radii.end())
                     r = r == kRadius ? 1 : r + 1;
                 // By now r differs from all radii in the list, as the search starts again after
                 // each step. Drawing 5 three times gives 5, 6, 7, and a repeated kRadius goes on
                 // from 1.
                 radii.push_back(r);
             }
             return c::instance(radii);
         }},
    };
}

}  // namespace

// The list above is local to this source file; this function is how other code reaches it.
std::vector<Shape> shapes_of_circles() {
    return circles_shapes();
}

}  // namespace gen
