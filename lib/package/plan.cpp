/*
 * Reads a line-based test plan into cases and edges-left records, and later makes the input text
 * of a case. read_whole_plan cuts each line into words, checks them and stops at the first fault
 * with an Error that names file and line. Quoted words keep their quotes and escapes until
 * unescape decodes them; escaped is its inverse, used when source_line prints a case in plan
 * syntax. A case holds only its recipe, so case_input must be given the same problem and folder
 * the plan was read with.
 */
#include "plan.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "generators/random.h"
#include "generators/shapes.h"
#include "package.h"

namespace fs = std::filesystem;

namespace package {
namespace {

// Splits a line into words at blanks; a word starting with '"' runs to the
// closing quote (escapes kept, unescaped later). Sets `open_quote` when the
// line ends inside a quoted word.
std::vector<std::string> words(const std::string& line, bool& open_quote) {
    std::vector<std::string> out;
    open_quote = false;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        size_t j = i;
        if (line[i] == '"') {
            // A backslash takes the next character with it, so in "a\"b" the scan passes the inner
            // quote and stops at the last one. A backslash at the end of the line jumps past the
            // end, which is why the test below is >= and not ==.
            ++j;
            while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
            if (j >= line.size()) {
                open_quote = true;
                // The words found so far are incomplete here, so the caller must look at
                // open_quote before using them.
                return out;
            }
            // The closing quote belongs to the word and ends it, even when no blank follows: "a"b
            // gives two words.
            ++j;
        } else {
            while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        }
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text between the quotes with \n \t \r \\ \" \xHH replaced; throws on
// any other escape.
std::string unescape(const std::string& quoted, const std::string& where) {
    // Needs a word with both its quotes, at least two characters long; callers test this before
    // the call.
    std::string s = quoted.substr(1, quoted.size() - 2), out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        char e = ++i < s.size() ? s[i] : '\0';
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'x': {
                // Exactly two digits are read, so a hex digit after them is plain text: \x412
                // gives 'A' (4 * 16 + 1 = 65) and then '2'. A missing digit counts as -1 and
                // throws.
                int hi = i + 1 < s.size() ? hex_digit(s[i + 1]) : -1;
                int lo = i + 2 < s.size() ? hex_digit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) throw Error(where + ": \\x wants two hex digits");
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                throw Error(where + ": unknown escape \\" + std::string(1, e) +
                            " (known: \\n \\t \\r \\\\ \\\" \\xHH)");
        }
    }
    return out;
}

// The text between quotes, escaped as the plan reads it back.
std::string escaped(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that a byte above 127 prints as two hex digits: as a negative char, 0xc3 would
    // widen to an int and print as ffffffc3, which unescape reads differently.
    for (unsigned char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            default:
                if (c < 32 || c > 126) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// The underscore is allowed for the cases of the invalid plan only; the empty name is refused in
// both plans.
bool is_name(const std::string& s, bool underscore) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              (underscore && c == '_')))
            return false;
    return true;
}

// The largest text a plan line may make (a little above the largest input of
// any problem, ten million letters): a typo in a count cannot fill the disk.
constexpr uint64_t kMostBytes = 64ull << 20;

// A decimal number without sign; false if it is not one or does not fit.
bool parse_unsigned(const std::string& s, uint64_t& v) {
    // The largest 64-bit value has 20 digits, so longer texts are refused at once, leading zeros
    // included.
    if (s.empty() || s.size() > 20) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests v * 10 + d <= UINT64_MAX without computing it, since the product could wrap. For
        // 18446744073709551615 the last step compares 1844674407370955161 with (UINT64_MAX - 5) /
        // 10, which is equal, and passes; with a final 6 the bound is one lower and the number is
        // refused.
        if (v > (UINT64_MAX - d) / 10) return false;
        v = v * 10 + d;
    }
    return true;
}

std::string shape_names(const std::string& problem) {
    std::string names;
    for (const auto& s : gen::shapes(problem)) names += (names.empty() ? "" : ", ") + s.name;
    return names.empty() ? "none" : names;
}

// `edges-left VARIABLE FROM "reason"`, split into words.
EdgesLeft edges_left(const std::vector<std::string>& w, const std::string& where) {
    const std::string usage = ": wants edges-left VARIABLE FROM \"reason\"";
    if (w.size() != 4) throw Error(where + usage);
    EdgesLeft e;
    // Quotes are optional here and needed only for a name with blanks or escapes; the reason below
    // must always be quoted.
    e.variable = w[1].front() == '"' ? unescape(w[1], where) : w[1];
    // A lone "-" is not taken as a sign, so it goes to parse_unsigned whole and is refused there.
    const bool negative = w[2].size() > 1 && w[2][0] == '-';
    uint64_t from = 0;
    // The negative side reaches one further than the positive: 9223372036854775808 is accepted
    // after a minus sign and refused without one.
    const uint64_t most = static_cast<uint64_t>(std::numeric_limits<long long>::max()) + negative;
    if (!parse_unsigned(w[2].substr(negative ? 1 : 0), from) || from > most)
        throw Error(where + ": FROM \"" + w[2] + "\" is not a 64-bit integer");
    // -2^63 has no positive counterpart: negated in unsigned arithmetic.
    e.from = static_cast<long long>(negative ? 0 - from : from);
    if (w[3].size() < 2 || w[3].front() != '"') throw Error(where + usage);
    e.reason = unescape(w[3], where);
    if (e.variable.empty() || e.reason.empty())
        throw Error(where + ": edges-left wants a variable and a reason, neither empty");
    return e;
}

}  // namespace

std::string PlanCase::source_line() const {
    switch (source) {
        case Source::Gen:
            return "gen " + shape + " " + std::to_string(size) + " " + std::to_string(seed) +
                   (edges ? " edges" : "");
        case Source::File:
            return "file " + path;
        case Source::Text: {
            // A single unrepeated text is shown by its length alone; anything else is spelled out,
            // so three times "ab" and a newline give: repeat 3 "ab" text "\n".
            if (pieces.size() <= 1 && (pieces.empty() || pieces[0].second == 1))
                return "text (" + std::to_string(text.size()) + " bytes)";
            std::string line;  // the pieces as they stand in the plan
            for (const auto& [t, times] : pieces)
                line +=
                    (line.empty() ? "" : " ") +
                    (times == 1 ? std::string("text ") : "repeat " + std::to_string(times) + " ") +
                    escaped(t);
            return line;
        }
    }
    return "";
}

std::string invalid_plan_file(const std::string& problem_dir) {
    return (fs::path(problem_dir) / "invalid.plan").string();
}

Plan read_whole_plan(const std::string& file, const std::string& problem,
                     const std::string& problem_dir, bool invalid) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file + ": cannot read the test plan");
    Plan plan;
    std::vector<PlanCase>& cases = plan.cases;
    std::set<std::string> names;
    std::set<std::pair<std::string, long long>> left;
    std::string line, description;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = file + ":" + std::to_string(number);
        // The file is opened in binary, so a CRLF line still ends in '\r'. Left in place, it would
        // stick to the last word and make a seed such as 7 unreadable as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            description.clear();  // a blank line parts a comment from what follows
            continue;
        }
        if (line[first] == '#') {
            std::string text = line.substr(first + 1);
            // Just the one customary blank after '#' goes; deeper indentation stays in the
            // description.
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            description += (description.empty() ? "" : "\n") + text;
            continue;
        }
        bool open_quote = false;
        auto w = words(line, open_quote);
        if (open_quote) throw Error(where + ": the quoted text has no closing \"");
        // The line has a character that is no blank and no open quote, so there is at least one
        // word and w[0] exists.
        if (w[0] == "edges-left") {
            // A comment above an edges-left line describes that line and must not pass on to the
            // next case.
            description.clear();
            if (invalid) throw Error(where + ": edges-left belongs in the test plan, not here");
            plan.edges_left.push_back(edges_left(w, where));
            const EdgesLeft& e = plan.edges_left.back();
            // Compared after unescaping, so a variable written once bare and once in quotes counts
            // as the same one.
            if (!left.insert({e.variable, e.from}).second)
                throw Error(where + ": a second edges-left of " + e.variable + " from " +
                            std::to_string(e.from));
            continue;
        }
        if (w.size() < 3)
            throw Error(where + ": wants <group> <name> gen|file|text ..., got \"" +
                        line.substr(first) + "\"");
        PlanCase c;
        c.where = where;
        c.group = w[0];
        c.name = w[1];
        // Comment lines directly above the case, joined by newlines; clearing them afterwards
        // keeps them from the following case.
        c.description = description;
        description.clear();
        if (invalid && c.group != "invalid")
            throw Error(where + ": unknown group \"" + c.group + "\" (invalid)");
        if (!invalid && c.group != "sample" && c.group != "secret")
            throw Error(where + ": unknown group \"" + c.group + "\" (sample or secret)");
        if (!is_name(c.name, invalid))
            throw Error(where + ": the case name \"" + c.name + "\" is not " +
                        (invalid ? "[a-z0-9_-]+" : "[a-z0-9-]+"));
        // One set serves the whole plan, so a sample and a secret case cannot share a name either.
        if (!names.insert(c.name).second)
            throw Error(where + ": a second case named \"" + c.name + "\"");
        const std::string& kind = w[2];
        if (kind == "gen") {
            if (w.size() != 6 && !(w.size() == 7 && w[6] == "edges"))
                throw Error(where + ": wants gen SHAPE SIZE SEED [edges]");
            c.edges = w.size() == 7;
            c.source = PlanCase::Source::Gen;
            c.shape = w[3];
            const gen::Shape* shape = gen::find_shape(problem, c.shape);
            if (!shape)
                throw Error(where + ": unknown shape \"" + c.shape + "\" (shapes of " + problem +
                            ": " + shape_names(problem) + ")");
            uint64_t size = 0;
            // The range is tested while the size is still unsigned, before the cast to int64_t;
            // zero is refused, whereas the seed below may be any 64-bit value, zero included.
            if (!parse_unsigned(w[4], size) || size < 1 ||
                size > static_cast<uint64_t>(shape->max_size))
                throw Error(where + ": the size \"" + w[4] + "\" is not in 1.." +
                            std::to_string(shape->max_size) + " (shape " + c.shape + ")");
            c.size = static_cast<int64_t>(size);
            if (!parse_unsigned(w[5], c.seed))
                throw Error(where + ": the seed \"" + w[5] + "\" is not a 64-bit unsigned number");
        } else if (kind == "file") {
            if (w.size() != 4) throw Error(where + ": wants file PATH");
            c.source = PlanCase::Source::File;
            c.path = w[3];
            fs::path p = fs::path(problem_dir) / c.path;
            std::error_code ec;
            if (!fs::is_regular_file(p, ec)) throw Error(where + ": no file " + p.string());
        } else if (kind == "text" || kind == "repeat") {
            c.source = PlanCase::Source::Text;
            uint64_t bytes = 0;
            // Starts at 2 because the source word is itself the first piece's keyword. In: secret
            // big repeat 3 "ab" text "\n", the repeat takes words 2 to 4, the text words 5 and 6,
            // and the loop ends at 7.
            for (size_t i = 2; i < w.size();) {
                auto quoted = [&](size_t at) {
                    if (at >= w.size() || w[at].size() < 2 || w[at].front() != '"')
                        throw Error(where + ": wants text \"...\" or repeat COUNT \"...\"");
                    return unescape(w[at], where);
                };
                uint64_t times = 1;
                if (w[i] == "text") {
                    c.pieces.push_back({quoted(i + 1), 1});
                    i += 2;
                } else if (w[i] == "repeat") {
                    if (i + 1 >= w.size() || !parse_unsigned(w[i + 1], times) || times < 1)
                        throw Error(where + ": wants repeat COUNT \"...\", COUNT from 1");
                    c.pieces.push_back({quoted(i + 2), times});
                    i += 3;
                } else {
                    throw Error(where + ": \"" + w[i] + "\" where text or repeat belongs");
                }
                const uint64_t size = c.pieces.back().first.size();
                // Dividing avoids an overflow in size * times: with nothing used yet, a 3-byte
                // piece may repeat 67108864 / 3 = 22369621 times. bytes never exceeds kMostBytes,
                // so the subtraction cannot wrap, and an empty piece skips the division by zero.
                if (size != 0 && times > (kMostBytes - bytes) / size)
                    throw Error(where + ": the text would be over " +
                                std::to_string(kMostBytes >> 20) + " MiB");
                bytes += size * times;
            }
            // source_line takes the length from this copy; a text of several or repeated pieces is
            // joined only in case_input.
            if (c.pieces.size() == 1 && c.pieces[0].second == 1) c.text = c.pieces[0].first;
        } else {
            throw Error(where + ": unknown source \"" + kind + "\" (gen, file, text or repeat)");
        }
        cases.push_back(std::move(c));
    }
    // A plan with nothing but comments and edges-left lines is refused too.
    if (cases.empty()) throw Error(file + ": the test plan holds no case");
    return plan;
}

std::vector<PlanCase> read_plan(const std::string& file, const std::string& problem,
                                const std::string& problem_dir, bool invalid) {
    // The edges-left records are dropped, but their lines are still checked, and a faulty one
    // throws here as well.
    return read_whole_plan(file, problem, problem_dir, invalid).cases;
}

std::string case_input(const PlanCase& c, const std::string& problem,
                       const std::string& problem_dir) {
    switch (c.source) {
        case PlanCase::Source::Gen: {
            // The case keeps its shape by name, so it is looked up again; another problem than the
            // one the plan was read for may not have it.
            const gen::Shape* shape = gen::find_shape(problem, c.shape);
            if (!shape) throw Error(c.where + ": unknown shape \"" + c.shape + "\"");
            gen::Source src = gen::Source::live(c.seed, c.edges);
            return shape->make(src, c.size);
        }
        case PlanCase::Source::File: {
            std::string p = (fs::path(problem_dir) / c.path).string();
            std::ifstream in(p, std::ios::binary);
            if (!in) throw Error(c.where + ": cannot read " + p);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        case PlanCase::Source::Text: {
            // The pieces decide when there are any; text alone serves a case that was filled
            // without them.
            if (c.pieces.empty()) return c.text;
            std::string text;
            for (const auto& [piece, times] : c.pieces)
                for (uint64_t i = 0; i < times; ++i) text += piece;
            return text;
        }
    }
    return "";
}

}  // namespace package
