// The input validators' reader, standard library only; each problem's
// validator.cpp includes it and holds only its own rules, and a judge package
// carries it beside the validator. It offers standard input a block at a time
// with the line and column of the next byte (peek, take); the layout exactly
// as a statement gives it, nothing skipped: a token begins at the next byte
// (need), one space between the numbers of a line (space), one LF at the end
// of each line (line_end), nothing after the last line (expect_end); strict
// decimal integers in a range (read: no plus sign, no leading zero, no minus
// zero); and the refusal, one line "<NAME>: <where>: <what>" on standard error
// and exit 43 (fail). A valid instance ends with exit 42 from main. Each
// validator defines validation::NAME.
// With VALIDATION_BOUNDS naming a file, an accepted instance's bounds are
// written there: for every bounded variable, its bounds, the least and
// largest value it took and the orders of magnitude its values reached (see
// bounded()), and for every list noted (note_list) whether it held a few
// items, from 2 up, with values not all equal; and for every bounded
// variable the edges of its range its values met (see Bounded).
#ifndef VALIDATION_H  // a guard, not #pragma once: a judge may compile the header itself
#define VALIDATION_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace validation {

extern const char* const NAME;  // the first word of every refusal line: the problem

// Standard input, a block at a time, with the line and column of the next byte.
inline unsigned char buf[1 << 16];
inline size_t buf_len = 0, buf_pos = 0;
inline bool at_end = false;
inline long long line = 1, column = 1;

inline bool refused = false;  // an instance refused writes no bounds

[[noreturn]] inline void fail(const std::string& where, const std::string& what) {
    refused = true;
    std::fprintf(stderr, "%s: %s: %s\n", NAME, where.c_str(), what.c_str());
    std::exit(43);
}

// A bounded variable: one per place in the validator that reads it, named
// as at its first read with each number in the name written as # ("edge #
// weight w"); its bounds (the widest seen, where they depend on the
// instance), the least and largest value it took, and the orders of
// magnitude of its values: bit 0 of `plus` for 0, bit k+1 for 10^k..10^(k+1)-1,
// the same in `minus` for the negatives.
// The edges of its range its values met: the neighbours of its bounds (`near`:
// bit 0 for lo + 1, bit 1 for hi - 1, each instance's own bounds), and the
// values 2^k, 2^k - 1, 10^k and 10^k - 1 and their negatives (`special`, 512
// bits: 256 a side, the negatives second; within a side bit k for 2^k, 64 + k
// for 2^k - 1, 128 + k for 10^k, 160 + k for 10^k - 1).
struct Bounded {
    int where;  // the line of the validator that reads it
    std::string name;
    long long lo, hi, least, largest;
    unsigned long long plus = 0, minus = 0;
    unsigned near = 0;
    unsigned long long special[8] = {};
};
inline std::vector<Bounded> bounded_seen;
inline size_t bounded_last = 0;

// A list keyed by its count variable, and its small counts: the three
// smallest its bounds allow from 2 up (a list of 0 or 1 items has no two
// values to differ), from..min(from + 2, hi). Bit k of `held` is set when
// some list held from + k items, of `unequal` when their values were not all
// equal.
struct Listed {
    size_t count;  // the count variable, in bounded_seen
    long long from;
    unsigned held = 0, unequal = 0;
};
inline std::vector<Listed> listed_seen;

// 10^k for k = 0..19, from a table made once.
struct PowersOfTen {
    unsigned long long p[20];
    PowersOfTen() {
        p[0] = 1;
        for (int k = 1; k < 20; ++k) p[k] = p[k - 1] * 10;
    }
};
inline const PowersOfTen powers_of_ten;
inline unsigned long long power_of_ten(int k) {
    return powers_of_ten.p[k];
}

// The value of bit i of Bounded::special.
inline long long special_value(int i) {
    const int j = i % 256, k = j % 32;
    const unsigned long long m = j < 64    ? 1ull << j
                                 : j < 128 ? (j == 64 ? 0 : ~0ull >> (128 - j))
                                 : j < 160 ? power_of_ten(k)
                                           : power_of_ten(k) - 1;
    return static_cast<long long>(i >= 256 ? 0 - m : m);
}

// "edges <near> <count> <value>... <name>": the edges the variable met (see
// Bounded), each special value once, when it met any.
inline void write_edges(std::FILE* f, const Bounded& b) {
    std::vector<long long> values;
    for (int i = 0; i < 512; ++i)
        if (b.special[i / 64] >> (i % 64) & 1) {
            const long long v = special_value(i);
            bool again = false;
            for (long long w : values) again |= w == v;
            if (!again) values.push_back(v);
        }
    if (b.near == 0 && values.empty()) return;
    std::fprintf(f, "edges %u %zu", b.near, values.size());
    for (long long v : values) std::fprintf(f, " %lld", v);
    std::fprintf(f, " %s\n", b.name.c_str());
}

// Writes "<lo> <hi> <least> <largest> <plus> <minus> <name>" per variable, in
// the order of their first reads, then "list <from> <to> <held> <unequal>
// <count>" per list whose count can reach 2 (see Listed; <count> is its count
// variable's name), in the order they were first noted, then "edges ..." per
// variable that met an edge (see write_edges), to the file
// VALIDATION_BOUNDS names, once main returns 42. A name never begins with a
// digit (its numbers are #), and a list's line begins with a word, which a
// reader of the variables' lines skips.
struct BoundsWriter {
    ~BoundsWriter() {
        const char* path = std::getenv("VALIDATION_BOUNDS");
        if (refused || !path || !*path) return;
        if (std::FILE* f = std::fopen(path, "w")) {
            for (const auto& b : bounded_seen)
                std::fprintf(f, "%lld %lld %lld %lld %llu %llu %s\n", b.lo, b.hi, b.least,
                             b.largest, b.plus, b.minus, b.name.c_str());
            for (const auto& l : listed_seen) {
                const Bounded& b = bounded_seen[l.count];
                const long long to = b.hi < l.from + 2 ? b.hi : l.from + 2;
                if (to < l.from) continue;
                const unsigned mask = (2u << (to - l.from)) - 1;
                std::fprintf(f, "list %lld %lld %u %u %s\n", l.from, to, l.held & mask,
                             l.unequal & mask, b.name.c_str());
            }
            for (const auto& b : bounded_seen) write_edges(f, b);
            std::fclose(f);
        }
    }
};
inline BoundsWriter bounds_writer;

// The name with its numbers as #.
inline std::string variable_of(const std::string& name) {
    std::string r;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] >= '0' && name[i] <= '9') {
            if (r.empty() || r.back() != '#') r += '#';
        } else {
            r += name[i];
        }
    }
    return r;
}

// The order of magnitude of v as its bit: 0 for 0, else its number of digits.
inline int order_bit(long long v) {
    // |v| as unsigned: the least long long has no positive counterpart.
    const unsigned long long m =
        v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    int digits = 0;
    for (unsigned long long p = 1; digits < 19 && m >= p; p *= 10) ++digits;
    return digits;
}

// Notes value v, of order `bit`, of the variable read at line `where` with
// bounds lo..hi.
template <class Name>
void note(Name name, long long lo, long long hi, long long v, int bit, int where) {
    if (bounded_last >= bounded_seen.size() || bounded_seen[bounded_last].where != where) {
        bounded_last = 0;
        while (bounded_last < bounded_seen.size() && bounded_seen[bounded_last].where != where)
            ++bounded_last;
        if (bounded_last == bounded_seen.size())
            bounded_seen.push_back({where, variable_of(name()), lo, hi, v, v});
    }
    Bounded& b = bounded_seen[bounded_last];
    if (lo < b.lo) b.lo = lo;
    if (hi > b.hi) b.hi = hi;
    if (v < b.least) b.least = v;
    if (v > b.largest) b.largest = v;
    (v < 0 ? b.minus : b.plus) |= 1ull << bit;
    // The edges: a few compares, with the digit count the caller has.
    if (lo < hi && v == lo + 1) b.near |= 1;
    if (lo < hi && v == hi - 1) b.near |= 2;
    const unsigned long long m =
        v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    const int side = v < 0 ? 256 : 0;
    auto mark = [&b](int i) { b.special[i / 64] |= 1ull << (i % 64); };
    if (m != 0 && (m & (m - 1)) == 0) mark(side + __builtin_ctzll(m));
    if ((m & (m + 1)) == 0) mark(side + 64 + __builtin_popcountll(m));
    if (bit >= 1 && bit <= 19 && m == power_of_ten(bit - 1)) mark(side + 128 + bit - 1);
    if (bit <= 18 && m == power_of_ten(bit) - 1) mark(side + 160 + bit);
}

// Notes value v of the variable read at line `where` with bounds lo..hi.
// read() notes every value; a validator that counts by hand calls it itself.
template <class Name>
void bounded(Name name, long long lo, long long hi, long long v, int where = __builtin_LINE()) {
    note(name, lo, hi, v, order_bit(v), where);
}

// The values of one list, a value at a time (add): how many, and whether
// they are all equal. Its count variable is the variable noted last when it
// is made (the count, read just before the values), or the one of the name
// given, looked up when the list is noted.
struct Spread {
    size_t count = bounded_last;
    const char* count_name = nullptr;
    long long items = 0, first = 0;
    bool unequal = false;

    Spread() = default;
    explicit Spread(const char* name) : count_name(name) {}
    void add(long long v) {
        if (items++ == 0)
            first = v;
        else if (v != first)
            unequal = true;
    }
};

// Notes the list whose values s holds (see Listed), once its values are read.
inline void note_list(const Spread& s) {
    size_t c = s.count;
    if (s.count_name) {
        c = 0;
        while (c < bounded_seen.size() && bounded_seen[c].name != s.count_name) ++c;
    }
    if (c >= bounded_seen.size()) return;  // no count variable noted: nothing to key it by
    const long long from = bounded_seen[c].lo > 2 ? bounded_seen[c].lo : 2;
    size_t i = 0;
    while (i < listed_seen.size() && listed_seen[i].count != c) ++i;
    if (i == listed_seen.size()) listed_seen.push_back({c, from});
    Listed& l = listed_seen[i];
    if (from < l.from) {  // the count's lower bound widened: the small counts move down
        const long long shift = l.from - from;
        l.held = shift >= 3 ? 0 : l.held << shift & 7;
        l.unequal = shift >= 3 ? 0 : l.unequal << shift & 7;
        l.from = from;
    }
    if (s.items < l.from || s.items > l.from + 2) return;
    l.held |= 1u << (s.items - l.from);
    if (s.unequal) l.unequal |= 1u << (s.items - l.from);
}

// The refusal at the next byte, named by its line and column.
[[noreturn]] inline void fail_here(const std::string& what) {
    fail("line " + std::to_string(line) + ", column " + std::to_string(column), what);
}

// The refusal when standard input cannot be read; a validator that names
// every place by line and column sets its own.
inline void (*unreadable)() = [] { fail("standard input", "cannot be read"); };

inline int peek() {
    if (buf_pos == buf_len) {
        if (at_end) return EOF;
        buf_len = std::fread(buf, 1, sizeof buf, stdin);
        buf_pos = 0;
        if (buf_len == 0) {
            if (std::ferror(stdin)) unreadable();
            at_end = true;
            return EOF;
        }
    }
    return buf[buf_pos];
}

inline void take() {
    if (buf[buf_pos++] == '\n') {
        ++line;
        column = 1;
    } else {
        ++column;
    }
}

inline bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A byte for a message: itself when printable, else escaped as \xHH.
inline std::string escaped(unsigned char c) {
    if (c >= 0x20 && c < 0x7f && c != '\\') return std::string(1, static_cast<char>(c));
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    return hex;
}

// One white-space-delimited token: its number, where it starts, its first
// bytes and its length.
constexpr size_t KEEP = 32;
struct Token {
    long long index = 0;
    long long line = 0, column = 0;
    char text[KEEP] = {};
    size_t kept = 0, length = 0;
    size_t others = 0;  // bytes after the first that are not digits
};
inline long long tokens = 0;

// The token's text for a message: its first bytes, those not printable escaped.
inline std::string shown(const Token& t) {
    std::string r;
    for (size_t i = 0; i < t.kept; ++i) r += escaped(static_cast<unsigned char>(t.text[i]));
    if (t.length > t.kept) r += "... (" + std::to_string(t.length) + " bytes)";
    return r;
}

inline std::string place(long long index, long long at_line, long long at_column) {
    return "token " + std::to_string(index) + " (line " + std::to_string(at_line) + ", column " +
           std::to_string(at_column) + ")";
}

[[noreturn]] inline void fail(const Token& t, const std::string& what) {
    fail(place(t.index, t.line, t.column), what);
}

// The byte at the next place, for a refusal: what stands where something
// else should.
inline std::string found_here(int c) {
    if (c == EOF) return "the end of the input";
    if (c == ' ') return "a space";
    if (c == '\n') return "a line end";
    if (c == '\r') return "a carriage return (line ends are LF alone)";
    if (c == '\t') return "a tab";
    return "'" + escaped(static_cast<unsigned char>(c)) + "'";
}

// The token that begins at the next byte, up to the next white space or the
// end; false when the next byte is white space or the end (nothing is taken).
inline bool next_token(Token& t) {
    int c = peek();
    if (c == EOF || is_space(c)) return false;
    t.index = ++tokens;
    t.line = line;
    t.column = column;
    t.kept = t.length = t.others = 0;
    while ((c = peek()) != EOF && !is_space(c)) {
        if (t.kept < KEEP) t.text[t.kept++] = static_cast<char>(c);
        if (t.length > 0 && (c < '0' || c > '9')) ++t.others;
        ++t.length;
        ++buf_pos;  // not a line end: a token holds no white space
        ++column;
    }
    return true;
}

// The refusal at the next byte, named as the place of the next token.
[[noreturn]] inline void fail_next(const std::string& what) {
    fail(place(tokens + 1, line, column), what);
}

// One space, between two numbers of a line.
inline void space() {
    const int c = peek();
    if (c != ' ') {
        if (c == '\n') fail_next("a line end where a space and more of the line should be");
        fail_next(found_here(c) + " where one space should be");
    }
    take();
    const int d = peek();
    if (is_space(d)) fail_next(found_here(d) + " after a space: one space separates two numbers");
}

// The end of a line: one LF.
inline void line_end() {
    const int c = peek();
    if (c == EOF) fail_next("the input ends without a line end after the last line");
    if (c == ' ') {
        const long long at_line = line, at_column = column;
        take();
        Token t;
        if (next_token(t)) fail(t, "'" + shown(t) + "' where the line should end");
        fail(place(tokens + 1, at_line, at_column), "a space at the end of the line");
    }
    if (c != '\n') {
        Token t;
        if (next_token(t)) fail(t, "'" + shown(t) + "' where the line should end");
        fail_next(found_here(c) + " where the line should end");
    }
    take();
}

// A fixed name for a message. Names are functions, called only for a refusal.
inline auto named(const char* name) {
    return [name] { return std::string(name); };
}

// The next token, which must begin at the next byte.
template <class Name>
Token need(Name name) {
    Token t;
    if (!next_token(t)) {
        const int c = peek();
        if (c == EOF) fail(place(tokens + 1, line, column), "input ends before " + name());
        fail(place(tokens + 1, line, column), found_here(c) + " where " + name() + " should begin");
    }
    return t;
}

// The token as a decimal integer in lo..hi: digits after an optional minus
// sign, no plus sign, no leading zero, no minus zero.
template <class Name>
long long integer(const Token& t, Name name, long long lo, long long hi) {
    const char* s = t.text;
    const bool minus = s[0] == '-';
    const size_t first = minus ? 1 : 0;
    const size_t digits = t.length - first;
    const bool only_digits = digits > 0 && t.others == 0 && (minus || (s[0] >= '0' && s[0] <= '9'));
    if (!only_digits) {
        if (s[0] == '+' && t.length > 1 && t.others == 0)
            fail(t, name() + ": '" + shown(t) + "' has a plus sign");
        fail(t, name() + ": '" + shown(t) + "' is not a decimal integer");
    }
    if (s[first] == '0' && digits > 1) fail(t, name() + ": '" + shown(t) + "' has a leading zero");
    if (minus && s[first] == '0') fail(t, name() + ": '-0' is minus zero");
    // 19 digits always fit in 64 unsigned bits; more never fit in 64 signed ones.
    bool below = minus, above = !minus;
    __int128 v = 0;
    if (digits <= 19) {
        unsigned long long u = 0;
        for (size_t i = first; i < t.length; ++i) u = u * 10 + static_cast<unsigned>(s[i] - '0');
        v = minus ? -static_cast<__int128>(u) : static_cast<__int128>(u);
        below = v < lo;
        above = v > hi;
    }
    if (below) fail(t, name() + " = " + shown(t) + " is below " + std::to_string(lo));
    if (above) fail(t, name() + " = " + shown(t) + " is above " + std::to_string(hi));
    return static_cast<long long>(v);
}

// Nothing after the last line end: the end of the input.
inline void expect_end() {
    const int c = peek();
    if (c == EOF) return;
    if (c == '\n') fail_next("a blank line after the last line");
    Token t;
    if (next_token(t)) fail(t, "'" + shown(t) + "' after the end of the instance");
    fail_next(found_here(c) + " after the end of the instance");
}

inline Token last;  // the token read last, for a refusal that names it after its value is known

// The next token, which must be there, as an integer in lo..hi.
template <class Name>
long long read(Name name, long long lo, long long hi, int where = __builtin_LINE()) {
    last = need(name);
    const long long v = integer(last, name, lo, hi);
    // The order is the token's number of digits, which the reader has counted.
    note(name, lo, hi, v, v == 0 ? 0 : static_cast<int>(last.length) - (v < 0), where);
    return v;
}

}  // namespace validation

#endif  // VALIDATION_H
