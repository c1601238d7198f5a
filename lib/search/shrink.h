// Shrinks a failing generator run by its random draws, not by its text: the
// candidate draw sequences are replayed through the generator, so every
// candidate is an instance the generator makes, valid by construction. A
// candidate is kept when it still fails and is smaller than the current one
// (fewer draws, or as many and lower at the first place they differ), so the
// search ends, at a fixed point of all its passes or at the caller's bound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shrink {

using Draws = std::vector<uint64_t>;

// Replays the generator on `draws`; true if the instance still fails. Sets
// `used` to the draws the replay took (a replay stops early or clamps a draw
// past its range, so these are the candidate's own, normal form).
using Test = std::function<bool(const Draws& draws, Draws& used)>;

struct Result {
    Draws draws;                     // the smallest failing draws found
    std::vector<std::string> steps;  // one line per kept candidate
    long tried = 0;                  // candidates replayed
    bool stopped_early = false;      // the bound ended it before a fixed point
};

// `draws` must fail already. `out_of_budget` is asked before each candidate.
Result shrink(Draws draws, const Test& test, const std::function<bool()>& out_of_budget);

// Draws a is smaller than b: shorter, or as long and lower at the first difference.
bool smaller(const Draws& a, const Draws& b);

}  // namespace shrink
