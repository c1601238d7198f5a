#include "verify.h"

#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "files.h"
#include "judge.h"

namespace fs = std::filesystem;

namespace package {
namespace {

struct TestCase {
    std::string group, base;  // "secret", "01-name"
    std::string input, answer;
    cmp::Rule rule;
    std::string label() const { return group + "/" + base; }
};

struct Submission {
    std::string rel;   // "accepted/rooms_bsearch.cpp"
    std::string name;  // "rooms_bsearch"
    Expectation want;
    std::string want_text;  // "accepted" or "wrong_answer, time_limit_exceeded"
    std::string binary;     // "" when it did not compile
};

struct Cell {
    Verdict verdict = Verdict::AC;
    double cpu = 0;
    long peak_kib = 0;
    std::string reason;
};

struct Limits {
    double time_limit = 0;
    long memory_mib = 2048;
    long output_mib = 8;
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double legacy_multiplier = 5;  // legacy: time_multiplier
};

class Report {
  public:
    void fail(const std::string& line) {
        std::lock_guard<std::mutex> lock(m_);
        failures.push_back(line);
    }
    void note(const std::string& line) {
        std::lock_guard<std::mutex> lock(m_);
        notes.push_back(line);
    }
    std::vector<std::string> failures, notes;

  private:
    std::mutex m_;
};

std::string fixed(double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return buf;
}

std::string first_line(const std::string& text) {
    std::string s = text.substr(0, text.find('\n'));
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

bool valid_utf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// The format's rule for text files: UTF-8, no byte-order mark, LF line ends,
// a final newline (an empty file is fine).
void check_text_file(const fs::path& root, const std::string& rel, Report& r) {
    std::string t = read_text((root / rel).string());
    if (!valid_utf8(t)) r.fail(rel + ": not UTF-8");
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) r.fail(rel + ": starts with a byte-order mark");
    if (t.find('\r') != std::string::npos) r.fail(rel + ": carriage returns (the format wants LF)");
    if (!t.empty() && t.back() != '\n') r.fail(rel + ": does not end with a newline");
}

// Every character of `s` is one of `allowed`, where "a-z" stands for a range.
bool only(const std::string& s, const std::string& allowed) {
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = false;
        for (size_t i = 0; i < allowed.size() && !ok; ++i) {
            if (i + 2 < allowed.size() && allowed[i + 1] == '-') {
                ok = c >= allowed[i] && c <= allowed[i + 2];
                i += 2;
            } else {
                ok = c == allowed[i];
            }
        }
        if (!ok) return false;
    }
    return true;
}

bool is_uuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !only(std::string(1, s[i]), "0-9a-fA-F")) return false;
    }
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
    bool has_lang = lang.size() == 2 && only(lang, "a-z");
    if (format == Format::V2025_09) return has_lang && v2025.count(ext);
    return (has_lang || dot == std::string::npos) && legacy.count(ext);
}

std::string find_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        size_t end = dirs.find(':', start);
        std::string d = dirs.substr(start, end == std::string::npos ? end : end - start);
        if (!d.empty() && access((d + "/" + name).c_str(), X_OK) == 0) return d + "/" + name;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    throw Error("no " + name + " on the PATH");
}

// Compiles C++ sources as the judges do; "" and the first error line when it fails.
std::pair<std::string, std::string> compile(const std::vector<std::string>& sources,
                                            const std::string& binary) {
    proc::Command command;
    command.program = find_program("g++");
    command.args = {"-O2", "-std=gnu++23", "-static", "-o", binary};
    command.args.insert(command.args.end(), sources.begin(), sources.end());
    command.wall_limit = 300;
    proc::Result r = proc::run(command);
    if (!r.exited_zero()) {
        std::string msg;
        std::istringstream err(r.err);
        for (std::string line; std::getline(err, line);)
            if (line.find("error") != std::string::npos) {
                msg = line;
                break;
            }
        return {"", msg.empty() ? r.ending() : msg};
    }
    return {binary, ""};
}

const std::set<std::string>& known_keys(Format f) {
    static const std::set<std::string> v2025 = {"problem_format_version",
                                                "type",
                                                "name",
                                                "uuid",
                                                "version",
                                                "credits",
                                                "source",
                                                "license",
                                                "rights_owner",
                                                "embargo_until",
                                                "limits",
                                                "keywords",
                                                "languages",
                                                "allow_file_writing",
                                                "constants"};
    static const std::set<std::string> legacy = {"problem_format_version",
                                                 "type",
                                                 "name",
                                                 "uuid",
                                                 "author",
                                                 "source",
                                                 "source_url",
                                                 "license",
                                                 "rights_owner",
                                                 "limits",
                                                 "validation",
                                                 "validator_flags",
                                                 "keywords",
                                                 "grading"};
    return f == Format::V2025_09 ? v2025 : legacy;
}

const std::set<std::string>& known_limits(Format f) {
    static const std::set<std::string> v2025 = {"time_multipliers",
                                                "time_limit",
                                                "time_resolution",
                                                "memory",
                                                "output",
                                                "code",
                                                "compilation_time",
                                                "compilation_memory",
                                                "validation_time",
                                                "validation_memory",
                                                "validation_output",
                                                "validation_passes"};
    static const std::set<std::string> legacy = {"time_multiplier",
                                                 "time_safety_margin",
                                                 "memory",
                                                 "output",
                                                 "code",
                                                 "compilation_time",
                                                 "compilation_memory",
                                                 "validation_time",
                                                 "validation_memory",
                                                 "validation_output"};
    return f == Format::V2025_09 ? v2025 : legacy;
}

double number_at(const YAML::Node& n, const std::string& what, Report& r, double fallback) {
    if (!n) return fallback;
    try {
        double x = n.as<double>();
        if (x > 0) return x;
    } catch (const YAML::Exception&) {
    }
    r.fail("problem.yaml: " + what + " is not a positive number");
    return fallback;
}

Format check_problem_yaml(const fs::path& root, const YAML::Node& y, Limits& lim, Report& r,
                          std::vector<std::string>& legacy_flags) {
    if (!y.IsMap()) throw Error((root / "problem.yaml").string() + ": not a YAML map");
    Format format = Format::Legacy;
    if (y["problem_format_version"]) {
        std::string v = y["problem_format_version"].as<std::string>();
        if (v == "2025-09")
            format = Format::V2025_09;
        else if (v != "legacy")
            throw Error((root / "problem.yaml").string() + ": problem_format_version " + v +
                        " is not one this tool checks (legacy, 2025-09)");
    }
    for (const auto& kv : y) {
        std::string key = kv.first.as<std::string>();
        if (!known_keys(format).count(key))
            r.fail("problem.yaml: unknown key \"" + key + "\" for " + format_name(format));
    }
    if (format == Format::V2025_09) {
        for (const char* key : {"name", "uuid"})
            if (!y[key]) r.fail(std::string("problem.yaml: no ") + key + " (required in 2025-09)");
    }
    if (y["uuid"]) {
        if (!is_uuid(y["uuid"].as<std::string>())) r.fail("problem.yaml: uuid is not a UUID");
    }
    if (y["license"]) {
        static const std::set<std::string> licenses = {
            "unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"};
        std::string l = y["license"].as<std::string>();
        if (!licenses.count(l)) r.fail("problem.yaml: unknown license \"" + l + "\"");
        if (l != "unknown" && l != "public domain" && !y["rights_owner"] && !y["credits"] &&
            !y["author"])
            r.fail("problem.yaml: license " + l + " wants a rights owner");
    }
    if (y["type"] && y["type"].as<std::string>() != "pass-fail")
        r.fail("problem.yaml: type " + y["type"].as<std::string>() +
               " is not one this tool checks (pass-fail)");
    YAML::Node limits = y["limits"];
    if (limits) {
        if (!limits.IsMap()) throw Error("problem.yaml: limits is not a map");
        for (const auto& kv : limits) {
            std::string key = kv.first.as<std::string>();
            if (!known_limits(format).count(key))
                r.fail("problem.yaml: unknown key limits." + key + " for " + format_name(format));
        }
        lim.memory_mib = static_cast<long>(number_at(limits["memory"], "limits.memory", r, 2048));
        lim.output_mib = static_cast<long>(number_at(limits["output"], "limits.output", r, 8));
        if (format == Format::V2025_09) {
            lim.time_limit = number_at(limits["time_limit"], "limits.time_limit", r, 0);
            YAML::Node m = limits["time_multipliers"];
            if (m) {
                for (const auto& kv : m) {
                    std::string key = kv.first.as<std::string>();
                    if (key != "ac_to_time_limit" && key != "time_limit_to_tle")
                        r.fail("problem.yaml: unknown key limits.time_multipliers." + key);
                }
                lim.ac_to_time_limit = number_at(m["ac_to_time_limit"], "ac_to_time_limit", r, 2.0);
                lim.time_limit_to_tle =
                    number_at(m["time_limit_to_tle"], "time_limit_to_tle", r, 1.5);
            }
        } else {
            lim.legacy_multiplier = number_at(limits["time_multiplier"], "time_multiplier", r, 5);
            lim.time_limit_to_tle =
                number_at(limits["time_safety_margin"], "time_safety_margin", r, 2);
        }
    }
    if (format == Format::Legacy) {
        std::string validation = y["validation"] ? y["validation"].as<std::string>() : "default";
        if (validation != "default")
            r.fail("problem.yaml: validation " + validation +
                   " (a custom output validator) is not one this tool checks");
        if (y["validator_flags"]) {
            std::istringstream words(y["validator_flags"].as<std::string>());
            for (std::string w; words >> w;) legacy_flags.push_back(w);
        }
        std::error_code ec;
        fs::path tl = root / ".timelimit";
        if (fs::is_regular_file(tl, ec)) {
            double t = std::atof(read_text(tl.string()).c_str());
            if (t > 0) lim.time_limit = t;
        }
    }
    if (lim.time_limit <= 0)
        throw Error((root / "problem.yaml").string() +
                    ": no time limit (2025-09: " + "limits.time_limit; legacy: a .timelimit file)");
    return format;
}

// The cases of data/<group> in the order the judges run them.
std::vector<TestCase> read_group(const fs::path& root, const std::string& group, Format format,
                                 const std::vector<std::string>& legacy_flags, Report& r) {
    std::vector<TestCase> cases;
    fs::path dir = root / "data" / group;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        r.fail("data/" + group + ": missing");
        return cases;
    }
    cmp::Rule rule = rule_from_flags(legacy_flags);
    if (format == Format::V2025_09) {
        for (fs::path settings : {root / "data" / "test_group.yaml", dir / "test_group.yaml"}) {
            if (!fs::is_regular_file(settings, ec)) continue;
            YAML::Node t = YAML::LoadFile(settings.string());
            for (const auto& kv : t) {
                std::string key = kv.first.as<std::string>();
                if (key != "output_validator_args" && key != "input_validator_args" &&
                    key != "scoring" && key != "static_validation" && key != "full_feedback")
                    r.fail(fs::relative(settings, root).string() + ": unknown key \"" + key + "\"");
            }
            if (t["output_validator_args"]) {
                std::vector<std::string> flags;
                YAML::Node a = t["output_validator_args"];
                if (a.IsSequence()) {
                    for (const auto& w : a) flags.push_back(w.as<std::string>());
                } else {
                    std::istringstream words(a.as<std::string>());
                    for (std::string w; words >> w;) flags.push_back(w);
                }
                rule = rule_from_flags(flags);
            }
        }
    }
    std::set<std::string> ins, anss;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string f = e.path().filename().string();
        if (!only(f, "A-Za-z0-9_.-")) r.fail("data/" + group + "/" + f + ": not a valid file name");
        if (e.path().extension() == ".in") ins.insert(e.path().stem().string());
        if (e.path().extension() == ".ans") anss.insert(e.path().stem().string());
    }
    for (const auto& a : anss)
        if (!ins.count(a)) r.fail("data/" + group + "/" + a + ".ans: no .in beside it");
    for (const auto& base : ins) {  // std::set: lexicographic, as the judges run them
        TestCase c;
        c.group = group;
        c.base = base;
        c.rule = rule;
        c.input = read_text((dir / (base + ".in")).string());
        if (!anss.count(base)) {
            r.fail(c.label() + ".in: no .ans beside it");
            continue;
        }
        check_text_file(root, "data/" + group + "/" + base + ".ans", r);
        c.answer = read_text((dir / (base + ".ans")).string());
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<Submission> read_submissions(const fs::path& root, Format format,
                                         const YAML::Node& marker, Report& r) {
    std::vector<Submission> subs;
    fs::path dir = root / "submissions";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        r.fail("submissions: missing");
        return subs;
    }
    YAML::Node listed;
    if (format == Format::V2025_09) {
        fs::path y = dir / "submissions.yaml";
        if (fs::is_regular_file(y, ec)) {
            check_text_file(root, "submissions/submissions.yaml", r);
            listed = YAML::LoadFile(y.string());
        }
    }
    std::set<std::string> seen;
    for (const auto& rel : files_under(dir.string())) {
        if (rel == "submissions.yaml") continue;
        fs::path p(rel);
        std::string top = p.begin()->string();
        if (std::find(class_names().begin(), class_names().end(), top) == class_names().end()) {
            r.fail("submissions/" + rel + ": " + top +
                   " is not a submission folder this tool "
                   "checks (accepted, wrong_answer, time_limit_exceeded, run_time_error)");
            continue;
        }
        if (p.extension() != ".cpp") {
            r.fail("submissions/" + rel + ": not a C++ source (.cpp)");
            continue;
        }
        check_text_file(root, "submissions/" + rel, r);
        Submission s;
        s.rel = rel;
        s.name = p.stem().string();
        std::vector<std::string> classes = {top};
        if (marker && marker["submissions"] && marker["submissions"][rel])
            classes = marker["submissions"][rel].as<std::vector<std::string>>();
        s.want = expectation_of(classes);
        for (const auto& c : classes) s.want_text += (s.want_text.empty() ? "" : ", ") + c;
        if (listed && listed[rel]) {
            YAML::Node e = listed[rel];
            for (const auto& kv : e) {
                std::string key = kv.first.as<std::string>();
                if (key != "permitted" && key != "required" && key != "message" && key != "score" &&
                    key != "use_for_time_limit" && key != "language" && key != "entrypoint" &&
                    key != "author")
                    r.fail("submissions/submissions.yaml: " + rel + ": unknown key \"" + key +
                           "\"");
            }
            for (const char* key : {"permitted", "required"}) {
                if (!e[key]) continue;
                std::set<Verdict> vs;
                for (const auto& w : e[key]) {
                    auto v = parse_verdict(w.as<std::string>());
                    if (!v)
                        r.fail("submissions/submissions.yaml: " + rel + ": " + key + " holds \"" +
                               w.as<std::string>() + "\", no verdict");
                    else
                        vs.insert(*v);
                }
                (std::string(key) == "permitted" ? s.want.permitted : s.want.required) = vs;
            }
            seen.insert(rel);
        }
        subs.push_back(std::move(s));
    }
    if (listed)
        for (const auto& kv : listed) {
            std::string key = kv.first.as<std::string>();
            if (!seen.count(key))
                r.fail("submissions/submissions.yaml: " + key + " names no submission");
        }
    bool accepted = false;
    for (const auto& s : subs) accepted |= s.rel.rfind("accepted/", 0) == 0;
    if (!accepted) r.fail("submissions/accepted: no accepted submission");
    return subs;
}

std::string cell_text(const Cell& c) {
    return verdict_name(c.verdict) + " " + fixed(c.cpu, 2) + "s " +
           std::to_string((c.peak_kib + 1023) / 1024) + "M";
}

std::string pad(const std::string& s, size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

VerifyResult verify_folder(const fs::path& root, const VerifyOptions& o) {
    auto start = std::chrono::steady_clock::now();
    std::ostream* out = o.out;
    Report r;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) throw Error(root.string() + ": no such folder");
    fs::path yaml = root / "problem.yaml";
    if (!fs::is_regular_file(yaml, ec))
        throw Error(root.string() + ": no problem.yaml, not a problem package");
    std::string folder = fs::absolute(root).lexically_normal().filename().string();
    if (folder.empty())
        folder = fs::absolute(root).lexically_normal().parent_path().filename().string();
    if (!only(folder, "a-z0-9"))
        r.fail("the folder name \"" + folder + "\" is not lowercase letters and digits only");

    YAML::Node y, marker;
    try {
        y = YAML::LoadFile(yaml.string());
        if (fs::is_regular_file(root / marker_file(), ec))
            marker = YAML::LoadFile((root / marker_file()).string());
    } catch (const YAML::Exception& e) {
        throw Error(yaml.string() + ": " + e.what());
    }
    check_text_file(root, "problem.yaml", r);
    Limits lim;
    std::vector<std::string> legacy_flags;
    Format format = check_problem_yaml(root, y, lim, r, legacy_flags);
    bool files = marker && marker["input"] && marker["input"].as<std::string>() == "files";

    // The statement.
    fs::path st_dir = root / (format == Format::V2025_09 ? "statement" : "problem_statement");
    bool statement = false;
    if (fs::is_directory(st_dir, ec))
        for (const auto& e : fs::directory_iterator(st_dir)) {
            std::string f = e.path().filename().string();
            if (is_statement(f, format)) {
                statement = true;
                if (e.path().extension() != ".pdf")
                    check_text_file(root, fs::relative(e.path(), root).string(), r);
            }
        }
    if (!statement) r.fail(st_dir.filename().string() + ": no problem statement");

    // The cases.
    std::vector<TestCase> cases = read_group(root, "sample", format, legacy_flags, r);
    auto secret = read_group(root, "secret", format, legacy_flags, r);
    if (secret.empty()) r.fail("data/secret: no case");
    cases.insert(cases.end(), secret.begin(), secret.end());
    std::vector<std::pair<std::string, std::string>> invalid;  // name, text
    fs::path inv = root / "data" / "invalid_input";
    if (fs::is_directory(inv, ec))
        for (const auto& e : fs::directory_iterator(inv)) {
            if (e.path().extension() == ".ans")
                r.fail("data/invalid_input/" + e.path().filename().string() +
                       ": an invalid input has no answer");
            if (e.path().extension() == ".in")
                invalid.push_back({e.path().stem().string(), read_text(e.path().string())});
        }
    std::sort(invalid.begin(), invalid.end());

    // Compile the validators and the submissions.
    TempDir bins(fs::temp_directory_path().string(), "setter-verify");
    std::vector<std::vector<std::string>> validator_sources;
    std::vector<std::string> validator_names;
    fs::path vdir = root / "input_validators";
    if (fs::is_directory(vdir, ec))
        for (const auto& e : fs::directory_iterator(vdir)) {
            std::vector<std::string> sources;
            if (e.is_directory()) {
                for (const auto& f : fs::directory_iterator(e.path()))
                    if (f.path().extension() == ".cpp") sources.push_back(f.path().string());
            } else if (e.path().extension() == ".cpp") {
                sources.push_back(e.path().string());
            }
            if (sources.empty()) {
                r.fail("input_validators/" + e.path().filename().string() +
                       ": no C++ source this tool can build");
                continue;
            }
            std::sort(sources.begin(), sources.end());
            validator_sources.push_back(sources);
            validator_names.push_back(e.path().filename().string());
        }
    if (validator_sources.empty()) r.fail("input_validators: no input validator");
    std::vector<Submission> subs = read_submissions(root, format, marker, r);

    size_t nv = validator_sources.size();
    std::vector<std::string> validators(nv);
    parallel_for(nv + subs.size(), o.jobs, [&](size_t i) {
        std::string bin = bins.path() + "/" + std::to_string(i);
        if (i < nv) {
            auto [b, err] = compile(validator_sources[i], bin);
            if (b.empty())
                r.fail("input_validators/" + validator_names[i] + ": does not compile: " + err);
            validators[i] = b;
        } else {
            Submission& s = subs[i - nv];
            auto [b, err] = compile({(root / "submissions" / s.rel).string()}, bin);
            if (b.empty()) r.fail("submissions/" + s.rel + ": does not compile: " + err);
            s.binary = b;
        }
    });

    // The validators on every case.
    size_t nc = cases.size(), ni = invalid.size();
    parallel_for(nv * (nc + ni), o.jobs, [&](size_t i) {
        size_t v = i / (nc + ni), k = i % (nc + ni);
        if (validators[v].empty()) return;
        proc::Command command;
        command.program = validators[v];
        command.stdin_text = k < nc ? cases[k].input : invalid[k - nc].second;
        command.wall_limit = 120;
        proc::Result res = proc::run(command);
        std::string what = k < nc ? cases[k].label() : "invalid_input/" + invalid[k - nc].first;
        int want = k < nc ? 42 : 43;
        if (res.signal == 0 && !res.timed_out && res.status == want) return;
        r.fail("input_validators/" + validator_names[v] + " on data/" + what + ": " +
               (res.status == 42   ? "accepts it"
                : res.status == 43 ? "rejects it: " + first_line(res.err)
                                   : "ends with " + res.ending()));
    });

    // Every submission on every case.
    size_t ns = subs.size();
    std::vector<Cell> cells(ns * nc);
    RunLimits rl;
    rl.cpu_cap = std::ceil(lim.time_limit * lim.time_limit_to_tle) + 1;
    rl.memory_mib = lim.memory_mib;
    parallel_for(ns * nc, o.jobs, [&](size_t i) {
        const Submission& s = subs[i / nc];
        const TestCase& c = cases[i % nc];
        if (s.binary.empty()) return;
        CaseRun run = run_case(s.binary, files, c.input, rl);
        Judged j = judge(run, lim.time_limit, c.answer, c.rule);
        cells[i] = Cell{j.verdict, run.result.cpu_seconds, run.result.peak_kib, j.reason};
    });

    // Classes.
    double slowest_ac = 0;
    std::string slowest_ac_at;
    for (size_t s = 0; s < ns; ++s) {
        const Submission& sub = subs[s];
        if (sub.binary.empty()) continue;
        std::string who = "submissions/" + sub.rel + " (" + sub.want_text + ")";
        std::set<Verdict> got;
        const Cell* first_failure = nullptr;
        size_t first_failure_case = 0;
        double slowest = 0;
        bool past_margin = false;
        for (size_t c = 0; c < nc; ++c) {
            const Cell& cell = cells[s * nc + c];
            got.insert(cell.verdict);
            slowest = std::max(slowest, cell.cpu);
            if (cell.verdict == Verdict::TLE &&
                cell.cpu >= lim.time_limit * lim.time_limit_to_tle - 0.05)
                past_margin = true;
            if (cell.verdict != Verdict::AC && !first_failure) {
                first_failure = &cell;
                first_failure_case = c;
            }
            if (!sub.want.permitted.count(cell.verdict))
                r.fail(who + ": " + verdict_name(cell.verdict) + " on " + cases[c].label() + ": " +
                       cell.reason);
        }
        bool required = false;
        for (Verdict v : got) required |= sub.want.required.count(v) > 0;
        if (!required) {
            std::string want;
            for (Verdict v : sub.want.required)
                want += (want.empty() ? "" : " or ") + verdict_name(v);
            r.fail(who + ": no case gives " + want);
        }
        if (sub.want.required.count(Verdict::AC)) {
            if (slowest > slowest_ac) {
                slowest_ac = slowest;
                slowest_ac_at = sub.name;
            }
            continue;
        }
        // Shown only by TLE: it must be well past the limit somewhere.
        bool other = false;
        for (Verdict v : got) other |= v != Verdict::TLE && sub.want.required.count(v);
        if (required && !other && got.count(Verdict::TLE) && !past_margin)
            r.fail(who + ": its slowest case takes " + fixed(slowest, 2) + " s, under " +
                   fixed(lim.time_limit_to_tle, 1) + " x the " + fixed(lim.time_limit, 1) +
                   " s limit");
        // Legacy judges stop at the first failing case and take its verdict.
        if (format == Format::Legacy && first_failure &&
            !sub.want.required.count(first_failure->verdict))
            r.fail(who + ": the first failing case, " + cases[first_failure_case].label() +
                   ", gives " + verdict_name(first_failure->verdict) +
                   ", which legacy judges take as the verdict");
    }
    if (slowest_ac * lim.ac_to_time_limit > lim.time_limit + 1e-9)
        r.note("the slowest accepted run (" + slowest_ac_at + ", " + fixed(slowest_ac, 3) +
               " s) times " + fixed(lim.ac_to_time_limit, 1) + " is past the " +
               fixed(lim.time_limit, 1) + " s limit on this run");
    if (format == Format::Legacy) {
        // Judges that derive the limit round it up to whole seconds, at least 1.
        double derived = std::max(1.0, std::ceil(slowest_ac * lim.legacy_multiplier - 1e-9));
        double whole = std::max(1.0, std::ceil(lim.time_limit - 1e-9));
        if (std::fabs(derived - whole) > 1e-9)
            r.note("judges that derive the limit would take " + fixed(derived, 0) +
                   " s from this run (" + fixed(slowest_ac, 3) + " s x " +
                   fixed(lim.legacy_multiplier, 2) + "), not " + fixed(whole, 0) + " s");
    }

    // The matrix.
    std::string md = "# Verdicts\n\n`setter verify` of this package (" + format_name(format) +
                     "): time limit " + fixed(lim.time_limit, 1) + " s (runs stopped at " +
                     fixed(rl.cpu_cap, 0) + " s of CPU time), memory " +
                     std::to_string(lim.memory_mib) +
                     " MiB as address space; each cell is the "
                     "verdict, CPU time and peak resident set of the program (M: MiB). "
                     "Submissions compiled with g++ -O2 "
                     "-std=gnu++23 -static.\n\n| case |";
    for (const auto& s : subs) md += " " + s.name + " |";
    md += "\n|---|";
    for (size_t s = 0; s < ns; ++s) md += "---|";
    md += "\n";
    size_t w0 = 8;
    for (const auto& c : cases) w0 = std::max(w0, c.label().size());
    std::vector<size_t> widths;
    for (const auto& s : subs) widths.push_back(std::max<size_t>(s.name.size(), 18));
    std::string table = pad("case", w0);
    for (size_t s = 0; s < ns; ++s) table += "  " + pad(subs[s].name, widths[s]);
    table += "\n";
    for (size_t c = 0; c < nc; ++c) {
        md += "| " + cases[c].label() + " |";
        table += pad(cases[c].label(), w0);
        for (size_t s = 0; s < ns; ++s) {
            std::string t = subs[s].binary.empty() ? "-" : cell_text(cells[s * nc + c]);
            md += " " + t + " |";
            table += "  " + pad(t, widths[s]);
        }
        md += "\n";
        table += "\n";
    }
    md += "\n## Submissions\n\n";
    std::string summary;
    for (size_t s = 0; s < ns; ++s) {
        std::map<Verdict, int> count;
        for (size_t c = 0; c < nc; ++c) ++count[cells[s * nc + c].verdict];
        std::string line = subs[s].name + " (" + subs[s].want_text + "):";
        if (subs[s].binary.empty()) line += " not compiled";
        for (const auto& [v, k] : count) line += " " + verdict_name(v) + " " + std::to_string(k);
        summary += line + "\n";
        md += "- " + line + "\n";
    }
    VerifyResult res;
    res.failures = r.failures;
    md += r.failures.empty() ? "\nEvery class holds.\n" : "\n## Failures\n\n";
    for (const auto& f : r.failures) md += "- " + f + "\n";
    if (!r.notes.empty()) md += "\n## Notes\n\n";
    for (const auto& n : r.notes) md += "- " + n + "\n";
    write_text((root / "verdicts.md").string(), md);
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (out) {
        *out << "== " << root.string() << " (" << format_name(format) << "): " << nc << " cases, "
             << ni << " invalid inputs, time limit " << fixed(lim.time_limit, 1) << " s, memory "
             << lim.memory_mib << " MiB\n"
             << table << summary;
        for (const auto& n : r.notes) *out << "note: " << n << "\n";
        for (const auto& f : r.failures) *out << "FAIL: " << f << "\n";
        *out << (r.failures.empty() ? "every class holds" : "the package does not hold") << " ("
             << fixed(res.seconds, 1) << " s)\n";
    }
    return res;
}

// A zip beside its folder must hold the folder's files, byte for byte (all
// but verdicts.md, written after the zip); a zip alone is unpacked and checked.
VerifyResult verify_zip(const fs::path& zip, const VerifyOptions& o) {
    auto start = std::chrono::steady_clock::now();
    fs::path folder = zip.parent_path() / zip.stem();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        TempDir tmp(fs::temp_directory_path().string(), "setter-verify-zip");
        fs::path root = fs::path(tmp.path()) / zip.stem();
        for_each_zip_entry(zip.string(), [&](const std::string& name, const std::string& text) {
            if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/'))
                throw Error(zip.string() + ": an entry outside the package: " + name);
            write_text((root / name).string(), text);
        });
        return verify_folder(root, o);
    }
    VerifyResult res;
    std::set<std::string> in_zip;
    for_each_zip_entry(zip.string(), [&](const std::string& name, const std::string& text) {
        in_zip.insert(name);
        fs::path p = folder / name;
        if (!fs::is_regular_file(p, ec) || read_text(p.string()) != text)
            res.failures.push_back(zip.string() + ": " + name + " differs from " + p.string());
    });
    for (const auto& rel : files_under(folder.string()))
        if (rel != "verdicts.md" && !in_zip.count(rel))
            res.failures.push_back(zip.string() + ": " + rel + " of the folder is missing");
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (o.out) {
        *o.out << "== " << zip.string() << ": ";
        if (res.failures.empty())
            *o.out << "the same " << in_zip.size() << " files as " << folder.string() << "\n";
        else
            for (const auto& f : res.failures) *o.out << "\nFAIL: " << f;
        if (!res.failures.empty()) *o.out << "\n";
    }
    return res;
}

}  // namespace

VerifyResult verify_package(const std::string& path, const VerifyOptions& options) {
    VerifyOptions o = options;
    if (o.jobs <= 0) o.jobs = default_jobs();
    fs::path p(path);
    std::error_code ec;
    if (fs::is_regular_file(p, ec) && p.extension() == ".zip") return verify_zip(p, o);
    return verify_folder(p, o);
}

}  // namespace package
