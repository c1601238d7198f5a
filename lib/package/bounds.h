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
// range its values met, and the edges some case meets; edges left on purpose
// are listed with their reason instead of warned about.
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
    // neighbours; 10^k - 1, 10^k, 2^k - 1, 2^k and their negatives) and no
    // EdgesLeft covers, naming them.
    std::vector<std::string> edge_warnings;
};

// The edges of one variable from `from` up that the cases may leave, and why
// (a test plan's edges-left line, which the export carries into the package).
struct EdgesLeft {
    std::string variable;  // as the validator names it ("n", "edge # u")
    long long from = 0;
    std::string reason;
};

// `left`: an edge no case meets that one of these covers is listed under it,
// with its reason, and not warned about; one naming no variable of the
// reports is warned about (a misspelt name would leave nothing).
BoundsCoverage bounds_coverage(const std::vector<CaseBounds>& cases,
                               const std::vector<EdgesLeft>& left = {});

// The environment variable the validator reads, and the file name used for it.
inline const char* bounds_variable() {
    return "VALIDATION_BOUNDS";
}

}  // namespace package
