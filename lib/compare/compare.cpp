#include "compare.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace cmp {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A token shortened and escaped for a message.
std::string shown(std::string_view t) {
    std::string r = "\"";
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
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, x);
        if (std::strtod(buf, nullptr) == x) break;
    }
    return buf;
}

// The token as a finite number, if the whole token is one.
std::optional<double> as_number(std::string_view t) {
    if (t.empty() || t.size() > 400) return std::nullopt;
    std::string s(t);
    char* end = nullptr;
    double x = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(x)) return std::nullopt;
    // strtod also reads hexadecimal numerals, which judges do not.
    for (char c : s)
        if (c == 'x' || c == 'X') return std::nullopt;
    return x;
}

bool same_text(std::string_view a, std::string_view b, bool case_sensitive) {
    if (a.size() != b.size()) return false;
    if (case_sensitive) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Splits at white space; with `spaces`, the white-space runs are tokens too.
std::vector<std::string_view> split(std::string_view text, bool spaces) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        bool space = is_space(text[i]);
        while (j < text.size() && is_space(text[j]) == space) ++j;
        if (!space || spaces) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

Verdict differs(std::string reason) {
    return Verdict{false, std::move(reason)};
}

Verdict compare_bytes(std::string_view want, std::string_view got) {
    if (want == got) return {};
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    size_t line = 1;
    for (size_t k = 0; k < i; ++k) line += want[k] == '\n';
    std::string at = "byte " + std::to_string(i) + " (line " + std::to_string(line) + "): ";
    if (i == got.size())
        return differs(at + "the output ends where " + shown(want.substr(i, 20)) + " stands");
    if (i == want.size()) return differs(at + "extra output " + shown(got.substr(i, 20)));
    return differs(at + shown(want.substr(i, 20)) + " expected, " + shown(got.substr(i, 20)) +
                   " given");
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
    if (mode == Mode::Bytes) return f;
    if (case_sensitive) f.push_back("case_sensitive");
    if (space_change_sensitive) f.push_back("space_change_sensitive");
    if (float_absolute_tolerance >= 0 && float_absolute_tolerance == float_relative_tolerance) {
        f.insert(f.end(), {"float_tolerance", number(float_absolute_tolerance)});
    } else {
        if (float_absolute_tolerance >= 0)
            f.insert(f.end(), {"float_absolute_tolerance", number(float_absolute_tolerance)});
        if (float_relative_tolerance >= 0)
            f.insert(f.end(), {"float_relative_tolerance", number(float_relative_tolerance)});
    }
    return f;
}

Verdict compare(std::string_view want, std::string_view got, const Rule& rule) {
    if (rule.mode == Rule::Mode::Bytes) return compare_bytes(want, got);
    auto a = split(want, rule.space_change_sensitive);
    auto b = split(got, rule.space_change_sensitive);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        std::string at = "token " + std::to_string(i + 1) + ": ";
        if (rule.has_float_tolerance()) {
            if (auto x = as_number(a[i])) {
                auto y = as_number(b[i]);
                if (!y)
                    return differs(at + shown(b[i]) + " is not a number, " + shown(a[i]) +
                                   " expected");
                double d = std::fabs(*x - *y);
                bool near =
                    (rule.float_absolute_tolerance >= 0 && d <= rule.float_absolute_tolerance) ||
                    (rule.float_relative_tolerance >= 0 &&
                     d <= rule.float_relative_tolerance * std::fabs(*x));
                if (!near)
                    return differs(at + shown(b[i]) + " given, " + shown(a[i]) +
                                   " expected: off by " + number(d) + " (" +
                                   number(*x == 0 ? d : d / std::fabs(*x)) + " relative)");
                continue;
            }
        }
        if (!same_text(a[i], b[i], rule.case_sensitive))
            return differs(at + shown(a[i]) + " expected, " + shown(b[i]) + " given");
    }
    if (a.size() > b.size())
        return differs("the output ends after " + std::to_string(b.size()) + " tokens, " +
                       std::to_string(a.size()) + " expected (next " + shown(a[b.size()]) + ")");
    if (b.size() > a.size())
        return differs("extra token " + std::to_string(a.size() + 1) + ": " + shown(b[a.size()]));
    return {};
}

std::optional<Rule> parse_rule(const std::string& text) {
    std::istringstream in(text);
    std::string word, value, extra;
    in >> word;
    if (word == "exact" && !(in >> extra)) return Rule::bytes();
    if (word == "tokens" && !(in >> extra)) return Rule::tokens();
    if (word != "float_tolerance" || !(in >> value) || (in >> extra)) return std::nullopt;
    char* end = nullptr;
    double x = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !(x >= 0) || x > 1) return std::nullopt;
    return Rule::floats(x);
}

}  // namespace cmp
