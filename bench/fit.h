// The growth exponent of a series: the least-squares slope of log CPU time
// against log size, set beside the slope its stated cost has at the same sizes.
#pragma once

#include <string>

#include "results.h"

namespace bench {

struct Fit {
    bool ok = false;
    double slope = 0, stated = 0;  // exponents (log2 of the factor per +1 where exponential)
};

// Over the largest (up to) four sizes whose run took at least 5 ms, so that
// starting the process does not flatten the slope; over every size where the
// stated cost is constant or logarithmic (there the slope shows it stays flat).
Fit fit(const Result& r);

// "1.02 (1.00)", "×2.20 per +1 (×2.21)"; a ⚠ where the two differ by more than 0.3.
std::string fit_text(const Result& r);

}  // namespace bench
