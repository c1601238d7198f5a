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

}  // namespace package
