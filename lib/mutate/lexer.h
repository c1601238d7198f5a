// A C++ lexer for the mutation tool: splits a source into tokens with their
// byte offsets and lines, and tells code (identifiers, numbers, punctuators)
// from what a mutation leaves alone: comments, string and character literals
// (raw strings too) and preprocessor lines (with their continuations).
// Punctuators are taken longest first ("<<=" before "<<" before "<").
// O(length of the source).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mutate {

struct Token {
    enum class Kind { Identifier, Number, Punct, String, Char, Comment, Preprocessor };
    Kind kind;
    size_t begin = 0, end = 0;  // byte offsets in the source, end past the last byte
    int line = 1;               // the line of its first byte, from 1
    std::string text;

    bool code() const {
        return kind == Kind::Identifier || kind == Kind::Number || kind == Kind::Punct ||
               kind == Kind::String || kind == Kind::Char;
    }
    bool is(const char* t) const { return kind == Kind::Punct && text == t; }
    bool word(const char* t) const { return kind == Kind::Identifier && text == t; }
};

// Every token of the source, white space dropped. An unterminated comment or
// literal runs to the end of the source.
std::vector<Token> lex(const std::string& source);

// The tokens a mutation may touch or must see for structure: those of code()
// (literals included, comments and preprocessor lines dropped).
std::vector<Token> code_tokens(const std::string& source);

}  // namespace mutate
