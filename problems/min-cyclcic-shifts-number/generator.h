// Instances of the cyclic-shift-count problem: one word of lowercase letters
// and a line end, the text the solvers read on standard input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generators/random.h"

namespace gen::shifts {

// The instance text of a word.
inline std::string format(const std::string& word) {
    return word + "\n";
}

// n letters drawn uniformly from the first `alphabet` letters (1..26).
inline std::string random_word(Rng& rng, size_t n, int alphabet) {
    std::string w(n, 'a');
    for (auto& c : w) c = static_cast<char>('a' + rng.below(static_cast<uint64_t>(alphabet)));
    return w;
}

// A random block of `block` letters repeated up to n letters, the last copy cut
// short when block does not divide n: the answer is n / block or 1, unless the
// block itself repeats.
inline std::string repeated_block(Rng& rng, size_t n, size_t block, int alphabet) {
    std::string b = random_word(rng, block, alphabet);
    std::string w(n, 'a');
    for (size_t i = 0; i < n; ++i) w[i] = b[i % block];
    return w;
}

// The word with one letter at a random place replaced by another of the
// alphabet (alphabet >= 2): usually a near miss of a period.
inline std::string perturbed(Rng& rng, std::string w, int alphabet) {
    if (w.empty() || alphabet < 2) return w;
    size_t at = rng.below(w.size());
    int shift = 1 + static_cast<int>(rng.below(static_cast<uint64_t>(alphabet - 1)));
    w[at] = static_cast<char>('a' + (w[at] - 'a' + shift) % alphabet);
    return w;
}

// n copies of one letter: answer n, and the worst case of the direct
// comparisons (every shift compared over all n letters) and of the hashing
// searches (every probe agrees, so both moduli are always tested).
inline std::string one_letter(size_t n, char c = 'a') {
    return std::string(n, c);
}

// n random letters from 'a'..'y' with one 'z' somewhere: no shorter period,
// answer 1; shifts differ within a few letters, so even the direct comparisons
// take about linear time.
inline std::string primitive_random(Rng& rng, size_t n) {
    std::string w = random_word(rng, n, 25);
    if (n > 0) w[rng.below(n)] = 'z';
    return w;
}

// A primitive random block of `block` letters (see primitive_random) repeated
// to n letters, block dividing n: answer n / block.
inline std::string primitive_blocks(Rng& rng, size_t n, size_t block) {
    std::string b = primitive_random(rng, block);
    std::string w(n, 'a');
    for (size_t i = 0; i < n; ++i) w[i] = b[i % block];
    return w;
}

// The first n letters of the Thue-Morse sequence over a, b (letter t is b when
// t has an odd number of one bits): the wrapping hash collides on it.
inline std::string thue_morse(size_t n) {
    std::string w(n, 'a');
    for (size_t t = 0; t < n; ++t) w[t] = __builtin_popcountll(t) % 2 ? 'b' : 'a';
    return w;
}

// A random block of 25000 letters repeated four times (answer 4) on which one
// probe of the hash modulo 1000000007 with base 239 meets unequal substrings of
// 24 letters with equal residues (at 8387 and 6421, and again a block later
// each time): the single-hash solver loses the least shift and prints 1. The
// seed was found by a search over such words.
inline std::string modular_collision() {
    Rng rng(1185);
    return repeated_block(rng, 100000, 25000, 26);
}

// Two unequal words over b, c of one length whose hashes sum of letter·base^t
// agree modulo `mod`, by a tree attack: the powers base^t mod `mod` for t below
// 2^10, then rounds that sort the values and take the differences of
// neighbours (each a word's difference with coefficients -1, 0 and 1), until
// one is 0. Each round divides the values by about their count, so for a
// modulus near 2^30 the fourth or fifth has a 0 (1000000007 and 1000000009:
// words of 1024 letters that differ in 16 and in 8). Empty words when none
// turns up.
inline std::pair<std::string, std::string> equal_hash_pair(uint64_t mod, uint64_t base) {
    const size_t n = size_t{1} << 10;
    struct Node {
        uint64_t value;
        size_t plus, minus;  // the nodes it is the difference of (leaves: n, n)
    };
    std::vector<Node> nodes;
    std::vector<size_t> level;
    uint64_t power = 1;
    for (size_t t = 0; t < n; ++t) {
        nodes.push_back({power, n, n});
        level.push_back(t);
        power = static_cast<uint64_t>(static_cast<unsigned __int128>(power) * base % mod);
    }
    std::string a(n, 'b'), b(n, 'b');
    // A node's coefficients written into the two words: +1 a 'c' in a, -1 in b.
    auto write = [&](size_t root) {
        std::vector<std::pair<size_t, bool>> stack = {{root, true}};
        while (!stack.empty()) {
            auto [k, plus] = stack.back();
            stack.pop_back();
            if (k < n) {
                (plus ? a : b)[k] = 'c';
                continue;
            }
            stack.push_back({nodes[k].plus, plus});
            stack.push_back({nodes[k].minus, !plus});
        }
    };
    while (level.size() > 1) {
        std::sort(level.begin(), level.end(),
                  [&](size_t x, size_t y) { return nodes[x].value > nodes[y].value; });
        std::vector<size_t> next;
        for (size_t i = 0; i + 1 < level.size(); i += 2) {
            size_t x = level[i], y = level[i + 1];
            nodes.push_back({nodes[x].value - nodes[y].value, x, y});
            next.push_back(nodes.size() - 1);
            if (nodes.back().value == 0) {
                write(nodes.size() - 1);
                return {a, b};
            }
        }
        level = std::move(next);
    }
    return {};
}

// A word on which a hash modulo `mod` alone (base 239, as the hash solvers
// take it) counts 2 where the answer is 1: a z^L b z^L, with a and b the two
// words of equal_hash_pair each after an 'a' (the only ones), L their length.
// The rotations at the two 'a's differ in two blocks, a against b, whose hash
// differences are 0; the binary search for their common prefix probes n/2,
// then only lengths past both blocks, where the prefixes hash alike: it finds
// them equal over all n letters.
inline std::string anti_hash(uint64_t mod) {
    auto [a, b] = equal_hash_pair(mod, 239);
    const std::string x = "a" + a, y = "a" + b, run(x.size(), 'z');
    return x + run + y + run;
}

// n - 1 letters a, then b: answer 1, and every divisor of n below n is tried as
// a period and fails only at its last comparison, n - i of them for divisor i;
// the worst case of the divisor solver when n has many divisors.
inline std::string divisor_worst(size_t n) {
    std::string w(n, 'a');
    if (n > 0) w[n - 1] = 'b';
    return w;
}

// The least n <= limit with the most divisors (a highly composite number), the
// length where divisor_worst costs most: 720720 (240 divisors) up to 10^6,
// 8648640 (448) up to 10^7.
inline unsigned long long most_divisors_upto(unsigned long long limit) {
    static const std::vector<unsigned long long> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    unsigned long long best = 1, best_count = 1;
    // Exponents never increase along the primes in such a number.
    struct Walk {
        unsigned long long limit, &best, &best_count;
        void go(size_t k, unsigned long long value, unsigned long long count, int max_exp) {
            if (count > best_count || (count == best_count && value < best)) {
                best = value;
                best_count = count;
            }
            if (k == primes.size()) return;
            unsigned long long v = value;
            for (int e = 1; e <= max_exp && v <= limit / primes[k]; ++e) {
                v *= primes[k];
                go(k + 1, v, count * static_cast<unsigned long long>(e + 1), e);
            }
        }
    } walk{limit, best, best_count};
    walk.go(0, 1, 1, 64);
    return best;
}

}  // namespace gen::shifts
