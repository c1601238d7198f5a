// Subsequence counting input validator, given the text of roses.in on standard
// input: a length n in 0..1000004, then n values in 0..1000000 (the range of the
// last-occurrence solvers' table), decimal integers separated by any white
// space, nothing after them but white space. Exit 42 when valid, else 43 and one
// line on stderr.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* NAME = "subsequence-counting";

// Standard input, a block at a time, with the line and column of the next byte.
unsigned char buf[1 << 16];
size_t buf_len = 0, buf_pos = 0;
bool at_end = false;
long long line = 1, column = 1;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s: %s\n", NAME, where.c_str(), what.c_str());
    std::exit(43);
}

int peek() {
    if (buf_pos == buf_len) {
        if (at_end) return EOF;
        buf_len = std::fread(buf, 1, sizeof buf, stdin);
        buf_pos = 0;
        if (buf_len == 0) {
            if (std::ferror(stdin)) fail("standard input", "cannot be read");
            at_end = true;
            return EOF;
        }
    }
    return buf[buf_pos];
}

void take() {
    if (buf[buf_pos++] == '\n') {
        ++line;
        column = 1;
    } else {
        ++column;
    }
}

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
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
long long tokens = 0;

// The token's text for a message: its first bytes, those not printable escaped.
std::string shown(const Token& t) {
    std::string r;
    for (size_t i = 0; i < t.kept; ++i) {
        const unsigned char c = static_cast<unsigned char>(t.text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            r += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            r += hex;
        }
    }
    if (t.length > t.kept) r += "... (" + std::to_string(t.length) + " bytes)";
    return r;
}

std::string place(long long index, long long at_line, long long at_column) {
    return "token " + std::to_string(index) + " (line " + std::to_string(at_line) + ", column " +
           std::to_string(at_column) + ")";
}

[[noreturn]] void fail(const Token& t, const std::string& what) {
    fail(place(t.index, t.line, t.column), what);
}

bool next_token(Token& t) {
    int c;
    while ((c = peek()) != EOF && is_space(c)) take();
    if (c == EOF) return false;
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

// A fixed name for a message.
auto named(const char* name) {
    return [name] { return std::string(name); };
}

// The next token, which must be there.
template <class Name>
Token need(Name name) {
    Token t;
    if (!next_token(t)) fail(place(tokens + 1, line, column), "input ends before " + name());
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

// Nothing but white space after the last token.
void expect_end() {
    Token t;
    if (next_token(t)) fail(t, "'" + shown(t) + "' after the end of the instance");
}

Token last;  // the token read last

// The next token, which must be there, as an integer in lo..hi.
template <class Name>
long long read(Name name, long long lo, long long hi) {
    last = need(name);
    return integer(last, name, lo, hi);
}

}  // namespace

int main() {
    const long long MAX_LEN = 1000004;    // the last entry of the reference's tables
    const long long MAX_VALUE = 1000000;  // the last entry of the last-occurrence table
    const long long n = read(named("n"), 0, MAX_LEN);
    for (long long i = 1; i <= n; ++i) read([i] { return "a" + std::to_string(i); }, 0, MAX_VALUE);
    expect_end();
    return 42;
}
