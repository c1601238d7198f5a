// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Professor queries: m edges "u v" (no head twice), q queries of two lists.

const int64_t kProfessorVertices = professor::kVertices;
// The package's bounds: at most 500000 edges and queries, 1000000 list entries
// in all. A shape's size stays within them (the collection's own tests make
// larger instances from the generators themselves).
const int64_t kProfessorCount = 500000;
// True and false entries count together against this bound. A shape with a fixed cap on entries
// per query divides by that cap to get its largest size: 1000000 / 6 = 166666 queries of six
// entries come to 999996.
const int64_t kProfessorEntries = 1000000;

// n distinct vertices from 1..1000000 in increasing order, the gaps drawn
// (all draws 0: 1..n); each gap leaves room for the vertices still to come.
std::vector<int> spread_vertices(Source& src, int64_t n) {
    // Needs n <= 1000000. Each step adds at least 1 to `last`, so the result is strictly
    // increasing and holds no repeats, which matters because random_graph takes its heads from it.
    std::vector<int> out;
    int64_t last = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t left = n - i;                             // vertices still to place
        int64_t room = kProfessorVertices - last - left;  // spare numbers ahead
        // The cap of about twice the average spare room keeps early gaps from using up the range.
        // For n = 500000 the first step has room 500000 and left 500000, so the gap is 0..3. With
        // one vertex left the cap is the whole room. As gap <= room, the next room is never
        // negative.
        int64_t gap = src.range(0, std::min(room, 2 * room / left + 1));
        last += 1 + gap;
        out.push_back(static_cast<int>(last));
    }
    return out;
}

// q queries of lists of up to four vertices from the pool (no entries, the
// simplest, as often as any other length), whose true lists also hold, now and
// then, an ancestor up to 32 parents above a false-list vertex: so that many
// answers are edge counts rather than -1.
std::vector<professor::Query> guided_queries(Source& src, const std::vector<professor::Edge>& edges,
                                             const std::vector<int>& pool, size_t q) {
    // One parent per vertex is enough because no vertex is a head twice. A hash map keeps this
    // proportional to the edges, even when the vertex numbers are spread up to 1000000.
    std::unordered_map<int, int> parent(edges.size());
    for (const auto& [a, b] : edges) parent[b] = a;
    auto list = [&] {
        std::vector<int> out(src.below(5));
        for (auto& x : out) x = pool[src.below(pool.size())];
        return out;
    };
    std::vector<professor::Query> queries(q);
    for (auto& query : queries) {
        query.trues = list();
        query.falses = list();
        // Each false vertex adds at most one true entry, so a query has at most 4 + 4 true and 4
        // false entries, the 12 that the "random" shape counts on: 80000 * 12 = 960000.
        for (int f : query.falses) {
            if (!sometimes(src, 1, 2)) continue;
            int x = f;
            // The step limit is what ends the climb on a cycle, where a parent is always found. At
            // a vertex without a parent it stops early, so a false vertex that is itself a root is
            // inserted unchanged and stands in both lists.
            for (uint64_t up = 1 + src.below(32); up > 0; --up) {
                auto it = parent.find(x);
                if (it == parent.end()) break;
                x = it->second;
            }
            // The + 1 allows insertion after the last entry, and leaves one valid position when
            // the true list is empty.
            auto at = static_cast<long>(src.below(query.trues.size() + 1));
            query.trues.insert(query.trues.begin() + at, x);
        }
    }
    return queries;
}

// q queries of one true and one false vertex, each uniform over 1..n.
std::vector<professor::Query> short_queries(Source& src, int64_t n, int64_t q) {
    // Two entries a query, so q = 500000 uses exactly the 1000000 entries allowed.
    std::vector<professor::Query> queries(static_cast<size_t>(q));
    for (auto& query : queries) {
        query.trues = {static_cast<int>(src.range(1, n))};
        query.falses = {static_cast<int>(src.range(1, n))};
    }
    return queries;
}

// Each entry gives a name, a description, the largest size, and a function that turns a source of
// draws and a size into the complete input text.
std::vector<Shape> professor_shapes() {
    namespace p = professor;
    return {
        {"random",
         "a random partial functional graph on n vertices (1..n, or spread over 1..1000000): "
         "trees, cycles and loops; up to min(n, 80000) queries whose true lists hold ancestors "
         "of their false-list vertices",
         kProfessorCount,
         [](Source& src, int64_t n) {
             std::vector<int> vertices;
             if (sometimes(src, 1, 2)) {
                 vertices = spread_vertices(src, n);
             } else {
                 for (int v = 1; v <= n; ++v) vertices.push_back(v);
             }
             // With m = n every vertex has a parent, so no component has a root and every climb
             // ends in a cycle. A smaller m leaves n - m roots.
             size_t m = sometimes(src, 1, 2) ? static_cast<size_t>(n)
                                             : src.below(static_cast<uint64_t>(n) + 1);
             auto edges = p::random_graph(src, vertices, m);
             // at most 12 entries a query: 80000 queries stay within the entries' bound
             size_t q = 1 + src.below(static_cast<uint64_t>(std::min<int64_t>(n, 80000)));
             return p::format(edges, guided_queries(src, edges, vertices, q));
         }},
        {"chain",
         "the chain 1 -> 2 -> ... -> n, its edges in a shuffled order, and n queries of one "
         "true and one false vertex: the walk nests n deep",
         kProfessorCount,
         [](Source& src, int64_t n) {
             // The chain has n - 1 edges, so n = 1 gives an input with no edges and one query
             // whose two vertices are both 1.
             auto edges = p::chain(src, static_cast<int>(n));
             return p::format(edges, short_queries(src, n, n));
         }},
        {"cycle",
         "the cycle 1 -> ... -> len (len from 1 to n) with a chain of the other vertices below "
         "it, and n queries of one true and one false vertex: the cycle is laid out twice",
         kProfessorCount,
         [](Source& src, int64_t n) {
             // The edges always number n, len on the cycle and n - len below it. For n = 5 and len
             // = 2 they are 1->2, 2->1, 2->3, 3->4, 4->5. len = 1 makes a loop at the top, len = n
             // leaves no tail.
             int len = static_cast<int>(src.range(1, n));
             auto edges = p::cycle_with_tail(len, static_cast<int>(n) - len);
             return p::format(edges, short_queries(src, n, n));
         }},
        {"deep",
         "n vertices, a quarter of them in up to four long cycles and the rest in trees below "
         "them (each vertex's parent the one placed before it with probability 0.7), and n "
         "queries of 1 to 3 true and 1 to 3 false vertices, most with a true vertex a few "
         "parents above a false one: long paths, a cycle laid out twice",
         kProfessorEntries / 6,  // up to six list entries a query
         [](Source& src, int64_t n) {
             auto edges = p::deep_forest(src, static_cast<int>(n));
             // These queries overwrite true entries with ancestors instead of inserting them, so
             // the lists keep their 1 to 3 entries and the six per query holds.
             return p::format(edges, p::near_ancestor_queries(src, edges, static_cast<int>(n),
                                                              static_cast<size_t>(n)));
         }},
        {"narrow",
         "the vertices 1..3 with 0 to 3 edges among them, and n queries of up to four "
         "vertices from 1..3 in each list: repeats, a vertex in both lists, loops, equal "
         "answers",
         kProfessorEntries / 8,  // up to eight list entries a query
         [](Source& src, int64_t n) {
             const std::vector<int> pool = {1, 2, 3};
             // The edge count must not exceed the pool's three vertices, as each can be a head
             // once.
             auto edges = p::random_graph(src, pool, src.below(4));
             return p::format(edges, p::random_queries(src, pool, static_cast<size_t>(n), 4));
         }},
        {"log-values",
         "the edge count and the query count on a log scale over 0..size, size vertex numbers "
         "each on a log scale over 1..10^6 (the repeats merged, the least free numbers added "
         "while they are fewer than the edges), list lengths on a log scale up to what the "
         "entries' bound leaves",
         kProfessorCount,
         [](Source& src, int64_t size) {
             auto m = static_cast<size_t>(log_uniform(src, 0, static_cast<uint64_t>(size)));
             std::vector<bool> taken(kProfessorVertices + 1);
             std::vector<int> pool;
             for (int64_t i = 0; i < size; ++i) {
                 auto v = static_cast<int>(log_uniform(src, 1, kProfessorVertices));
                 // Only the first occurrence of a number enters the pool. A repeat there could
                 // make random_graph use the same vertex as a head twice.
                 if (!taken[static_cast<size_t>(v)]) pool.push_back(v);
                 taken[static_cast<size_t>(v)] = true;
             }
             // the repeats leave fewer numbers than m heads: the least free ones join
             for (int v = 1; pool.size() < m; ++v)
                 if (!taken[static_cast<size_t>(v)]) pool.push_back(v);
             // The pool now has at least m distinct numbers, so exactly m edges come out. The fill
             // above cannot run out of numbers, since m <= 500000, and it needs no marking because
             // v only grows.
             auto edges = p::random_graph(src, pool, m);
             // The query count is drawn before the list lengths because it limits them: q = 500000
             // allows 1 entry a list, q = 1000 allows 500, and q <= 500 the full 1000. The max
             // with 1 avoids dividing by zero when there are no queries.
             auto q = static_cast<size_t>(log_uniform(src, 0, static_cast<uint64_t>(size)));
             uint64_t most =
                 std::min<uint64_t>(1000, kProfessorEntries / (2 * std::max<size_t>(q, 1)));
             std::vector<p::Query> queries(q);
             auto list = [&] {
                 std::vector<int> out(log_uniform(src, 0, most));
                 for (auto& x : out) x = pool[src.below(pool.size())];
                 return out;
             };
             for (auto& query : queries) {
                 query.trues = list();
                 query.falses = list();
             }
             return p::format(edges, queries);
         }},
        {"small-counts",
         "0 to 2 edges and 0 to 2 queries of 0 to 2 vertices a list, on up to three vertex "
         "numbers each on a log scale over 1..10^6: no edge, no query, empty lists",
         kProfessorCount,
         [](Source& src, int64_t) {
             std::vector<int> pool;
             for (int i = 0; i < 3; ++i)
                 pool.push_back(static_cast<int>(log_uniform(src, 1, kProfessorVertices)));
             // std::unique drops only neighbouring equals, so the pool has to be sorted first.
             std::sort(pool.begin(), pool.end());
             pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
             // Merging may leave a single vertex while two edges are asked for. random_graph then
             // cuts the count to the pool's size, and format writes the number of edges really
             // made.
             auto edges = p::random_graph(src, pool, src.below(3));
             return p::format(edges, p::random_queries(src, pool, src.below(3), 2));
         }},
        {"relations",
         "the edge count up to size and up to min(size, 125000) queries of up to four "
         "vertices a list; every count, vertex and list length drawn from the values before "
         "it (equal, doubled, a divisor, one beside) or its index, else fresh (a head "
         "already taken gives way to the least free number): loops, a vertex equal to a "
         "count, a vertex in both lists",
         kProfessorCount,
         [](Source& src, int64_t size) {
             Related rel(src);
             // The size is noted before the first draw so that even the edge count can be related
             // to it.
             rel.note(size);
             auto m = static_cast<size_t>(rel.draw(0, size));
             std::vector<bool> headed(kProfessorVertices + 1);
             int least_free = 1;
             std::vector<p::Edge> edges;
             for (size_t j = 0; j < m; ++j) {
                 auto head = static_cast<int>(rel.draw(1, kProfessorVertices));
                 // If head 1 is drawn twice at the start, the second becomes 2. `least_free` never
                 // moves back because marks are never cleared, so all the scans together pass over
                 // the numbers at most once. With at most 500000 edges a free number is always
                 // left.
                 if (headed[static_cast<size_t>(head)]) {
                     while (headed[static_cast<size_t>(least_free)]) ++least_free;
                     head = least_free;
                 }
                 headed[static_cast<size_t>(head)] = true;
                 // The tail needs no such check: a vertex may be the parent of many, and a tail
                 // equal to its head is a loop.
                 edges.push_back({static_cast<int>(rel.draw(1, kProfessorVertices)), head});
             }
             // at most eight entries a query: 125000 queries stay within the entries' bound
             auto q = static_cast<size_t>(rel.draw(0, std::min<int64_t>(size, 125000)));
             std::vector<p::Query> queries(q);
             auto list = [&] {
                 std::vector<int> out(static_cast<size_t>(rel.draw(0, 4)));
                 for (auto& x : out) x = static_cast<int>(rel.draw(1, kProfessorVertices));
                 return out;
             };
             for (auto& query : queries) {
                 query.trues = list();
                 query.falses = list();
             }
             return p::format(edges, queries);
         }},
        {"widest",
         "size edges and size queries, every number at its widest text: the edges from "
         "1000000, one a loop and the others to the heads 100000, 100001, ...; the lists' "
         "entries (2·size, at most 1000000) all 1000000, ten to a list, the other lists "
         "empty; at the largest size the longest input the statement allows; no draws",
         kProfessorCount,
         [](Source&, int64_t size) {
             const int n = static_cast<int>(size), top = kProfessorVertices;
             std::vector<p::Edge> edges = {{top, top}};
             // 1000000 is the only vertex with seven digits and is already a head, so the others
             // get six digits. The last is at most 100000 + 499998 = 599998, so no head repeats.
             for (int j = 1; j < n; ++j) edges.push_back({top, 100000 + j - 1});
             std::vector<p::Query> queries(static_cast<size_t>(n));
             // Ten is the shortest length written with two digits, so it adds the most text per
             // entry. Size 500000 gives 100000 full lists, which fill the first 50000 queries; a
             // size below 5 gives none.
             int64_t tens = std::min<int64_t>(kProfessorEntries, 2 * size) / 10;  // full lists
             for (size_t i = 0; i < queries.size() && tens > 0; ++i)
                 for (auto* list : {&queries[i].trues, &queries[i].falses})
                     if (tens-- > 0) list->assign(10, top);
             return p::format(edges, queries);
         }},
        {"climb-worst",
         "the chain 1 -> 2 -> ... -> n, its edges in a shuffled order, and n queries of true "
         "list {1} and false list {n}: a solver that follows parents up from each false-list "
         "vertex climbs the whole chain for every query, n^2 steps",
         kProfessorCount,
         [](Source& src, int64_t n) {
             auto edges = p::chain(src, static_cast<int>(n));
             std::vector<p::Query> queries(static_cast<size_t>(n));
             for (auto& query : queries) {
                 // For n >= 2 the path from n up to 1 uses all n - 1 edges, so every answer is n -
                 // 1 however the edges are shuffled.
                 query.trues = {1};
                 query.falses = {static_cast<int>(n)};
             }
             return p::format(edges, queries);
         }},
        {"range-edges",
         "the edges of 1..10^6 (its ends and their neighbours, 10^k - 1, 10^k, 2^k - 1, 2^k) "
         "each the head of one edge, the tails the same numbers in a random order, and size "
         "queries (at most 1000) of two such numbers a list: each edge of the vertex numbers",
         kProfessorCount,
         [](Source& src, int64_t size) {
             std::vector<long long> heads = range_edges(src, 1, kProfessorVertices);
             // Both calls must return equally many numbers, as the tails are indexed by the heads'
             // positions below.
             std::vector<long long> tails = range_edges(src, 1, kProfessorVertices);
             std::vector<p::Edge> edges;
             for (size_t j = 0; j < heads.size(); ++j)
                 edges.push_back({static_cast<int>(tails[j]), static_cast<int>(heads[j])});
             // The size sets only the number of queries; the edges are the same set of heads at
             // every size.
             std::vector<p::Query> queries(static_cast<size_t>(std::min<int64_t>(size, 1000)));
             auto pick = [&] { return static_cast<int>(heads[src.below(heads.size())]); };
             for (auto& query : queries) {
                 // Calls inside braces run from left to right, so the draws come in a fixed order.
                 query.trues = {pick(), pick()};
                 query.falses = {pick(), pick()};
             }
             return p::format(edges, queries);
         }},
    };
}

}  // namespace

// This is the only function here outside the unnamed namespace, so it can be called from other
// source files.
std::vector<Shape> shapes_of_professor_for_zaoch() {
    return professor_shapes();
}

}  // namespace gen
