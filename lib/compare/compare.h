// Whether two answers are the same, by the rules of the judges' default output
// validator: the answers are split into white-space-separated tokens, compared
// one by one, exactly or (with a float tolerance) as numbers. Exact bytes is
// a mode of the tool's own, for problems whose answer text is fixed to the byte.
// A problem's rule is a fact of its manifest entry, in the text parse_rule() reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cmp {

struct Rule {
    enum class Mode { Bytes, Tokens } mode = Mode::Tokens;
    // Tokens mode, with the judges' defaults and flag names (case_sensitive is
    // also kept with bytes, for the token form of the rule a package states).
    bool case_sensitive = false;
    bool space_change_sensitive = false;   // white space must match too
    double float_absolute_tolerance = -1;  // negative: not set
    double float_relative_tolerance = -1;

    static Rule bytes();
    static Rule tokens();
    static Rule floats(double tolerance);  // `float_tolerance`: both tolerances at once

    bool has_float_tolerance() const {
        return float_absolute_tolerance >= 0 || float_relative_tolerance >= 0;
    }
    // One line for people: "exact bytes", "tokens, numbers within 1e-06 ...".
    std::string describe() const;
    // The default validator's flags that give this rule ("float_tolerance 1e-06"),
    // for a package; empty for bytes and for the defaults.
    std::vector<std::string> validator_flags() const;
};

struct Verdict {
    bool same = true;
    std::string reason;  // when not the same: the first difference and where it is
};

Verdict compare(std::string_view expected, std::string_view got, const Rule& rule);

// One side of a comparison: a text in memory, or a file read in pieces as the
// comparison goes (never held whole: a token is kept only as far as a number
// or a message needs it).
class Source {
  public:
    static Source text(std::string_view text);
    static Source file(std::string path);
    std::string_view text() const { return text_; }
    const std::string& path() const { return path_; }
    bool is_file() const { return is_file_; }

  private:
    std::string_view text_;
    std::string path_;
    bool is_file_ = false;
};

// The same comparison over sources of either kind. Throws std::runtime_error
// ("cannot read PATH") when a file cannot be opened or read.
Verdict compare(const Source& expected, const Source& got, const Rule& rule);

// A rule from its text: "exact" (bytes), "tokens", or "float_tolerance E"
// (tokens, numbers within E absolute or relative), each optionally followed
// by "case_sensitive" (the letters' case of an answer is fixed: kept by the
// token form a package states); none when the text is none of these.
std::optional<Rule> parse_rule(const std::string& text);

}  // namespace cmp
