// Text shown in the harness's messages: long input shortened, control and
// non-ASCII bytes escaped, so that a failing case prints readably.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace harness {

// The first and last bytes of long text, escaped.
std::string preview(const std::string& text, size_t limit = 600);

// "(<n> bytes) "<preview>"", or "(absent)".
std::string shown(const std::optional<std::string>& text);

}  // namespace harness
