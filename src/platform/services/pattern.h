#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Regular expressions that scenes write, run over the texts that players type. Both come from outside,
/// so every search works within fixed bounds: a pattern that is too long, too deep or that would take too
/// long on the text answers "invalid" (nothing) rather than hang the game. "." takes a whole character, an
/// emoji included, and classes such as \w and \d know all of Unicode.
namespace felumora::pattern {

/// The longest pattern, in UTF-16 units.
inline constexpr std::size_t maxLength = 1000;
/// The steps one search may take, and how deep its backtracking may go.
inline constexpr std::uint32_t matchLimit = 1'000'000;
inline constexpr std::uint32_t depthLimit = 10'000;

/// The matches left to right and without overlap. An empty match counts and moves the search on by one
/// character, so "x*" matches 4 times in "abc". Nothing for an invalid pattern or one that hits a bound.
std::optional<int> countMatches(std::string_view text, std::string_view pattern);

/// Whether the pattern matches the whole text, from its first character to its last (the "$" of a pattern does
/// not let a final line break through). Nothing for an invalid pattern or one that hits a bound.
std::optional<bool> matchesWhole(std::string_view text, std::string_view pattern);

}  // namespace felumora::pattern
