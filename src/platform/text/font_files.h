#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/font_face.h"

namespace felumora::text {

/// The fonts that the game draws with.
enum class FontFile {
    unifont,          // the text of every language but Japanese, 16 pixels
    unifontJapanese,  // the same with Japanese forms of the shared characters
    smallLabels,      // the 12-pixel face of small labels
};

/// Where the system keeps its fonts, the player's own folders first.
std::vector<std::filesystem::path> standardFontFolders();

/// The first folder that holds the font, either at its usual place below the folder or directly in it.
/// Throws StartError naming the font and every folder that was searched.
std::filesystem::path findFontFile(FontFile font, std::span<const std::filesystem::path> folders);

/// Opens one of the game's fonts at its size from the standard folders.
std::shared_ptr<FontFace> openFontFace(FontFile font);

}  // namespace felumora::text
