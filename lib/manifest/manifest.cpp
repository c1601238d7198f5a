/*
 * Turns the JSON manifest into checked Manifest, Problem and Solver values, and finds the
 * manifest's path when none is given. read() loads and parses the text, then a Reader descends
 * from the top object through each problem to each solver, copying the values out, so the result
 * holds nothing of the JSON document. The first violation throws Error, and no partly filled
 * manifest is returned. The lookups at the end rely on what this pass has checked, such as unique
 * names and a reference that exists.
 */
#include "manifest/manifest.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "package/classes.h"

namespace manifest {
namespace {

using nlohmann::json;

// Reads one document, checking each field's presence and type as it goes;
// every error names the file and the place.
class Reader {
  public:
    explicit Reader(std::string path) : path_(std::move(path)) {}

    // Does not return, so the callers go on to use a value right after its check without an else.
    // An empty `where` means the top of the document and leaves out that part of the message.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw Error(path_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // The reference points into `obj`, so it is good only while the parsed document lives.
    const json& field(const json& obj, const std::string& where, const char* key) const {
        auto it = obj.find(key);
        if (it == obj.end()) fail(where, std::string("no \"") + key + "\"");
        return *it;
    }

    // An empty string passes; a caller that needs a non-empty one has to test for it.
    std::string text(const json& obj, const std::string& where, const char* key) const {
        const json& v = field(obj, where, key);
        if (!v.is_string()) fail(where, std::string("\"") + key + "\" is not a string");
        return v.get<std::string>();
    }

    // An empty object gives an empty map, which is valid here; solver() refuses it for the classes
    // but takes it for the settings.
    std::map<std::string, std::string> texts(const json& obj, const std::string& where,
                                             const char* key) const {
        const json& v = field(obj, where, key);
        if (!v.is_object()) fail(where, std::string("\"") + key + "\" is not an object");
        std::map<std::string, std::string> out;
        for (const auto& [k, x] : v.items()) {
            if (!x.is_string())
                fail(where, std::string("\"") + key + "\": " + k + " is not a string");
            out[k] = x.get<std::string>();
        }
        return out;
    }

    // Keeps the order of the list, and an empty list is valid.
    std::vector<std::string> texts_list(const json& obj, const std::string& where,
                                        const char* key) const {
        const json& v = field(obj, where, key);
        if (!v.is_array()) fail(where, std::string("\"") + key + "\" is not a list");
        std::vector<std::string> out;
        for (const auto& x : v) {
            if (!x.is_string()) fail(where, std::string("\"") + key + "\" holds a non-text");
            out.push_back(x.get<std::string>());
        }
        return out;
    }

    // Until the name is read the place is only a position, such as "problem p, solver 2"; after
    // that, errors say "problem p, solver 2 (name)".
    Solver solver(const json& v, const std::string& where) const {
        if (!v.is_object()) fail(where, "not an object");
        Solver s;
        s.name = text(v, where, "name");
        const std::string at = where + " (" + s.name + ")";
        s.source = text(v, at, "source");
        s.binary = text(v, at, "binary");
        s.input = text(v, at, "input");
        if (s.input != "stdin" && s.input != "files")
            fail(at, "input \"" + s.input + "\" is neither stdin nor files");
        const json& ref = field(v, at, "reference");
        if (!ref.is_boolean()) fail(at, "\"reference\" is not true or false");
        s.reference = ref.get<bool>();
        s.classes = texts(v, at, "classes");
        if (s.classes.empty()) fail(at, "no verdict class");
        // The keys are the verdict classes and must be known ones; the texts beside them are
        // stored unchecked.
        for (const auto& [c, why] : s.classes)
            if (!package::parse_solver_class(c)) fail(at, "unknown verdict class \"" + c + "\"");
        s.method = text(v, at, "method");
        s.cost = text(v, at, "cost");
        s.memory = text(v, at, "memory");
        s.settings = texts(v, at, "settings");
        return s;
    }

    Problem problem(const json& v, const std::string& where) const {
        if (!v.is_object()) fail(where, "not an object");
        Problem p;
        p.name = text(v, where, "name");
        const std::string at = "problem " + p.name;
        p.dir = text(v, at, "dir");
        p.reference = text(v, at, "reference");
        p.validator = text(v, at, "validator");
        p.validator_source = text(v, at, "validator_source");
        p.validator_headers = texts_list(v, at, "validator_headers");
        p.compare_text = text(v, at, "compare");
        if (p.compare_text == "validator") {
            // Manifests of builds before output validators have none of these keys.
            p.output_validator = text(v, at, "output_validator");
            p.output_validator_source = text(v, at, "output_validator_source");
            p.output_validator_headers = texts_list(v, at, "output_validator_headers");
            p.output_validator_args = texts_list(v, at, "output_validator_args");
            // text() only makes sure these are strings, so emptiness is tested here. The headers
            // and arguments may be empty lists.
            if (p.output_validator.empty() || p.output_validator_source.empty())
                fail(at, "compare \"validator\" without its output validator");
            // `compare` gets a rule in this branch too; compare_text, still "validator", is what
            // tells the mode.
            p.compare = cmp::Rule::tokens();
        } else {
            auto rule = cmp::parse_rule(p.compare_text);
            if (!rule)
                fail(at, "compare \"" + p.compare_text +
                             "\" is neither exact nor float_tolerance with a value in 0..1 (either "
                             "optionally followed by case_sensitive) nor validator");
            p.compare = *rule;
        }
        const json& list = field(v, at, "solvers");
        if (!list.is_array() || list.empty()) fail(at, "\"solvers\" is not a list of solvers");
        for (size_t i = 0; i < list.size(); ++i) {
            p.solvers.push_back(solver(list[i], at + ", solver " + std::to_string(i + 1)));
            // Compares the newest solver with the ones before it, which were compared among
            // themselves in earlier rounds; j + 1 stops short of the newest itself. With three
            // solvers, j takes 0 and 1.
            for (size_t j = 0; j + 1 < p.solvers.size(); ++j)
                if (p.solvers[j].name == p.solvers.back().name)
                    fail(at, "two solvers named " + p.solvers[j].name);
        }
        // Looked up once the list is complete, because a later push_back could move the solvers
        // and leave this pointer dangling.
        const Solver* ref = p.solver(p.reference);
        if (!ref) fail(at, "the reference " + p.reference + " is none of its solvers");
        if (!ref->reference) fail(at, "the reference " + p.reference + " is not marked as one");
        // One input mode holds for the whole problem, so the reference's mode is also that of
        // every other solver.
        for (const auto& s : p.solvers)
            if (s.input != ref->input)
                fail(at, s.name + " reads " + s.input + ", the reference " + ref->input);
        return p;
    }

    // Unlike a problem's solver list, the list of problems may be empty.
    Manifest manifest(const json& doc) const {
        if (!doc.is_object()) fail("", "not a manifest (no object at the top)");
        Manifest m;
        m.path = path_;
        m.source_dir = text(doc, "", "source_dir");
        m.bin_dir = text(doc, "", "bin_dir");
        const json& list = field(doc, "", "problems");
        if (!list.is_array()) fail("", "\"problems\" is not a list");
        for (size_t i = 0; i < list.size(); ++i) {
            m.problems.push_back(problem(list[i], "problem " + std::to_string(i + 1)));
            for (size_t j = 0; j + 1 < m.problems.size(); ++j)
                if (m.problems[j].name == m.problems.back().name)
                    fail("", "two problems named " + m.problems[j].name);
        }
        return m;
    }

  private:
    std::string path_;
};

}  // namespace

// The fallback stands in for a missing key only; a setting present as an empty string comes back
// empty.
std::string Solver::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

// True when the accepted class is among the solver's classes, even if it has others as well.
bool Solver::accepted() const {
    return classes.count(package::class_name(package::VerdictClass::Accepted)) > 0;
}

// The pointer leads into `solvers`, so it lasts only until that vector changes or the Problem goes
// away; null when no solver has the name.
const Solver* Problem::solver(const std::string& n) const {
    for (const auto& s : solvers)
        if (s.name == n) return &s;
    return nullptr;
}

const Solver& Problem::reference_solver() const {
    return *solver(reference);  // read() makes sure it is there
}

// Null for an unknown name; otherwise points into `problems`, with the same limits on its lifetime
// as Problem::solver().
const Problem* Manifest::problem(const std::string& n) const {
    for (const auto& p : problems)
        if (p.name == n) return &p;
    return nullptr;
}

std::vector<std::string> Manifest::problem_names() const {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.name);
    return out;
}

Manifest read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read the manifest " + path);
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw Error("cannot read the manifest " + path);
    // With exceptions turned off, bad JSON gives a discarded value, which becomes an Error naming
    // the file. An empty file ends up here too.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) throw Error(path + ": not JSON");
    return Reader(path).manifest(doc);
}

// The first source that is set wins: the given path, then SOLVERS_MANIFEST, then a place worked
// out from the running program. Whether the file exists shows only in read().
std::string locate(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("SOLVERS_MANIFEST"); env && *env) return env;
    std::string exe(4096, '\0');
    ssize_t len = readlink("/proc/self/exe", exe.data(), exe.size());
    // readlink cuts a long path without an error and adds no terminating null, so a completely
    // filled buffer may hold a shortened path and is refused; otherwise the length it returned
    // sets the string's size.
    if (len <= 0 || static_cast<size_t>(len) == exe.size())
        throw Error("cannot find the running program's directory; give --manifest FILE");
    exe.resize(static_cast<size_t>(len));
    // Drops the last two parts of the path: /b/bin/setter gives /b/bin, then /b, and so
    // /b/solvers.json. For /bin/setter the parent is empty and the result is /solvers.json.
    std::string dir = exe.substr(0, exe.rfind('/'));     // .../bin
    std::string parent = dir.substr(0, dir.rfind('/'));  // the build tree
    return (parent.empty() ? std::string() : parent) + "/solvers.json";
}

}  // namespace manifest
