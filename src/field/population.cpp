// Who stands in town: battle cooldowns, the rotating NPCs that come and go around the player, and the story
// props that follow progress.

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "common/log.h"
#include "field/npc_manager.h"
#include "field/npc_walker.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

using town::active;
using town::holds;
using town::show;
using town::slot;

namespace {

constexpr const char* allBadges = "11111111";

// Battle-roster slots that the rotation treats apart.
constexpr int tradGirl = 32;

bool badgeAt(const std::string& code, std::size_t index) {
    return code.size() > index && code[index] == '1';
}

}  // namespace

// ---- Battle cooldowns ----

void NPCmanager::AddxBNPC(ObjectRef npc, float seconds) {
    // A second cooldown never renews the first: an NPC that challenged on sight keeps its long rest.
    if (!npc || holds(battle_X, npc)) return;
    battle_X.push_back(npc);
    countdownTimers[npc] = seconds;
}

void NPCmanager::Remove_xBNPC(ObjectRef npc) {
    if (holds(battle_X, npc)) {
        std::erase(battle_X, npc);
        countdownTimers.erase(npc);
    }
    if (npc && npc == slot(battle, 24) && gbm && gbm->NPC24_animator)
        gbm->NPC24_animator->setController(gbm->NPC24_animt);
}

void NPCmanager::countDownCooldowns(float seconds) {
    const glm::vec2 player(playerPosition());
    // Collected first, so the list is not changed while it is walked.
    std::vector<ObjectRef> released;
    for (const ObjectRef npc : battle_X) {
        float& left = countdownTimers[npc];
        left -= seconds;
        if (left > 0 || !npc) continue;
        // Nobody turns ready to battle again right under the player's nose.
        if (glm::distance(glm::vec2(npc->position()), player) <= 9) continue;
        if (holds(challenge, npc) || holds(shitennou, npc) || holds(eliteNPC, npc)) continue;
        released.push_back(npc);
    }
    for (const ObjectRef npc : released) Remove_xBNPC(npc);
}

void NPCmanager::Clear_battle_X() {
    std::erase_if(battle_X, [&](ObjectRef npc) {
        if (holds(challenge, npc) || holds(shitennou, npc) || holds(eliteNPC, npc)) return false;
        countdownTimers.erase(npc);
        return true;
    });
}

void NPCmanager::Clear_battle_X_4tn() {
    const std::array members{NPC_4t_F, NPC_4t_M, NPC_4t_E, NPC_4t_S};
    std::erase_if(battle_X, [&](ObjectRef npc) {
        if (!holds(shitennou, npc) && std::ranges::find(members, npc) == members.end()) return false;
        countdownTimers.erase(npc);
        return true;
    });
}

// ---- Showing an NPC ----

void NPCmanager::runShowTimer(float seconds) {
    if (hideNPC.empty() || Ngo || randomNPC) return;
    if (goTimer < 5) goTimer += seconds;
    if (goTimer >= 4) {
        Ngo = true;
        goTimer = 0;
        NPC_go();
    }
}

void NPCmanager::NPC_go() {
    if (!Ngo) return;
    if (!gbm || hideNPC.empty()) {
        Ngo = false;
        return;
    }
    hasMSTDIYtsALL = stickerValue(10) + stickerValue(11) + stickerValue(12);
    NPCgoSETxyz = false;
    countBadges();
    randomNPC = chooseNPC();
    if (!randomNPC || !admitNPC(randomNPC)) {
        // Not today: the next try waits the whole show time again.
        randomNPC = {};
        Ngo = false;
        return;
    }
    NPC_goOK();
}

ObjectRef NPCmanager::chooseNPC() {
    // Progress sends some NPCs out first: the ones who teach a beginner, then the rat or dog friend and the
    // DIY helpers once they have something to give.
    const auto hidden = [&](ObjectRef npc) { return npc && holds(hideNPC, npc); };
    const int badges = badgesHas;
    const bool tradGirlMet = asBool(VSagain_TradGirl.Read(engine(), objectRef()).value_or(Value(false)));
    if (badges < 2 && hidden(slot(battle, tradGirl)) && !tradGirlMet) {
        NPCgoSETxyz = true;
        return slot(battle, tradGirl);
    }
    for (const int beginnerHelper : {25, 26})
        if (badges < 3 && hidden(slot(battle, beginnerHelper))) return slot(battle, beginnerHelper);
    const bool boy = (lookCode() & 1) == 0;
    const bool friendMissing =
        (storyValue(gbm->hasRat_pawo) < 16 && boy) || (storyValue(gbm->hasDog_pawo) < 16 && !boy);
    if (badges > 3 && hidden(NPC_Rat) && friendMissing) {
        NPCgoSETxyz = true;
        return NPC_Rat;
    }
    const bool diy = storyValue(gbm->hasDIY) > 0;
    if (diy && stickerValue(8) < 1 && hidden(NPC_Doomer)) return NPC_Doomer;
    if (badges > 3 && diy && hasMSTDIYtsALL < 1 && hidden(NPC_DoomerGirl)) return NPC_DoomerGirl;
    return engine().random().pick(hideNPC);
}

bool NPCmanager::admitNPC(ObjectRef npc) {
    if (npc == NPC_Rat) return badgesHas > 3;
    if (npc == NPC_tora) {
        if (storyValue(gbm->hasSkill_2) <= 0) return false;
        NPCgoSETxyz = true;
        return true;
    }
    if (holds(NPC_canDIY, npc)) return storyValue(gbm->hasDIY) > 0 && (npc != NPC_DoomerGirl || badgesHas > 3);
    if (npc == slot(battle, 8)) return badgeAt(MyBadgesCODE, 5);
    if (npc == slot(battle, 17) || npc == slot(battle, 29) || npc == slot(battle, 38)) {
        if (engine().random().range(0, 100) % 2 == 0) NPCgoSETxyz = true;
        return true;
    }
    return true;
}

ObjectRef NPCmanager::fixedSpawnPoint(ObjectRef npc) const {
    if (npc == NPC_Rat) {
        const glm::vec3 player = playerPosition();
        for (const ObjectRef point : {setxyz_park, setxyz_TORA, setxyz_gc})
            if (point && glm::distance(point->position(), player) > 9) return point;
        return setxyz_park;
    }
    if (npc == NPC_tora || npc == slot(battle, 38)) return setxyz_TORA;
    if (npc == slot(battle, 17) || npc == slot(battle, 29)) return setxyz_gc;
    return setxyz_park;
}

void NPCmanager::NPC_goOK() {
    NoNPCgo = false;
    const ObjectRef npc = randomNPC;
    if (NPCgoSETxyz) {
        const ObjectRef point = fixedSpawnPoint(npc);
        randomXYZ = point ? point->position() : lastRandomXYZ;
    } else {
        // Not the same corner twice running, as far as ten draws allow.
        randomXYZ = lastRandomXYZ;
        for (attempts = 0; attempts < maxAttempts && !NPCXYZobj.empty();) {
            ++attempts;
            const ObjectRef point = engine().random().pick(NPCXYZobj);
            if (point) randomXYZ = point->position();
            if (randomXYZ != lastRandomXYZ) break;
        }
        lastRandomXYZ = randomXYZ;
    }
    distanceToPlayer = glm::distance(randomXYZ, playerPosition());
    if (!npc || crowded(randomXYZ, 5, true) || distanceToPlayer <= 9 || holds(goNPC, npc) || !holds(hideNPC, npc)) {
        // A full show timer, so another choice is made on the next frame.
        NoNPCgo = true;
        goTimer = 6;
        randomNPC = {};
        Ngo = false;
        return;
    }
    std::erase(hideNPC, npc);
    goNPC.push_back(npc);
    npc->setPosition(randomXYZ);
    log::info("NPC go:{}", npc->name());
    swapProps(npc, true);
    rollNoChallenge(npc);
    npc->setActive(true);
    randomNPC = {};
    Ngo = false;
}

void NPCmanager::swapProps(ObjectRef npc, bool standing) {
    // Some NPCs stand where a prop or another NPC is: that one steps aside while they are out.
    if (npc == NPC_tora) {
        show(slot(NPC_NOb, 0), !standing);
        return;
    }
    if (npc == slot(battle, 8)) {
        show(slot(battle, 2), !standing);
        return;
    }
    constexpr std::array<std::pair<int, int>, 4> pairs{{{1, 17}, {2, 27}, {3, 29}, {4, 38}}};
    for (const auto& [pair, rosterSlot] : pairs)
        if (npc == slot(battle, rosterSlot)) {
            show(slot(NPC_NOb, pair), !standing);
            show(slot(NPC_gob_obj, pair), standing);
        }
}

void NPCmanager::rollNoChallenge(ObjectRef npc) {
    NPC* walker = npc->get<NPC>();
    if (!walker) return;
    gogonpc_npc = walker;
    walker->stopchallenge = false;
    if (MyBadgesCODE == allBadges || npc == NPC_Rat || npc == slot(battle, tradGirl)) return;
    // Early in the game most NPCs leave the player alone; after the first badges a few still do.
    const bool earlyBadge = MyBadgesCODE.substr(0, 4).find('1') != std::string::npos;
    const int roll = engine().random().range(0, 10);
    if (earlyBadge) {
        if (roll >= 8) {
            walker->stopchallenge = true;
            AddxBNPC(npc, 180);
        } else if (roll % 2 == 0) {
            walker->stopchallenge = true;
        }
    } else if (roll % 2 == 0) {
        walker->stopchallenge = true;
        AddxBNPC(npc, 180);
    }
}

// ---- Hiding an NPC ----

void NPCmanager::runHideTimer(float seconds) {
    if (goNPC.empty() || Nhide || randomNPC_hide) return;
    // The more NPCs stand, the sooner one leaves.
    hideTimerOK = 20.0f - static_cast<float>(goNPC.size());
    if (hideTimer <= hideTimerOK) hideTimer += seconds;
    if (hideTimer > hideTimerOK) {
        Nhide = true;
        hideTimer = 0;
        NPC_hide();
    }
}

void NPCmanager::NPC_hide() {
    if (!Nhide) return;
    if (!goNPC.empty()) {
        randomNPC_hide = goNPC.front();
        const ObjectRef npc = randomNPC_hide;
        if (npc && npc->activeSelf() && glm::distance(npc->position(), playerPosition()) > 13) {
            goNPC.erase(goNPC.begin());
            hideNPC.push_back(npc);
            takeOffMap(npc, "NPC hide:");
        } else if (goNPC.size() > 1) {
            // Nobody vanishes in sight of the player: try the next oldest on the next frame.
            std::rotate(goNPC.begin(), goNPC.begin() + 1, goNPC.end());
            hideTimer = 20;
        }
    }
    randomNPC_hide = {};
    Nhide = false;
}

void NPCmanager::takeOffMap(ObjectRef npc, const char* logLine) {
    log::info("{}{}", logLine, npc->name());
    npc->setActive(false);
    swapProps(npc, false);
    Remove_xBNPC(npc);
}

void NPCmanager::NPC_hide_All() {
    placeTeacher(false);
    show(NPC_DIY, false);
    show(slot(battle, 19), false);
    if (gbm && gbm->NPC24_animator) gbm->NPC24_animator->setController(gbm->NPC24_animt);
    for (const ObjectRef npc : std::vector<ObjectRef>(goNPC)) {
        hideNPC.push_back(npc);
        if (npc) takeOffMap(npc, "NPCAll_hide:");
    }
    goNPC.clear();
    battle_X.clear();
    countdownTimers.clear();
    for (const ObjectRef door : exit_doorX_4tn) show(door, true);
    show(slot(NPC_NOb, 0), true);
    show(slot(battle, 2), true);
    for (int pair = 1; pair <= 4; ++pair) {
        show(slot(NPC_NOb, pair), true);
        show(slot(NPC_gob_obj, pair), false);
    }
}

// ---- Story props ----

void NPCmanager::checkNPCobjOFFON() {
    exit_door_X_4tn();
    checkYMCAevent_move_maid();
    pickUP_OFFON_skillD();
    checkNPCobjOFFON_DIY();
    placeTeacher(gbm && storyValue(gbm->hasSkill_D) > 0);
    show(NPC_popcat, asBool(popcatGO.Read(engine(), objectRef()).value_or(Value(false))));
    const int stage = gbm ? floorToInt(storyValue(gbm->OBJ4tn_ON)) : 0;
    if (stage > 4 && gbm) {
        gbm->NPCloseChange[1] = true;
        if (gbm->NPC20_animator) gbm->NPC20_animator->setController(gbm->NPC20_animt_L);
    }
    switchEliteFour(stage);
}

void NPCmanager::placeTeacher(bool skillD) {
    // The skill-D teacher moves to the shrine once the skill is taught, and looks the part.
    if (gbm && gbm->Chad_img) gbm->Chad_img->sprite = skillD ? gbm->Chad_img_1 : gbm->Chad_img_0;
    Object* teacher = slot(npc, 17).get();
    if (!teacher) return;
    if (Object* post = (skillD ? teacherAfter : teacherBefore).get()) {
        teacher->setParent(post->parent());
        teacher->setPosition(post->position());
        return;
    }
    teacher->local.position = skillD ? glm::vec3(3.5f, 13.72f, 0) : glm::vec3(6.98f, 4.3f, 0);
}

void NPCmanager::switchEliteFour(int stage) {
    const auto closeDoors = [&](int closed) {
        for (int i = 0; i < static_cast<int>(DoorX_4tn.size()); ++i) show(DoorX_4tn[i], i >= closed);
    };
    const auto showChampion = [&](bool girl, bool boy) {
        show(NPC_champion_B, girl);
        show(NPC_champion_G, boy);
    };
    if (stage == 0 || badgeCode() != allBadges) {
        // The hall is open only to a player with every badge; anything else starts it over.
        if (stage != 0 && gbm) gbm->OBJ4tn_ON.Write(engine(), number(0), gbm->objectRef());
        closeDoors(0);
        showChampion(false, false);
        return;
    }
    const std::array members{NPC_4t_F, NPC_4t_M, NPC_4t_E, NPC_4t_S};
    if (stage >= 1 && stage <= 4) {
        // Each beaten member rests a while and the door behind them stays open.
        for (int beaten = 0; beaten < stage - 1; ++beaten) AddxBNPC(members[beaten], 60);
        closeDoors(stage - 1);
    } else if (stage == 5) {
        for (const ObjectRef member : members) AddxBNPC(member, 60);
        closeDoors(static_cast<int>(DoorX_4tn.size()));
        const bool boy = (lookCode() & 1) == 0;
        showChampion(!boy, boy);
    }
}

void NPCmanager::exit_door_X_4tn() {
    const bool championDone = gbm && storyValue(gbm->OBJ4tn_ON) >= 5;
    for (const ObjectRef door : exit_doorX_4tn) show(door, !championDone);
}

void NPCmanager::checkYMCAevent_move_maid() {
    Object* maid = slot(npc, 12).get();
    if (!maid) return;
    const float stage = ownValue(ymcaevent);
    const auto moveTo = [&](ObjectRef area, glm::vec3 at) {
        maid->setParent(area);
        maid->local.position = at;
    };
    if (stage > 0 && slot(mapobjs, 9))
        moveTo(slot(mapobjs, 9), {-2.5f, -2.1f, 0});
    else if (stage <= 0 && slot(mapobjs, 1))
        moveTo(slot(mapobjs, 1), {6.211f, 0.668f, 0});
}

void NPCmanager::pickUP_OFFON_skillD() {
    // With the skill learnt every fragment is gone; without it, only the ones already picked up.
    const bool skillD = gbm && storyValue(gbm->hasSkill_D) > 0;
    for (int i = 0; i < static_cast<int>(map_eventOBJ_pickup.size()); ++i) {
        const bool picked =
            validIndex(skillD_pickup, i) && asBool(skillD_pickup[i].Read(engine(), objectRef()).value_or(Value()));
        if (skillD || picked) show(map_eventOBJ_pickup[i], false);
    }
}

void NPCmanager::checkNPCobjOFFON_DIY() {
    countBadges();
    show(slot(battle, 19), badgeAt(MyBadgesCODE, 5));
    show(NPC_DIY, badgesHas >= 2);
}

}  // namespace felumora
