/*
 * Carries friend flags between a text of "0"/"1" characters and number variables. Loading reads
 * the text, checks that it is long enough, and lets flagValues work out the number that load
 * writes to each entry's variable. Marking goes the other way: a number picks the entry, and
 * withFlag returns the changed text. A variable that cannot be read or a text that does not fit
 * ends the call before any engine variable is written.
 */
#include "diy/friend_flags.h"

#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora::diy {

namespace {

int count(std::span<const float> codes) {
    return static_cast<int>(codes.size());
}

}  // namespace

std::vector<std::optional<float>> flagValues(std::string_view flags, std::span<const float> codes, int first) {
    const std::u16string units = text::toUtf16(flags);
    std::vector<std::optional<float>> values(codes.size());
    for (int i = 0; i < count(codes); ++i) {
        const auto at = static_cast<std::size_t>(first + i);
        if (first + i < 0 || at >= units.size()) continue;
        // The offset of 16 carries the flag inside the number: code 3 gives 19 for '1' and 3 for
        // '0'.
        if (units[at] == u'1') values[i] = codes[i] + 16;
        if (units[at] == u'0') values[i] = codes[i];
    }
    return values;
}

std::optional<std::string> withFlag(std::string_view flags, std::span<const float> codes, float code, char mark) {
    std::u16string units = text::toUtf16(flags);
    // Equal lengths make the index of a code also the index of its flag, so units[i] below stays
    // in range.
    if (units.size() != codes.size()) return std::nullopt;
    for (int i = 0; i < count(codes); ++i)
        if (codes[i] == code) {
            units[i] = static_cast<char16_t>(mark);
            return text::toUtf8(units);
        }
    return std::nullopt;
}

std::optional<std::string> str2rob::flags() {
    const auto value = str2robCODE.Read(engine());
    if (!value) return std::nullopt;
    return asText(*value);
}

void str2rob::load(std::string_view flags, int first) {
    const auto values = flagValues(flags, PAWOcodes, first);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) stickerPAWOcodes[i].Write(engine(), Value(*values[i]));
}

void str2rob::str2robGO() {
    const auto read = flags();
    if (!read) return;
    inputString = *read;
    const auto entries = stickerPAWOcodes.size();
    // A text longer than the entries is accepted here, whereas mark needs an exact match through
    // withFlag.
    if (entries == 0 || PAWOcodes.size() != entries || text::length(inputString) < static_cast<int>(entries)) return;
    load(inputString, 0);
}

void str2rob::loadPair(int first, std::string& copy) {
    const auto read = flags();
    if (!read || stickerPAWOcodes.size() != 2 || PAWOcodes.size() != 2 || text::length(*read) < first + 2) return;
    copy = text::substring(*read, first, 2);
    load(*read, first);
}

void str2rob::str2robGO_rat() {
    loadPair(ratFlags, inputString1314);
}

void str2rob::str2robGO_dog() {
    loadPair(dogFlags, inputString1516);
}

void str2rob::mark(float code, char flag, float stored) {
    const auto read = flags();
    if (!read) return;
    inputString = *read;
    checkpawoValue = code;
    // The text and the number are written only once the code is found, so neither changes without
    // the other.
    const auto changed = withFlag(inputString, PAWOcodes, code, flag);
    if (!changed) return;
    inputString = *changed;
    str2robCODE.Write(engine(), Value(*changed));
    str2robcheckpawo.Write(engine(), Value(stored));
}

void str2rob::str2rob_pawo() {
    const auto value = str2robcheckpawo.Read(engine());
    if (!value) return;
    const float code = asNumber(*value);
    mark(code, '1', code + 16);
}

void str2rob::rob2str_pawo() {
    const auto value = str2robcheckpawo.Read(engine());
    if (!value) return;
    // Undoes the offset before the search: 19 becomes 3, entry 3 gets '0', and 3 is stored back.
    const float code = asNumber(*value) - 16;
    mark(code, '0', code);
}

}  // namespace felumora::diy
