// The shape registry. Each shape draws everything through its source in a
// fixed order, maps a lower draw to a simpler value (a shorter list, a value
// nearer 0, an earlier letter, no perturbation) and keeps the instance within
// the problem's contract whatever the draws are: no rejection loops, and
// every bound derived from values already drawn.
#include "generators/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "generators/cave.h"
#include "generators/circles.h"
#include "generators/digits.h"
#include "generators/factory.h"
#include "generators/nim.h"
#include "generators/professor.h"
#include "generators/rooms.h"
#include "generators/shifts.h"
#include "generators/subsequence.h"

namespace gen {
namespace {

// Builds one fixed table from problem names to lists of shapes, and looks shapes up in it. A shape
// pairs a name and a description with the largest size it takes and a function that turns a source
// and a size into the text of one instance. A lookup goes from find_shape through shapes to
// registry, which calls the per-problem list functions on first use and keeps the result for the
// rest of the run. The shape functions keep no changing state of their own: what varies comes from
// the source passed in, so the same draws and size give the same text. Reordering, adding or
// dropping a draw changes what recorded draws replay to.
const int64_t kInt64Max = INT64_MAX;

// True with probability num / den; the lowest draw gives false, so that a
// complication ("now and then change a letter") shrinks away.
bool sometimes(Source& src, uint64_t num, uint64_t den) {
    // With num 1 and den 4, the draws 0, 1 and 2 give false and 3 gives true. This is the reverse
    // of Source::chance, where the low draws give true. It needs num < den: with num equal to den
    // even draw 0 passes.
    return src.below(den) >= den - num;
}

// ---------------------------------------------------------------------------
// Subsequence counting: "n" then n values, the text of roses.in. Values stay
// in 0..1000000, which every linear solver takes.

const int64_t kSubseqLength = 1000004;
// Also the largest size of "distinct", whose values run up to n and so must stop at the value
// bound, four short of the length bound.
const int64_t kSubseqValue = 1000000;

// In these shapes the size is the number of values, and the value range is fixed or drawn inside
// the shape.
std::vector<Shape> subsequence_shapes() {
    namespace s = subsequence;
    return {
        {"random", "n = size values uniform over 0..1000000", kSubseqLength,
         [](Source& src, int64_t n) {
             return s::format(s::random_values(src, static_cast<size_t>(n), 0, kSubseqValue));
         }},
        {"small-alphabet",
         "n values over 1..k, k from 1 to 5: many repeats, where the counting is subtle",
         kSubseqLength,
         [](Source& src, int64_t n) {
             // k is drawn before the values that depend on it. Rank 0 is k = 1, so shrinking ends
             // at a list of equal values.
             long long k = src.range(1, 5);
             return s::format(s::small_alphabet(src, static_cast<size_t>(n), k, 1));
         }},
        {"with-zero",
         "n values over 0..k - 1, k from 1 to 5: the value 0 among repeats (the quadratic "
         "solver counts no subsequence that begins with 0)",
         kSubseqLength,
         [](Source& src, int64_t n) {
             // The same draw as in "small-alphabet"; only the last argument of small_alphabet
             // differs, moving the alphabet from 1..k to 0..k - 1.
             long long k = src.range(1, 5);
             return s::format(s::small_alphabet(src, static_cast<size_t>(n), k, 0));
         }},
        {"distinct",
         "1..n in a random order: no repeats, the count doubles with every value; the worst "
         "case of the quadratic and the exhaustive solvers",
         kSubseqValue,
         [](Source& src, int64_t n) {
             return s::format(s::permutation(src, static_cast<size_t>(n), 1));
         }},
        {"repeated", "one value n times: the answer is n", kSubseqLength,
         [](Source& src, int64_t n) {
             // The only draw of this shape, so its record has one entry whatever n is; rank 0
             // gives a list of zeros.
             long long v = src.range(0, kSubseqValue);
             return s::format(s::repeated(static_cast<size_t>(n), v));
         }},
        {"edges", "n values from 0, 1, 999999 and 1000000, the ends of the value range",
         kSubseqLength,
         [](Source& src, int64_t n) {
             return s::format(s::from_pool(src, static_cast<size_t>(n), {0, 1, 999999, 1000000}));
         }},
    };
}

// ---------------------------------------------------------------------------
// Cyclic shift count: one word of 1..10000000 letters and a line end.

const int64_t kShiftsLength = 10000000;

// The size is an upper limit on the word here, not always its length: "divisor-worst" and
// "thue-morse" may give a shorter word, and "modular-collision" ignores the size.
std::vector<Shape> shifts_shapes() {
    namespace s = shifts;
    return {
        {"random", "n = size letters uniform over the first k letters, k from 1 to 26",
         kShiftsLength,
         [](Source& src, int64_t n) {
             int k = static_cast<int>(src.range(1, 26));
             return s::format(s::random_word(src, static_cast<size_t>(n), k));
         }},
        {"blocks",
         "a random block over one to three letters repeated to n letters (the last copy cut "
         "short), now and then one letter changed: answers above 1, and near misses",
         kShiftsLength,
         [](Source& src, int64_t n) {
             size_t len = static_cast<size_t>(n);
             int k = static_cast<int>(src.range(1, 3));
             // Half of the time the block may be as long as the word, otherwise at most 6 letters,
             // so that long words still get many copies. The min keeps the block inside a short
             // word: for n = 4 the limit is 4 either way.
             size_t most = sometimes(src, 1, 2) ? len : std::min<size_t>(len, 6);
             // Gives 1..most, never an empty block; n >= 1 keeps the bound of the draw above 0.
             size_t block = 1 + src.below(most);
             std::string w = s::repeated_block(src, len, block, k);
             // Drawn after the block, so lowering this draw to 0 brings back the plain repeated
             // word without touching the draws before it.
             if (sometimes(src, 1, 4)) w = s::perturbed(src, w, k);
             return s::format(w);
         }},
        {"one-letter",
         "n copies of one letter: the answer n, and n^2 letter comparisons for the direct "
         "solvers",
         kShiftsLength,
         [](Source& src, int64_t n) {
             // Both ends are above 0, so ranks count up from the lower one: rank 0 is 'a'.
             char c = static_cast<char>(src.range('a', 'z'));
             return s::format(s::one_letter(static_cast<size_t>(n), c));
         }},
        {"divisor-worst",
         "n - 1 letters a, then b, n the least length up to the size with the most divisors: "
         "the divisor solver's worst case",
         kShiftsLength,
         [](Source&, int64_t n) {
             auto len = s::most_divisors_upto(static_cast<unsigned long long>(n));
             return s::format(s::divisor_worst(len));
         }},
        {"thue-morse",
         "the first 2^k letters of the Thue-Morse word over two letters, 2^k the largest power "
         "of two up to the size: the wrapping hash collides at 4096",
         kShiftsLength,
         [](Source& src, int64_t n) {
             // Doubles while the next power still fits: n = 100 stops at 64, because 128 is too
             // long. At the largest size, 10000000, the word has 8388608 letters.
             size_t len = 1;
             while (len * 2 <= static_cast<size_t>(n)) len *= 2;
             // Stops at 'y' so that a later letter is left for the second one.
             char x = static_cast<char>(src.range('a', 'y'));
             // Picks a letter strictly after x, so the two always differ. For x = 'y' the bound is
             // 1, the draw is 0 and the result is 'z'; were x 'z', the bound would be 0.
             char y = static_cast<char>(x + 1 + src.below(static_cast<uint64_t>('z' - x)));
             std::string w = s::thue_morse(len);
             // Each letter is tested before it is overwritten, so x and y may themselves be any
             // letters. Every letter other than 'a' becomes y.
             for (auto& c : w) c = c == 'a' ? x : y;
             return s::format(w);
         }},
        {"modular-collision",
         "the 100000-letter word (a block of 25000 repeated four times, answer 4) on which one "
         "probe of the hash modulo 1000000007 collides; the size and the draws are not used",
         100000, [](Source&, int64_t) { return s::format(s::modular_collision()); }},
    };
}

// ---------------------------------------------------------------------------
// Professor queries: m edges "u v" (no head twice), q queries of two lists.

const int64_t kProfessorVertices = professor::kVertices;
// The package's bounds: at most 500000 edges and queries, 1000000 list entries
// in all. A shape's size stays within them (the collection's own tests make
// larger instances from the generators themselves).
const int64_t kProfessorCount = 500000;
// "deep" divides this by its six entries a query: 166666 queries hold at most 999996 entries. The
// 80000 queries of "random", at 12 entries each, hold at most 960000.
const int64_t kProfessorEntries = 1000000;

// n distinct vertices from 1..1000000 in increasing order, the gaps drawn
// (all draws 0: 1..n); each gap leaves room for the vertices still to come.
std::vector<int> spread_vertices(Source& src, int64_t n) {
    // Needs n <= kProfessorVertices. Then room starts at 0 or more, and each step lowers it by
    // exactly the gap taken, so it never goes negative and the last vertex stays in range.
    std::vector<int> out;
    int64_t last = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t left = n - i;                             // vertices still to place
        int64_t room = kProfessorVertices - last - left;  // spare numbers ahead
        // A gap of up to twice the average spare room per vertex spreads the vertices over the
        // range instead of spending the room on the first few. The + 1 still allows a gap when
        // little room is left: room 1 and left 10 give 0..1. For the last vertex the limit is room
        // itself, so it can reach the top number.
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
    // Maps a head to its tail for walking upwards. One entry a vertex is enough because no head
    // occurs twice; with a repeated head the later edge would win.
    std::unordered_map<int, int> parent(edges.size());
    for (const auto& [a, b] : edges) parent[b] = a;
    auto list = [&] {
        // The length, 0 to 4, is drawn first, then one pool index for each entry. An empty list
        // takes no pool draw. The pool must not be empty.
        std::vector<int> out(src.below(5));
        for (auto& x : out) x = pool[src.below(pool.size())];
        return out;
    };
    std::vector<professor::Query> queries(q);
    for (auto& query : queries) {
        // Two statements, so that the true list is always drawn before the false one; replay
        // depends on this order.
        query.trues = list();
        query.falses = list();
        for (int f : query.falses) {
            // The draw is taken for every false vertex, also when it adds nothing. At most four
            // vertices are added, one for each false entry, which gives the limit of 4 + 4 + 4 =
            // 12 entries a query.
            if (!sometimes(src, 1, 2)) continue;
            int x = f;
            // Climbs 1 to 32 parents and stops early at a vertex without one, so x may still be f
            // itself. The count also ends the walk on a cycle, where a parent is always found.
            for (uint64_t up = 1 + src.below(32); up > 0; --up) {
                auto it = parent.find(x);
                if (it == parent.end()) break;
                x = it->second;
            }
            // Any of the size + 1 positions, the end included, so an empty true list takes the
            // vertex at 0. Only the true list grows here, while the loop runs over the false one.
            auto at = static_cast<long>(src.below(query.trues.size() + 1));
            query.trues.insert(query.trues.begin() + at, x);
        }
    }
    return queries;
}

// q queries of one true and one false vertex, each uniform over 1..n.
std::vector<professor::Query> short_queries(Source& src, int64_t n, int64_t q) {
    // Two draws a query, the true vertex first. Needs n >= 1 and n within int, which the shapes'
    // largest size keeps.
    std::vector<professor::Query> queries(static_cast<size_t>(q));
    for (auto& query : queries) {
        query.trues = {static_cast<int>(src.range(1, n))};
        query.falses = {static_cast<int>(src.range(1, n))};
    }
    return queries;
}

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
             // The lowest draw takes the else branch, so shrinking brings the vertices back to the
             // plain numbers 1..n.
             if (sometimes(src, 1, 2)) {
                 vertices = spread_vertices(src, n);
             } else {
                 for (int v = 1; v <= n; ++v) vertices.push_back(v);
             }
             // Never more edges than vertices: each edge needs a head of its own. Half of the time
             // there are exactly n, so every vertex has a parent; otherwise 0..n, and only that
             // case takes the second draw.
             size_t m = sometimes(src, 1, 2) ? static_cast<size_t>(n)
                                             : src.below(static_cast<uint64_t>(n) + 1);
             // A statement of its own, so that the edges are drawn before the queries, which also
             // need them for their ancestors.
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
             auto edges = p::chain(src, static_cast<int>(n));
             return p::format(edges, short_queries(src, n, n));
         }},
        {"cycle",
         "the cycle 1 -> ... -> len (len from 1 to n) with a chain of the other vertices below "
         "it, and n queries of one true and one false vertex: the cycle is laid out twice",
         kProfessorCount,
         [](Source& src, int64_t n) {
             // Rank 0 is len = 1, a loop on a single vertex with all the others in the chain. With
             // len = n there is no chain.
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
             // The edges are drawn before the queries, which are built from them.
             auto edges = p::deep_forest(src, static_cast<int>(n));
             return p::format(edges, p::near_ancestor_queries(src, edges, static_cast<int>(n),
                                                              static_cast<size_t>(n)));
         }},
    };
}

// ---------------------------------------------------------------------------
// Cave escape: "n m k", the dangerous vertices, the edges, start and target.

const int64_t kCaveVertices = 200000;
// Sums of such weights need 64 bits: the longest "path" instance has 199999 edges, so its distance
// can reach about 4.3 * 10^14.
const int64_t kCaveWeight = 2147483647;

std::vector<Shape> cave_shapes() {
    namespace c = cave;
    return {
        {"random",
         "n = size vertices, up to 3n uniform edges (loops and parallel edges among them), up "
         "to three dangerous vertices, weights up to 1, 10, 10^6 or 2^31 - 1",
         kCaveVertices,
         [](Source& src, int64_t n) {
             // Ordered from the simplest up, since the index drawn below is the rank: a draw of 0
             // makes every weight limit 1.
             static const long long weights[] = {1, 10, 1000000, kCaveWeight};
             long long m = src.range(0, 3 * n);
             // Without danger, the case of the lowest draw, only one draw is taken here; otherwise
             // a second one gives 1 to 3.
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
             // Smaller sizes are raised to 7, so size 1 gives 7 vertices and asks for 14 edges.
             long long v = std::max<long long>(n, 7);
             return c::format(c::every_edge_relaxes(v, 2 * v));
         }},
    };
}

// ---------------------------------------------------------------------------
// Circles: "n" then n radii, each 1..1073741823, so any two sum within 32 bits.

const int64_t kRadius = 1073741823;

// The radius of the circle inside three touching circles (Descartes' theorem).
double inner_radius(double a, double b, double c) {
    // Works on curvatures, the reciprocals of the radii, so the radii must be above 0. Adding the
    // root gives the small circle between the three; subtracting it would give the one around
    // them. Three radii of 1 give 1 / (3 + 2 * sqrt(3)), about 0.155.
    double k1 = 1 / a, k2 = 1 / b, k3 = 1 / c;
    return 1 / (k1 + k2 + k3 + 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1));
}

std::vector<Shape> circles_shapes() {
    namespace c = circles;
    return {
        {"random", "0 to 5 radii uniform over 1..size (five or more: -1)", kRadius,
         [](Source& src, int64_t size) {
             // Gives 0 to 5 radii. Here the size limits the radii, not their number, as it does in
             // the other shapes of this list.
             size_t n = src.below(6);
             return c::instance(c::random_radii(src, n, 1, size));
         }},
        {"descartes",
         "four touching circles from an integer solution of Descartes' theorem (largest radius "
         "up to 1000), scaled by a factor up to size / largest, in a random order: the inner "
         "circle, found while the rounding allows (at large radii each solver misses some)",
         kRadius,
         [](Source& src, int64_t size) {
             // Made on the first call and shared by all later ones. The draw below indexes this
             // list, so a change of its arguments changes what recorded draws replay to.
             static const auto quads = c::descartes_quadruples(60, 1000);
             const auto& q = quads[src.below(quads.size())];
             // Dividing by q[0] keeps all four radii within the size only as long as q[0] is the
             // largest. With q[0] = 1000 and size 5000 the factor is 1..5. When the size is below
             // q[0] the quotient is 0 and the factor is raised to 1, so the radii may then exceed
             // the size.
             long long f = src.range(1, std::max<long long>(1, size / q[0]));
             c::Radii radii = {q[0] * f, q[1] * f, q[2] * f, q[3] * f};
             // Shuffling through the source records the order with the other draws; draws of 0
             // leave the radii as they are.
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
             // Rounds to the nearest integer, but at least 1, the smallest radius allowed: radii
             // 1, 1, 1 give about 0.155, which would round to 0. The result is never above the
             // size, since the inner circle is smaller than the other three.
             radii.push_back(std::max(1LL, static_cast<long long>(std::floor(r + 0.5))));
             src.shuffle(radii);
             return c::instance(radii);
         }},
    };
}

// ---------------------------------------------------------------------------
// Rooms: "n s" with 1 <= n <= s; above n = 2^30 only s >= T(n), which the
// reference answers without its 32-bit search.

const int64_t kRoomsN = 2147483647;
// The largest size of every shape but "random", so only that one has to treat larger n apart.
const int64_t kRoomsSearchN = int64_t{1} << 30;

std::vector<Shape> rooms_shapes() {
    namespace r = rooms;
    return {
        {"random",
         "n = size and s uniform over n..T(n) + 1 (every answer occurs; above n = 2^30 only "
         "T(n) and T(n) + 1)",
         kRoomsN,
         [](Source& src, int64_t n) {
             // One draw chooses between the two totals; the lowest gives T(n) itself.
             if (n > kRoomsSearchN) return r::format(n, r::triangle(n) + src.range(0, 1));
             return r::format(n, r::uniform_total(src, n));
         }},
        {"boundary",
         "s one below, at or one above the reduced total R(m) for a random m: where an "
         "off-by-one or a rounding shows (the formula solver above n = 100000)",
         kRoomsSearchN,
         [](Source& src, int64_t n) { return r::format(n, r::boundary_total(src, n)); }},
        {"near-top", "s = T(n) - d with d from 1 to 3n: small answers", kRoomsSearchN,
         [](Source& src, int64_t n) { return r::format(n, r::near_top(src, n, 3 * n)); }},
        {"s-equals-n",
         "s = n: the answer n - 1, the longest scan and about n^2 / 2 unit steps for the "
         "nested one; no draws",
         kRoomsSearchN, [](Source&, int64_t n) { return r::slowest(n); }},
    };
}

// ---------------------------------------------------------------------------
// Factory: "a b", a + b not 0 when both are non-zero, a·b and a + b within 64
// bits.

const int64_t kFactoryValue = 3037000499;  // a·b fits whatever the signs

// The size limits the magnitude of the values in every shape except "wide", where it limits only
// a.
std::vector<Shape> factory_shapes() {
    namespace f = factory;
    return {
        {"random",
         "a and b uniform over -size..size (b = 0 where a + b would be 0): negative quotients, "
         "which the double solver rounds down",
         kFactoryValue,
         [](Source& src, int64_t size) {
             auto [a, b] = f::random_pair(src, -size, size);
             // Opposite values have the sum 0, which the contract forbids for non-zero pairs: 7
             // and -7 become 7 and 0. The pair 0 and 0 passes unchanged. The fix comes after the
             // draws, so their number does not depend on it.
             if (a != 0 && a + b == 0) b = 0;
             return f::format(a, b);
         }},
        {"positive", "a and b uniform over 1..size: the two solvers agree while a·b + a + b < 2^53",
         kFactoryValue,
         [](Source& src, int64_t size) {
             auto [a, b] = f::random_pair(src, 1, size);
             return f::format(a, b);
         }},
        {"wide",
         "a uniform over 1..size, b of a uniform bit width up to the largest b that keeps a·b "
         "and a + b within 64 bits: products of every magnitude, beyond 2^53 too, where the "
         "double solver's rounding can move the answer by one",
         kFactoryValue,
         [](Source& src, int64_t size) {
             long long a = src.range(1, size);
             // Chosen so that a * b + a stays within 64 bits: for a = 1 it is 2^63 - 2, and a + b
             // is then exactly the largest value. a starts at 1, so the division is defined.
             long long most = (kInt64Max - a) / a;
             // The count of leading zeros is undefined for 0, but most is at least 3037000499 even
             // for the largest a. The width therefore lies in 32..63.
             int width = 64 - __builtin_clzll(static_cast<unsigned long long>(most));
             int w = static_cast<int>(src.range(1, width));
             // The smallest number of w bits; for w = 3 the values are 4..7. As w is at most the
             // width of most, lo never exceeds most and the range is not empty.
             long long lo = 1LL << (w - 1);
             // Shifting 1 by 63 would overflow a signed 64-bit value, so the top width takes most
             // directly. Elsewhere the min matters only when w is the full width of most.
             long long hi = w == 63 ? most : std::min(most, (1LL << w) - 1);
             return f::format(a, src.range(lo, hi));
         }},
    };
}

// ---------------------------------------------------------------------------
// Odd Nim: "n" then n 32-bit integers.

const int64_t kNimCount = 1000000;

// The size is the number of integers in both shapes; their value ranges do not depend on it.
std::vector<Shape> nim_shapes() {
    namespace m = nim;
    return {
        {"random", "n = size integers over the whole 32-bit range", kNimCount,
         [](Source& src, int64_t n) {
             return m::format(m::full_range(src, static_cast<size_t>(n)));
         }},
        {"small", "n integers in -3..3", kNimCount,
         [](Source& src, int64_t n) {
             // Ranks run 0, 1, -1, 2, -2, 3, -3, so shrinking leads to a list of zeros.
             return m::format(m::random_values(src, static_cast<size_t>(n), -3, 3));
         }},
    };
}

// ---------------------------------------------------------------------------
// Digits: "n m d", n and m 64-bit, d a digit here.

const int64_t kDigitsFactor = 1000;

std::vector<Shape> digits_shapes() {
    namespace d = digits;
    return {
        {"random",
         "n and m uniform over 0..size and a digit d: gcd(n, m) copies of d, at most 1000000",
         kInt64Max,
         [](Source& src, int64_t size) {
             // The declarators are evaluated from left to right, so n is always drawn before m.
             // Both may be 0.
             long long n = src.range(0, size), m = src.range(0, size);
             return d::format(n, m, src.range(0, 9));
         }},
        {"with-gcd",
         "lengths g·x and g·y, x and y coprime up to 1000, g uniform over 1..size: exactly g "
         "digits (capped at 1000000)",
         kInt64Max / kDigitsFactor,
         [](Source& src, int64_t size) {
             // Bounded by the largest size, the 64-bit maximum divided by 1000, so g times a
             // cofactor of up to 1000 still fits. The factor passed below and the divisor in that
             // size must stay the same constant.
             long long g = src.range(1, size);
             auto [n, m] = d::with_gcd(src, g, kDigitsFactor);
             return d::format(n, m, src.range(0, 9));
         }},
        {"signed",
         "n and m uniform over -size..size and a digit: the remainders keep the sign of the "
         "dividend, a negative gcd prints nothing",
         kInt64Max,
         [](Source& src, int64_t size) {
             // The size is at most the 64-bit maximum, so negating it cannot overflow, and the
             // minimum value is never drawn.
             long long n = src.range(-size, size), m = src.range(-size, size);
             return d::format(n, m, src.range(0, 9));
         }},
        {"fibonacci",
         "the largest two consecutive Fibonacci numbers up to the size, in either order: the "
         "most remainder steps for lengths that large (gcd 1)",
         kInt64Max,
         [](Source& src, int64_t size) {
             long long a = 1, b = 1;  // consecutive, a <= b <= size
             // Compares with size - a because a + b could overflow near the 64-bit maximum. Size
             // 10 goes through 1 2, 2 3, 3 5 and stops at 5 8, since 8 > 10 - 5; size 1 keeps 1 1.
             while (b <= size - a) {
                 long long c = a + b;
                 a = b;
                 b = c;
             }
             // Drawn into a variable first: C++ leaves the order of evaluating call arguments
             // open, and a second draw inside the call below could then change places with the
             // digit's. The lowest draw puts the larger number first.
             bool swap = sometimes(src, 1, 2);
             return d::format(swap ? a : b, swap ? b : a, src.range(0, 9));
         }},
    };
}

const std::map<std::string, std::vector<Shape>>& registry() {
    // Built once, on the first call, and never changed afterwards, so references and pointers into
    // it stay valid. A new problem needs its list function added here to be found.
    static const std::map<std::string, std::vector<Shape>> all = {
        {"subsequence-counting", subsequence_shapes()},
        {"min-cyclcic-shifts-number", shifts_shapes()},
        {"professor-for-zaoch", professor_shapes()},
        {"stupidcaver", cave_shapes()},
        {"circles", circles_shapes()},
        {"rooms", rooms_shapes()},
        {"factory", factory_shapes()},
        {"nim-odd", nim_shapes()},
        {"digits", digits_shapes()},
    };
    return all;
}

}  // namespace

const std::vector<std::string>& problems_with_shapes() {
    // The names come in the map's sorted order, "circles" first and "subsequence-counting" last,
    // not in the order the table lists them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, list] : registry()) out.push_back(name);
        return out;
    }();
    return names;
}

const std::vector<Shape>& shapes(const std::string& problem) {
    // Static because the function returns a reference: an unknown problem gets this one empty
    // list, and callers can loop over it without a check.
    static const std::vector<Shape> none;
    auto it = registry().find(problem);
    return it == registry().end() ? none : it->second;
}

// Compares names exactly and returns a pointer into the registry, which the caller must not
// delete. Null means that the problem or the shape is unknown, without telling which.
const Shape* find_shape(const std::string& problem, const std::string& name) {
    for (const auto& s : shapes(problem))
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace gen
