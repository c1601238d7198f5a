/*
 * Makes small single-place variants of C++ source text, each a set of text edits plus the edited
 * source. Maker tokenizes the source once, pairs the brackets, marks template angles and code
 * braces, and then lets each chosen operator walk the same token vector. The operators judge by
 * neighbouring tokens, with no real parse, so nothing here checks that a variant compiles. Each
 * find goes through add(), which applies the edits and drops text already produced, so the order
 * in which operators run decides which one gets the credit. make_mutants() drives this, and
 * choose() thins the result to a repeatable sample.
 */
#include "mutants.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <unordered_set>

#include "lexer.h"

namespace mutate {
namespace {

using Kind = Token::Kind;

// Used to tell names from keywords, since the lexer gives both the kind Identifier. The literals
// `true`, `false` and `nullptr` are absent, so binary_at() accepts them as operands: in `nullptr
// == p` or `true + x` the word before the operator ends an operand.
const std::set<std::string>& keywords() {
    static const std::set<std::string> k = {
        "alignas",  "alignof",   "auto",      "bool",      "break",     "case",
        "catch",    "char",      "class",     "co_await",  "co_return", "co_yield",
        "const",    "constexpr", "consteval", "continue",  "decltype",  "default",
        "delete",   "do",        "double",    "else",      "enum",      "explicit",
        "extern",   "float",     "for",       "friend",    "goto",      "if",
        "inline",   "int",       "long",      "mutable",   "namespace", "new",
        "noexcept", "operator",  "private",   "protected", "public",    "register",
        "return",   "short",     "signed",    "sizeof",    "static",    "static_assert",
        "struct",   "switch",    "template",  "throw",     "try",       "typedef",
        "typename", "union",     "unsigned",  "using",     "virtual",   "void",
        "volatile", "while",     "__int128"};
    return k;
}

// Names that open a template argument list with '<'.
const std::set<std::string>& template_names() {
    // Holds the casts and `template` itself besides library names. A name missing here is still
    // recognised by mark_angles() when a type word or `std` follows its '<'. Adding a name that
    // programs also use for a plain variable would hide comparisons such as `name < x` from
    // compare().
    static const std::set<std::string> t = {"vector",
                                            "array",
                                            "pair",
                                            "map",
                                            "set",
                                            "unordered_map",
                                            "unordered_set",
                                            "multiset",
                                            "multimap",
                                            "priority_queue",
                                            "queue",
                                            "deque",
                                            "stack",
                                            "tuple",
                                            "optional",
                                            "function",
                                            "numeric_limits",
                                            "static_cast",
                                            "reinterpret_cast",
                                            "const_cast",
                                            "dynamic_cast",
                                            "bit_cast",
                                            "bitset",
                                            "greater",
                                            "less",
                                            "basic_string",
                                            "span",
                                            "unique_ptr",
                                            "shared_ptr",
                                            "make_unique",
                                            "make_shared",
                                            "get",
                                            "max",
                                            "min",
                                            "template",
                                            "is_same_v",
                                            "enable_if_t",
                                            "conditional_t",
                                            "make_pair",
                                            "list",
                                            "valarray",
                                            "atomic",
                                            "greater_equal",
                                            "less_equal",
                                            "plus",
                                            "minus",
                                            "hash",
                                            "initializer_list",
                                            "string_view",
                                            "basic_istream"};
    return t;
}

// Words that can begin or form a type, including specifiers such as `const` and `static`. remove()
// leaves a statement starting with one of them alone, and mark_angles() takes `name<int` as a
// template because of them. `string` is not in the set, so logical_at() tests for it separately.
const std::set<std::string>& type_words() {
    static const std::set<std::string> t = {
        "int",       "long",     "short",    "char",     "bool",         "double",
        "float",     "void",     "auto",     "unsigned", "signed",       "const",
        "constexpr", "static",   "struct",   "class",    "enum",         "typedef",
        "using",     "int64_t",  "uint64_t", "int32_t",  "uint32_t",     "size_t",
        "__int128",  "register", "volatile", "inline",   "thread_local", "extern"};
    return t;
}

// Digits and suffix of a decimal or hexadecimal integer literal (no octal,
// binary or floating literal); separators dropped.
bool integer_literal(const std::string& text, std::string& digits, std::string& suffix, bool& hex) {
    // Works on a copy without separators, so `1'000` gives digits "1000" and the variants made
    // from it are written without the quote mark.
    std::string s;
    for (char c : text)
        if (c != '\'') s += c;
    size_t i = 0;
    // More than two characters are required, so that at least one character follows the "0x".
    hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    if (hex) i = 2;
    size_t d = i;
    while (d < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[d]))
                                : std::isdigit(static_cast<unsigned char>(s[d]))))
        ++d;
    if (d == i) return false;
    digits = s.substr(i, d - i);
    suffix = s.substr(d);
    // This also rejects what the digit scan stopped at: `1.5` leaves ".5", `1e9` leaves "e9" and
    // `0b11` leaves "b11", none of which consists of suffix letters. On a false return the output
    // strings may already be partly filled and must not be used.
    for (char c : suffix)
        if (!std::strchr("uUlLzZ", c)) return false;
    if (!hex && digits.size() > 1 && digits[0] == '0') return false;  // octal
    return true;
}

// Holds one source and its token tables for the whole run. Operators only read the tables and
// append to out_, so they can run in any number and order; only the choice between equal mutants
// depends on that order.
class Maker {
  public:
    // The source is kept by reference and must outlive the object. The four passes depend on each
    // other: attributes go first because removal shifts token indices, angles need bracket
    // partners, and blocks need both partners and enclosing brackets.
    Maker(const std::string& source) : src_(source), t_(code_tokens(source)), n_(t_.size()) {
        drop_attributes();
        match_brackets();
        mark_angles();
        mark_blocks();
    }

    // Swaps + with - and * with /, also in compound assignments, and ++ with --. The two-way
    // operators are only touched where they join two operands, which keeps the `-` of `return -x`
    // and the `*` of `= *p` out.
    void arith() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            if (t.kind != Kind::Punct) continue;
            static const std::vector<std::pair<std::string, std::string>> binary = {
                {"+", "-"}, {"-", "+"}, {"*", "/"}, {"/", "*"}};
            static const std::vector<std::pair<std::string, std::string>> any = {
                {"+=", "-="}, {"-=", "+="}, {"*=", "/="}, {"/=", "*="}, {"++", "--"}, {"--", "++"}};
            for (const auto& [from, to] : binary)
                if (t.text == from && binary_at(i)) swap_token("arith", i, to);
            // No operand test is needed here, since these tokens have no other meaning in an
            // expression. Only a name such as `operator+=` has to be left alone.
            for (const auto& [from, to] : any)
                if (t.text == from && !after_operator(i)) swap_token("arith", i, to);
        }
    }

    // Shifts an ordering comparison by its boundary case (`<` to `<=`, and back) and inverts
    // equality. A token matches at most one row of the table, so it gives at most one mutant.
    void compare() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            // The angle test keeps `vector<int>` from turning into `vector<=int>`.
            if (t.kind != Kind::Punct || angle_[i] || after_operator(i)) continue;
            static const std::vector<std::pair<std::string, std::string>> swaps = {
                {"<", "<="}, {"<=", "<"}, {">", ">="}, {">=", ">"}, {"==", "!="}, {"!=", "=="}};
            for (const auto& [from, to] : swaps)
                if (t.text == from && i > 0) swap_token("compare", i, to);
        }
    }

    // Replaces an integer literal by its neighbours: `9` gives `10` and `8`, `0xf` gives `0x10`
    // and `0xe`. The base and the suffix are kept, while hex digits come out in lower case.
    void constant() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            // The size in `int a[100]` is skipped here; table() handles sizes on its own terms.
            if (t.kind != Kind::Number || declaration_size(i)) continue;
            std::string digits, suffix;
            bool hex = false;
            if (!integer_literal(t.text, digits, suffix, hex)) continue;
            unsigned __int128 v = 0;
            for (char c : digits) {
                // Or-ing 0x20 turns an upper case hex letter into lower case, so `F` and `f` both
                // give 15.
                int d = c >= '0' && c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                v = v * (hex ? 16 : 10) + static_cast<unsigned>(d);
                // Stopping early keeps a very long literal from wrapping round in 128 bits and
                // coming back as a small number. The value is then too big for the test after the
                // loop, which skips it.
                if (v > (static_cast<unsigned __int128>(1) << 63)) break;
            }
            // The largest signed 64-bit value is skipped as well, because v + 1 would no longer
            // fit that type.
            if (v >= (static_cast<unsigned __int128>(1) << 63) - 1) continue;
            bool is_unsigned = suffix.find_first_of("uU") != std::string::npos;
            // Collects digits from the lowest up and reverses them. The do-while makes zero print
            // as "0" instead of an empty string.
            auto text_of = [&](unsigned __int128 x) {
                std::string r;
                do {
                    int d = static_cast<int>(x % (hex ? 16 : 10));
                    r += static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
                    x /= hex ? 16 : 10;
                } while (x > 0);
                std::reverse(r.begin(), r.end());
                return (hex ? "0x" : "") + r + suffix;
            };
            add("constant", t.line, "`" + t.text + "` -> `" + text_of(v + 1) + "`",
                {{t.begin, t.end, text_of(v + 1)}});
            // Zero has no smaller digit string, so it becomes `(-1)`, in brackets so that `x - 0`
            // turns into `x - (-1)` and not into `x --1`. With a `u` suffix, zero gets only the `+
            // 1` variant.
            if (v > 0)
                add("constant", t.line, "`" + t.text + "` -> `" + text_of(v - 1) + "`",
                    {{t.begin, t.end, text_of(v - 1)}});
            else if (!is_unsigned)
                add("constant", t.line, "`" + t.text + "` -> `(-1)`", {{t.begin, t.end, "(-1)"}});
        }
    }

    // Moves the bound of a for loop by one either way: `i < n` becomes `i < (n) + 1` and `i < (n)
    // - 1`. Only the first comparison at the top level of the condition is used.
    void loop_bound() {
        for (size_t i = 0; i + 1 < n_; ++i) {
            if (!t_[i].word("for") || !t_[i + 1].is("(")) continue;
            size_t close = match_[i + 1];
            std::vector<size_t> semis;
            // Jumping over nested brackets keeps semicolons inside a lambda in the header from
            // being counted.
            for (size_t j = i + 2; j < close; ++j) {
                if (t_[j].is(";")) semis.push_back(j);
                if (opens(j)) j = match_[j];
            }
            // A range-based for has fewer than two semicolons at this level and so drops out here.
            if (semis.size() != 2) continue;
            for (size_t c = semis[0] + 1; c < semis[1]; ++c) {
                if (opens(c)) {
                    c = match_[c];
                    continue;
                }
                const Token& op = t_[c];
                if (angle_[c] ||
                    !(op.is("<") || op.is("<=") || op.is(">") || op.is(">=") || op.is("!=")))
                    continue;
                // For `i < n && ok` the bound stops before `&&`, so the result is `i < (n) + 1 &&
                // ok`. `end` is one past the last token of the bound.
                size_t end = c + 1;  // the bound: to the end of the clause or of the comparison
                while (end < semis[1] && !t_[end].is("&&") && !t_[end].is("||") &&
                       !t_[end].is("?") && !t_[end].is(",")) {
                    if (opens(end)) end = match_[end];
                    ++end;
                }
                if (end == c + 1) break;
                std::string bound = text(c + 1, end - 1);
                // The bound is wrapped by two insertions, edits whose begin equals their end, so
                // its own text stays untouched. The brackets keep a bound such as `a ? b : c` or
                // `x << 1` together before one is added.
                for (const char* d : {" + 1", " - 1"})
                    add("loop-bound", op.line,
                        "`" + op.text + " " + bound + "` -> `" + op.text + " (" + bound + ")" + d +
                            "`",
                        {{t_[c + 1].begin, t_[c + 1].begin, "("},
                         {t_[end - 1].end, t_[end - 1].end, std::string(")") + d}});
                break;
            }
        }
    }

    // Wraps the condition of an if or while in `!( )`. A do-while condition is included, since its
    // `while` is also followed by a bracket; `if constexpr (` is not, because the next token is a
    // word.
    void negate() {
        for (size_t i = 0; i + 1 < n_; ++i) {
            if (!(t_[i].word("if") || t_[i].word("while")) || !t_[i + 1].is("(")) continue;
            size_t close = match_[i + 1];
            if (close == i + 2) continue;
            // A semicolon at the top level means `if (init; cond)`. Wrapping that whole text in
            // `!( )` would not be an expression, so such statements are skipped.
            bool init = false;
            for (size_t j = i + 2; j < close; ++j) {
                if (t_[j].is(";")) init = true;
                if (opens(j)) j = match_[j];
            }
            if (init) continue;
            std::string cond = text(i + 2, close - 1);
            add("negate", t_[i].line, "`" + t_[i].text + " (" + cond + ")` negated",
                {{t_[i + 1].end, t_[i + 1].end, "!("}, {t_[close].begin, t_[close].begin, ")"}});
        }
    }

    // Shifts a subscript by one: `a[i]` becomes `a[(i) + 1]` and `a[(i) - 1]`. The bracket must
    // follow a name, `)` or `]`, which leaves out lambda captures such as the one in `= [&]`.
    void index() {
        for (size_t i = 1; i + 1 < n_; ++i) {
            if (!t_[i].is("[") || t_[i + 1].is("]") || t_[i + 1].is("[") || t_[i - 1].is("["))
                continue;
            const Token& p = t_[i - 1];
            bool subscript =
                (p.kind == Kind::Identifier && !keywords().count(p.text)) || p.is(")") || p.is("]");
            // The first token inside the bracket is passed, so `int a[N + 5]` is seen as a
            // declared size while `return a[i]` still counts as a use.
            if (!subscript || declaration_size(i + 1)) continue;
            size_t close = match_[i];
            if (close >= n_) continue;
            std::string inside = text(i + 1, close - 1);
            for (const char* d : {" + 1", " - 1"})
                add("index", t_[i].line, "`[" + inside + "]` -> `[(" + inside + ")" + d + "]`",
                    {{t_[i].end, t_[i].end, "("},
                     {t_[close].begin, t_[close].begin, std::string(")") + d}});
        }
    }

    // Replaces a number type by a smaller one, one occurrence at a time. Types written as two
    // words are handled at their first word, and `after_long` keeps the second from being changed
    // again.
    void narrow() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            if (t.kind != Kind::Identifier || after_operator(i)) continue;
            bool after_long = i > 0 && t_[i - 1].word("long");
            bool before_long = i + 1 < n_ && t_[i + 1].word("long");
            auto one = [&](const std::string& to) {
                add("narrow", t.line, "`" + t.text + "` -> `" + to + "`", {{t.begin, t.end, to}});
            };
            if (t.text == "int64_t") one("int32_t");
            if (t.text == "uint64_t") one("uint32_t");
            if (t.text == "__int128") one("long long");
            // The `double` of `long double` is left to the rule below, which drops the `long`.
            if (t.text == "double" && !after_long) one("float");
            // Both `long` tokens are covered by one edit. After `unsigned` they are simply
            // deleted, so `unsigned long long x` keeps its `unsigned`; otherwise `int` takes their
            // place.
            if (t.text == "long" && !after_long && before_long) {
                bool is_unsigned = i > 0 && t_[i - 1].word("unsigned");
                add("narrow", t.line,
                    is_unsigned ? "`unsigned long long` -> `unsigned`" : "`long long` -> `int`",
                    {{t.begin, t_[i + 1].end, is_unsigned ? "" : "int"}});
            }
            if (t.text == "long" && !after_long && i + 1 < n_ && t_[i + 1].word("double"))
                add("narrow", t.line, "`long double` -> `double`",
                    {{t.begin, t_[i + 1].end, "double"}});
            // A lone `long`, as in `long x` or `unsigned long x`, becomes `int`.
            if (t.text == "long" && !after_long && !before_long && i + 1 < n_ &&
                !t_[i + 1].word("double"))
                one("int");
        }
    }

    // Replaces a plain statement by `;`, working from the statement starts that mark_blocks()
    // found. Leaving the semicolon keeps `if (a) f();` a complete statement: `if (a) ;`.
    void remove() {
        for (size_t s : starts_) {
            if (s >= n_) continue;
            const Token& first = t_[s];
            // `break` and `continue` are not in this list. When jump() has run before, the same
            // edit from here gives the same text and add() drops it.
            static const std::set<std::string> skip = {
                "return", "if",      "for",      "while",  "do",      "else",          "switch",
                "case",   "default", "goto",     "using",  "typedef", "static_assert", "try",
                "catch",  "throw",   "template", "struct", "class",   "enum",          "namespace"};
            if (first.kind == Kind::Punct &&
                (first.is(";") || first.is("{") || first.is("}") || first.is("[")))
                continue;
            if (first.kind == Kind::Identifier &&
                (skip.count(first.text) || type_words().count(first.text)))
                continue;
            size_t end = s;
            bool ok = false;
            for (; end < n_; ++end) {
                // Tested before opens(), so a brace at the statement's own level ends the search
                // without success. Braces within round or square brackets, such as a lambda passed
                // to a call, are jumped over together with them.
                if (t_[end].is("{") || t_[end].is("}")) break;
                if (opens(end)) {
                    end = match_[end];
                    if (end >= n_) break;
                    continue;
                }
                if (t_[end].is(";")) {
                    ok = true;
                    break;
                }
            }
            // Removing a declaration would leave its later uses without a name, so it is left out.
            if (!ok || declaration(s, end)) continue;
            // a label or a case ends with ':' before the statement
            bool colon = false;
            for (size_t j = s; j < end; ++j) colon |= t_[j].is(":") || t_[j].is("?");
            if (colon && !(first.kind == Kind::Identifier)) continue;
            std::string body = text(s, end);
            add("remove", first.line, "removed `" + body + "`", {{first.begin, t_[end].end, ";"}});
        }
    }

    // && <-> || of a binary condition.
    void logic() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            if ((t.is("&&") || t.is("||")) && logical_at(i))
                swap_token("logic", i, t.is("&&") ? "||" : "&&");
        }
    }

    // One operand of a && or || dropped, with the operator.
    void clause() {
        for (size_t i = 0; i < n_; ++i) {
            const Token& t = t_[i];
            if (!(t.is("&&") || t.is("||")) || !logical_at(i)) continue;
            // Take `a && b || c` at the `||`: the left operand is `b` and the right one `c`, since
            // both searches stop at the nearest `&&` or `||`. Dropping the left gives `a && c`,
            // dropping the right gives `a && b`.
            size_t a = operand_begin(i), b = operand_end(i);
            // An operand that is empty or runs into an unpaired bracket shows up as a left index
            // not before i, or a right index of n_.
            if (a >= i || b <= i || b >= n_) continue;
            // The cut ends where the right operand begins, so the operator and the blanks on both
            // its sides go too.
            add("clause", t.line, "`" + text(a, i - 1) + " " + t.text + "` dropped",
                {{t_[a].begin, t_[i + 1].begin, ""}});
            add("clause", t.line, "`" + t.text + " " + text(i + 1, b) + "` dropped",
                {{t_[i - 1].end, t_[b].end, ""}});
        }
    }

    // A conditional expression replaced by either branch.
    void ternary() {
        for (size_t q = 0; q < n_; ++q) {
            if (!t_[q].is("?")) continue;
            size_t colon = n_;
            // Counts the nested `?` whose ':' is still to come. In `a ? b ? 1 : 2 : 3` the first
            // ':' only lowers the count from 1 to 0, and the second one is the partner of the
            // outer `?`.
            int depth = 0;
            for (size_t j = q + 1; j < n_; ++j) {
                if (opens(j)) {
                    j = match_[j];
                    if (j >= n_) break;
                    continue;
                }
                if (t_[j].is("?")) ++depth;
                if (t_[j].is(":") && depth-- == 0) {
                    colon = j;
                    break;
                }
                // Meeting the end of the expression before a ':' leaves `colon` at n_, and this
                // `?` is skipped.
                if (ends_expression(j)) break;
            }
            if (colon >= n_ || colon == q + 1) continue;
            // With `true` the searches run across `&&` and `||`, so the whole conditional is
            // replaced and not just the last part of its condition.
            size_t c = operand_begin(q, true), e = operand_end(colon, true);
            if (c >= q || e <= colon || e >= n_) continue;
            std::string whole = text(c, e);
            // The branch is copied straight from the source, because text() squeezes blanks and
            // may cut the end off. For `x = a ? b : c;` the results are `x = (b);` and `x = (c);`.
            for (auto [a, b] : {std::pair{q + 1, colon - 1}, std::pair{colon + 1, e}})
                add("ternary", t_[q].line, "`" + whole + "` -> `" + text(a, b) + "`",
                    {{t_[c].begin, t_[e].end,
                      "(" + src_.substr(t_[a].begin, t_[b].end - t_[a].begin) + ")"}});
        }
    }

    // A start value 0 or 1 (`= 0`, `x(0)`, `x{1}`, integer or floating) made the other.
    void init() {
        for (size_t i = 2; i + 1 < n_; ++i) {
            const Token& t = t_[i];
            if (t.kind != Kind::Number) continue;
            const Token& p = t_[i - 1];
            const Token& nx = t_[i + 1];
            // Plain assignments match as well as declarations, so `x = 0;` in a loop body is also
            // changed.
            bool assigned = p.is("=") && (nx.is(";") || nx.is(","));
            // The token before the name has to end a type. This separates `int x(0)` from a call
            // such as `= f(0)`, where an operator stands there.
            bool constructed =
                (p.is("(") || p.is("{")) && i >= 3 && t_[i - 2].kind == Kind::Identifier &&
                !keywords().count(t_[i - 2].text) && type_end(i - 3) && (nx.is(")") || nx.is("}"));
            if (!assigned && !constructed) continue;
            // Splits the literal after its digits and dots: `0ULL` becomes "0" and "ULL" and turns
            // into `1ULL`, and `1.0f` turns into `0.0f`. `10` fails on its head, `1e9` and `0x1`
            // on their tails.
            std::string head = t.text.substr(0, t.text.find_first_not_of("0123456789.")),
                        tail = t.text.substr(head.size());
            if (!(head == "0" || head == "1" || head == "0.0" || head == "1.0" || head == "0." ||
                  head == "1.") ||
                tail.find_first_not_of("uUlLfF") != std::string::npos)
                continue;
            std::string to = head;
            to[0] = head[0] == '0' ? '1' : '0';
            // constant() makes the same change from 0 to 1 for integers. When both run, this one
            // comes first and the later copy is dropped.
            swap_token("init", i, to + tail);
        }
    }

    // A while loop that repeats made an if that runs once (do ... while left alone).
    void while_if() {
        for (size_t i = 0; i + 1 < n_; ++i) {
            if (!t_[i].word("while") || !t_[i + 1].is("(")) continue;
            size_t close = match_[i + 1];
            // A `;` right after the condition means an empty loop body or the tail of a do-while,
            // and both are left alone.
            if (close + 1 >= n_ || t_[close + 1].is(";")) continue;
            if (i > 0 && t_[i - 1].is("}") && match_[i - 1] > 0 && match_[i - 1] < n_ &&
                t_[match_[i - 1] - 1].word("do"))
                continue;
            add("while-if", t_[i].line, "`while` -> `if`", {{t_[i].begin, t_[i].end, "if"}});
        }
    }

    // A break, a continue or a return before the end of its function removed.
    void jump() {
        for (size_t i = 0; i + 1 < n_; ++i) {
            const Token& t = t_[i];
            // The nearest open bracket has to be a code brace, so the word is a statement in a
            // block, with or without an if before it.
            if (!(t.word("break") || t.word("continue") || t.word("return")) ||
                !(enclosing_[i] < n_ && code_[enclosing_[i]]))
                continue;
            size_t end = i;
            // Brackets are skipped whole, so `return {1, 2};` or a returned lambda ends at its own
            // semicolon and not at one within.
            while (end < n_ && !t_[end].is(";")) {
                if (opens(end)) end = match_[end];
                if (end < n_) ++end;
            }
            if (end + 1 >= n_) continue;
            // Only the closing brace of a function or lambda body counts here. A return that ends
            // an if block inside the function is still removed, and control then runs on past the
            // block.
            if (t.word("return") && t_[end + 1].is("}") && function_body(match_[end + 1]))
                continue;  // the last statement of its function
            // The semicolon stays, so that `if (x) return;` does not take the next statement as
            // its body.
            add("jump", t.line, "removed `" + text(i, end) + "`", {{t.begin, t_[end].end, ";"}});
        }
    }

    // A % M dropped, and the normalising + M of (x + M) % M.
    void modulus() {
        for (size_t i = 0; i + 1 < n_; ++i) {
            if (!t_[i].is("%") || !binary_at(i) || after_operator(i)) continue;
            // `e` is the last token of the modulus. It is either one bracketed group or a name or
            // number, with its `::` and `.` parts and a following call: `% M`, `% cfg.mod`, `%
            // size(v)`.
            size_t e = i + 1;
            if (opens(e)) {
                e = match_[e];
            } else if (t_[e].kind == Kind::Identifier || t_[e].kind == Kind::Number) {
                while (e + 2 < n_ && (t_[e + 1].is("::") || t_[e + 1].is(".")) &&
                       t_[e + 2].kind == Kind::Identifier)
                    e += 2;
                if (e + 1 < n_ && t_[e + 1].is("(")) e = match_[e + 1];
            } else {
                continue;
            }
            if (e >= n_) continue;
            std::string m = text(i + 1, e);
            add("modulus", t_[i].line, "`% " + m + "` dropped", {{t_[i - 1].end, t_[e].end, ""}});
            // ... + M) % M: the + M before the closing bracket
            size_t k = e - i;
            // k is the number of tokens in the modulus. The lower limit on i makes sure that a
            // token exists before the plus, as the edit below starts at that token's end.
            if (!t_[i - 1].is(")") || i < k + 3) continue;
            // For `(x + M) % M` the tokens are `(` 0, `x` 1, `+` 2, `M` 3, `)` 4, `%` 5 and `M` 6.
            // Then k is 1 and plus is 5 - 2 - 1 = 2, and the token after it is compared with the
            // modulus. The result is `(x) % M`.
            size_t plus = i - 2 - k;
            bool same = t_[plus].is("+");
            for (size_t j = 0; same && j < k; ++j)
                same = t_[plus + 1 + j].text == t_[i + 1 + j].text;
            if (same)
                add("modulus", t_[plus].line, "`+ " + m + ") % " + m + "` -> `) % " + m + "`",
                    {{t_[plus - 1].end, t_[i - 2].end, ""}});
        }
    }

    // A table's constant size divided by 10: `int a[1000]` and `const int N = 1000`.
    void table() {
        for (size_t i = 2; i + 1 < n_; ++i) {
            const Token& t = t_[i];
            if (t.kind != Kind::Number) continue;
            std::string digits, suffix;
            bool hex = false;
            // At most 18 digits are let through because any such number fits std::stoll, which
            // would throw on a larger one. A single digit would be divided to 0, so two are the
            // least.
            if (!integer_literal(t.text, digits, suffix, hex) || hex || digits.size() < 2 ||
                digits.size() > 18)
                continue;
            bool size = array_size(i);
            bool named = t_[i - 1].is("=") && (t_[i + 1].is(";") || t_[i + 1].is(",")) &&
                         t_[i - 2].kind == Kind::Identifier && i >= 3 && type_end(i - 3);
            if (named) {
                named = false;
                // Walks back through the declaration in search of `const` or `constexpr`. The
                // index is unsigned, so the loop is left by the break at 0 and not by its own
                // condition.
                for (size_t j = i - 3; j + 1 > 0 && !t_[j].is(";") && !t_[j].is("{") &&
                                       !t_[j].is("}") && !t_[j].is(")");
                     --j) {
                    named |= t_[j].word("const") || t_[j].word("constexpr");
                    if (j == 0) break;
                }
            }
            if (!size && !named) continue;
            // The division rounds down: `1000` becomes `100`, `200005` becomes `20000` and `15`
            // becomes `1`.
            std::string to = std::to_string(std::stoll(digits) / 10) + suffix;
            swap_token("table", i, to);
        }
    }

    // Two variables of one type swapped at one use: those declared in one
    // declaration or one parameter list, and the variables of nested for loops.
    void swap() {
        struct Decl {
            // `at` is the token index of the declared name and `scope_end` the last index where a
            // use is looked for. Names with an equal `group` were declared together.
            size_t at, scope_end, group;
            std::string type;
            bool loop;  // declared in a for loop's parentheses
        };
        std::vector<Decl> decls;
        // Starting at 1 and stopping before the last token gives declared_type() a neighbour on
        // both sides.
        for (size_t j = 1; j + 1 < n_; ++j) {
            std::string type = declared_type(j);
            if (type.empty()) continue;
            size_t p = enclosing_[j];
            bool in_parens = p < n_ && t_[p].is("(");
            // A for header is kept apart from a parameter list: its variables are grouped by
            // declaration, and `loop` lets them pair with those of another loop.
            bool loop = in_parens && p > 0 && t_[p - 1].word("for");
            // one parameter list is one group; a declaration statement another
            size_t group = in_parens && !loop ? p : j;
            decls.push_back({j, scope_end(j), group, type, loop});
            // the names after it in the same declaration: `int a = 0, b;`
            size_t k = j + 1;
            // Each round moves to the next comma at this level, jumping over initialisers such as
            // `f(x, y)`. In a parameter list the walk ends at once, because a type follows the
            // comma; those parameters are found by the outer loop.
            while (k < n_) {
                while (k < n_ && !t_[k].is(",") && !t_[k].is(";") && !t_[k].is(")") &&
                       !t_[k].is("}") && !t_[k].is("{")) {
                    if (opens(k)) k = match_[k];
                    if (k < n_) ++k;
                }
                if (k + 2 >= n_ || !t_[k].is(",") || t_[k + 1].kind != Kind::Identifier ||
                    keywords().count(t_[k + 1].text) ||
                    !(t_[k + 2].is("=") || t_[k + 2].is(",") || t_[k + 2].is(";") ||
                      t_[k + 2].is("[")))
                    break;
                decls.push_back({k + 1, scope_end(k + 1), group, type, loop});
                k += 2;
            }
        }
        // partners[a] lists the declarations that may stand in for declaration a. Pairs need the
        // same type and different names, and are entered both ways.
        std::vector<std::vector<size_t>> partners(decls.size());
        for (size_t a = 0; a < decls.size(); ++a)
            for (size_t b = a + 1; b < decls.size(); ++b) {
                const Decl &x = decls[a], &y = decls[b];
                if (x.type != y.type || t_[x.at].text == t_[y.at].text) continue;
                // The later loop must begin within the earlier one's scope, so two loops one after
                // the other are not paired.
                bool nested = x.loop && y.loop && y.at <= x.scope_end;
                if (x.group != y.group && !nested) continue;
                partners[a].push_back(b);
                partners[b].push_back(a);
            }
        std::set<size_t> declared;
        for (const auto& d : decls) declared.insert(d.at);
        for (size_t a = 0; a < decls.size(); ++a) {
            const std::string& name = t_[decls[a].at].text;
            for (size_t u = decls[a].at + 1; u <= decls[a].scope_end && u < n_; ++u) {
                // Only uses are replaced: the declared names themselves are skipped, and so are
                // members (`p.x`, `p->x`) and qualified names, which may only share the spelling.
                if (t_[u].kind != Kind::Identifier || t_[u].text != name || declared.count(u) ||
                    t_[u - 1].is(".") || t_[u - 1].is("->") || t_[u - 1].is("::") ||
                    (u + 1 < n_ && t_[u + 1].is("::")))
                    continue;
                for (size_t b : partners[a]) {
                    // The other variable must already be declared at the use and still be in
                    // scope. In `int lo = 0, hi = n; while (lo < hi)` the use of `lo` gives `hi <
                    // hi` and the use of `hi` gives `lo < lo`.
                    if (decls[b].at > u || decls[b].scope_end < u) continue;
                    const std::string& other = t_[decls[b].at].text;
                    add("swap", t_[u].line, "`" + name + "` -> `" + other + "` at one use",
                        {{t_[u].begin, t_[u].end, other}});
                }
            }
        }
    }

    // Moves the results out, so it belongs at the end, after the last operator.
    std::vector<Mutant> take() { return std::move(out_); }

  private:
    // __attribute__((...)) and [[...]] are no code to mutate: dropped.
    void drop_attributes() {
        // Only the tokens go. The rest keep their offsets into the source, so an attribute's text
        // still appears in the mutants unless an edit covers it.
        std::vector<Token> kept;
        for (size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].word("__attribute__") && i + 1 < t_.size() && t_[i + 1].is("(")) {
                int depth = 0;
                size_t j = i + 1;
                for (; j < t_.size(); ++j) {
                    depth += t_[j].is("(") ? 1 : t_[j].is(")") ? -1 : 0;
                    if (depth == 0) break;
                }
                // `i` is left on the last token of the attribute and the loop's own increment
                // steps past it. An attribute that is never closed swallows the rest of the
                // tokens.
                i = j;
                continue;
            }
            if (t_[i].is("[") && i + 1 < t_.size() && t_[i + 1].is("[")) {
                size_t j = i + 2;
                while (j + 1 < t_.size() && !(t_[j].is("]") && t_[j + 1].is("]"))) ++j;
                i = j + 1;
                continue;
            }
            kept.push_back(std::move(t_[i]));
        }
        t_ = std::move(kept);
        n_ = t_.size();
    }

    bool opens(size_t i) const {
        return t_[i].kind == Kind::Punct &&
               (t_[i].text == "(" || t_[i].text == "[" || t_[i].text == "{");
    }

    void match_brackets() {
        // In both tables n_ stands for "none": a bracket without a partner, or a token outside all
        // brackets. Tests such as `match_[i] < n_` rest on this.
        match_.assign(n_, n_);
        enclosing_.assign(n_, n_);
        std::vector<size_t> stack;
        for (size_t i = 0; i < n_; ++i) {
            enclosing_[i] = stack.empty() ? n_ : stack.back();
            const Token& t = t_[i];
            if (t.kind != Kind::Punct) continue;
            if (t.text == "(" || t.text == "[" || t.text == "{") {
                stack.push_back(i);
            } else if (t.text == ")" || t.text == "]" || t.text == "}") {
                if (stack.empty()) continue;
                match_[stack.back()] = i;
                match_[i] = stack.back();
                stack.pop_back();
                // A closing bracket is given the same surrounding bracket as its opener, not the
                // opener itself. mark_blocks() needs this to see that a `}` ends a statement in
                // the outer block.
                enclosing_[i] = stack.empty() ? n_ : stack.back();
            }
        }
    }

    // '<' ... '>' of template arguments (and their closers), never compared.
    void mark_angles() {
        angle_.assign(n_, false);
        for (size_t i = 1; i < n_; ++i) {
            if (!t_[i].is("<")) continue;
            const Token& p = t_[i - 1];
            // One of three signs makes '<' an opening angle: a known template name before it,
            // `template` before it, or an ordinary name before it with a type word or `std` after
            // it.
            bool named = p.kind == Kind::Identifier && template_names().count(p.text);
            bool typed = p.kind == Kind::Identifier && i + 1 < n_ &&
                         (type_words().count(t_[i + 1].text) || t_[i + 1].word("std")) &&
                         !keywords().count(p.text);
            if (!named && !typed && !p.word("template")) continue;
            int depth = 0;
            for (size_t j = i; j < n_; ++j) {
                const Token& t = t_[j];
                // A template argument list is not followed past these tokens, which bounds the
                // damage when a comparison was taken for an angle.
                if (t.is(";") || t.is("{") || t.is("}")) break;
                if (t.is("(")) {
                    j = match_[j];
                    if (j >= n_) break;
                    continue;
                }
                if (t.is("<")) ++depth;
                if (t.is(">")) --depth;
                if (t.is(">>")) depth -= 2;
                if (t.is("<") || t.is(">") || t.is(">>")) angle_[j] = true;
                // The count can fall below zero. In `vector<vector<int>>` the scan from the outer
                // '<' counts 1, 2 and then 0 at `>>`, but the scan from the inner one goes from 1
                // to -1.
                if (depth <= 0) break;
            }
        }
    }

    // Which braces open code (a function body, a block) and where statements start.
    void mark_blocks() {
        code_.assign(n_, false);
        for (size_t i = 0; i < n_; ++i) {
            if (!t_[i].is("{")) continue;
            const Token* p = i > 0 ? &t_[i - 1] : nullptr;
            // The loop runs forward, so the entry of the surrounding brace is already settled when
            // an inner one asks for it.
            bool inside_code = enclosing_[i] < n_ && code_[enclosing_[i]];
            bool code = false;
            if (p) {
                // The token before a brace decides. After `)`, `else` or `const` it opens code,
                // while after a class name or `=` it does not, so class bodies and lists like `=
                // {1, 2}` give no statement starts. A bare `{` after `;`, `{` or `}` counts only
                // within code.
                if (p->is(")") || p->is("]") || p->word("else") || p->word("do") ||
                    p->word("try") || p->word("mutable") || p->word("noexcept") ||
                    p->word("override") || p->word("const"))
                    code = true;
                else if (inside_code && (p->is(";") || p->is("{") || p->is("}")))
                    code = true;
            }
            code_[i] = code;
        }
        // The nearest bracket must be a code brace. The semicolons in a for header have `(` as
        // their nearest bracket and so start no statement.
        auto in_code = [&](size_t i) { return enclosing_[i] < n_ && code_[enclosing_[i]]; };
        for (size_t i = 0; i + 1 < n_; ++i) {
            const Token& t = t_[i];
            if (t.is("{") && code_[i]) starts_.push_back(i + 1);
            if ((t.is(";") || t.is("}")) && in_code(i)) {
                // The end of a braced initialiser is no end of a statement. A `}` without a
                // partner looks up its own entry, which is false.
                if (t.is("}") && !code_[match_[i] < n_ ? match_[i] : i]) continue;
                starts_.push_back(i + 1);
            }
            if (t.word("else") && in_code(i)) starts_.push_back(i + 1);
            // The token after the condition starts the controlled statement, which lets remove()
            // reach `f();` in `if (a) f();`.
            if ((t.word("if") || t.word("while") || t.word("for") || t.word("switch")) &&
                t_[i + 1].is("(") && in_code(i) && match_[i + 1] < n_)
                starts_.push_back(match_[i + 1] + 1);
        }
        // A header's entry is stored before those of a lambda inside its brackets, so the list has
        // to be sorted to follow the source.
        std::sort(starts_.begin(), starts_.end());
        starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
        std::vector<size_t> kept;
        for (size_t s : starts_)
            if (s < n_ && in_code(s)) kept.push_back(s);
        starts_ = kept;
    }

    // A statement s..end (end its ';') that declares: a type and a name in a
    // row ("int x", "vector<int> v", "Node* p = ...") before any '=', '(' or '{'.
    bool declaration(size_t s, size_t end) const {
        // Looks at neighbouring token pairs. `x = y;` reaches '=' and `f(x);` reaches '(' with no
        // two words in a row, so both count as statements that can be removed.
        for (size_t j = s; j + 1 < end; ++j) {
            const Token& a = t_[j];
            const Token& b = t_[j + 1];
            if (a.is("=") || a.is("(") || a.is("{")) return false;
            bool type_end = a.kind == Kind::Identifier || (angle_[j] && !a.is("<"));
            if (type_end && b.kind == Kind::Identifier) return true;
            // `Node * p` could also be a product, so the token after the name has to fit a
            // declaration too: `=`, `;`, `,`, `(` or `[`.
            if (type_end && (b.is("*") || b.is("&")) && j + 2 < end &&
                t_[j + 2].kind == Kind::Identifier && j + 3 <= end &&
                (t_[j + 3].is("=") || t_[j + 3].is(";") || t_[j + 3].is(",") || t_[j + 3].is("(") ||
                 t_[j + 3].is("[")))
                return true;
        }
        return false;
    }

    // Token i (a number, or the first token of a subscript) is the size in a
    // declaration "type name[size]".
    bool declaration_size(size_t i) const {
        // For `int a[100]` with i at `100`, the tokens before it are `[`, `a` and `int`. Words
        // like `return` can also stand before a subscripted name without being a type, hence the
        // exclusion list.
        if (i < 3 || !t_[i - 1].is("[")) return false;
        const Token& name = t_[i - 2];
        const Token& before = t_[i - 3];
        if (name.kind != Kind::Identifier) return false;
        static const std::set<std::string> not_types = {"return", "case",   "else", "do",
                                                        "throw",  "delete", "new"};
        return before.kind == Kind::Identifier && !not_types.count(before.text);
    }

    // A binary operator: the token before it ends an operand.
    bool binary_at(size_t i) const {
        if (i == 0) return false;
        const Token& p = t_[i - 1];
        // Any other punctuation before the operator makes it unary, as in `(-x` or `= &y`. A
        // keyword before it does the same, as in `return *p`, and so does `int` in `int* p`.
        switch (p.kind) {
            case Kind::Identifier:
                return !keywords().count(p.text) || p.text == "this";
            case Kind::Number:
            case Kind::String:
            case Kind::Char:
                return true;
            case Kind::Punct:
                return p.text == ")" || p.text == "]";
            default:
                return false;
        }
    }

    // Where an expression ends at its own bracket level.
    bool ends_expression(size_t j) const {
        // Assignments are included, so in `ok = a && b` the left operand of `&&` is `a` and not
        // `ok = a`.
        static const std::set<std::string> stops = {";",  ",",  "{",  "}",   ")",  "]",
                                                    "=",  "+=", "-=", "*=",  "/=", "%=",
                                                    "&=", "|=", "^=", "<<=", ">>="};
        const Token& t = t_[j];
        return (t.kind == Kind::Punct && stops.count(t.text)) || t.word("return") || t.word("case");
    }

    // The first token of the operand left of the operator at i: back to the
    // start of its bracket or expression, or to the last && / || (`chain`
    // false) or ?: (`chain` true) at its level.
    size_t operand_begin(size_t i, bool whole = false) const {
        // `whole` set to true lets the search pass `&&` and `||`; a `?` or ':' stops it either
        // way. The result is i itself when there is no operand, and n_ when a closing bracket has
        // no partner.
        size_t j = i;
        while (j > 0) {
            const Token& p = t_[j - 1];
            if (p.is(")") || p.is("]")) {
                if (match_[j - 1] >= n_) return n_;
                // Jumps to the opening bracket and goes on from there, so for `f(x) && y` the name
                // `f` is still picked up.
                j = match_[j - 1];
                continue;
            }
            if (opens(j - 1) || ends_expression(j - 1) || p.is("?") || p.is(":")) break;
            if (!whole && (p.is("&&") || p.is("||"))) break;
            --j;
        }
        return j;
    }

    // The last token of the operand right of the operator at i, likewise (a
    // conditional's else branch takes a nested conditional with it).
    size_t operand_end(size_t i, bool whole = false) const {
        // Returns the last token of the operand, not one past it, and n_ when the operand is empty
        // or a bracket is not closed.
        size_t j = i + 1;
        int depth = 0;
        if (j >= n_) return n_;
        for (; j < n_; ++j) {
            if (opens(j)) {
                j = match_[j];
                if (j >= n_) return n_;
                continue;
            }
            if (ends_expression(j)) break;
            if (t_[j].is("?")) {
                if (!whole) break;
                // Each nested `?` allows one more ':' to be passed. From the first ':' of `a ? b :
                // c ? d : e` the search therefore runs to `e`.
                ++depth;
            }
            if (t_[j].is(":")) {
                if (!whole || depth == 0) break;
                --depth;
            }
            if (!whole && (t_[j].is("&&") || t_[j].is("||"))) break;
        }
        return j == i + 1 ? n_ : j - 1;
    }

    // Token j ends a type: a type word, or a name that is no keyword.
    bool type_end(size_t j) const {
        const Token& t = t_[j];
        // A closing `>` or `>>` of a template argument list ends a type, as in `vector<int> v`.
        if (t.kind != Kind::Identifier) return angle_[j] && !t.is("<");
        static const std::set<std::string> not_types = {"return", "case",   "else", "do",
                                                        "throw",  "delete", "new",  "goto"};
        return !not_types.count(t.text) &&
               (type_words().count(t.text) || !keywords().count(t.text));
    }

    // A number that sizes a declared table: `int a[N]`, `long long dp[5][N]`.
    bool array_size(size_t i) const {
        // The number must be alone in its brackets. For `dp[5][1000]` the walk goes back over
        // `[5]` to reach `dp`, and the word before that name has to end a type, which rules out `x
        // = dp[5][1000]`.
        if (!t_[i - 1].is("[") || match_[i - 1] != i + 1) return false;
        size_t j = i - 1;
        while (j > 0 && t_[j - 1].is("]") && match_[j - 1] < n_) j = match_[j - 1];
        if (j < 2 || t_[j - 1].kind != Kind::Identifier || keywords().count(t_[j - 1].text))
            return false;
        const Token& before = t_[j - 2];
        return before.kind == Kind::Identifier && type_end(j - 2) && !before.word("return");
    }

    // The scalar type a name is declared with at j ("long long", "int"; a
    // table's with "[]"), or "" when j declares no such name.
    std::string declared_type(size_t j) const {
        static const std::set<std::string> scalars = {"int",     "long",     "short",    "char",
                                                      "bool",    "double",   "float",    "unsigned",
                                                      "signed",  "size_t",   "int64_t",  "uint64_t",
                                                      "int32_t", "uint32_t", "__int128", "string"};
        const Token& name = t_[j];
        if (name.kind != Kind::Identifier || keywords().count(name.text) ||
            type_words().count(name.text))
            return "";
        // These are the tokens that can follow a declared name, ':' being for a range-based for.
        // The caller must make sure that token j + 1 exists.
        const Token& next = t_[j + 1];
        if (!(next.is("=") || next.is(";") || next.is(",") || next.is("[") || next.is(")") ||
              next.is(":") || next.is("{")))
            return "";
        std::string type;
        size_t k = j;
        // Collects the type backwards: for `const unsigned long long x` it grows from "long" to
        // "long long" to "unsigned long long". `const`, `static` and `constexpr` are passed
        // without being added, so `const int a` and `int b` have equal types.
        while (k > 0 && t_[k - 1].kind == Kind::Identifier &&
               (scalars.count(t_[k - 1].text) || t_[k - 1].word("const") ||
                t_[k - 1].word("static") || t_[k - 1].word("constexpr") || t_[k - 1].word("std"))) {
            --k;
            if (scalars.count(t_[k].text)) type = t_[k].text + (type.empty() ? "" : " ") + type;
        }
        if (k > 0 && t_[k - 1].is("::") && k > 1 && t_[k - 2].word("std")) --k;
        // A `*` or `&` before the name stops the walk at once, so pointers and references are not
        // taken as scalars.
        if (type.empty()) return "";
        if (next.is("[")) type += "[]";
        return type;
    }

    // The last token where the name declared at j is seen: its block's end,
    // a for loop's or a function's body's end for those declared in its parentheses.
    size_t scope_end(size_t j) const {
        // A name outside all brackets is seen to the end of the source, shown by n_.
        size_t p = enclosing_[j];
        if (p >= n_) return n_;
        if (t_[p].is("(") && match_[p] + 1 < n_) {
            size_t b = match_[p] + 1;
            while (b < n_ && (t_[b].word("const") || t_[b].word("noexcept") ||
                              t_[b].word("mutable") || t_[b].word("override")))
                ++b;
            if (b < n_ && t_[b].is("{")) return match_[b];
            // The body is a single statement without braces, or there is none as in a prototype.
            // The scope then ends at the next semicolon that is not inside brackets.
            for (; b < n_ && !t_[b].is(";"); ++b)
                if (opens(b) && match_[b] < n_) b = match_[b];
            return b;
        }
        return match_[p];
    }

    // The brace at b opens a function's or a lambda's body (not a block of
    // an if, a loop or a switch).
    bool function_body(size_t b) const {
        if (b >= n_ || !t_[b].is("{") || b == 0) return false;
        // Steps back over the words that may stand between the parameter list and the brace, as in
        // `f() const {`.
        size_t p = b - 1;
        while (p > 0 && (t_[p].word("const") || t_[p].word("noexcept") || t_[p].word("mutable") ||
                         t_[p].word("override")))
            --p;
        if (t_[p].is("]")) return true;  // a lambda without parameters
        if (!t_[p].is(")") || match_[p] >= n_ || match_[p] == 0) return false;
        // The word before the brackets tells a function's `f(...) {` from the `if (...) {` of a
        // block.
        const Token& before = t_[match_[p] - 1];
        return !(before.word("if") || before.word("for") || before.word("while") ||
                 before.word("switch") || before.word("catch"));
    }

    // A && or || between two operands (not `T&& x`, a reference to a type).
    bool logical_at(size_t i) const {
        // The operand test alone would accept `size_t&& x` and `string&& s`, as neither word is in
        // keywords(). Type words and `string` are therefore refused by name.
        if (!binary_at(i) || after_operator(i)) return false;
        const Token& p = t_[i - 1];
        return !(p.is(">") && angle_[i - 1]) && !type_words().count(p.text) && p.text != "string";
    }

    bool after_operator(size_t i) const { return i > 0 && t_[i - 1].word("operator"); }

    // The source text of tokens a..b, as written (shortened when long).
    std::string text(size_t a, size_t b) const {
        // For descriptions only. Runs of blanks and line breaks shrink to one space and the result
        // is at most 60 characters, 57 plus "...", so it must not be used as replacement text.
        std::string s = src_.substr(t_[a].begin, t_[b].end - t_[a].begin);
        std::string r;
        for (char c : s) {
            bool space = c == '\n' || c == '\t' || c == ' ';
            if (space && (r.empty() || r.back() == ' ')) continue;
            r += space ? ' ' : c;
        }
        if (r.size() > 60) r = r.substr(0, 57) + "...";
        return r;
    }

    void swap_token(const char* op, size_t i, const std::string& to) {
        add(op, t_[i].line, "`" + t_[i].text + "` -> `" + to + "`", {{t_[i].begin, t_[i].end, to}});
    }

    // The single way into out_. Operators need not care about repeats or edits without effect, as
    // both are dropped here.
    void add(const std::string& op, int line, const std::string& what, std::vector<Edit> edits) {
        Mutant m;
        m.op = op;
        m.line = line;
        m.what = what;
        m.edits = std::move(edits);
        m.source = apply(src_, m.edits);
        // Compares whole texts, so two different edits with the same outcome count as one mutant,
        // kept under the operator that came first.
        if (m.source == src_ || !seen_.insert(m.source).second) return;
        out_.push_back(std::move(m));
    }

    // Token offsets and edits refer to this text.
    const std::string& src_;
    // `t_` holds the tokens left after the attributes are dropped; the tables below are indexed by
    // position in it and have n_ entries, except starts_, which is a sorted list of positions.
    std::vector<Token> t_;
    size_t n_;
    std::vector<size_t> match_, enclosing_, starts_;
    std::vector<bool> angle_, code_;
    std::unordered_set<std::string> seen_;
    std::vector<Mutant> out_;
};

}  // namespace

std::string Mutant::describe() const {
    return "line " + std::to_string(line) + " " + op + " " + what;
}

// The order matches the table in make_mutants(), and a new operator has to be entered in both.
const std::vector<std::string>& operator_names() {
    static const std::vector<std::string> names = {
        "arith",    "compare",    "logic",    "clause", "ternary", "init",
        "constant", "loop-bound", "while-if", "negate", "index",   "narrow",
        "jump",     "remove",     "modulus",  "table",  "swap"};
    return names;
}

// Offsets refer to the original source and not to a partly edited one, so edits can be given in
// any order. They must not overlap: each has to begin at or after the end of the one before,
// otherwise the unsigned length below wraps round.
std::string apply(const std::string& source, std::vector<Edit> edits) {
    // A stable sort keeps the given order for two insertions at the same place.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    size_t at = 0;
    for (const auto& e : edits) {
        // Copies the untouched text up to the edit, then its replacement. For `a<n` with "(" at 2
        // and ") + 1" at 3 it builds `a<`, `(`, `n`, `) + 1`.
        out.append(source, at, e.begin - at);
        out += e.text;
        at = e.end;
    }
    out.append(source, at, std::string::npos);
    return out;
}

std::vector<Mutant> make_mutants(const std::string& source, const std::vector<std::string>& ops) {
    Maker m(source);
    auto wanted = [&](const char* name) {
        // An empty list means all operators. A name that matches none is ignored without an error,
        // and the order of `ops` has no effect.
        return ops.empty() || std::find(ops.begin(), ops.end(), name) != ops.end();
    };
    // In the order of operator_names(): a mutant two operators make is the first one's.
    using Op = void (Maker::*)();
    static const std::vector<std::pair<const char*, Op>> ops_in_order = {
        {"arith", &Maker::arith},       {"compare", &Maker::compare},
        {"logic", &Maker::logic},       {"clause", &Maker::clause},
        {"ternary", &Maker::ternary},   {"init", &Maker::init},
        {"constant", &Maker::constant}, {"loop-bound", &Maker::loop_bound},
        {"while-if", &Maker::while_if}, {"negate", &Maker::negate},
        {"index", &Maker::index},       {"narrow", &Maker::narrow},
        {"jump", &Maker::jump},         {"remove", &Maker::remove},
        {"modulus", &Maker::modulus},   {"table", &Maker::table},
        {"swap", &Maker::swap}};
    for (const auto& [name, op] : ops_in_order)
        if (wanted(name)) (m.*op)();
    return m.take();
}

std::vector<Mutant> choose(std::vector<Mutant> all, size_t limit, uint64_t seed) {
    // A limit of 0 means no limit.
    if (limit == 0 || limit >= all.size()) return all;
    std::vector<size_t> order(all.size());
    // Indices are shuffled instead of the mutants themselves, so that the original order can be
    // restored afterwards.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    uint64_t state = seed;
    auto next = [&] {  // splitmix64: the same choice on every machine
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    // A Fisher-Yates shuffle: position i - 1 is swapped with one from 0 to i - 1. It covers the
    // whole list before the cut, so with the same seed and input a smaller limit picks a subset of
    // what a larger one picks.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[next() % i]);
    order.resize(limit);
    // Puts the chosen indices back in order: a cut that left 7, 2 and 5 returns mutants 2, 5 and
    // 7.
    std::sort(order.begin(), order.end());
    std::vector<Mutant> out;
    // Moving is sound because each index occurs once in `order`.
    for (size_t i : order) out.push_back(std::move(all[i]));
    return out;
}

}  // namespace mutate
