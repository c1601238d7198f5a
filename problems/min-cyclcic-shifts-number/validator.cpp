// Cyclic shift count input validator: one line, from the very first byte a
// word of 1 to 10000000 letters a..z, then one LF, and nothing after it. Exit
// 42 when valid, else 43 and one line on stderr naming the line and column.
#include <string>

#include "validation.h"

using namespace validation;

const char* const validation::NAME = "min-cyclcic-shifts-number";

namespace {

constexpr long long MAXN = 10000000;  // the letter tables' size

// A byte for a message, quoted, escaped when it is not printable.
std::string quoted(int c) {
    return "'" + escaped(static_cast<unsigned char>(c)) + "'";
}

}  // namespace

int main() {
    unreadable = [] { fail_here("standard input cannot be read"); };  // named by place too
    long long n = 0;
    int c;
    Spread letters("n");  // a list of n, the word's length, noted once the word is read
    while ((c = peek()) >= 'a' && c <= 'z') {
        if (++n > MAXN) fail_here("more than " + std::to_string(MAXN) + " letters");
        letters.add(c);
        take();
    }
    if (n == 0) {
        if (c == EOF) fail_here("the input is empty; the word needs at least one letter");
        fail_here(quoted(c) + " where the word must begin: a lowercase letter");
    }
    if (c == EOF) fail_here("the input ends without a line end after the word");
    if (c == '\r') fail_here("a carriage return after the word: the line ends with LF alone");
    if (!is_space(c)) fail_here(quoted(c) + " in the word is not a lowercase letter a..z");
    if (c != '\n') fail_here(quoted(c) + " after the word: its line must end there");
    take();
    if ((c = peek()) == '\n') fail_here("a blank line after the word's line");
    if (c != EOF) fail_here(quoted(c) + " after the word's line: nothing may follow it");
    bounded(named("n"), 1, MAXN, n);
    note_list(letters);
    return 42;
}
