#include "package.h"

#include <uuid/uuid.h>

namespace package {

std::string format_name(Format f) {
    return f == Format::Legacy ? "legacy" : "2025-09";
}

std::optional<Format> parse_format(const std::string& name) {
    if (name == "legacy") return Format::Legacy;
    if (name == "2025-09") return Format::V2025_09;
    return std::nullopt;
}

std::string slug(const std::string& problem) {
    std::string s;
    for (char c : problem) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) s += c;
    }
    return s;
}

std::string uuid_for(const std::string& problem) {
    // A namespace of this tool's own (itself the name-based UUID of
    // "setter problem packages" in the URL namespace), then the folder name.
    uuid_t url_ns, ns, id;
    uuid_parse("6ba7b811-9dad-11d1-80b4-00c04fd430c8", url_ns);
    const std::string tool = "setter problem packages";
    uuid_generate_sha1(ns, url_ns, tool.data(), tool.size());
    uuid_generate_sha1(id, ns, problem.data(), problem.size());
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

std::string verdict_name(Verdict v) {
    switch (v) {
        case Verdict::AC:
            return "AC";
        case Verdict::WA:
            return "WA";
        case Verdict::TLE:
            return "TLE";
        case Verdict::RTE:
            return "RTE";
    }
    return "?";
}

std::optional<Verdict> parse_verdict(const std::string& name) {
    for (Verdict v : {Verdict::AC, Verdict::WA, Verdict::TLE, Verdict::RTE})
        if (verdict_name(v) == name) return v;
    return std::nullopt;
}

const std::vector<std::string>& class_names() {
    static const std::vector<std::string> names = {"accepted", "wrong_answer",
                                                   "time_limit_exceeded", "run_time_error"};
    return names;
}

Expectation expectation_of(const std::string& class_name) {
    using V = Verdict;
    if (class_name == "accepted") return {{V::AC}, {V::AC}};
    if (class_name == "wrong_answer") return {{V::AC, V::WA}, {V::WA}};
    if (class_name == "time_limit_exceeded") return {{V::AC, V::TLE}, {V::TLE}};
    if (class_name == "run_time_error") return {{V::AC, V::RTE}, {V::RTE}};
    throw Error("unknown submission class \"" + class_name + "\"");
}

Expectation expectation_of(const std::vector<std::string>& classes) {
    Expectation all;
    for (const auto& c : classes) {
        Expectation e = expectation_of(c);
        all.permitted.insert(e.permitted.begin(), e.permitted.end());
        all.required.insert(e.required.begin(), e.required.end());
    }
    return all;
}

}  // namespace package
