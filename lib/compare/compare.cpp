/*
 * Compares an expected text with a given one in a single forward pass and describes the first
 * place where they part. compare() sets a Reader on each source and hands both to compare_bytes()
 * or compare_tokens(), depending on the rule's mode. Files go through a fixed buffer and a token
 * is kept only up to kHead bytes, so memory does not grow with the size of a file. A difference
 * comes back as a Verdict, whereas a file that cannot be read throws. The rest of the code builds
 * rules, from values or from text, and turns them back into words and flags.
 */
#include "compare.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace cmp {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A token shortened and escaped for a message.
std::string shown(std::string_view t) {
    std::string r = "\"";
    // The limit counts bytes of the token, not of the message: an escaped byte can take up to four
    // characters.
    size_t limit = 40;
    for (size_t i = 0; i < t.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\n') {
            r += "\\n";
        } else if (c == '\t') {
            r += "\\t";
        } else if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            r += buf;
        } else {
            r += static_cast<char>(c);
        }
    }
    if (t.size() > limit) r += "...";
    return r + "\"";
}

// The shortest text that reads back as x.
std::string number(double x) {
    char buf[32];
    // Tries one digit more each time: 0.1 is done at the first, and 17 digits are enough for any
    // double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, x);
        if (std::strtod(buf, nullptr) == x) break;
    }
    return buf;
}

// The token as a finite number, if the whole token is one.
std::optional<double> as_number(std::string_view t) {
    // The cap has to stay below kHead. A token cut off at 401 bytes is then refused here, and its
    // first digits are never taken for the whole number.
    if (t.empty() || t.size() > 400) return std::nullopt;
    std::string s(t);
    char* end = nullptr;
    double x = std::strtod(s.c_str(), &end);
    // The end must be that of the whole token, so "12abc" is no number; neither are "inf" and
    // "nan", nor a numeral too large for a double.
    if (end != s.c_str() + s.size() || !std::isfinite(x)) return std::nullopt;
    // strtod also reads hexadecimal numerals, which judges do not.
    for (char c : s)
        if (c == 'x' || c == 'X') return std::nullopt;
    return x;
}

// A source read one byte at a time: the text itself, or the file through a
// buffer of its own.
class Reader {
  public:
    // For a text, view_ covers all of it and fd_ stays -1. For a file, view_ starts empty and the
    // first peek() fills it. The text is not owned here and must outlive the reader.
    explicit Reader(const Source& s) : path_(s.path()) {
        if (!s.is_file()) {
            view_ = s.text();
            return;
        }
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error("cannot read " + path_);
        buffer_.resize(1 << 16);
    }
    ~Reader() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    int peek() {
        if (pos_ == view_.size() && !fill()) return -1;
        // Through unsigned char, so that byte 0xff comes out as 255 and cannot be confused with
        // the -1 for the end.
        return static_cast<unsigned char>(view_[pos_]);
    }
    int get() {
        int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }

  private:
    bool fill() {
        // A text has nothing to refill from, and a file that has ended is not read again, however
        // often peek() is called.
        if (fd_ < 0 || ended_) return false;
        ssize_t n;
        // A read interrupted by a signal is repeated; any other error throws, so it cannot pass
        // for the end of the file.
        do n = ::read(fd_, buffer_.data(), buffer_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) throw std::runtime_error("cannot read " + path_);
        ended_ = n == 0;
        view_ = std::string_view(buffer_.data(), static_cast<size_t>(n));
        pos_ = 0;
        return n > 0;
    }

    std::string path_;
    std::string_view view_;
    size_t pos_ = 0;
    int fd_ = -1;
    bool ended_ = false;
    std::vector<char> buffer_;
};

// Past this many bytes a token is no number (as_number), so no more of it is kept.
constexpr size_t kHead = 401;

// A token as far as it is kept: its first kHead bytes.
struct Token {
    std::string head;
    void add(int c) {
        // Bytes beyond the limit are dropped silently, while the caller goes on reading them from
        // the source.
        if (head.size() < kHead) head += static_cast<char>(c);
    }
    void clear() { head.clear(); }  // keeps its buffer for the next token
};

// Splits at white space; with `spaces`, the white-space runs are tokens too.
class Tokens {
  public:
    Tokens(Reader& r, bool spaces) : r_(r), spaces_(spaces) {}
    // Moves to the next token; false when there is none.
    bool next() {
        // Expects the previous token to have been read to its end; what is left of it would
        // otherwise count as a new token.
        if (!spaces_)
            while (r_.peek() >= 0 && is_space(static_cast<char>(r_.peek()))) r_.get();
        if (r_.peek() < 0) return false;
        // The first byte decides the kind of the token, and more() lets it run until the kind
        // changes or the source ends. With spaces on, "a  b" is three tokens: "a", two blanks,
        // "b".
        space_ = is_space(static_cast<char>(r_.peek()));
        return true;
    }
    // Whether the current token goes on.
    bool more() {
        int c = r_.peek();
        return c >= 0 && is_space(static_cast<char>(c)) == space_;
    }
    int get() { return r_.get(); }
    Token rest() {
        Token t;
        while (more()) t.add(get());
        return t;
    }
    size_t count_rest() {
        size_t n = 0;
        while (next()) {
            ++n;
            while (more()) get();
        }
        return n;
    }

  private:
    Reader& r_;
    bool spaces_;
    bool space_ = false;
};

bool same_char(int a, int b, bool case_sensitive) {
    // std::tolower needs a value in the range of unsigned char, which Reader::get() delivers.
    return case_sensitive ? a == b : std::tolower(a) == std::tolower(b);
}

Verdict differs(std::string reason) {
    return Verdict{false, std::move(reason)};
}

std::string head_of(Reader& r, size_t n) {
    std::string s;
    while (s.size() < n && r.peek() >= 0) s += static_cast<char>(r.get());
    return s;
}

Verdict compare_bytes(Reader& want, Reader& got) {
    size_t i = 0, line = 1;
    for (;;) {
        int a = want.peek(), b = got.peek();
        if (a < 0 && b < 0) return {};
        // Also leaves the loop when just one side has ended, since -1 equals no byte. Neither
        // differing byte is consumed, so the message can start with it.
        if (a != b) break;
        want.get();
        got.get();
        ++i;
        line += a == '\n';
    }
    bool want_ended = want.peek() < 0, got_ended = got.peek() < 0;
    std::string w = head_of(want, 20), g = head_of(got, 20);
    std::string at = "byte " + std::to_string(i) + " (line " + std::to_string(line) + "): ";
    if (got_ended) return differs(at + "the output ends where " + shown(w) + " stands");
    if (want_ended) return differs(at + "extra output " + shown(g));
    return differs(at + shown(w) + " expected, " + shown(g) + " given");
}

Verdict compare_tokens(Reader& want, Reader& got, const Rule& rule) {
    Tokens a(want, rule.space_change_sensitive), b(got, rule.space_change_sensitive);
    size_t i = 0;
    Token x, y;
    for (;; ++i) {
        bool has_a = a.next(), has_b = b.next();
        if (has_a && !has_b) {
            Token next = a.rest();
            // The tokens matched, the one just read and those still to come: for "1 2 3" against
            // "1", i is 1 and the total 1 + 1 + 1 = 3. rest() must come first, or count_rest()
            // would count the current token again.
            size_t total = i + 1 + a.count_rest();
            return differs("the output ends after " + std::to_string(i) + " tokens, " +
                           std::to_string(total) + " expected (next " + shown(next.head) + ")");
        }
        if (!has_a && has_b)
            return differs("extra token " + std::to_string(i + 1) + ": " + shown(b.rest().head));
        if (!has_a) return {};
        // Both tokens side by side, as far as they are the same; once they
        // differ, only as far as a number or a message needs them.
        x.clear();
        y.clear();
        bool same = true;
        for (;;) {
            bool more_a = a.more(), more_b = b.more();
            // One token ended before the other, so they differ even if all bytes so far agree.
            if (same && more_a != more_b) same = false;
            // After a difference, each side is read until its token ends or its head is full,
            // which is as much as as_number() and the message can use. Equal tokens are read to
            // the end whatever their length.
            if (!same && (!more_a || x.head.size() >= kHead) && (!more_b || y.head.size() >= kHead))
                break;
            if (!more_a && !more_b) break;
            int ca = more_a ? a.get() : -1, cb = more_b ? b.get() : -1;
            if (more_a) x.add(ca);
            if (more_b) y.add(cb);
            if (same && more_a && more_b && !same_char(ca, cb, rule.case_sensitive)) same = false;
        }
        std::string at = "token " + std::to_string(i + 1) + ": ";
        if (rule.has_float_tolerance()) {
            // The expected token decides: only where it is a number must the given one be a number
            // too. Otherwise the two are compared as text below.
            if (auto u = as_number(x.head)) {
                auto v = as_number(y.head);
                if (!v)
                    return differs(at + shown(y.head) + " is not a number, " + shown(x.head) +
                                   " expected");
                double d = std::fabs(*u - *v);
                // Either tolerance is enough, and a negative one is switched off. With both at
                // 1e-6, 1000000.5 for 1000000 is off by 0.5: too much in absolute terms, but
                // within the relative bound of 1.
                bool near =
                    (rule.float_absolute_tolerance >= 0 && d <= rule.float_absolute_tolerance) ||
                    (rule.float_relative_tolerance >= 0 &&
                     d <= rule.float_relative_tolerance * std::fabs(*u));
                if (!near)
                    return differs(at + shown(y.head) + " given, " + shown(x.head) +
                                   " expected: off by " + number(d) + " (" +
                                   number(*u == 0 ? d : d / std::fabs(*u)) + " relative)");
                // Accepts tokens spelt differently, such as 0.50 for 0.5. Both were numbers, hence
                // short enough to have been read to their ends, so next() starts cleanly on the
                // following pair.
                continue;
            }
        }
        if (!same) return differs(at + shown(x.head) + " expected, " + shown(y.head) + " given");
    }
}

}  // namespace

Rule Rule::bytes() {
    Rule r;
    r.mode = Mode::Bytes;
    return r;
}

Rule Rule::tokens() {
    return Rule{};
}

Rule Rule::floats(double tolerance) {
    Rule r;
    // Equal tolerances are what describe() and validator_flags() recognise as the combined form.
    r.float_absolute_tolerance = r.float_relative_tolerance = tolerance;
    return r;
}

std::string Rule::describe() const {
    if (mode == Mode::Bytes) return "exact bytes";
    std::string s = "tokens";
    s += case_sensitive ? ", case-sensitive" : "";
    s += space_change_sensitive ? ", white space exact" : "";
    if (float_absolute_tolerance >= 0 && float_absolute_tolerance == float_relative_tolerance)
        return s + ", numbers within " + number(float_absolute_tolerance) + " absolute or relative";
    if (float_absolute_tolerance >= 0)
        s += ", numbers within " + number(float_absolute_tolerance) + " absolute";
    if (float_relative_tolerance >= 0)
        s += ", numbers within " + number(float_relative_tolerance) + " relative";
    return s;
}

std::vector<std::string> Rule::validator_flags() const {
    std::vector<std::string> f;
    // A byte comparison has no flags, so the list is empty.
    if (mode == Mode::Bytes) return f;
    if (case_sensitive) f.push_back("case_sensitive");
    if (space_change_sensitive) f.push_back("space_change_sensitive");
    if (float_absolute_tolerance >= 0 && float_absolute_tolerance == float_relative_tolerance) {
        // Name and value are separate elements: a tolerance of 1e-6 gives "float_tolerance",
        // "1e-06".
        f.insert(f.end(), {"float_tolerance", number(float_absolute_tolerance)});
    } else {
        if (float_absolute_tolerance >= 0)
            f.insert(f.end(), {"float_absolute_tolerance", number(float_absolute_tolerance)});
        if (float_relative_tolerance >= 0)
            f.insert(f.end(), {"float_relative_tolerance", number(float_relative_tolerance)});
    }
    return f;
}

Source Source::text(std::string_view text) {
    Source s;
    s.text_ = text;
    return s;
}

Source Source::file(std::string path) {
    Source s;
    s.path_ = std::move(path);
    s.is_file_ = true;
    return s;
}

Verdict compare(const Source& expected, const Source& got, const Rule& rule) {
    Reader want(expected), given(got);
    if (rule.mode == Rule::Mode::Bytes) return compare_bytes(want, given);
    return compare_tokens(want, given, rule);
}

Verdict compare(std::string_view want, std::string_view got, const Rule& rule) {
    return compare(Source::text(want), Source::text(got), rule);
}

// Returns nothing for text it does not know, including a lone "case_sensitive", which leaves no
// words once it is taken off.
std::optional<Rule> parse_rule(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A trailing case_sensitive: the letters' case of the answer is fixed.
    bool case_sensitive = !words.empty() && words.back() == "case_sensitive";
    if (case_sensitive) words.pop_back();
    std::optional<Rule> r;
    if (words == std::vector<std::string>{"exact"}) r = Rule::bytes();
    if (words == std::vector<std::string>{"tokens"}) r = Rule::tokens();
    if (words.size() == 2 && words[0] == "float_tolerance") {
        const std::string& value = words[1];
        char* end = nullptr;
        double x = std::strtod(value.c_str(), &end);
        // Written as !(x >= 0) so that "nan" is refused along with negative values; the range
        // accepted is 0 to 1, both included.
        if (end != value.c_str() + value.size() || !(x >= 0) || x > 1) return std::nullopt;
        r = Rule::floats(x);
    }
    // Set in either case, so a rule read from text ignores case unless the word is there, whatever
    // the default of Rule is.
    if (r) r->case_sensitive = case_sensitive;
    return r;
}

}  // namespace cmp
