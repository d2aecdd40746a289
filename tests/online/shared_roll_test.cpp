/*
 * Pins down the roll that two games must draw alike without sending it to each other. A board is
 * folded to an integer, the integer written as text, the text hashed to a seed, and the seed
 * drives a generator whose draw is the roll. The first tests check these stages against fixed
 * numbers; the later ones run them through a bound script step and a condition. A changed expected
 * value here means that games on the two versions would no longer agree.
 */
#include "online/shared_roll.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "common/text.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {
namespace {

// Worked out apart from this code, from the written steps of the fold, the hash and the generator.
TEST(SharedRoll, SeedTextHashAndDrawMatchTheWorkedValues) {
    struct Case {
        std::int32_t folded;
        const char* text;
        std::int32_t seed;
        int roll;
    };
    // The text is the lower-case hexadecimal form of the 32-bit pattern without leading zeros:
    // 3452 = 13 x 256 + 7 x 16 + 12 gives d7c, and -1 gives eight f's.
    const Case cases[] = {
        {0, "0", 372029326, 3},
        {1, "1", 372029325, 8},
        {255, "ff", -875737934, 1},
        {-1, "ffffffff", -535244802, 6},
        {3452, "d7c", -298756580, 9},
        {123456, "1e240", 761416218, 7},
        {INT32_MIN, "80000000", -137683450, 4},
    };
    // Each stage starts from the table and not from the result of the stage before, so a failure
    // points at one stage.
    for (const auto& [folded, text, seed, drawn] : cases) {
        EXPECT_EQ(roll::seedText(folded), text) << folded;
        // The binding hides the namespace of the same name, but a lookup before :: passes over
        // variables, so text:: still finds it.
        EXPECT_EQ(roll::textHash(text::toUtf16(text)), seed) << text;
        EXPECT_EQ(roll::SubtractiveRandom(seed).next(1, 11), drawn) << text;
    }
    EXPECT_EQ(roll::textHash(u"myseed"), -1247316593);
    EXPECT_EQ(roll::textHash(u"abc"), 1099313834);
    // The generator's raw first draws, the two extreme seeds alike.
    EXPECT_EQ(roll::SubtractiveRandom(0).sample(), 1559595546);
    EXPECT_EQ(roll::SubtractiveRandom(1).sample(), 534011718);
    // INT32_MIN has no positive counterpart in 32 bits, so plain negation would overflow; it must
    // draw as INT32_MAX does.
    EXPECT_EQ(roll::SubtractiveRandom(INT32_MIN).sample(), 1559595546);
    EXPECT_EQ(roll::SubtractiveRandom(INT32_MAX).sample(), 1559595546);
}

TEST(SharedRoll, EqualBoundsAlwaysGiveThatValue) {
    // A range without width must still be accepted and give its one value, also on repeated draws.
    roll::SubtractiveRandom random(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.next(7, 7), 7);
}

// A board bound to global variables, as the battle scene binds it.
struct Board {
    // Declared first and so destroyed last; the pointers below lead to objects in its scene.
    Engine engine;
    ActionRandomSeed* action = nullptr;
    ConditionRandomSeed* condition = nullptr;
    ActionList* list = nullptr;

    Board() {
        auto& vars = engine.variables();
        Object& object = engine.scene().create("roll");
        list = &object.add<ActionList>();
        action = &list->add<ActionRandomSeed>();
        condition = &object.add<ConditionRandomSeed>();
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 9; ++i) {
                // The side digit comes first and then the place: pawo11 to pawo19 hold 1 to 9,
                // pawo21 to pawo29 hold 9 down to 1.
                const std::string name = "pawo" + std::to_string(side) + std::to_string(i);
                vars.declare(name, number(side == 1 ? i : 10 - i));
                (side == 1 ? action->pawo1 : action->pawo2)[i - 1] = VariableRef::global(name);
                (side == 1 ? condition->Seedpawo1 : condition->Seedpawo2)[i - 1] = VariableRef::global(name);
            }
        vars.declare("round", number(3));
        vars.declare("ap", number(2));
        vars.declare("go_random", number(0));
        // Step and condition read the same variables, so one write changes the board for both.
        action->round = condition->Seedround = VariableRef::global("round");
        action->ap = condition->Seedap = VariableRef::global("ap");
        action->go_random = VariableRef::global("go_random");
        // The numbers are list lengths. The condition gets no lists, which is why its text differs
        // from the step's on the same board.
        const std::pair<const char*, int> lists[] = {{"G1", 4}, {"G2", 5}, {"T1", 6}, {"T2", 3}};
        for (const auto& [name, count] : lists) {
            auto& items = vars.declareList(name, ValueKind::number);
            for (int i = 0; i < count; ++i) items.Insert(number(i), ListPosition::Last);
        }
        action->G1 = ListVariableRef::global("G1");
        action->G2 = ListVariableRef::global("G2");
        action->T1 = ListVariableRef::global("T1");
        action->T2 = ListVariableRef::global("T2");
    }
    // Run the list, give it one frame and read the variable the step writes; the number comes back
    // from there, not from the step.
    float roll() {
        list->Run();
        engine.frame(1.0f / 60);
        return asNumber(*engine.variables().read("go_random"));
    }
};

// The board of 1..9 and 9..1, round 3, 2 points and 4, 5, 6 and 3 cards folds to 3439 ("d6f") with the counts
// and to 3412 ("d54") without; one card up by 1 folds to 3440 ("d70").
TEST(SharedRoll, TheStepsFoldTheBoardAndLogTheRoll) {
    Board board;
    log::Capture captured;
    EXPECT_EQ(board.roll(), 1);
    EXPECT_EQ(board.action->seedString, "d6f");
    EXPECT_EQ(board.action->seed, 1267327366);
    EXPECT_TRUE(captured.contains("SEED:d6f"));
    EXPECT_TRUE(captured.contains("seedV:1267327366"));
    EXPECT_TRUE(captured.contains("random:1"));

    // The condition keeps its own text and draw, so the step's earlier roll has no part in these
    // values.
    EXPECT_FALSE(board.condition->Test(ObjectRef{}));  // draws 2
    EXPECT_EQ(board.condition->ConditionseedString, "d54");
    EXPECT_EQ(board.condition->Rseed_randomNumber, 2);

    board.engine.variables().write("pawo11", number(2));
    EXPECT_EQ(board.roll(), 7);
    EXPECT_EQ(board.action->seedString, "d70");

    // Two games on equal boards draw alike.
    Board other;
    // A separate engine with the same card raised shows that the roll depends on the board and not
    // on earlier draws: the first board had already rolled once.
    other.engine.variables().write("pawo11", number(2));
    EXPECT_EQ(other.roll(), 7);
}

TEST(SharedRoll, TheConditionFoldsItsExtraAndANegativeBoard) {
    Board board;
    // Eighteen halves add up to the 9 in the sum below. Were each card cut to a whole number
    // first, they would add nothing.
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 9; ++i)
            board.engine.variables().write("pawo" + std::to_string(side) + std::to_string(i), 0.5f);
    board.engine.variables().write("round", number(1));
    board.engine.variables().write("ap", number(0));
    board.condition->Rseed_E = -1200.25f;  // 9 + (-1200.25 + 1100) = -91.25
    board.condition->Test(ObjectRef{});
    // -91.25 is cut towards zero to -91, and 256 - 91 = 165 is a5 in the last byte. Rounding down
    // to -92 would end in a4.
    EXPECT_EQ(board.condition->ConditionseedString, "ffffffa5");

    // Equal bounds fix the roll at 4 whatever seed this board yields.
    board.action->minRdmint = board.action->maxRdmint = 4;
    EXPECT_EQ(board.roll(), 4);
}

}  // namespace
}  // namespace felumora
