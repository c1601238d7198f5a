// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Rooms: "n s" with 1 <= n <= s; above n = 2^30 only s >= T(n), which the
// reference answers without its 32-bit search.

const int64_t kRoomsN = 2147483647;
const int64_t kRoomsSearchN = int64_t{1} << 30;

std::vector<Shape> rooms_shapes() {
    namespace r = rooms;
    return {
        {"random",
         "n = size and s uniform over n..T(n) + 1 (every answer occurs; above n = 2^30 only "
         "T(n) and T(n) + 1)",
         kRoomsN,
         [](Source& src, int64_t n) {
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

}  // namespace

std::vector<Shape> shapes_of_rooms() {
    return rooms_shapes();
}

}  // namespace gen
