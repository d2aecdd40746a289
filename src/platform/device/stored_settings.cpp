/*
 * Keeps a map of typed values in step with a small text file. The constructor reads the whole file
 * into the map, the getters look only at the map, and a change through set, deleteKey or deleteAll
 * rewrites the whole file. Writing and parsing mirror each other: settingsText escapes what
 * parseSettings splits on, so a tab or line end inside a text cannot be taken for a separator. A
 * change to the format has to be made on both sides.
 */
#include "platform/device/stored_settings.h"

#include <charconv>
#include <vector>

#include <fmt/core.h>

#include "common/files.h"
#include "common/log.h"

namespace felumora::device {
namespace {

// One value a line: its kind ("s", "f" or "i"), a tab, the key, a tab, the value. Keys and texts escape
// the backslash, the tab and the line ends, so any text survives, whatever it holds.
constexpr std::string_view header = "felumora settings 1";

// The backslash is escaped too, or a text that really holds a backslash and a "t" would come back
// as a tab.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes escaped(). Nothing comes back for an escape that escaped() does not write.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none
        // and is refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops early and is refused, as are an empty text
    // and a value out of the type's range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives one part more than there are separators, keeping empty ones: "a\t\tb" gives "a", "" and
// "b", and an empty text gives one empty part. The parts are views into the text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

using Value = StoredSettings::Value;
using Values = StoredSettings::Values;

// The map is ordered by key, so the same values always give the same text.
std::string settingsText(const Values& values) {
    std::string text = fmt::format("{}\n", header);
    for (const auto& [key, value] : values) {
        if (const auto* s = std::get_if<std::string>(&value))
            text += fmt::format("s\t{}\t{}\n", escaped(key), escaped(*s));
        else if (const auto* f = std::get_if<float>(&value))
            text += fmt::format("f\t{}\t{}\n", escaped(key), *f);  // shortest text that reads back the same
        else
            text += fmt::format("i\t{}\t{}\n", escaped(key), std::get<int>(value));
    }
    return text;
}

// Gives nothing for an unknown kind as well as for a text that does not fit its kind.
std::optional<Value> settingValue(std::string_view kind, std::string_view text) {
    if (kind == "s") {
        if (auto s = unescaped(text)) return Value(std::move(*s));
    } else if (kind == "f") {
        if (const auto f = number<float>(text)) return Value(*f);
    } else if (kind == "i") {
        if (const auto i = number<int>(text)) return Value(*i);
    }
    return std::nullopt;
}

std::optional<Values> parseSettings(std::string_view text) {
    auto lines = split(text, '\n');
    // Each line is written with a line end, so the last part of a whole file is empty. A file cut
    // off in the middle of a line fails here.
    if (lines.empty() || lines.front() != header || !lines.back().empty()) return std::nullopt;
    Values values;
    // Skips the header in front and the empty part behind: a file with two settings splits into
    // four parts, of which 1 and 2 are read.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const auto fields = split(lines[i], '\t');
        // Tabs inside keys and texts are escaped, so a sound line has exactly two. One bad line
        // rejects the whole file.
        if (fields.size() != 3) return std::nullopt;
        auto key = unescaped(fields[1]);
        auto value = settingValue(fields[0], fields[2]);
        if (!key || !value) return std::nullopt;
        // If a key stands on two lines, the later one wins.
        values.insert_or_assign(std::move(*key), std::move(*value));
    }
    return values;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    if (auto values = parseSettings(*text)) {
        values_ = std::move(*values);
    } else {
        log::error("{}: the stored settings are damaged and are read as empty", file_.string());
    }
}

// The map compares with std::less<>, so a view is looked up without making a string of it. The
// pointer is good only until its entry is erased.
const StoredSettings::Value* StoredSettings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::string StoredSettings::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find(key);
    // get_if gives null when the value is of another kind, which leads to the fallback just as a
    // missing key does.
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

float StoredSettings::getFloat(std::string_view key, float fallback) const {
    const auto* value = find(key);
    const auto* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : fallback;
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const auto* value = find(key);
    const auto* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : fallback;
}

void StoredSettings::set(std::string_view key, Value value) {
    const auto* old = find(key);
    // Variants are equal only if their kinds are too, so replacing the float 1 by the whole number
    // 1 is a change and is saved.
    if (old && *old == value) return;  // nothing new: spare the disk
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void StoredSettings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void StoredSettings::setFloat(std::string_view key, float value) {
    set(key, value);
}

void StoredSettings::setInt(std::string_view key, int value) {
    set(key, value);
}

bool StoredSettings::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void StoredSettings::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting a key that is not there leaves the file alone.
    if (found == values_.end()) return;
    values_.erase(found);
    save();
}

void StoredSettings::deleteAll() {
    values_.clear();
    // The file stays, holding only its header line.
    save();
}

// writeFileSafely logs its own failures; the values stay in memory and go out with the next change.
void StoredSettings::save() const {
    writeFileSafely(file_, settingsText(values_));
}

}  // namespace felumora::device
