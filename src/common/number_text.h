#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers as the scripts read and print them: the same on every device, whatever its language,
/// always with "." as the decimal point.
namespace felumora {

/// Whether a "," in the whole part of a number is a thousands separator that reading skips, or a fault.
enum class Commas { refused, skipped };

/// An optional sign, digits with at most one ".", an optional exponent ("e" or "E", a sign, digits),
/// with spaces, tabs and line breaks allowed around it. Nothing else, and at least one digit before the
/// exponent. Too large a value reads as an infinity and too small a one as 0, as the float they round to.
/// With Commas::skipped, "," may follow the first digit anywhere before the point: "1,234.5" is 1234.5.
std::optional<float> parseFloat(std::string_view text, Commas commas = Commas::refused);

/// An optional sign and decimal digits, white space around them allowed; nothing when it does not fit in 32 bits.
std::optional<int> parseInt(std::string_view text);

/// The shortest text that reads back as the same float: "3", "0.5", "-0", "1E+15", "1E-06", "NaN",
/// "Infinity", "-Infinity". From 1e-5 up to, but not including, 1e15 it has no exponent.
std::string formatFloat(float value);

/// The base-2 digits without leading zeros ("0" for 0); a negative number as its 32 bits of two's complement.
std::string binaryText(int value);

/// One to 32 binary digits as a 32-bit number: 32 digits with a leading 1 are negative.
/// Nothing for the empty text, longer text or any other character.
std::optional<int> parseBinary(std::string_view digits);

}  // namespace felumora
