#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/animation/controller.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/physics/layers.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {

class NPC;
class GameButtonEvent;
class PlayerMovement;

/// The one town manager. It keeps the town's population (which rotating NPCs stand on the map, which stray
/// cats walk it in which coat, who is resting after a battle), records whom the player faces, battles or
/// touches, shows the speech bubble and reward preview of the NPC in front of the player, and switches the
/// story props after progress changes.
class NPCmanager : public Component {
public:
    // Whom the player deals with. The opponent code is a roster slot (0 to 99), 100 for none, or the coat
    // pattern of a stray cat (101 to 131; 132 the keeper's cat).
    int bNPC = 0;
    ObjectRef nearP_obj;                // the NPC or map object the player faces and may talk to
    ObjectRef Dnpc_obj;                 // the opponent, who is also the speaker of the current line
    ObjectRef touch_nora;               // the stray cat of the encounter under way
    bool X_NPCbattleCountdown = false;  // while true no battle cooldown counts down
    std::string PdirCODE = "2";         // the player's facing code as last read
    ListVariableRef hasnekoBango;       // the owned-friends list, on this object
    bool getNoraisNOhasType = false;    // the friend just won from a stray cat is of a new kind
    int badgesHas = 0;                  // badges counted in the badge code
    int badgesHasbitValue = 0;          // the last digit read while counting
    std::string MyBadgesCODE;           // the badge code as last read

    // Variables of progress and population.
    VariableRef XmakeNPC;  // population freeze
    VariableRef hasbadge;  // the badge code
    VariableRef Dreamlv;   // the highest dream level
    // Friends owned of each kind: F, D, ESP, STR, Rob, MST of type A, F, D and ESP, dog and rat.
    VariableRef hasF, hasD, hasEsp, hasSTR, hasRob, hasMSTa, hasMSTf, hasMSTd, hasMSTe, hasINU, hasRAT;
    VariableRef hasSTRnoneko;                // more STR friends, added to hasSTR
    VariableRef popcatGO;                    // the pop cat is in town
    VariableRef VSagain_TradGirl;            // while false and with few badges, NPC 32 comes out first
    VariableRef ymcaevent;                   // the maid's event stage
    std::vector<VariableRef> skillD_pickup;  // one per skill-D fragment on the map
    VariableRef cNPCwalkSpeed;               // how fast a challenger walks up

    // Rosters, by slot. battle: every NPC that battles; npc: NPCs that only talk; machineko: town cats that talk;
    // select: NPCs whose talk ends in the yes/no box.
    std::vector<ObjectRef> battle;
    std::vector<ObjectRef> npc;
    std::vector<ObjectRef> machineko;
    std::vector<ObjectRef> select;
    // Speakers by voice: 0, 2, 3, 4 and 5 (a voice-5 speaker blips only on spaces).
    std::vector<ObjectRef> msgsound_0, msgsound_2, msgsound_3, msgsound_4, msgsound_5;
    // Challengers, the elite four and elite NPCs: their cooldowns never end by walking away.
    std::vector<ObjectRef> challenge, shitennou, eliteNPC;
    std::vector<ObjectRef> NPC_rewards_badge;  // 9 NPCs whose preview is a badge
    std::vector<ObjectRef> NPC_rewards_skill;  // 11 NPCs whose preview is a skill or another reward
    std::vector<ObjectRef> walkNPC;            // wander the town and are never rotated
    // NPCs and map objects that get the "other" bubble; the pickups are the skill-D fragments.
    std::vector<ObjectRef> npc_O, map_eventOBJ, map_eventOBJ_pickup;
    std::vector<ObjectRef> Dfx_y_tall;  // 13 objects whose bubbles sit at heights of their own

    // The rotation of NPCs and stray cats: shown and hidden NPCs oldest first, their spawn points, the cat pool
    // and the cats on the map, and the only-one cats now out.
    std::vector<ObjectRef> goNPC, hideNPC;
    std::vector<ObjectRef> NPCXYZobj;
    std::vector<ObjectRef> MakeXYZobj;
    std::vector<ObjectRef> nekolist, nora_at_MAP;
    std::vector<int> onlyoneisON;
    std::vector<ObjectRef> battle_X;  // NPCs resting after a battle, in the order they started

    // Prizes and portraits by opponent code, and the cats' animators by coat pattern.
    std::vector<int> NPCprize;                // prize money by battle-roster slot
    std::vector<int> randomCard_dNPC;         // opponents with a random deck, who pay a bonus
    std::vector<ControllerRef> animC;         // index coat pattern - 101
    std::vector<SpriteRef> NPC_Sprite_list;   // index opponent code - 2
    std::vector<SpriteRef> NEKO_Sprite_list;  // index coat pattern - 101

    // Story props: markers of the only-one cats, props that swap while certain NPCs stand, NPCs that wait for
    // the DIY studio, the elite-four hall, map areas and the badge icons.
    std::vector<ObjectRef> hideMAPneko;           // the markers of cats 125, 126 and 127
    std::vector<ObjectRef> NPC_NOb, NPC_gob_obj;  // five pairs
    std::vector<ObjectRef> NPC_canDIY;
    std::vector<ObjectRef> DoorX_4tn, exit_doorX_4tn, stonestatue;
    std::vector<ObjectRef> mapobjs;
    std::vector<ObjectRef> Badges_obj;  // in badge-code order

    // Single NPCs and objects: the town map (the population works only while both are shown), the elite four
    // in order, the champions shown to a girl and to a boy, and the special NPCs.
    ObjectRef map, town;
    ObjectRef NPC_4t_F, NPC_4t_M, NPC_4t_E, NPC_4t_S;
    ObjectRef NPC_champion_B, NPC_champion_G;
    ObjectRef NPC_DIY, NPC_popcat, NPC_Doomer, NPC_DoomerGirl, NPC_shop, NPC_Rat, NPC_tora;
    // Fixed spawn points.
    ObjectRef setxyz_park, setxyz_TORA, setxyz_gc;
    // Where the skill-D teacher stands before and after he has taught the skill; without them he keeps the
    // places that his parent gives him.
    ObjectRef teacherBefore, teacherAfter;
    ObjectRef BIGFATnekoXYZ, NINnekoXYZ, STRWneko_GO_XYZ, ESPWneko_GO_XYZ;

    // Bubbles: talk, battle or reward, other, the "!" of a challenge, and the reward preview.
    ObjectRef DialogueFX, DialogueFX_B, DialogueFX_O, cNPCfx;
    ObjectRef rewards_text_bar, rewards_lv;
    ComponentRef<ui::Text> rewards_text, rewards_text_lv;
    int rewards_msg_text = 0;  // which reward caption the preview shows, 0 to 8
    std::string temp_npc_lv;   // the stars shown behind the level prefix

    // The battle portraits, and the lists run around portraits, cat touches, sight rays and the big fat cat.
    ComponentRef<SpriteRenderer> NPC_IMG, NEKO_IMG;
    ActionList* nora_go_act = nullptr;
    ActionList* npc_go_act = nullptr;
    ActionList* npc_oppdir_go_act = nullptr;
    ActionList* TouchNekoAct = nullptr;
    std::vector<ActionList*> NPCrayAct = std::vector<ActionList*>(4, nullptr);  // by facing code D, L, R, U
    ActionList* bigfatzzzFX = nullptr;
    ActionList* bigfatzzzFX_OFF = nullptr;
    LayerMask NPCnotMoveLayer = 0;  // what a walker looks ahead for
    LayerMask NPCvsLayerMask = 0;   // what a sight ray sees

    // The NPC rotation at work.
    ObjectRef randomNPC, randomNPC_hide;
    float goTimer = 0, hideTimer = 0, hideTimerOK = 0;
    bool Ngo = false, Nhide = false;
    glm::vec3 randomXYZ{0, 0, 0}, lastRandomXYZ{0, 0, 0};
    float distanceToPlayer = 0;
    int attempts = 0;
    int maxAttempts = 10;
    bool NoNPCgo = false;
    bool NPCgoSETxyz = false;
    float hasMSTDIYtsALL = 0;
    ComponentRef<NPC> gogonpc_npc;  // the shown NPC's walker

    // The stray-cat rotation at work: making a cat, recycling the oldest, and the coat draw.
    ObjectRef NORAobj;
    ObjectRef XXXneko;
    bool isMakingNORA = false, isXXXNORA = false;
    bool disXrepeat = false, disXrepeat_X = false;
    float makeTimer = 0, XXXTimer = 0;
    float RandomWait = 5;
    float XXXrandomWait = 0, XXXrandomWaitLimit = 0;
    float realDistance = 0;
    glm::vec3 Pxyz{0, 0, 0}, nekoXYZ{0, 0, 0};
    bool NoNEKOgo = false;
    bool touchnekoing = false;
    int garaRandom = 0, fukuRandom = 0;
    bool unlockGottype = false;
    std::vector<int> numbers;  // the pattern table drawn from
    int lastNekoType = -1;
    int reRollCount = 0;

    // Fixed tables: the fat coats, the coats of which only one may be out, and the friends that each kind of
    // reward preview counts as still to win.
    static constexpr std::array<int, 10> fat{103, 104, 116, 117, 118, 122, 123, 124, 128, 129};
    static constexpr std::array<int, 5> onlyone{125, 126, 127, 131, 122};
    static constexpr std::array<float, 6> NPCRewardpawo_A{4, 5, 6, 7, 9, 11};
    static constexpr std::array<float, 13> NPCRewardpawo_E{35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
    static constexpr std::array<float, 11> NPCRewardpawo_S{64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
    static constexpr std::array<float, 12> NPCRewardpawo_R{96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 109, 110};
    static constexpr std::array<float, 6> NPCRewardpawo_F{128, 129, 130, 131, 132, 133};
    static constexpr std::array<float, 5> NPCRewardpawo_D{144, 146, 149, 154, 156};
    static constexpr std::array<float, 10> NPCRewardpawo_D9{145, 147, 148, 150, 151, 152, 153, 155, 157, 158};
    static constexpr std::array<float, 8> NPCRewardpawo_ESP{160, 161, 162, 163, 164, 165, 166, 167};
    static constexpr std::array<float, 6> NPCRewardpawo_STR{176, 177, 178, 179, 180, 181};
    static constexpr std::array<float, 2> NPCRewardpawo_MST{241, 244};
    static constexpr std::array<float, 4> NPCRewardpawo_MSTg{248, 252, 245, 255};
    static constexpr std::array<float, 5> NPCRewardpawo_band{68, 106, 107, 108, 186};
    static constexpr std::array<float, 2> NPCRewardpawo_Ar{13, 14};
    static constexpr std::array<float, 4> NPCRewardpawo_Ar2{13, 14, 15, 16};
    static constexpr std::array<float, 2> NPCRewardpawo_SF{76, 79};
    static constexpr std::array<float, 3> NPCRewardpawo_Akf{8, 10, 12};

    /// Writes the reward preview again from the text store, in its current language (npc_manager_texts.cpp).
    void NPCRewardsTEXT_temp();

private:
    // The manager's own bookkeeping, which the scene never sets.
    std::map<ObjectRef, float> countdownTimers;  // seconds of cooldown left per resting NPC
    glm::vec3 DialogueFXxyz{0, 0, 0};            // where the last bubble went
    int nearP_NPCbango = 0;                      // the faced NPC's index in its reward list
    std::vector<float> hasnekoBangolist;         // the owned-friends list as last read

    // Called by the story director.
public:
    void DialogueFX_OFF();

    // ---- The town's population: per-frame work, battle cooldowns, rotating NPCs, stray cats ----
public:
    PlayerMovement* plym = nullptr;  // the player, its look code and the panels that pause the town
    GameButtonEvent* gbm = nullptr;  // progress flags, the battle under way and the looks the story changes

    /// Each frame: battle cooldowns, then the stray cats, then the rotating NPCs.
    void update() override;
    void Badges_ok();
    void NoraNPC_battle_img();

    // Battle cooldowns.
    void AddxBNPC(ObjectRef npc, float seconds);
    void Remove_xBNPC(ObjectRef npc);
    void Clear_battle_X();
    void Clear_battle_X_4tn();

    // Rotating NPCs and the story props.
    void NPC_go();
    void NPC_goOK();
    void NPC_hide();
    void NPC_hide_All();
    void checkNPCobjOFFON();
    void checkNPCobjOFFON_DIY();
    void checkYMCAevent_move_maid();
    void exit_door_X_4tn();
    void pickUP_OFFON_skillD();

    // Stray cats.
    void touchXXNora(ObjectRef cat);
    void neko_hide_All();
    void getNORAcheckhasType();
    void RandomNoraGara(int table);
    void makeNorafuku1();
    void makeNorafuku2();
    int GetRandomNeko();
    void goNoraOK(int code);
    void NoraGara(int code);
    void hideMAP_neko(int code);
    void hideMAPnekocomeback(int code);
    void ShuffleArray(std::vector<int>& array);

private:
    // What the town reads of the player and of progress.
    bool townShown() const;
    bool panelsOpen(bool countShop) const;
    bool frozen() const;
    glm::vec3 playerPosition() const;
    int lookCode() const;
    std::string badgeCode() const;
    int countBadges();
    float storyValue(const VariableRef& variable) const;  // one of the story director's variables
    float ownValue(const VariableRef& variable) const;    // one of this manager's own variables
    float stickerValue(int type) const;

    // Steps of the per-frame work.
    void countDownCooldowns(float seconds);
    void runShowTimer(float seconds);
    void runHideTimer(float seconds);
    void chooseCatToRecycle(float seconds);
    void recycleCat(float seconds);
    void chooseCatToMake(float seconds);
    void makeCat(float seconds);

    // Pieces of the rotation.
    ObjectRef chooseNPC();
    bool admitNPC(ObjectRef npc);
    ObjectRef fixedSpawnPoint(ObjectRef npc) const;
    bool crowded(glm::vec3 point, float radius, bool countCats) const;
    void swapProps(ObjectRef npc, bool standing);
    void rollNoChallenge(ObjectRef npc);
    void takeOffMap(ObjectRef npc, const char* logLine);
    void placeTeacher(bool skillD);
    void switchEliteFour(int stage);
    void refusePlace(float nextWait);
    void sendCatToPool(ObjectRef cat);
    ObjectRef catFixedPoint(int code) const;

    // ---- Speech bubbles and reward previews (bubbles.cpp) ----
public:
    /// Shows the bubble of the near NPC, or of the opponent again after a conversation.
    void DialogueFX_ON();
    void DialogueFX_REdisplay();
    /// Places and shows the right bubble over the object, with its reward preview.
    void DialogueFX_GO(ObjectRef target);
    void CheckNPCReward_bdg(ObjectRef target);
    // The preview rules of the badge NPCs and of the skill and other reward NPCs, by their index in the list.
    void CheckNPCRewards(int index);
    void CheckNPCRewards_skill(int index);
    /// The friend-card caption, when the player does not yet own every friend of the table.
    void CheckNPCRewards_hasbadge_GETnewPAWO(std::span<const float> table);
    /// The friend card that beating a reward NPC gives now: one the player lacks of the table that its reward
    /// preview counts (the badge holders' once their badge is won, the skill givers' by their rules), drawn at
    /// random; 0 when it gives none.
    float friendToWin(ObjectRef npc);
    void CheckNPClv(int level);
    void NPCRewardsTEXT();

private:
    glm::vec3 bubblePosition(ObjectRef target) const;
    void showBubble(ObjectRef bubble);
    void showEliteFourPreview(ObjectRef member);
    void showPreview(int caption, int level);
    bool friendsMissing(std::span<const float> table);
    std::string playerFacing() const;
};

}  // namespace felumora
