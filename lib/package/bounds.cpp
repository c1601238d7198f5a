#include "bounds.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "generators/random.h"

namespace package {
namespace {

struct Seen {
    long long lo, hi, least, largest;
    unsigned long long plus = 0, minus = 0;  // the orders reached, as the validator writes them
};

struct Variable {
    std::string name;
    long long lo = 0, hi = 0;        // as the validator states them (the widest over the cases)
    bool bounds_vary = false;        // they depend on the instance (1..n)
    std::string lower_at, upper_at;  // the first case that reaches each, "" for none
    bool orders_reported = false;    // some case reports its orders (older validators do not)
    std::string plus_at[64], minus_at[64];  // per order, the first case that reaches it
    // Edges: the first case whose value meets lo + 1 and hi - 1 (its own
    // bounds), and each special value (10^k, 2^k, one below, negatives).
    std::string near_at[2];
    std::map<long long, std::string> special_at;
};

// A list's count variable: per small count, the first case whose list held
// that many values not all equal, and whether some case held it at all.
struct List {
    std::string count;
    long long from = 0, to = -1;  // the small counts (the widest over the cases)
    std::map<long long, std::string> unequal_at;
    std::map<long long, bool> held;
};

// An order of magnitude: 0 (bit 0), or |value| in 10^k..10^(k+1)-1 (bit k+1),
// of the negatives or not.
struct Order {
    bool negative;
    int bit;
};

// 10^k, and the largest value of order k, within 64 signed bits.
long long power(int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}
long long order_top(int k) {
    return k < 18 ? power(k + 1) - 1 : std::numeric_limits<long long>::max();
}

std::string order_name(const Order& o) {
    if (o.bit == 0) return "0";
    const int k = o.bit - 1;
    std::string r = k < 3 ? std::to_string(power(k)) : "10^" + std::to_string(k);
    return o.negative ? "-" + r : r;
}

// The values of the order that lie in lo..hi, as "a..b" (or "a" alone).
std::string order_values(const Order& o, long long lo, long long hi) {
    long long a = 0, b = 0;
    if (o.bit > 0) {
        const int k = o.bit - 1;
        a = o.negative ? -order_top(k) : power(k);
        b = o.negative ? -power(k) : order_top(k);
    }
    a = std::max(a, lo);
    b = std::min(b, hi);
    return a == b ? std::to_string(a) : std::to_string(a) + ".." + std::to_string(b);
}

// The orders that values in lo..hi can have, the negatives first, from the
// largest |value| down, then 0, then the positives up.
std::vector<Order> orders_within(long long lo, long long hi) {
    std::vector<Order> r;
    for (int k = 18; k >= 0; --k)
        if (lo <= -power(k) && hi >= -order_top(k)) r.push_back({true, k + 1});
    if (lo <= 0 && hi >= 0) r.push_back({false, 0});
    for (int k = 0; k <= 18; ++k)
        if (hi >= power(k) && lo <= order_top(k)) r.push_back({false, k + 1});
    return r;
}

// Whether x is 2^k, 2^k - 1, 10^k or 10^k - 1, or the negative of one.
bool special_edge(long long x) {
    const unsigned long long m =
        x < 0 ? 0 - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    if ((m & (m - 1)) == 0 || (m & (m + 1)) == 0) return true;
    for (unsigned long long p = 1;; p *= 10) {  // p stops at 10^19 > 2^63 >= m
        if (m == p || m + 1 == p) return true;
        if (p > m) return false;
    }
}

// Whether an edge's label is a number (not "its lower bound"), and which.
bool numeric(const std::string& label, long long& x) {
    size_t used = 0;
    try {
        x = std::stoll(label, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == label.size();
}

// Text as one cell of a Markdown table: a | would end the cell.
std::string table_cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

// The edges of each variable's range (gen::detail::edges: the bounds and their
// neighbours, inside them 10^k - 1, 10^k, 2^k - 1, 2^k and their negatives),
// each with the first case whose value meets it, and one warning per variable
// naming the edges no case meets. Where the bounds depend on the instance, each
// instance's own bounds and their neighbours stand for those of the widest.
// `order`: each case's place, to tell the first of two.
void edges_section(const std::vector<Variable>& vars, const std::map<std::string, size_t>& order,
                   const std::vector<EdgesLeft>& left, std::ostringstream& md,
                   std::vector<std::string>& warnings) {
    md << "\nEdges: per variable, each edge its range holds (its bounds and their neighbours; "
          "inside it 10^k - 1, 10^k, 2^k - 1 and 2^k, and their negatives) with the first case "
          "whose value meets it, the edges no case meets, and those of them the test plan "
          "leaves on purpose, with its reason.\n\n"
          "| variable | bounds | reached in | not reached | left, and why |\n"
          "|---|---|---|---|---|\n";
    auto first = [&order](const std::string& a, const std::string& b) {
        if (a.empty() || b.empty()) return a.empty() ? b : a;
        return order.at(a) <= order.at(b) ? a : b;
    };
    for (const auto& v : vars) {
        std::vector<std::pair<std::string, std::string>> edges;  // (edge, first case)
        auto special = [&v](long long x) {
            auto it = v.special_at.find(x);
            return it == v.special_at.end() ? std::string() : it->second;
        };
        if (v.bounds_vary) {
            edges.push_back({"its lower bound", v.lower_at});
            edges.push_back({"its lower bound + 1", v.near_at[0]});
            edges.push_back({"its upper bound - 1", v.near_at[1]});
            edges.push_back({"its upper bound", v.upper_at});
        }
        for (__int128 e : gen::detail::edges(v.lo, v.hi)) {
            const long long x = static_cast<long long>(e);
            if (v.bounds_vary && !special_edge(x)) continue;  // a bound of the widest range
            std::string at = special(x);
            if (!v.bounds_vary) {
                if (x == v.lo) at = first(at, v.lower_at);
                if (x == v.hi) at = first(at, v.upper_at);
                if (x == v.lo + 1) at = first(at, v.near_at[0]);
                if (x == v.hi - 1) at = first(at, v.near_at[1]);
            }
            edges.push_back({std::to_string(x), at});
        }
        // Per entry of `left` for this variable, the missed edges it covers (the
        // first entry that covers an edge takes it).
        std::vector<std::pair<const EdgesLeft*, std::string>> covered;
        for (const auto& l : left)
            if (l.variable == v.name) covered.push_back({&l, ""});
        std::string reached, missed;
        for (const auto& [edge, at] : edges) {
            if (!at.empty()) {
                reached += (reached.empty() ? "" : ", ") + edge + ": " + at;
                continue;
            }
            auto by = std::find_if(covered.begin(), covered.end(), [&edge](const auto& c) {
                long long x = 0;
                return numeric(edge, x) && x >= c.first->from;
            });
            if (by != covered.end())
                by->second += (by->second.empty() ? "" : ", ") + edge;
            else
                missed += (missed.empty() ? "" : ", ") + edge;
        }
        std::string left_text;
        for (const auto& [l, list] : covered)
            if (!list.empty())
                left_text += (left_text.empty() ? "" : "; ") + list + ": " + table_cell(l->reason);
        const std::string bounds = std::to_string(v.lo) + ".." + std::to_string(v.hi) +
                                   (v.bounds_vary ? " (by instance)" : "");
        md << "| " << v.name << " | " << bounds << " | " << (reached.empty() ? "none" : reached)
           << " | " << (missed.empty() ? "" : "**" + missed + "**") << " | " << left_text << " |\n";
        if (!missed.empty())
            warnings.push_back("bounds: no secret case reaches the edges " + missed + " of " +
                               v.name + " (" + bounds + ")");
    }
    for (const auto& l : left)
        if (std::none_of(vars.begin(), vars.end(),
                         [&l](const Variable& v) { return v.name == l.variable; }))
            warnings.push_back("bounds: edges of " + l.variable +
                               " are left, but the validator reports no such variable");
}

}  // namespace

BoundsCoverage bounds_coverage(const std::vector<CaseBounds>& cases,
                               const std::vector<EdgesLeft>& left) {
    std::vector<Variable> vars;
    std::map<std::string, size_t> index;
    std::vector<List> lists;
    std::map<std::string, size_t> list_index;
    // Per case, per variable: what it reached.
    std::vector<std::map<size_t, Seen>> per_case(cases.size());
    for (size_t c = 0; c < cases.size(); ++c) {
        std::istringstream lines(cases[c].report);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream w(line);
            Seen s;
            std::string name;
            if (line.rfind("list ", 0) == 0) {
                // "list <from> <to> <held> <unequal> <count>": bit k of each
                // mask for the count from + k.
                std::string word;
                long long from, to;
                unsigned long long held, unequal;
                if (!(w >> word >> from >> to >> held >> unequal) || from > to || to - from > 63)
                    continue;
                std::getline(w >> std::ws, name);
                auto [it, fresh] = list_index.emplace(name, lists.size());
                if (fresh) {
                    lists.emplace_back();
                    lists.back().count = name;
                    lists.back().from = from;
                    lists.back().to = to;
                }
                List& l = lists[it->second];
                l.from = std::min(l.from, from);
                l.to = std::max(l.to, to);
                for (long long k = 0; k <= to - from; ++k) {
                    if (held >> k & 1) l.held[from + k] = true;
                    if ((unequal >> k & 1) && l.unequal_at[from + k].empty())
                        l.unequal_at[from + k] = cases[c].label;
                }
                continue;
            }
            if (line.rfind("edges ", 0) == 0) {
                // "edges <near> <count> <value>... <name>" (validation.h's write_edges),
                // after the variable's own line.
                std::string word;
                unsigned near;
                size_t count;
                if (!(w >> word >> near >> count) || count > 512) continue;
                std::vector<long long> values(count);
                bool whole = true;
                for (auto& x : values) whole = whole && static_cast<bool>(w >> x);
                std::getline(w >> std::ws, name);
                auto it = index.find(name);
                if (!whole || it == index.end()) continue;
                Variable& v = vars[it->second];
                for (int b = 0; b < 2; ++b)
                    if ((near >> b & 1) && v.near_at[b].empty()) v.near_at[b] = cases[c].label;
                for (long long x : values)
                    if (v.special_at[x].empty()) v.special_at[x] = cases[c].label;
                continue;
            }
            if (!(w >> s.lo >> s.hi >> s.least >> s.largest)) continue;
            // The orders stand before the name, which never begins with a
            // digit; a line without them is an older validator's.
            const bool orders = std::isdigit((w >> std::ws).peek()) && (w >> s.plus >> s.minus);
            std::getline(w >> std::ws, name);
            auto [it, fresh] = index.emplace(name, vars.size());
            if (fresh) {
                vars.emplace_back();
                vars.back().name = name;
                vars.back().lo = s.lo;
                vars.back().hi = s.hi;
            }
            Variable& v = vars[it->second];
            if (orders) v.orders_reported = true;
            if (s.lo != v.lo || s.hi != v.hi) v.bounds_vary = true;
            if (s.lo < v.lo) v.lo = s.lo;
            if (s.hi > v.hi) v.hi = s.hi;
            per_case[c][it->second] = s;
        }
    }
    // A bound is reached where the case's own bound is met (1..n: the value n).
    for (size_t c = 0; c < cases.size(); ++c)
        for (const auto& [i, s] : per_case[c]) {
            if (s.least == s.lo && vars[i].lower_at.empty()) vars[i].lower_at = cases[c].label;
            if (s.largest == s.hi && vars[i].upper_at.empty()) vars[i].upper_at = cases[c].label;
            for (int bit = 0; bit < 64; ++bit) {
                if ((s.plus >> bit & 1) && vars[i].plus_at[bit].empty())
                    vars[i].plus_at[bit] = cases[c].label;
                if ((s.minus >> bit & 1) && vars[i].minus_at[bit].empty())
                    vars[i].minus_at[bit] = cases[c].label;
            }
        }

    BoundsCoverage out;
    std::ostringstream md;
    md << "## Bounds\n\nPer bounded variable of the validator, over the secret cases: the "
          "first case that reaches its lower and its upper bound (a bound that depends on the "
          "instance, such as 1..n, is reached where the value meets that instance's own).\n\n"
          "| variable | bounds | lower reached in | upper reached in |\n|---|---|---|---|\n";
    auto bound_text = [](const Variable& v) {
        return std::to_string(v.lo) + ".." + std::to_string(v.hi) +
               (v.bounds_vary ? " (by instance)" : "");
    };
    for (const auto& v : vars) {
        md << "| " << v.name << " | " << bound_text(v) << " | "
           << (v.lower_at.empty() ? "**not reached**" : v.lower_at) << " | "
           << (v.upper_at.empty() ? "**not reached**" : v.upper_at) << " |\n";
        if (v.lower_at.empty())
            out.warnings.push_back("bounds: no secret case reaches the lower bound of " + v.name +
                                   " (" + bound_text(v) + ")");
        if (v.upper_at.empty())
            out.warnings.push_back("bounds: no secret case reaches the upper bound of " + v.name +
                                   " (" + bound_text(v) + ")");
    }
    if (vars.size() > 1) {
        md << "\nCombined extremes: the first variable, " << vars[0].name
           << ", at its upper bound together with each other variable at its bounds.\n\n"
              "| together | lower | upper |\n|---|---|---|\n";
        for (size_t i = 1; i < vars.size(); ++i) {
            std::string lower, upper;
            for (size_t c = 0; c < cases.size(); ++c) {
                auto first = per_case[c].find(0), other = per_case[c].find(i);
                if (first == per_case[c].end() || other == per_case[c].end()) continue;
                if (first->second.largest != first->second.hi) continue;
                if (lower.empty() && other->second.least == other->second.lo)
                    lower = cases[c].label;
                if (upper.empty() && other->second.largest == other->second.hi)
                    upper = cases[c].label;
            }
            md << "| " << vars[0].name << " largest, " << vars[i].name << " | "
               << (lower.empty() ? "not reached" : lower) << " | "
               << (upper.empty() ? "not reached" : upper) << " |\n";
        }
    }
    if (vars.empty()) md << "| (the validator reports no bounded variable) | | | |\n";
    if (!vars.empty()) {
        md << "\nOrders of magnitude: per variable, each order its bounds allow (0; 1 for 1..9; "
              "10 for 10..99; 100; 10^3 and up; the negatives apart) with the first case whose "
              "value has it, and the orders no case reaches.\n\n"
              "| variable | bounds | reached in | not reached |\n|---|---|---|---|\n";
        for (const auto& v : vars) {
            md << "| " << v.name << " | " << bound_text(v) << " | ";
            if (!v.orders_reported) {
                md << "(not reported by this validator) | |\n";
                continue;
            }
            std::string reached, missed;
            for (const Order& o : orders_within(v.lo, v.hi)) {
                const std::string& at = o.negative ? v.minus_at[o.bit] : v.plus_at[o.bit];
                if (!at.empty()) {
                    reached += (reached.empty() ? "" : ", ") + order_name(o) + ": " + at;
                    continue;
                }
                missed += (missed.empty() ? "" : ", ") + order_name(o);
                out.warnings.push_back("bounds: no secret case reaches the order " + order_name(o) +
                                       " of " + v.name + " (" + order_values(o, v.lo, v.hi) +
                                       ", within " + bound_text(v) + ")");
            }
            md << (reached.empty() ? "none" : reached) << " | "
               << (missed.empty() ? "" : "**" + missed + "**") << " |\n";
        }
    }
    if (!vars.empty()) {
        std::map<std::string, size_t> order;
        for (size_t c = 0; c < cases.size(); ++c) order.emplace(cases[c].label, c);
        edges_section(vars, order, left, md, out.edge_warnings);
    }
    if (!lists.empty()) {
        md << "\nSmall counts with unequal values: per list, by its count variable, each of "
              "the three smallest counts from 2 up that its bounds allow with the first case "
              "whose list has that many values not all equal, and the counts no case has so "
              "(those some case has with equal values only are marked).\n\n"
              "| count | small counts | reached in | not reached |\n|---|---|---|---|\n";
        for (auto& l : lists) {
            std::string reached, missed;
            for (long long n = l.from; n <= l.to; ++n) {
                const std::string& at = l.unequal_at[n];
                if (!at.empty()) {
                    reached += (reached.empty() ? "" : ", ") + std::to_string(n) + ": " + at;
                    continue;
                }
                missed += (missed.empty() ? "" : ", ") + std::to_string(n) +
                          (l.held[n] ? " (equal values only)" : "");
                out.warnings.push_back("bounds: no secret case has " + l.count + " = " +
                                       std::to_string(n) + " with unequal values");
            }
            md << "| " << l.count << " | "
               << (l.from == l.to ? std::to_string(l.from)
                                  : std::to_string(l.from) + ".." + std::to_string(l.to))
               << " | " << (reached.empty() ? "none" : reached) << " | "
               << (missed.empty() ? "" : "**" + missed + "**") << " |\n";
        }
    }
    out.markdown = md.str();
    return out;
}

}  // namespace package
