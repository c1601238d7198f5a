#include "model.h"

#include <yaml-cpp/yaml.h>

#include <sstream>

#include "package.h"

namespace package {
namespace {

const std::set<std::string> kLicenses = {"unknown",  "public domain", "cc0",       "cc by",
                                         "cc by-sa", "educational",   "permission"};

// Reads one YAML file into the model, a fault for every node that is not what
// its key wants; yaml-cpp's exceptions stop here.
class Reader {
  public:
    Reader(std::string file, std::vector<Fault>& faults)
        : file_(std::move(file)), faults_(faults) {}

    static int line_of(const YAML::Node& n) {
        return n.IsDefined() ? static_cast<int>(n.Mark().line) + 1 : 0;
    }

    void fault(const YAML::Node& at, const std::string& key, const std::string& what,
               bool warning = false) {
        faults_.push_back(Fault{file_, line_of(at), key, what, warning});
    }

    // The document, or none (and a fault) when the text is no YAML.
    std::optional<YAML::Node> load(const std::string& text) {
        try {
            return YAML::Load(text);
        } catch (const YAML::ParserException& e) {
            faults_.push_back(
                Fault{file_, static_cast<int>(e.mark.line) + 1, "", "not YAML: " + e.msg});
        } catch (const YAML::Exception& e) {
            faults_.push_back(Fault{file_, 0, "", std::string("not YAML: ") + e.what()});
        }
        return std::nullopt;
    }

    // A map's entries with their key texts; a fault for a key that is no text.
    std::vector<std::pair<std::string, YAML::Node>> entries(const YAML::Node& map,
                                                            const std::string& key) {
        std::vector<std::pair<std::string, YAML::Node>> out;
        if (!map.IsMap()) {
            fault(map, key, "is not a map");
            return out;
        }
        for (const auto& kv : map) {
            if (!kv.first.IsScalar()) {
                fault(kv.first, key, "holds a key that is not a text");
                continue;
            }
            out.emplace_back(kv.first.Scalar(), kv.second);
        }
        return out;
    }

    std::optional<std::string> text(const YAML::Node& n, const std::string& key) {
        if (n.IsScalar()) return n.Scalar();
        fault(n, key, std::string("is ") + kind(n) + ", not a text");
        return std::nullopt;
    }

    std::optional<double> positive(const YAML::Node& n, const std::string& key) {
        if (n.IsScalar()) {
            try {
                double x = n.as<double>();
                if (x > 0) return x;
            } catch (const YAML::Exception&) {
            }
        }
        fault(n, key,
              (n.IsScalar() ? "\"" + n.Scalar() + "\"" : std::string(kind(n))) +
                  " is not a positive number");
        return std::nullopt;
    }

    std::optional<bool> boolean(const YAML::Node& n, const std::string& key) {
        if (n.IsScalar()) {
            try {
                return n.as<bool>();
            } catch (const YAML::Exception&) {
            }
        }
        fault(n, key, "is not true or false");
        return std::nullopt;
    }

    std::optional<std::vector<std::string>> texts(const YAML::Node& n, const std::string& key) {
        if (!n.IsSequence()) {
            fault(n, key, std::string("is ") + kind(n) + ", not a list");
            return std::nullopt;
        }
        std::vector<std::string> out;
        for (const auto& x : n)
            if (auto t = text(x, key)) out.push_back(*t);
        return out;
    }

    static const char* kind(const YAML::Node& n) {
        if (n.IsMap()) return "a map";
        if (n.IsSequence()) return "a list";
        if (n.IsNull()) return "empty";
        return "a text";
    }

  private:
    std::string file_;
    std::vector<Fault>& faults_;
};

std::string yaml_text(const YAML::Emitter& e) {
    return std::string(e.c_str()) + "\n";
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void read_limits(Reader& r, const YAML::Node& node, Format format, Limits& lim) {
    const FormatRules& fr = rules(format);
    for (const auto& [key, v] : r.entries(node, "limits")) {
        std::string k = "limits." + key;
        if (!fr.limit_keys.count(key)) {
            r.fault(v, k, "is not a key of " + format_name(format));
            continue;
        }
        if (key == "time_multipliers") {
            for (const auto& [m, x] : r.entries(v, k)) {
                if (m == "ac_to_time_limit") {
                    if (auto d = r.positive(x, k + "." + m)) lim.ac_to_time_limit = *d;
                } else if (m == "time_limit_to_tle") {
                    if (auto d = r.positive(x, k + "." + m)) lim.time_limit_to_tle = *d;
                } else {
                    r.fault(x, k + "." + m, "is not a key of " + format_name(format));
                }
            }
            continue;
        }
        auto d = r.positive(v, k);
        if (!d) continue;
        if (key == "time_limit") lim.time_limit = *d;
        if (key == "time_resolution") lim.time_resolution = *d;
        if (key == "time_multiplier") lim.time_multiplier = *d;
        if (key == "time_safety_margin") lim.time_safety_margin = *d;
        if (key == "memory") lim.memory = static_cast<long>(*d);
        if (key == "output") lim.output = static_cast<long>(*d);
    }
}

bool is_uuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = s[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

}  // namespace

std::string Fault::text() const {
    std::string s = file.empty() ? "" : file + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
    if (!key.empty()) s += key + ": ";
    return s + what;
}

template <class T>
bool Parsed<T>::ok() const {
    for (const auto& f : faults)
        if (!f.warning) return false;
    return true;
}
template struct Parsed<ProblemYaml>;
template struct Parsed<TestGroupYaml>;
template struct Parsed<SubmissionsYaml>;
template struct Parsed<Marker>;

const FormatRules& rules(Format f) {
    static const FormatRules legacy = {
        {"sample", "secret"},
        {"sample", "secret"},
        {},
        "problem_statement",
        {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url",
         "license", "rights_owner", "limits", "validation", "validator_flags", "keywords",
         "grading"},
        {"time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
         "compilation_memory", "validation_time", "validation_memory", "validation_output"},
        {},
    };
    static const FormatRules v2025 = {
        {"sample", "secret", "invalid_input", "invalid_output", "valid_output"},
        {"sample", "secret", "invalid_output", "valid_output"},
        {"invalid_input"},
        "statement",
        {"problem_format_version", "type", "name", "uuid", "version", "credits", "source",
         "license", "rights_owner", "embargo_until", "limits", "keywords", "languages",
         "allow_file_writing", "constants"},
        {"time_multipliers", "time_limit", "time_resolution", "memory", "output", "code",
         "compilation_time", "compilation_memory", "validation_time", "validation_memory",
         "validation_output", "validation_passes"},
        {"problem_format_version", "name", "uuid"},
    };
    return f == Format::V2025_09 ? v2025 : legacy;
}

bool valid_file_name(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || (i > 0 && (c == '.' || c == '-'));
        if (!ok) return false;
    }
    return true;
}

std::string invalid_name_in(const std::string& rel) {
    std::istringstream parts(rel);
    bool top = true;
    for (std::string part; std::getline(parts, part, '/'); top = false) {
        if (part == ".gitignore" || part == ".git" || (top && part == ".timelimit")) continue;
        if (!valid_file_name(part)) return part;
    }
    return "";
}

Limits default_limits(Format f) {
    Limits l;
    if (f == Format::Legacy) l.memory = 1024;
    return l;
}

double tle_factor(const Limits& l, Format f) {
    return f == Format::V2025_09 ? l.time_limit_to_tle : l.time_safety_margin;
}

Parsed<ProblemYaml> parse_problem_yaml(const std::string& text, const std::string& file) {
    Parsed<ProblemYaml> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc) return out;
    if (!doc->IsMap()) {
        r.fault(*doc, "", "is not a map of keys");
        return out;
    }
    const YAML::Node& root = *doc;
    ProblemYaml& y = out.value;
    y.format = Format::Legacy;
    auto all = r.entries(root, "");
    for (const auto& [key, v] : all)
        if (key == "problem_format_version") {
            auto t = r.text(v, key);
            if (!t) continue;
            if (*t == "2025-09")
                y.format = Format::V2025_09;
            else if (*t != "legacy")
                r.fault(v, key,
                        "\"" + *t + "\" is not a version this tool checks (legacy, 2025-09)");
        }
    y.limits = default_limits(y.format);
    const FormatRules& fr = rules(y.format);
    std::set<std::string> seen;
    for (const auto& [key, v] : all) {
        seen.insert(key);
        if (!fr.keys.count(key)) {
            r.fault(v, key, "is not a key of " + format_name(y.format));
            continue;
        }
        if (key == "name") {
            if (v.IsMap()) {
                for (const auto& [lang, n] : r.entries(v, key))
                    if (auto t = r.text(n, key + "." + lang); t && (y.name.empty() || lang == "en"))
                        y.name = *t;
            } else if (auto t = r.text(v, key)) {
                y.name = *t;
            }
        } else if (key == "uuid") {
            auto t = r.text(v, key);
            if (t && !is_uuid(*t)) r.fault(v, key, "\"" + *t + "\" is not a UUID");
            if (t) y.uuid = *t;
        } else if (key == "license") {
            auto t = r.text(v, key);
            if (t && !kLicenses.count(*t)) r.fault(v, key, "\"" + *t + "\" is not a license");
            if (t) y.license = *t;
        } else if (key == "type") {
            auto t = r.text(v, key);
            if (t && *t != "pass-fail")
                r.fault(v, key, "\"" + *t + "\" is not a type this tool checks (pass-fail)");
        } else if (key == "source" || key == "rights_owner" || key == "credits") {
            if (v.IsMap() || v.IsSequence()) continue;  // credits and source may be maps
            auto t = r.text(v, key);
            if (t)
                (key == "source" ? y.source : key == "credits" ? y.credits : y.rights_owner) = *t;
        } else if (key == "limits") {
            read_limits(r, v, y.format, y.limits);
        } else if (key == "allow_file_writing") {
            if (auto b = r.boolean(v, key)) y.allow_file_writing = *b;
        } else if (key == "validation") {
            auto t = r.text(v, key);
            if (t && *t != "default")
                r.fault(v, key,
                        "\"" + *t + "\" (a custom output validator) is not one this tool checks");
        } else if (key == "validator_flags") {
            if (auto t = r.text(v, key)) y.validator_flags = words(*t);
        }
    }
    for (const auto& key : fr.required_keys)
        if (!seen.count(key))
            r.fault(root, key, "missing (required in " + format_name(y.format) + ")");
    if (y.license == "unknown") {
        const YAML::Node at = root["license"];
        r.fault(at.IsDefined() ? at : root, "license", "is unknown", true);
    } else if (kLicenses.count(y.license) && y.license != "public domain" &&
               y.rights_owner.empty() && y.credits.empty() && !root["author"]) {
        r.fault(root["license"], "license", y.license + " wants a rights owner");
    }
    return out;
}

std::string write_problem_yaml(const ProblemYaml& y) {
    YAML::Emitter e;
    e.SetDoublePrecision(6);
    e << YAML::BeginMap;
    if (y.format == Format::V2025_09)
        e << YAML::Key << "problem_format_version" << YAML::Value << format_name(y.format);
    e << YAML::Key << "name" << YAML::Value << y.name;
    if (!y.uuid.empty()) e << YAML::Key << "uuid" << YAML::Value << y.uuid;
    if (!y.source.empty()) e << YAML::Key << "source" << YAML::Value << y.source;
    e << YAML::Key << "license" << YAML::Value << y.license;
    if (!y.rights_owner.empty()) e << YAML::Key << "rights_owner" << YAML::Value << y.rights_owner;
    const Limits& l = y.limits;
    e << YAML::Key << "limits" << YAML::Value << YAML::BeginMap;
    if (y.format == Format::V2025_09) {
        if (l.time_limit) e << YAML::Key << "time_limit" << YAML::Value << *l.time_limit;
        e << YAML::Key << "time_multipliers" << YAML::Value << YAML::BeginMap;
        e << YAML::Key << "ac_to_time_limit" << YAML::Value << l.ac_to_time_limit;
        e << YAML::Key << "time_limit_to_tle" << YAML::Value << l.time_limit_to_tle;
        e << YAML::EndMap;
        e << YAML::Key << "time_resolution" << YAML::Value << l.time_resolution;
    } else {
        e << YAML::Key << "time_multiplier" << YAML::Value << l.time_multiplier;
        e << YAML::Key << "time_safety_margin" << YAML::Value << l.time_safety_margin;
    }
    e << YAML::Key << "memory" << YAML::Value << l.memory;
    e << YAML::Key << "output" << YAML::Value << l.output;
    e << YAML::EndMap;
    if (y.format == Format::V2025_09 && y.allow_file_writing)
        e << YAML::Key << "allow_file_writing" << YAML::Value << true;
    if (y.format == Format::Legacy) {
        e << YAML::Key << "validation" << YAML::Value << y.validation;
        std::string flags;
        for (const auto& w : y.validator_flags) flags += (flags.empty() ? "" : " ") + w;
        if (!flags.empty()) e << YAML::Key << "validator_flags" << YAML::Value << flags;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

Parsed<TestGroupYaml> parse_test_group_yaml(const std::string& text, const std::string& file) {
    Parsed<TestGroupYaml> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc || doc->IsNull()) return out;
    static const std::set<std::string> keys = {"output_validator_args", "input_validator_args",
                                               "scoring", "static_validation", "full_feedback"};
    for (const auto& [key, v] : r.entries(*doc, "")) {
        if (!keys.count(key)) {
            r.fault(v, key, "is not a key of a test group");
            continue;
        }
        if (key != "output_validator_args") continue;
        if (v.IsSequence()) {
            out.value.output_validator_args = r.texts(v, key);
        } else if (auto t = r.text(v, key)) {
            out.value.output_validator_args = words(*t);
        }
    }
    return out;
}

std::string write_test_group_yaml(const TestGroupYaml& t) {
    YAML::Emitter e;
    e << YAML::BeginMap << YAML::Key << "output_validator_args" << YAML::Value << YAML::Flow
      << YAML::BeginSeq;
    for (const auto& w : t.output_validator_args.value_or(std::vector<std::string>{})) e << w;
    e << YAML::EndSeq << YAML::EndMap;
    return yaml_text(e);
}

Parsed<SubmissionsYaml> parse_submissions_yaml(const std::string& text, const std::string& file) {
    Parsed<SubmissionsYaml> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc || doc->IsNull()) return out;
    static const std::set<std::string> keys = {
        "permitted",          "required", "message",    "score",
        "use_for_time_limit", "language", "entrypoint", "author"};
    std::map<std::string, int> lines;  // each entry's key
    if (doc->IsMap())
        for (const auto& kv : *doc)
            if (kv.first.IsScalar()) lines[kv.first.Scalar()] = Reader::line_of(kv.first);
    for (const auto& [path, entry] : r.entries(*doc, "")) {
        SubmissionRule rule;
        rule.line = lines[path];
        for (const auto& [key, v] : r.entries(entry, path)) {
            if (!keys.count(key)) {
                r.fault(v, path + "." + key, "is not a key of a submission");
                continue;
            }
            if (key != "permitted" && key != "required") continue;
            auto list = r.texts(v, path + "." + key);
            if (!list) continue;
            std::set<Verdict> vs;
            for (const auto& w : *list) {
                if (auto verdict = parse_verdict(w))
                    vs.insert(*verdict);
                else
                    r.fault(v, path + "." + key, "\"" + w + "\" is not a verdict");
            }
            (key == "permitted" ? rule.permitted : rule.required) = vs;
        }
        out.value[path] = rule;
    }
    return out;
}

std::string write_submissions_yaml(const std::vector<std::pair<std::string, Expectation>>& list) {
    YAML::Emitter e;
    e << YAML::BeginMap;
    for (const auto& [path, x] : list) {
        std::vector<std::string> permitted, required;
        for (Verdict v : x.permitted) permitted.push_back(verdict_name(v));
        for (Verdict v : x.required) required.push_back(verdict_name(v));
        e << YAML::Key << path << YAML::Value << YAML::BeginMap;
        e << YAML::Key << "permitted" << YAML::Value << YAML::Flow << permitted;
        e << YAML::Key << "required" << YAML::Value << YAML::Flow << required;
        e << YAML::EndMap;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

Parsed<Marker> parse_marker(const std::string& text, const std::string& file) {
    Parsed<Marker> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc) return out;
    for (const auto& [key, v] : r.entries(*doc, "")) {
        if (key == "problem") {
            if (auto t = r.text(v, key)) out.value.problem = *t;
        } else if (key == "format") {
            auto t = r.text(v, key);
            auto f = t ? parse_format(*t) : std::nullopt;
            if (t && !f) r.fault(v, key, "\"" + *t + "\" is not a format version");
            if (f) out.value.format = *f;
        } else if (key == "input") {
            auto t = r.text(v, key);
            if (t && *t != "files" && *t != "stdin") r.fault(v, key, "is neither stdin nor files");
            out.value.files = t && *t == "files";
        } else if (key == "submissions") {
            for (const auto& [path, list] : r.entries(v, key)) {
                auto names = r.texts(list, key + "." + path);
                if (!names) continue;
                std::vector<VerdictClass> classes;
                for (const auto& n : *names) {
                    if (auto c = parse_class(n))
                        classes.push_back(*c);
                    else
                        r.fault(list, key + "." + path, "\"" + n + "\" is not a submission class");
                }
                out.value.submissions.emplace_back(path, classes);
            }
        }
    }
    return out;
}

std::string write_marker(const Marker& m) {
    YAML::Emitter e;
    e << YAML::BeginMap;
    e << YAML::Key << "written_by" << YAML::Value << "setter export";
    e << YAML::Key << "problem" << YAML::Value << m.problem;
    e << YAML::Key << "format" << YAML::Value << format_name(m.format);
    e << YAML::Key << "input" << YAML::Value << (m.files ? "files" : "stdin");
    e << YAML::Key << "submissions" << YAML::Value << YAML::BeginMap;
    for (const auto& [path, classes] : m.submissions) {
        std::vector<std::string> names;
        for (VerdictClass c : classes) names.push_back(class_name(c));
        e << YAML::Key << path << YAML::Value << YAML::Flow << names;
    }
    e << YAML::EndMap << YAML::EndMap;
    return yaml_text(e);
}

}  // namespace package
