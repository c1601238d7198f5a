/*
 * Turns a problem statement written in Markdown into LaTeX and into a full HTML page.
 * parse_statement checks the raw bytes and splits them into a title and a body, and read_statement
 * feeds it from a file. Both outputs then take the same path: take_math swaps each formula for a
 * numbered placeholder, parse lets cmark build the tree without seeing any TeX, and the text is
 * written out with split_math putting the formulas back. The placeholder numbers are indexes into
 * the list that take_math returned, so a text and its list must stay together until split_math has
 * run. LatexWriter walks the tree itself, while the HTML comes from cmark's own renderer, with
 * MathHtml translating the formulas.
 */
#include "statement.h"

#include <cmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace package {
namespace {

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b", and an empty text gives no
// lines at all.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Strips blanks, tabs and newlines only; a text of nothing else gives "".
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\n");
    return s.substr(a, b - a + 1);
}

// Whether the bytes are UTF-8 (shortest forms, no surrogates).
bool utf8(const std::string& s) {
    // Each round reads one whole sequence; i moves on by the lead byte and its n continuation
    // bytes.
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte promises, and 9 marks a byte that
        // cannot lead, such as a stray 0x80.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        // Leads 0xC0 and 0xC1 could only encode values below 0x80, which have a one-byte form. The
        // last test refuses a sequence cut off by the end of the text, so the loop below never
        // reads past it.
        if (n == 9 || (n == 1 && c < 0xC2) || (n > 0 && i + n >= s.size())) return false;
        // The mask keeps the value bits of the lead: 0x1F, 0x0F or 0x07 for n = 1, 2 or 3. For ≤
        // (E2 89 A4) v goes 0x2, 0x89, 0x2264, taking six bits from each later byte.
        unsigned long v = n ? c & (0x3F >> n) : c;
        for (size_t k = 1; k <= n; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return false;
            v = v << 6 | (d & 0x3F);
        }
        // The smallest value of each length rules out longer forms than needed; the two other
        // bounds rule out surrogates (D800 to DFFF) and values above the last code point, 10FFFF.
        if ((n == 2 && (v < 0x800 || (v >= 0xD800 && v < 0xE000))) ||
            (n == 3 && (v < 0x10000 || v > 0x10FFFF)))
            return false;
        i += n + 1;
    }
    return true;
}

// A fence line of a code block: up to three spaces, then ``` or ~~~ or more.
size_t fence_length(const std::string& text, size_t at, char& mark) {
    // mark is set only when a backtick or tilde is found, so callers must look at the returned
    // length first; 0 means no fence.
    size_t i = at;
    while (i < text.size() && i - at < 3 && text[i] == ' ') ++i;
    if (i >= text.size() || (text[i] != '`' && text[i] != '~')) return 0;
    mark = text[i];
    size_t n = 0;
    while (i + n < text.size() && text[i + n] == mark) ++n;
    return n >= 3 ? n : 0;
}

// The formulas of a piece of Markdown, each replaced by a placeholder that
// CommonMark keeps as it is (private-use characters around its number), so
// that neither emphasis nor escapes reach into a formula. Code spans, code
// blocks and \$ stay as they are.
struct Formula {
    // For a literal this holds the bytes of U+E000 itself, not TeX, so every consumer tests
    // literal before translating.
    std::string tex;
    bool display = false;
    bool literal = false;  // the text's own U+E000, put back as it is
};
struct WithoutMath {
    std::string md;
    std::vector<Formula> math;
};
// Formula number 3 stands in the Markdown as U+E000, the digit 3, U+E001. The text's own U+E000
// outside code is stored as a literal entry, so that it cannot be taken for the start of a
// placeholder.
const std::string kOpen = "\xEE\x80\x80", kClose = "\xEE\x80\x81";  // U+E000, U+E001

// One pass from left to right. Each branch copies or replaces a whole construct and moves i past
// it, so a dollar inside code or after a backslash is never looked at as the start of a formula.
WithoutMath take_math(const std::string& text) {
    WithoutMath r;
    bool line_start = true, in_fence = false;
    char fence_mark = 0;
    size_t fence_len = 0;
    for (size_t i = 0; i < text.size();) {
        // A fence counts only at the start of a line, so this runs before any other reading of the
        // character.
        if (line_start) {
            size_t eol = text.find('\n', i);
            eol = eol == std::string::npos ? text.size() : eol + 1;
            char mark = 0;
            size_t n = fence_length(text, i, mark);
            // A block closes only on its own mark, in a run at least as long as the opening one:
            // inside a block opened by four backticks, a line of three is content.
            if (n && !in_fence) {
                in_fence = true;
                fence_mark = mark;
                fence_len = n;
            } else if (n && mark == fence_mark && n >= fence_len) {
                in_fence = false;
            }
            // Fence lines and everything between them are copied whole. The closing line has just
            // cleared in_fence, which is why n is tested as well.
            if (n || in_fence) {
                r.md += text.substr(i, eol - i);
                i = eol;
                continue;
            }
        }
        line_start = false;
        char c = text[i];
        if (c == '\n') {
            line_start = true;
            r.md += c;
            ++i;
        } else if (c == '\\' && i + 1 < text.size()) {
            // The pair is copied together, so that the second character of \$ or of an escaped
            // backtick opens nothing here; CommonMark resolves the escape later.
            r.md += text.substr(i, 2);
            i += 2;
        } else if (c == '`') {
            // n is the length of the opening run of backticks.
            size_t n = text.find_first_not_of('`', i);
            n = (n == std::string::npos ? text.size() : n) - i;
            size_t end = i + n;
            for (;;) {  // the next run of exactly n backticks closes the span
                end = text.find(std::string(n, '`'), end);
                if (end == std::string::npos) break;
                // A run of another length does not close the span and is skipped whole. In `a``b`
                // the opening run is 1, the double run measures 2 and is passed over, and the last
                // single backtick closes.
                size_t run = text.find_first_not_of('`', end);
                run = (run == std::string::npos ? text.size() : run) - end;
                if (run == n) break;
                end += run;
            }
            // With no closing run only the opening backticks are copied, and the text after them
            // is still searched for formulas.
            size_t stop = end == std::string::npos ? i + n : end + n;
            r.md += text.substr(i, stop - i);
            i = stop;
        } else if (text.compare(i, kOpen.size(), kOpen) == 0) {
            // The index is taken before the push below, so it is the position the new entry will
            // get.
            r.md += kOpen + std::to_string(r.math.size()) + kClose;
            r.math.push_back({kOpen, false, true});
            i += kOpen.size();
        } else if (c == '$') {
            bool display = text.compare(i, 2, "$$") == 0;
            size_t from = i + (display ? 2 : 1);
            size_t end = text.find(display ? "$$" : "$", from);
            size_t blank = text.find("\n\n", from);  // a formula ends with its paragraph
            // An inline formula may not start or end with a blank or newline, nor be followed by a
            // digit, so that prices stay text: in "costs $5 or $6" the second dollar has a blank
            // before it and a digit after it. Either kind must be non-empty and end before the
            // next empty line.
            bool ok = end != std::string::npos && end > from &&
                      (blank == std::string::npos || end < blank) &&
                      (display ||
                       (text[from] != ' ' && text[from] != '\n' && text[end - 1] != ' ' &&
                        text[end - 1] != '\n' &&
                        !(end + 1 < text.size() && text[end + 1] >= '0' && text[end + 1] <= '9')));
            if (!ok) {
                // Only one dollar is given up as text. After a "$$" that closes nowhere, the
                // second dollar is tried again as the start of an inline formula.
                r.md += c;
                ++i;
                continue;
            }
            std::string tex = text.substr(from, end - from);
            // A formula may span lines of the source. MathHtml counts blanks, tabs and ~ as spaces
            // but not newlines, so they become blanks here.
            for (char& t : tex)
                if (t == '\n') t = ' ';
            r.md += kOpen + std::to_string(r.math.size()) + kClose;
            r.math.push_back({tex, display});
            i = end + (display ? 2 : 1);
        } else {
            r.md += c;
            ++i;
        }
    }
    return r;
}

// Calls out(piece) for each stretch of plain text and math(formula) for each
// placeholder of `text`, in order.
template <class Plain, class Math>
void split_math(const std::string& text, const std::vector<Formula>& math, Plain plain,
                Math formula) {
    // Holds text already passed over because of a U+E000 that began no placeholder, so that plain
    // still gets the stretch in one piece.
    std::string piece;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find(kOpen, i);
        if (open == std::string::npos) break;
        size_t from = open + kOpen.size(), to = from;
        size_t k = 0;
        // At most nine digits are read, so k cannot overflow however long a run of digits the text
        // holds.
        for (; to < text.size() && text[to] >= '0' && text[to] <= '9' && to - from < 9; ++to)
            k = k * 10 + static_cast<size_t>(text[to] - '0');
        // A placeholder needs digits, an index within the list and the closing character; failing
        // any of these, the U+E000 is kept as ordinary text and the search goes on right after it.
        if (to == from || k >= math.size() || text.compare(to, kClose.size(), kClose) != 0) {
            piece += text.substr(i, from - i);  // the statement's own private-use character
            i = from;
            continue;
        }
        // plain is called before every formula and once at the end, with an empty string where two
        // formulas touch or the text ends in one.
        plain(piece + text.substr(i, open - i));
        piece.clear();
        formula(math[k]);
        i = to + kClose.size();
    }
    plain(piece + text.substr(i));
}

// ---- LaTeX

// LaTeX for one character (or UTF-8 sequence) of running text at text[i];
// moves i to its last byte.
std::string latex_char(const std::string& text, size_t& i) {
    // Characters that need math mode bring their own dollars, since this text lies outside any
    // formula; latex_math has a separate table without them.
    static const std::vector<std::pair<std::string, std::string>> unicode = {
        {"−", "$-$"},       {"–", "--"},         {"—", "---"},        {"…", "\\ldots{}"},
        {"≤", "$\\le$"},    {"≥", "$\\ge$"},     {"≠", "$\\neq$"},    {"·", "$\\cdot$"},
        {"×", "$\\times$"}, {"π", "$\\pi$"},     {"√", "$\\surd$"},   {"→", "$\\to$"},
        {"²", "$^2$"},      {"⌊", "$\\lfloor$"}, {"⌋", "$\\rfloor$"}, {"“", "``"},
        {"”", "''"},        {"’", "'"},          {"≈", "$\\approx$"}, {"∞", "$\\infty$"},
        {"Σ", "$\\Sigma$"}, {"⌈", "$\\lceil$"},  {"⌉", "$\\rceil$"},  {"\xC2\xA0", "~"},
    };
    for (const auto& [from, to] : unicode)
        if (text.compare(i, from.size(), from) == 0) {
            // The caller's loop adds the last step, so i stops on the final byte: for the three
            // bytes of ≤ it moves by 2.
            i += from.size() - 1;
            return to;
        }
    switch (text[i]) {
        case '\\':
            return "\\textbackslash{}";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case '$':
            return "\\$";
        case '&':
            return "\\&";
        case '#':
            return "\\#";
        case '%':
            return "\\%";
        case '_':
            return "\\_";
        case '^':
            return "\\textasciicircum{}";
        case '~':
            return "\\textasciitilde{}";
        case '"':
        case '\'': {  // opening or closing by what comes before
            // The start of the text counts as following a blank. In (say "hi") the first quote
            // follows a blank and opens, the second follows i and closes.
            char before = i ? text[i - 1] : ' ';
            bool opens = before == ' ' || before == '\n' || before == '(' || before == '[';
            return text[i] == '"' ? (opens ? "``" : "''") : (opens ? "`" : "'");
        }
        case '<':
            return "$<$";
        case '>':
            return "$>$";
        case '|':
            return "$|$";
        default:
            return std::string(1, text[i]);
    }
}

// A character of typewriter text by its code, so that no font's ligatures or
// text-mode specials touch it.
std::string latex_tt_char(const std::string& text, size_t& i) {
    // The {} after each \char ends the number, so that a digit following in the code is not read
    // as part of it: "{1" becomes \char123{}1.
    switch (char c = text[i]) {
        case '\\':
        case '{':
        case '}':
        case '^':
        case '~':
        case '<':
        case '>':
        case '|':
        case '_':
            return "\\char" + std::to_string(static_cast<int>(c)) + "{}";
        case '"':
            return "\\char34{}";
        case '\'':
            return "\\textquotesingle{}";
        case '`':
            return "\\textasciigrave{}";
        case '-':
            // The empty group keeps two hyphens from joining into a dash, as in an option like
            // --help.
            return "-{}";
        case ' ':
            // A control space is kept where TeX would merge several plain blanks into one.
            return "\\ ";
        default:
            // The rest, among them $, &, #, % and the table of Unicode signs, needs the same
            // treatment as running text.
            return latex_char(text, i);
    }
}

// Every byte of a non-ASCII character has its top bit set and so counts as part of a word.
bool word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c & 0x80);
}

// `s` in LaTeX, each character through one(s, i) (which may move i to the
// last byte of a UTF-8 sequence). A long token for which breaks(token) holds
// may break between any two characters, so that it never runs past the
// margin: freely after punctuation, inside a word only where the line needs
// it. A short token moves to the next line whole.
template <class One, class Breaks>
std::string with_breaks(const std::string& s, One one, Breaks breaks) {
    // Measured in bytes of the source token, not in characters or printed width; a token of
    // exactly 12 stays whole.
    constexpr size_t kLong = 12;
    std::string out;
    size_t end = 0;  // where the token or space of s[i] ends
    bool breakable = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Reached at the first byte of each token or blank. The decision made here holds until
        // end, so breaks is asked once a token. A token with no blank after it ends with the text,
        // which is what the min is for.
        if (i >= end) {
            end = c == ' ' || c == '\n' ? i + 1 : std::min(s.find_first_of(" \n", i), s.size());
            breakable = end - i > kLong && breaks(s.substr(i, end - i));
        }
        // one may move i to the last byte of a sequence, so s[i + 1] below is the first byte of
        // the next character while c is still the lead byte of this one.
        out += one(s, i);
        // No break is offered after a token's last character.
        if (!breakable || i + 1 >= end) continue;
        // The penalty of 100 makes a break between two word characters cost something, while
        // \allowbreak costs nothing. In aaaa_bbbb_cccc (14 bytes) the free breaks lie on both
        // sides of each underscore.
        out += word_char(c) && word_char(s[i + 1]) ? "\\penalty100{}" : "\\allowbreak{}";
    }
    return out;
}

// In code any long token may break, as TeX does not usefully hyphenate identifiers or data.
std::string latex_tt(const std::string& code) {
    return with_breaks(code, latex_tt_char, [](const std::string&) { return true; });
}

// The commands in the table end in a blank so that a letter after them is not read into the name:
// a≤b becomes a\le b.
std::string latex_math(const Formula& f) {
    if (f.literal) return f.tex;
    static const std::vector<std::pair<std::string, std::string>> unicode = {
        {"≤", "\\le "},    {"≥", "\\ge "},     {"≠", "\\ne "},     {"·", "\\cdot "},
        {"×", "\\times "}, {"⌊", "\\lfloor "}, {"⌋", "\\rfloor "}, {"…", "\\dots "},
        {"−", "-"},        {"Σ", "\\sum "},    {"π", "\\pi "},     {"∞", "\\infty "},
    };
    std::string tex;
    for (size_t i = 0; i < f.tex.size(); ++i) {
        bool done = false;
        for (const auto& [from, to] : unicode)
            if (f.tex.compare(i, from.size(), from) == 0) {
                tex += to;
                i += from.size() - 1;
                done = true;
                break;
            }
        if (done) continue;
        char c = f.tex[i];
        // A bare % would comment out the rest of the line with the closing dollar. One that
        // already has a backslash before it is left alone, so it is not escaped twice.
        if ((c == '%' || c == '#' || c == '&') && (i == 0 || f.tex[i - 1] != '\\')) tex += '\\';
        tex += c;
    }
    return f.display ? "\\[" + tex + "\\]" : "$" + tex + "$";
}

std::string latex_text(const std::string& text, const std::vector<Formula>& math) {
    std::string out;
    split_math(
        text, math,
        [&](const std::string& plain) {
            // A long number or name outside code (a word TeX hyphenates).
            out += with_breaks(plain, latex_char, [](const std::string& token) {
                // A 16-digit number may therefore break, while a word of 16 letters is left to
                // hyphenation.
                return token.find_first_of("0123456789_") != std::string::npos;
            });
        },
        [&](const Formula& f) { out += latex_math(f); });
    return out;
}

// cmark gives NULL for nodes without literal content, and a std::string must not be built from
// that.
const char* literal(cmark_node* n) {
    const char* s = cmark_node_get_literal(n);
    return s ? s : "";
}

// Recursive: node writes what surrounds a node and children joins the output of the nodes below
// it. Block nodes end with their own newlines, so the caller only has to trim the end.
class LatexWriter {
  public:
    explicit LatexWriter(const std::vector<Formula>& math) : math_(math) {}

    std::string node(cmark_node* n) {
        switch (cmark_node_get_type(n)) {
            case CMARK_NODE_DOCUMENT:
                return children(n);
            case CMARK_NODE_PARAGRAPH:
                return children(n) + "\n\n";
            case CMARK_NODE_HEADING: {
                // Levels 1 and 2 share \section because the sections of a statement are written
                // with ##; the title is not part of the body.
                int level = cmark_node_get_heading_level(n);
                const char* cmd = level <= 2   ? "section"
                                  : level == 3 ? "subsection"
                                               : "subsubsection";
                return std::string("\\") + cmd + "*{" + children(n) + "}\n\n";
            }
            case CMARK_NODE_LIST: {
                bool ordered = cmark_node_get_list_type(n) == CMARK_ORDERED_LIST;
                std::string env = ordered ? "enumerate" : "itemize";
                std::string out = "\\begin{" + env + "}\n";
                int start = cmark_node_get_list_start(n);
                if (ordered && start != 1)
                    out += "\\setcounter{enumi}{" + std::to_string(start - 1) + "}\n";
                return out + children(n) + "\\end{" + env + "}\n\n";
            }
            case CMARK_NODE_ITEM: {  // (an item's [ is no optional argument)
                // Trimming removes the empty line that a paragraph inside the item ends with,
                // which would otherwise spread the list out. The {} stops \item from taking a
                // leading [ as its label.
                std::string item = trimmed(children(n));
                return "\\item " + std::string(item.rfind('[', 0) == 0 ? "{}" : "") + item + "\n";
            }
            case CMARK_NODE_BLOCK_QUOTE:
                return "\\begin{quote}\n" + children(n) + "\\end{quote}\n\n";
            case CMARK_NODE_CODE_BLOCK:
                return code_block(literal(n));
            case CMARK_NODE_THEMATIC_BREAK:
                return "\\par\\noindent\\rule{\\linewidth}{0.4pt}\n\n";
            case CMARK_NODE_TEXT:
                // Formulas can come back only here: their placeholders are text to CommonMark, and
                // latex_text resolves them against math_.
                return latex_text(literal(n), math_);
            case CMARK_NODE_SOFTBREAK:
                return "\n";
            case CMARK_NODE_LINEBREAK:  // (the next line's [ or * is no argument)
                return "\\\\{}\n";
            case CMARK_NODE_CODE:
                return "\\texttt{" + latex_tt(literal(n)) + "}";
            case CMARK_NODE_EMPH:
                return "\\emph{" + children(n) + "}";
            case CMARK_NODE_STRONG:
                return "\\textbf{" + children(n) + "}";
            case CMARK_NODE_LINK: {
                // Paper has no links to click, so the address goes into a footnote; a link without
                // one is just its text.
                std::string text = children(n), url = cmark_node_get_url(n);
                if (url.empty()) return text;
                return text + "\\footnote{\\texttt{" + latex_tt(url) + "}}";
            }
            case CMARK_NODE_IMAGE:
                // An image is reduced to its alternative text in brackets; its file is not used.
                return "[" + children(n) + "]";
            default:
                return children(n);
        }
    }

  private:
    std::string children(cmark_node* n) {
        std::string out;
        for (cmark_node* c = cmark_node_first_child(n); c; c = cmark_node_next(c)) out += node(c);
        return out;
    }

    // Each line as typed (an empty box first keeps its leading spaces), a long
    // one wrapped rather than past the margin.
    std::string code_block(const std::string& code) {
        // Built from ordinary paragraphs rather than verbatim, so that latex_tt can offer breaks
        // inside long lines.
        std::string out = "\\begin{flushleft}\\ttfamily\n";
        auto lines = lines_of(code);
        for (size_t i = 0; i < lines.size(); ++i)
            out += "\\mbox{}" + latex_tt(lines[i]) + (i + 1 < lines.size() ? "\\\\\n" : "\n");
        return out + "\\end{flushleft}\n\n";
    }

    // A reference: the list from take_math must outlive the writer.
    const std::vector<Formula>& math_;
};

struct NodeFree {
    // Freeing a node frees everything below it, so a Document needs to hold only the root.
    void operator()(cmark_node* n) const { cmark_node_free(n); }
};
using Document = std::unique_ptr<cmark_node, NodeFree>;

// The statement holds no HTML: what CommonMark reads as HTML (a "<b>" of the
// text) is text, shown as typed in the LaTeX and the HTML alike.
Document parse(const std::string& md) {
    Document doc(cmark_parse_document(md.data(), md.size(), CMARK_OPT_DEFAULT));
    if (!doc) throw Error("the CommonMark parser failed");
    // The nodes are gathered first and replaced once the iterator is freed, so that the tree does
    // not change under it.
    std::vector<cmark_node*> html;
    cmark_iter* it = cmark_iter_new(doc.get());
    for (cmark_event_type e; (e = cmark_iter_next(it)) != CMARK_EVENT_DONE;) {
        cmark_node* n = cmark_iter_get_node(it);
        auto type = cmark_node_get_type(n);
        // HTML nodes are leaves, for which the iterator reports an enter event and no exit.
        if (e == CMARK_EVENT_ENTER &&
            (type == CMARK_NODE_HTML_INLINE || type == CMARK_NODE_HTML_BLOCK))
            html.push_back(n);
    }
    cmark_iter_free(it);
    for (cmark_node* n : html) {
        bool block = cmark_node_get_type(n) == CMARK_NODE_HTML_BLOCK;
        std::string text = literal(n);
        while (block && !text.empty() && text.back() == '\n') text.pop_back();
        cmark_node* t = cmark_node_new(CMARK_NODE_TEXT);
        cmark_node_set_literal(t, text.c_str());
        cmark_node* put = t;
        // Text is inline content and cannot stand directly where a block stood, so for a block it
        // is wrapped in a paragraph.
        if (block) {
            put = cmark_node_new(CMARK_NODE_PARAGRAPH);
            cmark_node_append_child(put, t);
        }
        // Replacing unlinks the old node without freeing it. It is then outside the tree that the
        // Document owns, hence the free.
        cmark_node_replace(n, put);
        cmark_node_free(n);
    }
    // cmark may split running text into several nodes at special characters. Joined again,
    // latex_char sees what stands before a quote, and with_breaks sees whole tokens.
    cmark_consolidate_text_nodes(doc.get());
    return doc;
}

// ---- HTML

std::string html_escaped(const std::string& s) {
    std::string out;
    for (char c : s) switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\r':
                // A raw carriage return would be turned into a newline by an HTML parser; the
                // reference keeps it.
                out += "&#13;";
                break;
            default:
                out += c;
        }
    return out;
}

std::string math_span(const Formula& f) {
    if (f.literal) return f.tex;
    return std::string("<span class=\"math") + (f.display ? " display" : "") + "\">" +
           math_to_html(f.tex) + "</span>";
}

// Text with formulas: the text escaped, the formulas as HTML.
std::string html_text(const std::string& text) {
    // The text is not parsed as Markdown: only formulas are recognised and the rest is escaped, so
    // a * stays a *.
    WithoutMath w = take_math(text);
    std::string out;
    split_math(
        w.md, w.math, [&](const std::string& plain) { out += html_escaped(plain); },
        [&](const Formula& f) { out += math_span(f); });
    return out;
}

// Counts on text having its < and > escaped already, so that the ones left belong to tags:
// "<i>n</i> &lt; 5" gives "n &lt; 5".
std::string without_tags(const std::string& html) {
    std::string out;
    bool tag = false;
    for (char c : html) {
        if (c == '<') tag = true;
        if (!tag) out += c;
        if (c == '>') tag = false;
    }
    return out;
}

// The TeX of a formula, read as a sequence of atoms: letters in italics,
// ^ and _ as <sup> and <sub>, the commands as their signs or words.
class MathHtml {
  public:
    // Keeps a reference to tex and one cursor that every method moves forward, so an object serves
    // for a single call of all().
    explicit MathHtml(const std::string& tex) : s_(tex) {}

    std::string all() {
        // At the top level sequence stops in front of an unmatched }, which the loop then prints
        // as a character before going on: a}b gives a, } and b.
        std::string out = sequence(false);
        while (i_ < s_.size()) {  // a stray }
            ++i_;
            out += "}" + sequence(false);
        }
        return breaks_as_tex(trimmed(out));
    }

  private:
    // A line may break after a relation or a binary operator, as TeX breaks
    // a formula, and nowhere else: every other space does not break.
    static std::string breaks_as_tex(const std::string& html) {
        static const std::vector<std::string> after = {
            "=", "≤", "≥", "≠", "&lt;", "&gt;", "≈", "≡", "∈", "→", "+", "−", "·", "×", "mod"};
        // For a ≤ b the blank before ≤ becomes &nbsp; and the one after it stays. Every blank in
        // the input is treated this way, so the tags written by this class must have no
        // attributes.
        std::string out;
        for (char c : html) {
            bool breaks = false;
            if (c == ' ')
                for (const auto& a : after)
                    breaks |= out.size() >= a.size() &&
                              out.compare(out.size() - a.size(), a.size(), a) == 0;
            out += c != ' ' || breaks ? std::string(1, c) : "&nbsp;";
        }
        return out;
    }

    // Rel gets a blank on either side; the others are added as they are.
    enum class Kind { Ord, Rel, Word };
    struct Sign {
        const char* html;
        Kind kind;
    };

    // Commands that only affect size or layout map to an empty string, so \left( shows just the
    // bracket.
    static const std::map<std::string, Sign>& commands() {
        static const std::map<std::string, Sign> table = {
            {"le", {"≤", Kind::Rel}},         {"leq", {"≤", Kind::Rel}},
            {"ge", {"≥", Kind::Rel}},         {"geq", {"≥", Kind::Rel}},
            {"ne", {"≠", Kind::Rel}},         {"neq", {"≠", Kind::Rel}},
            {"lt", {"&lt;", Kind::Rel}},      {"gt", {"&gt;", Kind::Rel}},
            {"approx", {"≈", Kind::Rel}},     {"equiv", {"≡", Kind::Rel}},
            {"in", {"∈", Kind::Rel}},         {"to", {"→", Kind::Rel}},
            {"rightarrow", {"→", Kind::Rel}}, {"bmod", {"mod", Kind::Rel}},
            {"cdot", {"·", Kind::Ord}},       {"times", {"×", Kind::Ord}},
            {"pm", {"±", Kind::Ord}},         {"lfloor", {"⌊", Kind::Ord}},
            {"rfloor", {"⌋", Kind::Ord}},     {"lceil", {"⌈", Kind::Ord}},
            {"rceil", {"⌉", Kind::Ord}},      {"dots", {"…", Kind::Ord}},
            {"ldots", {"…", Kind::Ord}},      {"cdots", {"⋯", Kind::Ord}},
            {"sum", {"Σ", Kind::Ord}},        {"prod", {"Π", Kind::Ord}},
            {"infty", {"∞", Kind::Ord}},      {"mid", {"|", Kind::Rel}},
            {"alpha", {"α", Kind::Ord}},      {"beta", {"β", Kind::Ord}},
            {"gamma", {"γ", Kind::Ord}},      {"delta", {"δ", Kind::Ord}},
            {"varepsilon", {"ε", Kind::Ord}}, {"epsilon", {"ε", Kind::Ord}},
            {"lambda", {"λ", Kind::Ord}},     {"mu", {"μ", Kind::Ord}},
            {"pi", {"π", Kind::Ord}},         {"sigma", {"σ", Kind::Ord}},
            {"Delta", {"Δ", Kind::Ord}},      {"Sigma", {"Σ", Kind::Ord}},
            {"min", {"min", Kind::Word}},     {"max", {"max", Kind::Word}},
            {"log", {"log", Kind::Word}},     {"ln", {"ln", Kind::Word}},
            {"gcd", {"gcd", Kind::Word}},     {"lcm", {"lcm", Kind::Word}},
            {"exp", {"exp", Kind::Word}},     {"quad", {" ", Kind::Ord}},
            {"qquad", {" ", Kind::Ord}},      {"left", {"", Kind::Ord}},
            {"right", {"", Kind::Ord}},       {"big", {"", Kind::Ord}},
            {"Big", {"", Kind::Ord}},         {"displaystyle", {"", Kind::Ord}},
        };
        return table;
    }

    static void add(std::string& out, const std::string& piece) {
        if (piece == " ") {
            // Never starts the output with a blank and never puts two in a row.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += piece;
        }
    }
    static void add_relation(std::string& out, const std::string& sign) {
        // The sign always ends with one blank, and a blank typed after it is then dropped by add,
        // so a=b and a = b come out alike.
        add(out, " ");
        out += sign;
        out += ' ';
    }

    // Atoms up to the end, or up to the } that closes a group.
    std::string sequence(bool group) {
        // A closing brace is consumed only when this call reads a group; otherwise it is left for
        // the caller. A group that is never closed runs to the end of the formula.
        std::string out;
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '}') {
                if (group) ++i_;
                break;
            }
            atom(out);
        }
        return out;
    }

    // The argument of ^, _ or a command: a group or one atom.
    std::string argument() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
        // A missing argument is empty rather than an error, as in x^ at the end of a formula.
        if (i_ >= s_.size()) return "";
        if (s_[i_] == '{') {
            ++i_;
            return trimmed(sequence(true));
        }
        // This brace closes the group around the command and must stay for sequence to find.
        if (s_[i_] == '}') return "";
        std::string out;
        // A digit is an atom by itself, so 10^18 raises only the 1, as TeX does; 10^{18} raises
        // both.
        atom(out);
        return trimmed(out);
    }

    // A group read as plain text (\text{...}).
    std::string text_argument() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
        if (i_ >= s_.size() || s_[i_] != '{') return argument();
        // depth counts the inner groups still open. In \text{a{b}c} it rises to 1 at the inner {,
        // falls to 0 at the first }, and the second } meets 0 and ends the loop, leaving a{b}c.
        size_t depth = 0, from = ++i_;
        for (; i_ < s_.size(); ++i_) {
            if (s_[i_] == '{') ++depth;
            if (s_[i_] == '}' && depth-- == 0) break;
        }
        std::string t = s_.substr(from, i_ - from);
        // Steps over the closing brace, unless the text ran out before one was found.
        if (i_ < s_.size()) ++i_;
        return html_escaped(t);
    }

    // Needs i_ to be inside the string. Every branch must move i_ forward, or the loop in sequence
    // would not end.
    void atom(std::string& out) {
        char c = s_[i_];
        if (c == ' ' || c == '~' || c == '\t') {
            ++i_;
            add(out, " ");
        } else if (c == '{') {
            ++i_;
            out += sequence(true);
        } else if (c == '^' || c == '_') {
            ++i_;
            std::string arg = argument();
            out += c == '^' ? "<sup>" + arg + "</sup>" : "<sub>" + arg + "</sub>";
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // A run of letters becomes one italic piece, so a name of several letters stays
            // together.
            size_t from = i_;
            while (i_ < s_.size() &&
                   ((s_[i_] >= 'a' && s_[i_] <= 'z') || (s_[i_] >= 'A' && s_[i_] <= 'Z')))
                ++i_;
            out += "<i>" + s_.substr(from, i_ - from) + "</i>";
        } else if (c == '\\') {
            command(out);
        } else if (c == '=' || c == '<' || c == '>') {
            ++i_;
            add_relation(out, c == '=' ? "=" : c == '<' ? "&lt;" : "&gt;");
        } else if (c == '-') {
            // Written without blanks around it, so a line may break after the minus only where the
            // source has a blank there.
            ++i_;
            out += "−";
        } else if (c == '\'') {
            ++i_;
            out += "′";
        } else if (c == '*') {
            ++i_;
            out += "∗";
        } else if (c == '&') {
            ++i_;
            out += "&amp;";
        } else {
            size_t n = 1;  // one character, all its UTF-8 bytes
            while (i_ + n < s_.size() && (static_cast<unsigned char>(s_[i_ + n]) & 0xC0) == 0x80)
                ++n;
            out += s_.substr(i_, n);
            i_ += n;
        }
    }

    void command(std::string& out) {
        // A backslash that ends the formula is dropped.
        ++i_;  // the backslash
        if (i_ >= s_.size()) return;
        char c = s_[i_];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            ++i_;
            if (c == ',' || c == ';' || c == ':' || c == ' ' || c == '\\')
                add(out, " ");
            else if (c == '{' || c == '}' || c == '%' || c == '#' || c == '$' || c == '_')
                out += c;
            else if (c == '&')
                out += "&amp;";
            else if (c == '|')
                out += "‖";
            else if (c != '!')
                out += html_escaped(std::string(1, c));
            return;
        }
        size_t from = i_;
        while (i_ < s_.size() &&
               ((s_[i_] >= 'a' && s_[i_] <= 'z') || (s_[i_] >= 'A' && s_[i_] <= 'Z')))
            ++i_;
        std::string name = s_.substr(from, i_ - from);
        if (name == "frac") {
            // The declarations run in order, so a is the numerator. Calling argument() twice
            // within one expression with + would leave the order open.
            std::string a = argument(), b = argument();
            // On one line a fraction needs brackets around a sum: \frac{n+1}{2} gives (n+1)/2,
            // while \frac{n}{2} gives n/2.
            auto wrap = [](const std::string& x) {
                return without_tags(x).size() > 1 && x.find_first_of(" +−") != std::string::npos
                           ? "(" + x + ")"
                           : x;
            };
            out += wrap(a) + "/" + wrap(b);
        } else if (name == "sqrt") {
            // The brackets stand in for the bar that would show how far the root reaches.
            out += "√(" + argument() + ")";
        } else if (name == "pmod") {
            add(out, " ");
            out += "(mod " + argument() + ")";
        } else if (name == "text" || name == "mathrm" || name == "textrm" ||
                   name == "operatorname") {
            out += text_argument();
        } else if (name == "mathit" || name == "textit") {
            out += "<i>" + text_argument() + "</i>";
        } else if (auto it = commands().find(name); it != commands().end()) {
            const Sign& sign = it->second;
            if (sign.kind == Kind::Rel)
                add_relation(out, sign.html);
            else
                add(out, sign.html);
        } else {
            out += name;  // readable as its name
        }
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

Statement parse_statement(const std::string& raw, const std::string& path) {
    // Tested apart from utf8, because the mark is itself valid UTF-8 and would otherwise surface
    // only as a confusing fault in the title.
    if (raw.rfind("\xEF\xBB\xBF", 0) == 0)
        throw StatementError(path + ": starts with a byte-order mark");
    if (!utf8(raw)) throw StatementError(path + ": not UTF-8");
    // Drops a carriage return only in front of a newline, so that the line tests below work for
    // either line ending; a lone one stays.
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text += raw[i];
    auto lines = lines_of(text);
    Statement s;
    if (lines.empty() || lines[0].rfind("# ", 0) != 0 || trimmed(lines[0].substr(2)).empty())
        throw StatementError(path + ":1: the first line is not the title \"# <title>\"");
    s.title = trimmed(lines[0].substr(2));
    // Line numbers counted from 1, for the messages; 0 means not found yet. The first heading of
    // each kind is the one that counts.
    size_t input = 0, output = 0;
    bool fence = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        char mark = 0;
        if (fence_length(lines[i], 0, mark)) fence = !fence;
        // A "## Input" shown inside a code block is not a section.
        if (fence) continue;
        std::string t = trimmed(lines[i]);
        if (t == "## Input" && !input) input = i + 1;
        if (t == "## Output" && !output) output = i + 1;
    }
    if (!input) throw StatementError(path + ": no section \"## Input\"");
    if (!output) throw StatementError(path + ": no section \"## Output\"");
    if (output < input)
        throw StatementError(path + ":" + std::to_string(output) +
                             ": \"## Output\" comes before \"## Input\"");
    // The body begins after the title line and loses the empty lines at either end; each line kept
    // gets a newline, including the last.
    size_t from = 1, to = lines.size();
    while (from < to && trimmed(lines[from]).empty()) ++from;
    while (to > from && trimmed(lines[to - 1]).empty()) --to;
    for (size_t i = from; i < to; ++i) s.body += lines[i] + "\n";
    return s;
}

Statement read_statement(const std::string& path) {
    // Binary mode hands the bytes over unchanged, leaving line endings to parse_statement.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StatementError(path + ": cannot read the problem's statement");
    std::stringstream text;
    text << in.rdbuf();
    // An empty file yields an empty string and is reported as a missing title.
    return parse_statement(text.str(), path);
}

std::string markdown_to_latex(const std::string& md) {
    // w is used again after parsing: the tree holds only placeholder numbers, and w.math holds
    // what they stand for.
    WithoutMath w = take_math(md);
    Document doc = parse(w.md);
    std::string tex = LatexWriter(w.math).node(doc.get());
    while (!tex.empty() && tex.back() == '\n') tex.pop_back();
    return tex + "\n";
}

std::string markdown_to_html(const std::string& md) {
    WithoutMath w = take_math(md);
    Document doc = parse(w.md);
    char* raw = cmark_render_html(doc.get(), CMARK_OPT_DEFAULT);
    if (!raw) throw Error("the CommonMark renderer failed");
    // Copied first, because the buffer belongs to cmark and is given back to the same allocator on
    // the next line.
    std::string html(raw);
    cmark_get_default_mem_allocator()->free(raw);
    std::string out;
    // The rendered text is already escaped and passes through as it is. The formulas go in only
    // now, so cmark does not escape their tags.
    split_math(
        html, w.math, [&](const std::string& plain) { out += plain; },
        [&](const Formula& f) { out += math_span(f); });
    return out;
}

std::string math_to_html(const std::string& tex) {
    return MathHtml(tex).all();
}

std::string statement_markdown(const Statement& s) {
    return s.body;
}

std::string statement_latex(const Statement& s) {
    // The title has its own list of formulas, numbered from 0 apart from those of the body.
    WithoutMath title = take_math(s.title);
    return "\\problemname{" + latex_text(title.md, title.math) + "}\n\n" +
           markdown_to_latex(s.body);
}

std::string statement_html(const Statement& s, const std::vector<Sample>& samples) {
    // Holds tags where the title has formulas. The heading uses it so, while the page's <title>
    // element can show only text and gets it with the tags removed.
    std::string title = html_text(s.title);
    std::string page =
        "<!DOCTYPE html>\n"
        "<html lang=\"en\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        without_tags(title) +
        "</title>\n"
        "<style>\n"
        "body { font-family: Georgia, \"Times New Roman\", serif; line-height: 1.5; "
        "max-width: 46em; margin: 2em auto; padding: 0 1em; color: #111; "
        "overflow-wrap: break-word; }\n"
        "h1 { font-size: 1.8em; margin-bottom: 0.5em; }\n"
        "h2 { font-size: 1.3em; margin-top: 1.5em; }\n"
        "h3 { font-size: 1.1em; margin: 1.2em 0 0.2em; }\n"
        "code, pre { font-family: \"DejaVu Sans Mono\", Menlo, Consolas, monospace; "
        "font-size: 0.9em; }\n"
        "code { overflow-wrap: anywhere; }\n"
        "sup, sub { line-height: 0; }\n"
        "pre { background: #f6f6f6; border: 1px solid #ddd; padding: 0.5em 0.75em; "
        "overflow-x: auto; margin: 0.25em 0; }\n"
        ".math { font-family: \"Times New Roman\", Times, serif; font-size: 1.05em; }\n"
        ".math.display { display: block; text-align: center; margin: 0.5em 0; }\n"
        ".sample { display: flex; flex-wrap: wrap; gap: 1em; }\n"
        ".sample > div { flex: 1 1 16em; min-width: 0; }\n"
        ".sample h4 { margin: 0.3em 0 0; font-size: 1em; font-weight: normal; "
        "font-style: italic; }\n"
        "</style>\n"
        "</head>\n"
        "<body>\n"
        "<h1>" +
        title + "</h1>\n" + markdown_to_html(s.body);
    if (!samples.empty()) page += "<h2>Samples</h2>\n";
    for (size_t k = 0; k < samples.size(); ++k) {
        // A single sample needs no number.
        if (samples.size() > 1) page += "<h3>Sample " + std::to_string(k + 1) + "</h3>\n";
        page += "<div class=\"sample\">\n<div><h4>Input</h4>\n<pre>" +
                html_escaped(samples[k].input) + "</pre></div>\n<div><h4>Output</h4>\n<pre>" +
                html_escaped(samples[k].answer) + "</pre></div>\n</div>\n";
    }
    return page + "</body>\n</html>\n";
}

}  // namespace package
