#pragma once

#include <optional>
#include <string_view>

#include "platform/input/event.h"

namespace felumora::input {

/// A key written as text in scene data, such as "escape", "return", "a" or "^#s". The prefixes name the
/// modifiers that must be held with it: "#" shift, "^" control, "&" alt. Names ignore case.
struct KeyDescription {
    KeyCode key = KeyCode::none;
    Modifiers modifiers;
    friend bool operator==(const KeyDescription&, const KeyDescription&) = default;
};

/// The description, or nothing when the text names no key.
std::optional<KeyDescription> parseKeyDescription(std::string_view text);

/// Whether the event is the key going down with exactly the described modifiers; repeats count too.
bool isKeyDown(const Event& event, const KeyDescription& description);

}  // namespace felumora::input
