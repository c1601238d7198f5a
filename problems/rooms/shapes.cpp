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

// Rooms: "n s" with 1 <= n <= s; above n = 2^30 only s >= T(n), which the
// reference answers without its 32-bit search.

const int64_t kRoomsN = 2147483647;
// Inclusive, as in rooms_bsearch: with n = 2^30 the loop's largest l + r is 2^31 - 2, which still
// fits in 32 bits. Keep it equal to MAX_SEARCH_N there.
const int64_t kRoomsSearchN = int64_t{1} << 30;

// A shape whose s can fall below T(n) at n = size stops at kRoomsSearchN, since rooms_bsearch
// refuses such input above it. The shapes that go up to kRoomsN either test n themselves or, like
// "narrow", keep it tiny.
std::vector<Shape> rooms_shapes() {
    namespace r = rooms;
    return {
        {"random",
         "n = size and s uniform over n..T(n) + 1 (every answer occurs; above n = 2^30 only "
         "T(n) and T(n) + 1)",
         kRoomsN,
         [](Source& src, int64_t n) {
             // Both totals are answered before any search, 0 for T(n) and 1 above it.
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
        {"narrow",
         "n uniform over 1..min(size, 3) and s over n..T(n) + 2: every answer of the "
         "smallest sequences, totals that tie",
         kRoomsN,
         [](Source& src, int64_t size) {
             long long n = src.range(1, std::min<int64_t>(size, 3));
             // For n = 3, s runs over 3..8: 3 gives 2, 4 and 5 give 1, 6 gives 0, and 7 and 8 give
             // 1.
             return r::format(n, src.range(n, r::triangle(n) + 2));
         }},
        {"log-values",
         "n on a log scale over 1..size; s = n plus a log-scale part of T(n) - n, or one "
         "below, at or one above R(m) for m on a log scale over 0..n - 1, or now and then T(n) "
         "plus a log-scale amount up to 2^63 - 1 (above n = 2^30 only that): every order of "
         "magnitude of n, s and the answer",
         kRoomsN,
         [](Source& src, int64_t size) {
             auto n = static_cast<long long>(log_uniform(src, 1, static_cast<uint64_t>(size)));
             long long top = r::triangle(n);
             // The bound must not be negative, as the cast would turn it into a huge one; n >= 1
             // ensures this, since T(n) >= n.
             auto up_to = [&](long long most) {
                 return static_cast<long long>(log_uniform(src, 0, static_cast<uint64_t>(most)));
             };
             // The size test comes first, so n above 2^30 can never reach the branches below,
             // where s may be under T(n).
             if (n > kRoomsSearchN || sometimes(src, 1, 4))
                 return r::format(n, top + up_to(INT64_MAX - top));
             if (sometimes(src, 1, 2)) {
                 // C++ leaves the order of the operands of + open, so two draws in one expression
                 // could give different inputs for one seed.
                 long long m = up_to(n - 1);  // drawn before the step beside R(m)
                 long long s = r::reduced(n, m) + src.range(-1, 1);
                 // For n = 5 and m = 4, R(m) is 5 and a step of -1 gives 4, which is raised to 5
                 // to keep s >= n.
                 return r::format(n, std::clamp(s, n, top + 1));
             }
             return r::format(n, n + up_to(top - n));
         }},
        {"limits",
         "n at and just past the limits the problem names (1, 2, 3, 100000, 100001, 2^30 - 1, "
         "2^30, 2^30 + 1, 2^31 - 1; at most size), s uniform over n..T(n) + 1 (above 2^30: "
         "T(n) or T(n) + 1)",
         kRoomsN,
         [](Source& src, int64_t size) {
             static const long long at[] = {
                 1,      2, 3, 100000, 100001, kRoomsSearchN - 1, kRoomsSearchN, kRoomsSearchN + 1,
                 kRoomsN};
             // The 9 must match the length of the table. Entries beyond size collapse onto it:
             // with size 50, six of the nine give n = 50.
             long long n = std::min<long long>(at[src.below(9)], size);
             if (n > kRoomsSearchN) return r::format(n, r::triangle(n) + src.range(0, 1));
             return r::format(n, r::uniform_total(src, n));
         }},
        {"relations",
         "n on a log scale over 1..size, s drawn from n, T(n) and R(m) for m on a log scale "
         "(equal, doubled, a divisor, one beside) or its index, else fresh over n..T(n) + 1 "
         "(above n = 2^30 over T(n)..2^63 - 1): s = n, 2n, T(n) and its neighbours",
         kRoomsN,
         [](Source& src, int64_t size) {
             auto n = static_cast<long long>(log_uniform(src, 1, static_cast<uint64_t>(size)));
             long long top = r::triangle(n);
             auto m = static_cast<long long>(log_uniform(src, 0, static_cast<uint64_t>(n - 1)));
             Related rel(src);
             for (long long v : {n, top, r::reduced(n, m)}) rel.note(v);
             // The lower bound is T(n) here, not n, which keeps the noted n and smaller totals out
             // of s.
             if (n > kRoomsSearchN) return r::format(n, rel.draw(top, INT64_MAX));
             // 2n lies within these bounds for every n >= 1; at n = 2 it is 4, exactly T(n) + 1.
             return r::format(n, rel.draw(n, top + 1));
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_rooms() {
    return rooms_shapes();
}

}  // namespace gen
