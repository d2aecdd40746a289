#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/color.h"

namespace felumora::text {

/// One character that the player sees, with its colour and where it came from.
struct StyledCharacter {
    char32_t code = 0;
    Color color;
    std::size_t offset = 0;  // of its first byte in the source text
    std::size_t bytes = 1;   // that it takes there
    int units = 1;           // its length in UTF-16 units: 2 outside the Basic Multilingual Plane
    bool tagged = false;     // its colour is a tag's, not the text's own
};

/// Reads the colour tags out of a UTF-8 text. `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<color=NAME>` open a
/// colour and `</color>` returns to the one outside it, to any depth. Writers make mistakes, so a tag that cannot
/// be read is shown as the characters it is made of, and a closing tag with nothing open is dropped. Bytes that
/// are not UTF-8 show as U+FFFD.
std::vector<StyledCharacter> parseRichText(std::string_view text, Color base);

}  // namespace felumora::text
