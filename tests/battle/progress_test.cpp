/*
 * Checks the steps and the condition that turn stored collection state into percentages, icons,
 * flags and item counts. Each test adds a component to the scene, points its references at global
 * or local variables, writes those variables and plays the step with frames(), which returns the
 * frames it waited; the condition is asked through Test() instead. Variables and pictures last for
 * the whole test, so later cases start from what earlier ones left.
 */
#include "battle/progress.h"

#include "battle/collection_scene.h"

namespace felumora {
namespace {

using Progress = testing::CollectionScene;

TEST_F(Progress, PercentagesRoundHalvesToEven) {
    auto& progress = step<ActionMyProgress>();
    // Declares the names prefix0 to prefix(all - 1) and makes the first owned of them true: 3 of
    // 19 is 15.79 percent. Later cases reuse the same names and overwrite the earlier values.
    const auto flags = [&](const std::string& prefix, int owned, int all) {
        std::vector<VariableRef> refs;
        for (int n = 0; n < all; ++n) {
            global(prefix + std::to_string(n), Value(n < owned));
            refs.push_back(VariableRef::global(prefix + std::to_string(n)));
        }
        return refs;
    };
    for (const char* result : {"pawo", "skill", "vsbg"}) global(result);
    progress.Progress_pawo = VariableRef::global("pawo");
    progress.Progress_skill = VariableRef::global("skill");
    progress.Progress_vsbg = VariableRef::global("vsbg");
    progress.has_cat = VariableRef::global("cats"), progress.has_dog = VariableRef::global("dogs");
    progress.has_rat = VariableRef::global("rats");
    struct Case {
        int backgrounds, ofBackgrounds, skills, ofSkills;
        float cats, dogs, rats;
        float vsbg, skill, pawo;
    };
    const Case cases[] = {
        {3, 19, 5, 8, 100, 10, 2, 16, 62, 64},     // 15.79, 62.5, 63.64
        {0, 0, 1, 8, 0, 0, 0, 0, 12, 0},           // an empty array; 12.5 goes down to the even 12
        {19, 19, 3, 8, 160, 16, 4, 100, 38, 100},  // 37.5 goes up; 180 friends are all there are
    };
    for (const auto& one : cases) {
        progress.vsbgONOFF = flags("bg", one.backgrounds, one.ofBackgrounds);
        progress.skillONOFF = flags("skill", one.skills, one.ofSkills);
        global("cats", Value(one.cats)), global("dogs", Value(one.dogs)), global("rats", Value(one.rats));
        EXPECT_EQ(frames(progress), 0);
        EXPECT_EQ(globalValue("vsbg"), Value(one.vsbg));
        EXPECT_EQ(globalValue("skill"), Value(one.skill));
        EXPECT_EQ(globalValue("pawo"), Value(one.pawo));
    }
    // Only true counts as owned, not a number.
    global("odd", Value(1.0f));
    // The second name is not declared in this test. If either entry counted as owned, the result
    // would be 50 instead of 0.
    const std::vector<VariableRef> odd{VariableRef::global("odd"), VariableRef::global("missing")};
    EXPECT_EQ(progress.CalculatePercentage(odd), 0);
}

TEST_F(Progress, BadgeIconsFollowTheBadgeCode) {
    auto& badges = step<ActionMyBadgesProgress>();
    badges.BadgesCODE = VariableRef::global("badges");
    for (int n = 0; n < 8; ++n) badges.Badges_ok.push_back(engine.scene().create("badge").ref());
    // Reads the icons in list order, so character n of the string is icon n and compares directly
    // with the code.
    const auto shownIcons = [&] {
        std::string shown;
        for (const ObjectRef& icon : badges.Badges_ok) shown += icon->activeSelf() ? '1' : '0';
        return shown;
    };
    global("badges", Value(std::string("10100001")));
    EXPECT_EQ(frames(badges), 0);
    EXPECT_EQ(shownIcons(), "10100001");
    // Coming after 10100001, this must also switch icons 0, 2 and 7 off.
    global("badges", Value(std::string("01")));  // a short code shows no badge past its end
    frames(badges);
    EXPECT_EQ(shownIcons(), "01000000");
}

// The position is the number at the end of the invoker's name and counts from 1, so deckCard4 sets
// the fourth character. A stored code of eight or ten characters becomes nine zeros before the
// flag goes in, so ten ones with flag 0 end as 000000000. A bad position or flag leaves the
// nine-character code as it was.
TEST_F(Progress, SettingAShinyFlagKeepsTheCodeNineCharactersLong) {
    auto& shiny = step<ActionPikaCardsCode>();
    shiny.myPikaPikaCardsCODE = VariableRef::global("shiny");
    shiny.CheckIsPikaPikaCard = TargetObject::invoker();
    struct Case {
        const char* stored;
        const char* name;
        const char* flag;
        const char* after;
    };
    const Case cases[] = {
        {"000000000", "deckCard4", "1", "000100000"},
        {"00000000", "deckCard1", "1", "100000000"},    // a short code starts again
        {"1111111111", "deckCard9", "0", "000000000"},  // and so does a long one
        {"111111111", "deckCard9", "0", "111111110"},
        {"000000000", "deckCard0", "1", "000000000"},  // no deck position 0
        {"000000000", "deckCard", "1", "000000000"},
        {"000000000", "deckCard2", "2", "000000000"},  // no such flag
    };
    for (const auto& one : cases) {
        global("shiny", Value(std::string(one.stored)));
        invoker.setName(one.name);
        shiny.ISpika = one.flag;
        EXPECT_EQ(frames(shiny), 1) << one.name;  // it always waits one frame
        EXPECT_EQ(globalValue("shiny"), Value(std::string(one.after))) << one.stored << " " << one.name;
    }
    // Position 10 lies past the nine places and gives no value at all, rather than an unchanged
    // code.
    EXPECT_EQ(withShinyFlag("", 10, "1"), std::nullopt);
    EXPECT_EQ(withShinyFlag("", 3, "1"), "001000000");
}

// Card 12 is in the deck twice, at places 2 and 4. The code 010000000 has its one flag at place 2,
// so the answer is true only when the first place counts; place 4 would read 0.
TEST_F(Progress, AShinyFlagIsReadAtTheCardsFirstPlaceInTheDeck) {
    auto& test = component<ConditionPikaPikaCard>();
    test.PikaCODE = VariableRef::local("shiny");
    test.checkPika_CardslistVar = ListVariableRef::global("deck");
    test.checkPika_pawo = NumberSource::local("card");
    numberList("deck", {5, 12, 1003, 12, 7, 8, 9, 10, 11, 40});
    const auto ask = [&](const char* code, float card) {
        locals.declare("shiny", Value(std::string(code)));
        locals.declare("card", Value(card));
        return test.Test(invoker.ref());
    };
    EXPECT_TRUE(ask("010000000", 12));
    EXPECT_EQ(test.checkPikaCard_2, "1");
    EXPECT_FALSE(ask("010000000", 1003));
    EXPECT_FALSE(ask("111111111", 40));  // the tenth place has no flag
    EXPECT_FALSE(ask("111111111", 41));  // not in the deck
    EXPECT_FALSE(ask("111111111", 0));
    // Place 2 of this code holds a 1 as well, so the refusal comes from its length of eight.
    EXPECT_FALSE(ask("11111111", 12));
    locals.declare("shiny", Value(9.0f));
    EXPECT_FALSE(test.Test(invoker.ref()));

    // Restores good inputs and confirms a true answer, so the two refusals that follow are due to
    // the list alone: first text that does not match the number 5, then no list.
    ask("111111111", 5);
    EXPECT_TRUE(test.Test(invoker.ref()));
    engine.variables().declareList("texts", ValueKind::text).Insert(Value(std::string("5")), ListPosition::Last);
    test.checkPika_CardslistVar = ListVariableRef::global("texts");
    EXPECT_FALSE(test.Test(invoker.ref()));
    test.checkPika_CardslistVar = ListVariableRef::global("nowhere");
    EXPECT_FALSE(test.Test(invoker.ref()));
}

// The first three items are capped at 3 and the last, the revive, at 1: holding 5, 2, 0 and 4
// gives 3, 2, 0 and 1.
TEST_F(Progress, ABattleMayUseThreeOfEachRecoveryItemAndOneRevive) {
    auto& items = step<ActionMyItemCANuseCheck>();
    const float held[] = {5, 2, 0, 4};
    for (int n = 0; n < 4; ++n) {
        global("held" + std::to_string(n), Value(held[n]));
        // -1 is not an expected result, so the 0 for the third item must have been written by the
        // step.
        locals.declare("usable" + std::to_string(n), Value(-1.0f));
        items.Item_has.push_back(VariableRef::global("held" + std::to_string(n)));
        items.Item_CanUse.push_back(VariableRef::local("usable" + std::to_string(n)));
    }
    EXPECT_EQ(frames(items), 0);
    const float usable[] = {3, 2, 0, 1};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(localValue("usable" + std::to_string(n)), Value(usable[n])) << n;
    EXPECT_EQ(usableItems(0, true), 0);
}

TEST_F(Progress, ItemAndCardGroupPictures) {
    const auto sprite = [](const char* name) {
        auto made = std::make_shared<Sprite>();
        made->name = name;
        return SpriteRef(made);
    };
    Object& pictures = engine.scene().create("pictures");
    auto& items = step<ActionMyItemHAS>();
    // The picture changes at one whole item: 0.9 shows "none" and 1.0 shows "has".
    for (float held : {0.9f, 1.0f}) {
        items.myItemsprite.push_back(&pictures.add<SpriteRenderer>());
        items.Itemhas.push_back(held);
        items.HasItem.push_back(sprite("has")), items.NoHasItem.push_back(sprite("none"));
    }
    EXPECT_EQ(frames(items), 0);
    EXPECT_EQ(items.myItemsprite[0]->sprite->name, "none");
    EXPECT_EQ(items.myItemsprite[1]->sprite->name, "has");

    auto& group = step<ActionMycardgroupHAS>();
    group.mysprite = &pictures.add<SpriteRenderer>();
    group.List_number = {sprite("0"), sprite("1"), sprite("2")};
    group.CGhas = NumberSource::local("left");
    // The order of the rows matters. 2.9 is cut to 2, where rounding would run past the three
    // pictures; -1 shows 0, and 3 finds no picture and keeps that 0; 1 shows 1, which 7 then
    // keeps.
    const std::pair<float, const char*> cases[] = {{2.9f, "2"}, {-1, "0"}, {3, "0"}, {1, "1"}, {7, "1"}};
    for (const auto& [left, shown] : cases) {
        locals.declare("left", Value(left));
        EXPECT_EQ(frames(group), 0);
        EXPECT_EQ(group.mysprite->sprite->name, shown) << left;  // too large a count keeps the picture
    }
    // The count is stored even though it matched no picture.
    EXPECT_EQ(group.myCG, 7);
}

}  // namespace
}  // namespace felumora
