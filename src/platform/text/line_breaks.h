#pragma once

namespace felumora::text {

/// Scripts written without spaces between words, whose lines may end after any character.
bool breaksAnywhere(char32_t code);

/// Closing marks and small kana, which must not start a line.
bool mayNotStartLine(char32_t code);

/// Opening brackets, which must not end a line.
bool mayNotEndLine(char32_t code);

/// Whether a wrapped line may end between these two neighbours. Alphabetic text breaks after a space; text
/// without spaces breaks between any two characters unless that would leave a mark on the wrong side.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace felumora::text
