// The talk roster: what each talking NPC says at a confirm, by its slot and the story's progress.

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {

void GameButtonEvent::talkBranch() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const int n = slotOf(town.npc, nearNPC());
    takeTalker();
    setOpponentCode(n);
    NPC_ChangeDir();
    town.DialogueFX_OFF();
    MSG_IMG();

    // Each row either types its own line or a talk line; the code says where the next confirm goes.
    const auto line = [&](int code, const std::string& text) {
        check_isSEL();
        nanievent = code;
        say(text);
    };
    const auto talk = [&](int code, int talkLine) {
        check_isSEL();
        nanievent = code;
        texts.NPC_serifu(talkLine);
    };
    const bool ring = flag(ChampionshipRing);
    switch (n) {
        case 0: {
            if (flag(goingdream)) return;  // the dream trip's lists let go of the player
            const ListVariable* met = metNeko.find(engine(), objectRef());
            const int cats = met ? met->count() : 0;
            const bool studio = numberOf(hasDIY) > 0;
            if (cats > 11 && studio) {
                texts.msgsel = true;
                if (numberOf(town.Dreamlv) > 1) texts.DlvON();
                return texts.NPC_serifu(0);
            }
            texts.msgsel = false;
            if (studio) texts.goDreamCheck();
            nanievent = -1;
            return texts.NPC_serifu(1);
        }
        case 1:
            // Facing code 8 opens the shop at once. From elsewhere the shopkeeper offers a battle
            // first, and opens the shop only while on cooldown; with vsing set and no cooldown the
            // confirm does nothing more.
            if (facingCode() == "8") return startSHOP();
            if (!vsing && !onCooldown(opponentNPC())) return texts.vsSHOPNPCsel();
            if (onCooldown(opponentNPC())) return startSHOP();
            return;
        case 4:
            check_isSEL();
            nanievent = -1;
            return sayPlain(lineAt(texts.other, flag(SkipTitle) ? 70 : 69));
        case 5:
            if (numberOf(town.hasSTR) + numberOf(town.hasSTRnoneko) > 0) return talk(-1, 5);
            texts.msgsel = false;
            nanievent = -1;
            return texts.NPC_serifu(4);
        case 10:  // the first question of the delete-all conversation
            check_isSEL();
            nanievent = -1;
            return sayPlain(lineAt(texts.NPCs, 10));
        case 11:
            texts.msgsel = false;
            nanievent = -1;
            return texts.hokora();
        case 12: {
            auto badges = BadgesCODE.Read(engine());
            if (!badges || asText(*badges) != "11111111") return line(-1, lineAt(texts.NPCs, 11));
            if (numberOf(town.ymcaevent) > 0) return line(-1, lineAt(texts.other, 31));
            return talk(-1, 12);
        }
        case 14:
            if (shown(town.NPC_Rat)) return line(-1, lineAt(texts.other, 21));
            if (flag(hasSkill_2)) return talk(-1, 14);
            return line(-1, lineAt(texts.other, 75));
        case 16:
            return talkSlot16();
        case 17:
            return talkSlot17();
        case 19:
            return talk(flag(challengeticket) ? -1 : -9010, 19);
        case 21: {
            auto badges = BadgesCODE.Read(engine());
            BadgesCODE_check = badges ? asText(*badges) : std::string{};
            if (ring) return line(-1, lineAt(texts.other, 78));
            if (BadgesCODE_check == "00000000") return line(-1, lineAt(texts.other, 77));
            return talk(-1, 21);
        }
        case 22:
            if (ring) {
                texts.msgsel = false;
                // Back at 0, the next answer to the delete-all question counts as the first again,
                // even if an earlier attempt stopped halfway.
                check_Delsavedata = 0;
                nanievent = -1;
                return say(lineAt(texts.other, 80));
            }
            if (flag(tutorial_getnora)) return line(-1, lineAt(texts.other, 79));
            return talk(-1, 22);
        default:
            return talk(-1, n);
    }
}

// The time-slip cat: without the ring it only introduces itself; with it, it leads to the time slip.
void GameButtonEvent::talkSlot16() {
    auto& texts = *plym->mymsg;
    check_isSEL();
    if (!flag(ChampionshipRing)) {
        nanievent = -1666;
        return texts.NPC_serifu(16);
    }
    if (flag(katsuo_go_timeslip)) {
        nanievent = -1;
        return say(lineAt(texts.other, 53));
    }
    const bool introduced = flag(katsuo_shoukai);
    if (flag(gameClear_pop)) {
        nanievent = introduced ? -6691 : -6690;
        if (!introduced) setVariable(katsuo_shoukai, true);
        return say(lineAt(texts.other, 57));
    }
    if (introduced) {
        nanievent = -6601;
        return say(lineAt(texts.other, 49));
    }
    nanievent = -1669;
    texts.NPC_serifu(16);
}

// The skill-D teacher gives the fourth form to a player whose deck holds more than three hand friends.
void GameButtonEvent::talkSlot17() {
    auto& texts = *plym->mymsg;
    if (!flag(hasSkill_D)) {
        check_isSEL();
        nanievent = -1;
        return texts.NPC_serifu(17);
    }
    if (flag(hasSkill_D4)) {
        check_isSEL();
        nanievent = -1;
        return say(lineAt(texts.other, 74));
    }
    if (!flag(chad_first_msg)) {
        setVariable(chad_first_msg, true);
        check_isSEL();
        nanievent = -1;
        return say(lineAt(texts.other, 71));
    }
    countHandFriends();
    check_isSEL();
    const bool enough = has_handpawocard > 3;
    nanievent = enough ? -1700 : -1;
    say(lineAt(texts.other, enough ? 72 : 71));
}

// Leaves its result in has_handpawocard. The counter is cleared before the list is looked up, so a
// missing deck list gives 0 and not the count of the last talk.
void GameButtonEvent::countHandFriends() {
    has_handpawocard = 0;
    deckcards_Bango = deckcards.find(engine(), objectRef());
    if (!deckcards_Bango) return;
    // Counts deck entries, not kinds: two copies of the same hand friend add two.
    for (const Value& card : deckcards_Bango->items())
        if (std::ranges::find(handpawoCards_Bango, asNumber(card)) != handpawoCards_Bango.end()) ++has_handpawocard;
}

}  // namespace felumora
