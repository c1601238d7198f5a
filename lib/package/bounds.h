// Bounds coverage of a package's secret cases: what the input validator
// reports per accepted case (with VALIDATION_BOUNDS set, problems/validation.h
// writes "<lo> <hi> <least> <largest> <plus> <minus> <name>" per bounded
// variable; older ones leave out the orders) folded into one row per variable:
// whether some case reaches its lower bound and its upper bound, which
// extremes the first variable (the size) reaches together with each other
// variable's, and which orders of magnitude of the values (0, 1..9, 10..99,
// ..., the negatives apart) between the bounds some case reaches. Per list
// the validator notes ("list <from> <to> <held> <unequal> <count>", bit k of
// each mask for the count from + k), which of its small counts (from 2 up)
// some case holds with values not all equal: a list of a few items with
// unequal values is where a special case for small counts shows its fault.
// Per variable ("edges <near> <count> <value>... <name>"), the edges of its
// range its values met, and the edges some case meets.
#pragma once

#include <string>
#include <vector>

namespace package {

struct CaseBounds {
    std::string label;   // "secret/07-random-max"
    std::string report;  // the validator's lines for it
};

struct BoundsCoverage {
    std::string markdown;               // the section, with its heading
    std::vector<std::string> warnings;  // one per bound, order and small count no case reaches
    // One per variable whose range holds edges no case meets (its bounds and their
    // neighbours; 10^k - 1, 10^k, 2^k - 1, 2^k and their negatives), naming them.
    std::vector<std::string> edge_warnings;
};

BoundsCoverage bounds_coverage(const std::vector<CaseBounds>& cases);

// The environment variable the validator reads, and the file name used for it.
inline const char* bounds_variable() {
    return "VALIDATION_BOUNDS";
}

}  // namespace package
