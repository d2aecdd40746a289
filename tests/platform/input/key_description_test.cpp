/*
 * Parses short key descriptions such as "^s" and checks which events count as that key going down.
 * Tables of good and bad strings pin the grammar, in which #, ^ and & stand for shift, control and
 * alt. The second test then holds one parsed description against matching and nearly matching
 * events.
 */
#include "platform/input/key_description.h"

#include <gtest/gtest.h>

namespace felumora::input {
namespace {

TEST(KeyDescription, NamesAndPrefixes) {
    struct Case {
        const char* text;
        KeyCode key;
        Modifiers modifiers;
    };
    const Case cases[] = {
        {"escape", KeyCode::escape, {}},
        {"Return", KeyCode::enter, {}},
        {"a", KeyCode::a, {}},
        {"A", KeyCode::a, {}},
        {"7", KeyCode::digit7, {}},
        {"#a", KeyCode::a, {.shift = true}},
        {"^s", KeyCode::s, {.control = true}},
        {"&f4", KeyCode::f4, {.alt = true}},
        {"^#z", KeyCode::z, {.shift = true, .control = true}},
        {"left", KeyCode::left, {}},
        {"space", KeyCode::space, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseKeyDescription(c.text), (KeyDescription{c.key, c.modifiers})) << c.text;
    // A prefix without a key, a cut-off name, two letters and a spelled-out modifier each give an
    // empty result, not a partial match.
    for (const auto* text : {"", "#", "^", "escap", "ab", "#^", "shift+a"})
        EXPECT_FALSE(parseKeyDescription(text)) << text;
}

TEST(KeyDescription, MatchesOnlyTheKeyGoingDownWithTheSameModifiers) {
    const auto saveKey = *parseKeyDescription("^s");
    EXPECT_TRUE(isKeyDown(KeyEvent{KeyCode::s, true, {.control = true}}, saveKey));
    EXPECT_TRUE(isKeyDown(KeyEvent{KeyCode::s, true, {.control = true}, true}, saveKey)) << "a repeat";
    EXPECT_FALSE(isKeyDown(KeyEvent{KeyCode::s, false, {.control = true}}, saveKey)) << "going up";
    EXPECT_FALSE(isKeyDown(KeyEvent{KeyCode::s, true, {}}, saveKey)) << "without control";
    // Modifiers must be equal; it is not enough that the wanted ones are among them.
    EXPECT_FALSE(isKeyDown(KeyEvent{KeyCode::s, true, {.shift = true, .control = true}}, saveKey)) << "extra shift";
    EXPECT_FALSE(isKeyDown(KeyEvent{KeyCode::a, true, {.control = true}}, saveKey));
    EXPECT_FALSE(isKeyDown(TextEvent{"s"}, saveKey));
}

}  // namespace
}  // namespace felumora::input
