/*
 * Checks parseScenario on text held in the test: which fields of a Step or Condition each form of
 * line fills, and which message a faulty line gives. The file name passed in need not exist, as it
 * serves for messages.
 */
#include "tools/dev/scenario.h"

#include <gtest/gtest.h>

#include "common/files.h"

namespace felumora::dev {
namespace {

TEST(Scenario, ReadsEveryStep) {
    const auto scenario = parseScenario(R"(# a comment
set Language 1
press O 0.5
key a
tap "Menu Button"
tap 180 390
drag card1 to 100 200 0.4
type "みけ \""
wait 2
until var kane >= 100 within 3
expect text Title has "Felumora"   # after a step
shot title
)",
                                        "walk.scn");
    // Twelve lines give eleven steps, because a line that holds just a comment makes none.
    ASSERT_EQ(scenario.steps.size(), 11u);
    const auto& s = scenario.steps;
    EXPECT_EQ(s[0].kind, Step::Kind::set);
    EXPECT_EQ(s[0].value, "1");
    EXPECT_EQ(s[1].name, "O");
    EXPECT_FLOAT_EQ(s[1].seconds, 0.5f);
    // The key line gives no duration and gets the default of 0.1 seconds.
    EXPECT_FLOAT_EQ(s[2].seconds, 0.1f);
    // A tap takes either an object's name or two numbers, which fill object or point.
    EXPECT_EQ(s[3].from.object, "Menu Button");
    EXPECT_EQ(s[4].from.point, glm::vec2(180, 390));
    EXPECT_EQ(s[5].from.object, "card1");
    EXPECT_EQ(s[5].to.point, glm::vec2(100, 200));
    EXPECT_EQ(s[6].value, "みけ \"");
    EXPECT_EQ(s[8].condition.kind, Condition::Kind::variable);
    EXPECT_EQ(s[8].condition.comparison, ">=");
    EXPECT_FLOAT_EQ(s[8].seconds, 3);
    EXPECT_EQ(s[9].condition.value, "Felumora");
    EXPECT_EQ(s[9].line, 11);
    EXPECT_EQ(s[10].name, "title");
}

TEST(Scenario, ReadsAPixelCondition) {
    const auto scenario = parseScenario("expect pixel Studio/canvas 15 0 not 4d4a41\n", "walk.scn");
    ASSERT_EQ(scenario.steps.size(), 1u);
    const Condition& c = scenario.steps[0].condition;
    EXPECT_EQ(c.kind, Condition::Kind::pixel);
    EXPECT_EQ(c.name, "Studio/canvas");
    EXPECT_EQ(c.pixel, glm::ivec2(15, 0));
    EXPECT_EQ(c.comparison, "not");
    EXPECT_EQ(c.value, "4d4a41");
}

TEST(Scenario, AFaultNamesItsFileAndLine) {
    // Each text has one fault, and the number after the file name is the line it stands on: two
    // blank lines before the third put it at 3. The last colour has seven digits, one too many.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nset kane 5\n", "walk.scn:2: variables are set before play starts"},
        {"hop 3\n", "walk.scn:1: unknown step \"hop\""},
        {"wait\n", "walk.scn:1: expected a duration"},
        {"wait -1\n", "walk.scn:1: expected a duration in seconds"},
        {"\n\nexpect var kane ~ 3\n", "walk.scn:3: unknown comparison \"~\""},
        {"type \"open\n", "walk.scn:1: a quoted text is not closed"},
        {"drag a b\n", "walk.scn:1: expected to"},
        {"tap 10\n", "walk.scn:1: expected the point's y"},
        {"shot a b\n", "walk.scn:1: unexpected \"b\""},
        {"expect pixel canvas 3\n", "walk.scn:1: expected a row"},
        {"expect pixel canvas 3 -1 is FF0000\n", "walk.scn:1: expected a column and a row"},
        {"expect pixel canvas 3 1.5 is FF0000\n", "walk.scn:1: expected a column and a row"},
        {"expect pixel canvas 3 4 has FF0000\n", "walk.scn:1: expected is or not"},
        {"expect pixel canvas 3 4 is red\n", "walk.scn:1: expected a colour as six hexadecimal digits"},
        {"expect pixel canvas 3 4 is FF00000\n", "walk.scn:1: expected a colour as six hexadecimal digits"},
    };
    for (auto [text, message] : cases) {
        try {
            parseScenario(text, "walk.scn");
            ADD_FAILURE() << text;
        } catch (const StartError& error) {
            // Just the beginning is compared, so a message may go on after the expected words. The
            // full message is printed when they differ.
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(message).size()), message) << error.what();
        }
    }
}

}  // namespace
}  // namespace felumora::dev
