/*
 * Turns key descriptions from scene data into a key with modifiers, and matches events against
 * them. Parsing strips modifier prefixes off the front one at a time, then looks up what remains
 * as a single character or a word from the table.
 */
#include "platform/input/key_description.h"

#include <array>
#include <cctype>
#include <utility>

namespace felumora::input {
namespace {

using enum KeyCode;

// Keys whose names are words. Letters and digits name themselves.
constexpr auto namedKeys = std::to_array<std::pair<std::string_view, KeyCode>>({
    {"backspace", backspace},
    {"tab", tab},
    {"return", enter},
    {"enter", enter},
    {"escape", escape},
    {"space", space},
    {"delete", deleteKey},
    {"up", up},
    {"down", down},
    {"right", right},
    {"left", left},
    {"insert", insert},
    {"home", home},
    {"end", end},
    {"pageup", pageUp},
    {"pagedown", pageDown},
    {"f1", f1},
    {"f2", f2},
    {"f3", f3},
    {"f4", f4},
    {"f5", f5},
    {"f6", f6},
    {"f7", f7},
    {"f8", f8},
    {"f9", f9},
    {"f10", f10},
    {"f11", f11},
    {"f12", f12},
    {"rightshift", rightShift},
    {"leftshift", leftShift},
    {"rightctrl", rightControl},
    {"leftctrl", leftControl},
    {"rightalt", rightAlt},
    {"leftalt", leftAlt},
    {"mouse0", mouse0},
    {"mouse1", mouse1},
    {"mouse2", mouse2},
});

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::optional<KeyCode> keyNamed(std::string_view name) {
    // One letter or digit is its own key code: "A" gives 'a', which is KeyCode::a.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(name[0])));
    const auto lower = lowerCase(name);
    for (const auto& [word, key] : namedKeys)
        if (word == lower) return key;
    return std::nullopt;
}

// Takes one modifier prefix off the front; false when the text does not start with one.
bool takeModifier(std::string_view& text, Modifiers& modifiers) {
    // The size check also keeps text[0] valid for an empty text.
    if (text.size() < 2) return false;  // a lone "#" would be the key itself, which we do not name
    bool* flag = text[0] == '#'   ? &modifiers.shift
                 : text[0] == '^' ? &modifiers.control
                 : text[0] == '&' ? &modifiers.alt
                                  : nullptr;
    if (!flag) return false;
    *flag = true;
    // Shortens the caller's view, so the next call sees the next character: "^#s" becomes "#s",
    // then "s".
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<KeyDescription> parseKeyDescription(std::string_view text) {
    KeyDescription description;
    // The call does all the work, so the body is empty. Prefix order and repetition make no
    // difference: "^#s" and "#^s" give the same description.
    while (takeModifier(text, description.modifiers)) {
    }
    const auto key = keyNamed(text);
    // An empty text ends here too, as does a lone prefix such as "#".
    if (!key) return std::nullopt;
    description.key = *key;
    return description;
}

bool isKeyDown(const Event& event, const KeyDescription& description) {
    const auto* key = std::get_if<KeyEvent>(&event);
    // Modifiers must be equal, not merely included: "s" does not match while shift is held, and
    // "#s" does not match without it.
    return key && key->down && key->key == description.key && key->modifiers == description.modifiers;
}

}  // namespace felumora::input
