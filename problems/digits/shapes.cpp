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

// Also tested for equality below: at this size, and no other, the lower bound becomes INT64_MIN.
const int64_t kInt64Max = INT64_MAX;

// Digits: "n m d", n and m 64-bit, d a digit here.

const int64_t kDigitsFactor = 1000;

// Each entry holds a name, a description, the largest size and a generator that turns a random
// source and a size into one input line. Where lengths are g times a factor up to kDigitsFactor,
// the largest size is divided by that factor: 9223372036854775 * 1000 still fits in 64 bits.
std::vector<Shape> digits_shapes() {
    namespace d = digits;
    return {
        {"random",
         "n and m uniform over 0..size and a digit d: gcd(n, m) copies of d, at most 1000000",
         kInt64Max,
         [](Source& src, int64_t size) {
             // Both can come out 0, and then the gcd is 0 and the answer is empty.
             long long n = src.range(0, size), m = src.range(0, size);
             return d::format(n, m, src.range(0, 9));
         }},
        {"with-gcd",
         "lengths g·x and g·y, x and y coprime up to 1000, g uniform over 1..size: exactly g "
         "digits (capped at 1000000)",
         kInt64Max / kDigitsFactor,
         [](Source& src, int64_t size) {
             long long g = src.range(1, size);
             auto [n, m] = d::with_gcd(src, g, kDigitsFactor);
             return d::format(n, m, src.range(0, 9));
         }},
        {"signed",
         "n and m uniform over -size..size and a digit: the remainders keep the sign of the "
         "dividend, a negative gcd prints nothing",
         kInt64Max,
         [](Source& src, int64_t size) {
             // The lower bound is at least -(2^63 - 1), so -2^63 never meets -1 here and no pair
             // has to be replaced. For 4 and -6 the remainders run 4, -2, 0: the gcd is -2 and
             // nothing is printed.
             long long n = src.range(-size, size), m = src.range(-size, size);
             return d::format(n, m, src.range(0, 9));
         }},
        {"fibonacci",
         "the largest two consecutive Fibonacci numbers up to the size, in either order: the "
         "most remainder steps for lengths that large (gcd 1)",
         kInt64Max,
         [](Source& src, int64_t size) {
             long long a = 1, b = 1;  // consecutive, a <= b <= size
             // Written as a subtraction because a + b could overflow near the largest size. For
             // size 10 the pair grows to 5 and 8 and stops, since 8 > 10 - 5.
             while (b <= size - a) {
                 long long c = a + b;
                 a = b;
                 b = c;
             }
             bool swap = sometimes(src, 1, 2);
             // With the smaller number first, Euclid spends one more step: 5 % 8 is 5, which only
             // exchanges the two.
             return d::format(swap ? a : b, swap ? b : a, src.range(0, 9));
         }},
        {"narrow",
         "n, m and d uniform over -2..2 (n and m within -size..size): n = m, zeros, a gcd of 0 "
         "or below, d of 0 and below 0",
         kInt64Max,
         [](Source& src, int64_t size) {
             // Size 1 narrows n and m to -1..1; d keeps its range of -2..2 at every size.
             long long v = std::min<int64_t>(size, 2);
             long long n = src.range(-v, v), m = src.range(-v, v);
             return d::format(n, m, src.range(-2, 2));
         }},
        {"log-values",
         "n and m each on a log scale over -size..size (down to -2^63 at the largest size), "
         "of either sign, d on a log scale over the whole 32-bit range: every order of "
         "magnitude, multi-digit and negative d",
         kInt64Max,
         [](Source& src, int64_t size) {
             // Negating the largest size gives -2^63 + 1, so the least value needs its own case.
             int64_t lo = size == kInt64Max ? INT64_MIN : -size;
             long long n = log_signed(src, lo, size), m = log_signed(src, lo, size);
             // the two pairs whose remainder would divide -2^63 by -1
             if ((n == INT64_MIN && m == -1) || (n == -1 && m == INT64_MIN)) m = 1;
             return d::format(n, m, log_signed(src, INT32_MIN, INT32_MAX));
         }},
        {"gcd-cap",
         "lengths g·x and g·y (x, y coprime up to 1000, either sign) with g from 1..3, "
         "999999..1000001 (at and just past the cap of copies) or on a log scale over "
         "1..size, and d on a log scale over the 32-bit range: long answers of multi-digit d",
         kInt64Max / kDigitsFactor,
         [](Source& src, int64_t size) {
             static const long long near[] = {1, 2, 3, 999999, 1000000, 1000001};
             long long g =
                 sometimes(src, 1, 2)
                     ? static_cast<long long>(log_uniform(src, 1, static_cast<uint64_t>(size)))
                     : near[src.below(6)];
             // The fixed values ignore the size: for size 10, a drawn 999999 becomes 10. This also
             // keeps g * x within 64 bits.
             g = std::min<long long>(g, size);
             auto [n, m] = d::with_gcd(src, g, kDigitsFactor);
             // The lengths are positive up to here, so negating cannot overflow or yield -2^63. A
             // changed sign may make the gcd negative and the answer empty.
             if (sometimes(src, 1, 4)) n = -n;
             if (sometimes(src, 1, 4)) m = -m;
             return d::format(n, m, log_signed(src, INT32_MIN, INT32_MAX));
         }},
        {"relations",
         "n on a log scale over -size..size, m drawn from n (equal, negated, doubled, a "
         "divisor, one beside) or its index, else fresh, and d from n and m the same way "
         "within 32 bits: n = m, one a multiple of the other, d equal to a length",
         kInt64Max,
         [](Source& src, int64_t size) {
             int64_t lo = size == kInt64Max ? INT64_MIN : -size;
             Related rel(src);
             long long n = log_signed(src, lo, size);
             // n has to be noted before m is drawn, as m may be derived from it.
             rel.note(n);
             long long m = rel.draw(lo, size);
             // The validator refuses these two pairs. With m = 1 the gcd is 1, so d is written
             // once.
             if ((n == INT64_MIN && m == -1) || (n == -1 && m == INT64_MIN)) m = 1;
             return d::format(n, m, rel.draw(INT32_MIN, INT32_MAX));
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_digits() {
    return digits_shapes();
}

}  // namespace gen
