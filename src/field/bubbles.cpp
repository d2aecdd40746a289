// The bubble over whoever the player faces, and the reward preview that tells what a battle would still win.

#include <algorithm>
#include <array>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora {

using town::active;
using town::holds;
using town::show;
using town::slot;

namespace {

// Captions of the preview, by their place in the text store's list.
enum Caption { badge = 0, skill = 1, sticker = 2, diyFriend = 3, orderService = 4, ratOrDog = 5, friendCard = 6 };
// Kept apart from the captions above because entry 7 of the same list is the text that CheckNPClv
// puts before the stars.
constexpr int eliteFour = 8;

// Roster slots that the bubbles treat apart.
constexpr int orderServiceTalker = 1;  // talk roster
constexpr int professor = 39;          // battle roster
constexpr std::array lateBadgeHolders{5, 6, 7, 9};

// Bubble heights of the tall and short NPCs, by their place in the list of such NPCs; later ones take 1.35.
constexpr std::array<float, 13> tallHeights{1.5f,   1.525f, 1.55f, 1.05f, 1.5f, 1.74f, 1.15f,
                                            1.525f, 1.5f,   1.5f,  1.5f,  1.5f, 1.58f};

// Gives the first place of the object, or -1 when it is absent. Callers use the place as a key
// into the height and reward tables, so the order of the scene lists matters.
int indexOf(const std::vector<ObjectRef>& objects, ObjectRef object) {
    const auto found = std::find(objects.begin(), objects.end(), object);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

bool sideways(const std::string& facing) {
    return facing == "4" || facing == "6";
}

}  // namespace

void NPCmanager::DialogueFX_ON() {
    if (nearP_obj) DialogueFX_GO(nearP_obj);
}

// Runs the whole choice again instead of showing the last bubble, so a changed facing or story
// value takes effect.
void NPCmanager::DialogueFX_REdisplay() {
    if (Dnpc_obj) DialogueFX_GO(Dnpc_obj);
}

void NPCmanager::DialogueFX_OFF() {
    if (active(rewards_text_bar)) {
        show(rewards_text_bar, false);
        show(rewards_lv, false);
    }
    // All three are tried because DialogueFX_GO shows one bubble without hiding the others.
    for (const ObjectRef bubble : {DialogueFX, DialogueFX_B, DialogueFX_O})
        if (active(bubble)) show(bubble, false);
}

// The first match wins: the machineko list, then the tall list, then the rat. A target at y 2 in
// place 1 of Dfx_y_tall gets 2 + 1.525 = 3.525; place 13 is past the height table and gets 2 +
// 1.35 = 3.35.
glm::vec3 NPCmanager::bubblePosition(ObjectRef target) const {
    glm::vec3 at = target->position();
    if (holds(machineko, target)) return at + glm::vec3(0, 1.05f, 0);
    if (const int tall = indexOf(Dfx_y_tall, target); tall >= 0) {
        // The one short NPC of the list also stands a little to the left of its bubble.
        if (tall == 3) at.x -= 0.06f;
        return at + glm::vec3(0, tall < static_cast<int>(tallHeights.size()) ? tallHeights[tall] : 1.35f, 0);
    }
    // An odd lookCode means the girl. CheckNPCRewards_skill uses the same parity to pick the
    // partner, so the two tests must agree.
    const bool girlsRat = target == NPC_Rat && lookCode() % 2 != 0;
    return at + glm::vec3(0, girlsRat ? 1.35f : 1.25f, 0);
}

// Uses DialogueFXxyz, which DialogueFX_GO sets first; a caller that comes another way gets the
// position of the last target. The bubble is moved before it is activated, so it does not appear
// at its old place.
void NPCmanager::showBubble(ObjectRef bubble) {
    if (Object* shown = bubble.get()) {
        shown->setPosition(DialogueFXxyz);
        shown->setActive(true);
    }
}

// Ends in one of three bubbles: the shared event bubble, the plain DialogueFX, or DialogueFX_B for
// previews, the order service and the open studio. A target in both battle and battle_X is no
// battler, yet it also skips the event object test and goes on to the talking cases. Branches that
// return have already shown their bubble; the rest reach the last line with the one in chosen.
void NPCmanager::DialogueFX_GO(ObjectRef target) {
    if (!target) return;
    DialogueFXxyz = bubblePosition(target);
    const bool battler = holds(battle, target) && !holds(battle_X, target);
    const bool studioOpen = gbm && storyValue(gbm->hasDIY) > 0;
    ObjectRef chosen = DialogueFX;
    if (!battler) {
        if (!holds(battle, target) &&
            (holds(npc_O, target) || holds(map_eventOBJ, target) || holds(map_eventOBJ_pickup, target))) {
            // Event objects share one bubble that stays where the scene put it.
            show(DialogueFX_O, true);
            return;
        }
        PdirCODE = playerFacing();
        const ObjectRef orderTalker = slot(npc, orderServiceTalker);
        const bool member = holds(shitennou, target) && target != NPC_champion_B && target != NPC_champion_G;
        if (target == orderTalker) {
            // The order service is offered across the counter, not from behind it.
            if (PdirCODE != "8" && !holds(battle_X, orderTalker)) {
                showBubble(DialogueFX_B);
                if (!(gbm && storyValue(gbm->canBUY) > 0)) showPreview(orderService, 5);
                return;
            }
        } else if (member && PdirCODE == "2") {
            // A member who is no battler gets the preview only at facing code "2"; from other
            // directions, and for the two champions, the plain bubble below is used.
            showBubble(DialogueFX_B);
            showEliteFourPreview(target);
            return;
        } else if (target == NPC_DIY && studioOpen && sideways(PdirCODE)) {
            chosen = DialogueFX_B;
        }
    } else if (target == NPC_DIY && studioOpen) {
        PdirCODE = playerFacing();
        if (sideways(PdirCODE)) chosen = DialogueFX_B;
    } else if (target != slot(battle, professor)) {
        // With two badges in the first round, the holders in slots 5, 6, 7 and 9 get the plain
        // bubble and no preview. A third badge, or a syuume above 1, opens the preview for them
        // too.
        const bool lateHolder = std::ranges::any_of(lateBadgeHolders, [&](int i) { return target == slot(battle, i); });
        // These badge holders only battle a player who has come some way.
        if (!lateHolder || storyValue(gbm ? gbm->syuume : VariableRef{}) > 1 || countBadges() >= 3) {
            CheckNPCReward_bdg(target);
            return;
        }
    }
    showBubble(chosen);
}

// The badge list is searched first, so an NPC in both lists is previewed as a badge holder.
// nearP_NPCbango takes the place in whichever list matched, so the number alone does not tell
// which; without a match it keeps its old value.
void NPCmanager::CheckNPCReward_bdg(ObjectRef target) {
    showBubble(DialogueFX_B);
    if (const int i = indexOf(NPC_rewards_badge, target); i >= 0) {
        nearP_NPCbango = i;
        CheckNPCRewards(i);
    } else if (const int j = indexOf(NPC_rewards_skill, target); j >= 0) {
        nearP_NPCbango = j;
        CheckNPCRewards_skill(j);
    } else if (holds(shitennou, target) && target != NPC_champion_B && target != NPC_champion_G) {
        showEliteFourPreview(target);
    }
}

void NPCmanager::showEliteFourPreview(ObjectRef member) {
    rewards_msg_text = eliteFour;
    NPCRewardsTEXT();
    // A member outside the four named here gives level 0, which hides the star line while the
    // caption still shows.
    CheckNPClv(member == NPC_4t_F || member == NPC_4t_M ? 6 : member == NPC_4t_E || member == NPC_4t_S ? 7 : 0);
    show(rewards_text_bar, true);
}

// The caption number must be stored first, since NPCRewardsTEXT reads it from rewards_msg_text.
void NPCmanager::showPreview(int caption, int level) {
    rewards_msg_text = caption;
    NPCRewardsTEXT();
    CheckNPClv(level);
    show(rewards_text_bar, true);
}

namespace {

/// A badge holder's reward rule, in the order of the previews: the badge-code character of its badge, the stars
/// before and after that badge is won, and the friends it gives once it is.
struct BadgeRule {
    std::size_t badge;
    int before, after;
    std::span<const float> friends;
};

// The rows must follow the order of NPC_rewards_badge, since the place in that list picks the row.
// Rows 5 and 8 share badge character 5, so one win opens the friends of both.
const std::array<BadgeRule, 9>& badgeRules() {
    static const std::array<BadgeRule, 9> rules{{{0, 4, 4, NPCmanager::NPCRewardpawo_E},
                                                 {1, 4, 4, NPCmanager::NPCRewardpawo_A},
                                                 {2, 5, 5, NPCmanager::NPCRewardpawo_R},
                                                 {3, 4, 4, NPCmanager::NPCRewardpawo_S},
                                                 {4, 3, 3, NPCmanager::NPCRewardpawo_F},
                                                 {5, 2, 2, NPCmanager::NPCRewardpawo_D},
                                                 {6, 4, 3, NPCmanager::NPCRewardpawo_ESP},
                                                 {7, 3, 3, NPCmanager::NPCRewardpawo_STR},
                                                 // The second D holder gives no badge of its own.
                                                 {5, 0, 2, NPCmanager::NPCRewardpawo_D}}};
    return rules;
}

}  // namespace

// For index 6, a '0' at character 6 shows the badge caption with four stars; a '1' gives three
// stars, and the friend caption only if friends are missing. Index 8 shows nothing at '0'. A code
// too short to hold the character leaves the stars hidden.
void NPCmanager::CheckNPCRewards(int index) {
    const auto& rules = badgeRules();
    show(rewards_lv, false);
    if (index < 0 || index >= static_cast<int>(rules.size())) return;
    const BadgeRule& rule = rules[static_cast<std::size_t>(index)];
    const std::string code = badgeCode();
    if (code.size() <= rule.badge) return;
    if (code[rule.badge] == '0' && index < 8) {
        showPreview(badge, rule.before);
    } else if (code[rule.badge] == '1') {
        CheckNPClv(rule.after);
        CheckNPCRewards_hasbadge_GETnewPAWO(rule.friends);
    }
}

// Returns one random card of the NPC's table that the player does not own, or 0 when there is none
// to win. The tables open under the same badge and skill conditions as in the previews, so a
// change to one side must be made on the other as well.
float NPCmanager::friendToWin(ObjectRef npc) {
    if (!npc || !gbm) return 0;
    const auto owns = [&](const VariableRef& flag) { return storyValue(flag) > 0; };
    std::span<const float> table;
    const std::string code = badgeCode();
    const auto badgeAt = std::ranges::find(NPC_rewards_badge, npc);
    const auto skillAt = std::ranges::find(NPC_rewards_skill, npc);
    if (badgeAt != NPC_rewards_badge.end() && badgeAt - NPC_rewards_badge.begin() < 9) {
        // A badge holder gives the friends of its badge's kind once the badge is won.
        const BadgeRule& rule = badgeRules()[static_cast<std::size_t>(badgeAt - NPC_rewards_badge.begin())];
        if (rule.badge < code.size() && code[rule.badge] == '1') table = rule.friends;
    } else if (skillAt != NPC_rewards_skill.end()) {
        switch (skillAt - NPC_rewards_skill.begin()) {
            case 0:
                if (owns(gbm->hasSkill_2)) table = NPCRewardpawo_band;
                break;
            case 1:
                if (owns(gbm->hasSkill_3)) table = NPCRewardpawo_D9;
                break;
            case 2:
                if (owns(gbm->hasSkill_5)) table = NPCRewardpawo_Ar;
                break;
            case 3:
                if (owns(gbm->hasSkill_8)) table = NPCRewardpawo_SF;
                break;
            case 4:
                table = NPCRewardpawo_Akf;
                break;
            case 5:
                if (owns(gbm->hasSkill_5)) table = NPCRewardpawo_Ar2;
                break;
            case 7:
                table = NPCRewardpawo_MST;
                break;
            case 8:
                table = NPCRewardpawo_MSTg;
                break;
            // Places 6, 9 and 10 end here with an empty table and so give 0; their previews offer
            // stickers, a partner or the DIY friend instead of friend cards.
            default:
                break;
        }
    }
    std::vector<float> missing;
    const ListVariable* owned = hasnekoBango.find(engine(), objectRef());
    for (float card : table) {
        const bool has = owned && std::ranges::find(owned->items(), Value(card)) != owned->items().end();
        if (!has) missing.push_back(card);
    }
    if (missing.empty()) return 0;
    return missing[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(missing.size())))];
}

// Leaves the stars alone: callers set them with CheckNPClv beforehand, whereas showPreview would
// set them again.
void NPCmanager::CheckNPCRewards_hasbadge_GETnewPAWO(std::span<const float> table) {
    if (friendsMissing(table)) {
        rewards_msg_text = friendCard;
        NPCRewardsTEXT();
        show(rewards_text_bar, true);
    }
}

// Refills hasnekoBangolist on each call. When the owned list is not found it stays empty, so a
// table with entries counts as missing friends; an empty table gives false, since 0 < 0 fails.
bool NPCmanager::friendsMissing(std::span<const float> table) {
    hasnekoBangolist.clear();
    if (const ListVariable* owned = hasnekoBango.find(engine(), objectRef()))
        for (const Value& entry : owned->items()) hasnekoBangolist.push_back(asNumber(entry));
    // Every entry counts, repeats too.
    const auto inTable = [&](float card) { return std::ranges::find(table, card) != table.end(); };
    return std::ranges::count_if(hasnekoBangolist, inTable) < static_cast<std::ptrdiff_t>(table.size());
}

// The cases are places in NPC_rewards_skill. Within a case the first reward still open is shown,
// so the order of the tests is the order of offers: case 2 goes from skill to friends to sticker.
// From case 2 on, a case with nothing left leaves the stars hidden.
void NPCmanager::CheckNPCRewards_skill(int index) {
    show(rewards_lv, false);
    if (!gbm) return;
    const auto owns = [&](const VariableRef& flag) { return storyValue(flag) > 0; };
    // A sticker type is open while its value is below 9: at 8 it still is, at 9 it is finished.
    const auto stickerOpen = [&](int type) { return stickerValue(type) < 9; };
    const auto anyStickerOpen = [&](int from, int to) {
        for (int type = from; type <= to; ++type)
            if (stickerOpen(type)) return true;
        return false;
    };
    const bool studio = owns(gbm->hasDIY);
    const bool laterRound = storyValue(gbm->syuume) > 1;
    switch (index) {
        case 0:
            if (!owns(gbm->hasSkill_2)) return showPreview(skill, laterRound ? 3 : 2);
            CheckNPClv(3);
            return CheckNPCRewards_hasbadge_GETnewPAWO(NPCRewardpawo_band);
        case 1:
            if (!owns(gbm->hasSkill_3)) return showPreview(skill, 3);
            CheckNPClv(3);
            return CheckNPCRewards_hasbadge_GETnewPAWO(NPCRewardpawo_D9);
        case 2:
            if (!owns(gbm->hasSkill_5)) return showPreview(skill, 4);
            if (friendsMissing(NPCRewardpawo_Ar)) return showPreview(friendCard, 4);
            if (studio && stickerOpen(13)) return showPreview(sticker, 4);
            return;
        case 3:
            if (!owns(gbm->hasSkill_8)) return showPreview(skill, 4);
            if (friendsMissing(NPCRewardpawo_SF)) return showPreview(friendCard, 4);
            return;
        case 4:
            if (friendsMissing(NPCRewardpawo_Akf)) return showPreview(friendCard, 4);
            return;
        case 5:
            if (!owns(gbm->hasSkill_5)) return;
            if (friendsMissing(NPCRewardpawo_Ar2)) return showPreview(friendCard, 6);
            if ((studio && stickerOpen(9)) || (!stickerOpen(9) && stickerOpen(13))) return showPreview(sticker, 6);
            return;
        case 6:
            if (studio && anyStickerOpen(0, 7)) return showPreview(sticker, 3);
            return;
        case 7:
            if (friendsMissing(NPCRewardpawo_MST)) return showPreview(friendCard, 3);
            if (studio && stickerOpen(8)) return showPreview(sticker, 3);
            return;
        case 8:
            if (friendsMissing(NPCRewardpawo_MSTg)) return showPreview(friendCard, 4);
            if (studio && anyStickerOpen(10, 12)) return showPreview(sticker, 4);
            return;
        case 9: {
            const bool girl = lookCode() % 2 != 0;
            const VariableRef& partner = girl ? gbm->hasDog_pawo : gbm->hasRat_pawo;
            // The partner is offered up to a value of 15 and no longer from 16 on.
            if (storyValue(partner) < 16) return showPreview(ratOrDog, 5);
            return;
        }
        case 10:
            if (!studio) return showPreview(diyFriend, 3);
            return;
        default:
            return;
    }
}

// Level 3 writes rewards[7] followed by three stars, so the store needs at least eight entries.
// With fewer, the label keeps its earlier text but the line is still shown.
void NPCmanager::CheckNPClv(int level) {
    if (level <= 0) {
        show(rewards_lv, false);
        return;
    }
    temp_npc_lv.clear();
    for (int star = 0; star < level; ++star) temp_npc_lv += "\u2605";
    const Mymessage* store = plym ? plym->mymsg : nullptr;
    if (auto* label = rewards_text_lv.get(); label && store && store->rewards.size() > 7)
        label->text = store->rewards[7] + temp_npc_lv;
    show(rewards_lv, true);
}

void NPCmanager::NPCRewardsTEXT() {
    const Mymessage* store = plym ? plym->mymsg : nullptr;
    if (auto* label = rewards_text.get(); label && store && validIndex(store->rewards, rewards_msg_text))
        label->text = store->rewards[rewards_msg_text];
}

// Reads the facing from the sprite now on the player's renderer. The result is one character, or
// empty when the player, renderer, sprite or sprite name is missing; empty text matches none of
// "2", "4" and "6".
std::string NPCmanager::playerFacing() const {
    const SpriteRenderer* renderer = plym ? plym->Psprite.get() : nullptr;
    if (!renderer || !renderer->sprite || renderer->sprite->name.empty()) return {};
    return std::string(1, renderer->sprite->facing());
}

}  // namespace felumora
