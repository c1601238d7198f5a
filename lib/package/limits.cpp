#include "limits.h"

#include <algorithm>
#include <cmath>

namespace package {

namespace {

// Rounds up to a multiple of `step`, against the noise of the division. A
// step that is a unit fraction (0.1) divides by its inverse, so that the
// limit is the double nearest its decimal (73 / 10 is 7.3, 73 * 0.1 is
// 7.300000000000001) and is written as such.
double round_up(double x, double step) {
    const double steps = std::ceil(x / step - 1e-6), per = std::round(1 / step);
    return per >= 1 && std::abs(per * step - 1) < 1e-12 ? steps / per : steps * step;
}

}  // namespace

JudgeLimits judge_limits(Format f, const Measured& m) {
    JudgeLimits j;
    j.limits = default_limits(f);
    Limits& l = j.limits;
    // The same multipliers in both formats: the accepted runs take at most
    // half the limit, a too-slow run at least one and a half times it.
    const double ac = 2.0, tle = 1.5;
    double worst = m.slowest_accepted * kNoiseMargin;
    if (f == Format::V2025_09) {
        l.ac_to_time_limit = ac;
        l.time_limit_to_tle = tle;
        l.time_resolution = kTimeResolution;
        j.limit = std::max(kTimeResolution, round_up(worst * ac, kTimeResolution));
        l.time_limit = j.limit;
    } else {
        l.time_multiplier = ac;
        l.time_safety_margin = tle;
        j.limit = std::max(1.0, round_up(worst * ac, 1.0));
        l.time_limit = j.limit;
    }
    j.ac_bound = ac_threshold(f, l, j.limit);
    j.tle_bound = tle_threshold(f, l, j.limit);
    j.needed_here = kFastJudge * j.tle_bound;
    for (const auto& t : m.too_slow)
        j.claims.push_back({t.solver, t.slowest >= j.needed_here - 1e-9, t.slowest, t.at});
    return j;
}

double ac_threshold(Format f, const Limits& l, double limit) {
    return limit / (f == Format::V2025_09 ? l.ac_to_time_limit : l.time_multiplier);
}

double tle_threshold(Format f, const Limits& l, double limit) {
    if (f == Format::V2025_09) return limit * l.time_limit_to_tle;
    return std::max(limit + 1, limit * l.time_safety_margin);
}

long output_limit_for(unsigned long long largest_bytes) {
    double mib = static_cast<double>(largest_bytes) / (1024.0 * 1024.0);
    long twice = static_cast<long>(std::ceil(2 * mib - 1e-12));
    return std::max(default_limits(Format::V2025_09).output, twice);
}

unsigned long long domjudge_packet_wanted(unsigned long long largest_case_file) {
    return 2 * std::max(largest_case_file, 1024 * kOutputStorageKib);
}

}  // namespace package
