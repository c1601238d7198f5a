/*
 * Evaluates a stated cost formula at a size n; the value has no unit, so its use lies in ratios
 * and slopes between sizes.
 */
#include "cost.h"

#include <cmath>

namespace bench {

double cost_at(Cost c, double n) {
    switch (c) {
        case Cost::Constant:
            return 1;
        case Cost::Log:
            return std::log2(n + 1);
        case Cost::Linear:
            return n;
        case Cost::NLogN:
            return n * std::log2(n + 1);
        case Cost::Quadratic:
            return n * n;
        case Cost::Exp2N2:
            return std::pow(2.0, n) * n * n;
        case Cost::DivisorSum: {
            // n divisions, and for every divisor i < n a test of n - i letters
            double sum = n;
            auto m = static_cast<long long>(n);
            // Divisors come in pairs i and m / i, so the loop may end at the square root. For n =
            // 6 it adds 5, 4 and 3 to 6, which gives 18.
            for (long long i = 1; i * i <= m; ++i) {
                if (m % i != 0) continue;
                if (i < m) sum += static_cast<double>(m - i);
                long long j = m / i;
                if (j != i && j < m) sum += static_cast<double>(m - j);
            }
            return sum;
        }
    }
    return 1;
}

}  // namespace bench
