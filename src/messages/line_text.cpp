#include "messages/line_text.h"

#include "common/number_text.h"

namespace felumora::lines {

std::string plainNumber(float value) {
    return formatFloat(value);
}

std::string fullwidthDigits(std::string_view text) {
    std::string wide;
    for (char c : text) {
        if (c < '0' || c > '9') {
            wide += c;
            continue;
        }
        // U+FF10 + digit, written out in UTF-8: EF BC 90 to EF BC 99.
        wide += "\xEF\xBC";
        wide += static_cast<char>(0x90 + (c - '0'));
    }
    return wide;
}

std::string FloatToFullwidthString(float value) {
    return fullwidthDigits(plainNumber(value));
}

std::string plainText(std::string_view typed) {
    // A "<" followed at once by a complete empty colour can no longer start a tag: the reader takes it as a
    // character, reads the empty colour as no colour, and carries on with the rest as written.
    constexpr std::string_view breaker = "<color=#FFFFFF></color>";
    std::string plain;
    for (char c : typed) {
        plain += c;
        if (c == '<') plain += breaker;
    }
    return plain;
}

std::string withLineBreaks(std::string_view line) {
    std::string shown(line);
    for (char& c : shown)
        if (c == '|') c = '\n';
    return shown;
}

}  // namespace felumora::lines
