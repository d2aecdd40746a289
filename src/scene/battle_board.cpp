/*
 * Runs one battle on a canvas: moves come from the pointer or the computer, change a simulated
 * state, and the difference is shown. play() checks a move, advances state_, animates the change
 * and redraws the seats. update() drives each frame: effects first, then nothing more while pause_
 * runs, then the end of the battle, the computer's step or the held RUN button. Seats and piles
 * reach the board through script lists and shared global variables, which writeInputState() keeps
 * current. The build functions at the end create the objects and bind both; start() must reset the
 * board before moves are taken.
 */
#include "scene/battle_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "battle/aiming.h"
#include "battle/board.h"
#include "battle/card_input.h"
#include "battle/long_cat.h"
#include "battle/refusal.h"
#include "battle/sim/passives.h"
#include "battle/sim/rules.h"
#include "common/text.h"
#include "messages/mymessage.h"
#include "platform/animation/controller.h"
#include "platform/audio/service.h"
#include "platform/audio/sounds.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_system.h"
#include "scene/widgets.h"

namespace felumora::scene {

namespace {

using sim::BattleState;
using sim::Card;
using sim::Move;
using sim::MoveKind;

// The table: felt over wood, with the two sides in their own tints.
constexpr Color wood = rgb(0x6E4029), woodDark = rgb(0x4A2A22), felt = rgb(0x3F6B4A), feltDark = rgb(0x2F5239);
constexpr Color ink = rgb(0x1B1620), paper = rgb(0xFFFBF0), cream = rgb(0xEFE3C8), gold = rgb(0xFABD21);
constexpr Color ownSide = rgb(0x4F8FC0), otherSide = rgb(0xDD1B35), legal = rgb(0x8FE07A);
constexpr Color healthRed = rgb(0xF76E4E), moodBlue = rgb(0x4FB4D8);

// Where things stand on the canvas, counted from the bottom-left.
constexpr float cellWidth = 96, cellHeight = 92, cardWidth = 88, cardHeight = 88;
// Columns are 108 apart and seats 96 wide, which leaves 12 between neighbours and 24 at each edge
// of the 360 wide canvas (240 + 96 = 336).
constexpr float columnX[] = {24, 132, 240};
// The board's rows as player 1 sees them, 0 the far back row.
constexpr float rowY[] = {538, 446, 318, 226};
constexpr float pileRowY[] = {150, 630};  // side 1's, side 2's
// At 36 high the band fits exactly between the rows: the one below ends at 318 + 92 = 410 and the
// one above begins at 446.
constexpr float bandY = 410;              // the middle band where the long cat runs

// Seconds the board gives each part of an action at normal speed.
constexpr float actionTime = 0.5f, computerPace = 0.45f, aimTime = 0.4f;

// Indexed by the card type's number, as are the colours below. Both lists need one entry per type
// in the order of the enumeration, or cards get another type's badge and colour.
const char* const badgeNames[] = {"A",   "E",   "S",  "Sfat", "R",    "F",    "D",     "ESP",
                                  "Rob", "STR", "Ar", "MSTa", "MSTd", "MSTf", "MSTesp"};
constexpr unsigned kindColours[] = {0xC5480A, 0x7CAD39, 0x04AB96, 0x04AB96, 0xE59A00, 0xE56F10, 0x15768F, 0xE92E53,
                                    0xA39274, 0xA39274, 0xC5480A, 0x864689, 0x864689, 0x864689, 0x864689};

int typeIndex(CardType type) {
    return static_cast<int>(type);
}

bool isMecha(const Card& card) {
    return card.type == CardType::Rob;
}
// The curse is read from the type itself: a type whose base kind is a different type is a cursed
// one.
bool isCursed(const Card& card) {
    return sim::baseKind(card.type) != card.type;
}

// Columns are numbered from 1 and rows from 0, so column 2 in row 3 gives {132, 226}. The slot
// must be a seat, since both numbers index the arrays directly.
glm::vec2 cellOrigin(int slot) {
    return {columnX[boardColumn(slot) - 1], rowY[boardRow(slot)]};
}

/// The states a card shows as icons, the most telling first.
std::vector<const char*> stateIcons(const Card& card) {
    // The order of the tests is the order of importance: refreshSeat() shows the first four icons,
    // so a card with six states loses the last two pushed here.
    std::vector<const char*> icons;
    if (card.stray) icons.push_back(card.friendly ? "icons/state/friendly" : "icons/state/stray");
    if (card.stray && card.wanted) icons.push_back("icons/state/new");
    if (card.decoy == sim::Decoy::bubble) icons.push_back("icons/state/bubble");
    if (card.awakened()) icons.push_back("icons/state/awakened");
    if (card.poop) icons.push_back("icons/state/poop");
    if (card.yarn) icons.push_back("icons/state/yarnball");
    if (card.sleep > 0) icons.push_back("icons/state/sleep");
    if (card.faint > 0) icons.push_back("icons/state/faint");
    if (card.stealth > 0) icons.push_back("icons/state/stealth");
    if (card.bleed) icons.push_back("icons/state/bleed");
    if (card.bandage > 0) icons.push_back("icons/state/bandage");
    if (card.confused > 0) icons.push_back("icons/state/confused");
    if (card.happy) icons.push_back("icons/state/happy");
    if (card.sad) icons.push_back("icons/state/sad");
    if (card.angry) icons.push_back("icons/state/angry");
    if (card.charge) icons.push_back("icons/state/charge");
    if (card.rest) icons.push_back("icons/state/rest");
    if (card.cooldown) icons.push_back("icons/state/cooldown");
    return icons;
}

// Builds the coloured line for both the seat and the info panel: hearts for most cards, a gear and
// a bolt for a mecha, a skull for a cursed card. A decoy gets an empty line and so shows no
// numbers.
std::string heartsLine(const Card& card) {
    if (card.decoy != sim::Decoy::none) return "";
    if (isMecha(card)) return fmt::format("<color=#6B5A3E>⚙{}  ⚡{}</color>", card.health, card.mood);
    const std::string health = isCursed(card) ? fmt::format("<color=#5A2B66>☠{}</color>", card.health)
                                              : fmt::format("♥<color=#7A1F2B>{}</color>", card.health);
    return health + fmt::format("  ♡<color=#0E4458>{}</color>", card.mood);
}

std::string cardPicture(const Card& card) {
    if (card.decoy == sim::Decoy::bubble) return "icons/state/bubble";
    // Numbers are padded to three digits, so card 7 looks for "cards/007".
    return fmt::format("cards/{:03}", card.number);
}

Color withAlpha(Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

/// The look of each battle map code: the felt of the table and its rim. 0 the home's table, 1 the streets, 2 the
/// park, 3 the shrine, 4 the forest, 5 the game centre, 6 the garage, 7 the hideout, 8 a bedroom, 9 the restaurant,
/// 10 the candy store, 11 by the sea, 12 the atelier, 13 to 16 the four halls, 17 the laboratory, 18 the champions.
constexpr std::array<std::pair<unsigned, unsigned>, 19> tables{{
    {0x8F5C33, 0x4A2A22}, {0x3F6B4A, 0x6E4029}, {0x4F8F3A, 0x6E4029}, {0x7A83A0, 0x7A1F2B}, {0x2F6B3C, 0x1F4036},
    {0x43285A, 0x28407F}, {0x61594A, 0x2E3047}, {0x2E3047, 0x15768F}, {0x864689, 0x43285A}, {0xC47A56, 0x4A2A22},
    {0xF0A978, 0xA46C1E}, {0x3F6FC4, 0x28407F}, {0xD9B47D, 0x8F5C33}, {0x0E4458, 0x15768F}, {0x43285A, 0x864689},
    {0x28407F, 0x3F6FC4}, {0x7A1F2B, 0xC5480A}, {0x7A83A0, 0x2E3047}, {0xA46C1E, 0xFABD21},
}};

// ---- The battle ----

std::pair<Color, Color> tableColours(int code) {
    // Codes outside the list are clamped, so -3 takes the first table and 40 the last. The upper
    // bound of 18 has to follow the list's length of 19.
    const auto& [table, edge] = tables[static_cast<std::size_t>(std::clamp(code, 0, 18))];
    return {rgb(table), rgb(edge)};
}

// Paints the table and its rim, and the chooser's small sample in the same pair of colours, so
// that the sample shows what the battle will look like.
void BattleBoard::setBackground(int code) {
    const auto& [table, edge] = tables[static_cast<std::size_t>(std::clamp(code, 0, 18))];
    if (Object* root = screen.get()) root->get<ui::Image>()->color = rgb(table);
    if (Object* frame = rim.get()) frame->get<ui::Image>()->color = rgb(edge);
    if (Object* sample = swatch.get()) sample->get<ui::Image>()->color = rgb(table);
    if (Object* sample = swatchRim.get()) sample->get<ui::Image>()->color = rgb(edge);
}

// Opens the board with the background chooser over it. The first callback moves the choice and the
// second reads it back; both are kept until START is pressed, when chooserStart() begins the
// battle.
void BattleBoard::choose(BattleSetup setup, std::function<void(int)> step, std::function<int()> chosen) {
    setup_ = std::move(setup);
    stepBackground_ = std::move(step);
    chosenBackground_ = std::move(chosen);
    state_ = {};
    // While this is false locked() holds and update() returns at once, so nothing can be played
    // behind the chooser.
    running_ = false;
    refresh();
    if (auto* text = sideNames[1].get()) text->text = setup_.opponentName;
    if (auto* picture = portrait.get()) picture->sprite = sprites->find(setup_.portrait);
    if (Object* shown = screen.get()) shown->setActive(true);
    if (Object* panel = chooser.get()) panel->setActive(true);
    for (ObjectRef part : {resultPanel, tipsPanel, itemRow})
        if (Object* hidden = part.get()) hidden->setActive(false);
    busy.Write(engine(), Value(true));
    relabel();
    // The caller's current choice wins over the code in the setup, which serves only when there is
    // no way to read a choice.
    setBackground(chosenBackground_ ? chosenBackground_() : setup_.background);
}

void BattleBoard::chooserStep(int step) {
    if (!stepBackground_) return;
    // The board keeps no index of its own: the caller moves the choice and the code is read back
    // below, so wrapping round at the ends is up to the caller.
    stepBackground_(step);
    sound("battle_tap");
    setBackground(chosenBackground_ ? chosenBackground_() : setup_.background);
}

void BattleBoard::chooserStart() {
    if (Object* panel = chooser.get()) panel->setActive(false);
    // Read before the callbacks are dropped, and stored in the setup because start() paints its
    // background from there.
    if (chosenBackground_) setup_.background = chosenBackground_();
    stepBackground_ = {};
    chosenBackground_ = {};
    // start() takes its setup by value, so this passes a copy that can be moved back into setup_.
    start(setup_);
}

void BattleBoard::start(BattleSetup setup) {
    // A computer still thinking about the previous battle uses its Opponent through a plain
    // pointer, so the task has to end before computer_ is replaced below.
    if (thought_.valid()) thought_.wait();
    thought_ = {};
    setup_ = std::move(setup);
    state_ = sim::newBattle(setup_.deck1, setup_.deck2, setup_.firstSide, setup_.seed, setup_.one, setup_.two);
    // A level of 0 means two players at one screen, and from here on an empty computer_ is how the
    // board tells that case. The opponent's seed follows from the battle's: seed 1 gives 7936.
    computer_ = setup_.level > 0 ? std::make_unique<sim::Opponent>(setup_.level, setup_.seed * 7919 + 17) : nullptr;
    running_ = true;
    ended_ = false;
    // Locks the cards and holds the computer back for the first 0.6 seconds.
    pause_ = 0.6f;
    thinking_ = 0;
    aiming_.reset();
    // Forgets the turn that was timed last, so that showTimer() treats the first turn as a new
    // one.
    timedTurn_ = -1;
    battleOver.Write(engine(), Value(false));
    if (Object* timer = timerObject.get()) timer->setActive(true);
    floats_.clear();
    flashes_.clear();
    lungeSlot_ = 0;
    // Besides the drag and the armed use, these two clear the arrow, the hints, the hover icons
    // and the item row, which the last battle may have left showing.
    cancelDrag();
    disarm();
    if (auto* text = sideNames[1].get()) text->text = setup_.opponentName;
    for (int i = 0; i < 7; ++i)
        if (Object* star = levelStars[i].get()) {
            star->setActive(setup_.level > 0);
            // At level 3 the first three stars are gold and the other four dark; without a
            // computer the whole row is hidden.
            star->get<ui::Image>()->color = i < setup_.level ? gold : Color{0.35f, 0.3f, 0.3f, 1};
        }
    relabel();
    if (auto* picture = portrait.get()) picture->sprite = sprites->find(setup_.portrait);
    if (auto* panel = resultPanel.get()) panel->setActive(false);
    if (auto* panel = tipsPanel.get()) panel->setActive(false);
    if (auto* panel = chooser.get()) panel->setActive(false);
    setBackground(setup_.background);
    if (auto* shown = screen.get()) shown->setActive(true);
    busy.Write(engine(), Value(true));
    // No seat is named, so the panel goes back to its title and general hint.
    showInfo(0);
    refresh();
    if (computer_)
        say(label(state_.turnSide == 1 ? "battle_you_first" : "battle_rival_first"));
    else
        say(label(state_.turnSide == 1 ? "battle_p1_first" : "battle_p2_first"));
}

void BattleBoard::introduce(BattleSetup setup) {
    // Without a versus screen the battle begins straight away.
    if (!versus) return start(std::move(setup));
    busy.Write(engine(), Value(true));
    // The callback keeps its own copy of the setup, so it does not depend on this call's argument
    // still being there.
    versus->show(setup, [this, setup] { start(setup); });
}

// The way in for moves by hand and by the computer alike. False means that nothing changed, and
// the caller decides whether to give a reason with refuse().
bool BattleBoard::play(const Move& move) {
    if (!running_ || state_.over()) return false;
    if (!sim::isLegal(state_, move)) return false;
    // advance() changes state_ in place, and animate() finds what to show by comparing it with
    // this copy.
    const BattleState before = state_;
    sim::advance(state_, move);
    animate(before, move);
    // A change of side or of turn number means that the turn has passed. A card in hand or an
    // armed use belonged to the side before, so both are dropped.
    if (state_.turnSide != before.turnSide || state_.turn != before.turn) {
        cancelDrag();
        disarm();
        // A move that ends the battle announces no further turn; the result panel speaks instead.
        if (!state_.over())
            say(state_.turnSide == 1 ? label("battle_your_turn")
                : computer_          ? label("battle_rival_turn")
                                     : label("battle_player2_turn"),
                1.4f);
    }
    refresh();
    return true;
}

void BattleBoard::refuse(const Move& move) {
    // Asks the rules why the move fails, and falls back to a general line when they name no
    // reason.
    const auto reason = battle::refusalOf(state_, move);
    say(label(reason.empty() ? "battle_not_now" : reason));
    sound("refused");
}

// True when a person is to move: side 1 in a running battle, and side 2 only when no computer
// plays it.
bool BattleBoard::handTurn() const {
    return running_ && !state_.over() && (state_.turnSide == 1 || !computer_);
}

// Against the computer the person is side 1 throughout; at one screen it is whichever side is on
// turn.
int BattleBoard::handSide() const {
    return computer_ ? 1 : state_.turnSide;
}

bool BattleBoard::ownsPlace(int place) const {
    // A pile's code is ten times its side, so 20 / 10 gives side 2. Ownership follows the side on
    // turn, not the person at the screen.
    if (place == pile1 || place == pile2) return place / 10 == state_.turnSide;
    return isSlot(place) && sideOf(place) == state_.turnSide;
}

// The gate in front of moves by hand. It is shut on the computer's turn, while an action plays out
// and after the end.
bool BattleBoard::locked() const {
    return !handTurn() || pause_ > 0 || ended_;
}

void BattleBoard::say(const std::string& line, float seconds) {
    if (auto* shown = notice.get()) {
        shown->text = line;
        // The words sit inside a box that covers the middle band, so the box is what has to be
        // shown or hidden; an empty line hides it.
        if (Object* box = shown->object().parent().get()) box->setActive(!line.empty());
    }
    // update() counts this down and then hides the box. A new line replaces the old one and starts
    // its own time.
    noticeLeft_ = seconds;
}

// Without a text table the key itself is returned, so a label shows its name instead of nothing.
std::string BattleBoard::label(std::string_view name) const {
    return texts ? texts->label(name) : std::string(name);
}

void BattleBoard::relabel() {
    if (auto* text = endTurnText.get()) text->text = label("end_turn");
    if (auto* text = startText.get()) text->text = label("battle_start");
    if (auto* text = runText.get()) text->text = label("run");
    if (auto* text = speedText.get()) text->text = fmt::format("{} ×{}", label("speed"), speed_ > 1 ? 2 : 1);
    // Japanese reads best in its own variant of the font.
    const auto language = VariableRef::global("Language").Read(engine());
    // Language 0 is Japanese here; an unset variable gives the ordinary font.
    const bool japanese = language && asNumber(*language) == 0;
    // Texts already in the small label font are passed over, so they keep it in every language.
    for (ComponentRef<ui::Text> text :
         {turnText, infoTitle, infoBody, notice, speedText, runText, endTurnText, resultText, tipsText, sideNames[1]})
        if (auto* shown = text.get(); shown && shown->font != ui::TextFont::smallLabels)
            shown->font = japanese ? ui::TextFont::japanese : ui::TextFont::unifont;
}

void BattleBoard::endTurnPressed() {
    if (locked()) return;
    play({MoveKind::endTurn});
}

// Switches between 1 and 2. The factor shortens the pauses of later actions, and it also speeds up
// floating texts, flashes and the computer's waiting times, which multiply it in each frame.
void BattleBoard::speedPressed() {
    speed_ = speed_ > 1 ? 1 : 2;
    if (auto* text = speedText.get()) text->text = fmt::format("{} ×{}", label("speed"), speed_ > 1 ? 2 : 1);
}

void BattleBoard::tipsPressed() {
    Object* panel = tipsPanel.get();
    if (!panel) return;
    panel->setActive(!panel->activeSelf());
    if (auto* text = tipsText.get(); text && texts) {
        std::string body;
        // Lines beyond the end of a shorter help list are left out. The body is put together at
        // each press, so it follows a change of language.
        for (int line : {3, 4, 52, 19, 57})
            if (line < static_cast<int>(texts->help_msgs.size())) body += texts->help_msgs[line] + "\n";
        text->text = body;
    }
}

void BattleBoard::toebeansPressed(int side) {
    if (locked() || side != state_.turnSide) return;
    Object* row = itemRow.get();
    if (!row) return;
    // Read before disarm(), which hides the row: afterwards it would always look closed, and a
    // second press could never shut it.
    const bool open = !row->activeSelf();
    disarm();
    row->setActive(open);
    refresh();
}

void BattleBoard::itemChosen(int index) {
    if (locked()) return;
    // The four items are numbered one after another from the first, so button 2 stands for that
    // number plus 2, while the plain index finds the uses left.
    const int number = sim::item::fak + index;
    const sim::Side& own = state_.side(state_.turnSide);
    const int uses = own.itemUses[index];
    // The angel also needs at least one fallen card, so it is refused with an empty list even when
    // uses remain.
    if (uses <= 0 || (number == sim::item::angel && own.fallen.empty())) {
        say(label("battle_item_used_up"));
        sound("refused");
        return;
    }
    // This only arms the item. No use is spent until armedTap() finds a legal move for the place
    // tapped.
    armed_ = Armed::item;
    armedNumber_ = number;
    armedFirst_ = 0;
    if (auto* row = itemRow.get()) row->setActive(false);
    say(label(number == sim::item::angel ? "battle_pick_seat" : "battle_pick_own"), 4);
    // With an item or a skill armed, showHints() goes by the armed fields and not by this
    // argument, so no place has to be given.
    showHints(0);
}

void BattleBoard::skillPressed(int side) {
    if (locked() || side != state_.turnSide) return;
    const sim::Side& own = state_.side(side);
    // Having no skill and having used it up are both refused, each with its own line.
    if (own.skill == 0 || own.skillUses <= 0) {
        say(label(own.skill == 0 ? "skill_none" : "battle_skill_used_up"));
        sound("refused");
        return;
    }
    // Pressing the skill that is already armed puts it away again.
    if (armed_ == Armed::skill) return disarm();
    // An item may be armed or the item row open, so both are cleared before the skill takes their
    // place.
    disarm();
    armed_ = Armed::skill;
    armedNumber_ = own.skill;
    armedFirst_ = 0;
    say(label("battle_pick_first"), 4);
    showHints(0);
}

void BattleBoard::disarm() {
    // May be called with nothing armed. The shared variable for the use in hand follows at the
    // next writeInputState(), which update() calls in each frame.
    armed_ = Armed::none;
    armedNumber_ = armedFirst_ = 0;
    if (auto* row = itemRow.get()) row->setActive(false);
    clearHints();
}

/// The card or seat that the armed item or skill works on. A skill that names two places takes two taps.
void BattleBoard::armedTap(int place) {
    // Candidates are taken from the rules' own legal moves, so the tap selects among moves that
    // can be played instead of making one up.
    const auto moves = sim::legalMoves(state_);
    std::vector<Move> fitting;
    for (const Move& move : moves) {
        if (armed_ == Armed::item && move.kind == MoveKind::item && move.number == armedNumber_ && move.to == place)
            fitting.push_back(move);
        // For a skill the first tap is matched with the move's source, and the second with its
        // target while the source stays fixed.
        if (armed_ != Armed::skill || move.kind != MoveKind::skill) continue;
        if (armedFirst_ == 0 && move.from == place) fitting.push_back(move);
        if (armedFirst_ != 0 && move.from == armedFirst_ && move.to == place) fitting.push_back(move);
    }
    // A tap that fits nothing leaves the use armed, so the player can try another place.
    if (fitting.empty()) {
        const Move wanted{armed_ == Armed::item ? MoveKind::item : MoveKind::skill, armedFirst_, place, armedNumber_};
        say(label(isSlot(place) ? "battle_not_target" : "battle_not_now"));
        sound("refused");
        (void)wanted;
        return;
    }
    // A skill whose first card leads on to a second place waits for the second tap.
    if (armed_ == Armed::skill && armedFirst_ == 0) {
        // A move whose target is 0 names a single place and is played on this tap; a target on any
        // fitting move means a second tap is needed.
        const bool second = std::any_of(fitting.begin(), fitting.end(), [](const Move& m) { return m.to != 0; });
        if (second) {
            armedFirst_ = place;
            say(label("battle_pick_second"), 4);
            // Now that the first place is set, the hints change from possible sources to the
            // targets that go with it.
            showHints(place);
            return;
        }
    }
    // When several moves fit, the first in the rules' order is played.
    const Move chosen = fitting.front();
    // Disarmed before the move, so that the board which play() redraws carries no hints or armed
    // use from it.
    disarm();
    play(chosen);
}

// ---- The pointer ----

// Each seat and each pile takes the pointer through its own card input, whose lists call the board below. The
// board itself only hears a tap on the felt between them, which turns the page of a finished battle.

ui::PointerEventSet BattleBoard::receives() const {
    return ui::events(ui::PointerEventType::click);
}

int BattleBoard::placeAt(glm::vec2 at) const {
    for (int slot : slotCodes) {
        const glm::vec2 min = cellOrigin(slot);
        // The lower bounds count and the upper ones do not. An x of 125 lies between the first
        // column (24 to 120) and the second (132 to 228), so it hits no seat.
        if (at.x >= min.x && at.x < min.x + cellWidth && at.y >= min.y && at.y < min.y + cellHeight) return slot;
    }
    for (int side : {1, 2}) {
        const glm::vec2 min{columnX[1], pileRowY[side - 1]};
        // Both piles stand in the middle column; their rows are 76 high, lower than a seat's 92.
        if (at.x >= min.x && at.x < min.x + cellWidth && at.y >= min.y && at.y < min.y + 76) return side * 10;
    }
    return nowhere;
}

glm::vec2 BattleBoard::centreOf(int place) const {
    // 38 is half of the pile row's height, so side 1's pile has its centre at {180, 188}.
    if (place == pile1 || place == pile2) return {columnX[1] + cellWidth / 2, pileRowY[place / 10 - 1] + 38};
    // Any other code gets the middle of the band, 410 + 18 high, so callers always have a point to
    // use.
    if (!isSlot(place)) return {180, 428};
    return cellOrigin(place) + glm::vec2(cellWidth, cellHeight) / 2.0f;
}

// The script lists hand over objects while the rules count places; this finds the place by
// comparing references. An object that is neither seat nor pile gives nowhere.
int BattleBoard::placeOfSeat(ObjectRef seat) const {
    for (int slot : slotCodes)
        if (seats[slotIndex(slot)].root == seat) return slot;
    for (int side : {1, 2})
        if (piles[side - 1] == seat) return side * 10;
    return nowhere;
}

// Turns the pointer's window position into canvas pixels, the units that placeAt() and centreOf()
// work in. Without the event system or the input state there is no point, and callers must allow
// for that.
std::optional<glm::vec2> BattleBoard::pointerOnCanvas() const {
    const auto* events = engine().service<ui::EventSystem>();
    const auto* input = engine().service<input::InputState>();
    if (!events || !input) return std::nullopt;
    return events->screen().toCanvas(input->pointer());
}

void BattleBoard::onPointerClick(const ui::PointerEvent&) {
    if (ended_) resultTapped();
}

void BattleBoard::takeUp(int place) {
    if (dragging_ || locked()) return;
    // These two skills can be aimed by dragging from a card. The drag is then allowed although a
    // use is armed, and the test for an own card is skipped.
    const bool aiming =
        armed_ == Armed::skill && (armedNumber_ == sim::skill::laserPointer || armedNumber_ == sim::skill::handPawo);
    if (armed_ != Armed::none && !aiming) return;
    if (!aiming && !ownsPlace(place)) return;
    // A seat must hold a real card to be taken up; a pile passes without this test.
    if (isSlot(place) && !state_.at(place).real()) return;
    dragging_ = true;
    dragFrom_ = place;
    dropOn_ = nowhere;
    // Rubbing is measured from where the pointer is now, or from the card's centre when there is
    // no pointer to ask.
    strokeX_ = pointerOnCanvas().value_or(centreOf(place)).x;
    strokeDir_ = 0;
    strokeTurns_ = 0;
    strokeLeft_ = false;
    // An aiming skill already shows its own hints, which these would replace.
    if (!aiming) showHints(place);
    // Written now instead of at the next update(), so that the other card inputs know about the
    // card in hand right away.
    writeInputState();
}

void BattleBoard::dropOn(int place) {
    if (!dragging_) return;
    // Only remembered here; letGo() turns it into a move when the drag ends.
    dropOn_ = place;
    hasTarget.Write(engine(), Value(true));
}

void BattleBoard::dropOnNothing() {
    dropOn_ = nowhere;
}

/// While a card is in hand the arrow follows the pointer, and rubbing to and fro over the card strokes it.
void BattleBoard::followPointer() {
    const auto at = pointerOnCanvas();
    // Without a card in hand there is nothing to follow, and without a pointer the arrow stays
    // where it was.
    if (!dragging_ || !at) return;
    const int over = placeAt(*at);
    if (over == dragFrom_) {
        const float dx = at->x - strokeX_;
        // A direction counts after more than six canvas pixels, so a slight tremble is no rub.
        // Going from x 100 to 110, to 100 and to 110 again gives two changes of direction, the
        // number letGo() asks for.
        if (std::abs(dx) > 6) {
            const float dir = dx > 0 ? 1 : -1;
            if (strokeDir_ != 0 && dir != strokeDir_) ++strokeTurns_;
            strokeDir_ = dir;
            strokeX_ = at->x;
        }
    } else {
        // Once the pointer has left the card, this drag can no longer become a stroke, even if it
        // comes back.
        strokeLeft_ = true;
    }
    // The last argument makes the arrow gold over another seat or pile. It shows that a place is
    // there, not that the move is legal.
    showArrow(centreOf(dragFrom_), *at, over != nowhere && over != dragFrom_);
}

void BattleBoard::letGo(int place) {
    // Only the drag that took the card up lets it go: a second finger's drag ends without a move.
    if (!dragging_ || place != dragFrom_) return;
    // Takes in the movement since the last frame, so that a final change of direction still counts
    // as rubbing.
    followPointer();
    // Source and target are copied out here because cancelDrag() resets both.
    const int from = dragFrom_;
    const int to = dropOn_;
    const auto at = pointerOnCanvas().value_or(centreOf(from));
    // A stroke needs at least two changes of direction without ever leaving the card.
    const bool rubbed = strokeTurns_ >= 2 && !strokeLeft_;
    const bool onItself = to == nowhere && placeAt(at) == from;
    cancelDrag();
    // Tested after the drag has been cleared, so a board that was locked in the meantime is not
    // left with an arrow and lit seats.
    if (locked()) return;
    if (armed_ == Armed::skill) {
        // The laser pointer and the hand paw can be aimed by a drag as well as by taps.
        if (onItself) return armedTap(from);
        if (to == nowhere) return;
        // From here the drag is replayed as two taps, beginning with the place it started from.
        armedFirst_ = 0;
        armedTap(from);
        // The first tap may already have played or been refused. The target is tapped only if the
        // skill is now waiting for its second place.
        if (armed_ == Armed::skill && armedFirst_ == from) armedTap(to);
        return;
    }
    if (onItself) {
        // A rub strokes the card, while a short press without rubbing opens its details below. A
        // pile has neither.
        if (rubbed && isSlot(from)) return stroked(from, at);
        if (isSlot(from)) showInfo(from);
        return;
    }
    if (to == nowhere) return;  // let go off the cards and seats: nothing happens
    // Source and target decide the kind of move: from a pile it is a draw, onto an empty seat a
    // move, and onto a card an act, or a throw when the dragged card holds poop or yarn.
    Move move;
    if (from == pile1 || from == pile2) {
        move = {MoveKind::draw, 0, to};
    } else if (isSlot(to) && !state_.at(to).present()) {
        move = {MoveKind::move, from, to};
    } else {
        const Card& card = state_.at(from);
        move = {card.poop || card.yarn ? MoveKind::throwAt : MoveKind::act, from, to};
    }
    // The move is built without asking whether it is allowed, so that an illegal one can be
    // explained to the player.
    if (!play(move)) refuse(move);
}

// What a tap means depends on the state: after the end it closes the board, with a use armed it
// picks a place, and otherwise it shows the card's details.
void BattleBoard::tapped(int place) {
    if (ended_) return resultTapped();
    if (dragging_) return;
    if (armed_ != Armed::none && !locked()) return armedTap(place);
    if (isSlot(place)) showInfo(place);
}

void BattleBoard::hoverOn(ObjectRef seat) {
    // Clears the other seats first, so that one hover icon shows at a time.
    hoverOff();
    const int place = placeOfSeat(seat);
    if (!isSlot(place)) return;
    if (Object* icon = seats[slotIndex(place)].hover.get()) {
        auto* image = icon->get<ui::Image>();
        image->sprite = sprites->find("ui/battle/target");
        // Measured against the side on turn: red over a seat of the other side, gold over one of
        // its own.
        image->color = sideOf(place) != state_.turnSide ? otherSide : gold;
        icon->setActive(true);
    }
}

// Shares the icon object with hoverOn(), so it has to set both the picture and the colour: white
// removes the tint that the other may have left.
void BattleBoard::pettingOn(ObjectRef seat) {
    hoverOff();
    const int place = placeOfSeat(seat);
    if (!isSlot(place) || !state_.at(place).real()) return;
    if (Object* icon = seats[slotIndex(place)].hover.get()) {
        auto* image = icon->get<ui::Image>();
        image->sprite = sprites->find("ui/battle/stroke");
        image->color = Color::white();
        icon->setActive(true);
    }
}

void BattleBoard::hoverOff() {
    for (Seat& seat : seats)
        if (Object* icon = seat.hover.get()) icon->setActive(false);
}

void BattleBoard::timeOver() {
    // The timer may run out while an action still plays or the battle has ended; such a call must
    // not end a turn.
    if (locked()) return;
    // Said after the turn passes, so that the turn's own line does not hide it.
    if (play({MoveKind::endTurn})) say(label("battle_time_over"), 1.6f);
}

/// What the cards' pointer input reads of the board, written whenever it may have changed.
void BattleBoard::writeInputState() {
    Engine& e = engine();
    // Covers pauses and a stopped or ended battle, but not whose turn it is: that travels in the
    // turn variable and in the one below.
    cardsBusy.Write(e, Value(!running_ || ended_ || pause_ > 0));
    // True only when side 2 is on turn and played by hand.
    localSecond.Write(e, Value(!computer_ && state_.turnSide == 2));
    // The source's code tells a card from a pile, so a drag fills one of the two references below
    // and leaves the other empty. For side 2's pile, 20 / 10 - 1 gives index 1.
    const bool table = dragging_ && isSlot(dragFrom_);
    selected.Write(e, Value(table));
    selectedCard.Write(e, Value(table ? seats[slotIndex(dragFrom_)].root : ObjectRef{}));
    selectedPile.Write(e, Value(dragging_ && !table ? piles[dragFrom_ / 10 - 1] : ObjectRef{}));
    // Only the clearing happens here; dropOn() sets it when the drag comes to a place.
    if (!dragging_) hasTarget.Write(e, Value(false));
    // A seat takes a tap only while the use in hand aims at one: the angel, or the laser's second place.
    float use = 0;
    if (armed_ == Armed::item) use = static_cast<float>(armedNumber_);
    if (armed_ == Armed::skill)
        use = armedNumber_ == sim::skill::laserPointer && armedFirst_ != 0 ? static_cast<float>(sim::item::angel)
                                                                           : static_cast<float>(armedNumber_);
    useInHand.Write(e, Value(use));
}

void BattleBoard::stroked(int slot, glm::vec2 at) {
    const Card& card = state_.at(slot);
    // Canvas heights grow upwards, so the upper half begins 46 above the seat's origin. Only an
    // Sfat card rubbed in its lower half sends 9 as the move's last value; all others send 0.
    const bool topHalf = at.y >= cellOrigin(slot).y + cellHeight / 2;
    const Move move{MoveKind::stroke, slot, 0, 0, card.type == CardType::Sfat && !topHalf ? 9 : 0};
    if (!play(move)) refuse(move);
}

// Works with or without a drag going on, so starting, ending and passing a turn can all call it.
// The state is written last, when the fields are already clear.
void BattleBoard::cancelDrag() {
    dragging_ = false;
    dragFrom_ = dropOn_ = nowhere;
    hideArrow();
    clearHints();
    hoverOff();
    writeInputState();
}

// ---- What the board shows ----

void BattleBoard::showArrow(glm::vec2 from, glm::vec2 to, bool fine) {
    const int count = static_cast<int>(arrowDots.size());
    for (int i = 0; i < count; ++i) {
        Object* dot = arrowDots[i].get();
        if (!dot) continue;
        // Spreads the dots evenly and leaves both ends free: nine dots stand at tenths of the way,
        // from 0.1 to 0.9.
        const float share = (i + 1.0f) / (count + 1.0f);
        const glm::vec2 at = from + (to - from) * share;
        dot->setActive(true);
        // Half of the dot's size of 10 is taken off to put its middle on the line; the head, 24
        // wide, takes off 12 below.
        dot->get<ui::Rect>()->anchoredPosition = at - glm::vec2(5, 5);
        dot->get<ui::Image>()->color = fine ? gold : cream;
    }
    if (Object* head = arrowHead.get()) {
        head->setActive(true);
        head->get<ui::Rect>()->anchoredPosition = to - glm::vec2(12, 12);
        head->get<ui::Image>()->color = fine ? gold : cream;
    }
}

void BattleBoard::hideArrow() {
    for (ObjectRef dot : arrowDots)
        if (Object* shown = dot.get()) shown->setActive(false);
    if (Object* head = arrowHead.get()) head->setActive(false);
}

/// Lights the seats and cards that the card, the pile, or the armed item or skill can reach.
void BattleBoard::showHints(int from) {
    clearHints();
    // Goes by the same legal moves that play() accepts, so a lit seat is one that the use in hand
    // can really reach.
    for (const Move& move : sim::legalMoves(state_)) {
        // Stays 0 for moves that have nothing to do with what is in hand.
        int lit = 0;
        switch (move.kind) {
            case MoveKind::draw:
                if (from == state_.turnSide * 10 && armed_ == Armed::none) lit = move.to;
                break;
            case MoveKind::move:
            case MoveKind::act:
            case MoveKind::throwAt:
                if (move.from == from && armed_ == Armed::none) lit = move.to;
                break;
            case MoveKind::item:
                if (armed_ == Armed::item && move.number == armedNumber_) lit = move.to;
                break;
            case MoveKind::skill:
                if (armed_ != Armed::skill) break;
                // Before the first pick the possible sources light up, and after it only the
                // targets that go with the chosen source.
                lit = armedFirst_ == 0 ? move.from : (move.from == armedFirst_ ? move.to : 0);
                break;
            default:
                break;
        }
        // Skips moves that do not concern this use or have no seat as their target.
        if (!isSlot(lit)) continue;
        if (Object* hint = seats[slotIndex(lit)].hint.get()) {
            hint->setActive(true);
            // Red marks a seat where a card of the other side lies; empty seats and own cards get
            // the green of a legal place.
            const bool harmful = sideOf(lit) != state_.turnSide && state_.at(lit).present();
            hint->get<ui::Image>()->color = harmful ? otherSide : legal;
        }
    }
}

void BattleBoard::clearHints() {
    for (Seat& seat : seats)
        if (Object* hint = seat.hint.get()) hint->setActive(false);
}

// Redraws one seat from state_, without regard to what it showed before. Fields are therefore also
// set back to their plain values, not just switched on.
void BattleBoard::refreshSeat(int slot) {
    Seat& seat = seats[slotIndex(slot)];
    const Card& card = state_.at(slot);
    Object* shown = seat.card.get();
    if (!shown) return;
    shown->setActive(card.present());
    // The seat's tag tells its card input whose card lies there and whether it may still act.
    if (Object* root = seat.root.get()) {
        const std::string side = sideOf(slot) == 1 ? "P1" : "P2";
        // An empty seat reads "Untagged", a ready card of side 1 "P1cards" and one in cooldown
        // "P1CD". The card input goes by these words, so their spelling matters.
        root->setTag(!card.present() ? "Untagged" : side + (card.cooldown ? "CD" : "cards"));
        if (auto* input = root->get<battle::CardDragSel>()) input->notCard = input->isSeat = !card.present();
    }
    // Placed after the tag and the flags, which an empty seat needs as well; what follows is about
    // a card's look.
    if (!card.present()) return;
    const bool decoy = card.decoy != sim::Decoy::none;
    const Color kind = decoy ? cream : rgb(kindColours[typeIndex(card.type)]);
    // A card in cooldown keeps the hue of its kind in a darker shade.
    seat.frame->get<ui::Image>()->color = card.cooldown ? kind * 0.6f + Color{0, 0, 0, 0.4f} : kind;
    auto* picture = seat.picture->get<ui::Image>();
    // A clone shows one fixed picture in a dark, see-through tint, whatever its number.
    picture->sprite = card.decoy == sim::Decoy::clone ? sprites->find("cards/001") : pictureOf(card);
    picture->color = card.decoy == sim::Decoy::clone ? Color{0.3f, 0.3f, 0.5f, 0.8f} : Color::white();
    auto* badge = seat.badge->get<ui::Image>();
    // A decoy has neither badge nor species mark, so both are made clear instead of being left
    // from the card before.
    badge->sprite =
        decoy ? SpriteRef{} : sprites->find(fmt::format("cards/badge/{}", badgeNames[typeIndex(card.type)]));
    badge->color = decoy ? Color::clear() : Color::white();
    auto* species = seat.species->get<ui::Image>();
    const char* speciesName = card.dog ? "icons/kind/dog" : card.rat ? "icons/kind/rat" : "icons/kind/cat";
    species->sprite = sprites->find(speciesName);
    species->color = decoy ? Color::clear() : Color::white();
    if (auto* text = seat.heartsText.get()) text->text = heartsLine(card);
    const auto icons = stateIcons(card);
    for (int i = 0; i < 4; ++i) {
        Object* icon = seat.states[i].get();
        if (!icon) continue;
        // Places beyond the end of the list are switched off, so that no icon stays from an
        // earlier state.
        const bool has = i < static_cast<int>(icons.size());
        icon->setActive(has);
        if (has) icon->get<ui::Image>()->sprite = sprites->find(icons[i]);
    }
}

// Brings the seats, piles, counters and buttons in line with state_. It keeps nothing of its own,
// so it has to be called after each change of the state.
void BattleBoard::refresh() {
    for (int slot : slotCodes) refreshSeat(slot);
    for (int side : {1, 2}) {
        const sim::Side& own = state_.side(side);
        if (auto* count = pileCounts[side - 1].get()) count->text = fmt::format("☐{}", own.pile.size());
        if (Object* pile = piles[side - 1].get()) pile->setActive(!own.pile.empty());
        const bool onTurn = state_.turnSide == side && !state_.over();
        // The doubled brace prints as one: with 3 toebeans left the side on turn reads "{ 3",
        // while the other side reads "{ -".
        if (auto* beans = toebeanTexts[side - 1].get())
            beans->text = onTurn ? fmt::format("{{ {}", state_.toebeans) : std::string("{ -");
        if (auto* icon = skillIcons[side - 1].get()) {
            static constexpr const char* names[] = {"",
                                                    "icons/skill/change",
                                                    "icons/skill/matatabi",
                                                    "icons/skill/dying_wish",
                                                    "icons/skill/hand_pawo",
                                                    "icons/skill/laser_pointer",
                                                    "",
                                                    "",
                                                    "icons/skill/heart_swap"};
            const int skill = own.skill;
            // Numbers 1 to 8 pick a name from the list; any other gets the protect icon, as that
            // avoids reading outside the list.
            icon->sprite = skill > 0 && skill < 9 ? sprites->find(names[skill]) : sprites->find("icons/skill/protect");
            // A used-up skill is dimmed, while a side without any skill keeps its icon bright.
            icon->color = own.skillUses > 0 || skill == 0 ? Color::white() : Color{0.4f, 0.4f, 0.4f, 0.6f};
        }
    }
    const sim::Side& own = state_.side(state_.turnSide);
    // One row of item buttons serves both sides, so its counts are those of the side on turn.
    for (int i = 0; i < 4; ++i)
        if (auto* count = itemCounts[i].get()) count->text = std::to_string(own.itemUses[i]);
    if (auto* text = turnText.get()) {
        if (state_.over())
            text->text = "";
        else if (state_.turnSide == 1)
            text->text = computer_ ? label("battle_your_turn") : label("deck_p1");
        else
            text->text = computer_ ? label("battle_rival_turn") : label("deck_p2");
        text->color = state_.turnSide == 1 ? ownSide : otherSide;
    }
    // Gold only while a person may move, so the button looks dull during the computer's turn and
    // after the end.
    if (auto* button = endTurnButton.get()) button->get<ui::Image>()->color = handTurn() ? gold : cream * 0.7f;
    // Becomes 0 once the battle is over, so that neither side counts as being on turn.
    turnSide.Write(engine(), Value(static_cast<float>(state_.over() ? 0 : state_.turnSide)));
}

SpriteRef BattleBoard::pictureOf(const Card& card) {
    // A card that the player drew uses that drawing if there is one, and otherwise goes on to the
    // library's picture. A decoy skips this step.
    if (card.decoy == sim::Decoy::none && isDiyCard(card.number))
        if (SpriteRef drawn = diyPictures_.find(engine(), card.number)) return drawn;
    return sprites->find(cardPicture(card));
}

// Fills the panel for one seat; with no seat or an empty one it shows the general hint and hides
// the picture.
void BattleBoard::showInfo(int slot) {
    auto* title = infoTitle.get();
    auto* body = infoBody.get();
    if (!title || !body || !texts) return;
    auto* picture = infoPicture->get<ui::Image>();
    if (!isSlot(slot) || !state_.at(slot).present()) {
        title->text = label("battle_info_title");
        body->text = label("battle_info_hint");
        picture->color = Color::clear();
        return;
    }
    const Card& card = state_.at(slot);
    picture->sprite = pictureOf(card);
    picture->color = Color::white();
    std::string kind;
    switch (card.type) {
        case CardType::Ar:
            kind = texts->help_pawoAtype2;
            break;
        case CardType::Sfat:
            kind = texts->help_pawoStype2;
            break;
        case CardType::Rob:
            kind = texts->help_pawoRoBtype;
            break;
        default: {
            // Translates the type's number into a help text; several types share one, such as the
            // last four, which all read entry 8.
            static constexpr int names[] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 7, 0, 8, 8, 8, 8};
            int index = names[typeIndex(card.type)];
            // Awakened forms have their texts nine places further on: type 4 reads entry 3, and
            // entry 12 once awakened. Entry 8 has no such partner and stays as it is.
            if (card.awakened() && index < 8) index += 9;
            if (index < static_cast<int>(texts->help_pawos.size())) kind = texts->help_pawos[index];
        }
    }
    // A decoy's name replaces the one found from its type.
    if (card.decoy == sim::Decoy::bubble) kind = label("battle_bubble");
    if (card.decoy == sim::Decoy::clone) kind = label("battle_clone");
    // A red dot after the name marks a card of side 2.
    title->text = kind + (sideOf(slot) == 1 ? "" : " <color=#DD1B35>●</color>");
    std::string lines;
    if (card.real()) {
        const auto& passive = sim::passiveOf(card.type, card.ability);
        std::string key = "passive_";
        // Turns the passive's name into a label key: a name like "Cat-Nap Pro" would look for
        // "passive_cat_nap_pro". A renamed passive therefore needs a label under its new key.
        for (char c : passive.name) key += c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(c));
        lines += label(key) + "\n";
        lines += heartsLine(card) + "  ";
        std::vector<std::string> states;
        // Adds a state's label if it applies, with the turns left in brackets when there are any:
        // a sleep of 2 ends in "(2)", a state without a count stands alone.
        const auto add = [&](bool on, const char* name, int turns = 0) {
            if (!on) return;
            states.push_back(turns > 0 ? fmt::format("{}({})", label(name), turns) : label(name));
        };
        // A stray that is not yet a friend shows the tries made so far out of those needed, so it
        // cannot go through the helper above.
        if (card.stray && !card.friendly)
            states.push_back(fmt::format("{}({}/{})", label("state_stray"), card.strayTries, sim::strayTriesToFriend));
        add(card.stray && card.friendly, "state_friendly");
        add(card.stray && card.wanted, "state_new");
        add(card.sleep > 0, "state_sleep", card.sleep);
        add(card.faint > 0, "state_faint", card.faint);
        add(card.stealth > 0, "state_stealth", card.stealth);
        add(card.bleed, "state_bleed");
        add(card.bandage > 0, "state_bandage", card.bandage);
        add(card.confused > 0, "state_confused", card.confused);
        add(card.happy, "state_happy");
        add(card.sad, "state_sad");
        add(card.angry, "state_angry");
        add(card.charge, "state_charge");
        add(card.rest, "state_rest");
        add(card.poop, "state_poop");
        add(card.yarn, "state_yarnball");
        add(card.cooldown, "state_cooldown");
        add(isCursed(card), "state_curse", card.curse);
        for (std::size_t i = 0; i < states.size(); ++i) lines += (i ? " " : "") + states[i];
    }
    body->text = lines;
}

void BattleBoard::floatText(int slot, const std::string& shown, Color colour) {
    Object* parent = screen.get();
    if (!parent) return;
    // A dark tag behind the word, so that it reads over a card of any colour.
    const float width = std::max(44.0f, 16.0f * static_cast<float>(text::length(shown)) + 12);
    // Centred across the seat, with its lower edge at the middle of the card, from where update()
    // lets it rise.
    const glm::vec2 at = centreOf(slot) - glm::vec2(width / 2, 0);
    Object& object = box(engine(), parent->ref(), "BattleFloat", at, {width, 36});
    panel(object, *sprites, withAlpha(rgb(0x1B1620), 0.8f));
    Object& words = box(engine(), object.ref(), "text", {0, 0}, {width, 36});
    scene::label(words, shown, colour, true, 2);
    // Begins at age 0 with a life of 0.55 seconds. The list is what lets update() and close()
    // destroy the object later.
    floats_.push_back({object.ref(), 0, 0.55f, at});
}

/// Shows what a move did: the acting card lunges at its target, what it hits flashes, and each change rises
/// over its card as a number or a word, within half a second.
void BattleBoard::animate(const BattleState& before, const Move& move) {
    // Holds back further moves while the action shows: 0.5 seconds at normal speed, 0.25 at
    // double.
    pause_ = actionTime / speed_;
    // The laser counts as an attack only in its first half; other skills bring no lunge.
    if ((move.kind == MoveKind::act || move.kind == MoveKind::throwAt ||
         (move.kind == MoveKind::skill && move.number == sim::skill::laserPointer && move.half == 0)) &&
        isSlot(move.to)) {
        lungeSlot_ = move.from;
        // The card goes a quarter of the way: towards a target 220 above it, it moves 55.
        lungeBy_ = (centreOf(move.to) - centreOf(move.from)) * 0.25f;
        flashes_.push_back({move.to, 0});
    }
    // A miss needs new rolls and a flag that was not set before, so one left over from an earlier
    // move is not announced again.
    bool missed = before.rolls != state_.rolls && isSlot(move.from) && state_.at(move.from).missed &&
                  !before.at(move.from).missed;
    // The last assignment below wins. While this still reads "battle_tap", no more telling sound
    // has been found, and the quieter cases test for that.
    const char* sound = "battle_tap";
    switch (move.kind) {
        case MoveKind::draw:
            sound = "battle_draw";
            break;
        case MoveKind::move:
            sound = "battle_move";
            break;
        case MoveKind::stroke:
            sound = "battle_stroke";
            floatText(move.from, "♪", rgb(0xF0A978));
            break;
        case MoveKind::endTurn:
            sound = "battle_turn";
            break;
        default:
            break;
    }
    if (missed) {
        floatText(move.to, label("battle_miss"), cream);
        sound = "battle_miss";
    }
    for (int slot : slotCodes) {
        const Card& was = before.at(slot);
        const Card& now = state_.at(slot);
        // A seat counts as holding the same card while number and decoy agree; only then can its
        // values be compared.
        const bool same = was.number == now.number && was.decoy == now.decoy;
        // A card that vanished or was replaced is out, except when the move itself shifts cards
        // about: a plain move, the change skill or a skill's second half.
        if (was.present() && (!now.present() || !same) && move.kind != MoveKind::move &&
            !(move.kind == MoveKind::skill && (move.number == sim::skill::change || move.half == 1))) {
            floatText(slot, label("battle_out"), gold);
            flashes_.push_back({slot, 0});
            sound = "battle_out";
            continue;
        }
        if (!same || !now.present()) continue;
        // One float per card: health comes before mood, then sleep, faint and awakening, so that
        // words do not lie on top of each other.
        if (now.health != was.health) {
            const int change = now.health - was.health;
            // The format always prints the sign: from 5 to 3 reads "-2", from 3 to 5 "+2".
            floatText(slot, fmt::format("{:+}", change), change < 0 ? healthRed : legal);
            // Damage sets its sound outright, while healing does so only if nothing more telling
            // was found before.
            if (change < 0)
                sound = "battle_hit";
            else if (std::string_view(sound) == "battle_tap")
                sound = "battle_heal";
        } else if (now.mood != was.mood) {
            const int change = now.mood - was.mood;
            floatText(slot, fmt::format("{:+}", change), moodBlue);
            if (std::string_view(sound) == "battle_tap") sound = change < 0 ? "battle_hit" : "battle_heal";
        } else if (now.sleep > was.sleep) {
            floatText(slot, "Zzz", rgb(0x00CFBB));
        } else if (now.faint > was.faint) {
            floatText(slot, "★", rgb(0xF4C644));
        } else if (now.awakened() && !was.awakened()) {
            floatText(slot, "!!", gold);
            sound = "battle_awaken";
        }
    }
    // Results are told from side 1's view. At one screen a loss means that side 2 won, and since a
    // person won either way, it gets the winning sound.
    if (state_.over())
        sound = state_.result == sim::result::won || (state_.result == sim::result::lost && !computer_) ? "battle_win"
                                                                                                        : "battle_lose";
    // Written with this-> because the local variable of the same name hides the method.
    this->sound(sound);
}

void playEffect(Engine& engine, std::string_view name) {
    auto* library = engine.service<SoundLibrary>();
    auto* audio = engine.service<audio::AudioService>();
    // A missing service, like an unknown clip below, means silence and nothing worse.
    if (!library || !audio) return;
    if (auto clip = library->effect(fmt::format("sounds/{}", name))) audio->PlayEffect(clip, 0, 1);
}

void BattleBoard::sound(std::string_view name) {
    playEffect(engine(), name);
}

void BattleBoard::holdRun(bool down) {
    // 0 starts the count that update() carries on, and -1 means that the button is not held. A
    // press on a locked board does not count.
    runHeld_ = down && !locked() ? 0 : -1;
    if (auto* text = runText.get()) text->text = label("run");
}

// ---- Each frame ----

void BattleBoard::update() {
    if (!running_) return;
    const float dt = engine().clock().deltaTime();
    // Repeated in each frame because pause_ also runs out here, without any event to tell the card
    // inputs about it.
    writeInputState();
    showTimer();
    followPointer();
    // Counts down inside the test, so the box is hidden once, in the frame where the time runs
    // out.
    if (noticeLeft_ > 0 && (noticeLeft_ -= dt) <= 0)
        if (auto* shown = notice.get())
            if (Object* box = shown->object().parent().get()) box->setActive(false);

    // What an action left on the board plays out.
    for (Float& rising : floats_) {
        rising.age += dt * speed_;
        if (Object* object = rising.object.get()) {
            const float share = std::min(1.0f, rising.age / rising.life);
            // Starts 10 above its place and rises by 30 more: halfway through its life it is 25 up
            // and still has three quarters of its strength.
            object->get<ui::Rect>()->anchoredPosition = rising.from + glm::vec2(0, 10 + 30 * share);
            const float alpha = 1 - share * share;
            auto* tag = object->get<ui::Image>();
            // The tag never gets stronger than 0.8, so it fades in step with the words but stays
            // lighter.
            tag->color = withAlpha(tag->color, 0.8f * alpha);
            if (Object* words = object->find("text").get()) {
                auto* text = words->get<ui::Text>();
                text->color = withAlpha(text->color, alpha);
            }
        }
    }
    std::erase_if(floats_, [this](const Float& rising) {
        if (rising.age < rising.life) return false;
        // Destroyed in the same step that drops it from the list, so no entry is left pointing to
        // an object that is gone.
        engine().scene().destroy(rising.object);
        return true;
    });
    for (auto& [slot, age] : flashes_) age += dt * speed_;
    std::erase_if(flashes_, [](const auto& flash) { return flash.second > 0.25f; });
    for (int slot : slotCodes) {
        Seat& seat = seats[slotIndex(slot)];
        float light = 0;
        // The light waits 0.1 seconds, until the lunge is on its way, then fades from full to
        // nothing by 0.25: at 0.175 it is at half. Of several flashes on a seat the brightest
        // counts.
        for (const auto& [lit, age] : flashes_)
            if (lit == slot && age > 0.1f) light = std::max(light, 1 - (age - 0.1f) / 0.15f);
        if (Object* flash = seat.flash.get()) {
            flash->setActive(light > 0);
            flash->get<ui::Image>()->color = withAlpha(Color::white(), 0.8f * light);
        }
        if (Object* card = seat.card.get()) {
            glm::vec2 at = seat.home;
            if (slot == lungeSlot_ && pause_ > 0) {
                // pause_ counts real seconds, so the speed is multiplied back in: at double speed
                // it starts at 0.25, and 0.25 * 2 / 0.5 puts t at 0.
                const float t = 1 - pause_ * speed_ / actionTime;  // 0 to 1 over the action
                // Out until 0.3 and back by 0.7: at 0.15 the card is halfway there, at 0.5 halfway
                // back, and for the rest it lies at home.
                const float reach = t < 0.3f ? t / 0.3f : std::max(0.0f, 1 - (t - 0.3f) / 0.4f);
                at += lungeBy_ * reach;
            }
            // Always set from the seat's home, so a finished or broken-off lunge leaves no offset
            // behind.
            card->get<ui::Rect>()->anchoredPosition = at;
        }
    }
    if (pause_ > 0) {
        pause_ -= dt;
        // Nothing below runs during an action: neither the end, nor the computer, nor the count of
        // the RUN button.
        if (pause_ > 0) return;
        lungeSlot_ = 0;
    }

    // Reached only after the pause, so the last action is seen before the result covers it.
    if (state_.over()) return finish();
    if (!handTurn()) return computerStep(dt);

    // Holding RUN during the player's own turn runs away.
    if (runHeld_ >= 0) {
        // Counts real seconds; the board's speed does not shorten the hold.
        runHeld_ += dt;
        if (auto* text = runText.get())
            text->text = fmt::format("{} {}", label("run"), std::string(static_cast<int>(runHeld_ / 0.34f) + 1, '.'));
        // A full second of holding is needed. The dots grow with it: one at first, two from 0.34
        // and three from 0.68 seconds.
        if (runHeld_ >= 1) {
            runHeld_ = -1;
            // Against the computer the player runs; at one screen the side that runs loses to the other.
            if (computer_)
                state_.result = sim::result::ran;
            else
                state_.result = state_.turnSide == 1 ? sim::result::lost : sim::result::won;
            finish();
        }
    }
}

// Goes through three stages over many frames: a short wait before thinking starts, a look in each
// frame whether the answer is there, and a moment of aiming before the move is played.
void BattleBoard::computerStep(float dt) {
    if (!computer_) return;
    thinking_ += dt * speed_;
    if (!aiming_) {
        // The computer thinks beside the game, on a copy of the battle, so that no frame waits for it.
        if (!thought_.valid()) {
            if (thinking_ < computerPace) return;
            // The state is copied into the task, but the opponent is passed as a plain pointer.
            // That is why start() and close() wait for the task before they go on.
            thought_ =
                std::async(std::launch::async, [mind = computer_.get(), seen = state_] { return mind->choose(seen); });
            return;
        }
        // A wait of zero seconds only asks whether the answer is there and never holds up the
        // frame.
        if (thought_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Taking the result empties the future, so the next turn of the computer finds it invalid
        // and starts a new task.
        aiming_ = thought_.get();
        thinking_ = 0;
        const Move& move = *aiming_;
        // Moves that point at a place show their arrow while the computer aims; others just wait
        // out the time. A stroke stays on its card and has no arrow.
        if (isSlot(move.to) || move.kind == MoveKind::draw) {
            // The computer plays side 2, so its draws start at the second pile.
            const glm::vec2 from = move.kind == MoveKind::draw ? centreOf(pile2) : centreOf(move.from);
            if (move.kind != MoveKind::stroke) showArrow(from, centreOf(move.to), true);
        }
        return;
    }
    if (thinking_ < aimTime) return;
    // Copied out before the reset below destroys the stored move.
    const Move move = *aiming_;
    aiming_.reset();
    thinking_ = 0;
    hideArrow();
    // Both the answer and the task are gone by now, so when the computer is still on turn the next
    // frames begin with the first stage again.
    play(move);
}

/// The long cat times each turn of a hand from its start; on the computer's turns it waits, put away. Its time
/// stands still while an action plays out, while a card is in hand and while the tips are read.
void BattleBoard::showTimer() {
    if (timedTurn_ != state_.turn && !state_.over()) {
        // Remembering the turn's number makes one of the two lists run once per turn and not in
        // every frame.
        timedTurn_ = state_.turn;
        if (ActionList* list = handTurn() ? timerRestart : timerReset) list->Run();
    }
    const Object* tips = tipsPanel.get();
    // The timer watches this object: while it is active the cat does not grow. It is set in each
    // frame, as any of the reasons may come and go.
    if (Object* held = timerHeld.get())
        held->setActive(pause_ > 0 || dragging_ || ended_ || !handTurn() || (tips && tips->activeSelf()));
}

void BattleBoard::finish() {
    // Both the end of a move and the RUN button lead here, and update() would call again in each
    // frame while the result stands.
    if (ended_) return;
    ended_ = true;
    // A card in hand or an armed use is dropped, so that nothing of it lies under the result.
    cancelDrag();
    disarm();
    battleOver.Write(engine(), Value(true));
    if (timerReset) timerReset->Run();
    // Used for any result that the cases below do not name.
    const char* key = "battle_draw_result";
    switch (state_.result) {
        case sim::result::won:
            key = computer_ ? "battle_won" : "battle_p1_won";
            break;
        // At one screen there is no loser to address, so side 1's loss is told as player 2's win.
        case sim::result::lost:
            key = computer_ ? "battle_lost" : "battle_p2_won";
            break;
        case sim::result::ran:
            key = "battle_ran";
            break;
        default:
            break;
    }
    if (auto* text = resultText.get()) text->text = label(key) + "\n\n" + label("battle_tap_on");
    if (Object* panel = resultPanel.get()) panel->setActive(true);
    refresh();
}

void BattleBoard::resultTapped() {
    if (!ended_) return;
    close();
}

void BattleBoard::close() {
    // A computer that still thinks is waited for, so no task goes on after the battle is put away.
    if (thought_.valid()) thought_.wait();
    thought_ = {};
    running_ = false;
    // Cleared so that a second tap on the result does not close the battle twice.
    ended_ = false;
    for (Float& rising : floats_) engine().scene().destroy(rising.object);
    floats_.clear();
    if (Object* shown = screen.get()) shown->setActive(false);
    if (Object* timer = timerObject.get()) timer->setActive(false);
    busy.Write(engine(), Value(false));
    writeInputState();
    // Comes last: the callback may begin another battle, so the board must already be hidden and
    // its variables written.
    if (setup_.finished) setup_.finished(state_.result);
}

// ---- Building it ----

namespace {

/// Calls the board with the list's target.
class BoardCall : public ScriptAction {
public:
    explicit BoardCall(std::function<void(ObjectRef)> body) : body_(std::move(body)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        body_(target);
        return true;
    }

private:
    std::function<void(ObjectRef)> body_;
};

// Makes a script list with one step that calls back into the board. The list is a component of the
// owner, so pointers to it hold only as long as that object does.
ActionList& boardList(Object& owner, std::function<void(ObjectRef)> body) {
    auto& list = owner.add<ActionList>();
    list.background = true;
    list.add<BoardCall>(std::move(body));
    return list;
}

/// The lists that every seat's and pile's card input runs.
struct CardLists {
    ActionList *takeUp, *dropOn, *nothing, *letGo, *tapped;
};

// The five lists are made once and shared by the seats and piles; which place is meant comes from
// the object handed over as target.
CardLists cardLists(Object& owner, BattleBoard& board) {
    return {
        &boardList(owner, [&board](ObjectRef seat) { board.takeUp(board.placeOfSeat(seat)); }),
        &boardList(owner, [&board](ObjectRef seat) { board.dropOn(board.placeOfSeat(seat)); }),
        &boardList(owner, [&board](ObjectRef) { board.dropOnNothing(); }),
        &boardList(owner, [&board](ObjectRef seat) { board.letGo(board.placeOfSeat(seat)); }),
        &boardList(owner, [&board](ObjectRef seat) { board.tapped(board.placeOfSeat(seat)); }),
    };
}

/// Gives a seat or a pile its card input.
void takesCards(Object& object, const CardLists& lists) {
    auto& input = object.add<battle::CardDragSel>();
    input.cardobj = object.ref();
    input.Sel = lists.takeUp;
    input.Target = lists.dropOn;
    input.XselSound = lists.nothing;
    // One list ends each kind of drag, since letGo() works out the outcome from what the board
    // itself remembers.
    input.DragEnd = input.DragEndG1 = input.DragEndG2 = lists.letGo;
    input.Click = lists.tapped;
    // These names must match the ones that buildBattleBoard() binds for writing. A name changed on
    // one side alone would cut the card input off from the board.
    input.Turn = NumberSource::global("turn");
    input.SelCard = ObjectSource::global("SelCard");
    input.SelGroupCard = ObjectSource::global("SelGroupCard");
    input.Busy = VariableRef::global("cardsBusy");
    input.IMP2 = VariableRef::global("IMP2");
    input.SELed = VariableRef::global("SELed");
    input.Skill = NumberSource::global("Skill");
}

// What the build functions pass among themselves. It holds references and lives only while the
// board is built, so callbacks must not capture it.
struct Parts {
    Engine& engine;
    const SpriteLibrary& sprites;
    BattleBoard& board;
    ObjectRef root;
    CardLists lists;

    // Makes a panel that takes the pointer and gives it a click callback. The caller adds the
    // label or icon.
    Object& button(ObjectRef parent, const char* name, glm::vec2 min, glm::vec2 size, Color face,
                   std::function<void()> onClick) const {
        Object& object = box(engine, parent, name, min, size);
        panel(object, sprites, face, true);
        object.add<ui::Button>().onClick.push_back(std::move(onClick));
        return object;
    }
};

void buildSeat(const Parts& p, int slot) {
    BattleBoard::Seat& seat = p.board.seats[slotIndex(slot)];
    const glm::vec2 at = cellOrigin(slot);
    Object& cell = box(p.engine, p.root, fmt::format("Seat{}", slot), at, {cellWidth, cellHeight});
    // The last assignment sets the alpha for both sides' tints, so the felt shows through the
    // seat.
    panel(cell, p.sprites, sideOf(slot) == 1 ? feltDark : withAlpha(rgb(0x5A3F52), 1), true).color.a = 0.55f;
    // The input sits on the cell and not on the card, so an empty seat can be dropped on as well.
    takesCards(cell, p.lists);
    seat.root = cell.ref();
    Object& hint = box(p.engine, cell.ref(), "hint", {0, 0}, {cellWidth, cellHeight});
    panel(hint, p.sprites, legal);
    seat.hint = hint.ref();
    // Parts that depend on the state start switched off; showHints(), update() and the hover
    // methods switch them on.
    hint.setActive(false);

    // Centres the card in the seat, at {4, 2}, and is the place it returns to after a lunge.
    seat.home = {(cellWidth - cardWidth) / 2, (cellHeight - cardHeight) / 2};
    Object& card = box(p.engine, cell.ref(), "card", seat.home, {cardWidth, cardHeight});
    seat.card = card.ref();
    Object& frame = box(p.engine, card.ref(), "frame", {0, 0}, {cardWidth, cardHeight});
    panel(frame, p.sprites, cream);
    seat.frame = frame.ref();
    Object& face = box(p.engine, card.ref(), "face", {20, 22}, {48, 48});
    // A plain paper ground of the same size lies under the picture, so a see-through picture does
    // not show the frame's colour.
    fill(face, paper);
    Object& drawn = box(p.engine, card.ref(), "picture", {20, 22}, {48, 48});
    picture(drawn, {});
    seat.picture = drawn.ref();
    Object& badge = box(p.engine, card.ref(), "badge", {4, 70}, {18, 18});
    picture(badge, {});
    seat.badge = badge.ref();
    Object& species = box(p.engine, card.ref(), "species", {66, 70}, {20, 20});
    picture(species, {});
    seat.species = species.ref();
    Object& hearts = box(p.engine, card.ref(), "hearts", {4, 3}, {80, 17});
    seat.heartsText = &label(hearts, "", ink, true);
    seat.hearts = hearts.ref();
    // Up to four states stand beside the picture, two on each side.
    static constexpr glm::vec2 statePlaces[] = {{0, 46}, {68, 46}, {0, 24}, {68, 24}};
    for (int i = 0; i < 4; ++i) {
        Object& icon = box(p.engine, card.ref(), fmt::format("state{}", i), statePlaces[i], {20, 20});
        picture(icon, {});
        seat.states[i] = icon.ref();
    }
    Object& flash = box(p.engine, card.ref(), "flash", {0, 0}, {cardWidth, cardHeight});
    panel(flash, p.sprites, Color::white());
    seat.flash = flash.ref();
    flash.setActive(false);
    // The hover icon of a card in reach while another is in hand, or the paw over the one in hand.
    Object& hover = box(p.engine, cell.ref(), "hover", {cellWidth / 2 - 18, cellHeight / 2 - 18}, {36, 36});
    picture(hover, {});
    seat.hover = hover.ref();
    hover.setActive(false);
    // A seat starts empty; refreshSeat() shows the card once the state holds one.
    card.setActive(false);
}

/// A side's pile, toebeans and skill card, in the row behind its seats.
void buildSideRow(const Parts& p, int side) {
    const float y = pileRowY[side - 1];
    const std::string tag = std::to_string(side);
    Object& pile = box(p.engine, p.root, "Pile" + tag, {columnX[1] + 6, y + 4}, {cardWidth, 68});
    panel(pile, p.sprites, cream, true);
    takesCards(pile, p.lists);
    // Unlike a seat's tag this one is set once, since a pile never changes sides.
    pile.setTag(side == 1 ? "P1CardGroup" : "P2CardGroup");
    Object& back = box(p.engine, pile.ref(), "back", {18, 12}, {48, 48});
    picture(back, p.sprites.find("cards/back"));
    p.board.piles[side - 1] = pile.ref();
    // The count stands on the outer side of the pile, below it for side 1 and above it for side 2.
    // Side 1's begins at 150 - 16 = 134, right on top of the foot.
    Object& count =
        box(p.engine, p.root, "PileCount" + tag, {columnX[1] + 6, y + (side == 1 ? -16 : 72)}, {cardWidth, 16});
    p.board.pileCounts[side - 1] = &label(count, "", paper, true);

    // A reference of its own lets the button callbacks capture the board, which lasts, instead of
    // p, which is gone after building.
    BattleBoard& board = p.board;
    Object& beans = p.button(p.root, ("Toebeans" + tag).c_str(), {columnX[0] + 6, y + 14}, {cardWidth, 48}, paper,
                             [&board, side] { board.toebeansPressed(side); });
    p.board.toebeanTexts[side - 1] =
        &label(box(p.engine, beans.ref(), "count", {0, 0}, {cardWidth, 48}), "", ink, true, 2);
    p.board.toebeanBoxes[side - 1] = beans.ref();

    Object& skill = p.button(p.root, ("Skill" + tag).c_str(), {columnX[2] + 6, y + 4}, {cardWidth, 68}, rgb(0xC9B8E0),
                             [&board, side] { board.skillPressed(side); });
    Object& icon = box(p.engine, skill.ref(), "icon", {22, 14}, {40, 40});
    p.board.skillIcons[side - 1] = &picture(icon, {});
    p.board.skillCards[side - 1] = skill.ref();
}

/// Draws the turn timer's long cat on the band: how far it has slid in, how long its body has grown, whether it
/// has turned red and how clearly it shows, each read from the timer as it stands.
class LongCatView : public Component {
public:
    // The three references are different sides of the same timer: how far it has come in, how long
    // it has grown and whether it is red. The objects below are what gets drawn.
    ComponentRef<battle::Mylongcat> timer;
    ComponentRef<SpriteRenderer> measure;
    ComponentRef<Animator> mood;
    ObjectRef cat, body, head;

    void lateUpdate() override {
        const battle::Mylongcat* running = timer.get();
        const SpriteRenderer* grown = measure.get();
        Object* shown = cat.get();
        if (!running || !grown || !shown) return;
        // The timer's x between its two end points is read as a share from 0 to 1. With equal end
        // points nothing is divided and the cat stays away.
        const float way = running->XYZgo.x - running->XYZ.x;
        const float in = way != 0 ? std::clamp((object().position().x - running->XYZ.x) / way, 0.0f, 1.0f) : 0;
        shown->setActive(grown->color.a > 0 && in > 0);
        // While hidden, the parts need no update; they are set again in the first frame that shows
        // them.
        if (!shown->activeSelf()) return;
        const float most = running->longcatGo * 0.5f;  // the body's height when time is over
        // Maps a height from 1 to most onto 24 to 274 pixels. If most were 10, a height of 5.5
        // would be half the way and give 149. The inner maximum avoids dividing by zero.
        const float length = 24 + 250 * std::clamp((grown->size.y - 1) / std::max(most - 1, 1.0f), 0.0f, 1.0f);
        const Animator* red = mood.get();
        const Color tint = red && red->getBool("red") ? rgb(0xFF8A7A) : Color::white();
        // Slides in from 300 pixels to the left and stands at the band's edge once fully in.
        shown->get<ui::Rect>()->anchoredPosition = {-300 * (1 - in), 8};
        if (Object* part = body.get()) {
            part->get<ui::Rect>()->sizeDelta = {length, 20};
            part->get<ui::Image>()->color = withAlpha(tint, grown->color.a);
        }
        if (Object* part = head.get()) {
            // The body begins at 8, so the head sits exactly where it ends.
            part->get<ui::Rect>()->anchoredPosition = {8 + length, 0};
            part->get<ui::Image>()->color = withAlpha(tint, grown->color.a);
        }
    }
};

/// The turn timer: grows while a hand may act, ends the turn at its full length, and is started and put away by
/// the board's lists through its length variable.
void buildTimer(const Parts& p) {
    BattleBoard& board = p.board;
    // An object of its own outside the battle's canvas: hiding the screen does not stop it, so
    // start() and close() have to switch it on and off.
    Object& timer = p.engine.scene().create("LongCatTimer");
    auto& measure = timer.add<SpriteRenderer>();
    // This sprite serves as a measure and stays unseen at first; LongCatView reads its size and
    // its alpha.
    measure.color.a = 0;
    auto controller = std::make_shared<AnimationController>();
    // The view asks for this parameter by name, so both spellings must agree.
    controller->parameters.push_back({"red", ParameterKind::Bool});
    auto& mood = timer.add<Animator>(controller);
    Object& held = p.engine.scene().create("LongCatHeld", timer.ref());
    auto& cat = timer.add<battle::Mylongcat>();
    cat.GAMEoverCheck = VariableRef::global("GAMEoverCheck");
    cat.checkOL = VariableRef::global("OLbattle");
    cat.checkIMP2 = VariableRef::global("IMP2");
    cat.NOFocus = VariableRef::global("NOFocus");
    cat.checkWHOturn = VariableRef::global("turn");
    cat.GB_obj_Xlongcat = held.ref();
    cat.longcatRoot = timer.ref();
    cat.XYZ = {0, 0, 0};
    // Coming in takes one unit along x, which is what the view turns into a share of the way.
    cat.XYZgo = {1, 0, 0};
    cat.longcatGo = BattleBoard::timerLimit;
    cat.longcatL = VariableRef::global("longcatL");
    cat.sprdr = &measure;
    cat.LongCatAnimt = &mood;
    // When the cat reaches its full length this list ends the turn through the board.
    cat.lcOVER = &boardList(timer, [&board](ObjectRef) { board.timeOver(); });
    // Builds a list that hands one value to the timer. The two made from it differ only in that
    // value: one starts the cat anew, the other puts it away.
    const auto command = [&timer](float value) -> ActionList& {
        auto& list = timer.add<ActionList>();
        list.background = true;
        auto& change = list.add<battle::ActionLongCatFloatChange>();
        change.LongcatManageOBJ = TargetObject(timer.ref());
        change.go = value;
        return list;
    };
    board.timerRestart = &command(battle::Mylongcat::restart);
    board.timerReset = &command(battle::Mylongcat::reset);
    board.timerObject = timer.ref();
    board.timerHeld = held.ref();
    auto& view = timer.add<LongCatView>();
    view.timer = &cat;
    view.measure = &measure;
    view.mood = &mood;
    // Copies the cat's parts from the board, so these must be set before this function is called,
    // as buildBand() does.
    view.cat = board.longCat;
    view.body = board.longCatBody;
    view.head = board.longCatHead;
    timer.setActive(false);
}

void buildBand(const Parts& p) {
    Object& band = box(p.engine, p.root, "Band", {0, bandY}, {360, 36});
    fill(band, withAlpha(woodDark, 0.85f));
    Object& turn = box(p.engine, band.ref(), "Turn", {0, 0}, {360, 36});
    p.board.turnText = &label(turn, "", paper, true);
    // The long cat: its tail stays at the left edge, its body stretches as the turn runs late.
    Object& cat = box(p.engine, band.ref(), "LongCat", {0, 8}, {360, 20});
    Object& tail = box(p.engine, cat.ref(), "tail", {0, 0}, {12, 20});
    picture(tail, p.sprites.find("ui/battle/longcat_tail"));
    Object& body = box(p.engine, cat.ref(), "body", {8, 0}, {24, 20});
    // Repeated and not stretched, because the view changes its width from 24 up to 274 while the
    // picture should keep its shape.
    picture(body, p.sprites.find("ui/battle/longcat_body")).mode = ui::Image::Mode::tiled;
    Object& head = box(p.engine, cat.ref(), "head", {32, 0}, {28, 20});
    picture(head, p.sprites.find("ui/battle/longcat_head"));
    p.board.longCat = cat.ref();
    p.board.longCatBody = body.ref();
    p.board.longCatHead = head.ref();
    cat.setActive(false);
    buildTimer(p);
}

void buildTop(const Parts& p) {
    // Reaches from 712 to 780, the top edge of the canvas.
    Object& bar = box(p.engine, p.root, "BattleTop", {0, 712}, {360, 68});
    fill(bar, woodDark);
    Object& face = box(p.engine, bar.ref(), "portrait", {8, 6}, {56, 56});
    panel(face, p.sprites, paper);
    p.board.portrait = &picture(box(p.engine, face.ref(), "picture", {4, 4}, {48, 48}), {});
    Object& name = box(p.engine, bar.ref(), "RivalName", {72, 22}, {136, 24});
    p.board.sideNames[1] = &label(name, "", paper);
    // The computer's level as stars, one to seven.
    for (int i = 0; i < 7; ++i) {
        // Stars are 20 wide but stand 18 apart, so seven of them take 128 pixels and overlap
        // slightly.
        Object& star = box(p.engine, bar.ref(), fmt::format("RivalStar{}", i + 1), {72.0f + 18 * i, 4}, {20, 20});
        picture(star, p.sprites.find("parts/icons/ability/star"));
        p.board.levelStars[i] = star.ref();
    }
    BattleBoard& board = p.board;
    Object& speed = p.button(bar.ref(), "BattleSpeed", {212, 14}, {90, 40}, cream, [&board] { board.speedPressed(); });
    p.board.speedText = &label(box(p.engine, speed.ref(), "label", {0, 0}, {90, 40}), "", ink, true);
    Object& tips = p.button(bar.ref(), "BattleTips", {308, 14}, {44, 40}, cream, [&board] { board.tipsPressed(); });
    label(box(p.engine, tips.ref(), "label", {0, 0}, {44, 40}), "?", ink, true, 2);
}

void buildBottom(const Parts& p) {
    BattleBoard& board = p.board;
    Object& foot = box(p.engine, p.root, "BattleFoot", {0, 0}, {360, 134});
    fill(foot, woodDark);
    Object& info = box(p.engine, foot.ref(), "BattleInfo", {6, 50}, {348, 80});
    panel(info, p.sprites, paper);
    Object& drawn = box(p.engine, info.ref(), "picture", {8, 16}, {48, 48});
    picture(drawn, {});
    p.board.infoPicture = drawn.ref();
    Object& title = box(p.engine, info.ref(), "title", {64, 56}, {278, 18});
    p.board.infoTitle = &label(title, "", ink);
    Object& body = box(p.engine, info.ref(), "body", {64, 4}, {278, 50});
    auto& text = label(body, "", ink);
    // Because the font is set to small labels here, relabel() leaves it alone.
    text.font = ui::TextFont::smallLabels;
    p.board.infoBody = &text;

    // A plain click does nothing: running away needs a hold, which buildBattleBoard() attaches to
    // this button once it exists.
    Object& run = p.button(foot.ref(), "BattleRun", {6, 4}, {80, 42}, rgb(0xD9B47D), [] {});
    p.board.runButton = run.ref();
    p.board.runText = &label(box(p.engine, run.ref(), "label", {0, 0}, {80, 42}), "", ink, true);
    Object& end = p.button(foot.ref(), "EndTurn", {214, 4}, {140, 42}, gold, [&board] { board.endTurnPressed(); });
    p.board.endTurnButton = end.ref();
    p.board.endTurnText = &label(box(p.engine, end.ref(), "label", {0, 0}, {140, 42}), "", ink, true, 1);
}

void buildItems(const Parts& p) {
    BattleBoard& board = p.board;
    // Opens over the back row of side 1's seats, which is why itemChosen() hides it before a card
    // has to be picked.
    Object& row = box(p.engine, p.root, "BattleItems", {6, 226}, {348, 64});
    panel(row, p.sprites, paper, true);
    // The order must follow the item numbers, because the button's index is both added to the
    // first item's number and used to find the uses left.
    static constexpr const char* icons[] = {"icons/item/fak", "icons/item/box", "icons/item/calm", "icons/item/angel"};
    for (int i = 0; i < 4; ++i) {
        Object& item = p.button(row.ref(), fmt::format("Item{}", i).c_str(), {8.0f + 85 * i, 8}, {78, 48}, cream,
                                [&board, i] { board.itemChosen(i); });
        picture(box(p.engine, item.ref(), "icon", {6, 8}, {32, 32}), p.sprites.find(icons[i]));
        p.board.itemCounts[i] = &label(box(p.engine, item.ref(), "count", {40, 8}, {34, 32}), "", ink, true, 2);
        p.board.itemButtons[i] = item.ref();
    }
    p.board.itemRow = row.ref();
    row.setActive(false);
}

// Called after the seats and the side rows, so that notices, arrow and panels are painted over
// them. They all start hidden.
void buildOverlays(const Parts& p) {
    // Notices take the middle band for a moment, so that they never hide a card.
    Object& notice = box(p.engine, p.root, "BattleNotice", {0, bandY}, {360, 36});
    panel(notice, p.sprites, withAlpha(paper, 0.97f));
    auto& text = label(box(p.engine, notice.ref(), "text", {6, 2}, {348, 32}), "", ink, true);
    text.font = ui::TextFont::smallLabels;
    text.wrap = true;
    p.board.notice = &text;
    notice.setActive(false);

    // showArrow() spreads as many dots as it finds in the list, so this number can change without
    // touching it.
    for (int i = 0; i < 9; ++i) {
        Object& dot = box(p.engine, p.root, "ArrowDot", {0, 0}, {10, 10});
        picture(dot, p.sprites.find("ui/battle/dot"), gold);
        p.board.arrowDots.push_back(dot.ref());
        dot.setActive(false);
    }
    Object& head = box(p.engine, p.root, "ArrowHead", {0, 0}, {24, 24});
    picture(head, p.sprites.find("ui/battle/target"), gold);
    p.board.arrowHead = head.ref();
    head.setActive(false);

    Object& tips = box(p.engine, p.root, "BattleTipsPanel", {10, 140}, {340, 560});
    panel(tips, p.sprites, paper, true);
    auto& tipsText = label(box(p.engine, tips.ref(), "text", {14, 14}, {312, 532}), "", ink);
    tipsText.font = ui::TextFont::smallLabels;
    p.board.tipsText = &tipsText;
    BattleBoard& board = p.board;
    // The whole panel is a button: tapping anywhere on it closes the tips, by the same method that
    // opened them.
    tips.add<ui::Button>().onClick.push_back([&board] { board.tipsPressed(); });
    p.board.tipsPanel = tips.ref();
    tips.setActive(false);

    Object& result = box(p.engine, p.root, "BattleResult", {30, 300}, {300, 200});
    panel(result, p.sprites, paper, true);
    // Does the same as a tap on the felt beside the panel.
    result.add<ui::Button>().onClick.push_back([&board] { board.resultTapped(); });
    auto& resultText = label(box(p.engine, result.ref(), "text", {10, 10}, {280, 180}), "", ink, true, 2);
    resultText.wrap = true;
    p.board.resultText = &resultText;
    p.board.resultPanel = result.ref();
    result.setActive(false);
}

/// The background chooser of battles at one screen: a sample of the table between two arrows, and START.
void buildChooser(const Parts& p) {
    BattleBoard& board = p.board;
    Object& panelObject = box(p.engine, p.root, "BattleChooser", {30, 300}, {300, 200});
    panel(panelObject, p.sprites, paper, true);
    // A small table: its rim, and the felt with two rows of seats on it.
    Object& edge = box(p.engine, panelObject.ref(), "edge", {96, 88}, {108, 88});
    panel(edge, p.sprites, wood);
    // Rim and sample are remembered apart because setBackground() gives each its own colour.
    board.swatchRim = edge.ref();
    Object& sample = box(p.engine, edge.ref(), "sample", {8, 8}, {92, 72});
    panel(sample, p.sprites, felt);
    board.swatch = sample.ref();
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the quotient the row: seat 4 stands in column 1 of
        // row 1, at {34, 38}.
        Object& seat = box(p.engine, sample.ref(), "seat", {8.0f + 26 * (i % 3), 8.0f + 30 * (i / 3)}, {24, 26});
        fill(seat, withAlpha(rgb(0x1B1620), 0.25f));
    }
    Object& previous =
        p.button(panelObject.ref(), "ChooserPrevious", {20, 104}, {64, 56}, cream, [&board] { board.chooserStep(-1); });
    label(box(p.engine, previous.ref(), "label", {0, 0}, {64, 56}), "◀", ink, true, 2);
    Object& next =
        p.button(panelObject.ref(), "ChooserNext", {216, 104}, {64, 56}, cream, [&board] { board.chooserStep(1); });
    label(box(p.engine, next.ref(), "label", {0, 0}, {64, 56}), "▶", ink, true, 2);
    Object& go =
        p.button(panelObject.ref(), "ChooserStart", {70, 16}, {160, 56}, gold, [&board] { board.chooserStart(); });
    board.startText = &label(box(p.engine, go.ref(), "label", {0, 0}, {160, 56}), "", ink, true, 2);
    board.chooser = panelObject.ref();
    // Shown by choose() alone; start() hides it in any case.
    panelObject.setActive(false);
}

/// Holding RUN: the button's press starts the count and its release stops it.
class HoldToRun : public Component, public ui::PointerListener {
public:
    std::function<void(bool)> held;
    ui::PointerEventSet receives() const override {
        // Leaving the button counts as letting go, so a finger that slides off does not go on
        // running away.
        return ui::events(ui::PointerEventType::down, ui::PointerEventType::up, ui::PointerEventType::exit);
    }
    void onPointerDown(const ui::PointerEvent&) override { held(true); }
    void onPointerUp(const ui::PointerEvent&) override { held(false); }
    void onPointerExit(const ui::PointerEvent&) override { held(false); }
};

}  // namespace

BattleBoard& buildBattleBoard(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts) {
    Object& root = engine.scene().create("Battle");
    root.add<ui::Canvas>().sortOrder = 8;
    root.add<ui::Raycaster>();
    auto& whole = root.add<ui::Rect>();
    // Anchors at opposite corners with no extra size make the board as large as its canvas, 360 by
    // 780 at the default size.
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    whole.sizeDelta = {0, 0};
    auto& table = root.add<ui::Image>();
    table.color = felt;
    auto& board = root.add<BattleBoard>();
    // Texts and sprites are kept as plain pointers, so both must live longer than the board.
    board.texts = &texts;
    board.sprites = &sprites;
    board.screen = root.ref();
    board.busy = VariableRef::global("Busy");
    board.turnSide = VariableRef::global("turn");
    board.versus = &buildVersusScreen(engine, sprites, texts);

    // A child of its own holds the shared lists, which keeps them apart from the board's
    // components and ends them together with the battle.
    Object& lists = engine.scene().create("BattleCardLists", root.ref());
    // The lists are made first, because each seat and pile built below receives pointers to them.
    const Parts p{engine, sprites, board, root.ref(), cardLists(lists, board)};
    // From here on the board's fields are bound to the names that the card inputs and the timer
    // read.
    board.cardsBusy = VariableRef::global("cardsBusy");
    board.localSecond = VariableRef::global("IMP2");
    board.selected = VariableRef::global("SELed");
    board.selectedCard = VariableRef::global("SelCard");
    board.selectedPile = VariableRef::global("SelGroupCard");
    board.hasTarget = VariableRef::global("HasTGT");
    board.useInHand = VariableRef::global("Skill");
    board.battleOver = VariableRef::global("GAMEoverCheck");
    // While a card is in hand, the card under the pointer shows whether it is in reach.
    auto& icons = lists.add<battle::CardDraggingIcon>();
    icons.IconON = &boardList(lists, [&board](ObjectRef seat) { board.hoverOn(seat); });
    // This second list serves the card that is itself in hand, with the stroking paw instead of
    // the target mark.
    icons.IconON_nade = &boardList(lists, [&board](ObjectRef seat) { board.pettingOn(seat); });
    icons.IconOFF = &boardList(lists, [&board](ObjectRef) { board.hoverOff(); });
    icons.Busy = VariableRef::global("cardsBusy");
    icons.hint = VariableRef::global("BattleTips");
    icons.HasTGT = VariableRef::global("HasTGT");
    icons.selected = VariableRef::global("SELed");
    icons.selingOBJ = VariableRef::global("SelCard");
    // Made before the seats, so that it lies underneath them as the table's edge.
    Object& rim = box(engine, root.ref(), "Rim", {14, 220}, {332, 416});
    panel(rim, sprites, wood);
    board.rim = rim.ref();
    for (int slot : slotCodes) buildSeat(p, slot);
    buildBand(p);
    buildSideRow(p, 1);
    buildSideRow(p, 2);
    buildTop(p);
    buildBottom(p);
    buildItems(p);
    buildOverlays(p);
    buildChooser(p);
    // Needs the button that buildBottom() made, so it has to come after that call.
    board.runButton->add<HoldToRun>().held = [&board](bool down) { board.holdRun(down); };
    // The finished board stays hidden until choose() or start() shows it.
    root.setActive(false);
    return board;
}

}  // namespace felumora::scene
