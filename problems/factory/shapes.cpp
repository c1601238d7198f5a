// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Besides bounding products and sums, this value is the size at which the log-scale shapes extend
// their lower end to INT64_MIN.
const int64_t kInt64Max = INT64_MAX;

// Factory: "a b", a + b not 0 when both are non-zero, a·b and a + b within 64
// bits.

const int64_t kFactoryValue = 3037000499;  // a·b fits whatever the signs

// The values of b that keep a·b and a + b within 64 bits, for this a.
std::pair<int64_t, int64_t> b_range(long long a) {
    // 128 bits are needed because a = -1 turns INT64_MIN / a into 2^63, one more than int64_t
    // holds.
    __int128 blo = INT64_MIN, bhi = INT64_MAX;
    // For a = 0 the product is 0 and the sum is b, so b keeps the full 64-bit range.
    if (a != 0) {
        __int128 p = INT64_MIN, q = INT64_MAX;  // a·b within p..q
        __int128 x = p / a, y = q / a;          // rounded toward 0: inside the range
        // A negative a swaps the two quotients, hence min and max. For a = INT64_MIN they are x =
        // 1 and y = 0, which leaves b in 0..1.
        blo = std::max<__int128>(blo, std::min(x, y));
        bhi = std::min<__int128>(bhi, std::max(x, y));
        // The sum can only overflow on the side of a's sign. For a = INT64_MAX the product allows
        // b = 1, but this line lowers the bound to 0.
        if (a > 0) bhi = std::min<__int128>(bhi, q - a);
        if (a < 0) blo = std::max<__int128>(blo, p - a);
    }
    return {static_cast<int64_t>(blo), static_cast<int64_t>(bhi)};
}

// Shapes sized by kFactoryValue can draw a and b independently, since the largest product still
// fits. Those sized by kInt64Max must draw a first and then take the limits of b from b_range.
std::vector<Shape> factory_shapes() {
    namespace f = factory;
    return {
        {"random",
         "a and b uniform over -size..size (b = 0 where a + b would be 0): negative quotients, "
         "which the double solver rounds down",
         kFactoryValue,
         [](Source& src, int64_t size) {
             auto [a, b] = f::random_pair(src, -size, size);
             // Opposite numbers have no defined quotient, so a pair such as 5 and -5 becomes 5 and
             // 0, whose answer is 0.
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
             // Subtracting a first gives a·b + a <= INT64_MAX, which bounds a + b too, as b <=
             // a·b. At a = 3037000499 this is 3037000499, so it stays positive and the bit count
             // below is defined.
             long long most = (kInt64Max - a) / a;
             int width = 64 - __builtin_clzll(static_cast<unsigned long long>(most));
             int w = static_cast<int>(src.range(1, width));
             long long lo = 1LL << (w - 1);
             // The top width is cut off at most: for most = 3037000499, w = 32 gives
             // 2147483648..3037000499, while w = 3 gives 4..7. Width 63, reached at a = 1, is
             // handled apart because 1LL << 63 does not fit.
             long long hi = w == 63 ? most : std::min(most, (1LL << w) - 1);
             return f::format(a, src.range(lo, hi));
         }},
        {"narrow",
         "a and b uniform over -2..2 (within -size..size; b = a where a + b would be 0): "
         "zeros, equal values, quotients of 0 and -1",
         kFactoryValue,
         [](Source& src, int64_t size) {
             long long v = std::min<int64_t>(size, 2);
             auto [a, b] = f::random_pair(src, -v, v);
             // Copying a makes the sum 2a, which is not 0: 1 and -1 become 1 and 1.
             if (a != 0 && a + b == 0) b = a;
             return f::format(a, b);
         }},
        {"log-values",
         "a on a log scale over -size..size (down to -2^63 at the largest size), b on a log "
         "scale over the values that keep a·b and a + b within 64 bits (b = 0 where a + b "
         "would be 0), either sign: every order of magnitude of both, up to the bounds",
         kInt64Max,
         [](Source& src, int64_t size) {
             // -size would stop at -2^63 + 1, so the least value has to be named explicitly.
             int64_t lo = size == kInt64Max ? INT64_MIN : -size;
             long long a = log_signed(src, lo, size);
             auto [blo, bhi] = b_range(a);
             long long b = log_signed(src, blo, bhi);
             // 0 lies within b_range for every a, so this replacement never breaks the 64-bit
             // limits.
             if (a != 0 && a + b == 0) b = 0;
             return f::format(a, b);
         }},
        {"relations",
         "a on a log scale over -size..size, b drawn from a (equal, negated, doubled, a "
         "divisor, one beside) or its index, else fresh, within the values that keep a·b and "
         "a + b within 64 bits (b = 0 where a + b would be 0): b = a, b = 2a, a multiple",
         kInt64Max,
         [](Source& src, int64_t size) {
             int64_t lo = size == kInt64Max ? INT64_MIN : -size;
             long long a = log_signed(src, lo, size);
             auto [blo, bhi] = b_range(a);
             Related rel(src);
             // a has to be noted before the draw, or b would have no earlier value to be related
             // to.
             rel.note(a);
             long long b = rel.draw(blo, bhi);
             if (a != 0 && a + b == 0) b = 0;
             return f::format(a, b);
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_factory() {
    return factory_shapes();
}

}  // namespace gen
