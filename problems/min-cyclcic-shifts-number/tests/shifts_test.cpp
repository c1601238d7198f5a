// Cyclic shift count: every solver reads one word on standard input and prints
// how many of its cyclic shifts equal the least one. The tables below are the
// contract (all ten alike), each solver's own differences (its reading rule,
// the hashes' collisions), bad input and the shared battery, then seeded
// cross-checks against a brute force and the largest sizes.
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "../generator.h"
#include "harness.h"
#include "tables.h"

namespace {

using ::gen::Rng;
using harness::Case;
using harness::Expectation;
using harness::Outcome;
using harness::run_stdin;
namespace gen = ::gen::shifts;

const long long maxn = 10000000;

// How a solver reads and what its method allows.
enum class Reading { Token, Chars };  // "%s" word, or letters until a non-letter
enum class Cost { Linear, Divisors, Quadratic, Rotations, Rehash, Hashing };

struct Solver {
    std::string name;
    Reading reading;
    Cost cost;
    bool answers_empty;  // empty or blank input prints 1 (else a diagnostic)
};

const std::vector<Solver> kSolvers = {
    {"shifts_prefix", Reading::Token, Cost::Linear, false},
    {"shifts_period_chars", Reading::Chars, Cost::Linear, false},
    {"shifts_divisors", Reading::Token, Cost::Divisors, false},
    {"shifts_naive", Reading::Token, Cost::Quadratic, true},
    {"shifts_naive_shuffled", Reading::Token, Cost::Quadratic, false},
    {"shifts_rotations", Reading::Token, Cost::Rotations, false},
    {"shifts_rehash", Reading::Token, Cost::Rehash, false},
    {"shifts_hash_double", Reading::Token, Cost::Hashing, true},
    {"shifts_hash_single", Reading::Token, Cost::Hashing, true},
    {"shifts_hash_wrap", Reading::Token, Cost::Hashing, true},
};

void PrintTo(const Solver& s, std::ostream* os) {
    *os << s.name;
}

std::vector<std::string> solver_names() {
    std::vector<std::string> names;
    for (const auto& s : kSolvers) names.push_back(s.name);
    return names;
}

using harness::line;

std::string repeat(const std::string& block, size_t times) {
    std::string w;
    for (size_t i = 0; i < times; ++i) w += block;
    return w;
}

// The inputs of maxn letters and more, built once per test process and only
// by the tests that use them.
const std::string& full_a() {
    static const std::string text = gen::format(gen::one_letter(maxn));
    return text;
}
const std::string& over_a() {
    static const std::string text = gen::one_letter(maxn + 1);
    return text;
}

// The problem's meaning: count the shifts equal to the least one.
long long brute_force(const std::string& w) {
    const size_t n = w.size();
    const std::string doubled = w + w;
    const std::string_view all(doubled);
    std::string_view least = all.substr(0, n);
    for (size_t i = 1; i < n; ++i) least = std::min(least, all.substr(i, n));
    long long count = 0;
    for (size_t i = 0; i < n; ++i) count += all.substr(i, n) == least;
    return count;
}

// The character read's stop when the input starts with anything but a letter.
Outcome no_letter() {
    return Outcome::diagnostic("no letter at the start of the input");
}

// What each solver does with empty or blank input.
Outcome on_empty(const Solver& s) {
    if (s.answers_empty) return Outcome::answer("1\n");
    if (s.name == "shifts_divisors") return Outcome::diagnostic("false");
    if (s.reading == Reading::Chars) return no_letter();
    return Outcome::diagnostic("no word in the input");
}

// A word or a run of letters beyond the table.
Outcome too_long(const Solver& s) {
    return s.reading == Reading::Token ? Outcome::diagnostic("word longer than 10000000 bytes")
                                       : Outcome::diagnostic("more than 10000000 letters");
}

// ---------------------------------------------------------------------------
// The contract: every solver prints this.

const std::vector<Case>& contract_cases() {
    static const std::vector<Case> cases = {
        {"one_letter", "a\n", "1\n"},
        {"one_letter_no_line_end", "z", "1\n"},
        {"four_equal", "aaaa\n", "4\n"},
        {"two_equal_last_letter", "zz\n", "2\n"},
        {"abab", "abab\n", "2\n"},
        {"abab_no_line_end", "abab", "2\n"},
        {"abab_crlf", "abab\r\n", "2\n"},
        {"abcabcabc", "abcabcabc\n", "3\n"},
        {"ab", "ab\n", "1\n"},
        {"ba", "ba\n", "1\n"},
        {"baab", "baab\n", "1\n"},
        {"aab", "aab\n", "1\n"},
        {"abaaba", "abaaba\n", "2\n"},
        // Least period 2 or 3 that does not divide n.
        {"aba", "aba\n", "1\n"},
        {"abaab", "abaab\n", "1\n"},
        {"abcab", "abcab\n", "1\n"},
        // The least shift starts elsewhere than at 0.
        {"least_shift_later", "cabcab\n", "2\n"},
        {"baba", "baba\n", "2\n"},
        {"zzzzza", "zzzzza\n", "1\n"},
        // Only equality counts: the order of the letters does not.
        {"descending_block", "zyxzyx\n", "2\n"},
        {"whole_alphabet", "abcdefghijklmnopqrstuvwxyz\n", "1\n"},
        {"alphabet_twice", "zyxwvutsrqponmlkjihgfedcbazyxwvutsrqponmlkjihgfedcba\n", "2\n"},
        // Several periods divide n: the least one counts.
        {"period_2_of_12", "abababababab\n", "6\n"},
        {"period_4_of_12", "aabbaabbaabb\n", "3\n"},
        {"period_3_of_9", "aabaabaab\n", "3\n"},
        {"prime_length", "aaaaaab\n", "1\n"},
        {"prime_length_13", "abcdefghijklm\n", "1\n"},
        {"ab_500_times", gen::format(repeat("ab", 500)), "500\n"},
        {"thousand_equal", gen::format(gen::one_letter(1000, 'q')), "1000\n"},
        // Only the first line counts.
        {"further_lines_ignored", "abab\nxyz\nmore text here\n", "2\n"},
        {"further_lines_crlf", "abab\r\nabcabcabc\r\n", "2\n"},
        {"further_line_no_line_end", "aaa\nb", "3\n"},
    };
    return cases;
}

class Contract : public ::testing::TestWithParam<harness::Expectation> {};

TEST_P(Contract, PrintsTheCount) {
    const auto& e = GetParam();
    EXPECT_TRUE(harness::gives(harness::run_expectation(e), e.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Contract,
                         ::testing::ValuesIn(harness::every_solver(solver_names(),
                                                                   contract_cases())),
                         harness::expectation_name);

// ---------------------------------------------------------------------------
// Per-solver outcomes: the documented differences, bad input and the shared
// battery. An entry is either the answer the solver's own rules give or the
// one-line diagnostic.

// Where the two reading rules part: the token read skips white space ahead of
// the word and takes every byte up to white space (stopping its length at a
// zero byte); the character read takes letters from the first byte on and stops
// at the first non-letter. Byte strings other than letters are compared as
// bytes.
struct ReadingCase {
    std::string name;
    std::string input;
    Outcome token, chars;
};

const std::vector<ReadingCase>& reading_cases() {
    static const std::vector<ReadingCase> cases = {
        {"leading_space", " abab\n", Outcome::answer("2\n"), no_letter()},
        {"leading_tab", "\tabab\n", Outcome::answer("2\n"), no_letter()},
        {"leading_line_end", "\nabab\n", Outcome::answer("2\n"), no_letter()},
        {"full_stop_inside", "abab.abab\n", Outcome::answer("1\n"), Outcome::answer("2\n")},
        {"digit_inside", "abab1abab\n", Outcome::answer("1\n"), Outcome::answer("2\n")},
        {"capitals_after", "ababAB\n", Outcome::answer("1\n"), Outcome::answer("2\n")},
        {"capitals_only", "ABAB\n", Outcome::answer("2\n"), no_letter()},
        {"byte_26_after", "abab\x1a\n", Outcome::answer("1\n"), Outcome::answer("2\n")},
        {"high_bytes_only", "\xe0\xe0\xe0\n", Outcome::answer("3\n"), no_letter()},
        {"high_bytes_inside",
         "ab\xe0\x80"
         "ab\xe0\x80\n",
         Outcome::answer("2\n"), Outcome::answer("1\n")},
        {"zero_byte_ends_length", std::string("abab\0ab\n", 8), Outcome::answer("2\n"),
         Outcome::answer("2\n")},
        {"space_ends_word", "abab abab\n", Outcome::answer("2\n"), Outcome::answer("2\n")},
        {"carriage_return_ends_word", "abab\rzzz\n", Outcome::answer("2\n"),
         Outcome::answer("2\n")},
    };
    return cases;
}

const std::vector<Expectation>& per_solver() {
    static const std::vector<Expectation> table = [] {
        const std::string thue_morse_4096 = gen::format(gen::thue_morse(4096));
        const std::string thue_morse_8192 = gen::format(gen::thue_morse(8192));
        const std::string collision = gen::format(gen::modular_collision());
        const std::string anti_hash_7 = gen::format(gen::anti_hash(1000000007));
        const std::string anti_hash_9 = gen::format(gen::anti_hash(1000000009));
        std::vector<Expectation> t;
        for (const auto& s : kSolvers) {
            for (const auto& c : reading_cases())
                t.push_back(
                    {s.name, c.name, c.input, s.reading == Reading::Token ? c.token : c.chars});
            // The wrapping hash takes the shift at 2049 for the least one, found
            // at 513, on the first 4096 letters; on 8192 it is right again.
            t.push_back({s.name, "thue_morse_4096", thue_morse_4096,
                         Outcome::answer(s.name == "shifts_hash_wrap" ? "2\n" : "1\n")});
            t.push_back({s.name, "thue_morse_8192", thue_morse_8192, Outcome::answer("1\n")});
            // One residue modulo 1000000007 agrees on unequal substrings: the
            // single hash loses the least shift and counts 1 of its 4 copies;
            // with the second modulus the double hash stays right.
            t.push_back({s.name, "single_hash_collision", collision,
                         Outcome::answer(s.name == "shifts_hash_single" ? "1\n" : "4\n")});
            // Blocks of equal hash modulo one modulus in the two rotations at
            // the word's only a's: a hash by 1000000007 alone counts both
            // (the single hash prints 2), by both moduli neither; the word of
            // 1000000009 fools no solver here (it kills a double hash that
            // drops 1000000007).
            t.push_back({s.name, "anti_hash_1000000007", anti_hash_7,
                         Outcome::answer(s.name == "shifts_hash_single" ? "2\n" : "1\n")});
            t.push_back({s.name, "anti_hash_1000000009", anti_hash_9, Outcome::answer("1\n")});
        }
        return t;
    }();
    return table;
}

class PerSolver : public ::testing::TestWithParam<Expectation> {};

TEST_P(PerSolver, GivesItsOutcome) {
    EXPECT_TRUE(harness::gives(harness::run_expectation(GetParam()), GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, PerSolver, ::testing::ValuesIn(per_solver()),
                         harness::expectation_name);

// The battery's texts are byte strings like any other word: a token-read solver
// prints the count for the first word (its length up to a zero byte), the
// character read stops at once at their first byte, no letter.
const harness::BatteryOutcomes& battery_outcomes() {
    static const harness::BatteryOutcomes table = [] {
        harness::BatteryOutcomes t;
        for (const auto& solver : kSolvers) {
            auto& m = t[solver.name];
            for (const char* blank : {"empty", "lone_line_end", "lone_crlf"})
                m.emplace(blank, on_empty(solver));
            const bool token = solver.reading == Reading::Token;
            auto word = [&](const char* answer) {
                return token ? Outcome::answer(answer) : no_letter();
            };
            m.emplace("not_text", word("1\n"));            // \x01\xff\xfe, then a zero byte
            m.emplace("letters", Outcome::answer("1\n"));  // abc
            m.emplace("leading_zeros", word("1\n"));       // 0003
            m.emplace("plus_signs", word("1\n"));          // +3
            m.emplace("minus_signs", word("1\n"));         // -3
            m.emplace("missing_token", word("1\n"));       // 3
            m.emplace("space_around", word("1\n"));        // 3, after the white space
            m.emplace("beyond_64_bits", word("23\n"));     // 23 nines
            m.emplace("beyond_32_bits", word("1\n"));      // 4294967296
        }
        return t;
    }();
    return table;
}

// Blank input, then the shared battery.
std::vector<Expectation> bad_input() {
    std::vector<Expectation> t;
    for (const auto& s : kSolvers) t.push_back({s.name, "blank", " \t \n\n", on_empty(s)});
    return harness::with_battery(t, battery_outcomes());
}

class BadInput : public ::testing::TestWithParam<Expectation> {};

TEST_P(BadInput, GivesItsOutcome) {
    EXPECT_TRUE(harness::gives(harness::run_expectation(GetParam()), GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(bad_input()),
                         harness::expectation_name);

// A battery entry added later must get its stated outcome here.
TEST(Battery, EveryEntryHasAnOutcome) {
    for (const auto& s : kSolvers)
        for (const auto& bad : harness::malformed_battery())
            EXPECT_TRUE(battery_outcomes().at(s.name).count(bad.name))
                << s.name << " on " << bad.name;
}

// ---------------------------------------------------------------------------
// Rows whose input is ten million bytes and more. Every test process builds
// every table when it starts, so these inputs are built only when their row
// runs, not held in the table as harness::Expectation would hold them.

struct Sized {
    std::string solver;
    std::string name;
    std::function<std::string()> input;  // built when the case runs
    Outcome outcome;
};

void PrintTo(const Sized& c, std::ostream* os) {
    *os << c.solver << " on " << c.name;
}

std::string sized_name(const ::testing::TestParamInfo<Sized>& info) {
    return info.param.solver + "_" + info.param.name;
}

// Words beyond the table.
std::vector<Sized> oversized() {
    std::vector<Sized> t;
    for (const auto& s : kSolvers) {
        t.push_back(
            {s.name, "one_past_the_table", [] { return gen::format(over_a()); }, too_long(s)});
        t.push_back({s.name, "one_past_no_line_end", over_a, too_long(s)});
        // A full table and one more byte: for the token read that byte is part
        // of the word, for the character read it ends the letters.
        t.push_back({s.name, "full_table_then_full_stop",
                     [] { return gen::one_letter(maxn) + ".\n"; },
                     s.reading == Reading::Token ? too_long(s) : Outcome::answer(line(maxn))});
    }
    return t;
}

class Oversized : public ::testing::TestWithParam<Sized> {};

TEST_P(Oversized, GivesItsOutcome) {
    const auto& c = GetParam();
    EXPECT_TRUE(harness::gives(run_stdin(c.solver, c.input()), c.outcome));
}

INSTANTIATE_TEST_SUITE_P(Table, Oversized, ::testing::ValuesIn(oversized()), sized_name);

// ---------------------------------------------------------------------------
// Seeded cross-check against the brute force, small sizes first, so the first
// disagreement reported is a small one. Words are a random block over one to
// three letters repeated (the last copy cut short when the block does not
// divide n), sometimes with one letter changed; the line end varies.

class CrossCheck : public ::testing::TestWithParam<Solver> {};

TEST_P(CrossCheck, AgreesWithBruteForce) {
    const Solver& s = GetParam();
    std::vector<std::pair<size_t, uint64_t>> sizes;  // (n, seeds)
    for (size_t n = 1; n <= 40; ++n) sizes.push_back({n, n <= 12 ? 12 : 5});
    for (size_t n : {64, 100, 360, 1000, 2520}) sizes.push_back({n, 4});
    for (const auto& [n, seeds] : sizes) {
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Rng rng(n * 1000 + seed);
            int alphabet = 1 + static_cast<int>(rng.below(3));
            size_t block = 1 + rng.below(rng.chance(1, 2) ? n : std::min<size_t>(n, 6));
            std::string word = gen::repeated_block(rng, n, block, alphabet);
            if (rng.chance(1, 4)) word = gen::perturbed(rng, word, alphabet);
            static const char* const ends[] = {"\n", "", "\r\n", "\nabab\n"};
            std::string input = word + ends[rng.below(4)];
            ASSERT_TRUE(
                harness::gives(run_stdin(s.name, input), Outcome::answer(line(brute_force(word)))))
                << "n " << n << ", seed " << seed << ", alphabet " << alphabet << ", block "
                << block;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachSolver, CrossCheck, ::testing::ValuesIn(kSolvers),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The largest sizes each method allows: the full table of maxn letters for all
// but the quadratic solvers, which meet it only on a word whose shifts differ
// early; their worst case, and the divisor solver's, at sizes that end quickly.
// The rotations solver meets every word of maxn letters whose rotations differ
// early or that has a short period; its worst case at a size that ends quickly.
// The rehashing solver costs n^2 on every word: a random one at that size.

std::vector<Sized> large_params() {
    const size_t quadratic_n = harness::sanitized() ? 2000 : 5000;
    const size_t divisors_n = gen::most_divisors_upto(1000000);  // 720720
    // No line end: the end of the input ends the word.
    auto primitive = [] {
        Rng rng(11);
        return gen::primitive_random(rng, maxn);
    };
    auto blocks = [] {
        Rng rng(7);
        return gen::format(gen::primitive_blocks(rng, maxn, 625));
    };
    auto text = [](std::string t) { return [t] { return t; }; };

    std::vector<Sized> params;
    for (const auto& s : kSolvers) {
        if (s.cost == Cost::Rehash) {
            params.push_back({s.name, "rehash_worst",
                              [quadratic_n] {
                                  Rng rng(3);
                                  return gen::format(gen::primitive_random(rng, quadratic_n));
                              },
                              Outcome::answer("1\n")});
            continue;
        }
        params.push_back({s.name, "maxn_primitive", primitive, Outcome::answer("1\n")});
        if (s.cost == Cost::Quadratic) {
            params.push_back({s.name, "one_letter_worst",
                              text(gen::format(gen::one_letter(quadratic_n))),
                              Outcome::answer(line(static_cast<long long>(quadratic_n)))});
            continue;
        }
        params.push_back({s.name, "maxn_letters_a", full_a, Outcome::answer(line(maxn))});
        params.push_back({s.name, "maxn_blocks_of_625", blocks, Outcome::answer(line(maxn / 625))});
        if (s.cost == Cost::Rotations)
            params.push_back({s.name, "rotation_worst",
                              text(gen::format(gen::divisor_worst(quadratic_n))),
                              Outcome::answer("1\n")});
        if (s.cost == Cost::Divisors)
            params.push_back({s.name, "many_divisors_worst",
                              [divisors_n] { return gen::format(gen::divisor_worst(divisors_n)); },
                              Outcome::answer("1\n")});
    }
    return params;
}

class Largest : public ::testing::TestWithParam<Sized> {};

TEST_P(Largest, PrintsTheCount) {
    const auto& c = GetParam();
    EXPECT_TRUE(harness::gives(run_stdin(c.solver, c.input()), c.outcome));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Largest, ::testing::ValuesIn(large_params()), sized_name);

}  // namespace
