/*
 * Script actions that prepare a battle and the player around it. Two of them turn the opponent
 * code held by `npcm` into a list to run or a picture to show, one picks a value for the other
 * side from the player's own code, one splits an amount of money, and the rest act on the player's
 * movement component. Each action finishes within its single call, and they share no state except
 * the scene objects and variables they are pointed at.
 */
#include "battle/opponent_setup.h"

#include <algorithm>

#include "common/log.h"
#include "common/numbers.h"
#include "platform/engine/engine.h"

namespace felumora::battle {
namespace {

/// The entry at `index`, or nothing when the index lies outside the table.
template <class Item>
const Item* entryAt(const std::vector<Item>& items, int index) {
    return validIndex(items, index) ? &items[index] : nullptr;
}

// An unset or missing list is skipped silently, so callers need no check of their own.
void run(const ComponentRef<ActionList>& list, ObjectRef target = {}) {
    if (ActionList* found = list.get()) found->Run(target, {});
}

}  // namespace

bool ActionNPCcodeExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    if (!npcm) return false;
    const int code = npcm->bNPC;
    bcode = static_cast<float>(code);
    if (code == 0) return false;
    if (code == noOpponent) return true;
    // Stray cats count from firstStrayCat, but ordinary opponents use the code itself as the
    // index. A code without an entry runs nothing and still returns true; only code 0 or a missing
    // `npcm` returns false.
    const auto* entry = code > noOpponent ? entryAt(NEKOblist, code - firstStrayCat) : entryAt(NPCblist, code);
    if (entry) run(*entry, target);
    return true;
}

bool ActionNpcNoraBattleIMG::RunInstant(ObjectRef, ActionList&, int) {
    if (!npcm) return false;
    bcode = npcm->bNPC;
    // Both pictures and both sprite lists must be present, even though a single call uses just one
    // pair.
    if (bcode < 2 || !NPCIMG || !NEKOIMG || NPCIMG_list.empty() || NEKOIMG_list.empty()) return false;
    if (bcode >= firstStrayCat) {
        if (const auto* sprite = entryAt(NEKOIMG_list, bcode - firstStrayCat)) {
            NEKOIMG->sprite = *sprite;
            run(nora_go_act);
        }
    } else if (bcode < noOpponent) {
        // The sprite list starts at code 2, so code 5 takes entry 3, unlike NPCblist above, which
        // is indexed by the code itself. The follow-up list runs only if a sprite was found.
        if (const auto* sprite = entryAt(NPCIMG_list, bcode - 2)) {
            NPCIMG->sprite = *sprite;
            run(bcode == 20 ? npc_oppdir_go_act : npc_go_act);
        }
    }
    return true;
}

// Returns the first number in the candidate list that is not already held: with 3, 5, 7 on offer
// and 3, 5 held, it gives 7. Entries that are not numbers are skipped on both sides, because
// std::get would throw on them.
std::optional<float> ActionPfukucheckV2V::newCandidate(ObjectRef target) const {
    const ListVariable* has = MyhasFloat.find(engine(), target);
    const ListVariable* candidates = fuku2_Float_list.find(engine(), target);
    if (!has || !candidates) return std::nullopt;
    const auto isNumber = [](const Value& value) { return kindOf(value) == ValueKind::number; };
    for (const Value& candidate : candidates->items()) {
        if (!isNumber(candidate)) continue;
        const bool had = std::any_of(has->items().begin(), has->items().end(), [&](const Value& held) {
            return isNumber(held) && std::get<float>(held) == std::get<float>(candidate);
        });
        if (!had) return std::get<float>(candidate);
    }
    return std::nullopt;
}

bool ActionPfukucheckV2V::RunInstant(ObjectRef target, ActionList&, int) {
    fuku = PlayerFukuCODE.get(engine(), target);
    // A pointer, so that only the source finally chosen is evaluated.
    const NumberSource* chosen = &Fuku1_AFloat;
    // Below 2 there is no roll and Fuku1_AFloat is used. From 2 to under 4, a roll of 3 picks
    // Fuku1_AFloat and a roll of 4 picks Fuku2_AFloat. From 4 on, Fuku2_AFloat is the default, and
    // a roll of 7 or more tries for a new candidate first.
    if (fuku >= 2) {
        fuku2random = engine().random().range(1, 11);
        if (fuku < 4) {
            chosen = fuku2random <= 3 ? &Fuku1_AFloat : &Fuku2_AFloat;
        } else {
            chosen = &Fuku2_AFloat;
            if (fuku2random >= 7)
                if (const auto fresh = newCandidate(target)) {
                    log::info("new NORA go: {}", *fresh);
                    source = *fresh;
                    BFloat.Write(engine(), source, target);
                    return true;
                }
        }
    }
    // Also reached when a high roll found no new candidate, so BFloat is written in every case.
    source = chosen->get(engine(), target);
    BFloat.Write(engine(), source, target);
    return true;
}

bool ActionMyokaneX::RunInstant(ObjectRef target, ActionList&, int) {
    const auto money = kane_Float.Read(engine());
    if (!money || kindOf(*money) != ValueKind::number) return true;
    kane_old = std::get<float>(*money);
    // Halves round to the even neighbour, so 5 splits into 2 and 3, and 7 into 4 and 3. An amount
    // of 1 would round to 0, hence its own case. The rest is found by subtraction, so the two
    // parts add up to the old amount.
    kane_x = kane_old == 1 ? 1 : roundEven(kane_old * 0.5f);
    kane_go = kane_old - kane_x;
    kane_X_Float.Write(engine(), kane_x, target);
    kane_Float.Write(engine(), kane_go, target);
    return true;
}

// Puts the speed back to Speed_w whichever way `move` is set, whereas ActionPlayerCanMove leaves
// speed and canO alone. Without a player it does nothing and still returns true.
bool ActionPlayeSwitch::RunInstant(ObjectRef, ActionList&, int) {
    if (PlayerMovement* player = playerm.get()) {
        player->canmove = move;
        player->canO = O;
        player->moveSpeed = player->Speed_w;
    }
    return true;
}

bool ActionPlayerCanMove::RunInstant(ObjectRef, ActionList&, int) {
    if (PlayerMovement* player = playerm.get()) player->canmove = move;
    return true;
}

bool ActionPlayerdoor::RunInstant(ObjectRef, ActionList&, int) {
    if (PlayerMovement* player = playerm.get()) player->door = door;
    return true;
}

bool ActionPlayerCanRun::RunInstant(ObjectRef, ActionList&, int) {
    if (const PlayerMovement* player = playerm.get())
        log::info("{}", asNumber(player->map.Read(engine()).value_or(Value{})));
    return true;
}

}  // namespace felumora::battle
