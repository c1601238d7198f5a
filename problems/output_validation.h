// The output validators' reader, standard library only: a problem whose
// answers are many (any shortest path, any pair with the sum) has its own
// output validator, which includes this header, and a judge package carries
// the header beside it. The judges run it as
//     output_validator input answer feedback_dir [args] < team_output
// and read its exit status: 42 accepted, 43 wrong answer, anything else a
// fault of the judge's own data (the input or the jury's answer unreadable or
// wrong), with the message in feedback_dir/judgemessage.txt.
//
// The three texts are read token by token, any amount of white space between
// tokens (as the default comparison treats them): team() the team's output,
// input() the case, answer() the jury's answer. A wrong answer (wrong(): a
// token that is well formed but not right) is told from a malformed one (a
// token missing, one that is no integer, text after the answer): both are
// exit 43, and the message says which and names the token by its number,
// line and column. The team's output may hold anything: a token is kept to
// its first bytes, numbers are parsed with their range checked, and nothing
// is read past its end.
#ifndef OUTPUT_VALIDATION_H  // a guard, not #pragma once: a judge may compile the header itself
#define OUTPUT_VALIDATION_H

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace output_validation {

constexpr int ACCEPTED = 42, WRONG = 43, JUDGE_FAULT = 1;

inline std::string feedback_dir;  // argv[3]; "" until init() has it

// The message into feedback_dir/judgemessage.txt (and standard error, for a
// person running it by hand), then the exit status.
[[noreturn]] inline void finish(int status, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!feedback_dir.empty()) {
        if (std::FILE* f = std::fopen((feedback_dir + "/judgemessage.txt").c_str(), "a")) {
            std::fprintf(f, "%s\n", message.c_str());
            std::fclose(f);
        }
    }
    std::exit(status);
}

// A byte for a message: itself when printable, else escaped as \xHH.
inline std::string escaped(unsigned char c) {
    if (c >= 0x20 && c < 0x7f && c != '\\') return std::string(1, static_cast<char>(c));
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    return hex;
}

// One white-space-delimited token: its number in its text, where it starts,
// its first bytes and its length.
constexpr size_t KEEP = 40;
struct Token {
    long long index = 0, line = 0, column = 0;
    std::string text;  // at most KEEP bytes
    size_t length = 0;
    // For a message: "token 3 (line 1, column 5) '12x'".
    std::string named() const {
        std::string shown;
        for (char c : text) shown += escaped(static_cast<unsigned char>(c));
        if (length > text.size()) shown += "... (" + std::to_string(length) + " bytes)";
        return "token " + std::to_string(index) + " (line " + std::to_string(line) + ", column " +
               std::to_string(column) + ") '" + shown + "'";
    }
};

// One of the three texts, a block at a time.
class Text {
  public:
    // `what` names it in messages ("the team's output"); `team`: its faults are
    // the team's (exit 43), else the judge's own (exit 1).
    Text(const char* what, bool team) : what_(what), team_(team) {}

    void open(std::FILE* f) { file_ = f; }

    // The next token after any white space; false at the end (nothing is taken).
    bool next(Token& t) {
        int c;
        while ((c = peek()) != EOF && is_space(c)) take();
        if (c == EOF) return false;
        t.index = ++tokens_;
        t.line = line_;
        t.column = column_;
        t.text.clear();
        t.length = 0;
        while ((c = peek()) != EOF && !is_space(c)) {
            if (t.text.size() < KEEP) t.text += static_cast<char>(c);
            ++t.length;
            take();
        }
        last_ = t;
        return true;
    }

    // The next token, which must be there: `name` says what it should be.
    Token need(const std::string& name) {
        Token t;
        if (!next(t))
            malformed("it ends after " + std::to_string(tokens_) + " tokens, before " + name);
        return t;
    }

    // The next token as a decimal integer in lo..hi (a sign allowed, leading
    // zeros allowed, as the default comparison reads numbers).
    long long integer(const std::string& name, long long lo, long long hi) {
        const Token t = need(name);
        size_t i = t.text[0] == '-' || t.text[0] == '+' ? 1 : 0;
        const bool minus = t.text[0] == '-';
        if (i == t.length) malformed(t, name + " is not an integer");
        unsigned long long v = 0;
        bool over = false;
        for (; i < t.length; ++i) {
            if (i >= t.text.size()) {  // longer than kept: too many digits, or not digits
                over = true;
                break;
            }
            const char c = t.text[i];
            if (c < '0' || c > '9') malformed(t, name + " is not an integer");
            if (v > (~0ull - 9) / 10) over = true;
            v = v * 10 + static_cast<unsigned>(c - '0');
        }
        // |x| up to 2^63 fits the negatives; the positives stop one short.
        if (over || v > (minus ? 1ull << 63 : (1ull << 63) - 1)) out_of_range(t, name, lo, hi);
        const long long x = !minus            ? static_cast<long long>(v)
                            : v == 1ull << 63 ? LLONG_MIN
                                              : -static_cast<long long>(v);
        if (x < lo || x > hi) out_of_range(t, name, lo, hi);
        return x;
    }

    // The next token as a word of at most `longest` bytes.
    std::string word(const std::string& name, size_t longest = KEEP) {
        const Token t = need(name);
        if (t.length > longest || t.length > KEEP)
            malformed(t, name + " is longer than " + std::to_string(longest) + " bytes");
        return t.text;
    }

    // Nothing but white space left.
    void end() {
        Token t;
        if (next(t))
            malformed(t, "text after the end of " + std::string(team_ ? "the answer" : what_));
    }

    // The text is malformed: the team's output is not an answer at all, or the
    // judge's own file is not what the validator reads.
    [[noreturn]] void malformed(const std::string& why) const {
        finish(team_ ? WRONG : JUDGE_FAULT,
               std::string(team_ ? "malformed output" : "judge fault") + ": " + what_ + ": " + why);
    }
    [[noreturn]] void malformed(const Token& t, const std::string& why) const {
        malformed(t.named() + ": " + why);
    }

    // The token read last, for a wrong() that names it once its value is judged.
    const Token& last() const { return last_; }

  private:
    [[noreturn]] void out_of_range(const Token& t, const std::string& name, long long lo,
                                   long long hi) const {
        malformed(t, name + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }

    static bool is_space(int c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    int peek() {
        if (pos_ == len_) {
            if (!file_ || at_end_) return EOF;
            len_ = std::fread(buf_, 1, sizeof buf_, file_);
            pos_ = 0;
            if (len_ == 0) {
                if (std::ferror(file_)) malformed("cannot be read");
                at_end_ = true;
                return EOF;
            }
        }
        return buf_[pos_];
    }

    void take() {
        if (buf_[pos_++] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
    }

    const char* what_;
    bool team_;
    std::FILE* file_ = nullptr;
    unsigned char buf_[1 << 16];
    size_t len_ = 0, pos_ = 0;
    bool at_end_ = false;
    long long line_ = 1, column_ = 1, tokens_ = 0;
    Token last_;
};

inline Text& input() {
    static Text t("the input", false);
    return t;
}
inline Text& answer() {
    static Text t("the jury's answer", false);
    return t;
}
inline Text& team() {
    static Text t("the team's output", true);
    return t;
}

// The team's answer is well formed and wrong: `why` names the first wrong
// token (team().last() is the one read last).
[[noreturn]] inline void wrong(const std::string& why) {
    finish(WRONG, "wrong answer: " + why);
}
[[noreturn]] inline void wrong(const Token& t, const std::string& why) {
    wrong(t.named() + ": " + why);
}

// The judge's own data is wrong (the jury's answer is no right one, say).
[[noreturn]] inline void judge_fault(const std::string& why) {
    finish(JUDGE_FAULT, "judge fault: " + why);
}

[[noreturn]] inline void accept() {
    std::exit(ACCEPTED);
}

// Opens the input and the jury's answer (argv[1], argv[2]) and takes the
// feedback folder (argv[3]); the team's output is standard input. Returns
// the index of the first of the validator's own arguments.
inline int init(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s input answer feedback_dir [args] < team_output\n",
                     argc > 0 ? argv[0] : "output_validator");
        std::exit(JUDGE_FAULT);
    }
    feedback_dir = argv[3];
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) judge_fault(std::string("cannot open the input ") + argv[1]);
    std::FILE* ans = std::fopen(argv[2], "rb");
    if (!ans) judge_fault(std::string("cannot open the jury's answer ") + argv[2]);
    input().open(in);
    answer().open(ans);
    team().open(stdin);
    return 4;
}

}  // namespace output_validation

#endif  // OUTPUT_VALIDATION_H
