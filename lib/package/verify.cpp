#include "verify.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "bounds.h"
#include "files.h"
#include "judge.h"
#include "limits.h"
#include "output_validator.h"

namespace fs = std::filesystem;

namespace package {
namespace {

// The faults of one package, gathered from the parts (some run on threads).
class Faults {
  public:
    void add(Fault f) {
        std::lock_guard<std::mutex> lock(m_);
        list_.push_back(std::move(f));
    }
    void add(const std::string& file, const std::string& what, bool warning = false) {
        add(Fault{file, 0, "", what, warning});
    }
    void add_all(const std::vector<Fault>& fs) {
        for (const auto& f : fs) add(f);
    }
    std::vector<Fault> take() {
        std::lock_guard<std::mutex> lock(m_);
        return list_;
    }

  private:
    std::mutex m_;
    std::vector<Fault> list_;
};

// What the model of a package gives the other parts.
struct Package {
    fs::path root;
    Format format = Format::Legacy;
    ProblemYaml yaml;
    Marker marker;
    bool has_marker = false;
    double time_limit = 0;                 // 0: none known, nothing is judged
    cmp::Rule rule = cmp::Rule::tokens();  // of the default output validator
    // Its own output validator's folder ("" for the default one), and the
    // validator built from it (none until built, or when it does not build).
    std::string output_validator_folder;
    std::optional<OutputValidator> output_validator;
};

// A case: its files, read only when a run or a check wants them.
struct TestCase {
    std::string group, base;              // "secret", "01-name"
    std::string input_path, answer_path;  // the .in and the .ans
    Checker checker;  // its group's: the default validator's rule, or the package's own
    std::string label() const { return group + "/" + base; }
    std::string in_file() const { return "data/" + group + "/" + base + ".in"; }
    std::string ans_file() const { return "data/" + group + "/" + base + ".ans"; }
};

// An input without an answer: its name in the package and its file.
struct InputFile {
    std::string rel;   // "data/invalid_input/x.in"
    std::string path;  // where it is read from
};

struct Validator {
    std::string name;  // its file or folder under input_validators/
    std::vector<std::string> sources;
    std::string binary;  // "" when it did not compile
};

struct Submission {
    std::string rel;             // "accepted/rooms_bsearch.cpp"
    std::string name;            // "rooms_bsearch"
    std::vector<Expected> want;  // each must hold
    std::string want_text;       // "accepted" or "wrong_answer, time_limit_exceeded"
    VerdictClass folder = VerdictClass::Accepted;
    bool accepted = false;  // accepted and nothing else: every case AC
    std::string binary;     // "" when it did not compile
    std::string file() const { return "submissions/" + rel; }
};

struct Contents {
    std::vector<TestCase> cases;     // sample, then secret
    std::vector<InputFile> invalid;  // data/invalid_input, by name
    size_t invalid_outputs = 0;      // data/invalid_output: outputs to reject
    std::vector<Validator> validators;
    std::vector<Submission> subs;
    std::vector<InputFile> stray;    // inputs of groups the format does not have
    std::vector<CaseBounds> bounds;  // per case: what the first validator reports of a secret one
    BoundsCoverage coverage;
};

struct Cell {
    Verdict verdict = Verdict::AC;
    double cpu = 0;
    long peak_kib = 0;
    std::string reason;
    std::string output;     // the file of an accepted submission's wrong answer, kept
    double first_cpu = -1;  // an accepted run past the limit run again alone: the first's time
};

struct Matrix {
    std::vector<Cell> cells;  // cells[s * cases + c]
    double cpu_cap = 0;
    std::vector<std::string> notes;
};

std::string fixed(double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return buf;
}

std::optional<std::string> read_file(const fs::path& path, const std::string& rel, Faults& f) {
    try {
        return read_text(path.string());
    } catch (const Error& e) {
        f.add(rel, "cannot be read");
    }
    return std::nullopt;
}

// The format's rule for text files: UTF-8, no byte-order mark, LF line ends,
// a final newline (an empty file is fine). Fed in pieces, so that a file is
// checked without being held.
class TextCheck {
  public:
    void add(std::string_view piece) {
        for (char ch : piece) {
            unsigned char c = static_cast<unsigned char>(ch);
            if (start_.size() < 3) start_ += ch;
            if (c == '\r') cr_ = true;
            if (need_ > 0) {
                if ((c >> 6) != 2) bad_ = true;
                --need_;
                continue;
            }
            int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            if (n == 0) bad_ = true;
            need_ = n > 0 ? n - 1 : 0;
        }
        if (!piece.empty()) last_ = piece.back();
    }
    void report(const std::string& rel, Faults& f) const {
        if (bad_ || need_ > 0) f.add(rel, "not UTF-8");
        if (start_ == "\xEF\xBB\xBF") f.add(rel, "starts with a byte-order mark");
        if (cr_) f.add(rel, "carriage returns (the format wants LF)");
        if (last_ && *last_ != '\n') f.add(rel, "does not end with a newline");
    }

  private:
    std::string start_;
    std::optional<char> last_;
    int need_ = 0;
    bool bad_ = false, cr_ = false;
};

void check_text(const std::string& rel, const std::string& t, Faults& f) {
    TextCheck c;
    c.add(t);
    c.report(rel, f);
}

// The same for a file, read in pieces; false (and the fault) when it cannot be read.
bool check_text_stream(const fs::path& path, const std::string& rel, Faults& f) {
    TextCheck c;
    try {
        for_each_piece(path.string(), [&](std::string_view piece) { c.add(piece); });
    } catch (const Error&) {
        f.add(rel, "cannot be read");
        return false;
    }
    c.report(rel, f);
    return true;
}

// Whether the file can be opened for reading; else the fault.
bool readable(const fs::path& path, const std::string& rel, Faults& f) {
    std::error_code ec;
    if (std::ifstream(path, std::ios::binary) && !fs::is_directory(path, ec)) return true;
    f.add(rel, "cannot be read");
    return false;
}

void check_text_file(const fs::path& root, const std::string& rel, Faults& f) {
    if (auto t = read_file(root / rel, rel, f)) check_text(rel, *t, f);
}

bool lowercase_and_digits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// problem.en.md and the like: problem[.<two letters>].<extension>, the
// language required in 2025-09.
bool is_statement(const std::string& f, Format format) {
    static const std::set<std::string> v2025 = {"md", "tex", "pdf"};
    static const std::set<std::string> legacy = {"tex", "pdf", "html", "txt", "md"};
    if (f.rfind("problem.", 0) != 0) return false;
    std::string rest = f.substr(8);
    size_t dot = rest.find('.');
    std::string lang = dot == std::string::npos ? "" : rest.substr(0, dot);
    std::string ext = dot == std::string::npos ? rest : rest.substr(dot + 1);
    bool has_lang =
        lang.size() == 2 && lang[0] >= 'a' && lang[0] <= 'z' && lang[1] >= 'a' && lang[1] <= 'z';
    if (format == Format::V2025_09) return has_lang && v2025.count(ext);
    return (has_lang || dot == std::string::npos) && legacy.count(ext);
}

// ---- the model -------------------------------------------------------------

// problem.yaml, the bookkeeping file and the time limit; none when there is
// no problem.yaml to read.
std::optional<Package> read_model(const fs::path& root, Faults& f) {
    std::error_code ec;
    Package pkg;
    pkg.root = root;
    std::string folder = fs::absolute(root).lexically_normal().filename().string();
    if (folder.empty())
        folder = fs::absolute(root).lexically_normal().parent_path().filename().string();
    if (!lowercase_and_digits(folder))
        f.add("", "the folder name \"" + folder + "\" is not lowercase letters and digits only");
    if (!fs::is_regular_file(root / "problem.yaml", ec)) {
        f.add("problem.yaml", "missing: not a problem package");
        return std::nullopt;
    }
    auto text = read_file(root / "problem.yaml", "problem.yaml", f);
    if (!text) return std::nullopt;
    check_text("problem.yaml", *text, f);
    auto parsed = parse_problem_yaml(*text);
    f.add_all(parsed.faults);
    pkg.yaml = parsed.value;
    pkg.format = pkg.yaml.format;
    for (const char* name : {marker_file(), old_marker_file()}) {
        if (!fs::is_regular_file(root / name, ec)) continue;
        if (auto t = read_file(root / name, name, f)) {
            auto m = parse_marker(*t, name);
            f.add_all(m.faults);
            pkg.marker = m.value;
            pkg.has_marker = true;
        }
        break;
    }
    try {
        pkg.output_validator_folder = output_validator_folder(root.string(), pkg.format);
    } catch (const Error& e) {
        f.add("output_validators", e.what());
    }
    const bool custom = pkg.yaml.validation == "custom";
    if (pkg.format == Format::Legacy && custom != !pkg.output_validator_folder.empty())
        f.add(Fault{"problem.yaml", 0, "validation",
                    custom ? "custom, and no output_validators/<name>/ folder"
                           : "not custom, and output_validators/ holds a validator"});
    if (pkg.format == Format::Legacy) {
        try {
            // (with validation: custom the flags are the package's validator's arguments)
            if (!custom) pkg.rule = rule_from_flags(pkg.yaml.validator_flags);
        } catch (const Error& e) {
            f.add(Fault{"problem.yaml", 0, "validator_flags", e.what()});
        }
        if (fs::is_regular_file(root / ".timelimit", ec)) {
            if (auto t = read_file(root / ".timelimit", ".timelimit", f)) {
                char* end = nullptr;
                double x = std::strtod(t->c_str(), &end);
                while (end && (*end == '\n' || *end == ' ')) ++end;
                if (end == t->c_str() || *end || !(x > 0))
                    f.add(".timelimit", "\"" + first_line(*t) + "\" is not a positive number");
                else
                    pkg.time_limit = x;
            }
        }
        if (pkg.time_limit <= 0)
            f.add(".timelimit", "no time limit (legacy packages of this tool keep it there)");
        const auto& yaml_limit = pkg.yaml.limits.time_limit;
        if (pkg.time_limit > 0 && yaml_limit && std::fabs(*yaml_limit - pkg.time_limit) > 1e-9)
            f.add(".timelimit",
                  "holds " + limit_text(pkg.time_limit) + ", problem.yaml's limits.time_limit " +
                      limit_text(*yaml_limit) + ": DOMjudge refuses to import the package");
    } else {
        pkg.time_limit = pkg.yaml.limits.time_limit.value_or(0);
        if (pkg.time_limit <= 0)
            f.add(Fault{"problem.yaml", 0, "limits.time_limit", "missing: no time limit"});
    }
    return pkg;
}

// ---- the structure ---------------------------------------------------------

// How the outputs of the group in `dir` are judged: by the default output
// validator with the flags of its settings (2025-09: output_validator_args of
// data/test_group.yaml, then of the group's own; legacy: validator_flags), or
// by the package's own validator with them as its arguments (its program set
// once it is built).
Checker group_checker(const Package& pkg, const fs::path& dir, Faults& f) {
    std::error_code ec;
    Checker checker{pkg.rule, std::nullopt};
    std::vector<std::string> args;
    if (pkg.format == Format::Legacy) args = pkg.yaml.validator_flags;
    if (pkg.format == Format::V2025_09) {
        for (fs::path settings : {pkg.root / "data" / "test_group.yaml", dir / "test_group.yaml"}) {
            if (!fs::is_regular_file(settings, ec)) continue;
            std::string rel = fs::relative(settings, pkg.root).string();
            auto text = read_file(settings, rel, f);
            if (!text) continue;
            auto t = parse_test_group_yaml(*text, rel);
            f.add_all(t.faults);
            if (!t.value.output_validator_args) continue;
            args = *t.value.output_validator_args;
            if (!pkg.output_validator_folder.empty()) continue;
            try {
                checker.rule = rule_from_flags(args);
            } catch (const Error& e) {
                f.add(Fault{rel, 0, "output_validator_args", e.what()});
            }
        }
    }
    if (!pkg.output_validator_folder.empty())
        checker.validator =
            OutputValidator{pkg.output_validator ? pkg.output_validator->program : "", args};
    return checker;
}

// The cases of data/<group> in the order the judges run them; every .in
// with its .ans.
std::vector<TestCase> read_group(const Package& pkg, const std::string& group, Faults& f) {
    std::vector<TestCase> cases;
    fs::path dir = pkg.root / "data" / group;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        f.add("data/" + group, "missing");
        return cases;
    }
    const Checker checker = group_checker(pkg, dir, f);
    std::set<std::string> ins, anss;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".in") ins.insert(e.path().stem().string());
        if (e.path().extension() == ".ans") anss.insert(e.path().stem().string());
    }
    for (const auto& a : anss)
        if (!ins.count(a)) f.add("data/" + group + "/" + a + ".ans", "no .in beside it");
    for (const auto& base : ins) {  // std::set: lexicographic, as the judges run them
        TestCase c;
        c.group = group;
        c.base = base;
        c.checker = checker;
        std::string in_rel = "data/" + group + "/" + base + ".in";
        if (!anss.count(base)) {
            f.add(in_rel, "no matching answer file " + base + ".ans");
            continue;
        }
        bool input = check_text_stream(dir / (base + ".in"), in_rel, f);
        bool answer = check_text_stream(dir / (base + ".ans"), c.ans_file(), f);
        if (!input || !answer) continue;
        c.input_path = (dir / (base + ".in")).string();
        c.answer_path = (dir / (base + ".ans")).string();
        cases.push_back(std::move(c));
    }
    return cases;
}

// data/invalid_input: inputs without answers.
std::vector<InputFile> read_invalid(const Package& pkg, const std::string& group, Faults& f) {
    std::vector<InputFile> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pkg.root / "data" / group, ec)) {
        std::string rel = "data/" + group + "/" + e.path().filename().string();
        if (e.path().extension() == ".ans") f.add(rel, "an invalid input has no answer");
        if (e.path().extension() != ".in") continue;
        if (readable(e.path(), rel, f)) out.push_back({rel, e.path().string()});
    }
    std::sort(out.begin(), out.end(), [](const InputFile& a, const InputFile& b) {
        return fs::path(a.rel).stem() < fs::path(b.rel).stem();
    });
    return out;
}

// The top of data/: only the format's groups (and its settings file). The
// inputs of another group are still read: in a format whose every group is
// answered (legacy) each wants its .ans, and none may repeat another.
void check_data_groups(const Package& pkg, Contents& c, Faults& f) {
    const FormatRules& fr = rules(pkg.format);
    std::string allowed;
    for (const auto& g : fr.data_groups) allowed += (allowed.empty() ? "" : ", ") + g;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pkg.root / "data", ec)) {
        std::string name = e.path().filename().string();
        bool known =
            std::find(fr.data_groups.begin(), fr.data_groups.end(), name) != fr.data_groups.end();
        if (e.is_directory() && !known) {
            f.add("data/" + name, "not a group of " + format_name(pkg.format) +
                                      " packages: data/ holds only " + allowed);
            for (const auto& rel : files_under(e.path().string())) {
                fs::path p = e.path() / rel;
                std::string file = "data/" + name + "/" + rel;
                if (p.extension() != ".in") continue;
                if (fr.unanswered.empty() &&
                    !fs::is_regular_file(fs::path(p).replace_extension(".ans"), ec))
                    f.add(file, "no matching answer file " + p.stem().string() + ".ans");
                if (readable(p, file, f)) c.stray.push_back({file, p.string()});
            }
        } else if (e.is_directory() && !fr.answered.count(name) && !fr.unanswered.count(name))
            f.add("data/" + name, "a group this tool does not check", true);
        else if (!e.is_directory() &&
                 !(pkg.format == Format::V2025_09 && name == "test_group.yaml") &&
                 !(pkg.format == Format::Legacy && name == "testdata.yaml"))
            f.add("data/" + name, "not a file data/ holds");
    }
}

// Every name in the package against the format's rule.
void check_names(const Package& pkg, Faults& f) {
    for (const auto& rel : files_under(pkg.root.string())) {
        std::string bad = invalid_name_in(rel);
        if (!bad.empty())
            f.add(rel, "invalid file name \"" + bad +
                           "\" (every name matches ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$)");
    }
}

// No file over the size limit (read from the folder, never the file itself).
void check_sizes(const Package& pkg, Faults& f) {
    for (const auto& rel : files_under(pkg.root.string())) {
        std::error_code ec;
        auto size = fs::file_size(pkg.root / rel, ec);
        if (!ec && size > file_size_limit())
            f.add(rel, std::to_string(size) + " bytes, over the " + file_size_limit_text() +
                           " a file of a package may have");
    }
}

// No two inputs of the package hold the same text (each file read in
// pieces: its digest, then the files of an equal digest side by side).
void check_identical_inputs(const Contents& c, Faults& f) {
    std::map<Digest, std::vector<InputFile>> first;  // digest -> the first file of each text
    auto see = [&](const InputFile& in) {
        try {
            auto& same_digest = first[digest_of(in.path)];
            for (const auto& earlier : same_digest)
                if (same_contents(earlier.path, in.path)) {
                    f.add(in.rel, "the same input as " + earlier.rel);
                    return;
                }
            same_digest.push_back(in);
        } catch (const Error&) {
            f.add(in.rel, "cannot be read");
        }
    };
    for (const auto& tc : c.cases) see({tc.in_file(), tc.input_path});
    for (const auto& in : c.invalid) see(in);
    for (const auto& in : c.stray) see(in);
}

void check_statement(const Package& pkg, Faults& f) {
    std::string dir = rules(pkg.format).statement_dir;
    bool found = false;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pkg.root / dir, ec)) {
        std::string name = e.path().filename().string();
        if (!is_statement(name, pkg.format)) continue;
        found = true;
        if (e.path().extension() != ".pdf") check_text_file(pkg.root, dir + "/" + name, f);
    }
    if (!found) f.add(dir, "no problem statement");
}

std::vector<Validator> read_validators(const Package& pkg, Faults& f) {
    std::vector<Validator> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pkg.root / "input_validators", ec)) {
        Validator v;
        v.name = e.path().filename().string();
        if (e.is_directory()) {
            for (const auto& s : fs::directory_iterator(e.path(), ec))
                if (s.path().extension() == ".cpp") v.sources.push_back(s.path().string());
        } else if (e.path().extension() == ".cpp") {
            v.sources.push_back(e.path().string());
        }
        if (v.sources.empty()) {
            f.add("input_validators/" + v.name, "no C++ source this tool can build");
            continue;
        }
        std::sort(v.sources.begin(), v.sources.end());
        out.push_back(v);
    }
    std::sort(out.begin(), out.end(),
              [](const Validator& a, const Validator& b) { return a.name < b.name; });
    if (out.empty()) f.add("input_validators", "no input validator");
    return out;
}

// Each submission and what it must show: in 2025-09 its folder's default and
// every glob of submissions.yaml that matches it, all at once; in legacy its
// classes (the bookkeeping file's, else its folder's), any of which it may
// show.
std::vector<Submission> read_submissions(const Package& pkg, const std::vector<TestCase>& cases,
                                         Faults& f) {
    std::vector<Submission> subs;
    fs::path dir = pkg.root / "submissions";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        f.add("submissions", "missing");
        return subs;
    }
    SubmissionsYaml listed;
    const std::string yaml_rel = "submissions/submissions.yaml";
    if (fs::is_regular_file(dir / "submissions.yaml", ec)) {
        if (pkg.format == Format::Legacy) {
            f.add(yaml_rel, "not a file of legacy packages");
        } else if (auto text = read_file(dir / "submissions.yaml", yaml_rel, f)) {
            check_text(yaml_rel, *text, f);
            auto parsed = parse_submissions_yaml(*text, yaml_rel);
            f.add_all(parsed.faults);
            listed = parsed.value;
        }
    }
    std::set<std::string> seen;
    for (const auto& rel : files_under(dir.string())) {
        if (rel == "submissions.yaml") continue;
        fs::path p(rel);
        std::string top = p.begin()->string();
        auto cls = parse_class(top);
        if (!cls || !class_info(*cls).formats.count(pkg.format)) {
            f.add("submissions/" + rel, top + " is not a submission folder this tool checks (" +
                                            folders_text(pkg.format) + ")");
            continue;
        }
        if (p.extension() != ".cpp") {
            f.add("submissions/" + rel, "not a C++ source (.cpp)");
            continue;
        }
        check_text_file(pkg.root, "submissions/" + rel, f);
        Submission s;
        s.rel = rel;
        s.name = p.stem().string();
        s.folder = *cls;
        std::vector<VerdictClass> classes = {*cls};
        for (const auto& [path, listed_classes] : pkg.marker.submissions)
            if (path == rel && !listed_classes.empty()) classes = listed_classes;
        s.accepted = classes == std::vector<VerdictClass>{VerdictClass::Accepted};
        for (VerdictClass c : classes)
            s.want_text += (s.want_text.empty() ? "" : ", ") + class_name(c);
        if (pkg.format == Format::Legacy) {
            Expectation e = expectation_of(classes);
            s.want = {{"", "", e.permitted, e.required}};
        } else {
            s.want = expectations_for(rel, listed);
            for (const auto& [glob, r] : listed)
                if (glob_matches(glob, rel)) seen.insert(glob);
        }
        subs.push_back(std::move(s));
    }
    for (const auto& [glob, r] : listed) {
        if (!seen.count(glob)) f.add(Fault{yaml_rel, r.line, glob, "names no submission"});
        for (const auto& [case_glob, l] : r.cases) {
            bool any = false;
            for (const auto& tc : cases) any |= glob_matches(case_glob, tc.label());
            if (!any)
                f.add(
                    Fault{yaml_rel, l.line, glob + "." + case_glob, "matches no test case", true});
        }
    }
    bool accepted = false;
    for (const auto& s : subs) accepted |= s.accepted;
    if (!accepted)
        f.add("submissions/" + class_name(VerdictClass::Accepted), "no accepted submission");
    return subs;
}

Contents check_structure(const Package& pkg, Faults& f) {
    Contents c;
    const FormatRules& fr = rules(pkg.format);
    check_names(pkg, f);
    check_sizes(pkg, f);
    check_data_groups(pkg, c, f);
    for (const auto& g : fr.data_groups) {
        if (fr.answered.count(g) && (g == "sample" || g == "secret")) {
            auto cases = read_group(pkg, g, f);
            if (g == "secret" && cases.empty()) f.add("data/secret", "no case");
            c.cases.insert(c.cases.end(), cases.begin(), cases.end());
        } else if (fr.unanswered.count(g)) {
            auto inv = read_invalid(pkg, g, f);
            c.invalid.insert(c.invalid.end(), inv.begin(), inv.end());
        }
    }
    check_identical_inputs(c, f);
    check_statement(pkg, f);
    c.validators = read_validators(pkg, f);
    c.subs = read_submissions(pkg, c.cases, f);
    return c;
}

// ---- the validators --------------------------------------------------------

// What the judges' tools feed a validator besides the cases: each variant of
// a valid input that a strict validator refuses, and junk. A variant that
// does not change the input, or that is another case of the package, is left
// out; the inputs they are made of are read whole, so only small ones are
// taken.
struct Probe {
    std::string source;  // the case's file; "" for junk
    std::string what;    // "a CR before each LF"
    std::string text;
};

constexpr size_t kProbedCaseBytes = 1 << 20;

// Tokens are the runs between white space; fn(token) gives its new text.
std::string map_tokens(const std::string& t, const std::function<std::string(std::string)>& fn) {
    std::string out;
    size_t i = 0;
    while (i < t.size()) {
        size_t j = i;
        while (j < t.size() && !std::isspace(static_cast<unsigned char>(t[j]))) ++j;
        if (j > i) out += fn(t.substr(i, j - i));
        while (j < t.size() && std::isspace(static_cast<unsigned char>(t[j]))) out += t[j++];
        i = j;
    }
    return out;
}

std::string replace_all(const std::string& t, const std::string& from, const std::string& to) {
    std::string out;
    size_t i = 0;
    for (size_t at; (at = t.find(from, i)) != std::string::npos; i = at + from.size())
        out += t.substr(i, at - i) + to;
    return out + t.substr(i);
}

bool all_digits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::string random_text(std::mt19937& rng, size_t n, bool printable) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        unsigned r = rng();
        if (!printable)
            s += static_cast<char>(r & 0xff);
        else
            s += (r % 20 == 0) ? '\n' : static_cast<char>(32 + r % 95);
    }
    return s;
}

std::vector<Probe> variants_of(const std::string& source, const std::string& t) {
    std::mt19937 rng(20250901);
    std::vector<Probe> v = {
        {source, "a space before the first token", " " + t},
        {source, "a space at the end of each line", replace_all(t, "\n", " \n")},
        {source, "each space doubled", replace_all(t, " ", "  ")},
        {source, "each line end doubled (blank lines)", replace_all(t, "\n", "\n\n")},
        {source, "a CR before each LF", replace_all(t, "\n", "\r\n")},
        {source, "the final LF dropped",
         !t.empty() && t.back() == '\n' ? t.substr(0, t.size() - 1) : t},
        {source, "leading zeros on the integers",
         map_tokens(t,
                    [](std::string w) {
                        size_t s = w.rfind('-', 0) == 0;
                        if (all_digits(w, s, w.size())) w.insert(s, "0");
                        return w;
                    })},
        {source, "trailing zeros on the decimals",
         map_tokens(t,
                    [](std::string w) {
                        size_t s = w.rfind('-', 0) == 0;
                        size_t dot = w.find('.');
                        if (dot != std::string::npos && (dot == s || all_digits(w, s, dot)) &&
                            all_digits(w, dot + 1, w.size()))
                            w += "0";
                        return w;
                    })},
        {source, "junk appended", t + random_text(rng, 40, true) + "\n"},
    };
    std::vector<Probe> out;
    for (auto& p : v)
        if (p.text != t) out.push_back(std::move(p));
    return out;
}

std::vector<Probe> junk_inputs() {
    std::mt19937 rng(20250902);
    std::string ascii;
    for (int c = 32; c < 127; ++c) ascii += static_cast<char>(c);
    return {{"", "an empty file", ""},
            {"", "random bytes", random_text(rng, 1024, false)},
            {"", "a line of the printable ASCII characters", ascii + "\n"},
            {"", "random printable text", random_text(rng, 200, true)}};
}

// The probes of the package: the variants of every sample and of the two
// smallest secret cases, and the junk inputs; none that equals a case.
std::vector<Probe> probes_of(const Contents& c) {
    std::vector<std::pair<unsigned long long, const TestCase*>> sized;
    for (const auto& tc : c.cases) {
        std::error_code ec;
        auto size = fs::file_size(tc.input_path, ec);
        if (!ec) sized.push_back({size, &tc});
    }
    std::vector<const TestCase*> chosen;
    std::vector<std::pair<unsigned long long, const TestCase*>> secret;
    for (const auto& [size, tc] : sized)
        if (tc->group == "sample" && size <= kProbedCaseBytes)
            chosen.push_back(tc);
        else if (tc->group == "secret" && size <= kProbedCaseBytes)
            secret.push_back({size, tc});
    std::stable_sort(secret.begin(), secret.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < secret.size() && i < 2; ++i) chosen.push_back(secret[i].second);
    std::vector<Probe> all;
    for (const TestCase* tc : chosen) {
        std::string text;
        try {
            text = read_text(tc->input_path);
        } catch (const Error&) {
            continue;  // its fault is the structure's
        }
        for (auto& p : variants_of(tc->in_file(), text)) all.push_back(std::move(p));
    }
    for (auto& p : junk_inputs()) all.push_back(std::move(p));
    std::vector<Probe> out;
    for (auto& p : all) {
        bool is_case = false;
        for (const auto& [size, tc] : sized) {
            if (size != p.text.size() || is_case) continue;
            try {
                is_case = read_text(tc->input_path) == p.text;
            } catch (const Error&) {
            }
        }
        if (!is_case) out.push_back(std::move(p));
    }
    return out;
}

// Every validator must refuse every probe (exit 43): the accepted ones are
// named per case, each other ending on its own.
void check_probes(const Contents& c, int jobs, Faults& f) {
    std::vector<Probe> probes = probes_of(c);
    size_t nv = c.validators.size(), np = probes.size();
    if (np == 0) return;
    TempDir dir(fs::temp_directory_path().string(), "setter-verify-probes");
    for (size_t k = 0; k < np; ++k)
        write_text(dir.path() + "/" + std::to_string(k), probes[k].text);
    std::vector<proc::Result> results(nv * np);
    parallel_for(nv * np, jobs, [&](size_t i) {
        const Validator& v = c.validators[i / np];
        if (v.binary.empty()) return;
        proc::Command command;
        command.program = v.binary;
        command.stdin_path = dir.path() + "/" + std::to_string(i % np);
        command.wall_limit = 120;
        results[i] = proc::run(command);
    });
    for (size_t vi = 0; vi < nv; ++vi) {
        const Validator& v = c.validators[vi];
        if (v.binary.empty()) continue;
        std::string name = "input_validators/" + v.name;
        std::vector<std::pair<std::string, std::string>> accepted;  // source, what
        for (size_t k = 0; k < np; ++k) {
            const proc::Result& r = results[vi * np + k];
            const Probe& p = probes[k];
            bool refused = r.signal == 0 && !r.timed_out && r.status == 43;
            if (refused) continue;
            if (r.signal == 0 && !r.timed_out && r.status == 42) {
                if (!accepted.empty() && accepted.back().first == p.source)
                    accepted.back().second += ", " + p.what;
                else
                    accepted.push_back({p.source, p.what});
            } else if (p.source.empty()) {
                f.add(name, "ends with " + r.ending() + " on junk: " + p.what);
            } else {
                f.add(p.source, name + " ends with " + r.ending() + " on it with " + p.what);
            }
        }
        for (const auto& [source, what] : accepted)
            if (source.empty())
                f.add(name, "accepts junk: " + what);
            else
                f.add(source, name + " accepts it with " + what);
    }
}

// Each program (its sources, and its file in the package) compiled with each
// of the commands: a fault of its file for each command it fails, naming the
// judge; the first command's binary, "" where that one fails.
std::vector<std::string> compile_each(const std::vector<std::vector<std::string>>& sources,
                                      const std::vector<std::string>& files,
                                      const std::vector<Compiler>& compilers, int jobs, Faults& f) {
    size_t nk = compilers.size();
    std::vector<std::pair<std::string, std::string>> built(sources.size() * nk);
    parallel_for(built.size(), jobs, [&](size_t i) {
        built[i] = compile_as_judged(sources[i / nk], compilers[i % nk]);
    });
    std::vector<std::string> binaries(sources.size());
    for (size_t i = 0; i < built.size(); ++i) {
        const Compiler& k = compilers[i % nk];
        if (built[i].first.empty())
            f.add(files[i / nk], "does not compile as " + k.judge + " compiles it (" + k.command() +
                                     "): " + built[i].second);
        if (i % nk == 0) binaries[i / nk] = built[i].first;
    }
    return binaries;
}

void check_validators(const Package& pkg, Contents& c, int jobs, Faults& f) {
    size_t nv = c.validators.size();
    std::vector<Compiler> compilers;
    for (const auto& k : judge_compilers(pkg.format))
        if (k.validators) compilers.push_back(k);
    std::vector<std::vector<std::string>> sources;
    std::vector<std::string> files;
    for (const auto& v : c.validators) {
        sources.push_back(v.sources);
        files.push_back("input_validators/" + v.name);
    }
    auto binaries = compile_each(sources, files, compilers, jobs, f);
    for (size_t i = 0; i < nv; ++i) c.validators[i].binary = binaries[i];
    size_t nc = c.cases.size(), ni = c.invalid.size();
    c.bounds.assign(nc, {});
    parallel_for(nv * (nc + ni), jobs, [&](size_t i) {
        const Validator& v = c.validators[i / (nc + ni)];
        size_t k = i % (nc + ni);
        if (v.binary.empty()) return;
        proc::Command command;
        command.program = v.binary;
        command.stdin_path = k < nc ? c.cases[k].input_path : c.invalid[k - nc].path;
        command.wall_limit = 120;
        // The first validator also reports the bounds a secret case reaches.
        bool bounds = i < nc && c.cases[k].group == "secret";
        if (bounds) {
            command.env = {{bounds_variable(), "bounds.txt"}};
            command.read_back = {"bounds.txt"};
        }
        proc::Result res = proc::run(command);
        if (bounds) c.bounds[k] = {c.cases[k].label(), res.files["bounds.txt"].value_or("")};
        std::string file = k < nc ? c.cases[k].in_file() : c.invalid[k - nc].rel;
        int want = k < nc ? 42 : 43;
        if (res.signal == 0 && !res.timed_out && res.status == want) return;
        f.add(file, "input_validators/" + v.name + " " +
                        (res.status == 42   ? "accepts it"
                         : res.status == 43 ? "rejects it: " + first_line(res.err)
                                            : "ends with " + res.ending()));
    });
    check_probes(c, jobs, f);
    // Bounds coverage: a bound no secret case reaches is a warning.
    std::vector<CaseBounds> secret;
    for (const auto& b : c.bounds)
        if (!b.label.empty()) secret.push_back(b);
    if (nv == 0 || c.validators[0].binary.empty()) return;
    c.coverage = bounds_coverage(secret, pkg.marker.edges_left);
    for (const auto& w : c.coverage.warnings) f.add("data/secret", w, true);
    for (const auto& w : c.coverage.edge_warnings) f.add("data/secret", w, true);
}

// ---- the output validator -------------------------------------------------

// The package's own output validator, where it has one, built as the judges
// build it and run by the format's protocol: it must accept every case's
// .ans as an answer, and reject every output of 2025-09's data/invalid_output
// (NAME.in, a valid input, NAME.ans, NAME.out: an output it must reject). One that does not
// build leaves the submissions unjudged; one that crashes, hangs or exits
// with another status than 42 or 43 is a fault of the package.
void check_output_validator(Package& pkg, Contents& c, int jobs, Faults& f) {
    std::error_code ec;
    const fs::path invalid = pkg.root / "data" / "invalid_output";
    const bool has_invalid = fs::is_directory(invalid, ec);
    if (pkg.output_validator_folder.empty() && !has_invalid) return;
    if (!pkg.output_validator_folder.empty()) {
        try {
            pkg.output_validator = package_output_validator(pkg.root.string(), pkg.format);
        } catch (const Error& e) {
            f.add(pkg.output_validator_folder, e.what());
            return;
        }
        for (auto& tc : c.cases) tc.checker.validator->program = pkg.output_validator->program;
    }
    // The cases' answers, each as a team's output: a right answer.
    parallel_for(pkg.output_validator ? c.cases.size() : 0, jobs, [&](size_t i) {
        const TestCase& tc = c.cases[i];
        try {
            auto v = run_output_validator(*tc.checker.validator, cmp::Source::file(tc.input_path),
                                          cmp::Source::file(tc.answer_path),
                                          cmp::Source::file(tc.answer_path));
            if (!v.accepted)
                f.add(tc.ans_file(),
                      "the output validator rejects the answer itself: " + v.message);
        } catch (const ValidatorFault& e) {
            f.add(tc.ans_file(), e.what());
        }
    });
    if (!has_invalid) return;
    // The outputs it must reject, by the group's own settings (the default
    // validator's, where the package has no validator of its own).
    const Checker checker = group_checker(pkg, invalid, f);
    std::vector<std::string> names;
    for (const auto& rel : files_under(invalid.string())) {
        const fs::path x(rel);
        const std::string file = "data/invalid_output/" + rel;
        if (rel == "test_group.yaml") continue;
        if (rel.find('/') != std::string::npos ||
            (x.extension() != ".in" && x.extension() != ".ans" && x.extension() != ".out")) {
            f.add(file, "not a file of an invalid output (NAME.in, NAME.ans, NAME.out)");
            continue;
        }
        if (x.extension() == ".in") names.push_back(x.stem().string());
        for (const char* other : {".in", ".ans", ".out"})
            if (!fs::is_regular_file(invalid / (x.stem().string() + other), ec))
                f.add(file, std::string("no ") + x.stem().string() + other + " beside it");
    }
    c.invalid_outputs = names.size();
    parallel_for(names.size(), jobs, [&](size_t i) {
        const std::string base = (invalid / names[i]).string();
        const std::string file = "data/invalid_output/" + names[i] + ".out";
        // Its input is a valid one: the output is what is wrong.
        for (const auto& v : c.validators) {
            if (v.binary.empty()) continue;
            proc::Command command;
            command.program = v.binary;
            command.stdin_path = base + ".in";
            command.wall_limit = 120;
            proc::Result res = proc::run(command);
            if (res.signal != 0 || res.timed_out || res.status != 42)
                f.add("data/invalid_output/" + names[i] + ".in",
                      "input_validators/" + v.name + " does not accept it (" + res.ending() +
                          (res.err.empty() ? "" : ": " + first_line(res.err)) +
                          "): an invalid output's input must be valid");
        }
        if (!fs::is_regular_file(base + ".ans", ec) || !fs::is_regular_file(base + ".out", ec))
            return;  // said above
        try {
            auto v = check(checker, cmp::Source::file(base + ".in"),
                           cmp::Source::file(base + ".ans"), cmp::Source::file(base + ".out"));
            if (v.same)
                f.add(file, checker.validator
                                ? "the output validator accepts it, an output it must reject"
                                : "the default output validator accepts it, an output it must "
                                  "reject");
        } catch (const Error& e) {
            f.add(file, e.what());
        }
    });
}

// ---- the submissions -------------------------------------------------------

// An answer over half the output limit leaves an accepted submission no
// room (a line end more per line, say): a fault of the package.
void check_answer_sizes(const Package& pkg, const Contents& c, Faults& f) {
    const double limit = static_cast<double>(pkg.yaml.limits.output) * 1024 * 1024;
    for (const auto& tc : c.cases) {
        std::error_code ec;
        auto size = fs::file_size(tc.answer_path, ec);
        if (ec || static_cast<double>(size) <= limit / 2) continue;
        f.add(tc.ans_file(), fixed(static_cast<double>(size) / (1024 * 1024), 2) +
                                 " MiB, over half the output limit (limits.output " +
                                 std::to_string(pkg.yaml.limits.output) + " MiB)");
    }
}

// DOMjudge sends a case's input and answer to its database in one packet:
// a row over a stock MariaDB's packet limit does not import there.
void check_rows(const Contents& c, Faults& f) {
    for (const auto& tc : c.cases) {
        std::error_code ec;
        auto in = fs::file_size(tc.input_path, ec), ans = fs::file_size(tc.answer_path, ec);
        if (ec || in + ans <= kStockPacketBytes) continue;
        f.add(tc.in_file(),
              "with its answer " + std::to_string(in + ans) + " bytes (" +
                  fixed(static_cast<double>(in + ans) / (1 << 20), 2) +
                  " MiB), one row of DOMjudge's database: over the " +
                  std::to_string(kStockPacketBytes >> 20) +
                  " MiB packet limit of a stock MariaDB (max_allowed_packet)",
              true);
    }
}

// When every accepted submission gives a wrong answer on a case and they all
// give the same one, the fault is the case's .ans.
void diagnose_answers(const Contents& c, const Matrix& m, Faults& f) {
    size_t nc = c.cases.size();
    for (size_t k = 0; k < nc; ++k) {
        std::vector<const Cell*> acc;
        size_t total = 0;
        for (size_t s = 0; s < c.subs.size(); ++s) {
            if (!c.subs[s].accepted || c.subs[s].binary.empty()) continue;
            ++total;
            const Cell& cell = m.cells[s * nc + k];
            if (cell.verdict == Verdict::WA) acc.push_back(&cell);
        }
        // (The package's own validator judges the .ans itself: check_output_validator.)
        if (acc.empty() || acc.size() != total || c.cases[k].checker.validator) continue;
        bool agree = true;
        for (const Cell* x : acc) {
            if (acc[0]->output.empty() || x->output.empty()) agree = false;  // no output kept
            if (!agree) break;
            try {
                agree = cmp::compare(cmp::Source::file(acc[0]->output),
                                     cmp::Source::file(x->output), c.cases[k].checker.rule)
                            .same;
            } catch (const std::runtime_error&) {
                agree = false;  // an output that went: nothing to say of the .ans
            }
        }
        if (!agree) continue;
        f.add(c.cases[k].ans_file(),
              acc.size() > 1
                  ? "every accepted submission (" + std::to_string(acc.size()) +
                        ") gives the same answer, and not this one: the .ans is likely wrong (" +
                        acc[0]->reason + ")"
                  : "the one accepted submission's answer differs from it: the .ans may be "
                    "wrong (" +
                        acc[0]->reason + ")");
    }
}

// Each submission's verdicts against its class.
void check_classes(const Package& pkg, const Contents& c, Matrix& m, Faults& f) {
    size_t nc = c.cases.size();
    const Limits& lim = pkg.yaml.limits;
    double tle = tle_threshold(pkg.format, lim, pkg.time_limit);
    double ac_bound = ac_threshold(pkg.format, lim, pkg.time_limit);
    double slowest_ac = 0;
    std::string slowest_ac_at;
    std::vector<std::pair<size_t, double>> too_slow;  // shown only by TLE: its slowest case
    for (size_t s = 0; s < c.subs.size(); ++s) {
        const Submission& sub = c.subs[s];
        if (sub.binary.empty()) continue;
        std::string who = "(" + sub.want_text + ") ";
        std::set<Verdict> got, asked;  // asked: the verdicts some expectation requires
        for (const auto& e : sub.want)
            if (e.required) asked.insert(e.required->begin(), e.required->end());
        std::vector<CaseVerdict> verdicts;
        std::optional<size_t> first_failure;
        double slowest = 0;
        size_t slowest_at = 0;
        bool past_margin = false;
        for (size_t k = 0; k < nc; ++k) {
            const Cell& cell = m.cells[s * nc + k];
            got.insert(cell.verdict);
            verdicts.push_back({c.cases[k].label(), cell.verdict});
            if (cell.cpu > slowest) {
                slowest = cell.cpu;
                slowest_at = k;
            }
            if (cell.verdict == Verdict::TLE && cell.cpu >= tle - 0.05) past_margin = true;
            if (cell.first_cpu >= 0)
                f.add(sub.file(),
                      who + "sensitive to the time limit: " + seconds_text(cell.first_cpu) +
                          " on " + c.cases[k].label() + ", past the " + limit_text(pkg.time_limit) +
                          " limit, then " + seconds_text(cell.cpu) + " run again alone",
                      true);
            if (cell.verdict != Verdict::AC && !first_failure) first_failure = k;
        }
        bool required = true;  // every expectation's required verdicts shown
        for (const Unmet& u : unmet_expectations(sub.want, verdicts)) {
            required = required && u.at;
            f.add(sub.file(), who + unmet_text(sub.want, u, verdicts,
                                               u.at ? m.cells[s * nc + *u.at].reason : ""));
        }
        if (asked.count(Verdict::AC)) {
            if (sub.accepted && slowest > ac_bound && slowest <= pkg.time_limit)
                f.add(sub.file(),
                      who + "sensitive to the time limit: " + seconds_text(slowest) + " on " +
                          c.cases[slowest_at].label() + ", past " + limit_text(ac_bound) +
                          " (the " + limit_text(pkg.time_limit) + " limit / " +
                          fixed(pkg.time_limit / ac_bound, 1) + ")",
                      true);
            if (slowest > slowest_ac) {
                slowest_ac = slowest;
                slowest_ac_at = sub.name;
            }
            continue;
        }
        // Shown only by TLE: it must be well past the limit somewhere.
        bool other = false;
        for (Verdict v : got) other |= v != Verdict::TLE && asked.count(v);
        if (required && !other && got.count(Verdict::TLE)) too_slow.emplace_back(s, slowest);
        if (required && !other && got.count(Verdict::TLE) && !past_margin)
            f.add(sub.file(),
                  who + "sensitive to the time limit: its slowest case, " +
                      c.cases[slowest_at].label() + ", takes " + seconds_text(slowest) +
                      ", past the " + limit_text(pkg.time_limit) + " limit and under the " +
                      limit_text(tle) + " a too-slow run must take",
                  true);
        // Legacy judges stop at the first failing case and take its verdict:
        // the folder's.
        const auto& folder = class_info(sub.folder);
        if (pkg.format == Format::Legacy && first_failure) {
            Verdict v = m.cells[s * nc + *first_failure].verdict;
            if (folder.verdict != v)
                f.add(sub.file(), who + "the first failing case, " +
                                      c.cases[*first_failure].label() + ", gives " +
                                      verdict_name(v) +
                                      ", which legacy judges take as the verdict, not the " +
                                      folder.folder + " folder's");
        }
    }
    if (pkg.format == Format::Legacy) {
        // Judges that derive the limit round it up to whole seconds, at least 1.
        double derived = std::max(1.0, std::ceil(slowest_ac * lim.time_multiplier - 1e-9));
        double whole = std::max(1.0, std::ceil(pkg.time_limit - 1e-9));
        // Below .timelimit is as export chose it (the largest a judge derives);
        // above, a too-slow run that needs the stated limit may pass there.
        if (derived > whole + 1e-9) {
            m.notes.push_back("judges that derive the limit would take " + fixed(derived, 0) +
                              " s from this run (" + fixed(slowest_ac, 3) + " s x " +
                              fixed(lim.time_multiplier, 2) + "), not " + fixed(whole, 0) + " s");
            // There a too-slow submission must be too slow for that limit.
            double need = tle_threshold(pkg.format, lim, derived);
            for (const auto& [s, slowest] : too_slow) {
                const Submission& sub = c.subs[s];
                std::string who = "(" + sub.want_text + ") ";
                if (slowest <= derived)
                    f.add(sub.file(), who + "its slowest case takes " + seconds_text(slowest) +
                                          ", within the " + limit_text(derived) +
                                          " that judges deriving the limit take from this run");
                else if (slowest < need)
                    f.add(sub.file(),
                          who + "sensitive to the time limit: its slowest case takes " +
                              seconds_text(slowest) + ", under the " + limit_text(need) +
                              " a too-slow run must take where judges derive " +
                              limit_text(derived) + " from this run",
                          true);
            }
        }
    }
}

Matrix judge_submissions(const Package& pkg, Contents& c, const VerifyOptions& o, Faults& f) {
    const int jobs = o.jobs;
    Matrix m;
    size_t ns = c.subs.size(), nc = c.cases.size();
    m.cells.resize(ns * nc);
    std::vector<std::vector<std::string>> sources;
    std::vector<std::string> files;
    for (const auto& s : c.subs) {
        sources.push_back({(pkg.root / "submissions" / s.rel).string()});
        files.push_back(s.file());
    }
    // Judged as the format's first judge builds it.
    auto binaries = compile_each(sources, files, judge_compilers(pkg.format), jobs, f);
    for (size_t i = 0; i < ns; ++i) c.subs[i].binary = binaries[i];
    if (pkg.time_limit <= 0 || (!pkg.output_validator_folder.empty() && !pkg.output_validator)) {
        for (auto& s : c.subs) s.binary.clear();  // nothing to judge by: the fault says why
        return m;
    }
    RunLimits rl;
    rl.cpu_cap = std::ceil(tle_threshold(pkg.format, pkg.yaml.limits, pkg.time_limit)) + 1;
    rl.memory_mib = pkg.yaml.limits.memory;
    rl.output_mib = pkg.yaml.limits.output;
    rl.sandbox = o.sandbox;
    m.cpu_cap = rl.cpu_cap;
    // The wrong answers of accepted submissions, kept to compare them.
    TempDir kept(fs::temp_directory_path().string(), "setter-verify-outputs");
    auto judge_cell = [&](size_t i) {
        const Submission& s = c.subs[i / nc];
        const TestCase& tc = c.cases[i % nc];
        CaseRun run = run_case_streamed(s.binary, false, tc.input_path, rl);
        Judged j;
        try {
            j = judge_file(run, pkg.time_limit, tc.input_path, tc.answer_path, tc.checker);
        } catch (const ValidatorFault& e) {
            f.add(tc.ans_file(), s.rel + "'s output: " + e.what());
            j = {Verdict::WA, std::string("no verdict: ") + e.what()};
        }
        std::string output;
        if (s.accepted && j.verdict == Verdict::WA && !run.output_path.empty()) {
            output = kept.path() + "/" + std::to_string(i);
            std::error_code ec;
            fs::rename(run.output_path, output, ec);
            if (ec && !fs::copy_file(run.output_path, output, ec)) output.clear();
        }
        return Cell{j.verdict, run.result.cpu_seconds, run.result.peak_kib, j.reason, output};
    };
    parallel_for(ns * nc, jobs, [&](size_t i) {
        if (!c.subs[i / nc].binary.empty()) m.cells[i] = judge_cell(i);
    });
    // An accepted run past the limit may be the load's: it is run again with
    // no other run beside it, and counts only when it is past the limit again.
    // A few per submission: one past it on more cases is slow, not unlucky.
    const size_t kAgain = 8;
    std::vector<size_t> again_count(ns, 0);
    for (size_t i = 0; i < ns * nc; ++i) {
        size_t s = i / nc;
        if (!c.subs[s].accepted || c.subs[s].binary.empty() || m.cells[i].verdict != Verdict::TLE ||
            again_count[s]++ >= kAgain)
            continue;
        double first = m.cells[i].cpu;
        m.cells[i] = judge_cell(i);
        m.cells[i].first_cpu = first;
    }
    diagnose_answers(c, m, f);
    check_classes(pkg, c, m, f);
    return m;
}

// ---- the zip ---------------------------------------------------------------

// The zip must hold the folder's files, byte for byte (all but verdicts.md
// and data-strength.md, written after the zip). Each entry is read in pieces
// beside its file, and one declared over the size limit is not read at all.
void compare_zip(const fs::path& zip, const fs::path& folder, Faults& f, size_t& files) {
    std::string z = zip.filename().string();
    std::set<std::string> in_zip;
    std::error_code ec;
    try {
        for_each_zip_entry(zip.string(), [&](const ZipEntry& e, const auto& read) {
            in_zip.insert(e.name);
            fs::path p = folder / e.name;
            if (e.size > file_size_limit()) {
                f.add(z, e.name + ": " + std::to_string(e.size) + " bytes, over the " +
                             file_size_limit_text() + " a file of a package may have");
                return;
            }
            if (!fs::is_regular_file(p, ec)) {
                f.add(z, e.name + ": in the zip, not in the folder");
                return;
            }
            std::ifstream file(p, std::ios::binary);
            bool same = file && fs::file_size(p, ec) == e.size && !ec;
            std::vector<char> mine;
            if (same)
                read([&](std::string_view piece) {
                    if (!same) return;
                    mine.resize(piece.size());
                    file.read(mine.data(), static_cast<std::streamsize>(piece.size()));
                    same = file.gcount() == static_cast<std::streamsize>(piece.size()) &&
                           std::equal(piece.begin(), piece.end(), mine.begin());
                });
            if (!same) f.add(z, e.name + ": differs from the folder's");
        });
    } catch (const Error& e) {
        f.add(z, std::string("cannot be read: ") + e.what());
        return;
    }
    for (const auto& rel : files_under(folder.string()))
        if (rel != "verdicts.md" && rel != "data-strength.md" && !in_zip.count(rel))
            f.add(z, rel + ": in the folder, missing from the zip");
    files = in_zip.size();
}

// ---- DOMjudge's import -----------------------------------------------------

// A legacy package as DOMjudge's importer takes it, walked over the names it
// holds (the zip's entries, or the folder's files where no zip is beside
// it): the statement it shows, and the jury submissions, which it maps to
// verdicts by their folder and takes one file each in a language of the
// package. `zip` names the zip the names are from ("" for the folder).
void check_domjudge_import(const std::vector<std::string>& names, const std::string& zip,
                           Faults& f) {
    auto add = [&](const std::string& rel, const std::string& what) {
        if (zip.empty())
            f.add(rel, what);
        else
            f.add(zip, rel + ": " + what);
    };
    static const std::set<std::string> shown = {"problem.pdf", "problem.html", "problem.txt"};
    std::set<std::string> mapped;
    std::string mapped_text;
    for (const auto& c : class_table())
        if (c.domjudge) {
            mapped.insert(c.folder);
            mapped_text += (mapped_text.empty() ? "" : ", ") + std::string(c.folder);
        }
    bool statement = false;
    std::set<std::string> folders;  // each fault of a folder once
    for (const auto& name : names) {
        std::vector<std::string> parts;
        for (const auto& part : fs::path(name)) parts.push_back(part.string());
        if ((parts.size() == 1 && shown.count(parts[0])) ||
            (parts.size() == 2 && parts[0] == "problem_statement" && shown.count(parts[1])))
            statement = true;
        if (parts.size() < 3 || parts[0] != "submissions") continue;
        std::string folder = "submissions/" + parts[1];
        if (!mapped.count(parts[1])) {
            if (folders.insert(folder).second)
                add(folder,
                    "DOMjudge maps no verdict to this folder and imports none of it (it maps " +
                        mapped_text + ")");
        } else if (parts.size() > 3) {
            folder += "/" + parts[2];
            if (folders.insert(folder).second)
                add(folder,
                    "DOMjudge imports a folder as one submission of all its files (a "
                    "submission of this package is one .cpp file)");
        } else if (fs::path(name).extension() != ".cpp") {
            add(name,
                "DOMjudge imports it as a submission, and it is no source of the "
                "package's language (one .cpp file)");
        }
    }
    if (!statement)
        add("problem_statement",
            "DOMjudge shows no statement (it shows problem_statement/problem.pdf, problem.html "
            "or problem.txt only)");
}

// ---- the report ------------------------------------------------------------

std::string cell_text(const Cell& c) {
    return verdict_name(c.verdict) + " " + fixed(c.cpu, 2) + "s " +
           std::to_string((c.peak_kib + 1023) / 1024) + "M";
}

std::string pad(const std::string& s, size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

// The matrix as a table for the terminal and as verdicts.md, the faults
// under it.
void report(const Package& pkg, const Contents& c, const Matrix& m,
            const std::vector<Fault>& faults, const VerifyOptions& o, double seconds) {
    size_t ns = c.subs.size(), nc = c.cases.size();
    std::string md =
        "# Verdicts\n\n`setter verify` of this package (" + format_name(pkg.format) +
        "): time limit " + limit_text(pkg.time_limit) + " (runs stopped at " + fixed(m.cpu_cap, 0) +
        " s of CPU time), memory " + std::to_string(pkg.yaml.limits.memory) +
        " MiB as address space, output " + std::to_string(pkg.yaml.limits.output) +
        " MiB; each cell is the "
        "verdict, CPU time and peak resident set of the program (M: MiB). "
        "Submissions compiled as each judge of the format compiles them (" +
        compilers_text(pkg.format) + "); the cells are of the first one's binary.\n\n| case |";
    for (const auto& s : c.subs) md += " " + s.name + " |";
    md += "\n|---|";
    for (size_t s = 0; s < ns; ++s) md += "---|";
    md += "\n";
    size_t w0 = 8;
    for (const auto& tc : c.cases) w0 = std::max(w0, tc.label().size());
    std::vector<size_t> widths;
    for (const auto& s : c.subs) widths.push_back(std::max<size_t>(s.name.size(), 18));
    std::string table = pad("case", w0);
    for (size_t s = 0; s < ns; ++s) table += "  " + pad(c.subs[s].name, widths[s]);
    table += "\n";
    for (size_t k = 0; k < nc; ++k) {
        md += "| " + c.cases[k].label() + " |";
        table += pad(c.cases[k].label(), w0);
        for (size_t s = 0; s < ns; ++s) {
            std::string t = c.subs[s].binary.empty() ? "-" : cell_text(m.cells[s * nc + k]);
            md += " " + t + " |";
            table += "  " + pad(t, widths[s]);
        }
        md += "\n";
        table += "\n";
    }
    md += "\n" + sandbox_note(o.sandbox) + "\n";
    md += "\n## Submissions\n\n";
    std::string summary;
    for (size_t s = 0; s < ns; ++s) {
        std::map<Verdict, int> count;
        if (!c.subs[s].binary.empty())
            for (size_t k = 0; k < nc; ++k) ++count[m.cells[s * nc + k].verdict];
        std::string line = c.subs[s].name + " (" + c.subs[s].want_text + "):";
        if (c.subs[s].binary.empty()) line += " not judged";
        for (const auto& [v, k] : count) line += " " + verdict_name(v) + " " + std::to_string(k);
        summary += line + "\n";
        md += "- " + line + "\n";
    }
    std::vector<std::string> errors, warnings;
    for (const auto& f : faults) (f.warning ? warnings : errors).push_back(f.text());
    md += errors.empty() ? "\nEvery check holds.\n" : "\n## Faults\n\n";
    for (const auto& e : errors) md += "- " + e + "\n";
    if (!warnings.empty() || !m.notes.empty()) md += "\n## Notes\n\n";
    for (const auto& w : warnings) md += "- warning: " + w + "\n";
    for (const auto& n : m.notes) md += "- " + n + "\n";
    if (!c.coverage.markdown.empty()) md += "\n" + c.coverage.markdown;
    try {
        write_text((pkg.root / "verdicts.md").string(), md);
    } catch (const Error&) {
    }
    if (!o.out) return;
    *o.out << "== " << pkg.root.string() << " (" << format_name(pkg.format) << "): " << nc
           << " cases, " << c.invalid.size() << " invalid inputs"
           << (c.invalid_outputs ? ", " + std::to_string(c.invalid_outputs) + " invalid outputs"
                                 : "")
           << ", time limit " << limit_text(pkg.time_limit) << ", memory " << pkg.yaml.limits.memory
           << " MiB, output " << pkg.yaml.limits.output << " MiB\n"
           << table << summary << c.coverage.markdown;
    if (!o.sandbox) *o.out << "note: " << sandbox_note(false) << "\n";
    for (const auto& n : m.notes) *o.out << "note: " << n << "\n";
    for (const auto& w : warnings) *o.out << "warning: " << w << "\n";
    for (const auto& e : errors) *o.out << "FAIL: " << e << "\n";
    *o.out << (errors.empty() ? "every check holds" : "the package does not hold") << " ("
           << fixed(seconds, 1) << " s)\n";
}

void print_faults(const std::string& title, const std::vector<Fault>& faults,
                  const std::string& ok_line, const VerifyOptions& o) {
    if (!o.out) return;
    *o.out << "== " << title << "\n";
    bool failed = false;
    for (const auto& f : faults) {
        *o.out << (f.warning ? "warning: " : "FAIL: ") << f.text() << "\n";
        failed |= !f.warning;
    }
    if (!failed) *o.out << ok_line << "\n";
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

VerifyResult verify_folder(const fs::path& root, const VerifyOptions& o) {
    auto start = std::chrono::steady_clock::now();
    Faults f;
    VerifyResult res;
    res.path = root.string();
    std::optional<Package> pkg = read_model(root, f);
    if (!pkg) {
        res.faults = f.take();
        res.seconds = since(start);
        print_faults(root.string(), res.faults, "", o);
        if (o.out) *o.out << "the package does not hold\n";
        return res;
    }
    Contents c = check_structure(*pkg, f);
    check_validators(*pkg, c, o.jobs, f);
    check_output_validator(*pkg, c, o.jobs, f);
    check_answer_sizes(*pkg, c, f);
    check_rows(c, f);
    Matrix m = judge_submissions(*pkg, c, o, f);
    fs::path zip = root.parent_path() / (root.filename().string() + ".zip");
    if (root.filename().empty())
        zip = root.parent_path().parent_path() / (root.parent_path().filename().string() + ".zip");
    std::error_code ec;
    size_t zip_files = 0;
    bool has_zip = fs::is_regular_file(zip, ec);
    if (has_zip) compare_zip(zip, root, f, zip_files);
    if (pkg->format == Format::Legacy) {
        try {
            check_domjudge_import(
                has_zip ? zip_entry_names(zip.string()) : files_under(root.string()),
                has_zip ? zip.filename().string() : "", f);
        } catch (const Error&) {
            // a zip that cannot be read: compare_zip says so
        }
    }
    res.faults = f.take();
    res.seconds = since(start);
    report(*pkg, c, m, res.faults, o, res.seconds);
    return res;
}

// A zip beside its folder is compared with it; a zip alone is unpacked and
// verified.
VerifyResult verify_zip(const fs::path& zip, const VerifyOptions& o) {
    auto start = std::chrono::steady_clock::now();
    fs::path folder = zip.parent_path() / zip.stem();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        TempDir tmp(fs::temp_directory_path().string(), "setter-verify-zip");
        fs::path root = fs::path(tmp.path()) / zip.stem();
        Faults f;
        // Each entry streamed to its file; one declared over the size limit
        // is named and not unpacked, and then the package is not verified.
        try {
            for_each_zip_entry(zip.string(), [&](const ZipEntry& e, const auto& read) {
                const std::string& name = e.name;
                if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/'))
                    throw Error("an entry outside the package: " + name);
                if (e.size > file_size_limit()) {
                    f.add(zip.filename().string(),
                          name + ": " + std::to_string(e.size) + " bytes, over the " +
                              file_size_limit_text() + " a file of a package may have");
                    return;
                }
                fs::path to = root / name;
                fs::create_directories(to.parent_path());
                std::ofstream out(to, std::ios::binary | std::ios::trunc);
                read([&](std::string_view piece) {
                    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                });
                out.close();
                if (!out) throw Error("cannot write " + to.string());
            });
        } catch (const Error& e) {
            f.add(zip.filename().string(), std::string("cannot be unpacked: ") + e.what());
        }
        if (!f.take().empty()) {
            VerifyResult res;
            res.path = zip.string();
            res.faults = f.take();
            res.seconds = since(start);
            print_faults(zip.string(), res.faults, "", o);
            return res;
        }
        VerifyResult res = verify_folder(root, o);
        res.path = zip.string();
        return res;
    }
    Faults f;
    size_t files = 0;
    compare_zip(zip, folder, f, files);
    try {
        if (parse_problem_yaml(read_text((folder / "problem.yaml").string())).value.format ==
            Format::Legacy)
            check_domjudge_import(zip_entry_names(zip.string()), zip.filename().string(), f);
    } catch (const Error&) {
        // no problem.yaml to read, or a zip that cannot be: the folder's verify or
        // compare_zip says so
    }
    VerifyResult res;
    res.path = zip.string();
    res.faults = f.take();
    res.seconds = since(start);
    print_faults(zip.string() + ": compared with " + folder.string(), res.faults,
                 "the same " + std::to_string(files) + " files as " + folder.string(), o);
    return res;
}

}  // namespace

bool VerifyResult::ok() const {
    for (const auto& f : faults)
        if (!f.warning) return false;
    return true;
}

std::vector<std::string> VerifyResult::failures() const {
    std::vector<std::string> out;
    for (const auto& f : faults)
        if (!f.warning) out.push_back(f.text());
    return out;
}

VerifyResult verify_package(const std::string& path, const VerifyOptions& options) {
    VerifyOptions o = options;
    o.jobs = measuring_jobs(o.jobs);
    fs::path p(path);
    std::error_code ec;
    try {
        if (fs::is_regular_file(p, ec) && p.extension() == ".zip") return verify_zip(p, o);
        if (fs::is_directory(p, ec)) return verify_folder(p, o);
        VerifyResult res;
        res.path = path;
        res.faults.push_back(Fault{"", 0, "", "neither a package folder nor a .zip"});
        print_faults(path, res.faults, "", o);
        return res;
    } catch (const std::exception& e) {
        // A fault of the machine (no temporary folder, a thread that cannot
        // start): this package's result, and the batch goes on.
        VerifyResult res;
        res.path = path;
        res.faults.push_back(Fault{"", 0, "", std::string("cannot be verified: ") + e.what()});
        print_faults(path, res.faults, "", o);
        return res;
    }
}

}  // namespace package
