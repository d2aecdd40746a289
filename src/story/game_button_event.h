#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/color.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/clip.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/physics/colliders2d.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/script/value.h"
#include "platform/ui/graphics.h"

namespace felumora {

class PlayerMovement;

/// The one story director. Each confirm moves the conversation on by one step of its event step code: talks,
/// NPC battles from the challenge to the prize and rewards, the story chains, the opening's professor, the
/// music and the game speed. What a step hands over to the scene runs through the step lists `msg_go_act`
/// and the yes-answer lists `selyes_act`. Its fields are kept in the order the rest of the game knows them.
class GameButtonEvent : public Component {
public:
    // The player object, which the battle-map and music-area boxes test.
    ObjectRef P;

    // The ranking panel: the panel, its loading marker, its header object and its failure marker.
    ObjectRef PVP_Leaderboard;
    ObjectRef PVP_Leaderboard_load;
    ObjectRef PVP_Leaderboard_RupTextOBJ;
    ObjectRef PVP_Leaderboard_loadX;

    // Where the conversation stands: the event lock, an NPC battle under way, and the event step code.
    bool X_GameButtonEvent = false;
    bool vsing = false;
    int nanievent = 0;
    PlayerMovement* plym = nullptr;  // and through it the text store and the town manager
    /// What the steps hand over to the scene, by index; 13 is the progress hook that saves.
    std::vector<ActionList*> msg_go_act = std::vector<ActionList*>(30, nullptr);
    /// What a yes runs for a talker without an answer of its own, by opponent code.
    std::vector<ActionList*> selyes_act;
    ListVariableRef metNeko;  // the stray cats met

    // The picture beside the message window and the battle's pictures: the opponent on the board, the board
    // background, the versus screen, the menu battle's background chooser, portraits by look code and by
    // roster slot, and the backgrounds by battle map code with their unlock flags.
    ComponentRef<ui::Image> MessageIMG;
    ComponentRef<SpriteRenderer> BattleNPC_IMG;
    ComponentRef<Renderer> BG_IMG;
    ComponentRef<SpriteRenderer> VSBG_IMG;
    ComponentRef<ui::Image> VSBG_icon;
    std::vector<SpriteRef> Pimgs;
    std::vector<SpriteRef> NPCimgs;
    std::vector<SpriteRef> NPCimgs_other;
    std::vector<TextureRef> BattleBG_IMG = std::vector<TextureRef>(19);
    std::vector<SpriteRef> BattleBG_vs = std::vector<SpriteRef>(19);
    std::vector<SpriteRef> BattleBG_icon = std::vector<SpriteRef>(19);
    std::vector<VariableRef> BattleBGsw = std::vector<VariableRef>(19);
    ObjectRef msgIMGobj;  // the picture's holder and frame, shown with the window's background
    ObjectRef msgIMG;
    ObjectRef msgok;  // active exactly while a complete line waits for the confirm

    // The professor's own message box and its pointing finger.
    ObjectRef tutorial_msgOBJ;
    ObjectRef tutorial_msgOK_OBJ;
    ObjectRef gbyubi;
    ActionList* tutorial_msgOK_act = nullptr;
    ComponentRef<ui::Text> tutorial_Text;

    // Pictures swapped by the story: opponents after their battle, the pop cat's mouth, the time-slip cat,
    // the skill-D teacher, the get screen's two icons, and the boxes that give the battle map code.
    std::vector<SpriteRef> BattleOverChange_IMG = std::vector<SpriteRef>(6);
    SpriteRef POPCATimg;
    SpriteRef POPCATimgO;
    SpriteRef Katsuo_timeslip_msg_img;
    ComponentRef<SpriteRenderer> Chad_img;
    SpriteRef Chad_img_0;
    SpriteRef Chad_img_1;
    ComponentRef<SpriteRenderer> geticonIMG;
    ComponentRef<SpriteRenderer> geticonIMG2;
    std::vector<ComponentRef<Collider2D>> BattleMapCheck;

    // Progress and settings kept in variables: game speed, skill-D fragments, the friend just won, sound,
    // playthroughs, items and catnip used, the elite-four stage, the turn, money, the battle result, the deck
    // and survivors, battle map codes, friends owned, skills, sticker values, story flags and the badge code.
    VariableRef mytimeScaleV;
    VariableRef skillD_kakera;
    VariableRef getPAWO_type;
    VariableRef getPAWO_type2;
    VariableRef getPAWOcatdograt;
    VariableRef SE_BGM;  // pieces that test it play only above 1
    VariableRef BGMvolume;
    VariableRef SEvolume;
    VariableRef syuume;
    VariableRef vsNPCused_Items;
    VariableRef vsNPCused_matatabi;
    VariableRef OBJ4tn_ON;
    VariableRef turn;
    VariableRef kane_Float;
    VariableRef battle_result;
    VariableRef P1_cards;
    VariableRef P1_live;
    VariableRef BmapCode;
    VariableRef BmapCode_menu;
    VariableRef BmapCode_OL;
    VariableRef hasDIY;
    VariableRef has_cat;
    VariableRef hasKira;
    VariableRef win_get_pawo;
    VariableRef hasRat_pawo;
    VariableRef hasDog_pawo;
    VariableRef nowPskill;
    VariableRef nowP2skill;
    VariableRef CheckCanGetpawo;
    std::vector<VariableRef> hasTS = std::vector<VariableRef>(15);  // one sticker value per type
    VariableRef tutorial_v;
    VariableRef gameClear;
    VariableRef gameClear_pop;
    VariableRef ChampionshipRing;
    VariableRef fuku2nimotsuOBJ_ON;
    VariableRef fuku2;
    VariableRef fuku3;
    VariableRef goingdream;
    VariableRef hasSkill_2;
    VariableRef hasSkill_3;
    VariableRef hasSkill_5;
    VariableRef hasSkill_8;
    VariableRef hasSkill_D;
    VariableRef hasSkill_D4;
    VariableRef usedD4;
    VariableRef canBUY;
    VariableRef katsuo_shoukai;
    VariableRef katsuo_go_timeslip;
    VariableRef helpCANseeDOG;
    VariableRef helpCANseeRAT;
    VariableRef helpCANseeKIRA;
    VariableRef tutorialagain;
    VariableRef challengeticket;
    VariableRef SkipTitle;
    VariableRef chad_first_msg;
    VariableRef tutorial_getnora;
    VariableRef tutorial_nora;
    VariableRef BadgesCODE;

    // Working state: the line being built, the NPC being turned, the finger's bobbing, the money of the last
    // battle, the battle map in use, the reward pending and the sticker just given.
    std::string aStringBuilder;
    ComponentRef<Animator> animt;
    RoutineId upDownCoroutine;
    float kane_old = 0;
    float kane_x = 0;  // money lost in the last NPC battle
    float kane_p = 0;  // prize of the last win
    int vs_map = 0;
    float kane_live = 0;
    float kane_go = 0;
    std::string BadgesCODE_check;
    int getBadges = 0;  // the reward code
    float getTs = 0;
    int gotTs = 0;
    int vsBGcode = 0;
    bool Can_getTs = false;

    // Looks that change with the story, for roster slots 24, 20, 7 and 12.
    ComponentRef<Animator> NPC24_animator;
    ComponentRef<Animator> NPC20_animator;
    ComponentRef<Animator> NPC7_animator;
    ControllerRef NPC24_animt;
    ControllerRef NPC24_animt_L;
    ControllerRef NPC20_animt;
    ControllerRef NPC20_animt_L;
    ControllerRef NPC7_animt;
    ControllerRef NPC7_animt_L;
    ComponentRef<Animator> NPC12_animator;
    ControllerRef NPC12_animt_risu;
    ControllerRef NPC12_animt_samurai;
    SpriteRef NPC12_msgIMG_risu;
    SpriteRef NPC12_msgIMG_samurai;
    SpriteRef NPC12_vsIMG_risu;
    SpriteRef NPC12_vsIMG_samurai;

    // Conversation bookkeeping: shop greetings, the professor's lines, the friend-to-deck question, opponents
    // 7 and 20 under their later names, the training battle, the delete-all answers, the stone statue.
    bool diyshopmsg = false;
    int now_tutorial_v = 0;
    bool checkGetPAWOgoDeck = false;
    int msgRandom = 0;
    std::array<bool, 2> NPCloseChange{false, false};
    std::string tutorial_text_GO;
    bool tutorialOK = false;
    bool training_battle = false;
    int check_Delsavedata = 0;
    bool stonestatue_CancelChallenge = false;
    ActionList* busface_act = nullptr;

    // Music: the battle pairs (intro, then loop) by pair number, the field pieces by field music index, the
    // special pieces, which opponents take which battle pair, and what plays now.
    std::vector<audio::ClipRef> GoVS_BGM = std::vector<audio::ClipRef>(12);
    std::vector<audio::ClipRef> loopVS_BGM = std::vector<audio::ClipRef>(12);
    std::vector<audio::ClipRef> BGM = std::vector<audio::ClipRef>(17);
    audio::ClipRef openningBGM;
    audio::ClipRef BGM_final;
    audio::ClipRef BGM_ending;
    audio::ClipRef NPC_seeP;
    audio::ClipRef olBGM;
    std::vector<int> BGM2_NPC{5, 16, 19, 31, 35};
    std::vector<int> BGM3_NPC{22, 23, 36, 37};
    std::vector<int> BGM4_NPC{125, 126, 127, 130, 131};
    std::vector<int> BGM5_NPC{15, 17, 40};
    std::vector<int> BGM6_NPC{2, 6, 8, 9, 3, 12, 18, 30, 34, 13, 24};
    std::vector<int> BGM7_NPC{10, 11, 20, 21};
    std::vector<int> BGM8_NPC{7};
    std::vector<int> BGM9_NPC{4};
    float MAPcheckBGMtimeInside = 0;
    RoutineId battle_intro_go_bgm;
    int nowBGMmap = 0;
    int nowBGM = -9999;      // nothing chosen yet
    bool XbgmCheck = false;  // while true the field music is not chosen again
    std::vector<ComponentRef<Collider2D>> map_area_bgmCheck;
    int go_loop = 0;
    int win_loop = 0;

    // The retro phone, the money pop-ups and the ending's monitor.
    ComponentRef<SpriteRenderer> retrophoneIMG;
    SpriteRef retrophoneIMG_o;
    SpriteRef retrophoneIMG_O;
    ObjectRef msg_okane_v;
    ObjectRef msg_okane_v_minus;
    ComponentRef<SpriteRenderer> monitorIMG;
    SpriteRef monitorIMG_v;
    SpriteRef monitorIMG_o;
    SpriteRef monitorIMG_vv;
    SpriteRef monitorIMG_2;

    // The title's friend picture and the two most recently drawn.
    std::vector<SpriteRef> Title_pawo_sprites;
    ComponentRef<ui::Image> Title_pawo_image;
    SpriteRef lastSprite;
    SpriteRef secondLastSprite;

    // The hand friends, and the deck they are counted in.
    std::array<float, 10> handpawoCards_Bango{1, 6, 9, 34, 45, 46, 49, 68, 103, 217};
    const ListVariable* deckcards_Bango = nullptr;  // the deck list as last read
    ListVariableRef deckcards;
    int has_handpawocard = 0;

    // The name label's colours: plain, then with the ring for an even and for an odd look code.
    ComponentRef<ui::Text> nameText_obj;
    std::vector<Color> nameText_colors = std::vector<Color>(3);

    // The game speed and its button.
    float GAME_Time_Scale = 1;
    ComponentRef<SpriteRenderer> GAME_Time_Scale_img;
    SpriteRef GAME_Time_Scale_img_sprite_0;
    SpriteRef GAME_Time_Scale_img_sprite_1;

    // The two speaking portraits, which the typewriter moves as it types (game_button_event_portraits.cpp).
    void retrophone_img();
    void pop_msg_img();

    // The confirm button, its idle dispatch and battle talk, and the yes/no answers.
public:
    /// The O button (and triangle without a choice box): the first branch whose test holds, then stop.
    void button_O();
    /// The answers to the choice box. A yes always sets the event step code to 0 before it acts.
    void sel_YES();
    void sel_NO();

private:
    // Where the player stands in a conversation.
    bool shown(ObjectRef object) const;
    bool windowOpen() const;
    bool ready() const;
    bool nearSet() const;
    bool idleBeforeClosedWindow() const;
    ObjectRef nearNPC() const;
    ObjectRef opponentNPC() const;
    // Roster tests; an empty or missing object is in no roster.
    bool inList(const std::vector<ObjectRef>& list, ObjectRef object) const;
    bool isSlot(const std::vector<ObjectRef>& list, int slot, ObjectRef object) const;
    int slotOf(const std::vector<ObjectRef>& list, ObjectRef object) const;
    bool onCooldown(ObjectRef npc) const;
    bool isChallenger(ObjectRef npc) const;
    // Variables of progress, read and written through their references.
    bool flag(const VariableRef& ref) const;
    float numberOf(const VariableRef& ref) const;
    void setVariable(const VariableRef& ref, Value value);
    void setInputLock(bool locked);
    // Recurring steps.
    void takeTalker();
    void pictureOff();
    void runStep(int list, ObjectRef target = {});
    void runYesList(int code);
    void setOpponentCode(int code);
    void say(const std::string& line);
    void sayPlain(const std::string& line);
    void sound(int n);
    void jingleThenLine();
    void setPlayerFloat(std::string_view name, float value);
    /// Stands the player a distance below someone, where they face each other; nobody given moves nobody.
    void standBefore(ObjectRef who, float below);
    void setPlayerBool(std::string_view name, bool value);
    void hide(ObjectRef object);
    void clearWindowText();
    // The branches of the confirm.
    void rankingMachine(ObjectRef machine, int sounds);
    void eventObjectBranch();
    void fragmentBranch();
    void professorBranch();
    void townCatBranch();
    void talkBranch();
    void talkSlot16();
    void talkSlot17();
    void countHandFriends();
    void diyNPCBranch();
    void cooldownBranch();
    void battleBranch();
    void popcatEncounter();
    void popcatTouch();
    bool battleStep1();
    bool battleSteps2To5();
    void endBattleTalk();
    // The answers.
    void stoneStatueYes();
    void ticketYes();
    void keepersCatYes();
    void battleYes();
    void deleteAllAnswer(bool yes);
    void eraseEverything();
    void continueDeleteAll(int counter, const std::string& line);
    void professorNo();
    std::string facingCode() const;

    // Other steps of the director that the confirm and the answers call.
public:
    void MSG_IMG();
    void bMSG_IMG();
    void check_isSEL();
    void overMSG();
    FrameRoutine GotBadgeMSG_OFF(float w);
    void opening_go_myhome();
    void GO_PVP_Leaderboard();
    void DelayedMsgGO_1();
    void startSHOP();
    void startSHOP_DIY();
    void vsNPC();
    void vs_go();
    void vs_tutorial_Training();
    void checkBmap();
    void vsBG_vsnpc();
    void NPC_ChangeDir();
    void XmyKane_go(float amount, float seconds);
    void opening_vsHakase_over();
    void button_O_Xmsg_getNewPawo();
    /// The confirm's story chains (the codes of branches 6 and 12), the opening's professor (399, 399399,
    /// 3399) and the reward and new-friend steps (51 to 54, 100 to 104).
    void button_O_chain();
    void button_O_opening();
    void button_O_reward();

    // ---- The story chains after special battles and events, and the rewards after a win (chains.cpp,
    // rewards.cpp) ----
public:
    /// Called by scene lists by name once the battle or event has been shown: each prepares the window, sets
    /// the chain's first step code and types its first line; the confirm walks the rest.
    void vs4tn_over();
    void vs4tn_over_Pxyz();
    void vsChampion_over();
    void final();
    void GameClear();
    void gogotimeslip();

private:
    // The chains' steps, by the group of step codes they walk.
    bool chainAnyTime(int code);
    bool timeSlipCatStep(int code);
    bool endingStep(int code);
    bool parcelStep(int code);
    bool moneyAndPhoneStep(int code);
    bool skillDStep(int code);
    void gameClearBranch();
    void clothes3Given();
    // The reward and new-friend steps.
    void rewardStep51();
    void rewardStep52();
    void rewardStep53();
    void rewardStep54();
    void newFriendStep();
    int stickerLine() const;
    // Pieces the chains share.
    void lockWindow();
    void showPicture(const SpriteRef& sprite);
    void forgetTalkers();
    void closeWindow();
    void getEffect();
    void typeWhenJingleEnds();
    void closeRewardTalk();
    void stopPointingFinger();
    void showMonitor(const SpriteRef& sprite);
    bool girlPlayer() const;
    std::string playerName() const;

    // ---- Conversation pictures, closing, the special typewriters and the shops' entry (conversation.cpp) ----
public:
    void retrophone();
    void letsget_fuku2nimotsu_msg();
    FrameRoutine OFFmessage();
    FrameRoutine msg_shop(int s);
    void VShakase_msg();
    void VShakase_msgX();
    FrameRoutine VShakase_msg_TypeWrite();
    FrameRoutine UpDownLoop(float speed, float distance, float startY, ObjectRef obj);
    void busface();

private:
    bool portraitReady() const;
    void showPicture();
    void setPicture(const std::vector<SpriteRef>& sprites, int index);
    void faceDown(ObjectRef npc, float x, float y);
    std::string shopGreeting(int s);
    RoutineId professorTyping;  // the professor's line being typed

    // ---- The start of an NPC battle and its battle map (battle_start.cpp) ----
public:
    void XcheckBmap();
    int CheckWhichBoxObjectInside();
    void vsBG_vsnpc_over();
    void vsBG();
    void vsBG_ol();
    void vsBG_sel_next();
    void vsBG_sel_previous();
    void vsBG_check();
    void NPC_risu_inu();
    /// The battle map by opponent code, for opponents that always battle on the same background.
    static int tableBattleMap(int opponent);
    /// The battle map given by the position of the first map box around the player.
    static int boxBattleMap(int position);

private:
    void setBattleMap(int code);
    void showBattleBackground(int code);
    void setBoardTexture(int code);
    void stepBackgroundChooser(int step);
    void showChooserIcon(int code);

    // ---- The end of an NPC battle: money, rewards and cooldowns (aftermath.cpp) ----
public:
    void vsNPC_over_check();
    void Pwin_GETokane();
    void GotBadgeCheck();
    void GotBadgeCheck_ON_4tnF();
    void Plose_okaneX();
    void Plose_okaneX_ok();
    void GotBadgeMSG();
    FrameRoutine GO_wingetNewPAWO();
    FrameRoutine PcanTouchNora_wait_ON(float seconds);
    FrameRoutine SmoothMyKane(float start, float target, float seconds);

private:
    void winChanges();
    void winCooldown();
    bool ratOrDogToGive() const;
    bool giveBadge();
    bool giveSkill();
    bool giveStickerFromList(int first, int last, float gain);
    bool giveTypeSticker();
    void takeSticker(int index, float gain);
    float stickerValue(int index) const;
    void setBattlePicture(int index);
    void setController(const ComponentRef<Animator>& animator, const ControllerRef& controller);
    void hideDoor(int index);
    void raiseStage(int stage);
    void beatChampion();
    void setMoney(float amount);

    // ---- The music, the opening's professor and the screen controls (music.cpp, opening_professor.cpp,
    // screen_controls.cpp) ----
public:
    /// Makes the methods below reachable by name, for the scene lists and the delayed calls.
    void nameMusicAndControls();
    // Battle music: each pair plays its intro once and then its loop.
    void vsBGM_NPC();
    void vsBGM_nora();
    void vsBGM_Dream();
    void vsBGM_hakase();
    void vsBGM_GB();
    void vsBGM_OL();
    void vsBGM_gogogo(float code);
    FrameRoutine GOvsBGM(int pair);
    void BGM_ON_inbattle();
    void winBGM();
    FrameRoutine winBGMloop();
    // Field music, by the map number and the music areas.
    void checkBGM();
    void changeBGM(int index);
    int Check_bgm_map_areaBoxObjectInside();
    // Pieces of their own, stops and the music volume.
    void NPCseeP();
    void openingBGM();
    void OL_BGM();
    void finalBGM();
    void endingBGM();
    void stopIntro_loop();
    void stopBGM();
    void stopBGM02();
    void stopBGM05();
    void BGMVolume_low();
    void BGMVolume_Default();
    RoutineId win_bgm_routine;  // the pending victory routine

    // The professor receives the player after the opening.
    void opening_vsHakase();

    // The game speed, the title's friend picture, the name label's colour and the event lock.
    void ToggleSpeed();
    void ToggleSpeedGO();
    void ToggleSpeed_default();
    void UpdateSpeedImage();
    void OnMouseEnter_GAME_Time_Scale_img();
    void OnMouseExit_GAME_Time_Scale_img();
    void Change_Title_pawo_image();
    void go_Title_pawo_image();
    void Change_name_color();
    void XButtonEvent_ON();
    void XButtonEvent_OFF();

private:
    float musicVolume() const;
    bool soundOn() const;  // the sound setting lets the pieces that test it play
    bool menuShown() const;
    int lookCode() const;
    int fieldMusicIndex();
    int resolveVariant(int index);
    void playMusic(const audio::ClipRef& clip, float fadeIn, float volume);
    void stopMusic(float fadeOut);
    void cancelIntro();
    void cancelVictory();
    void startPair(int pair);
    void shuffleTitlePictures();
};

}  // namespace felumora
