/*
 * Renders byte strings for messages: shown adds a size and quotes around preview, which cuts long
 * text and passes each kept piece through escape.
 */
#include "text.h"

#include <cstdio>

namespace harness {
namespace {

std::string escape(const std::string& part) {
    std::string r;
    // Unsigned, so bytes from 128 up pass the c >= 127 test and print as two hex digits.
    for (unsigned char c : part) {
        switch (c) {
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            case '"':
                r += "\\\"";
                break;
            case '\\':
                r += "\\\\";
                break;
            default:
                if (c < 32 || c >= 127) {
                    char buf[8];
                    snprintf(buf, sizeof buf, "\\x%02x", c);
                    r += buf;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r;
}

}  // namespace

std::string preview(const std::string& text, size_t limit) {
    if (text.size() <= limit) return escape(text);
    // Limits count bytes before escaping. With limit 600, a 1000-byte text keeps 400 and 200 and
    // reports 400 more. As head + tail never exceeds limit, the subtractions can't wrap.
    size_t head = limit * 2 / 3, tail = limit / 3;
    return escape(text.substr(0, head)) + "\" ... " + std::to_string(text.size() - head - tail) +
           " more bytes ... \"" + escape(text.substr(text.size() - tail));
}

std::string shown(const std::optional<std::string>& text) {
    if (!text) return "(absent)";
    return "(" + std::to_string(text->size()) + " bytes) \"" + preview(*text) + "\"";
}

}  // namespace harness
