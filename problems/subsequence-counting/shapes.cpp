// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Subsequence counting: "n" then n values, the text of roses.in. Values stay
// in 0..1000000, which every linear solver takes.

const int64_t kSubseqLength = 1000004;
// The last index of the last-position tables; a larger value makes those solvers stop with an
// error. It also bounds the size of "distinct", where the largest value equals n.
const int64_t kSubseqValue = 1000000;

// Each entry pairs a name and a description with a size limit and a function that writes one
// instance. Most treat the size as the exact length, but "small-counts" and "every-item-matters"
// use it only as a bound, and "range-edges" adds it to a fixed set of values.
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
             // k is drawn once for the whole instance. With k = 1 every value is 1 and the answer
             // is n.
             long long k = src.range(1, 5);
             return s::format(s::small_alphabet(src, static_cast<size_t>(n), k, 1));
         }},
        {"with-zero",
         "n values over 0..k - 1, k from 1 to 5: the value 0 among repeats (the quadratic "
         "solver counts no subsequence that begins with 0)",
         kSubseqLength,
         [](Source& src, int64_t n) {
             // With k = 1 all values are 0: for three of them the one-pass count goes 1, 2, 3, 4
             // and gives 3, while the quadratic solver gives 0.
             long long k = src.range(1, 5);
             return s::format(s::small_alphabet(src, static_cast<size_t>(n), k, 0));
         }},
        {"distinct",
         "1..n in a random order: no repeats, the count doubles with every value; the worst "
         "case of the quadratic and the exhaustive solvers",
         kSubseqValue,
         [](Source& src, int64_t n) {
             // The values end at n itself, so a length of 1000004 would leave the value range;
             // that is why this entry is limited by kSubseqValue.
             return s::format(s::permutation(src, static_cast<size_t>(n), 1));
         }},
        {"repeated", "one value n times: the answer is n", kSubseqLength,
         [](Source& src, int64_t n) {
             long long v = src.range(0, kSubseqValue);
             return s::format(s::repeated(static_cast<size_t>(n), v));
         }},
        {"edges", "n values from 0, 1, 999999 and 1000000, the ends of the value range",
         kSubseqLength,
         [](Source& src, int64_t n) {
             // 0 and 1000000 use the first and last slots of the last-position tables.
             return s::format(s::from_pool(src, static_cast<size_t>(n), {0, 1, 999999, 1000000}));
         }},
        {"narrow",
         "n = size values over 0..2, each the one before it with probability 1/2: runs and "
         "many equal items, 0 among them",
         kSubseqLength,
         [](Source& src, int64_t n) {
             std::vector<long long> v(static_cast<size_t>(n));
             // Testing i > 0 first keeps the first item from reading before the vector. A fresh
             // draw may also equal its predecessor, so runs grow longer than the coin alone would
             // make them.
             for (size_t i = 0; i < v.size(); ++i)
                 v[i] = i > 0 && !sometimes(src, 1, 2) ? v[i - 1] : src.range(0, 2);
             return s::format(v);
         }},
        {"log-values",
         "n = size values, each on a log scale over 0..1000000: every order of magnitude, "
         "the small values repeating",
         kSubseqLength,
         [](Source& src, int64_t n) {
             std::vector<long long> v(static_cast<size_t>(n));
             for (auto& x : v) x = static_cast<long long>(log_uniform(src, 0, kSubseqValue));
             return s::format(v);
         }},
        {"small-counts",
         "0 to 3 values (at most size), each on a log scale over 0..1000000: the empty "
         "sequence and the lengths just past it, unequal values",
         kSubseqLength,
         [](Source& src, int64_t size) {
             // The + 1 makes the bound inclusive: size 2 gives 0 to 2 values, and size 0 gives
             // below(1), hence an empty sequence.
             std::vector<long long> v(
                 src.below(static_cast<uint64_t>(std::min<int64_t>(size, 3)) + 1));
             for (auto& x : v) x = static_cast<long long>(log_uniform(src, 0, kSubseqValue));
             return s::format(v);
         }},
        {"relations",
         "n = size values over 0..1000000, each drawn from the earlier ones and n (equal, "
         "doubled, a divisor, one beside) or its own index, else fresh: values that come "
         "back, values equal to the length or to their place",
         kSubseqLength,
         [](Source& src, int64_t n) {
             Related rel(src);
             // The length is noted before the first draw, so even the first value can be related
             // to it.
             rel.note(n);
             std::vector<long long> v(static_cast<size_t>(n));
             for (auto& x : v) x = rel.draw(0, kSubseqValue);
             return s::format(v);
         }},
        {"range-edges",
         "every edge of 0..1000000 once (its ends and their neighbours, 10^k - 1, 10^k, "
         "2^k - 1, 2^k), in a random order, then n = size more on a log scale",
         kSubseqLength,
         [](Source& src, int64_t n) {
             std::vector<long long> v = range_edges(src, 0, kSubseqValue);
             // The edges already fill some positions, so at the largest n fewer than n values are
             // added; without the second test the length would pass what the fixed tables hold.
             // Size 0 still yields all the edges.
             for (int64_t i = 0; i < n && static_cast<int64_t>(v.size()) < kSubseqLength; ++i)
                 v.push_back(static_cast<long long>(log_uniform(src, 0, kSubseqValue)));
             return s::format(v);
         }},
        {"every-item-matters",
         "2 to 4 unequal values (at most size + 1), each on a log scale over 0..1000000: "
         "the answer is 2^n - 1, and removing any one item halves the count of the rest",
         kSubseqLength,
         [](Source& src, int64_t size) {
             std::vector<long long> v;
             // Size 1 gives below(1) and so exactly 2 values; size 3 or more gives 2 to 4.
             const auto n = static_cast<size_t>(
                 2 + src.below(static_cast<uint64_t>(std::min<int64_t>(size, 3))));
             // Every pass adds one value, because the search below ends on a free one: at most 3
             // of the 1000001 values are taken. If 1000000 and 0 are held and 1000000 is drawn
             // again, it wraps to 0 and then moves to 1. Three unequal values give 2^3 - 1 = 7.
             while (v.size() < n) {
                 auto x = static_cast<long long>(log_uniform(src, 0, kSubseqValue));
                 // a repeat (a replay's zeros draw one value for ever): the next free value
                 while (std::find(v.begin(), v.end(), x) != v.end())
                     x = x == kSubseqValue ? 0 : x + 1;
                 v.push_back(x);
             }
             return s::format(v);
         }},
    };
}

}  // namespace

// The list is built in the unnamed namespace, so other source files reach it through this
// function; each call builds a new one.
std::vector<Shape> shapes_of_subsequence_counting() {
    return subsequence_shapes();
}

}  // namespace gen
