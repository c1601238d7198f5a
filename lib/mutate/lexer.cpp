/*
 * Turns source text into tokens in one pass from left to right. The loop in run() picks a kind
 * from the bytes at i_, has a scanner move i_ past the token, then cuts out the text between the
 * old and new i_. The order of its tests matters: comments and literals come before identifiers
 * and punctuators, which would otherwise take their first bytes. code_tokens() filters what lex()
 * returns.
 */
#include "lexer.h"

#include <array>
#include <cctype>

namespace mutate {
namespace {

bool ident_start(char c) {
    // The cast is needed because isalpha is undefined for a negative char, which a byte above 127
    // can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool ident_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Longest first within each length, so the first that matches is the longest.
const std::array<const char*, 27> kPuncts = {
    "<<=", ">>=", "<=>", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=", "==",
    "!=",  "&&",  "||",  "+=",  "-=",  "*=", "/=", "%=", "&=", "|=", "^=", ".*", "##"};

class Lexer {
  public:
    explicit Lexer(const std::string& s) : s_(s) {}

    std::vector<Token> run() {
        bool line_start = true;  // only white space since the last line end
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
                line_start = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i_;
                continue;
            }
            size_t begin = i_;
            // Saved before scanning, since a block comment, raw string or continued directive
            // moves line_ on.
            int line = line_;
            Token::Kind kind;
            if (c == '#' && line_start) {
                preprocessor();
                kind = Token::Kind::Preprocessor;
            } else if (c == '/' && at(1) == '/') {
                while (i_ < s_.size() && s_[i_] != '\n') ++i_;
                kind = Token::Kind::Comment;
            } else if (c == '/' && at(1) == '*') {
                block_comment();
                kind = Token::Kind::Comment;
            } else if (size_t p = literal_prefix(); p != std::string::npos) {
                // p may be 0, a literal without prefix. Tested before identifiers, or u8"x" would
                // split into the identifier u8 and a string.
                kind = literal(p);
            } else if (ident_start(c)) {
                while (i_ < s_.size() && ident_char(s_[i_])) ++i_;
                kind = Token::Kind::Identifier;
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && std::isdigit(static_cast<unsigned char>(at(1))))) {
                number();
                kind = Token::Kind::Number;
            } else {
                punct();
                kind = Token::Kind::Punct;
            }
            // White space never gets here, so an indented # still starts a directive.
            line_start = false;
            out_.push_back(Token{kind, begin, i_, line, s_.substr(begin, i_ - begin)});
        }
        // The move empties a member, so run() serves once per Lexer.
        return std::move(out_);
    }

  private:
    char at(size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }

    void count_lines(size_t from, size_t to) {
        for (size_t k = from; k < to && k < s_.size(); ++k)
            if (s_[k] == '\n') ++line_;
    }

    // To the end of the line, over backslash-newline continuations.
    void preprocessor() {
        size_t from = i_;
        while (i_ < s_.size() && s_[i_] != '\n') {
            // Steps over the backslash here and the newline below; the newline that ends the
            // directive is left for run() to count.
            if (s_[i_] == '\\' && at(1) == '\n') ++i_;
            ++i_;
        }
        count_lines(from, i_);
    }

    void block_comment() {
        size_t end = s_.find("*/", i_ + 2);
        size_t to = end == std::string::npos ? s_.size() : end + 2;
        count_lines(i_, to);
        i_ = to;
    }

    // The length of an encoding prefix (u8, u, U, L, with R for raw) when a
    // string or character literal starts here; npos otherwise.
    size_t literal_prefix() const {
        size_t k = 0;
        if (s_.compare(i_, 2, "u8") == 0)
            k = 2;
        else if (at(0) == 'u' || at(0) == 'U' || at(0) == 'L')
            k = 1;
        // R counts as part of the prefix: 1 for R"( and 3 for u8R"(, which lets literal() find the
        // R just before the quote.
        if (at(k) == 'R' && at(k + 1) == '"') return k + 1;
        if (at(k) == '"' || at(k) == '\'') return k;
        return std::string::npos;
    }

    Token::Kind literal(size_t prefix) {
        bool raw = prefix > 0 && s_[i_ + prefix - 1] == 'R';
        i_ += prefix;
        char q = s_[i_];
        if (raw) {  // R"delim( ... )delim"
            size_t open = s_.find('(', i_);
            std::string delim = open == std::string::npos ? "" : s_.substr(i_ + 1, open - i_ - 1);
            size_t close =
                open == std::string::npos ? std::string::npos : s_.find(")" + delim + "\"", open);
            // For R"x(a)x" from offset 0, open is 3, delim is x and close is 5, so to is 5 + 1 + 2
            // = 8, just past the last quote.
            size_t to = close == std::string::npos ? s_.size() : close + delim.size() + 2;
            count_lines(i_, to);
            i_ = to;
            return Token::Kind::String;
        }
        ++i_;
        while (i_ < s_.size() && s_[i_] != q && s_[i_] != '\n') i_ += s_[i_] == '\\' ? 2 : 1;
        if (i_ < s_.size() && s_[i_] == q) ++i_;
        // A backslash as the last byte makes the two-byte step overshoot the end by one.
        if (i_ > s_.size()) i_ = s_.size();
        return q == '"' ? Token::Kind::String : Token::Kind::Char;
    }

    // A preprocessing number: digits, letters, '.', digit separators and the
    // signs of exponents (1e-9, 0x1p+3).
    void number() {
        ++i_;
        while (i_ < s_.size()) {
            char c = s_[i_];
            // A sign joins only after an exponent letter: 1e-9 is one token, 1-9 is three. By the
            // same rule 0xE+1 is one token, as in the standard's preprocessing numbers.
            if ((c == '+' || c == '-') && (s_[i_ - 1] == 'e' || s_[i_ - 1] == 'E' ||
                                           s_[i_ - 1] == 'p' || s_[i_ - 1] == 'P')) {
                ++i_;
            } else if (ident_char(c) || c == '.' || (c == '\'' && ident_char(at(1)))) {
                ++i_;
            } else {
                break;
            }
        }
    }

    void punct() {
        for (const char* p : kPuncts) {
            size_t n = std::char_traits<char>::length(p);
            if (s_.compare(i_, n, p) == 0) {
                i_ += n;
                return;
            }
        }
        // Any other byte becomes a token of its own, so i_ always advances and run() ends.
        ++i_;
    }

    // Held by reference: the source must outlive the Lexer, while tokens carry their own text.
    const std::string& s_;
    size_t i_ = 0;
    int line_ = 1;
    std::vector<Token> out_;
};

}  // namespace

std::vector<Token> lex(const std::string& source) {
    return Lexer(source).run();
}

std::vector<Token> code_tokens(const std::string& source) {
    std::vector<Token> out;
    // The temporary vector lives for the whole loop, so its tokens can be moved out; they keep
    // their offsets in the full source.
    for (auto& t : lex(source))
        if (t.code()) out.push_back(std::move(t));
    return out;
}

}  // namespace mutate
