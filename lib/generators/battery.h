// The shared malformed battery: text that no problem's contract describes in
// whole (an empty input, a lone line end, bytes that are not text, leading
// zeros and signs, a missing token, white space around, numbers beyond 64
// and 32 bits). The tests run every solver on it; the judge packages put the
// entries a problem's validator rejects into data/invalid_input.
#pragma once

#include <string>
#include <vector>

namespace gen {

struct BadText {
    std::string name;  // an identifier: letters, digits, underscores
    std::string text;
};

inline const std::vector<BadText>& malformed_battery() {
    static const std::vector<BadText> battery = {
        {"empty", ""},
        {"lone_line_end", "\n"},
        {"lone_crlf", "\r\n"},
        {"not_text", std::string("\x01\xff\xfe\x00\x7f\x80", 6)},
        {"letters", "abc\n"},
        {"leading_zeros", "0003 0001 0002 0001\n"},
        {"plus_signs", "+3 +1 +2 +1\n"},
        {"minus_signs", "-3 -1 -2 -1\n"},
        {"missing_token", "3 1\n"},
        {"space_around", " \t 3 1 2 1 \n\n \t"},
        {"beyond_64_bits", "99999999999999999999999 1 2 1\n"},
        {"beyond_32_bits", "4294967296 1 2 1\n"},
    };
    return battery;
}

}  // namespace gen
