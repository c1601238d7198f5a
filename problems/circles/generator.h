// Instances of the circles problem: "n" then n radii, for both solvers; the
// inner-radius query in each solver's form; and exact four-circle
// configurations from integer solutions of Descartes' circle theorem.
#pragma once

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "generators/random.h"

namespace gen::circles {

using Radii = std::vector<long long>;

// "n", a line end, the radii on one line.
inline std::string instance(const Radii& radii) {
    std::string text = std::to_string(radii.size()) + "\n";
    for (size_t i = 0; i < radii.size(); ++i) {
        text += std::to_string(radii[i]);
        text += i + 1 == radii.size() ? '\n' : ' ';
    }
    return text;
}

// circles_area's query: the radii in the order given.
inline std::string area_query(long long r1, long long r2, long long r3) {
    return "I " + std::to_string(r1) + " " + std::to_string(r2) + " " + std::to_string(r3) + "\n";
}

// circles_coords's query: an instance, then the token "I".
inline std::string coords_query(const Radii& radii) {
    return instance(radii) + "I\n";
}

// n radii drawn uniformly from lo..hi.
inline Radii random_radii(Rng& rng, size_t n, long long lo, long long hi) {
    Radii r(n);
    for (auto& x : r) x = rng.range(lo, hi);
    return r;
}

// Four touching circles with integer radii, largest first, the last one the
// inner circle of the other three: every primitive integer solution
// k4 = k1 + k2 + k3 + 2*sqrt(k1*k2 + k2*k3 + k3*k1) with k1 <= k2 <= k3 <=
// max_curvature, turned into radii L/k (L the least common multiple of the
// four curvatures), kept when the largest radius is at most max_radius.
inline std::vector<std::array<long long, 4>> descartes_quadruples(long long max_curvature,
                                                                  long long max_radius) {
    std::vector<std::array<long long, 4>> out;
    for (long long k1 = 1; k1 <= max_curvature; ++k1)
        for (long long k2 = k1; k2 <= max_curvature; ++k2)
            for (long long k3 = k2; k3 <= max_curvature; ++k3) {
                if (std::gcd(std::gcd(k1, k2), k3) != 1) continue;
                long long q = k1 * k2 + k2 * k3 + k3 * k1, root = 0;
                while ((root + 1) * (root + 1) <= q) ++root;
                if (root * root != q) continue;
                long long k4 = k1 + k2 + k3 + 2 * root;
                long long l = std::lcm(std::lcm(k1, k2), std::lcm(k3, k4));
                if (l / k1 > max_radius) continue;
                out.push_back({l / k1, l / k2, l / k3, l / k4});
            }
    return out;
}

// Benchmark shape: circles_coords reads every radius of a count above 4
// before it answers -1, so n radii cost it O(n); circles_area reads none.
inline std::string many_radii(Rng& rng, size_t n) {
    return instance(random_radii(rng, n, 1, 1000000));
}

// Benchmark shape: three radii near the contract's largest (any two sum
// within 32 bits), the widest numbers both solvers' formulas meet.
inline Radii largest_three(Rng& rng) {
    return random_radii(rng, 3, 1000000000, 1073741823);
}

}  // namespace gen::circles
