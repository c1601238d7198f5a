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

// Odd Nim: "n" then n 32-bit integers.

const int64_t kNimCount = 1000000;

// Each entry pairs a name, a description and kNimCount with a lambda that turns a random source
// and a size into the finished input text. kNimCount equals the validator's MAX_COUNT, so raising
// it alone could let range-edges write a count the validator refuses.
std::vector<Shape> nim_shapes() {
    namespace m = nim;
    return {
        {"random", "n = size integers over the whole 32-bit range", kNimCount,
         [](Source& src, int64_t n) {
             return m::format(m::full_range(src, static_cast<size_t>(n)));
         }},
        {"small", "n integers in -3..3", kNimCount,
         [](Source& src, int64_t n) {
             // Negative odd values matter here: -3 % 2 is -1 in C++, so a solver testing for a
             // remainder of 1 would miss them.
             return m::format(m::random_values(src, static_cast<size_t>(n), -3, 3));
         }},
        {"narrow", "n = size integers in 0..2: many equal items, odd counts of every parity",
         kNimCount,
         [](Source& src, int64_t n) {
             // Only the 1s are odd, so the list 1 2 1 0 holds two odd items and puts Drel first.
             return m::format(m::random_values(src, static_cast<size_t>(n), 0, 2));
         }},
        {"log-values",
         "n = size integers, each on a log scale over the whole 32-bit range, either sign: "
         "every order of magnitude, both ends",
         kNimCount,
         [](Source& src, int64_t n) {
             std::vector<long long> v(static_cast<size_t>(n));
             for (auto& x : v) x = log_signed(src, INT32_MIN, INT32_MAX);
             return m::format(v);
         }},
        {"small-counts",
         "0 to 3 integers (at most size), each on a log scale over the 32-bit range: the "
         "empty list and the counts just past it",
         kNimCount,
         [](Source& src, int64_t size) {
             // The + 1 makes the bound exclusive: size 2 draws a count from 0..2, and size 0 can
             // only give the empty list.
             std::vector<long long> v(
                 src.below(static_cast<uint64_t>(std::min<int64_t>(size, 3)) + 1));
             for (auto& x : v) x = log_signed(src, INT32_MIN, INT32_MAX);
             // An empty list is written as the count 0 with no second line.
             return m::format(v);
         }},
        {"relations",
         "n = size integers over the 32-bit range, each drawn from the earlier ones and n "
         "(equal, negated, doubled, a divisor, one beside) or its own index, else fresh: "
         "equal pairs and other coincidences at every size",
         kNimCount,
         [](Source& src, int64_t n) {
             Related rel(src);
             // The count is noted before the first draw, so even the first value can be related to
             // n.
             rel.note(n);
             std::vector<long long> v(static_cast<size_t>(n));
             for (auto& x : v) x = rel.draw(INT32_MIN, INT32_MAX);
             return m::format(v);
         }},
        {"range-edges",
         "every edge of the 32-bit range once (its ends and their neighbours, 10^k - 1, 10^k, "
         "2^k - 1, 2^k, their negatives), in a random order, then n = size more on a log "
         "scale: each edge a value meets",
         kNimCount,
         [](Source& src, int64_t n) {
             std::vector<long long> v = range_edges(src, INT32_MIN, INT32_MAX);
             // The edges are already in the list, so the cap cuts only the extra values: at n =
             // 1000000 fewer than n are added.
             for (int64_t i = 0; i < n && static_cast<int64_t>(v.size()) < kNimCount; ++i)
                 v.push_back(log_signed(src, INT32_MIN, INT32_MAX));
             return m::format(v);
         }},
        {"every-item-matters",
         "2 to 4 integers (at most size + 1), unequal and all odd, each on a log scale over "
         "the 32-bit range, either sign: the answer is the parity of the odd ones, so "
         "removing any one item, or making it even, changes it",
         kNimCount,
         [](Source& src, int64_t size) {
             std::vector<long long> v;
             const auto n = static_cast<size_t>(
                 2 + src.below(static_cast<uint64_t>(std::min<int64_t>(size, 3))));
             while (v.size() < n) {
                 // Setting the low bit maps 6 and 7 both to 7, so different draws can still
                 // collide.
                 long long x = log_signed(src, INT32_MIN, INT32_MAX) | 1;  // odd, in range
                 if (std::find(v.begin(), v.end(), x) == v.end()) {
                     v.push_back(x);
                 } else {
                     // a repeat (a replay's zeros draw one value for ever): the next odd
                     // value up that is free, within the range
                     while (std::find(v.begin(), v.end(), x) != v.end())
                         x = x >= INT32_MAX - 1 ? INT32_MIN + 1 : x + 2;
                     // If every draw gave 1, the list would grow as 1, 3, 5, 7. Past 2147483647
                     // the search wraps to -2147483647, which is odd too, and it ends because at
                     // most three values are taken.
                     v.push_back(x);
                 }
             }
             return m::format(v);
         }},
    };
}

}  // namespace

// The table's builder is local to this source file; this function is what other code can link to.
std::vector<Shape> shapes_of_nim_odd() {
    return nim_shapes();
}

}  // namespace gen
