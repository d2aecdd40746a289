/*
 * Drives the pointer handling of cards through simulated presses, drags and clicks, and compares a
 * diary of the action lists that ran. Tag, local side, turn, skill and busy state decide what a
 * drag start does; the object under the drop and the current selection decide how the drag ends.
 * The conditions live in globals shared by the cards, so tests set them before moving the pointer.
 * The diary keeps its order, which makes the sequence of lists part of each check. Long presses
 * are tested with a fixed frame length.
 */
#include "battle/card_input.h"

#include <gmock/gmock.h>

#include "card_pointer.h"

namespace felumora::battle {
namespace {

using namespace ::testing;
using input::KeyCode;
using Lines = std::vector<std::string>;

struct CardInput : testing::CardPointerTest {
    ActionList& dragEnd = noting("DragEnd");
    ActionList& dragEndG1 = noting("DragEndG1");
    ActionList& dragEndG2 = noting("DragEndG2");
    ActionList& sel = noting("Sel");
    ActionList& target = noting("Target");
    ActionList& clickList = noting("Click");
    ActionList& sound = noting("XselSound");
    ActionList& holdBegin = noting("nagaoshi_begin");
    ActionList& hold = noting("nagaoshi");
    ActionList& holdCancel = noting("nagaoshi_cancel");
    Object& studio = engine.scene().create("studio");
    // A point well above the boxes the tests place, so a drop here lands on no object.
    const glm::vec2 nowhere = screenOf(glm::vec3(0, 3, 0));

    CardInput() {
        for (const char* flag : {"Busy", "IMP2", "SELed", "copyUI"}) global(flag, false);
        global("turn", number(1));
        global("skill", number(0));
        global("pawo", number(0));
        global("selCard", Value(ObjectRef{}));
        global("selGroup", Value(ObjectRef{}));
        studio.setActive(false);
    }

    // Every object is bound to the same lists and the same globals, so an entry's "@name" is what
    // tells the cards apart, and setting a flag affects both cards at once.
    CardDragSel& takesPointer(Object& object) {
        auto& in = object.add<CardDragSel>();
        in.cardobj = object.ref();
        in.DragEnd = &dragEnd;
        in.DragEndG1 = &dragEndG1;
        in.DragEndG2 = &dragEndG2;
        in.Sel = &sel;
        in.Target = &target;
        in.Click = &clickList;
        in.XselSound = &sound;
        in.nagaoshi_begin = &holdBegin;
        in.nagaoshi = &hold;
        in.nagaoshi_cancel = &holdCancel;
        in.Turn = NumberSource::global("turn");
        in.SelCard = ObjectSource::global("selCard");
        in.SelGroupCard = ObjectSource::global("selGroup");
        in.Busy = VariableRef::global("Busy");
        in.IMP2 = VariableRef::global("IMP2");
        in.SELed = VariableRef::global("SELed");
        in.copyUI = VariableRef::global("copyUI");
        in.card_pawo = VariableRef::global("pawo");
        in.Skill = NumberSource::global("skill");
        in.mydiy2obj = ObjectSource(studio.ref());
        return in;
    }
    Object& card(const std::string& name, glm::vec2 at, const std::string& tag = "P1cards") {
        Object& object = box(name, at, tag);
        takesPointer(object);
        return object;
    }
    Object& a = card("a", {-1, 0});
    Object& b = card("b", {1, 0}, "P2cards");

    /// Selecting a card, as the scene's selection list does, marks it selected; ending the drag lets go.
    void selectionMarksSELed() {
        // The recorders do not change state by themselves. Tests that expect the table card's end
        // of drag need this flag set by the selection; without it a drag ends with just the drop
        // sound, as in the first test below.
        sel.add<ActionSetVariable<bool>>(VariableRef::global("SELed"), BoolSource(true));
        dragEnd.add<ActionSetVariable<bool>>(VariableRef::global("SELed"), BoolSource(false));
    }
};

TEST_F(CardInput, ADragStartSelectsOwnCardsOnTheirTurnAndAnswersOthersWithTheClickList) {
    struct Case {
        const char* tag;
        bool imp2;
        int turn, skill;
        const char* runs;  // the list the drag start runs, or none
    };
    for (const Case& c : {
             // The columns are tag, whether the local player is side 2, turn, skill and the list
             // expected. For side 2 on turn 2, P2cards is an own card and is selected, while
             // P1CardGroup belongs to the opponent and answers with the click list.
             Case{"P1cards", false, 1, 0, "Sel"},
             {"P1CD", false, 2, 0, "Click"},
             {"P1CardGroup", true, 2, 0, "Click"},
             {"P2cards", true, 2, 0, "Sel"},
             {"P2CD", true, 1, 0, "Click"},
             {"P1cards", false, 0, 0, ""},       // between turns an own card does nothing...
             {"P2cards", false, 0, 0, "Click"},  // ...and an opponent's still answers
             {"Untagged", false, 1, 0, ""},
             {"EditGroupCard", false, 1, 0, ""},
             // The hand paw picks only an opponent's ready table card, whoever's turn it is.
             {"P2cards", false, 2, 4, "Sel"},
             {"P1cards", true, 0, 4, "Sel"},
             {"P1cards", false, 1, 4, ""},
             {"P2CD", false, 1, 4, ""},
             {"P2CardGroup", false, 1, 4, ""},
             // The laser pointer moves any table card of either side, also on cooldown, but no group card.
             {"P2CD", false, 1, 5, "Sel"},
             {"P1cards", true, 1, 5, "Sel"},
             {"P1CardGroup", false, 1, 5, ""},
             {"EditGroupCard", false, 1, 5, ""},
         }) {
        diary.clear();
        a.setTag(c.tag);
        set("IMP2", c.imp2);
        set("turn", number(c.turn));
        set("skill", number(c.skill));
        drag(screenOf(a), nowhere);
        // The drop on empty ground plays its sound in every case, even when the drag start ran
        // nothing. A list run by the start must come before it.
        Lines expected = {"XselSound@none"};
        if (*c.runs) expected.insert(expected.begin(), std::string(c.runs) + "@a");
        EXPECT_EQ(diary, expected) << c.tag << " local " << (c.imp2 ? 2 : 1) << " turn " << c.turn << " skill "
                                   << c.skill;
    }
}

TEST_F(CardInput, NoDragStartsWhileBusyOrWhileSomethingIsSelected) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    for (const Case& c : {
             Case{"SELed", [&] { set("SELed", true); }},
             {"busy", [&] { set("Busy", true); }},
             {"not a card", [&] { a.get<CardDragSel>()->notCard = true; }},
             {"a table card is selected", [&] { set("selCard", Value(b.ref())); }},
             {"a group card is selected", [&] { set("selGroup", Value(b.ref())); }},
         }) {
        // Everything is put back before setUp breaks one condition, so a failure points to that
        // condition and not to a leftover of the case before.
        diary.clear();
        for (const char* flag : {"Busy", "SELed"}) set(flag, false);
        for (const char* held : {"selCard", "selGroup"}) set(held, Value(ObjectRef{}));
        a.get<CardDragSel>()->notCard = false;
        c.setUp();
        drag(screenOf(a), nowhere);
        // Looks just for the two lists a drag start can run. The sound of the drop may still be in
        // the diary and is not what this test is about.
        EXPECT_THAT(diary, Not(Contains(AnyOf("Sel@a", "Click@a")))) << c.name;
    }
}

TEST_F(CardInput, TheTargetUnderTheDropRunsBeforeTheDraggedCardsEndOfDrag) {
    selectionMarksSELed();
    Object& seat = box("seat", {1, -2});
    CardDragSel& seatInput = takesPointer(seat);
    // A seat takes the pointer without being a card. The plain box has no pointer component, so
    // dropping on it sounds the same as dropping on empty ground.
    seatInput.notCard = seatInput.isSeat = true;
    Object& plain = box("plain", {-1, -2});
    struct Case {
        glm::vec2 to;
        Lines runs;
    };
    for (const Case& c : {
             Case{screenOf(b), {"Sel@a", "Target@b", "DragEnd@a"}},
             {screenOf(seat), {"Sel@a", "Target@seat", "DragEnd@a"}},
             {screenOf(plain), {"Sel@a", "XselSound@none", "DragEnd@a"}},
             {nowhere, {"Sel@a", "XselSound@none", "DragEnd@a"}},
             // Let go back over itself, the release is also a click on the card.
             {screenOf(a), {"Sel@a", "Click@a", "XselSound@none", "DragEnd@a"}},
         }) {
        diary.clear();
        drag(screenOf(a), c.to);
        EXPECT_EQ(diary, c.runs) << c.runs[1];
    }

    // Locked while the card is carried: the drop is refused, the card still ends its drag.
    diary.clear();
    // The drag is played by hand here so that Busy can be set after the selection has run and
    // before the pointer reaches the other card. Setting it earlier would stop the drag from
    // starting. The refused drop runs neither the target list nor the sound.
    press(screenOf(a));
    frame({moveTo(screenOf(a) + glm::vec2(0, 30))});
    set("Busy", true);
    frame({moveTo(screenOf(b))});
    release();
    EXPECT_EQ(diary, (Lines{"Sel@a", "DragEnd@a"}));
}

TEST_F(CardInput, AGroupCardEndsItsDragThroughItsSidesList) {
    // Selecting must fill the group selection, as the end of a group card's drag depends on it. It
    // also has to be cleared before each case, because a held group card stops a new drag.
    sel.add<ActionSetVariable<ObjectRef>>(VariableRef::global("selGroup"), ObjectSource(a.ref()));
    struct Case {
        const char* tag;
        bool imp2;
        int turn;
        const char* ends;
    };
    for (const Case& c : {Case{"P1CardGroup", false, 1, "DragEndG1@a"}, {"P2CardGroup", true, 2, "DragEndG2@a"}}) {
        diary.clear();
        set("selGroup", Value(ObjectRef{}));
        a.setTag(c.tag);
        set("IMP2", c.imp2);
        set("turn", number(c.turn));
        set("SELed", false);
        drag(screenOf(a), nowhere);
        EXPECT_EQ(diary, (Lines{"Sel@a", "XselSound@none", c.ends})) << c.tag;
    }
    // A group card never takes the table card's end of drag, even when something is selected.
    diary.clear();
    // Called directly, without a pointer. The last case left the group selection filled and the
    // tag of side 2, so this first call runs DragEndG2. The second call has SELed set but no group
    // card held and must add nothing, which leaves one entry.
    a.get<CardDragSel>()->XSelectCard();
    set("SELed", true);
    set("selGroup", Value(ObjectRef{}));
    a.get<CardDragSel>()->XSelectCard();
    EXPECT_EQ(diary, (Lines{"DragEndG2@a"}));
}

TEST_F(CardInput, AClickRunsTheClickListForCardsAndForSeatsOnlyDuringTheSeatSkill) {
    struct Case {
        bool notCard, isSeat;
        int skill;
        bool busy;
        KeyCode key;
        bool runs;
    };
    // A seat answers during skill 104 and not during skill 0. An object that is neither card nor
    // seat stays silent even then, and Busy blocks cards and seats alike. The right button runs
    // nothing.
    for (const Case& c : {
             Case{false, false, 0, false, KeyCode::mouse0, true},
             {false, false, 0, false, KeyCode::mouse1, false},
             {false, false, 0, true, KeyCode::mouse0, false},
             {true, true, 104, false, KeyCode::mouse0, true},
             {true, true, 0, false, KeyCode::mouse0, false},
             {true, false, 104, false, KeyCode::mouse0, false},
             {true, true, 104, true, KeyCode::mouse0, false},
         }) {
        diary.clear();
        CardDragSel& in = *a.get<CardDragSel>();
        in.notCard = c.notCard;
        in.isSeat = c.isSeat;
        set("skill", number(c.skill));
        set("Busy", c.busy);
        click(a, c.key);
        EXPECT_EQ(diary, c.runs ? Lines{"Click@a"} : Lines{})
            << "not card " << c.notCard << " seat " << c.isSeat << " skill " << c.skill << " busy " << c.busy;
    }
}

// Starts from a state in which a hold is allowed: an editor card with a DIY number, nothing copied
// and the studio closed.
struct LongPress : CardInput {
    LongPress() {
        a.setTag("EditGroupCard");
        set("pawo", number(1005));
        // Four frames of an eighth of a second make the half second a hold needs. An eighth is
        // exact in binary, so the sum reaches 0.5 without rounding.
        frameSeconds = 0.125f;
    }
    // Pressing and releasing can record other lists as well, so just the three long-press lists
    // are kept, picked by their common prefix.
    Lines holds() const {
        Lines found;
        for (const auto& line : diary)
            if (line.starts_with("nagaoshi")) found.push_back(line);
        return found;
    }
};

TEST_F(LongPress, HoldingADiyCardFiresOnceAfterHalfASecondOfGameTime) {
    for (float speed : {1.0f, 2.0f}) {
        diary.clear();
        engine.clock().setTimeScale(speed);
        // Real frames get shorter as the game runs faster, so each frame is still 0.125 seconds of
        // game time. At speed 2 the four frames last only 0.25 real seconds, and a timer on real
        // time would not have fired.
        frameSeconds = 0.125f / speed;
        press(screenOf(a));
        frames(3);
        EXPECT_EQ(holds(), Lines{"nagaoshi_begin@a"}) << speed;
        frame();
        EXPECT_EQ(holds(), (Lines{"nagaoshi_begin@a", "nagaoshi@a"})) << speed;
        // Holding on for six more frames passes another half second and must not fire the list
        // again.
        frames(6);
        release();
        EXPECT_EQ(holds(), (Lines{"nagaoshi_begin@a", "nagaoshi@a"})) << "the release after it fired runs nothing";
    }
}

TEST_F(LongPress, AnEarlyReleaseOrLeavingTheCardCancels) {
    // One frame is 0.125 seconds, well short of the hold, so the release cancels it.
    press(screenOf(a));
    frame();
    release();
    EXPECT_EQ(holds(), (Lines{"nagaoshi_begin@a", "nagaoshi_cancel@a"}));

    diary.clear();
    press(screenOf(a));
    // Leaving the card cancels at once. The five frames after it add up to 0.625 seconds without
    // firing, and the release adds no second cancel.
    frame({moveTo(nowhere)});
    frames(5);
    release();
    EXPECT_EQ(holds(), (Lines{"nagaoshi_begin@a", "nagaoshi_cancel@a"}));

    // A second press while one is pending starts the clock again and begins nothing new.
    diary.clear();
    CardDragSel& in = *a.get<CardDragSel>();
    press(screenOf(a));
    frames(2);
    // The button is already down, so the second press is sent straight to the component. It comes
    // after 0.25 seconds, and three more frames bring the total since the first press to 0.625.
    // Nothing has fired yet because the count began again; the fourth frame completes the new half
    // second.
    in.onPointerDown({.type = ui::PointerEventType::down});
    frames(3);
    EXPECT_EQ(holds(), Lines{"nagaoshi_begin@a"});
    frame();
    EXPECT_EQ(holds(), (Lines{"nagaoshi_begin@a", "nagaoshi@a"}));
    release();
}

TEST_F(LongPress, OnlyADiyCardOfTheDeckEditorCanBeHeld) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    // Each case starts from number 1016, the last of the DIY numbers, and breaks one condition.
    // The limits are tried just outside the range, with 1000 and 1017.
    for (const Case& c : {
             Case{"a built-in card", [&] { set("pawo", number(255)); }},
             {"below the DIY cards", [&] { set("pawo", number(1000)); }},
             {"past the DIY cards", [&] { set("pawo", number(1017)); }},
             {"copying", [&] { set("copyUI", true); }},
             {"the studio open", [&] { studio.setActive(true); }},
             {"a table card", [&] { a.setTag("P1cards"); }},
             {"not a card", [&] { a.get<CardDragSel>()->notCard = true; }},
         }) {
        diary.clear();
        set("pawo", number(1016));
        set("copyUI", false);
        studio.setActive(false);
        a.setTag("EditGroupCard");
        a.get<CardDragSel>()->notCard = false;
        c.setUp();
        press(screenOf(a));
        // Ten frames are 1.25 seconds, more than twice the hold time, so an empty result means the
        // hold never began and not that it was cut short.
        frames(10);
        release();
        EXPECT_EQ(holds(), Lines{}) << c.name;
    }
    diary.clear();
    set("pawo", number(1001));
    // The card itself could be held here, so the button alone is what keeps the lists from
    // running.
    press(screenOf(a), KeyCode::mouse1);
    frames(10);
    release(KeyCode::mouse1);
    EXPECT_EQ(holds(), Lines{}) << "the right button";
}

}  // namespace
}  // namespace felumora::battle
