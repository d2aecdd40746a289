/*
 * Checks which action list runs, and on which icon, when a card on a table slot is looked up by
 * kind, shiny flag or hint number. Each step finds the invoking card among its slots and passes
 * the icon paired with that slot to the chosen list. The lists are recorders, so a result such as
 * "rat@icon15" names both the list and the icon. ran() returns what was recorded since it was last
 * read, which lets one test check many cases in turn.
 */
#include "battle/card_icons.h"

#include "battle/slot_dispatch_scene.h"

namespace felumora {
namespace {

using Ran = testing::DispatchScene::Ran;

/// Cards carry their kind and shiny flag in local variables, as the scene binds them.
struct Icons : testing::DispatchScene {
    // The variables belong to the card, so cards on different slots can have different kinds at
    // the same time.
    ObjectRef cardOn(int slot, float kind, bool shiny = false) {
        const ObjectRef made = place(slot);
        auto& locals = *made->get<LocalVariables>();
        locals.declare("kind", Value(kind));
        locals.declare("kira", Value(shiny));
        return made;
    }
    template <class Step>
    void readKind(Step& step) {
        // Reading from the invoker lets one bound step serve whichever card a test passes to
        // frames.
        step.obj = TargetObject::invoker();
        step.checkCatorRat = NumberSource::local("kind");
    }
};

struct DogRatCat : Icons {
    ActioncheckDOGRATCATicon& mark = step<ActioncheckDOGRATCATicon>();
    DogRatCat() {
        readKind(mark);
        mark.checkkira = BoolSource::local("kira");
        mark.exact = noting("cat");
        mark.exact_dog = noting("dog");
        mark.exact_rat = noting("rat");
        mark.kira_exact = noting("kira cat");
        mark.kira_exact_dog = noting("kira dog");
        mark.kira_exact_rat = noting("kira rat");
    }
    // Slots and icons are paired by index, so both arrays grow together here. A slot added on its
    // own has no icon.
    void slotsAndIcons(std::initializer_list<int> codes) {
        for (int slot : codes) {
            mark.TableCardOBJs.push_back(slotTarget(slot));
            mark.hinticonOBJs.push_back(icon(slot));
        }
    }
};

TEST_F(DogRatCat, TheKindAndTheShinyFlagChooseTheList) {
    struct Case {
        float kind;
        bool shiny, kiraCheck;
        Ran expected;
    };
    // With the shiny check off, a shiny card takes the plain list of its kind. 1.5, 3 and -1 equal
    // none of the three kinds and start nothing; 1.5 is not cut to 1.
    const Case cases[]{
        {0, false, true, {"cat@icon12"}},
        {1, false, true, {"dog@icon12"}},
        {2, false, true, {"rat@icon12"}},
        {0, true, true, {"kira cat@icon12"}},
        {1, true, true, {"kira dog@icon12"}},
        {2, true, true, {"kira rat@icon12"}},
        {0, true, false, {"cat@icon12"}},
        {1, true, false, {"dog@icon12"}},
        {1.5f, false, true, {}},
        {3, true, true, {}},
        {-1, false, false, {}},
    };
    const ObjectRef card = cardOn(12, 0);
    // The card sits on the second slot of the pair, so "@icon12" also shows that the matching
    // index was used and not simply the first icon.
    slotsAndIcons({11, 12});
    for (const auto& c : cases) {
        card->get<LocalVariables>()->declare("kind", Value(c.kind));
        card->get<LocalVariables>()->declare("kira", Value(c.shiny));
        mark.kiracardCheck = c.kiraCheck;
        EXPECT_EQ(frames(mark, card), 0);
        EXPECT_EQ(ran(), c.expected) << c.kind << " " << c.shiny << " " << c.kiraCheck;
    }
}

TEST_F(DogRatCat, ACardOffTheSlotsOrASlotWithoutItsIconStartsNothing) {
    const ObjectRef card = cardOn(15, 1);
    slotsAndIcons({11, 12});
    EXPECT_EQ(frames(mark, card), 0);
    // Run without an invoking card, the step still ends at once.
    EXPECT_EQ(frames(mark), 0);
    mark.TableCardOBJs.push_back(slotTarget(15));  // its icon entry is missing
    EXPECT_EQ(frames(mark, card), 0);
    EXPECT_TRUE(ran().empty());
}

// Calls the two operations directly with lists named by position, so the result shows which
// argument each kind selects. 0.5 selects none, which is why five calls leave four records.
TEST_F(DogRatCat, TheOperationsNameTheirListsCatDogRat) {
    ActionList* cat = noting("first");
    ActionList* dog = noting("second");
    ActionList* rat = noting("third");
    const ObjectRef on = icon(11);
    for (float kind : {0.0f, 1.0f, 2.0f, 0.5f}) mark.IconActionOK(kind, cat, dog, rat, on);
    mark.KIRAIconActionOK(1, cat, dog, rat, on);
    EXPECT_EQ(ran(), (Ran{"first@icon11", "second@icon11", "third@icon11", "second@icon11"}));
}

TEST_F(Icons, TheNamedSlotVariantsServeCatsAndRatsOnly) {
    auto& kira = step<ActioncheckRATCATKIRAicon>();
    auto& plain = step<ActioncheckRATCATicon>();
    readKind(kira);
    readKind(plain);
    kira.checkkira = BoolSource::local("kira");
    kira.exact = noting("cat");
    kira.exact_rat = noting("rat");
    kira.exact_kira = noting("kira cat");
    kira.exact_kira_rat = noting("kira rat");
    plain.exact = kira.exact;
    plain.exact_rat = kira.exact_rat;
    const ObjectRef rat = cardOn(15, 2), shinyRat = cardOn(24, 2, true), dog = cardOn(12, 1),
                    shinyCat = cardOn(11, 0, true);
    bindSlots(kira);
    bindSlots(plain);
    bindIcons(kira);
    bindIcons(plain);

    // The dog on slot 12 has both a slot and an icon, so its empty result comes from its kind
    // alone.
    const std::pair<ObjectRef, Ran> kiraCases[]{
        {rat, {"rat@icon15"}}, {shinyRat, {"kira rat@icon24"}}, {dog, {}}, {shinyCat, {"kira cat@icon11"}}};
    for (const auto& [card, expected] : kiraCases) {
        EXPECT_EQ(frames(kira, card), 0);
        EXPECT_EQ(ran(), expected) << card->name();
    }
    // The step keeps the kind and flag of the last card it read, here the shiny cat.
    EXPECT_EQ(kira.CatorRat, 0.0f);
    EXPECT_TRUE(kira.iskira);

    // This step has no shiny lists, so the shiny rat and the shiny cat run the ordinary ones.
    const std::pair<ObjectRef, Ran> plainCases[]{
        {rat, {"rat@icon15"}}, {shinyRat, {"rat@icon24"}}, {dog, {}}, {shinyCat, {"cat@icon11"}}};
    for (const auto& [card, expected] : plainCases) {
        EXPECT_EQ(frames(plain, card), 0);
        EXPECT_EQ(ran(), expected) << card->name();
    }
}

TEST_F(Icons, OneMissingIconSilencesTheNamedSlotVariantsAndPausesTheShinyOne) {
    auto& kira = step<ActioncheckRATCATKIRAicon>();
    auto& plain = step<ActioncheckRATCATicon>();
    readKind(kira);
    readKind(plain);
    kira.exact = plain.exact = noting("cat");
    const ObjectRef cat = cardOn(11, 0);
    bindSlots(kira);
    bindSlots(plain);
    bindIcons(kira);
    bindIcons(plain);
    // The cat is on slot 11 and its own icon is still set. The removed icon belongs to another
    // slot, yet nothing runs: one step waits a frame and the other finishes.
    kira.iconOBJ_P2_6 = plain.iconOBJ_P2_6 = {};
    EXPECT_EQ(frames(kira, cat), 1);
    EXPECT_EQ(frames(plain, cat), 0);
    EXPECT_TRUE(ran().empty());
    // Without a card there is nothing to wait for.
    EXPECT_EQ(frames(kira), 0);
}

struct TargetHints : Icons {
    ActioncheckTgthinticon& hint = step<ActioncheckTgthinticon>();
    ObjectRef card = cardOn(22, 0);
    TargetHints() {
        global("hint", Value(0.0f));
        hint.obj = TargetObject::invoker();
        hint.checkNumber = NumberSource::global("hint");
        hint.checkNumberequal = 3;
        hint.checkNumberequalB = 4;
        hint.exact = noting("A");
        hint.exactB = noting("B");
        // The empty first entry must be passed over without shifting the pairing: the card on slot
        // 22 is at index 2 and gets the third icon.
        hint.tablecards = {TargetObject{}, slotTarget(21), slotTarget(22)};
        hint.iconOBJs = {icon(11), icon(21), icon(22)};
    }
    Ran hintFor(float value) {
        engine.variables().write("hint", Value(value));
        EXPECT_EQ(frames(hint, card), 0);
        return ran();
    }
};

TEST_F(TargetHints, TheNumberChoosesTheFirstValueItEquals) {
    EXPECT_EQ(hintFor(3), Ran{"A@icon22"});
    EXPECT_EQ(hintFor(4), Ran{"B@icon22"});
    EXPECT_TRUE(hintFor(5).empty());
    // When both values equal the number, the first one wins and the second list does not run as
    // well.
    hint.checkNumberequalB = 3;
    EXPECT_EQ(hintFor(3), Ran{"A@icon22"});
}

TEST_F(TargetHints, ArraysOfUnequalLengthOrACardOffTheSlotsStartNothing) {
    // Three slots against two icons stop the step, though the card is on a listed slot. Two empty
    // arrays, and then equal arrays that lack the card's slot, give the same result.
    hint.iconOBJs.pop_back();
    EXPECT_TRUE(hintFor(3).empty());
    hint.iconOBJs.clear();
    hint.tablecards.clear();
    EXPECT_TRUE(hintFor(3).empty());
    hint.tablecards = {slotTarget(21)};
    hint.iconOBJs = {icon(21)};
    EXPECT_TRUE(hintFor(3).empty());
}

}  // namespace
}  // namespace felumora
