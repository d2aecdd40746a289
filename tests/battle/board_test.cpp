/*
 * Checks the board's geometry, the numbering of its cards and the step that copies a card's stats
 * into global variables. The geometry tests compare the slot functions with sets written out by
 * hand. The refresh tests bind one variable per stat and slot, give a card its place through a
 * global, run the step and look at which variables lost their starting value of -1.
 */
#include "battle/board.h"

#include "battle/card_model.h"

#include <set>

#include "board_scene.h"

namespace felumora {
namespace {

TEST(BoardGeometry, RowsColumnsAndTheSlotsBehindLieAsPlayerOneSeesThem) {
    const std::vector<std::set<int>> columns{{14, 11, 23, 26}, {15, 12, 22, 25}, {16, 13, 21, 24}};
    const std::vector<std::set<int>> rows{{11, 12, 13}, {14, 15, 16}, {21, 22, 23}, {24, 25, 26}};
    // The reference answer: two slots belong together when one of the sets holds both, so a slot
    // also belongs with itself.
    const auto together = [](const std::vector<std::set<int>>& lines, int a, int b) {
        for (const auto& line : lines)
            if (line.count(a) && line.count(b)) return true;
        return false;
    };
    for (int a : slotCodes)
        for (int b : slotCodes) {
            EXPECT_EQ(sameColumn(a, b), together(columns, a, b)) << a << " " << b;
            EXPECT_EQ(sameRow(a, b), together(rows, a, b)) << a << " " << b;
        }
    // The slot behind has a code 3 higher on both sides. Back slots have nothing behind them and
    // front slots nothing in front.
    const std::pair<int, int> behind[] = {{11, 14}, {12, 15}, {13, 16}, {21, 24}, {22, 25}, {23, 26}};
    for (auto [front, back] : behind) {
        EXPECT_EQ(slotBehind(front), back);
        EXPECT_EQ(slotInFront(back), front);
        EXPECT_FALSE(slotBehind(back));
        EXPECT_FALSE(slotInFront(front));
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(slotIndex(slotCodes[i]), i);
    // 10, 17, 20 and 27 lie just outside the two code ranges 11 to 16 and 21 to 26. Such a code
    // does not even share a row with itself.
    for (int stranger : {0, 10, 17, 20, 27, 110, -11}) {
        EXPECT_EQ(slotIndex(stranger), -1);
        EXPECT_FALSE(sameRow(stranger, stranger));
        EXPECT_FALSE(slotBehind(stranger));
    }
}

TEST(BoardGeometry, TheKeypadDirectionUsesXAndZAndIgnoresHeight) {
    struct Case {
        glm::vec3 to;
        std::optional<int> digit;
    };
    // Only the signs of x and z count, so {0, 0, -2} is 2 just as a step of -1 would be. A change
    // in height alone gives no direction.
    const Case cases[] = {
        {{-1, 0, 1}, 7}, {{0, 5, 1}, 8},   {{1, 0, 1}, 9},  {{-1, 0, 0}, 4}, {{0, 3, 0}, std::nullopt},
        {{1, 0, 0}, 6},  {{-1, 0, -1}, 1}, {{0, 0, -2}, 2}, {{1, 0, -1}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(direction({0, 0, 0}, c.to), c.digit) << c.to.x << "," << c.to.z;
    EXPECT_TRUE(isDiagonal(9));
    EXPECT_FALSE(isDiagonal(8));
}

TEST(BoardGeometry, BoardObjectsNumberEachObjectOnceAndNoObjectAsEmpty) {
    Engine engine;
    const ObjectRef a = engine.scene().create("a").ref(), b = engine.scene().create("b").ref();
    const ObjectRef off = engine.scene().create("off").ref();
    std::array<ObjectRef, 12> slots{};
    // Indexes 0, 4 and 7 are slots 11, 15 and 22. a stands on two slots but gets one number, and
    // slotOf answers the first of them, 11.
    slots[0] = a, slots[4] = b, slots[7] = a;
    BoardObjects objects(slots);
    const Board& board = objects.board();
    EXPECT_EQ(board.at(11), objects.card(a));
    EXPECT_EQ(board.at(22), objects.card(a));
    EXPECT_EQ(board.slotOf(objects.card(a)), 11);
    EXPECT_EQ(board.slotOf(objects.card(b)), 15);
    EXPECT_TRUE(board.empty(12));
    EXPECT_EQ(objects.card({}), 0);
    EXPECT_FALSE(board.holds(12, objects.card({})));  // no card stands on an empty slot
    // An object off the board gets a number of its own and keeps it when asked again, though it
    // has no slot.
    const int stranger = objects.card(off);
    EXPECT_NE(stranger, 0);
    EXPECT_EQ(objects.card(off), stranger);
    EXPECT_FALSE(board.slotOf(stranger));
}

struct RefreshScene : testing::BoardScene {
    ActionRefreshTableCards& refresh = step<ActionRefreshTableCards>();

    RefreshScene() {
        refresh.card = TargetObject::invoker();
        for (int slot : slotCodes) {
            const std::string at = std::to_string(slot);
            refresh.cards.push_back(ObjectSource::global("card" + at));
            global("card" + at, ObjectRef{});
            for (auto stat : cardStatNames) global(std::string(stat) + at, -1.0f);
        }
        // Must follow the order of cardStatNames, because the loop below pairs the two by index. A
        // swapped entry would bind one stat's list to another stat's variables.
        std::vector<VariableRef>* lists[] = {&refresh.type, &refresh.type2, &refresh.life, &refresh.mood,
                                             &refresh.Zzz,  &refresh.Xsee,  &refresh.lifeM};
        for (std::size_t s = 0; s < cardStatNames.size(); ++s)
            for (int slot : slotCodes)
                lists[s]->push_back(VariableRef::global(std::string(cardStatNames[s]) + std::to_string(slot)));
    }
    void stand(ObjectRef card, int slot) { engine.variables().write("card" + std::to_string(slot), card); }
};
using RefreshTableCards = RefreshScene;

TEST_F(RefreshTableCards, CopiesTheInvokersStatsToItsFirstSlotAtOnce) {
    Object& cat = card("cat");
    // The seven stats get 1 to 7, so a value copied to the wrong stat shows up.
    float value = 1;
    for (auto stat : cardStatNames) VariableStore::local(cat, stat)->write(value++);
    stand(cat.ref(), 22);
    stand(cat.ref(), 25);
    EXPECT_EQ(frames(refresh, cat.ref()), 0);
    value = 1;
    for (auto stat : cardStatNames) {
        EXPECT_EQ(read(std::string(stat) + "22"), Value(value++)) << stat;
        EXPECT_EQ(read(std::string(stat) + "25"), Value(-1.0f)) << "only the first slot";
    }
}

TEST_F(RefreshTableCards, ACardOnNoSlotCostsAFrameAndNoCardNothing) {
    Object& cat = card("cat");
    VariableStore::local(cat, "life")->write(3.0f);
    EXPECT_EQ(frames(refresh, cat.ref()), 1);
    refresh.card = TargetObject();  // nothing to refresh
    // With no card bound the step ends at once, whereas a card that is on no slot makes it wait a
    // frame.
    EXPECT_EQ(frames(refresh, cat.ref()), 0);
    for (int slot : slotCodes) EXPECT_EQ(read("life" + std::to_string(slot)), Value(-1.0f));
}

TEST_F(RefreshTableCards, StatsComeFromTheInvokerAndItsChildrenAndShortListsAreSafe) {
    // The stats sit on a child of the card, the card itself is bound as fixed.
    Object& cat = engine.scene().create("cat");
    Object& body = engine.scene().create("body", cat.ref());
    auto& stats = body.add<LocalVariables>();
    stats.declare("mood", 4.0f);
    refresh.card = TargetObject(cat.ref());
    // Keeps the entries for 11, 12 and 13. Slot 24 has index 9, past the end of this list but
    // inside the others, so mood is still copied.
    refresh.lifeM.resize(3);  // fewer entries than slots: nothing past the end is written
    stand(cat.ref(), 24);
    EXPECT_EQ(frames(refresh, cat.ref()), 0);
    EXPECT_EQ(read("mood24"), Value(4.0f));
    EXPECT_EQ(read("life24"), Value(-1.0f));  // a stat the card lacks leaves its entry alone
    EXPECT_EQ(read("lifeM24"), Value(-1.0f));
}

}  // namespace
}  // namespace felumora
