#include "coverage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "manifest/io.h"
#include "mutate/lexer.h"
#include "mutate/measure.h"
#include "mutate/results.h"
#include "package/files.h"
#include "package/judge.h"
#include "process/process.h"

namespace fs = std::filesystem;

namespace mutate {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The tokens with their bracket partners and the innermost brace block
// around each, which the rule reads statements by.
class Tokens {
  public:
    explicit Tokens(const std::string& source) : t_(code_tokens(source)) {
        size_t n = t_.size();
        match_.assign(n, kNone);
        block_.assign(n, kNone);
        std::vector<size_t> open, braces;
        for (size_t i = 0; i < n; ++i) {
            block_[i] = braces.empty() ? kNone : braces.back();
            if (is(i, "(") || is(i, "[") || is(i, "{")) {
                open.push_back(i);
                if (is(i, "{")) braces.push_back(i);
            } else if ((is(i, ")") || is(i, "]") || is(i, "}")) && !open.empty()) {
                match_[i] = open.back();
                match_[open.back()] = i;
                if (is(open.back(), "{") && !braces.empty()) braces.pop_back();
                open.pop_back();
            }
        }
    }

    size_t size() const { return t_.size(); }
    const Token& operator[](size_t i) const { return t_[i]; }
    bool is(size_t i, const char* p) const { return i < t_.size() && t_[i].is(p); }
    bool word(size_t i, const char* w) const { return i < t_.size() && t_[i].word(w); }
    size_t match(size_t i) const { return match_[i]; }
    size_t block(size_t i) const { return block_[i]; }

    // Past the attributes and qualifiers after a parameter list's `)`.
    size_t past_qualifiers(size_t i) const {
        while (i < t_.size()) {
            if (word(i, "__attribute__") && is(i + 1, "(") && match(i + 1) != kNone)
                i = match(i + 1) + 1;
            else if (word(i, "const") || word(i, "noexcept") || word(i, "override"))
                ++i;
            else
                break;
        }
        return i;
    }

    // The first token of the statement that holds token i, heads of if,
    // else, for, while and switch that lead it included.
    size_t headed_start(size_t i) const {
        size_t s = i;
        while (s > 0 && !is(s - 1, ";") && !is(s - 1, "{") && !is(s - 1, "}")) --s;
        return s;
    }

    // The same past those heads.
    size_t statement_start(size_t i) const {
        size_t s = headed_start(i);
        for (;;) {
            if ((word(s, "if") || word(s, "while") || word(s, "for") || word(s, "switch")) &&
                is(s + 1, "(") && match(s + 1) != kNone && match(s + 1) < i)
                s = match(s + 1) + 1;
            else if ((word(s, "else") || word(s, "do")) && s < i)
                ++s;
            else
                break;
        }
        return s;
    }

    // The `;` (or the block's end) that ends the statement holding token i.
    size_t statement_end(size_t i) const {
        size_t j = i;
        while (j < t_.size() && !is(j, ";") && !is(j, "}")) {
            if ((is(j, "(") || is(j, "[") || is(j, "{")) && match(j) != kNone) j = match(j);
            ++j;
        }
        return std::min(j, t_.size() - 1);
    }

  private:
    std::vector<Token> t_;
    std::vector<size_t> match_, block_;
};

// The name a [[noreturn]] at token i declares: the first name called with
// a parameter list after it (attributes skipped).
std::string noreturn_name(const Tokens& t, size_t i) {
    for (size_t j = i; j < t.size() && !t.is(j, ";") && !t.is(j, "{"); ++j) {
        if (t.word(j, "__attribute__") && t.is(j + 1, "(") && t.match(j + 1) != kNone) {
            j = t.match(j + 1);
            continue;
        }
        if (t[j].kind == Token::Kind::Identifier && t.is(j + 1, "(")) return t[j].text;
    }
    return "";
}

// Whether the expression of tokens [a, b) is a non-zero exit status: a
// non-zero integer (negated or in parentheses too) or EXIT_FAILURE.
bool failing_status(const Tokens& t, size_t a, size_t b) {
    while (a + 1 < b && t.is(a, "(") && t.match(a) == b - 1) {
        ++a;
        --b;
    }
    if (a < b && t.is(a, "-")) ++a;
    if (b - a == 3 && t.word(a, "std") && t.is(a + 1, "::")) a += 2;
    if (b != a + 1) return false;
    if (t[a].kind == Token::Kind::Number) return std::strtoull(t[a].text.c_str(), nullptr, 0) != 0;
    return t.word(a, "EXIT_FAILURE");
}

bool is_stderr(const Tokens& t, size_t i) {
    return t.word(i, "stderr") || t.word(i, "cerr") || t.word(i, "clog") ||
           (t.word(i, "perror") && t.is(i + 1, "("));
}

}  // namespace

bool Coverage::reaches(int line) const {
    return std::none_of(unexecuted.begin(), unexecuted.end(),
                        [&](const Line& l) { return l.number == line; });
}

std::set<int> refusal_lines(const std::string& source) {
    Tokens t(source);
    const size_t n = t.size();
    std::set<std::string> names = {"fail", "die", "fatal", "panic", "refuse"};
    for (size_t i = 0; i + 2 < n; ++i)
        if (t.is(i, "[") && t.is(i + 1, "[") && t.word(i + 2, "noreturn") && t.match(i) != kNone)
            if (std::string name = noreturn_name(t, t.match(i) + 1); !name.empty())
                names.insert(name);
    std::set<int> lines;
    auto mark = [&](size_t a, size_t b) {
        for (int l = t[a].line; l <= t[b].line; ++l) lines.insert(l);
    };
    // main's body, for its returns.
    size_t main_open = kNone;
    for (size_t i = 0; i + 1 < n && main_open == kNone; ++i)
        if (t.word(i, "main") && t.is(i + 1, "(") && t.match(i + 1) != kNone) {
            size_t b = t.past_qualifiers(t.match(i + 1) + 1);
            if (t.is(b, "{") && t.match(b) != kNone) main_open = b;
        }
    // The refusal statements, and the blocks that hold one, by its first
    // (a statement under an if or a loop with no braces is a block of its own).
    std::map<size_t, size_t> leaving;
    auto refusal = [&](size_t i) {
        size_t s = t.statement_start(i);
        mark(s, t.statement_end(i));
        if (s == t.headed_start(i)) leaving.emplace(t.block(i), i);
    };
    for (size_t i = 0; i < n; ++i) {
        const Token& k = t[i];
        if (k.kind != Token::Kind::Identifier) continue;
        bool member = i > 0 && (t.is(i - 1, ".") || t.is(i - 1, "->"));
        if (names.count(k.text) && t.is(i + 1, "(") && t.match(i + 1) != kNone && !member) {
            size_t b = t.past_qualifiers(t.match(i + 1) + 1);
            if (t.is(b, "{") && t.match(b) != kNone)  // the error function's own body
                mark(t.statement_start(i), t.match(b));
            else
                refusal(i);  // a call (a declaration holds no code a run could execute)
            continue;
        }
        if (member || !t.is(i + 1, "(") || t.match(i + 1) == kNone) {
            if (k.text == "return" && main_open != kNone && i > main_open &&
                i < t.match(main_open) && failing_status(t, i + 1, t.statement_end(i)))
                refusal(i);
            continue;
        }
        if (k.text == "abort" || k.text == "terminate") refusal(i);
        if (k.text == "exit" || k.text == "_Exit" || k.text == "quick_exit") {
            bool success =
                t.match(i + 1) == i + 3 && (t[i + 2].text == "0" || t.word(i + 2, "EXIT_SUCCESS"));
            if (!success) refusal(i);
        }
    }
    // A block that comes to a refusal with no jump out before it is a
    // refusal path whole (what leads to the diagnostic: errno kept, a
    // last check); a write to stderr is one where its block leaves by one.
    for (const auto& [open, first] : leaving) {
        if (open == kNone || t.match(open) == kNone) continue;
        bool jumps = false;
        for (size_t k = open + 1; k < first; ++k)
            jumps = jumps || t.word(k, "return") || t.word(k, "break") || t.word(k, "continue") ||
                    t.word(k, "goto");
        if (!jumps && open + 1 < t.match(open)) mark(open + 1, t.match(open));
    }
    for (size_t i = 0; i < n; ++i)
        if (is_stderr(t, i) && leaving.count(t.block(i)))
            mark(t.statement_start(i), t.statement_end(i));
    return lines;
}

std::map<int, long> line_counts(const std::string& gcov_json, const std::string& file_name) {
    std::map<int, long> counts;
    auto j = nlohmann::json::parse(gcov_json);
    for (const auto& f : j.at("files")) {
        const std::string name = f.at("file").get<std::string>();
        bool ours = name == file_name || (name.size() > file_name.size() &&
                                          name.compare(name.size() - file_name.size(),
                                                       file_name.size(), file_name) == 0 &&
                                          name[name.size() - file_name.size() - 1] == '/');
        if (!ours) continue;
        for (const auto& l : f.at("lines"))
            counts[l.at("line_number").get<int>()] += l.at("count").get<long>();
    }
    return counts;
}

void mark_unreached(std::vector<Entry>& entries, const std::map<std::string, Coverage>& coverage) {
    for (auto& e : entries) {
        auto at = coverage.find(e.solver);
        e.unreached = at != coverage.end() && !at->second.reaches(e.m.line);
    }
}

namespace {

// The coverage build: the first judge's language and standard, no
// optimisation (each line's code stays its own), GCC's counters.
package::Compiler coverage_compiler(const Data& d) {
    package::Compiler c{"coverage", {}, false};
    const auto& flags = package::judge_compilers(d.format).front().flags;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == "-x" && i + 1 < flags.size()) {
            c.flags.insert(c.flags.end(), {flags[i], flags[i + 1]});
            ++i;
        } else if (flags[i].rfind("-std=", 0) == 0) {
            c.flags.push_back(flags[i]);
        }
    }
    c.flags.insert(c.flags.end(), {"-O0", "--coverage"});
    return c;
}

// One solver's measure in progress.
struct Measured {
    std::string name, source, key;
    Coverage* result = nullptr;
    fs::path dir, binary, gcno;
    std::string failure;  // the first thing that kept it from being measured
    std::map<int, long> counts;
    std::mutex lock;
    void failed(const std::string& why) {
        std::lock_guard<std::mutex> g(lock);
        if (failure.empty()) failure = why;
    }
    bool ok() {
        std::lock_guard<std::mutex> g(lock);
        return failure.empty();
    }
};

// The lines with code that no run executed, classified.
void conclude(Measured& m) {
    std::vector<std::string> text;
    std::istringstream in(m.source);
    for (std::string l; std::getline(in, l);) text.push_back(l);
    std::set<int> refusal = refusal_lines(m.source);
    Coverage& c = *m.result;
    c.measured = true;
    for (const auto& [line, count] : m.counts) {
        if (count != 0 || line < 1) continue;
        std::string t = static_cast<size_t>(line) <= text.size() ? text[line - 1] : "";
        t.erase(0, t.find_first_not_of(" \t"));
        c.unexecuted.push_back({line, t, refusal.count(line) > 0});
    }
}

}  // namespace

std::map<std::string, Coverage> measure_coverage(
    const std::vector<std::pair<std::string, std::string>>& solvers, const Data& d, bool files,
    int jobs, const Cache& cache, const std::string& gxx, const std::string& gxx_id,
    const fs::path& dir, const std::function<bool()>& stopped, long& cached) {
    std::map<std::string, Coverage> out;
    cached = 0;
    const std::string gcov = proc::find_program("gcov");
    if (gcov.empty()) {
        for (const auto& s : solvers) out[s.first].why_not = "no gcov on the PATH";
        return out;
    }
    const package::Compiler compiler = coverage_compiler(d);
    std::string base = "coverage 1\n" + gxx_id + "\n" + gcov + " " + file_digest(gcov) + "\n" +
                       compiler.command() + "\n" + (files ? "files\n" : "stdio\n");
    for (const auto& c : d.cases) base += digest(c.input) + "\n";
    std::vector<std::unique_ptr<Measured>> todo;
    for (const auto& [name, source] : solvers) {
        std::string key = digest(base + name + "\n" + source);
        if (auto kept = cache.coverage(key)) {
            try {
                out[name] = coverage_of(*kept);
                ++cached;
                continue;
            } catch (const std::exception&) {  // a damaged file is measured again
            }
        }
        auto m = std::make_unique<Measured>();
        m->name = name;
        m->source = source;
        m->key = key;
        m->result = &out[name];
        m->dir = fs::absolute(dir / ("coverage-" + name));
        todo.push_back(std::move(m));
    }

    package::parallel_for(todo.size(), jobs, [&](size_t i) {
        Measured& m = *todo[i];
        if (stopped()) return;
        fs::create_directories(m.dir);
        fs::path source = m.dir / (m.name + ".cpp");
        package::write_text(source.string(), m.source);
        m.binary = m.dir / m.name;
        std::string error =
            package::compile_with(gxx, compiler, {source.string()}, m.binary.string());
        if (!error.empty()) return m.failed("its coverage build fails: " + error.substr(0, 200));
        for (const auto& f : fs::directory_iterator(m.dir))
            if (f.path().extension() == ".gcno") m.gcno = f.path();
        if (m.gcno.empty()) m.failed("its coverage build leaves no .gcno file");
    });

    // Each solver's cases in `chunks` shares, each share run one case after
    // another with a .gcda folder of its own (GCOV_PREFIX), the shares'
    // counts summed: no two runs ever merge into one file at once.
    const size_t chunks = std::max<size_t>(1, std::min<size_t>(jobs, d.cases.size()));
    const double cap = std::max(1.0, std::ceil(d.time_limit));
    package::parallel_for(todo.size() * chunks, jobs, [&](size_t task) {
        Measured& m = *todo[task / chunks];
        size_t chunk = task % chunks;
        if (stopped() || !m.ok()) return;
        fs::path prefix = m.dir / ("run-" + std::to_string(chunk));
        fs::create_directories(prefix);
        size_t strip = 0;
        for (const auto& part : m.dir.relative_path()) strip += !part.empty();
        for (size_t c = chunk; c < d.cases.size(); c += chunks) {
            if (stopped() || !m.ok()) return;
            proc::Command run;
            run.program = m.binary.string();
            run.env = {{"GCOV_PREFIX", prefix.string()},
                       {"GCOV_PREFIX_STRIP", std::to_string(strip)}};
            run.scratch = true;
            run.cpu_limit = 10 * cap;  // unoptimised and counting: slower than judged
            run.wall_limit = 20 * cap + 10;
            run.output_limit_mib = 256;
            manifest::stage_input(run, files, d.cases[c].input);
            proc::Result r = proc::run(run);
            if (!r.exited_zero())
                return m.failed("its coverage build ends with " + r.ending() + " on " +
                                d.cases[c].label());
        }
        fs::path gcda = prefix / m.gcno.filename().replace_extension(".gcda");
        std::error_code ec;
        fs::copy_file(m.gcno, prefix / m.gcno.filename(), fs::copy_options::overwrite_existing, ec);
        proc::Command g;
        g.program = gcov;
        g.args = {"--json-format", "--stdout", "-o", prefix.string(), gcda.string()};
        g.wall_limit = 120;
        proc::Result r = proc::run(g);
        if (ec || !r.exited_zero()) return m.failed("gcov ends with " + r.ending());
        try {
            auto counts = line_counts(r.out, (m.dir / (m.name + ".cpp")).string());
            std::lock_guard<std::mutex> l(m.lock);
            for (const auto& [line, n] : counts) m.counts[line] += n;
        } catch (const std::exception& e) {
            m.failed(std::string("gcov's output does not read: ") + e.what());
        }
    });

    for (auto& m : todo) {
        if (stopped()) break;
        if (m->failure.empty() && m->counts.empty()) m->failure = "gcov gives no line of it";
        if (!m->failure.empty()) {
            m->result->why_not = m->name + ": " + m->failure;
            continue;
        }
        conclude(*m);
        cache.put_coverage(m->key, coverage_text(*m->result));
    }
    return out;
}

}  // namespace mutate
