// The battle board under real pointer input: the event system finds the seats and piles, their card input runs
// the board's lists, and whole frames pass between the gestures.
#include <gtest/gtest.h>

#include "../field/field_fixture.h"
#include "battle/board.h"
#include "platform/draw/sprite.h"
#include "platform/input/input_state.h"
#include "platform/render/texture.h"
#include "platform/ui/event_system.h"
#include "scene/battle_board.h"
#include "scene/battles.h"
#include "scene/diy_cards.h"

namespace felumora {
namespace {

using scene::BattleBoard;

struct BoardInput : ::testing::Test, testing::Field {
    SpriteLibrary sprites;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    BattleBoard* board = nullptr;

    BoardInput() {
        engine.provide(input);
        ui::EventSystem::install(engine);
        scene::declareBattleVariables(engine);
        engine.variables().declare("BattleTips", true);
        board = &scene::buildBattleBoard(engine, sprites, *texts);
        scene::BattleSetup setup;
        setup.deck1 = setup.deck2 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        setup.level = 1;
        setup.seed = 3;
        board->start(std::move(setup));
        frames(60);  // the opening pause
    }

    void frame(const std::vector<input::Event>& happenings = {}) {
        input->beginFrame();
        for (const auto& event : happenings) input->apply(event);
        engine.frame(1.0f / 60);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    static input::Event finger(int id, input::PointerPhase phase, glm::vec2 at) {
        return input::PointerEvent{input::PointerKind::touch, id, phase, at};
    }
    /// A finger pressed on one place and moved past the drag threshold, still down.
    void takeUp(int id, glm::vec2 at) {
        frame({finger(id, input::PointerPhase::down, at)});
        frame({finger(id, input::PointerPhase::move, at + glm::vec2(0, 14))});
        frame({finger(id, input::PointerPhase::move, at + glm::vec2(0, 28))});
    }
    void letGo(int id, glm::vec2 at) {
        frame({finger(id, input::PointerPhase::move, at)});
        frame({finger(id, input::PointerPhase::up, at)});
        frames(2);
    }
    glm::vec2 centre(int place) const { return board->placeCentre(place); }
};

TEST_F(BoardInput, ACardInOneFingersHandIsNeitherLetGoNorAimedByASecond) {
    // The turn's free draw took the middle front seat; one more card is drawn by a finger onto the left one.
    ASSERT_TRUE(board->state().at(12).present());
    takeUp(1, centre(BattleBoard::pile1));
    letGo(1, centre(11));
    ASSERT_TRUE(board->state().at(11).present());
    frames(60);  // the draw plays out
    ASSERT_TRUE(board->awaitingHand());
    const int first = board->state().at(12).number, second = board->state().at(11).number;

    takeUp(1, centre(12));
    EXPECT_FALSE(board->awaitingHand()) << "the card is in hand";
    // A second finger drags the other card to a back seat and lets go: nothing moves, the first still holds.
    takeUp(2, centre(11));
    letGo(2, centre(14));
    EXPECT_FALSE(board->awaitingHand());
    EXPECT_FALSE(board->state().at(14).present());
    EXPECT_EQ(board->state().at(12).number, first);
    EXPECT_EQ(board->state().at(11).number, second);
    // The first finger lets go where it means to: its card, and only its card, moves there.
    letGo(1, centre(15));
    EXPECT_EQ(board->state().at(15).number, first);
    EXPECT_FALSE(board->state().at(12).present());
    EXPECT_EQ(board->state().at(11).number, second);
    EXPECT_FALSE(board->state().at(14).present());
}

TEST_F(BoardInput, LettingGoOffTheCardsPlaysNothingAndFreesTheHand) {
    const std::size_t pile = board->state().side(1).pile.size();
    takeUp(1, centre(BattleBoard::pile1));
    letGo(1, {180, 760});  // over the rival's name, far from any seat
    EXPECT_TRUE(board->awaitingHand());
    EXPECT_EQ(board->state().side(1).pile.size(), pile);
}

}  // namespace
// A DIY card on the board is what its slot's header makes it and shows the picture its slot keeps.
TEST_F(BoardInput, ADiyCardPlaysAsItsSlotMakesIt) {
    std::string code;
    for (int cell = 0; cell < 256; ++cell) code += "F76E4E";
    engine.variables().declare("DIY_1", code + "0601");  // a cat, a Thief (6) of the plain subtype (0), ability 1
    scene::BattleSetup setup;
    setup.deck1 = std::vector<int>(9, 1001);
    setup.deck2 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    setup.one.diy = scene::diyCards(engine);
    setup.level = 1;
    setup.seed = 3;
    setup.firstSide = 1;
    board->start(std::move(setup));
    frames(60);
    int shownAt = 0;
    for (int slot : {11, 12, 13, 14, 15, 16})
        if (board->state().at(slot).number == 1001) shownAt = slot;
    ASSERT_NE(shownAt, 0) << "the first side has drawn its first card";
    EXPECT_EQ(board->state().at(shownAt).type, CardType::D);
    EXPECT_EQ(board->state().at(shownAt).ability, 1);
    const auto* picture = board->seats[slotIndex(shownAt)].picture->get<ui::Image>();
    ASSERT_TRUE(picture->sprite && picture->sprite->texture);
    const Pixel corner = picture->sprite->texture->pixel(0, 0);
    EXPECT_EQ((std::array<int, 3>{corner.r, corner.g, corner.b}), (std::array<int, 3>{0xF7, 0x6E, 0x4E}));
}

}  // namespace felumora
