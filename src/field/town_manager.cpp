// The town manager's frame: what runs each frame and when, what it reads of the player and of progress,
// the badge icons and the battle portrait.

#include <algorithm>

#include <glm/geometric.hpp>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

using town::active;

namespace {

// Opponents whose portrait faces the other way on the versus screen.
constexpr auto facingBack = std::to_array({20, 30, 33, 34, 39});

}  // namespace

// Each choosing step runs before the step that finishes its work, so a cat chosen in this frame
// starts its second wait at once.
void NPCmanager::update() {
    const float seconds = engine().clock().deltaTime();
    // Cooldowns run on indoors too, so an NPC met in a house is rested by the time the player is back out.
    if (!X_NPCbattleCountdown) countDownCooldowns(seconds);
    if (townShown() && !panelsOpen(true) && !frozen()) {
        chooseCatToRecycle(seconds);
        recycleCat(seconds);
        chooseCatToMake(seconds);
        makeCat(seconds);
    }
    const bool battling = gbm && gbm->vsing;
    // Unlike the cats, these timers keep running while the shop is open, but a battle stops them.
    if (townShown() && !panelsOpen(false) && !battling && !frozen()) {
        runShowTimer(seconds);
        runHideTimer(seconds);
    }
}

bool NPCmanager::townShown() const {
    return active(map) && active(town);
}

// Without a player no panel counts as open, so the town keeps running.
bool NPCmanager::panelsOpen(bool countShop) const {
    if (!plym) return false;
    return active(plym->helpOBJ) || active(plym->MenuOBJ) || active(plym->msgOBJ) ||
           (countShop && active(plym->SHOP_OBJ));
}

// A variable that cannot be read counts as not frozen.
bool NPCmanager::frozen() const {
    return asBool(XmakeNPC.Read(engine(), objectRef()).value_or(Value(false)));
}

glm::vec3 NPCmanager::playerPosition() const {
    return plym && plym->Pobj ? plym->Pobj->position() : glm::vec3(0);
}

// Gives 0 without a player, which makeCat treats like look 1.
int NPCmanager::lookCode() const {
    return plym ? asInt(plym->WHO.Read(engine(), plym->objectRef()).value_or(Value())) : 0;
}

std::string NPCmanager::badgeCode() const {
    return asText(hasbadge.Read(engine(), objectRef()).value_or(Value()));
}

// Adds up the digits, so "11010000" gives 3. The code must hold digits only, since any other
// character would add its offset from '0'.
int NPCmanager::countBadges() {
    MyBadgesCODE = badgeCode();
    badgesHas = 0;
    for (const char digit : MyBadgesCODE) {
        badgesHasbitValue = digit - '0';
        badgesHas += badgesHasbitValue;
    }
    return badgesHas;
}

// Reads with gbm's object as the owner, and falls back to this object without gbm. ownValue always
// uses this object, so the two can differ for the same variable.
float NPCmanager::storyValue(const VariableRef& variable) const {
    const ObjectRef owner = gbm ? gbm->objectRef() : objectRef();
    return asNumber(variable.Read(engine(), owner).value_or(Value()));
}

float NPCmanager::ownValue(const VariableRef& variable) const {
    return asNumber(variable.Read(engine(), objectRef()).value_or(Value()));
}

float NPCmanager::stickerValue(int type) const {
    return gbm && validIndex(gbm->hasTS, type) ? storyValue(gbm->hasTS[type]) : 0;
}

// Hidden or removed objects do not count, and one at exactly the radius is not near. A cat being
// brought out is not yet in nora_at_MAP, so it cannot block itself.
bool NPCmanager::crowded(glm::vec3 point, float radius, bool countCats) const {
    const auto near = [&](const std::vector<ObjectRef>& objects) {
        return std::any_of(objects.begin(), objects.end(), [&](ObjectRef one) {
            return active(one) && glm::distance(one->position(), point) < radius;
        });
    };
    return near(goNPC) || near(walkNPC) || (countCats && near(nora_at_MAP));
}

void NPCmanager::Badges_ok() {
    const std::string code = badgeCode();
    // A short code leaves the icons as they are instead of hiding them.
    if (code.size() < 8) return;
    for (int i = 0; i < 8 && i < static_cast<int>(Badges_obj.size()); ++i)
        if (Object* icon = Badges_obj[i].get()) icon->setActive(code[i] == '1');
}

// Codes above 100 are cats and lower ones are opponents; 100 itself changes nothing. The sprite is
// set before the action list runs, so the list starts with the right portrait in place.
void NPCmanager::NoraNPC_battle_img() {
    const int code = bNPC;
    if (code == 100) return;
    if (code > 100) {
        if (!validIndex(NEKO_Sprite_list, code - 101)) return;
        if (NEKO_IMG) NEKO_IMG->sprite = NEKO_Sprite_list[code - 101];
        if (nora_go_act) nora_go_act->Run();
        return;
    }
    // Opponent pictures start at code 2, so opponent 7 uses entry 5. A code without a picture ends
    // here and runs no action list.
    if (!validIndex(NPC_Sprite_list, code - 2)) return;
    if (NPC_IMG) NPC_IMG->sprite = NPC_Sprite_list[code - 2];
    // Opponents 7 and 20 look different once the story has moved them on.
    const auto replace = [&](int picture) {
        if (NPC_IMG && gbm && validIndex(gbm->BattleOverChange_IMG, picture))
            NPC_IMG->sprite = gbm->BattleOverChange_IMG[picture];
    };
    ActionList* list = npc_go_act;
    if (code < 40 && std::ranges::find(facingBack, code) != facingBack.end()) list = npc_oppdir_go_act;
    if (code == 7 && gbm && gbm->NPCloseChange[0]) replace(0);
    // Opponent 20 is also in facingBack, so the replaced portrait still goes with
    // npc_oppdir_go_act. If entry 5 is absent, the usual portrait stays.
    if (code == 20 && gbm && gbm->NPCloseChange[1]) replace(5);
    if (list) list->Run();
}

}  // namespace felumora
