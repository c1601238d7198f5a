// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

const int64_t kInt64Max = INT64_MAX;

// Digits: "n m d", n and m 64-bit, d a digit here.

const int64_t kDigitsFactor = 1000;

std::vector<Shape> digits_shapes() {
    namespace d = digits;
    return {
        {"random",
         "n and m uniform over 0..size and a digit d: gcd(n, m) copies of d, at most 1000000",
         kInt64Max,
         [](Source& src, int64_t size) {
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
             long long n = src.range(-size, size), m = src.range(-size, size);
             return d::format(n, m, src.range(0, 9));
         }},
        {"fibonacci",
         "the largest two consecutive Fibonacci numbers up to the size, in either order: the "
         "most remainder steps for lengths that large (gcd 1)",
         kInt64Max,
         [](Source& src, int64_t size) {
             long long a = 1, b = 1;  // consecutive, a <= b <= size
             while (b <= size - a) {
                 long long c = a + b;
                 a = b;
                 b = c;
             }
             bool swap = sometimes(src, 1, 2);
             return d::format(swap ? a : b, swap ? b : a, src.range(0, 9));
         }},
    };
}

}  // namespace

std::vector<Shape> shapes_of_digits() {
    return digits_shapes();
}

}  // namespace gen
