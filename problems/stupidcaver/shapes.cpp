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
// The largest weight the solvers' read_int accepts. Sums stay far below their inf of 10^18: 199999
// path edges of this weight come to 429494581916353.
const int64_t kCaveWeight = 2147483647;

// Lists the shapes, each a generator from a draw source and a size to finished input text. They
// fill a cave::Instance, by a builder of generator.h or by hand, and pass it to format, which
// takes the edge and danger counts from the vectors, so the header line agrees with the lists.
// Moving a draw changes the instance the same source yields.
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
             // With k = 0 the danger run has no source, die stays inf, and the answer is -1 only
             // when the target can't be reached. The dangerous vertices are drawn independently,
             // so k = 3 may name a single vertex.
             long long k = sometimes(src, 1, 2) ? src.range(1, 3) : 0;
             // The 4 is the length of weights and has to change with it.
             long long w = weights[src.below(4)];
             return c::format(c::random_graph(src, n, m, k, w));
         }},
        {"path",
         "the path 1 - 2 - ... - n with one weight on every edge, start 1, target n, no "
         "danger: the longest distances",
         kCaveVertices,
         [](Source& src, int64_t n) {
             // One draw serves the whole path. At n = 1 there are no edges, start and target
             // coincide and the answer is 0.
             return c::format(c::long_path(n, src.range(0, kCaveWeight)));
         }},
        {"relax",
         "about 2n edges on n vertices (at least 7) built so that nearly every edge lowers a "
         "distance: the ordered set's worst case; no draws",
         kCaveVertices,
         [](Source&, int64_t n) {
             // every_edge_relaxes needs n > 2 (m / n + 1), which m = 2v turns into v > 6. At v = 7
             // it builds 3 hubs, 3 leaves and 12 edges; a smaller size still yields 7 vertices.
             long long v = std::max<long long>(n, 7);
             return c::format(c::every_edge_relaxes(v, 2 * v));
         }},
        {"narrow",
         "n = size vertices, up to 3n uniform edges of weights 1..3, up to three dangerous "
         "vertices: equal distances, ties between the start and the danger",
         kCaveVertices,
         [](Source& src, int64_t n) {
             long long m = src.range(0, 3 * n);
             long long k = sometimes(src, 1, 2) ? src.range(1, 3) : 0;
             c::Instance inst = c::random_graph(src, n, m, k, 2);
             for (auto& e : inst.edges) e.w += 1;
             return c::format(inst);
         }},
        {"log-values",
         "n = size vertices, the edge count on a log scale over 0..min(3n, 600000), the "
         "danger count over 0..n, each weight on a log scale over 0..2^31 - 1: every order "
         "of magnitude of each",
         kCaveVertices,
         [](Source& src, int64_t n) {
             auto m = static_cast<long long>(
                 log_uniform(src, 0, static_cast<uint64_t>(std::min<int64_t>(3 * n, 600000))));
             auto k = static_cast<long long>(log_uniform(src, 0, static_cast<uint64_t>(n)));
             c::Instance inst = c::random_graph(src, n, m, k, 0);
             for (auto& e : inst.edges)
                 e.w = static_cast<long long>(log_uniform(src, 0, kCaveWeight));
             return c::format(inst);
         }},
        {"small-counts",
         "1 to 3 vertices (at most size), 0 to 4 edges, 0 to 2 dangerous vertices, weights on "
         "a log scale over 0..2^31 - 1: no edge, no danger, the start at the target",
         kCaveVertices,
         [](Source& src, int64_t size) {
             // Size 1 forces n = 1: every edge is a loop and the start is the target. With k = 0
             // the answer is then 0; with a danger on that vertex it is -1, since 0 < 0 fails.
             long long n = src.range(1, std::min<int64_t>(size, 3));
             long long m = src.range(0, 4), k = src.range(0, 2);
             c::Instance inst = c::random_graph(src, n, m, k, 0);
             for (auto& e : inst.edges)
                 e.w = static_cast<long long>(log_uniform(src, 0, kCaveWeight));
             return c::format(inst);
         }},
        {"relations",
         "n = size vertices; the edge count, the danger count (up to 3), the dangerous "
         "vertices, the edges' ends and weights, the start and the target each drawn from "
         "the values before it (equal, doubled, a divisor, one beside) or its index, else "
         "fresh: loops, weights equal to a count or a vertex, the start dangerous or the "
         "target",
         kCaveVertices,
         [](Source& src, int64_t n) {
             Related rel(src);
             // n is not drawn through rel, so it is noted by hand; otherwise the draws below could
             // not relate to it.
             rel.note(n);
             c::Instance inst;
             inst.n = n;
             long long m = rel.draw(0, std::min<int64_t>(3 * n, 600000));
             long long k = rel.draw(0, std::min<int64_t>(n, 3));
             for (long long i = 0; i < k; ++i) inst.danger.push_back(rel.draw(1, n));
             for (long long i = 0; i < m; ++i) {
                 // u, v and the weight are drawn in that order: declarators and braced lists
                 // evaluate left to right, which function arguments would not guarantee.
                 long long u = rel.draw(1, n), v = rel.draw(1, n);
                 inst.edges.push_back({u, v, rel.draw(0, kCaveWeight)});
             }
             inst.start = rel.draw(1, n);
             inst.target = rel.draw(1, n);
             return c::format(inst);
         }},
        {"scan-worst",
         "n = size vertices joined by a random tree (each vertex to an earlier one) and n "
         "more uniform edges, weights up to 10^6, one dangerous vertex: both runs reach every "
         "vertex, so a Dijkstra that scans for the nearest vertex takes n^2 steps in each",
         kCaveVertices,
         [](Source& src, int64_t n) {
             c::Instance inst;
             inst.n = n;
             inst.danger = {src.range(1, n)};
             // Vertex v hangs on one of 1..v-1, so by induction every vertex connects to vertex 1
             // and, edges being two-way in the solvers, to the start and the danger. These are n -
             // 1 edges; the loop below brings the total to 2n - 1.
             for (long long v = 2; v <= n; ++v)
                 inst.edges.push_back({src.range(1, v - 1), v, src.range(0, 1000000)});
             for (long long i = 0; i < n; ++i)
                 inst.edges.push_back({src.range(1, n), src.range(1, n), src.range(0, 1000000)});
             inst.start = src.range(1, n);
             inst.target = src.range(1, n);
             return c::format(inst);
         }},
        {"stale-worst",
         "n = size vertices (at least 4): a hub lowered once by each of n - 3 spokes, which the "
         "start reaches in turn, each offer below the last, and the danger one behind the "
         "start at the hub, the target; no draws: a heap Dijkstra that expands every entry it "
         "pops, stale or not, walks the hub's n - 2 neighbours n - 3 times",
         kCaveVertices,
         [](Source&, int64_t n) { return c::format(c::stale_entries(std::max<int64_t>(n, 4))); }},
        {"range-edges",
         "n = size vertices; the edges of 1..n (its ends and their neighbours, 10^k - 1, 10^k, "
         "2^k - 1, 2^k) as the dangerous vertices and, in a random order, as the ends of one "
         "edge per weight edge of 0..2^31 - 1: each edge of the vertex numbers and of the "
         "weights",
         kCaveVertices,
         [](Source& src, int64_t n) {
             c::Instance inst;
             inst.n = n;
             std::vector<long long> vertices = range_edges(src, 1, n);
             inst.danger = range_edges(src, 1, n);
             std::vector<long long> weights = range_edges(src, 0, kCaveWeight);
             // One edge per weight, walking the vertex list as a ring so that a shorter list is
             // reused: with 5 vertices, i = 4 joins the last to the first. With one vertex every
             // edge is a loop.
             for (size_t i = 0; i < weights.size(); ++i)
                 inst.edges.push_back({vertices[i % vertices.size()],
                                       vertices[(i + 1) % vertices.size()], weights[i]});
             inst.start = vertices.front();
             inst.target = vertices.back();
             return c::format(inst);
         }},
    };
}

}  // namespace

// cave_shapes has internal linkage, so this is the name other translation units can link to. The
// list is built anew at each call.
std::vector<Shape> shapes_of_stupidcaver() {
    return cave_shapes();
}

}  // namespace gen
