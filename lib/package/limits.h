// The judges' rules for the time limit, each a pure function of the times
// measured here: the limits a package of each format states, and which
// too-slow solvers it can claim so that they hold on every judge reading it,
// with a margin for a loaded machine and for a judge machine faster than this
// one. Also the output limit from the largest answer.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace package {

// A run of a loaded machine may take this much longer than the largest of
// the repeats measured here.
constexpr double kNoiseMargin = 1.25;
// A judge machine may be this much faster than this one: a too-slow solver
// must be this much past the judge's threshold here.
constexpr double kFastJudge = 1.5;
// 2025-09 limits are stated to a tenth of a second.
constexpr double kTimeResolution = 0.1;

struct TooSlowTime {
    std::string solver;
    double slowest =
        0;           // its slowest case here, CPU seconds (at least this: a run stopped at a cap)
    std::string at;  // the case
};

struct Measured {
    double slowest_accepted = 0;  // the largest of the repeats, CPU seconds
    std::vector<TooSlowTime> too_slow;
};

struct Claim {
    std::string solver;
    bool holds = false;
    double slowest = 0;
    std::string at;
};

struct JudgeLimits {
    Limits limits;         // the keys the package states (2025-09: time_limit; legacy: multipliers)
    double limit = 0;      // the limit the judge applies (legacy: the largest it can derive,
                           // which .timelimit also holds for DOMjudge)
    double ac_bound = 0;   // an accepted run past this is sensitive to the limit on that judge
    double tle_bound = 0;  // a too-slow run must take this long on the judge
    double needed_here = 0;     // and so this long here: kFastJudge x tle_bound
    std::vector<Claim> claims;  // each too-slow solver of the measured figures
};

// 2025-09: time_limit is the slowest accepted run x ac_to_time_limit x the
// noise margin, rounded up to time_resolution; a too-slow solver holds when
// its slowest case takes time_limit x time_limit_to_tle on a faster judge.
// Legacy: the judge derives the limit as the slowest accepted run x
// time_multiplier rounded to whole seconds, at least 1, and a too-slow run
// must pass the larger of that plus a second and that x time_safety_margin;
// .timelimit holds the largest limit a judge can derive, so that DOMjudge
// applies the same.
JudgeLimits judge_limits(Format f, const Measured& m);

// What a judge of the format holds a run to, given the limit it applies: an
// accepted run past ac_threshold is sensitive to the limit (2025-09: the
// limit / ac_to_time_limit; legacy: the limit / time_multiplier), a too-slow
// run must take tle_threshold (2025-09: the limit x time_limit_to_tle;
// legacy: the larger of the limit plus a second and the limit x
// time_safety_margin).
double ac_threshold(Format f, const Limits& l, double limit);
double tle_threshold(Format f, const Limits& l, double limit);

// DOMjudge keeps each case in one row of its database, the input and the
// answer together, sent in one packet: a stock MariaDB's packet limit
// (max_allowed_packet) is 16 MiB, and DOMjudge's configuration check reports
// an error below 2 x max(the largest case file, 1024 x output_storage_limit
// KiB), its default output_storage_limit 50000 KiB.
constexpr unsigned long long kStockPacketBytes = 16ULL << 20;
constexpr unsigned long long kOutputStorageKib = 50000;
// What that check asks for, in bytes, with the default output_storage_limit.
unsigned long long domjudge_packet_wanted(unsigned long long largest_case_file);

// The output limit (MiB) for the largest answer or accepted output (bytes):
// at least twice it, at least the formats' default.
long output_limit_for(unsigned long long largest_bytes);

}  // namespace package
