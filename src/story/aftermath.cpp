// The end of an NPC battle: the money won or lost, the reward of a win and its bookkeeping, the opponent's
// rest, what a win changes in town, the closing line, and the small routines that the reward lines use.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr int professor = 39;
constexpr int popCat = 130;
constexpr float moneyCap = 9999999;
constexpr float stickerFull = 9;
constexpr float friendMissing = 16;  // below this the rat or the dog friend is not owned yet
constexpr float challengerRest = 180;
constexpr float winnerRest = 30;
constexpr float ratRest = 5;

enum Result { won = 1, lost = 2, brokenOff = 3, draw = 5, ran = 6 };

// Badges 1 to 8, in badge-code order, by the opponent who gives them.
constexpr int badgeGivers[] = {9, 5, 7, 6, 4, 2, 18, 3};

}  // namespace

void GameButtonEvent::setMoney(float amount) {
    setVariable(kane_Float, amount);
}

// Settles the battle by its result: money first, then nanievent, then the closing line. Losing and
// running cost the same money, but only a loss to a challenger starts a rest. A draw leaves the
// money alone, and a broken-off battle returns with no line and nanievent as it was.
void GameButtonEvent::vsNPC_over_check() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const ObjectRef opponent = opponentNPC();
    switch (static_cast<int>(numberOf(battle_result))) {
        case lost:
            if (isChallenger(opponent) && !onCooldown(opponent)) town.AddxBNPC(opponent, challengerRest);
            Plose_okaneX();
            nanievent = 4;
            return texts.NPC_win_serifu();
        case draw:
            if (town.bNPC == 29) setBattlePicture(3);
            nanievent = 3;
            return texts.NPC_tie_serifu();
        case ran:
            Plose_okaneX();
            nanievent = 4;
            return texts.NPC_run_serifu();
        case brokenOff:
            if (town.bNPC == popCat) hide(town.NPC_popcat);
            return;
        case won:
            Pwin_GETokane();
            nanievent = 5;
            // The town changes before the reward is chosen, and the rest comes last. beatChampion
            // lifts the champions' rests here, and winCooldown then leaves champions out, so a
            // beaten champion does not get a new one.
            winChanges();
            GotBadgeCheck();
            winCooldown();
            if (town.bNPC == 12 && ratOrDogToGive())
                texts.NPC_gift_serifu(4);
            else
                texts.NPC_lose_serifu();
            town.X_NPCbattleCountdown = true;  // no rest runs out while the result lines are read
            return;
        default:
            return;
    }
}

// Gives the beaten opponent a rest: 5 for NPC_Rat, 30 for the others. NPC_DIY rests only while
// hasDIY is still zero, and the champions and the professor get none here.
void GameButtonEvent::winCooldown() {
    auto& town = *plym->npcm;
    const ObjectRef opponent = opponentNPC();
    if (!opponent) return;
    const bool champion = opponent == town.NPC_champion_B || opponent == town.NPC_champion_G;
    if (opponent == town.NPC_DIY) {
        if (numberOf(hasDIY) <= 0) town.AddxBNPC(opponent, winnerRest);
    } else if (opponent == town.NPC_Rat) {
        town.AddxBNPC(opponent, ratRest);
    } else if (!champion && !isSlot(town.battle, professor, opponent)) {
        town.AddxBNPC(opponent, winnerRest);
    }
}

// An odd look code means a girl, who is checked for the dog, while a boy is checked for the rat. A
// count of 15 still leaves the friend to give; 16 does not.
bool GameButtonEvent::ratOrDogToGive() const {
    const bool girl = lookCode() % 2 != 0;
    return (!girl && numberOf(hasRat_pawo) < friendMissing) || (girl && numberOf(hasDog_pawo) < friendMissing);
}

// Works out the prize and pays it. With 3 life left, a table prize of 200 and a second playthrough
// it is 3 * 20 + 200 + 300 = 560. The professor pays nothing, and the money is not touched.
void GameButtonEvent::Pwin_GETokane() {
    auto& town = *plym->npcm;
    if (town.bNPC == professor) {
        kane_p = 0;
        return;
    }
    kane_old = numberOf(kane_Float);
    kane_live = numberOf(P1_live);
    // An opponent outside the prize table has a base prize of 0, but the life and playthrough
    // parts are still paid.
    const bool priced = town.bNPC >= 0 && town.bNPC < static_cast<int>(town.NPCprize.size());
    kane_x = priced ? static_cast<float>(town.NPCprize[town.bNPC]) : 0;
    if (std::ranges::find(town.randomCard_dNPC, town.bNPC) != town.randomCard_dNPC.end()) {
        // Opponents with a random deck pay more the more kinds of friend the player owns.
        for (const VariableRef* kind : {&town.hasF, &town.hasD, &town.hasEsp, &town.hasSTR})
            if (numberOf(*kind) > 0) kane_x += 50;
        // With all nine kinds owned the extra comes to 200 + 100 + 150 + 100 = 550.
        if (numberOf(town.hasRob) > 0) kane_x += 100;
        for (const VariableRef* kind : {&town.hasMSTa, &town.hasMSTf, &town.hasMSTd})
            if (numberOf(*kind) > 0) kane_x += 50;
        if (numberOf(town.hasMSTe) > 0) kane_x += 100;
    }
    const float playthrough = numberOf(syuume);
    // The first playthrough adds nothing, the second 300 and the third 600.
    if (playthrough > 1) kane_x += (playthrough - 1) * 300;
    kane_p = kane_live * 20 + kane_x;
    kane_go = kane_p + kane_old;
    // Only the stored money is capped; kane_p and kane_go keep the full sums. The cap is below
    // 2^24, so a float still holds every whole amount up to it exactly.
    setMoney(kane_go >= moneyCap ? moneyCap : kane_go);  // the prize line still shows the whole prize
}

void GameButtonEvent::Plose_okaneX() {
    auto& town = *plym->npcm;
    // Cleared before the exceptions, so that kane_x reads as no loss after the professor, or after
    // one of the elite four when challengeticket is set.
    kane_x = 0;
    if (town.bNPC == professor) return;
    const bool eliteFour = inList(town.shitennou, opponentNPC());
    if (!eliteFour || !flag(challengeticket)) Plose_okaneX_ok();
}

// Takes a fifth of the money from 100 upwards, and everything below that. With 1012 the loss is
// 202 and 810 stays; with 100 it is 20, but with 99 it is all 99. With no money it returns early
// and kane_x keeps the 0 set by Plose_okaneX.
void GameButtonEvent::Plose_okaneX_ok() {
    const float money = numberOf(kane_Float);
    kane_old = money;
    if (money <= 0) return;
    const float loss = money >= 100 ? std::nearbyint(money / 5) : money;  // halves go to the even neighbour
    kane_x = loss;
    kane_go = money - loss;
    setMoney(kane_go);
}

// An index outside hasTS reads as full. The gift code offers only stickers that are not full, so
// such an index is never passed on to takeSticker.
float GameButtonEvent::stickerValue(int index) const {
    return index >= 0 && index < static_cast<int>(hasTS.size()) ? numberOf(hasTS[index]) : stickerFull;
}

// Raises one sticker and records it as reward 17. The index must be inside hasTS, which callers
// make sure of by testing stickerValue first. The gain stops at full, so 8 plus 3 gives 9.
void GameButtonEvent::takeSticker(int index, float gain) {
    const float value = std::min(stickerValue(index) + gain, stickerFull);
    setVariable(hasTS[index], value);
    gotTs = index;
    getTs = value;
    getBadges = 17;
}

// One sticker drawn from those of the range that are not full yet.
bool GameButtonEvent::giveStickerFromList(int first, int last, float gain) {
    std::vector<int> open;
    for (int i = first; i <= last; ++i)
        if (stickerValue(i) < stickerFull) open.push_back(i);
    // Can_getTs tells whether the range had anything left to give. When it had not, getBadges
    // keeps the 0 that GotBadgeCheck set.
    Can_getTs = !open.empty();
    if (open.empty()) return false;
    takeSticker(open[engine().random().range(0, static_cast<int>(open.size()))], gain);
    return true;
}

// Awards the badge of this opponent once. The place in badgeGivers is the place in the code
// string: opponent 7 stands third, so badge 3 turns the third character from 0 to 1. Needs
// BadgesCODE_check freshly read by GotBadgeCheck.
bool GameButtonEvent::giveBadge() {
    const int code = plym->npcm->bNPC;
    const auto giver = std::ranges::find(badgeGivers, code);
    if (giver == std::end(badgeGivers)) return false;
    const int badge = static_cast<int>(giver - std::begin(badgeGivers)) + 1;
    const auto place = static_cast<std::size_t>(badge - 1);
    // A badge already owned, or a code string too short to hold it, returns false, so the win can
    // still earn one of the later rewards.
    if (place >= BadgesCODE_check.size() || BadgesCODE_check[place] != '0') return false;
    BadgesCODE_check[place] = '1';
    // Stored before the call below, because GotBadgeCheck_ON_4tnF reads the variable again and
    // would otherwise miss the eighth badge.
    setVariable(BadgesCODE, BadgesCODE_check);
    getBadges = badge;
    GotBadgeCheck_ON_4tnF();
    return true;
}

// Each teacher's skill is given on the first win that finds it missing. After that the row is
// skipped and the later rewards get their turn.
bool GameButtonEvent::giveSkill() {
    const int code = plym->npcm->bNPC;
    struct Teacher {
        int opponent;
        VariableRef GameButtonEvent::*skill;
        int reward;
    };
    static constexpr Teacher teachers[] = {{14, &GameButtonEvent::hasSkill_2, 9},
                                           {19, &GameButtonEvent::hasSkill_3, 10},
                                           {13, &GameButtonEvent::hasSkill_5, 11},
                                           {16, &GameButtonEvent::hasSkill_8, 12}};
    for (const auto& teacher : teachers) {
        if (code != teacher.opponent || flag(this->*teacher.skill)) continue;
        getBadges = teacher.reward;
        setVariable(this->*teacher.skill, true);
        return true;
    }
    return false;
}

// The first matching line wins, so opponent 24 gives sticker 9 until it is full and only then
// sticker 13. Opponents 13 and 24 give stickers only once skill 5 is owned. Opponent 35 draws from
// stickers 10 to 12.
bool GameButtonEvent::giveTypeSticker() {
    const int code = plym->npcm->bNPC;
    const bool skill5 = flag(hasSkill_5);
    int sticker = -1;
    if (code == 13 && skill5 && stickerValue(13) < stickerFull)
        sticker = 13;
    else if (code == 24 && skill5 && stickerValue(9) < stickerFull)
        sticker = 9;
    else if (code == 24 && skill5 && stickerValue(13) < stickerFull)
        sticker = 13;
    else if (code == 33 && stickerValue(14) < stickerFull)
        sticker = 14;
    else if (code == 31 && stickerValue(8) < stickerFull)
        sticker = 8;
    if (sticker >= 0) {
        takeSticker(sticker, 1);
        return true;
    }
    return code == 35 && giveStickerFromList(10, 12, 1);
}

// Picks at most one reward for a win; the order of the tests is their priority. getBadges carries
// the choice to the message, with 0 for none. Beating opponent 13 first teaches skill 5 and
// returns, so the sticker from the same opponent has to wait for a later win.
void GameButtonEvent::GotBadgeCheck() {
    const int code = plym->npcm->bNPC;
    const auto badges = BadgesCODE.Read(engine());
    // An unreadable badge code becomes an empty string, for which giveBadge gives no badge.
    BadgesCODE_check = badges ? asText(*badges) : std::string();
    getBadges = 0;
    if (giveBadge()) return;
    if (code == 30 && !flag(canBUY)) {
        getBadges = 15;
        setVariable(canBUY, true);
        return;
    }
    if (giveSkill()) return;
    const bool studio = numberOf(hasDIY) > 0;
    if (code == 34 && !studio) {
        getBadges = 14;  // the studio itself is unlocked by the reward's scene lists
        return;
    }
    // This branch ends the check even when stickers 0 to 7 are all full, so opponent 17 does not
    // fall through to the rewards below once the studio is owned.
    if (code == 17 && studio) {
        giveStickerFromList(0, 7, 3);
        return;
    }
    if (code == 12 && ratOrDogToGive()) {
        getBadges = 16;
        return;
    }
    if (numberOf(CheckCanGetpawo) > 0) {
        getBadges = 18;
        return;
    }
    if (studio) giveTypeSticker();
}

void GameButtonEvent::GotBadgeCheck_ON_4tnF() {
    plym->npcm->checkNPCobjOFFON_DIY();
    const auto badges = BadgesCODE.Read(engine());
    // Opens the elite four's chain at stage 1 when all eight badges are owned. The test for less
    // than 1 keeps a chain already at a later stage from falling back.
    if (badges && asText(*badges) == "11111111" && numberOf(OBJ4tn_ON) < 1) setVariable(OBJ4tn_ON, 1.0f);
}

// A missing picture or an index outside the list leaves the current sprite in place.
void GameButtonEvent::setBattlePicture(int index) {
    auto* picture = BattleNPC_IMG.get();
    if (picture && index >= 0 && index < static_cast<int>(BattleOverChange_IMG.size()))
        picture->sprite = BattleOverChange_IMG[index];
}

void GameButtonEvent::setController(const ComponentRef<Animator>& animator, const ControllerRef& controller) {
    if (auto* target = animator.get()) target->setController(controller);
}

void GameButtonEvent::hideDoor(int index) {
    const auto& doors = plym->npcm->DoorX_4tn;
    if (index < static_cast<int>(doors.size()) && shown(doors[index])) hide(doors[index]);
}

// Only ever raises the stage, so beating opponent 21 again at stage 4 does not undo progress. The
// chain runs 21, 11, 10, 20: each win hides the next door, 0 to 3, and the stage climbs from 2 to
// 5.
void GameButtonEvent::raiseStage(int stage) {
    if (numberOf(OBJ4tn_ON) < static_cast<float>(stage)) setVariable(OBJ4tn_ON, static_cast<float>(stage));
}

// The champion's defeat opens the elite four's chain again from its first door.
void GameButtonEvent::beatChampion() {
    auto& town = *plym->npcm;
    standBefore(town.Dnpc_obj, 1.07f);
    setPlayerFloat("X", 0);
    setPlayerFloat("Y", 1);
    town.DialogueFX_OFF();
    // Puts opponent 20 back to the look from before the defeat and clears the mark, so that the
    // next win in winChanges can change it again.
    NPCloseChange[1] = false;
    setController(NPC20_animator, NPC20_animt);
    hide(town.NPC_champion_B);
    hide(town.NPC_champion_G);
    // The rests are lifted for the four as well as both champions, so that no old rest holds up
    // the new round.
    for (ObjectRef resting :
         {town.NPC_4t_F, town.NPC_4t_M, town.NPC_4t_E, town.NPC_4t_S, town.NPC_champion_B, town.NPC_champion_G})
        town.Remove_xBNPC(resting);
    for (ObjectRef door : town.DoorX_4tn)
        if (door) door->setActive(true);
    // Written directly, because raiseStage would refuse to go down from 5 to 1.
    setVariable(OBJ4tn_ON, 1.0f);
}

void GameButtonEvent::winChanges() {
    auto& town = *plym->npcm;
    switch (town.bNPC) {
        case 6:
            return setBattlePicture(1);
        case 7:
            NPCloseChange[0] = true;
            setBattlePicture(0);
            return setController(NPC7_animator, NPC7_animt_L);
        case 10:
            hideDoor(2);
            return raiseStage(4);
        case 11:
            hideDoor(1);
            return raiseStage(3);
        case 15:
            return setBattlePicture(2);
        case 20: {
            if (!NPCloseChange[1]) {
                NPCloseChange[1] = true;
                setController(NPC20_animator, NPC20_animt_L);
            }
            if (auto* picture = BattleNPC_IMG.get(); picture && picture->sprite != BattleOverChange_IMG[5])
                setBattlePicture(5);
            hideDoor(3);
            // At stage 5 the champion has already been brought out, so a repeated win leaves both
            // champion objects as they are.
            if (numberOf(OBJ4tn_ON) >= 5) return;
            hide(town.NPC_champion_B);
            hide(town.NPC_champion_G);
            setVariable(OBJ4tn_ON, 5.0f);
            town.exit_door_X_4tn();
            // The champion is the other of the two: a girl meets the boy, a boy the girl.
            const ObjectRef champion = lookCode() % 2 != 0 ? town.NPC_champion_B : town.NPC_champion_G;
            if (champion) champion->setActive(true);
            return;
        }
        case 21:
            hideDoor(0);
            return raiseStage(2);
        case 22:
        case 23:
            return beatChampion();
        case 24:
            setBattlePicture(4);
            return setController(NPC24_animator, NPC24_animt_L);
        case 29:
            return setBattlePicture(3);
        default:
            return;
    }
}

// gotTs belongs to a sticker reward: takeSticker writes it together with reward 17, and for the
// other rewards it may still hold an older sticker.
void GameButtonEvent::GotBadgeMSG() {
    plym->mymsg->VS_NPC_gotBadge(getBadges, gotTs);
}

FrameRoutine GameButtonEvent::GO_wingetNewPAWO() {
    co_await seconds(0.01f);
    NPC_ChangeDir();
    nanievent = 103;
    // getBadges is read after the wait, not when the routine starts, so the reward must not be
    // changed in between.
    plym->mymsg->VS_NPC_getNewpawo(getBadges);
}

FrameRoutine GameButtonEvent::PcanTouchNora_wait_ON(float wait) {
    co_await seconds(wait);
    if (plym->Pnora) plym->Pnora->setActive(true);
}

// Notes the old and new amounts at once but leaves the stored money to the routine, which brings
// it down over wait seconds. Nothing here stops at zero, so the caller has to know that the money
// covers the amount.
void GameButtonEvent::XmyKane_go(float amount, float wait) {
    const float money = numberOf(kane_Float);
    kane_old = money;
    kane_go = money - amount;
    startRoutine(SmoothMyKane(money, money - amount, wait));
}

// The money display counts to its new value; every whole step on the way is written, so whatever shows the
// money counts along.
FrameRoutine GameButtonEvent::SmoothMyKane(float start, float target, float wait) {
    float elapsed = 0;
    float shownValue = std::trunc(start);
    while (elapsed < wait) {
        elapsed += engine().clock().deltaTime();
        // Going from 1000 to 800 over 2 seconds, the frame at 0.5 seconds writes 950. The ratio is
        // held at 1, so the last pass lands on the target even when the frame runs past the wait.
        const float value = std::floor(start + (target - start) * std::min(elapsed / wait, 1.0f));
        // Frames that round to the same whole amount write nothing.
        if (value != shownValue) {
            shownValue = value;
            setMoney(value);
        }
        co_await nextFrame();
    }
}

}  // namespace felumora
