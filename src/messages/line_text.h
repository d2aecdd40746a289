#pragma once

#include <string>
#include <string_view>

/// The small text jobs of building a line: numbers as each language writes them, and the player's own name
/// kept as plain text.
namespace felumora::lines {

/// The shortest decimal text of a number: "1500", "0.5". Amounts are whole, so they print as digits only.
std::string plainNumber(float value);
/// The same with every digit in its full-width form (U+FF10 to U+FF19), as Japanese and Chinese lines write them.
std::string FloatToFullwidthString(float value);
/// Every digit of a text in its full-width form; other characters stay.
std::string fullwidthDigits(std::string_view text);

/// A text that the player typed, ready to be joined into a line: anything in it that reads as a colour tag is
/// broken up by an empty colour, so that it shows exactly as typed and colours nothing.
std::string plainText(std::string_view typed);

/// The line as the window shows it: "|" is the writers' line break.
std::string withLineBreaks(std::string_view line);

}  // namespace felumora::lines
