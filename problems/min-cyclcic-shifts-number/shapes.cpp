// The named shapes of this problem for `setter gen` and `setter stress` (see
// generators/shapes.h for what a shape must keep). Registered through this
// folder's CMakeLists.txt (add_shapes).
#include "generators/shapes.h"

#include <algorithm>
#include <cstdint>

#include "generator.h"
#include "generators/common.h"

namespace gen {
namespace {

// Cyclic shift count: one word of 1..10000000 letters and a line end.

const int64_t kShiftsLength = 10000000;

// The word on which hashing modulo `mod` alone (base 239) counts two least
// shifts where there is one (shifts::anti_hash), named for the attack and
// the modulus: a solver that drops the other modulus of its double hash
// fails it.
Shape anti_hash_shape(uint64_t mod) {
    // The word is built here, when the list of shapes is made, because the description quotes its
    // length: two words of 1024 letters, each after an 'a' and before a run of 1025 z, give 4 ·
    // 1025 = 4100 letters.
    const std::string word = shifts::anti_hash(mod);
    // The lambda owns its copy of the text, since word is gone once this function returns; every
    // call hands out the same text and draws nothing.
    return {"anti-hash-" + std::to_string(mod),
            "the " + std::to_string(word.size()) +
                "-letter word (two blocks over b, c of equal hash modulo " + std::to_string(mod) +
                " by a tree attack, each after an a and before a run of z) on which a hash "
                "modulo " +
                std::to_string(mod) +
                " alone takes two unequal rotations for equal: it prints 2, the answer is 1; the "
                "size and the draws are not used",
            static_cast<int64_t>(word.size()),
            [text = shifts::format(word)](Source&, int64_t) { return text; }};
}

// Builds the whole list afresh at each call, both tree attacks of anti_hash_shape included; the
// words of the other shapes are made only when their lambdas run. Those that measure, halve or
// index by n count on n >= 1.
std::vector<Shape> shifts_shapes() {
    namespace s = shifts;
    return {
        {"random", "n = size letters uniform over the first k letters, k from 1 to 26",
         kShiftsLength,
         [](Source& src, int64_t n) {
             // k = 1 gives one repeated letter, answer n; a large k on a long word nearly always
             // gives answer 1.
             int k = static_cast<int>(src.range(1, 26));
             return s::format(s::random_word(src, static_cast<size_t>(n), k));
         }},
        {"blocks",
         "a random block over one to three letters repeated to n letters (the last copy cut "
         "short), now and then one letter changed: answers above 1, and near misses",
         kShiftsLength,
         [](Source& src, int64_t n) {
             size_t len = static_cast<size_t>(n);
             int k = static_cast<int>(src.range(1, 3));
             // Half the words may take a block as long as the word, the others at most 6 letters,
             // so that high repeat counts stay common at large n. The min keeps the block within a
             // word shorter than 6.
             size_t most = sometimes(src, 1, 2) ? len : std::min<size_t>(len, 6);
             // At least 1, as repeated_block takes an index modulo it. With n = 12 a block "aab"
             // gives answer 4; with n = 10 its last copy is cut to "a" and the answer is 1.
             size_t block = 1 + src.below(most);
             std::string w = s::repeated_block(src, len, block, k);
             // With k = 1 there is no other letter to put in, and perturbed returns the word as it
             // was.
             if (sometimes(src, 1, 4)) w = s::perturbed(src, w, k);
             return s::format(w);
         }},
        {"one-letter",
         "n copies of one letter: the answer n, and n^2 letter comparisons for the direct "
         "solvers",
         kShiftsLength,
         [](Source& src, int64_t n) {
             char c = static_cast<char>(src.range('a', 'z'));
             return s::format(s::one_letter(static_cast<size_t>(n), c));
         }},
        {"divisor-worst",
         "n - 1 letters a, then b, n the least length up to the size with the most divisors: "
         "the divisor solver's worst case",
         kShiftsLength,
         [](Source&, int64_t n) {
             // The word is usually shorter than the size: 10 gives length 6, the least of 6, 8 and
             // 10, which have four divisors each.
             auto len = s::most_divisors_upto(static_cast<unsigned long long>(n));
             return s::format(s::divisor_worst(len));
         }},
        {"thue-morse",
         "the first 2^k letters of the Thue-Morse word over two letters, 2^k the largest power "
         "of two up to the size: the wrapping hash collides at 4096",
         kShiftsLength,
         [](Source& src, int64_t n) {
             // len stays a power of two no larger than n: 5000 gives 4096, and 10000000 gives
             // 8388608.
             size_t len = 1;
             while (len * 2 <= static_cast<size_t>(n)) len *= 2;
             // x stops at 'y' so that a larger letter is left for y, and the bound of the next
             // draw is at least 1. For x = 'c' the draw is 0..22 and y runs from 'd' to 'z'.
             char x = static_cast<char>(src.range('a', 'y'));
             char y = static_cast<char>(x + 1 + src.below(static_cast<uint64_t>('z' - x)));
             std::string w = s::thue_morse(len);
             // One pass that tests each letter before overwriting it: x may be 'b', and two
             // replacements in turn would then mix the letters up.
             for (auto& c : w) c = c == 'a' ? x : y;
             return s::format(w);
         }},
        {"modular-collision",
         "the 100000-letter word (a block of 25000 repeated four times, answer 4) on which one "
         "probe of the hash modulo 1000000007 collides; the size and the draws are not used",
         100000, [](Source&, int64_t) { return s::format(s::modular_collision()); }},
        anti_hash_shape(1000000007),
        anti_hash_shape(1000000009),
        {"narrow",
         "n = size letters from two (a random pair), the second with probability 1/2^j, j "
         "uniform up to the bit width of n: long equal runs, shifts that tie far into the "
         "word",
         kShiftsLength,
         [](Source& src, int64_t n) {
             char x = static_cast<char>(src.range('a', 'y'));
             char y = static_cast<char>(x + 1 + src.below(static_cast<uint64_t>('z' - x)));
             // The bit width of n, 10 for n = 1000. The builtin is undefined for 0, so n must be
             // positive.
             int width = 64 - __builtin_clzll(static_cast<unsigned long long>(n));
             // The exponent starts at 1, so odds is at least 2 and the value 1 tested below can
             // come up. For n = 1000 the rarest setting is 1 in 1024: about one y in the word, or
             // none.
             uint64_t odds = uint64_t{1} << src.range(1, std::min(width, 30));
             std::string w(static_cast<size_t>(n), x);
             for (auto& c : w)
                 if (src.below(odds) == 1) c = y;
             return s::format(w);
         }},
        {"log-length",
         "a length on a log scale over 1..size, letters uniform over the first k, k on a log "
         "scale over 1..26: every order of magnitude of the length at every size",
         kShiftsLength,
         [](Source& src, int64_t size) {
             // A uniform draw would put about nine lengths in ten into the top decade; the log
             // scale gives short words a fair share too.
             auto n = static_cast<size_t>(log_uniform(src, 1, static_cast<uint64_t>(size)));
             int k = static_cast<int>(log_uniform(src, 1, 26));
             return s::format(s::random_word(src, n, k));
         }},
        {"relations",
         "n = size letters from k (one to three): a period p drawn from n (equal, a "
         "divisor, one beside, doubled) or fresh, a second q from n and p; each letter past "
         "the first p copies the one p back, one time in 16 the one q back instead, one time "
         "in 64 a fresh letter: periods that divide n or miss by one, near misses",
         kShiftsLength,
         [](Source& src, int64_t n) {
             int k = static_cast<int>(src.range(1, 3));
             Related rel(src);
             // n is noted before the draws, so that p can be related to it, and p is drawn before
             // q for the same reason.
             rel.note(n);
             auto p = static_cast<size_t>(rel.draw(1, n));
             auto q = static_cast<size_t>(rel.draw(1, n));
             std::string w(static_cast<size_t>(n), 'a');
             for (size_t i = 0; i < w.size(); ++i) {
                 // The first p letters have nothing p places back to copy. A letter changed later
                 // is itself copied on, so one change shows again every p places instead of
                 // staying a single flaw.
                 bool fresh = i < p || sometimes(src, 1, 64);
                 // Both distances stay inside the word: a letter that is not fresh has i >= p, and
                 // q is taken only when i >= q. For p = 3 and q = 2, letter 5 copies letter 2 or,
                 // rarely, letter 3. A fresh letter ignores back.
                 size_t back = !fresh && i >= q && sometimes(src, 1, 16) ? q : p;
                 w[i] = fresh ? static_cast<char>('a' + src.below(static_cast<uint64_t>(k)))
                              : w[i - back];
             }
             return s::format(w);
         }},
        {"rotation-worst",
         "n = size: n - 1 copies of one letter, then another: comparing the rotations by 1, "
         "2, ... with the word fails at rotation i only after n - i letters, n^2 / 2 in all",
         kShiftsLength,
         [](Source& src, int64_t n) {
             char x = static_cast<char>(src.range('a', 'y'));
             // y is larger than x, so the word itself is its least rotation and a search that
             // keeps the least one so far never moves off it. For n = 5, "aaaab", rotations 1 to 4
             // take 4 + 3 + 2 + 1 = 10 comparisons.
             char y = static_cast<char>(x + 1 + src.below(static_cast<uint64_t>('z' - x)));
             std::string w(static_cast<size_t>(n), x);
             w.back() = y;
             return s::format(w);
         }},
        {"rehash-worst",
         "n = size letters uniform over the alphabet, any word: hashing every rotation afresh "
         "costs n^2 letter steps whatever the letters",
         kShiftsLength,
         [](Source& src, int64_t n) {
             return s::format(s::random_word(src, static_cast<size_t>(n), 26));
         }},
    };
}

}  // namespace

// Outside the unnamed namespace, unlike the rest, so that other translation units can link to it.
std::vector<Shape> shapes_of_min_cyclcic_shifts_number() {
    return shifts_shapes();
}

}  // namespace gen
