#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/sim/opponent.h"
#include "battle/sim/state.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"
#include "scene/diy_cards.h"
#include "scene/versus.h"

namespace felumora {

class ActionList;
class Engine;
class SpriteLibrary;
class Mymessage;

namespace scene {

/// Who plays a battle and with what: the decks, the computer's level for side 2 (0 when a second player sits at
/// the same screen), who goes first, the skills and badges, the opponent's name and portrait, and what to do with
/// the result code once the player has seen the end.
struct BattleSetup {
    std::vector<int> deck1, deck2;
    sim::Loadout one, two;
    int level = 1;  // the computer's level for side 2; 0 for a second player at this screen
    int firstSide = 1;
    int background = 1;  // the battle map code, which dresses the table
    std::uint64_t seed = 1;
    std::string opponentName;
    std::string portrait;  // sprite name
    std::function<void(int result)> finished;
};

/// Plays one of the sound effects under `sounds/` by its name; nothing without a sound library or a player.
void playEffect(Engine& engine, std::string_view name);

/// The felt and the rim of the table of a battle map code.
std::pair<Color, Color> tableColours(int code);

/// The battle board over the whole canvas: both sides' seats, the deck piles, the toebeans, ENDTURN, RUN, the
/// speed button, the tips, the items and the skill card, the long cat that times the turn, and the panel that
/// tells a card's kind, passive, hearts and states. Every move, whether a hand, the computer or a peer makes it,
/// enters through `play`, which plays only legal ones; a refused move tells why and costs nothing.
class BattleBoard : public Component, public ui::PointerListener {
public:
    /// The places of the board that the pointer can start from or end on, beside the twelve slot codes.
    static constexpr int pile1 = 10, pile2 = 20, nowhere = 0;
    // The long cat's full length: it grows half a unit a second from 1, shows from halfway and ends the turn here.
    static constexpr float timerLimit = 30;

    struct Seat {
        ObjectRef root, card, frame, picture, badge, species, hearts, hint, flash, hover;
        std::array<ObjectRef, 4> states{};
        ComponentRef<ui::Text> heartsText;
        glm::vec2 home{0, 0};  // the card's resting place within its cell
    };
    struct Float {
        ObjectRef object;
        float age = 0, life = 0.55f;
        glm::vec2 from{0, 0};
    };

    Mymessage* texts = nullptr;
    const SpriteLibrary* sprites = nullptr;
    ObjectRef screen;
    std::array<Seat, 12> seats{};
    std::array<ObjectRef, 2> piles{};
    std::array<ComponentRef<ui::Text>, 2> pileCounts{}, toebeanTexts{};
    std::array<ObjectRef, 2> toebeanBoxes{}, skillCards{};
    std::array<ComponentRef<ui::Image>, 2> skillIcons{};
    std::array<ComponentRef<ui::Text>, 2> sideNames{};
    ComponentRef<ui::Image> portrait;
    ComponentRef<ui::Text> turnText, infoTitle, infoBody, notice, speedText, runText, endTurnText;
    ObjectRef infoPicture, endTurnButton, runButton, itemRow, resultPanel, tipsPanel;
    ComponentRef<ui::Text> resultText, tipsText, startText;
    std::array<ObjectRef, 7> levelStars{};  // the level of the computer
    std::array<ObjectRef, 4> itemButtons{};
    std::array<ComponentRef<ui::Text>, 4> itemCounts{};
    ObjectRef longCat, longCatBody, longCatHead;
    // The turn timer behind the long cat, the object that it watches to stand still (shown while an action plays
    // out, a card is in hand or the tips are read), and the lists that start it for a turn or put it away.
    ObjectRef timerObject, timerHeld;
    ActionList* timerRestart = nullptr;
    ActionList* timerReset = nullptr;
    ObjectRef rim, chooser, swatch, swatchRim;
    std::vector<ObjectRef> arrowDots;
    ObjectRef arrowHead;
    VariableRef busy;
    VariableRef turnSide;  // the side on turn, 0 when no battle is on
    // What the cards' pointer input reads: the board's own lock, whose side the hands at this screen play, the
    // card or pile in hand, whether it has found a target, and the use that an armed item or skill makes.
    VariableRef cardsBusy, localSecond, selected, selectedCard, selectedPile, hasTarget, useInHand;
    VariableRef timerLength, battleOver;
    VersusScreen* versus = nullptr;

    /// Lays the board out for a new battle and shows it.
    void start(BattleSetup setup);
    /// Shows the versus screen, then starts the battle.
    void introduce(BattleSetup setup);
    /// Shows the board with the background chooser over it: the arrows step through the backgrounds that are
    /// unlocked, START begins the battle on the one shown.
    void choose(BattleSetup setup, std::function<void(int)> step, std::function<int()> chosen);
    /// Dresses the table in the look of a battle map code.
    void setBackground(int code);
    bool running() const { return running_; }
    const sim::BattleState& state() const { return state_; }

    /// The one way into the battle for every move: plays it when it is legal and answers whether it did.
    bool play(const sim::Move& move);

    // The buttons.
    void endTurnPressed();
    void speedPressed();
    void tipsPressed();
    void toebeansPressed(int side);
    void itemChosen(int index);
    void skillPressed(int side);
    void resultTapped();
    void chooserStep(int step);
    void chooserStart();
    void holdRun(bool down);

    void update() override;

    ui::PointerEventSet receives() const override;
    void onPointerClick(const ui::PointerEvent& event) override;

    // What the lists of the cards' and piles' pointer input do.
    /// A card or pile taken in hand by a drag.
    void takeUp(int place);
    /// The card or seat that the card in hand was let go on.
    void dropOn(int place);
    /// Let go on the card itself, or on nothing that takes a card.
    void dropOnNothing();
    /// The drag of the card or pile at a place is over: plays what it meant.
    void letGo(int place);
    /// A card, or a seat while the use in hand aims at one, was tapped.
    void tapped(int place);
    /// The hover icons while a card is in hand: on the card under the pointer, on the card in hand, or none.
    void hoverOn(ObjectRef seat);
    void pettingOn(ObjectRef seat);
    void hoverOff();
    /// The long cat has run its length: the turn ends.
    void timeOver();

    /// The board place under a canvas point, or `nowhere`.
    int placeAt(glm::vec2 at) const;
    /// The board place of a seat's or a pile's object, or `nowhere`.
    int placeOfSeat(ObjectRef seat) const;
    /// The canvas point at the middle of a board place.
    glm::vec2 placeCentre(int place) const { return centreOf(place); }
    /// True when a hand may make its next move: its turn, nothing playing out, nothing armed or dragged.
    bool awaitingHand() const { return !locked() && armed_ == Armed::none && !dragging_; }

private:
    /// What the hand has chosen before the card or seat it works on: an item or the skill.
    enum class Armed { none, item, skill };

    bool handTurn() const;
    int handSide() const;
    bool ownsPlace(int place) const;
    bool locked() const;
    void refuse(const sim::Move& move);
    void sound(std::string_view name);
    void say(const std::string& line, float seconds = 2.2f);
    std::string label(std::string_view name) const;
    void refresh();
    void relabel();
    void refreshSeat(int slot);
    SpriteRef pictureOf(const sim::Card& card);
    void showInfo(int slot);
    void animate(const sim::BattleState& before, const sim::Move& move);
    void floatText(int slot, const std::string& shown, Color colour);
    void showArrow(glm::vec2 from, glm::vec2 to, bool fine);
    void hideArrow();
    void showHints(int from);
    void clearHints();
    void cancelDrag();
    void disarm();
    void followPointer();
    std::optional<glm::vec2> pointerOnCanvas() const;
    void writeInputState();
    void showTimer();
    void armedTap(int place);
    void stroked(int slot, glm::vec2 at);
    void computerStep(float dt);
    void finish();
    void close();
    glm::vec2 centreOf(int place) const;

    BattleSetup setup_;
    std::function<void(int)> stepBackground_;
    std::function<int()> chosenBackground_;
    sim::BattleState state_;
    DiyPictures diyPictures_;  // the DIY cards' pictures, made from their slots' codes
    std::unique_ptr<sim::Opponent> computer_;
    std::future<sim::Move> thought_;  // the computer's next move, while it thinks
    bool running_ = false, ended_ = false;
    float speed_ = 1;
    float pause_ = 0;                  // the board waits while an action plays out
    float thinking_ = 0;               // the computer's pace between its moves
    std::optional<sim::Move> aiming_;  // the computer's move, shown with the arrow before it is played
    int timedTurn_ = -1;
    float noticeLeft_ = 0;
    float runHeld_ = -1;
    // The drag in hand.
    bool dragging_ = false;
    int dragFrom_ = nowhere, dropOn_ = nowhere;
    float strokeX_ = 0, strokeDir_ = 0;
    int strokeTurns_ = 0;
    bool strokeLeft_ = false;
    Armed armed_ = Armed::none;
    int armedNumber_ = 0, armedFirst_ = 0;
    int lungeSlot_ = 0;

    glm::vec2 lungeBy_{0, 0};
    std::vector<Float> floats_;
    std::vector<std::pair<int, float>> flashes_;
};

/// Builds the battle board, hidden, over the whole canvas of the game scene.
BattleBoard& buildBattleBoard(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts);

}  // namespace scene
}  // namespace felumora
