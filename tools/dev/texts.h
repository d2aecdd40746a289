#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace felumora::dev {

/// What the check of the five languages' tables found.
struct TextReport {
    int languages = 0;
    int entries = 0;
    std::vector<std::string> problems;  // "file:line: key: what"
};

/// Loads each language's table and lays every entry out in its font and box, with the widest name a player can
/// give, and lists what a player would see go wrong: a missing entry, a missing glyph, an unbalanced colour tag,
/// a text too big for its box, a sentence left in English.
TextReport checkTexts(const std::filesystem::path& tableFolder);

}  // namespace felumora::dev
