/*
 * Checks what a pad button or a tap does to the player controller in each state of its screens.
 * The tests build a Field, show screens or set flags to arrange a state, send the input, and
 * compare the diary of lists, the log and the controller's fields. The larger tests are tables: a
 * loop gives each case a new Field, so nothing carries over from one case to the next. Where the
 * input goes through the pad, a step must run before anything is checked; the Touch methods and
 * the picture methods are called directly and are checked at once.
 */
#include <functional>

#include <gtest/gtest.h>

#include "common/log.h"
#include "field_fixture.h"
#include "platform/ui/layout.h"

namespace felumora {
namespace {

using input::KeyCode;
using testing::Field;
using Names = std::vector<std::string>;

// The keys of O, triangle, Start and Select.
constexpr KeyCode o = KeyCode::z, triangle = KeyCode::x, start = KeyCode::tab, select = KeyCode::leftShift;

// Runs once per button on a new Field with the title shown. The press must run Title_GO exactly
// once and put the down sprite on exactly one of the four pictures, and the release must take it
// off again.
TEST(InputHub, EveryButtonLeavesTheTitleAndItsPictureGoesDownAndUp) {
    for (KeyCode button : {o, triangle, start, select}) {
        Field field;
        // Sprites are compared by shared pointer further down, so identity counts here and not the
        // name.
        const SpriteRef down = std::make_shared<Sprite>(Sprite{"down"});
        const SpriteRef up = std::make_shared<Sprite>(Sprite{"up"});
        // Three sprite pairs serve four buttons. Start gets no pair of its own in this test, yet
        // its press must still leave one picture down.
        field.player->Od = field.player->Td = field.player->Seld = down;
        field.player->Oup = field.player->Tup = field.player->Selup = up;
        Object& images = field.engine.scene().create("pad pictures");
        for (auto* image : {&field.player->GB_O, &field.player->GB_3, &field.player->GB_start, &field.player->GB_sel})
            *image = &images.add<ui::Image>();
        Field::show(field.player->Title_obj);
        field.key(button, true);
        field.steps(1);
        EXPECT_EQ(field.ran, Names{"Title_GO"}) << int(button);
        // The static_cast is unchecked. It holds because this object is given nothing but
        // ui::Image components; adding another kind to it would break both loops.
        const int pressed = std::count_if(images.components().begin(), images.components().end(),
                                          [&](auto& c) { return static_cast<ui::Image*>(c.get())->sprite == down; });
        EXPECT_EQ(pressed, 1) << int(button);
        field.key(button, false);
        field.steps(1);
        // The test is for not down rather than for up, since the pictures of buttons that were not
        // pressed have been given no sprite here.
        for (auto& component : images.components())
            EXPECT_NE(static_cast<ui::Image*>(component.get())->sprite, down) << int(button);
    }
}

TEST(InputHub, WhileThePointerIsShutOutPressesAreDroppedAndTheCrossKeepsItsLastReading) {
    // Right is read as (1, 0) while the raycaster is enabled. It is then let go while the
    // raycaster is disabled, so the release is not read and movement must still be (1, 0) after
    // the tap's step.
    Field field;
    Object& canvas = field.engine.scene().create("canvas");
    auto& raycaster = canvas.add<ui::Raycaster>();
    field.player->graphicRaycaster = &raycaster;
    field.key(KeyCode::right, true);
    field.steps(1);
    raycaster.setEnabled(false);
    field.key(KeyCode::right, false);
    // With the title up a confirm would normally run Title_GO, so an empty diary shows that the
    // press was dropped and not merely without a target.
    Field::show(field.player->Title_obj);
    field.tap(o);
    EXPECT_TRUE(field.ran.empty());
    EXPECT_EQ(field.player->movement, glm::vec2(1, 0));
    // The quit window drops presses the same way.
    raycaster.setEnabled(true);
    Field::show(field.player->quitOBJ);
    field.tap(o);
    EXPECT_TRUE(field.ran.empty());
    Field::show(field.player->quitOBJ, false);
    field.tap(o);
    // Three taps were made but one entry is expected: the two dropped presses must not be kept and
    // replayed once input is let through again.
    EXPECT_EQ(field.ran, Names{"Title_GO"});
}

// The confirm in each state of the screens: which list it runs, what it logs and what it leaves behind.
TEST(InputHub, TheConfirmGoesToTheFirstMatchingScreen) {
    // The loop runs arrange on a new Field, taps O for one step, then compares lists with the
    // whole diary, checks the log, and calls after, which returns whether the state left behind is
    // right.
    struct Case {
        const char* state;
        std::function<void(Field&)> arrange;
        Names lists;
        const char* logged;  // a line the confirm writes, or nothing
        std::function<bool(Field&)> after;
    };
    // Stands in for after where the diary and the log already say everything about the case.
    const auto always = [](Field&) { return true; };
    const Case cases[] = {
        {"the field goes to the story director", [](Field&) {}, {}, "button_O", always},
        {"no confirm while O is not allowed", [](Field& f) { f.player->canO = false; }, {}, nullptr, always},
        {"nor while walking", [](Field& f) { f.player->isWalking = true; }, {}, nullptr, always},
        {"yes in the yes/no box",
         [](Field& f) {
             // Without the menu open, a yes runs none of the recorded lists; the trace it leaves
             // is that canO is cleared.
             Field::show(f.player->msgSelObj);
             f.player->sel = 0;
         },
         {},
         nullptr,
         [](Field& f) { return !f.player->canO; }},
        {"no in the yes/no box",
         [](Field& f) {
             // Starting at sel 1 makes the reset to 0 visible. Unlike a yes, this answer leaves
             // canO set.
             Field::show(f.player->msgSelObj);
             f.player->sel = 1;
         },
         {},
         nullptr,
         [](Field& f) { return f.player->sel == 0 && f.player->canO; }},
        {"yes to the save question",
         [](Field& f) {
             // Menu_SEL_event is left as the Field made it, which leads to selYES_menu; the next
             // case sets it to 2 and gets selYES_localVS from the same two screens.
             Field::show(f.player->MenuOBJ);
             Field::show(f.player->msgSelObj);
         },
         {"selYES_menu"},
         nullptr,
         [](Field& f) { return !f.player->canO && !f.player->msgSelObj->activeSelf(); }},
        {"yes to the local battle, even when O is not allowed",
         [](Field& f) {
             Field::show(f.player->MenuOBJ);
             Field::show(f.player->msgSelObj);
             f.player->Menu_SEL_event = 2;
             // Cleared to show that this answer does not depend on canO, unlike a confirm on the
             // open field.
             f.player->canO = false;
         },
         {"selYES_localVS"},
         nullptr,
         always},
        {"no to a menu question",
         [](Field& f) {
             // canO is cleared and sel set to 1 beforehand, so that the check can see the no give
             // O back and return the cursor to the first answer, besides closing both windows.
             Field::show(f.player->MenuOBJ);
             Field::show(f.player->msgSelObj);
             Field::show(f.player->msgOBJ);
             f.player->sel = 1;
             f.player->canO = false;
         },
         {},
         "sel_cancel",
         [](Field& f) {
             return f.player->canO && f.player->sel == 0 && !f.player->msgOBJ->activeSelf() &&
                    !f.player->msgSelObj->activeSelf();
         }},
        {"a menu question waits while the input lock is set",
         [](Field& f) {
             // Same screens as the save question, but with Busy set the press changes nothing: the
             // box must stay up and selYES_menu must not run.
             Field::show(f.player->MenuOBJ);
             Field::show(f.player->msgSelObj);
             f.set("Busy", true);
         },
         {},
         nullptr,
         [](Field& f) { return f.player->msgSelObj->activeSelf(); }},
        {"a finished line over the menu closes",
         [](Field& f) {
             // The marker on top of the window makes the line count as finished. The press is used
             // up by closing it together with the story's picture, so Menu_O of the menu
             // underneath must not run.
             Field::show(f.player->MenuOBJ);
             Field::show(f.player->msgOBJ);
             Field::show(f.player->messageiconOBJ);
             Field::show(f.story->msgIMGobj);
         },
         {},
         nullptr,
         [](Field& f) { return !f.player->msgOBJ->activeSelf() && !f.story->msgIMGobj->activeSelf(); }},
        {"the menu", [](Field& f) { Field::show(f.player->MenuOBJ); }, {"Menu_O"}, nullptr, always},
        {"the help", [](Field& f) { Field::show(f.player->helpOBJ); }, {"Menu_O"}, nullptr, always},
        {"the ranking panel takes the confirm for itself",
         [](Field& f) { Field::show(f.story->PVP_Leaderboard); },
         {},
         nullptr,
         always},
    };
    for (const auto& c : cases) {
        Field field;
        c.arrange(field);
        // Starts after arrange, so that the log covers the tap alone.
        log::Capture log;
        field.tap(o);
        EXPECT_EQ(field.ran, c.lists) << c.state;
        // A case without a logged line is not expected to be silent; it only must not log
        // button_O, the sign that the press went through to the story director.
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << c.state;
        else
            EXPECT_FALSE(log.contains("button_O")) << c.state;
        EXPECT_TRUE(c.after(field)) << c.state;
    }
}

// Triangle has several meanings and the first one that fits the open screens wins, with running
// left for when none of them does. Most cases therefore also check isRunning, to show that the
// press did not do two things at once.
TEST(InputHub, TriangleCancelsAnswersNoOpensTheMenuListOrRuns) {
    struct Case {
        const char* state;
        std::function<void(Field&)> arrange;
        Names lists;
        std::function<bool(Field&)> after;
    };
    const Case cases[] = {
        {"runs on the town map", [](Field&) {}, {}, [](Field& f) { return f.player->isRunning; }},
        {"not elsewhere", [](Field& f) { f.set("map", number(3)); }, {}, [](Field& f) { return !f.player->isRunning; }},
        {"answers no to a question",
         [](Field& f) {
             // sel starts at 1 so that its return to 0 can be seen. This no leaves canO cleared.
             Field::show(f.player->msgOBJ);
             Field::show(f.player->msgSelObj);
             f.player->sel = 1;
         },
         {},
         [](Field& f) { return f.player->sel == 0 && !f.player->canO && !f.player->isRunning; }},
        {"leaves the shop while browsing",
         [](Field& f) {
             // Browsing means that the shop and its row cursor are both shown and no line is being
             // typed. The next case shows the shop alone, and there the press runs no list.
             Field::show(f.player->SHOP_OBJ);
             Field::show(f.player->SHOP_SelOBJ);
             f.player->sel = 3;
             f.player->serifuing = false;
         },
         {"shopXact"},
         [](Field& f) { return f.player->sel == 0; }},
        {"with a shop open it never runs",
         [](Field& f) { Field::show(f.player->SHOP_OBJ); },
         {},
         [](Field& f) { return !f.player->isRunning; }},
        {"goes back in the menu",
         [](Field& f) { Field::show(f.player->MenuOBJ); },
         {"Menu_3"},
         [](Field& f) { return !f.player->isRunning; }},
        {"does nothing while a line is typed",
         [](Field& f) { f.player->serifuing = true; },
         {},
         [](Field& f) { return !f.player->isRunning; }},
    };
    for (const auto& c : cases) {
        Field field;
        c.arrange(field);
        // Held and not tapped, so that isRunning is read while the button is still down.
        field.key(triangle, true);
        field.steps(1);
        EXPECT_EQ(field.ran, c.lists) << c.state;
        EXPECT_TRUE(c.after(field)) << c.state;
    }
}

// Each blocking case changes one thing from the plain field, where Start does open the menu, so a
// failure points at that one condition.
TEST(InputHub, StartOpensTheMenuOnlyWhenNothingHoldsItBack) {
    struct Case {
        const char* state;
        std::function<void(Field&)> arrange;
        bool opens;
    };
    const Case cases[] = {
        {"on the field", [](Field&) {}, true},
        {"while a line is typed", [](Field& f) { f.player->serifuing = true; }, false},
        {"with the Start/Select lock", [](Field& f) { f.set("Xselsta", true); }, false},
        {"with the yes/no box", [](Field& f) { Field::show(f.player->msgSelObj); }, false},
        {"at step code 399", [](Field& f) { f.story->nanievent = 399; }, false},
        {"in a battle", [](Field& f) { f.story->vsing = true; }, false},
        {"in a battle that allows it",
         [](Field& f) {
             // vsing alone blocks Start, as the case above shows; with vssta set as well the menu
             // opens again.
             f.story->vsing = true;
             f.set("vssta", true);
         },
         true},
    };
    for (const auto& c : cases) {
        Field field;
        c.arrange(field);
        field.tap(start);
        // The whole diary is compared, so a blocked press must run no list at all, not just leave
        // out Menu.
        EXPECT_EQ(field.ran, c.opens ? Names{"Menu"} : Names{}) << c.state;
    }
}

TEST(InputHub, ADirectionHeldWhileStartOrSelectOpensAScreenIsMarked) {
    for (KeyCode button : {start, select}) {
        Field field;
        // Left and up are held together so that one press of the button has to set both marks, one
        // for each axis. The extra step lets the controller read the directions before the button
        // arrives.
        field.key(KeyCode::left, true);
        field.key(KeyCode::up, true);
        field.steps(1);
        field.tap(button);
        EXPECT_TRUE(field.player->XmuneLR && field.player->XmuneUD) << int(button);
    }
}

TEST(InputHub, StartAnswersTheShopkeepersFarewellLikeO) {
    Field field;
    // The window text is the same string as Xshop, and the next marker stays hidden, so it is the
    // text and not the marker that makes this line answerable. Without the match, Start would be
    // free to open the menu.
    field.texts->Xshop = "Come again!";
    field.player->message_TextOBJ->text = "Come again!";
    Field::show(field.player->msgOBJ);
    Field::show(field.story->msgIMGobj);
    log::Capture log;
    field.tap(start);
    EXPECT_TRUE(log.contains("button_O"));
    EXPECT_TRUE(field.ran.empty());  // and no menu on top of it
}

// Three situations follow one another on the same Field: the open field, a shop without its row
// cursor, and a shop with both the cursor and the DIY marker. The order matters, as the screens
// shown for one stay up for the next.
TEST(InputHub, SelectRunsItsListTurnsTheDiyPageAndLeavesOtherShopsAlone) {
    Field field;
    field.tap(select);
    EXPECT_EQ(field.ran, Names{"Menu_Sel"});
    // The diary only grows, so it is emptied before checking that the next press adds nothing.
    field.ran.clear();
    Field::show(field.player->SHOP_OBJ);
    field.tap(select);
    EXPECT_TRUE(field.ran.empty());
    Field::show(field.player->SHOP_SelOBJ);
    Field::show(field.player->SHOP_diytsHAS);
    // A row other than the first, so that the return to row 0 is visible.
    field.player->sel = 2;
    field.tap(select);
    EXPECT_EQ(field.player->sel, 0);  // the page turns with the cursor on the first row
    EXPECT_TRUE(field.ran.empty());
}

// A tap on the answer that is not chosen moves the choice, and a tap on the chosen one confirms
// it. Traced: sel 0, TouchSel2 gives 1 with canO still set, TouchSel2 again means no and gives 0,
// and TouchSel1 then finds its answer chosen already and clears canO.
TEST(InputHub, AnAnswerIsTappedOnceToChooseItAndAgainToConfirmIt) {
    Field field;
    Field::show(field.player->msgOBJ);
    Field::show(field.player->msgSelObj);
    Field::show(field.player->messageSeliconOBJ);
    field.player->TouchSel2();
    EXPECT_EQ(field.player->sel, 1);
    EXPECT_EQ(field.player->messageSeliconOBJ->local.position, glm::vec3(0, -20, 0));
    EXPECT_TRUE(field.player->canO);
    field.player->TouchSel2();  // no: back to the first answer
    EXPECT_EQ(field.player->sel, 0);
    field.player->TouchSel1();  // yes is chosen already, so this confirms it
    EXPECT_FALSE(field.player->canO);
    // Still at -20 although sel is 0: confirming an answer does not move the cursor picture back,
    // so sel and the picture may differ once the question is over.
    EXPECT_EQ(field.player->messageSeliconOBJ->local.position, glm::vec3(0, -20, 0));
}

// The next marker is what tells a finished line from one still being typed; the same call is made
// before and after showing it.
TEST(InputHub, ATapOnTheWindowConfirmsOnlyAFinishedLine) {
    Field field;
    Field::show(field.player->msgOBJ);
    log::Capture log;
    field.player->TouchMSG_gogogo();
    EXPECT_FALSE(log.contains("button_O"));
    Field::show(field.player->messageiconOBJ);
    field.player->TouchMSG_gogogo();
    EXPECT_TRUE(log.contains("button_O"));
}

// WHO is the index into the portrait lists, and the ring switches to the champion list where that
// list has an entry. Look 2 with the ring is past the end of the two champion portraits, so the
// plain list's third one is shown; look 5 is past the end of both and the portrait shows the boy.
TEST(InputHub, TheMenuPortraitFollowsTheLookAndTheRing) {
    struct Case {
        int look;
        bool ring;
        const char* shows;
    };
    for (auto [look, ring, shows] :
         {Case{0, false, "boy"}, {1, true, "girl ring"}, {2, true, "look 2"}, {1, false, "girl"}, {5, false, "boy"}}) {
        Field field;
        // Each call makes a new sprite, so the result is compared by name and not by pointer.
        const auto sprite = [](const char* name) { return std::make_shared<Sprite>(Sprite{name}); };
        field.player->plyIMG_list = {sprite("boy"), sprite("girl"), sprite("look 2")};
        field.player->plyIMG_list_champion = {sprite("boy ring"), sprite("girl ring")};
        auto& portrait = field.engine.scene().create("portrait").add<ui::Image>();
        portrait.sprite = sprite("boy");
        field.player->plyIMG = &portrait;
        field.set("WHO", number(look));
        field.set("ring", ring);
        field.player->MenuPlayerIMG();
        EXPECT_EQ(portrait.sprite->name, shows) << look << ring;
    }
}

// Owning the skill shows picture 0 whatever the count, here 0. Without it, 2 fragments give
// picture 2 and hide the second object, 0 hide both and leave the picture alone, and 4, which is
// past the last of the pictures 0 to 3, leave the picture alone and both objects shown.
TEST(InputHub, TheSkillFragmentsShowHowManyAreFound) {
    struct Case {
        bool owned;
        float fragments;
        int picture;  // -1: unchanged
        bool first, second;
    };
    for (auto c : {Case{true, 0, 0, true, true},
                   {false, 2, 2, true, false},
                   {false, 0, -1, false, false},
                   {false, 4, -1, true, true}}) {
        Field field;
        // Both objects are shown first, because screen() hides them; a false in the table thus
        // means that the check itself hid the object.
        Field::show(field.player->skillD_obj = field.screen("fragments"));
        Field::show(field.player->skillD_obj2 = field.screen("skill D"));
        for (int i = 0; i < 4; ++i)
            field.player->skillDkakeraIMG.push_back(std::make_shared<Sprite>(Sprite{std::to_string(i)}));
        auto& image = field.engine.scene().create("image").add<ui::Image>();
        field.player->skillD_IMG = &image;
        field.set("hasSkill_D", c.owned);
        field.set("kakera", c.fragments);
        field.player->skillDkakeraIMG_check();
        // An image that was given no sprite counts as -1, the table's mark for unchanged.
        EXPECT_EQ(image.sprite ? std::stoi(image.sprite->name) : -1, c.picture) << c.fragments;
        EXPECT_EQ(field.player->skillD_obj->activeSelf(), c.first) << c.fragments;
        EXPECT_EQ(field.player->skillD_obj2->activeSelf(), c.second) << c.fragments;
    }
}

}  // namespace
}  // namespace felumora
