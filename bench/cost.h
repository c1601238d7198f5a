// A method's stated cost as a function of a series' size, so that the fitted
// slope can be set beside the slope the stated cost has at the same sizes, and
// the runner can tell when the next size of a slow solver would take too long.
#pragma once

namespace bench {

enum class Cost { Constant, Log, Linear, NLogN, Quadratic, Exp2N2, DivisorSum };

double cost_at(Cost c, double n);

// Constant and logarithmic costs: fitted over every size, to show they stay flat.
inline bool flat(Cost c) {
    return c == Cost::Constant || c == Cost::Log;
}

// Exponential in n: fitted as a factor per added element, not a log-log slope.
inline bool exponential(Cost c) {
    return c == Cost::Exp2N2;
}

}  // namespace bench
