/*
 * Types into an input field through whole frames and checks its text, caret and focus together
 * with the two callbacks. A click gives the field focus; from then on text events insert
 * characters, key events edit or end the input, and composition events stay apart from the text
 * until it is committed. The fixture logs each changed text and each finished edit in separate
 * lists.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/fixture.h"

namespace felumora::ui {
namespace {

using namespace testing;
using input::KeyCode;
using Texts = std::vector<std::string>;

struct Typing : InterfaceTest {
    Object& object = block("field", {0, 0}, {200, 30});
    InputField& field = object.add<InputField>();
    Texts changes, ends;

    Typing() {
        field.onValueChanged.push_back([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.push_back([this](const std::string& text) { ends.push_back(text); });
    }
    // Text and keys are separate events: this one inserts characters, whereas key() only presses a
    // key.
    static input::Event typed(std::string text) { return input::TextEvent{std::move(text)}; }
};

TEST_F(Typing, KeysTypeIntoTheFocusedFieldWithinItsLimit) {
    field.characterLimit = 5;
    frame({typed("no")});  // not focused yet
    clickAt({10, 10});
    EXPECT_TRUE(field.focused());
    EXPECT_TRUE(pad->textFocus());

    // The tab is dropped and the rest kept, which gives "abc".
    frame({typed("ab\tc")});
    frame({key(KeyCode::left)});
    frame({typed("é😀")});  // room for two more units: the emoji takes two after the é
    EXPECT_EQ(field.text(), "abéc");
    EXPECT_EQ(field.caret(), 3);
    // The text has four units and the emoji needs two, one more than the limit of 5, so nothing
    // changes and no change is reported.
    frame({typed("😀")});
    frame({key(KeyCode::backspace)});
    // The z comes as a key without text, so it adds no character.
    frame({key(KeyCode::end), key(KeyCode::z)});
    pad->step();
    EXPECT_FALSE(pad->pressed(input::PadButton::o));  // the keys belong to the field

    frame({key(KeyCode::enter)});
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(pad->textFocus());
    EXPECT_EQ(changes, (Texts{"abc", "abéc", "abc"}));
    EXPECT_EQ(ends, (Texts{"abc"}));
    frame({typed("x")});
    EXPECT_EQ(field.text(), "abc");
}

TEST_F(Typing, TheInputMethodComposesUntilItCommits) {
    clickAt({10, 10});
    // Text being composed is not yet part of text().
    frame({input::CompositionEvent{"にほ", 2}});
    frame({key(KeyCode::enter)});  // the input method's own Return
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(field.text(), "");
    frame({typed("日本")});
    EXPECT_EQ(field.text(), "日本");
    // A press elsewhere ends the edit as Return does.
    clickAt({300, 300});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ends, (Texts{"日本"}));
}

TEST_F(Typing, SetTextKeepsToTheLimitWithoutSplittingACharacter) {
    field.characterLimit = 3;
    // Lengths count as in UTF-16, where the emoji takes two units: "ab😀" has four, and a cut at
    // three would halve the emoji, so it goes entirely.
    for (auto [given, kept] : {std::pair{"abcd", "abc"}, {"ab😀", "ab"}, {"a😀b", "a😀"}, {"", ""}}) {
        field.setText(given);
        EXPECT_EQ(field.text(), kept) << given;
    }
}

}  // namespace
}  // namespace felumora::ui
