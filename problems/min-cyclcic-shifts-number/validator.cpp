// Cyclic shift count input validator: from the very first byte, a word of 1 to
// 10000000 letters a..z, then the end of the input or a line end ("\n" or
// "\r\n"), after which only white space may follow. Exit 42 when valid, else
// 43 and one line on stderr naming the line and column.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* NAME = "min-cyclcic-shifts-number";
constexpr long long MAXN = 10000000;  // the letter tables' size

// Standard input, a block at a time, with the line and column of the next byte.
unsigned char buf[1 << 16];
size_t buf_len = 0, buf_pos = 0;
bool at_end = false;
long long line = 1, column = 1;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s: line %lld, column %lld: %s\n", NAME, line, column, what.c_str());
    std::exit(43);
}

int peek() {
    if (buf_pos == buf_len) {
        if (at_end) return EOF;
        buf_len = std::fread(buf, 1, sizeof buf, stdin);
        buf_pos = 0;
        if (buf_len == 0) {
            if (std::ferror(stdin)) fail("standard input cannot be read");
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

// A byte for a message, escaped when it is not printable.
std::string shown(int c) {
    if (c >= 0x20 && c < 0x7f && c != '\\') return "'" + std::string(1, static_cast<char>(c)) + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "'\\x%02x'", c);
    return hex;
}

}  // namespace

int main() {
    long long n = 0;
    int c;
    while ((c = peek()) >= 'a' && c <= 'z') {
        if (++n > MAXN) fail("more than " + std::to_string(MAXN) + " letters");
        take();
    }
    if (n == 0) {
        if (c == EOF) fail("the input is empty; the word needs at least one letter");
        fail(shown(c) + " where the word must begin: a lowercase letter");
    }
    if (c == '\r') {
        take();
        c = peek();
        if (c != '\n') {
            --column;  // name the carriage return's own place
            fail("a carriage return after the word is not followed by a line feed");
        }
    }
    if (c != EOF && !is_space(c)) fail(shown(c) + " in the word is not a lowercase letter a..z");
    if (c != EOF && c != '\n')
        fail(shown(c) + " after the word: a line end or the end of the input must follow it");
    if (c == '\n') take();
    while ((c = peek()) != EOF) {
        if (!is_space(c)) fail(shown(c) + " after the word's line: only white space may follow");
        take();
    }
    return 42;
}
