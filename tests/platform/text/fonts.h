/*
 * Gives the text tests ready-made fonts over shared faces, and a way to read laid-out lines back
 * as text.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/font_files.h"
#include "platform/text/text_layout.h"

namespace felumora::text::testing {

/// The game's faces, opened once for all tests.
inline std::shared_ptr<FontFace> face(FontFile font) {
    static std::map<FontFile, std::shared_ptr<FontFace>> opened;
    auto& slot = opened[font];
    // A font not asked for before has an empty slot. If opening throws, the slot stays empty and
    // the next call tries again.
    if (!slot) slot = openFontFace(font);
    return slot;
}

inline Font unifont() {
    return Font({face(FontFile::unifont)});
}

inline Font japanese() {
    return Font({face(FontFile::unifontJapanese), face(FontFile::unifont)});
}

inline Font smallLabels() {
    return Font({face(FontFile::smallLabels), face(FontFile::unifont)});
}

/// What each line shows, cut from the source text.
inline std::vector<std::string> lineTexts(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    // begin and end are byte offsets, so text must be the same string that was laid out.
    for (const auto& line : layout.lines) lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

}  // namespace felumora::text::testing
