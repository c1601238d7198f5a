// Mutants of a solver's source: each one small change at one place of its
// code, found on the tokens of lexer.h, so comments, literals and
// preprocessor lines are never touched. The operators:
//
//   arith      + <-> -, * <-> /, += <-> -=, *= <-> /=, ++ <-> -- (binary + - * / only)
//   compare    < <-> <=, > <-> >=, == <-> != (template brackets left alone)
//   logic      && <-> ||
//   clause     one operand of a && or || dropped
//   ternary    c ? a : b replaced by (a), and by (b)
//   init       a start value 0 or 1 (`= 0`, `x(1)`, `x{0.0}`) made the other
//   constant   an integer literal plus or minus 1 (its base and suffix kept)
//   loop-bound the bound of a for loop's condition plus or minus 1
//   while-if   a while loop made an if (do ... while left alone)
//   negate     the condition of an if or a while negated
//   index      a subscript shifted by plus or minus 1 (declarations left alone)
//   narrow     a wider type narrowed: int64_t -> int32_t, long long -> int, double -> float, ...
//   jump       a break, a continue, or a return before its function's end removed
//   remove     an expression statement of a function body removed (no declaration,
//              no return)
//   modulus    a % M dropped; the + M of (x + M) % M dropped
//   table      a table's constant size divided by 10 (`int a[1000]`, `const int N = 1000`)
//   swap       two variables of one scalar type swapped at one use: names of one
//              declaration or one parameter list, the variables of nested for loops
//
// Every place gives its mutants in source order, operator by operator; two
// mutants with the same text are one (the first operator's). O(tokens) per
// mutant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mutate {

struct Edit {
    size_t begin = 0, end = 0;  // the bytes replaced (begin == end: an insertion)
    std::string text;
};

struct Mutant {
    std::string op;    // the operator's name ("compare", ...)
    int line = 0;      // where, in the original source
    std::string what;  // "`<` -> `<=`"
    std::vector<Edit> edits;
    std::string source;  // the mutated source
    // "line 42 compare `<` -> `<=`"
    std::string describe() const;
};

// The operator names above, in their order.
const std::vector<std::string>& operator_names();

// The edits applied to the source (edits sorted, not overlapping).
std::string apply(const std::string& source, std::vector<Edit> edits);

// Every distinct mutant of the source, in source order within each operator,
// the operators in the order above; `ops` limits them to those named (empty: all).
std::vector<Mutant> make_mutants(const std::string& source,
                                 const std::vector<std::string>& ops = {});

// `limit` of them chosen by the seed (all when limit is 0 or not below their
// number), kept in their order: the same seed chooses the same ones.
std::vector<Mutant> choose(std::vector<Mutant> all, size_t limit, uint64_t seed);

}  // namespace mutate
