/*
 * Turns a package's YAML files into plain structures and back, and decides which expectations a
 * submission's verdicts leave unmet. Each parse function loads its text through a Reader, which
 * records a Fault for what is wrong and goes on, so one pass can report many faults together with
 * the values it could still take. core_schema decides what a plain scalar is, both when reading
 * and when put_text chooses whether to quote, so written strings read back as strings. For the
 * verdicts, expectations_for gathers what applies to a path, unmet_expectations tests it and
 * unmet_text words each result.
 */
#include "model.h"

#include <fnmatch.h>
#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "package.h"

namespace package {
namespace {

// Names are compared exactly, in lower case. "unknown" is a member, so it passes the license check
// and gets only a warning later.
const std::set<std::string> kLicenses = {"unknown",  "public domain", "cc0",       "cc by",
                                         "cc by-sa", "educational",   "permission"};

// What a scalar is under YAML 1.2's core schema, which the judges read by:
// a plain scalar by its text (1e-06 a float, 4 an integer, true a boolean,
// ~ or nothing null), a quoted or block one a string.
enum class Scalar { Null, Bool, Int, Float, Text };

// False when nothing is left after `from`, so a lone "+" or a bare "0x" does not count as a
// number.
bool all_of(const std::string& s, size_t from, bool (*ok)(char)) {
    if (from >= s.size()) return false;
    for (size_t i = from; i < s.size(); ++i)
        if (!ok(s[i])) return false;
    return true;
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_octal(char c) {
    return c >= '0' && c <= '7';
}
bool is_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool core_float(const std::string& s) {
    // One pass over the text, with `i` as the position. It succeeds only if the position ends at
    // the end, so "1.5s" fails on the letter.
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0, frac = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    bool dot = i < s.size() && s[i] == '.';
    if (dot) {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++frac;
    }
    // A digit is needed on at least one side of the point: "5." and ".5" are floats, "." is not.
    if (digits == 0 && frac == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        size_t exp = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exp;
        // An exponent letter needs digits after it, so "1e" and "1e+" are texts.
        if (exp == 0) return false;
    }
    return i == s.size();
}

Scalar core_schema(const std::string& s) {
    static const std::set<std::string> nulls = {"", "~", "null", "Null", "NULL"};
    static const std::set<std::string> bools = {"true", "True", "TRUE", "false", "False", "FALSE"};
    static const std::set<std::string> special = {".inf",  ".Inf",  ".INF",  "+.inf",
                                                  "+.Inf", "+.INF", "-.inf", "-.Inf",
                                                  "-.INF", ".nan",  ".NaN",  ".NAN"};
    if (nulls.count(s)) return Scalar::Null;
    if (bools.count(s)) return Scalar::Bool;
    // Used as the index where the digits start: 1 after a sign, else 0. "-12" is checked from its
    // second character.
    size_t sign = !s.empty() && (s[0] == '-' || s[0] == '+');
    // Integers are tested before floats because core_float also accepts plain digits such as "12".
    if (all_of(s, sign, is_digit)) return Scalar::Int;
    // The octal and hexadecimal forms take no sign, so "-0x1F" falls through all the tests and is
    // a text.
    if (s.rfind("0o", 0) == 0 && all_of(s, 2, is_octal)) return Scalar::Int;
    if (s.rfind("0x", 0) == 0 && all_of(s, 2, is_hex)) return Scalar::Int;
    if (core_float(s) || special.count(s)) return Scalar::Float;
    return Scalar::Text;
}

// A scalar node's type: plain ones resolved by the core schema, quoted and
// block ones strings, explicit tags as they say.
Scalar scalar_type(const YAML::Node& n) {
    if (n.IsNull()) return Scalar::Null;
    const std::string& tag = n.Tag();
    // yaml-cpp gives a plain scalar without a tag the tag "?" and a quoted one "!". So 4 is
    // resolved by its text to an integer, while "4" in quotes ends as a text below.
    if (tag == "?") return core_schema(n.Scalar());
    static const std::string core = "tag:yaml.org,2002:";
    // An explicit tag such as !!int arrives in its long form. A tag outside the four listed, !!str
    // included, makes the scalar a text.
    if (tag.rfind(core, 0) == 0) {
        std::string t = tag.substr(core.size());
        if (t == "int") return Scalar::Int;
        if (t == "float") return Scalar::Float;
        if (t == "bool") return Scalar::Bool;
        if (t == "null") return Scalar::Null;
    }
    return Scalar::Text;
}

const char* type_name(Scalar t) {
    switch (t) {
        case Scalar::Null:
            return "null";
        case Scalar::Bool:
            return "a boolean";
        case Scalar::Int:
            return "an integer";
        case Scalar::Float:
            return "a float";
        case Scalar::Text:
            break;
    }
    return "a text";
}

// The value of a core-schema integer or float; none for .nan and .inf.
std::optional<double> number_of(const std::string& s) {
    try {
        // strtod would stop at the "o" of "0o17", so these forms are read on their own: "0o17" is
        // 15 and "0x1F" is 31.
        if (s.rfind("0o", 0) == 0) return static_cast<double>(std::stoull(s.substr(2), nullptr, 8));
        if (s.rfind("0x", 0) == 0)
            return static_cast<double>(std::stoull(s.substr(2), nullptr, 16));
    } catch (const std::exception&) {  // past 64 bits
        return std::nullopt;
    }
    char* end = nullptr;
    double x = std::strtod(s.c_str(), &end);
    // strtod does not take the leading point of ".inf" or ".nan", so nothing is consumed and there
    // is no value. "1e999" overflows to infinity and is refused by the isfinite test.
    if (end == s.c_str() || *end || !std::isfinite(x)) return std::nullopt;
    return x;
}

// Reads one YAML file into the model, a fault for every node that is not what
// its key wants; yaml-cpp's exceptions stop here. A scalar of the wrong YAML
// type is a fault (a judge drops the key), and its text is still taken, so
// that the checks after it go on.
class Reader {
  public:
    // Holds a reference to the caller's fault list, so that list must outlive the Reader. The
    // parse functions pass the list inside the result they return.
    Reader(std::string file, std::vector<Fault>& faults)
        : file_(std::move(file)), faults_(faults) {}

    static int line_of(const YAML::Node& n) {
        // yaml-cpp counts lines from 0 and faults count from 1. A node that is not defined gives
        // 0, which Fault::text leaves out.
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
        // A node that is no map gives one fault and an empty list, so callers can loop over the
        // result without a check of their own.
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
        if (n.IsScalar()) {
            Scalar t = scalar_type(n);
            // A scalar of another type is recorded as a fault and its text still returned: `name:
            // 2024` gives the text "2024" and a fault saying that it is an integer. Only a node
            // that is no scalar gives no value.
            if (t != Scalar::Text)
                fault(n, key,
                      n.Scalar() + " is " + type_name(t) + ", not a text (YAML 1.2; quote it)");
            return n.Scalar();
        }
        fault(n, key, std::string("is ") + kind(n) + ", not a text");
        return std::nullopt;
    }

    // A positive number; `want` the YAML type the format gives the key (a
    // float or an integer), `exact`: another numeric type is a fault.
    std::optional<double> positive(const YAML::Node& n, const std::string& key, Scalar want,
                                   bool exact) {
        if (!n.IsScalar()) {
            fault(n, key, std::string(kind(n)) + " is not a positive number");
            return std::nullopt;
        }
        const std::string& s = n.Scalar();
        Scalar t = scalar_type(n), plain = core_schema(s);
        // A quoted number is still read as one, so that the limit it gives can be checked, but it
        // is recorded as a fault below.
        bool quoted = t == Scalar::Text && (plain == Scalar::Int || plain == Scalar::Float);
        std::optional<double> x;
        if (t == Scalar::Int || t == Scalar::Float || quoted) x = number_of(s);
        // No number, zero and negative numbers all end here without a value, so the caller keeps
        // the limit it had.
        if (!x || !(*x > 0)) {
            fault(n, key, "\"" + s + "\" is not a positive number");
            return std::nullopt;
        }
        // These faults concern the type alone and the number is returned regardless. With `exact`,
        // 4 for a float key is faulted with the advice to write 4.0; without it, 4 passes.
        if (quoted)
            fault(n, key, "\"" + s + "\" is quoted: a text, not a number");
        else if (t == Scalar::Float && want == Scalar::Int)
            fault(n, key, s + " is a float, the format wants an integer");
        else if (t == Scalar::Int && want == Scalar::Float && exact)
            fault(n, key, s + " is an integer, the format wants a float (" + s + ".0)");
        return x;
    }

    std::optional<bool> boolean(const YAML::Node& n, const std::string& key) {
        if (n.IsScalar()) {
            const std::string& s = n.Scalar();
            bool yes = s == "true" || s == "True" || s == "TRUE";
            // Only the spellings of true and false in the core schema count. A quoted "true" gives
            // its value with a fault, while yes and on give a fault and no value.
            if (scalar_type(n) == Scalar::Bool) return yes;
            if (core_schema(s) == Scalar::Bool) {
                fault(n, key, "\"" + s + "\" is quoted: a text, not true or false");
                return yes;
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
        // An element that is no scalar is faulted and left out, and the rest of the list is kept.
        for (const auto& x : n)
            if (auto t = text(x, key)) out.push_back(*t);
        return out;
    }

    static const char* kind(const YAML::Node& n) {
        // Meant for nodes that failed a type test. A scalar reaches the last line, whatever its
        // own type.
        if (n.IsMap()) return "a map";
        if (n.IsSequence()) return "a list";
        if (n.IsNull()) return "empty";
        return "a text";
    }

  private:
    std::string file_;
    std::vector<Fault>& faults_;
};

// A string as YAML that reads back as a string under YAML 1.2 and 1.1:
// quoted where a plain scalar would be a number, a boolean or null.
void put_text(YAML::Emitter& e, const std::string& s) {
    static const std::set<std::string> yaml11 = {"y",  "Y",   "yes", "Yes", "YES", "n",
                                                 "N",  "no",  "No",  "NO",  "on",  "On",
                                                 "ON", "off", "Off", "OFF"};
    // The core schema alone would let "no" stand plain, and a YAML 1.1 reader would take it for
    // false. "2025-09" matches neither test and is written without forced quotes.
    if (core_schema(s) != Scalar::Text || yaml11.count(s))
        e << YAML::DoubleQuoted << s;
    else
        e << s;
}

// A float as YAML that reads back as a float under YAML 1.2 and 1.1: fixed
// digits, as few as give the value, always with a point (4.0, 0.001).
std::string float_text(double x) {
    char buf[64];
    // Digits are added until the text reads back as exactly the same double: 4 gives "4.0", 0.125
    // needs three digits. The fixed format keeps small values free of an exponent.
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*f", digits, x);
        if (std::strtod(buf, nullptr) == x) break;
    }
    return buf;
}

void put_float(YAML::Emitter& e, double x) {
    // Handed over as a string, so that the emitter writes these digits instead of formatting the
    // double itself.
    e << float_text(x);
}

std::string yaml_text(const YAML::Emitter& e) {
    // The emitter ends without a newline, and the file should have one.
    return std::string(e.c_str()) + "\n";
}

std::vector<std::string> words(const std::string& s) {
    // Splits at any run of white space, so leading or doubled spaces give no empty words and an
    // empty text gives none.
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The limits the format gives as floats (seconds and factors); every other
// limit is an integer (MiB, KiB, seconds, passes).
const std::set<std::string> kFloatLimits = {"time_limit",       "time_resolution",
                                            "time_multiplier",  "time_safety_margin",
                                            "ac_to_time_limit", "time_limit_to_tle"};

// Changes `lim` in place. It comes in holding the format's defaults, so a key that is absent or
// has no usable value leaves its default standing.
void read_limits(Reader& r, const YAML::Node& node, Format format, Limits& lim) {
    const FormatRules& fr = rules(format);
    // 2025-09's tool drops an integer where a float belongs; legacy readers
    // take any number there.
    bool exact = format == Format::V2025_09;
    auto number = [&](const YAML::Node& x, const std::string& key, const std::string& k) {
        // `key` alone chooses the type wanted, while `k` is the full path shown in a fault, such
        // as "limits.time_multipliers.ac_to_time_limit".
        return r.positive(x, k, kFloatLimits.count(key) ? Scalar::Float : Scalar::Int, exact);
    };
    for (const auto& [key, v] : r.entries(node, "limits")) {
        std::string k = "limits." + key;
        if (!fr.limit_keys.count(key)) {
            r.fault(v, k, "is not a key of " + format_name(format));
            // DOMjudge reads a legacy time_limit all the same: kept to check it.
            if (key != "time_limit") continue;
        }
        // The only nested map among the limits. Legacy does not list this key, so a legacy file
        // has already left the loop iteration above.
        if (key == "time_multipliers") {
            for (const auto& [m, x] : r.entries(v, k)) {
                if (m == "ac_to_time_limit") {
                    if (auto d = number(x, m, k + "." + m)) lim.ac_to_time_limit = *d;
                } else if (m == "time_limit_to_tle") {
                    if (auto d = number(x, m, k + "." + m)) lim.time_limit_to_tle = *d;
                } else {
                    r.fault(x, k + "." + m, "is not a key of " + format_name(format));
                }
            }
            continue;
        }
        // Keys such as code or validation_time are checked for a positive number here, but no
        // field below takes them.
        auto d = number(v, key, k);
        if (!d) continue;
        if (key == "time_limit") lim.time_limit = *d;
        if (key == "time_resolution") lim.time_resolution = *d;
        if (key == "time_multiplier") lim.time_multiplier = *d;
        if (key == "time_safety_margin") lim.time_safety_margin = *d;
        // An integer limit written as a float was already faulted; the cast drops its fraction, so
        // 512.5 is kept as 512.
        if (key == "memory") lim.memory = static_cast<long>(*d);
        if (key == "output") lim.output = static_cast<long>(*d);
    }
}

bool is_uuid(const std::string& s) {
    // Checks the form 8-4-4-4-12 only: dashes at positions 8, 13, 18 and 23, hex digits of either
    // case elsewhere. The version digits inside are not looked at.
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
    // Builds "file:line: key: what" and leaves out the parts it does not have: no line when it is
    // 0, no key when it is empty, and no prefix at all without a file name.
    std::string s = file.empty() ? "" : file + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
    if (!key.empty()) s += key + ": ";
    return s + what;
}

// Warnings do not count, so a result can be ok and still carry faults to show.
template <class T>
bool Parsed<T>::ok() const {
    for (const auto& f : faults)
        if (!f.warning) return false;
    return true;
}
// ok() is defined in this source file, so other sources can link against it only for the types
// instantiated here. A new parsed type needs its own line.
template struct Parsed<ProblemYaml>;
template struct Parsed<TestGroupYaml>;
template struct Parsed<SubmissionsYaml>;
template struct Parsed<Marker>;

const FormatRules& rules(Format f) {
    // The values are matched to the fields of FormatRules by position, so their order has to
    // follow the struct. The last three sets are the keys, the limit keys and the required keys;
    // legacy requires none.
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
        // A point or dash is refused as the first character only: "a-1.in" is valid, "-a" and ".a"
        // are not. Letters outside ASCII are refused everywhere.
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
        // Names a package may hold although they start with a point. .timelimit is accepted only
        // as the first part, so "data/.timelimit" is reported as ".timelimit".
        if (part == ".gitignore" || part == ".git" || (top && part == ".timelimit")) continue;
        if (!valid_file_name(part)) return part;
    }
    return "";
}

Limits default_limits(Format f) {
    Limits l;
    // The formats differ in memory only; the other limits keep the initial values of Limits.
    if (f == Format::Legacy) l.memory = 1024;
    return l;
}

double tle_factor(const Limits& l, Format f) {
    // The same factor stands under a different key in each format.
    return f == Format::V2025_09 ? l.time_limit_to_tle : l.time_safety_margin;
}

Parsed<ProblemYaml> parse_problem_yaml(const std::string& text, const std::string& file) {
    Parsed<ProblemYaml> out;
    // The Reader writes straight into the result's fault list, so an early return still carries
    // what was found.
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc) return out;
    if (!doc->IsMap()) {
        r.fault(*doc, "", "is not a map of keys");
        return out;
    }
    const YAML::Node& root = *doc;
    ProblemYaml& y = out.value;
    // A file that names no version is legacy. A version that is not known is faulted and the rest
    // is read as legacy.
    y.format = Format::Legacy;
    auto all = r.entries(root, "");
    // A pass of its own before the others, because the version may stand anywhere in the file, and
    // both the allowed keys and the default limits depend on it.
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
        // Noted before the value is read, so a required key with a bad value is not also reported
        // as missing.
        seen.insert(key);
        if (!fr.keys.count(key)) {
            r.fault(v, key, "is not a key of " + format_name(y.format));
            continue;
        }
        if (key == "name") {
            if (v.IsMap()) {
                // With several languages the English name wins wherever it stands; without one,
                // the first that can be read is kept.
                for (const auto& [lang, n] : r.entries(v, key))
                    if (auto t = r.text(n, key + "." + lang); t && (y.name.empty() || lang == "en"))
                        y.name = *t;
            } else if (auto t = r.text(v, key)) {
                y.name = *t;
            }
        } else if (key == "uuid") {
            auto t = r.text(v, key);
            // A malformed UUID is faulted and still stored, so later steps see what the file says.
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
            if (t && *t != "default" && *t != "custom")
                r.fault(v, key,
                        "\"" + *t +
                            "\" is not one this tool checks (default, or custom: the "
                            "package's own output validator)");
            else if (t)
                y.validation = *t;
        } else if (key == "validator_flags") {
            if (auto t = r.text(v, key)) y.validator_flags = words(*t);
        } else if (key == "version") {
            // Read only for the fault that a wrong type gives; the value is not kept.
            r.text(v, key);
        }
    }
    for (const auto& key : fr.required_keys)
        if (!seen.count(key))
            r.fault(root, key, "missing (required in " + format_name(y.format) + ")");
    if (y.license == "unknown") {
        const YAML::Node at = root["license"];
        // Without the key there is no node to point at, so the warning takes the position of the
        // whole map. Being a warning, it does not make ok() false.
        r.fault(at.IsDefined() ? at : root, "license", "is unknown", true);
    } else if (kLicenses.count(y.license) && y.license != "public domain" &&
               y.rights_owner.empty() && y.credits.empty() && !root["author"]) {
        // Reached only for a listed license other than "unknown" and "public domain", so a
        // misspelt one gets its own fault and not this one too. An author counts as an owner.
        r.fault(root["license"], "license", y.license + " wants a rights owner");
    }
    return out;
}

std::string write_problem_yaml(const ProblemYaml& y) {
    YAML::Emitter e;
    auto text = [&](const char* key, const std::string& value) {
        e << YAML::Key << key << YAML::Value;
        put_text(e, value);
    };
    auto real = [&](const char* key, double value) {
        e << YAML::Key << key << YAML::Value;
        put_float(e, value);
    };
    e << YAML::BeginMap;
    // A legacy file is written without a version, which parse_problem_yaml reads as legacy.
    if (y.format == Format::V2025_09) text("problem_format_version", format_name(y.format));
    text("name", y.name);
    if (!y.uuid.empty()) text("uuid", y.uuid);
    if (!y.source.empty()) text("source", y.source);
    text("license", y.license);
    if (!y.rights_owner.empty()) text("rights_owner", y.rights_owner);
    const Limits& l = y.limits;
    e << YAML::Key << "limits" << YAML::Value << YAML::BeginMap;
    if (y.format == Format::V2025_09) {
        // Left out when no time limit is set, so it is not written as a made-up number. Legacy
        // writes only the two factors.
        if (l.time_limit) real("time_limit", *l.time_limit);
        e << YAML::Key << "time_multipliers" << YAML::Value << YAML::BeginMap;
        real("ac_to_time_limit", l.ac_to_time_limit);
        real("time_limit_to_tle", l.time_limit_to_tle);
        e << YAML::EndMap;
        real("time_resolution", l.time_resolution);
    } else {
        real("time_multiplier", l.time_multiplier);
        real("time_safety_margin", l.time_safety_margin);
    }
    e << YAML::Key << "memory" << YAML::Value << l.memory;
    e << YAML::Key << "output" << YAML::Value << l.output;
    e << YAML::EndMap;
    if (y.format == Format::V2025_09 && y.allow_file_writing)
        e << YAML::Key << "allow_file_writing" << YAML::Value << true;
    if (y.format == Format::Legacy) {
        text("validation", y.validation);
        std::string flags;
        // Joined with single spaces, which words() splits again on reading. A flag that holds a
        // space would come back as two.
        for (const auto& w : y.validator_flags) flags += (flags.empty() ? "" : " ") + w;
        if (!flags.empty()) text("validator_flags", flags);
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

Parsed<TestGroupYaml> parse_test_group_yaml(const std::string& text, const std::string& file) {
    Parsed<TestGroupYaml> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    // An empty file is valid and leaves the arguments unset, which is not the same as an empty
    // list.
    if (!doc || doc->IsNull()) return out;
    static const std::set<std::string> keys = {"output_validator_args", "input_validator_args",
                                               "scoring", "static_validation", "full_feedback"};
    for (const auto& [key, v] : r.entries(*doc, "")) {
        if (!keys.count(key)) {
            r.fault(v, key, "is not a key of a test group");
            continue;
        }
        // The other known keys are accepted without a look at their values.
        if (key != "output_validator_args") continue;
        if (v.IsSequence()) {
            out.value.output_validator_args = r.texts(v, key);
        } else if (auto t = r.text(v, key)) {
            // A plain text is split at white space, so "float_tolerance 1e-6" gives the same two
            // arguments as a list of both.
            out.value.output_validator_args = words(*t);
        }
    }
    return out;
}

std::string write_test_group_yaml(const TestGroupYaml& t) {
    YAML::Emitter e;
    e << YAML::BeginMap << YAML::Key << "output_validator_args" << YAML::Value << YAML::Flow
      << YAML::BeginSeq;
    // Unset arguments are written as an empty list, so reading the text back gives a list that is
    // set but empty.
    for (const auto& w : t.output_validator_args.value_or(std::vector<std::string>{}))
        put_text(e, w);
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
    static const std::set<std::string> case_keys = {"permitted", "required", "message", "score"};
    // The two lists of `entry` (a submission's or a test-case glob's) into
    // `lists`; any other key of `known` is read and left, the rest are faults.
    auto read_lists = [&](const YAML::Node& entry, const std::string& at,
                          const std::set<std::string>& known, const char* of, VerdictLists& lists,
                          const std::function<bool(const std::string&, const YAML::Node&)>& more) {
        for (const auto& [key, v] : r.entries(entry, at)) {
            // `more` sees each key outside `known` and returns whether it took it. A key it
            // refuses becomes a fault, which is how one loop serves both submissions and test-case
            // globs.
            if (!known.count(key)) {
                if (!more(key, v)) r.fault(v, at + "." + key, std::string("is not a key of ") + of);
                continue;
            }
            if (key != "permitted" && key != "required") continue;
            auto list = r.texts(v, at + "." + key);
            if (!list) continue;
            // A list in which no word is a verdict still gives a set, an empty one. As `permitted`
            // that allows nothing, whereas an absent list sets no condition.
            std::set<Verdict> vs;
            for (const auto& w : *list) {
                if (auto verdict = parse_verdict(w))
                    vs.insert(*verdict);
                else
                    r.fault(v, at + "." + key, "\"" + w + "\" is not a verdict");
            }
            (key == "permitted" ? lists.permitted : lists.required) = vs;
        }
    };
    auto lines = [](const YAML::Node& map) {
        std::map<std::string, int> out;  // each key's line
        // The lines are taken from the keys because a value may start further down, and a message
        // about an entry should point at its name.
        if (map.IsMap())
            for (const auto& kv : map)
                if (kv.first.IsScalar()) out[kv.first.Scalar()] = Reader::line_of(kv.first);
        return out;
    };
    auto top = lines(*doc);
    for (const auto& [path, entry] : r.entries(*doc, "")) {
        SubmissionRule rule;
        rule.line = top[path];
        auto inner = lines(entry);
        // A key of no submission whose value is a map is a test-case glob.
        read_lists(entry, path, keys, "a submission", rule,
                   [&](const std::string& glob, const YAML::Node& v) {
                       // Not a map, so it is no glob; returning false makes read_lists fault the
                       // key as unknown.
                       if (!v.IsMap()) return false;
                       VerdictLists& lists = rule.cases[glob];
                       lists.line = inner[glob];
                       // The inner call refuses every unknown key, so globs do not nest.
                       read_lists(v, path + "." + glob, case_keys, "a test-case expectation", lists,
                                  [](const std::string&, const YAML::Node&) { return false; });
                       return true;
                   });
        out.value[path] = rule;
    }
    return out;
}

std::string write_submissions_yaml(const std::vector<SubmissionEntry>& entries) {
    YAML::Emitter e;
    e << YAML::BeginMap;
    auto lists = [&](const VerdictLists& l) {
        for (const auto& [key, list] :
             {std::pair{"permitted", &l.permitted}, {"required", &l.required}}) {
            // An absent list is skipped, while an empty set is written as an empty list, which
            // keeps the two apart on reading.
            if (!*list) continue;
            e << YAML::Key << key << YAML::Value << YAML::Flow << YAML::BeginSeq;
            for (Verdict v : **list) put_text(e, verdict_name(v));
            e << YAML::EndSeq;
        }
    };
    for (const auto& entry : entries) {
        if (!entry.comment.empty()) e << YAML::Newline << YAML::Comment(entry.comment);
        e << YAML::Key;
        // Globs and paths go through put_text like other texts, so one that looks like a number or
        // a boolean is quoted.
        put_text(e, entry.glob);
        e << YAML::Value << YAML::BeginMap;
        lists(entry.rule);
        for (const auto& [glob, l] : entry.rule.cases) {
            e << YAML::Key;
            put_text(e, glob);
            e << YAML::Value << YAML::BeginMap;
            lists(l);
            e << YAML::EndMap;
        }
        e << YAML::EndMap;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

bool glob_matches(const std::string& glob, const std::string& path) {
    // A final slash limits the glob to folders: "accepted/" matches "accepted/a.cpp" but not a
    // file named "accepted".
    bool folders_only = !glob.empty() && glob.back() == '/';
    std::string g = folders_only ? glob.substr(0, glob.size() - 1) : glob;
    if (g.empty()) return false;
    // FNM_PATHNAME keeps "*" from crossing a slash, so "*.cpp" does not match "accepted/a.cpp".
    if (!folders_only && fnmatch(g.c_str(), path.c_str(), FNM_PATHNAME) == 0) return true;
    // Tries each leading folder of the path: for "a/b/c.cpp" these are "a" and "a/b". A glob that
    // matches a folder thus covers everything below it.
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1))
        if (fnmatch(g.c_str(), path.substr(0, at).c_str(), FNM_PATHNAME) == 0) return true;
    return false;
}

std::vector<Expected> expectations_for(const std::string& rel, const SubmissionsYaml& yaml,
                                       const std::string& file) {
    std::vector<Expected> out;
    // The first folder of the path may name a class, whose default comes first in the list. Its
    // empty source marks it as the default, and unmet_text then names no file.
    if (auto c = parse_class(rel.substr(0, rel.find('/')))) {
        const Expectation& d = class_info(*c).expected;
        out.push_back({"", "", d.permitted, d.required});
    }
    // One the same as an earlier one (an entry that restates the folder's
    // default) asks nothing more: its faults would be that one's again.
    auto add = [&](Expected e) {
        for (const auto& x : out)
            if (x.cases == e.cases && x.permitted == e.permitted && x.required == e.required)
                return;
        out.push_back(std::move(e));
    };
    for (const auto& [glob, rule] : yaml) {
        if (!glob_matches(glob, rel)) continue;
        std::string source = file + ":" + std::to_string(rule.line) + ": " + glob;
        // An entry with neither list adds nothing for the submission as a whole; its test-case
        // globs are still added.
        if (rule.permitted || rule.required) add({source, "", rule.permitted, rule.required});
        for (const auto& [cases, l] : rule.cases) add({source, cases, l.permitted, l.required});
    }
    return out;
}

std::vector<Unmet> unmet_expectations(const std::vector<Expected>& expected,
                                      const std::vector<CaseVerdict>& verdicts) {
    std::vector<Unmet> out;
    for (size_t e = 0; e < expected.size(); ++e) {
        const Expected& x = expected[e];
        bool required = false;
        for (size_t k = 0; k < verdicts.size(); ++k) {
            // An empty glob covers all cases. Verdicts of cases outside the glob count neither for
            // nor against the expectation.
            if (!x.cases.empty() && !glob_matches(x.cases, verdicts[k].name)) continue;
            // `permitted` is tested on each case, so one expectation can give several results
            // here. `required` needs just one fitting case and is decided after the loop.
            if (x.permitted && !x.permitted->count(verdicts[k].verdict)) out.push_back({e, k});
            if (x.required && x.required->count(verdicts[k].verdict)) required = true;
        }
        // Also reached when the glob matches no case at all. With AC required and verdicts WA and
        // TLE, this adds one result without a case.
        if (x.required && !required) out.push_back({e, std::nullopt});
    }
    return out;
}

std::string unmet_text(const std::vector<Expected>& expected, const Unmet& u,
                       const std::vector<CaseVerdict>& verdicts, const std::string& reason) {
    // The indices in `u` point into these two lists, so they must be the ones that
    // unmet_expectations was given.
    const Expected& x = expected[u.expected];
    auto names = [](const std::set<Verdict>& vs, const char* sep) {
        std::string t;
        for (Verdict v : vs) t += (t.empty() ? "" : sep) + verdict_name(v);
        // An empty set is worded as "no verdict", so that the message does not end in a gap.
        return t.empty() ? std::string("no verdict") : t;
    };
    // A result with a case came from the `permitted` test and one without from `required`, so the
    // list dereferenced in each branch is set.
    if (u.at) {
        const CaseVerdict& c = verdicts[*u.at];
        return verdict_name(c.verdict) + " on " + c.name + (reason.empty() ? "" : ": " + reason) +
               (x.source.empty() ? ""
                                 : " (" + x.source + (x.cases.empty() ? "" : ", " + x.cases) +
                                       " permits " + names(*x.permitted, ", ") + ")");
    }
    return "no case" + (x.cases.empty() ? "" : " of " + x.cases) + " gives " +
           names(*x.required, " or ") + (x.source.empty() ? "" : " (required by " + x.source + ")");
}

Parsed<Marker> parse_marker(const std::string& text, const std::string& file) {
    Parsed<Marker> out;
    Reader r(file, out.faults);
    auto doc = r.load(text);
    if (!doc) return out;
    // Keys not handled below, such as the written_by that write_marker adds, are passed over
    // without a fault.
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
            // Only checked: the value is not kept in the Marker.
            if (t && *t != "files" && *t != "stdin") r.fault(v, key, "is neither stdin nor files");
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
                // Stored even when some class names were faulted, with the classes that were
                // understood, and in the order of the file.
                out.value.submissions.emplace_back(path, classes);
            }
        } else if (key == "edges_left") {
            if (!v.IsSequence()) {
                r.fault(v, key, std::string("is ") + Reader::kind(v) + ", not a list");
                continue;
            }
            for (const auto& item : v) {
                EdgesLeft e;
                unsigned found = 0;  // a bit per field read whole: variable, reason, from
                for (const auto& [field, x] : r.entries(item, key)) {
                    const std::string at = key + "." + field;
                    if (field == "variable" || field == "reason") {
                        auto t = r.text(x, at);
                        if (t) (field == "variable" ? e.variable : e.reason) = *t;
                        // An empty variable or reason is stored but does not set its bit, so the
                        // entry is refused below.
                        if (t && !t->empty()) found |= field == "variable" ? 1 : 2;
                    } else if (field == "from") {
                        char* end = nullptr;
                        // strtoll reports overflow through errno and does not clear it on success,
                        // so an old value has to be reset first.
                        errno = 0;
                        const bool integer = x.IsScalar() && scalar_type(x) == Scalar::Int;
                        if (integer) e.from = std::strtoll(x.Scalar().c_str(), &end, 10);
                        // `end` is null unless the scalar was an integer, so that test must come
                        // first. "0x10" is an integer under the core schema, but base 10 stops at
                        // the "x" and it is faulted.
                        if (integer && errno == 0 && *end == '\0')
                            found |= 4;
                        else
                            r.fault(x, at, "is not a 64-bit integer");
                    } else {
                        r.fault(x, at, "is no key of an edges_left entry");
                    }
                }
                // 1 for the variable, 2 for the reason and 4 for from add up to 7. An entry with
                // less, such as 5 without a reason, is faulted and left out.
                if (found == 7)
                    out.value.edges_left.push_back(e);
                else
                    r.fault(item, key, "wants a variable, from and a reason");
            }
        }
    }
    return out;
}

std::string write_marker(const Marker& m) {
    YAML::Emitter e;
    auto text = [&](const char* key, const std::string& value) {
        e << YAML::Key << key << YAML::Value;
        put_text(e, value);
    };
    e << YAML::BeginMap;
    text("written_by", "setter export");
    text("problem", m.problem);
    text("format", format_name(m.format));
    e << YAML::Key << "submissions" << YAML::Value << YAML::BeginMap;
    for (const auto& [path, classes] : m.submissions) {
        e << YAML::Key;
        put_text(e, path);
        e << YAML::Value << YAML::Flow << YAML::BeginSeq;
        // Each class is written by name in flow style, so a submission stays on one line as far as
        // the emitter allows, and parse_class reads the names back.
        for (VerdictClass c : classes) put_text(e, class_name(c));
        e << YAML::EndSeq;
    }
    e << YAML::EndMap;
    // The key is left out when there are no entries; reading then leaves the list empty, with no
    // fault.
    if (!m.edges_left.empty()) {
        e << YAML::Key << "edges_left" << YAML::Value << YAML::BeginSeq;
        for (const auto& l : m.edges_left) {
            e << YAML::BeginMap;
            text("variable", l.variable);
            e << YAML::Key << "from" << YAML::Value << l.from;
            text("reason", l.reason);
            e << YAML::EndMap;
        }
        e << YAML::EndSeq;
    }
    e << YAML::EndMap;
    return yaml_text(e);
}

}  // namespace package
