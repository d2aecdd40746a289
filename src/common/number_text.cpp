/*
 * Turns numbers into text and back with std::from_chars and std::to_chars, which ignore the
 * locale. Floats are read in two steps: the grammar is checked and the text rewritten without
 * commas or a plus sign, then from_chars converts it. Printing takes the shortest scientific
 * digits apart and lays them out again with or without an exponent.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace felumora {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The white space that may surround a number: the ASCII controls from tab to carriage return, and space.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// A number that passed the grammar, in the form that std::from_chars reads, and the decimal magnitude of its
/// first significant digit, which tells an overflow from an underflow when the float cannot hold it.
struct CleanNumber {
    std::string text;
    // For a number other than zero, the count of whole digits, or minus the zeros after the point:
    // 123 gives 3, 0.5 gives 0 and 0.05 gives -1. The exponent is added to it.
    long magnitude = 0;
    bool zero = true;
};

std::optional<CleanNumber> clean(std::string_view text, Commas commas) {
    CleanNumber number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        // A plus sign is dropped because from_chars does not accept one.
        if (text[at] == '-') number.text.push_back('-');
        ++at;
    }
    int digits = 0, wholeDigits = 0, leadingFractionZeros = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            ++digits;
            if (c != '0') {
                if (number.zero && point) number.magnitude = -leadingFractionZeros;
                number.zero = false;
            }
            // Leading zeros do not count, so "007.5" has one whole digit.
            if (!point && !number.zero) ++wholeDigits;
            if (point && number.zero) ++leadingFractionZeros;
            number.text.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.text.push_back(c);
        } else if (c == ',' && commas == Commas::skipped && !point && digits > 0) {
            // The comma is left out of the cleaned text; one before the first digit or after the
            // point ends the scan and makes the number invalid.
            continue;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (wholeDigits > 0) number.magnitude = wholeDigits;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        number.text.push_back('e');
        ++at;
        long exponent = 0;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
        // An "e" without a digit after it makes the whole text invalid.
        if (at == text.size() || !isDigit(text[at])) return std::nullopt;
        if (negative) number.text.push_back('-');
        for (; at < text.size() && isDigit(text[at]); ++at) {
            number.text.push_back(text[at]);
            // The cap keeps a very long exponent from overflowing; it is far beyond a float's
            // range, so the sign of the magnitude still comes out right for texts of ordinary
            // length.
            exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000L);
        }
        // "0.001e5" starts at -2 and ends at 3, the three whole digits of 100.
        number.magnitude += negative ? -exponent : exponent;
    }
    if (at != text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<float> parseFloat(std::string_view text, Commas commas) {
    const auto number = clean(trimmed(text), commas);
    if (!number) return std::nullopt;
    const auto& digits = number->text;
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports too large and too small alike and leaves `value` unchanged. "1e39" has
    // magnitude 40 and becomes infinity; "-1e-50" has -49 and becomes -0.
    if (error == std::errc::result_out_of_range) {
        const float size = number->magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
        return digits.front() == '-' ? -size : size;
    }
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int> parseInt(std::string_view text) {
    text = trimmed(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // After a removed plus sign a minus is not accepted, so "+-5" is refused.
    const std::size_t firstDigit = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (firstDigit >= text.size() || !isDigit(text[firstDigit])) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest digits that read back as this float, in scientific form: "-1.2345e+07".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, end - buffer);
    const auto e = scientific.find('e');
    std::string result, digits;
    for (const char c : scientific.substr(0, e)) {
        // Minus zero keeps its sign here and prints as "-0".
        if (c == '-') result.push_back(c);
        if (isDigit(c)) digits.push_back(c);
    }
    int exponent = 0;
    // Steps over the "e" and a "+", which from_chars would refuse, but keeps a "-".
    const auto exponentText = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            // 1.5e-03 has digits "15" and exponent -3: "0.", two zeros, "15", so "0.0015".
            result.append("0.").append(-exponent - 1, '0').append(digits);
        } else if (count <= exponent + 1) {
            // 1.5e+03 needs four whole digits and has two, so two zeros follow: "1500".
            result.append(digits).append(exponent + 1 - count, '0');
        } else {
            // 1.2345e+02 is cut after three digits: "123.45".
            result.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
        }
        return result;
    }
    result.push_back(digits.front());
    if (count > 1) result.append(".").append(digits, 1);
    const int size = std::abs(exponent);
    // The exponent has at least two digits: 1.5e-07 becomes "1.5E-07".
    result.append(exponent < 0 ? "E-" : "E+").append(size < 10 ? "0" : "").append(std::to_string(size));
    return result;
}

std::string binaryText(int value) {
    // Unsigned, so that the shift brings in zeros and the loop ends for negative numbers too; -1
    // gives 32 ones.
    auto bits = static_cast<std::uint32_t>(value);
    if (bits == 0) return "0";
    std::string digits;
    for (; bits != 0; bits >>= 1) digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1)));
    return digits;
}

std::optional<int> parseBinary(std::string_view digits) {
    if (digits.empty() || digits.size() > 32) return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : digits) {
        if (c != '0' && c != '1') return std::nullopt;
        // "101" goes through 1 and 2 to 5.
        bits = bits << 1 | static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<int>(bits);
}

}  // namespace felumora
