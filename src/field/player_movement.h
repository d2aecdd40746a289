#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace felumora {

class GameButtonEvent;
class Mymessage;
class NPCmanager;
class RankingLogin;
class MyGBMenu;
class DesktopAchievements;

/// The one player controller of the town, and the only place where the pad is read. Each fixed step it hands
/// the buttons and the cross to whichever screen is open (menu, yes/no box, help, the two shops) and lastly to
/// walking. It also owns the field's shared screen objects and the sound tables, and holds the references to
/// the variables the whole game shares, so the other hubs reach all of these through it.
class PlayerMovement : public Component {
public:
    // The game's shared variables: the input lock, money, the player's look and where the player is.
    VariableRef Busy;        // true while the player must not walk, buy or click the frame
    VariableRef kane;        // money, whole amounts in a float
    VariableRef WHO;         // look code: even a boy, odd a girl
    VariableRef map;         // 1 on the town map, anything else indoors or elsewhere
    VariableRef map_inside;  // which building, read with map 9 by the field music

    // Settings and screen codes kept in variables.
    VariableRef RUN;        // running is the default gait, so triangle walks
    VariableRef menuNum;    // layout of the open menu; 2 and 3 take the cross differently
    VariableRef help;       // which help screen is open
    VariableRef helpSEEab;  // fast scrolling of the help text
    VariableRef vssta;      // during an NPC battle Start and Select open their lists only while true
    VariableRef Xselsta;    // locks Start and Select, and the closing of the ranking panel

    // What the shops count: the four items, the four DIY pages, and which types of the second page are owned.
    std::vector<VariableRef> item_has = std::vector<VariableRef>(4);
    std::vector<VariableRef> diyitem_has_page0 = std::vector<VariableRef>(4);
    std::vector<VariableRef> diyitem_has_page1 = std::vector<VariableRef>(4);
    std::vector<VariableRef> diyitem_has_page2 = std::vector<VariableRef>(4);
    std::vector<VariableRef> diyitem_has_page3 = std::vector<VariableRef>(4);
    std::vector<VariableRef> diyitem_page1_checkTypeHas = std::vector<VariableRef>(4);
    /// Rematch switches: 0 is read for opponent 32, 1 read and set for opponent 38.
    std::vector<VariableRef> VSagain_switch = std::vector<VariableRef>(2);

    // Flags that the story, the text store and the shops use to hold the player back.
    bool canmove = false;    // walking allowed
    bool canO = false;       // O may confirm
    bool serifuing = false;  // a line is being typed in the message window
    bool door = false;       // standing in a doorway: up goes through
    bool isRunning = false;
    bool isWalking = false;
    bool free = false;  // the order service adds no surcharge

    // The pad as this fixed step saw it, and the key-repeat clock that every pad screen shares.
    glm::vec2 movement{0, 0};
    float menu_time = 0;   // 1 from the start, so the first move is taken at once
    bool XmuneLR = false;  // a direction already held when a menu opened: that axis waits for a release
    bool XmuneUD = false;
    float beforeX = 0, beforeY = 0;  // the previous step's axes, for fresh presses
    float selHelpTypeXY = 0;         // keypad direction of the last move on a help icon grid

    // Choices: the answer or shop row under the cursor, the row being bought, which menu question is asked.
    int sel = 0;
    int selItem = 0;
    int Menu_SEL_event = 0;  // 0 save, 1 order service, 2 local battle
    int SHOPpage = 0;        // DIY-item shop page 0 to 3
    bool diyshopPage4 = false;

    // Walking speeds in units a second, and the wall bump.
    float moveSpeed = 4.125f;
    float Speed_w = 4.125f;
    float Speed_r = 5.5f;
    bool hitwall = false;
    float hitwall_time = 0;  // consecutive stuck steps
    glm::vec3 lastPosition{0, 0, 0};
    glm::vec3 currentPosition{0, 0, 0};

    // Working copies of the owned count and the money while a purchase runs.
    float buyitem = 0;
    float buyXkane = 0;

    // The other hubs.
    GameButtonEvent* gbm = nullptr;
    Mymessage* mymsg = nullptr;
    NPCmanager* npcm = nullptr;
    RankingLogin* mypf = nullptr;
    ComponentRef<MyGBMenu> mymenu;  // the console frame's menu
    /// When the scene gives one, the story director does not log in to the ranking when the panel opens.
    ComponentRef<DesktopAchievements> desktopAchi;

    // The message window: window, background, text, next marker, yes/no box and its cursor, the reward
    // background and the dream-level label.
    ObjectRef msgOBJ;
    ObjectRef msgBG;
    ComponentRef<ui::Text> message_TextOBJ;
    ObjectRef messageiconOBJ;
    ObjectRef msgSelObj;
    ObjectRef messageSeliconOBJ;
    ObjectRef getnewBGobj;
    ObjectRef Dlv_TextOBJ;
    ComponentRef<ui::Text> Dlv_Text;

    // The menu and the help screens: the list, the two icon grids, the scrolling text and the text pages.
    ObjectRef MenuOBJ;
    ObjectRef helpOBJ;
    ObjectRef helpSelOBJ;
    ObjectRef helpTypeSelOBJ;
    ObjectRef helpSkillSelOBJ;
    ObjectRef helpScrollbarOBJ;
    ComponentRef<ui::Scrollbar> help_Scrollbar;
    ObjectRef help_Text_OBJ;

    // The shop panel, its row cursor, the highlighted item's picture, the DIY marker and page label, the exit
    // row, and the per-row texts, icons and locks that purchases animate.
    ObjectRef SHOP_OBJ;
    ObjectRef SHOP_SelOBJ;
    ObjectRef SHOP_NOW_ItemOBJ;
    ObjectRef SHOP_diytsHAS;  // shown only in the DIY-item shop
    ComponentRef<ui::Text> SHOP_page_text;
    ObjectRef shopExit;
    std::vector<ObjectRef> item_text;
    std::vector<ObjectRef> item_icon;
    std::vector<ObjectRef> item_lock;
    ObjectRef item_lock_1;  // the lock of tools 2 and 3
    ObjectRef item_lock_2;  // the lock of tool 4
    std::vector<ObjectRef> diyitem_icon_page0;
    std::vector<ObjectRef> diyitem_icon_page1;

    // The title, the pad's frame, the town map, the quit window, the lobby's room-name field, and the pointer
    // raycaster without which no press and no axis is taken.
    ObjectRef Title_obj;
    ObjectRef GB_OBJ;  // the menu, yes/no, help and shop steps run only while it is shown
    ObjectRef mapOBJ;
    ObjectRef quitOBJ;
    ObjectRef JoinRoomInputOBJ;
    ComponentRef<ui::Raycaster> graphicRaycaster;

    // The pad's pictures: the four buttons up and down (Start and Select share a pair), the four directions
    // at rest, and the pad's own animator.
    ComponentRef<ui::Image> GB_O, GB_3, GB_start, GB_sel;
    SpriteRef Oup, Od, Tup, Td, Selup, Seld;
    ComponentRef<ui::Image> GB_Button_u, GB_Button_d, GB_Button_l, GB_Button_r;
    SpriteRef buttonsprite_u, buttonsprite_d, buttonsprite_lr;
    ComponentRef<Animator> Banim;

    // The player: its object, front probe, stray-cat sensor, sprite (whose name ends in the facing code) and
    // animator.
    ObjectRef Pobj;
    ObjectRef P_front;
    ObjectRef Pnora;
    ComponentRef<SpriteRenderer> Psprite;
    ComponentRef<Animator> anim;

    // The menu portrait by look code, and the skill D fragments.
    ComponentRef<ui::Image> plyIMG;
    std::vector<SpriteRef> plyIMG_list;
    std::vector<SpriteRef> plyIMG_list_champion;
    ComponentRef<ui::Image> skillD_IMG;
    ObjectRef skillD_obj;
    ObjectRef skillD_obj2;
    std::vector<SpriteRef> skillDkakeraIMG;

    // Every interface sound by number, the typewriter's voices by voice code (1 is the default voice), and
    // the mouse cursors.
    std::vector<audio::ClipRef> Other_SoundClip_list;
    std::vector<audio::ClipRef> msg_SoundClip_list;
    SpriteRef defaultCursor;
    SpriteRef hoverCursor;

    // Scene lists, run without a target unless the step names one.
    ActionList* Title_GO = nullptr;  // leave the title
    ActionList* Menu = nullptr;      // Start: open the player menu
    ActionList* Menu_Sel = nullptr;  // Select's list
    ActionList* MenuSel_L = nullptr;
    ActionList* MenuSel_R = nullptr;
    ActionList* MenuSel_U = nullptr;
    ActionList* MenuSel_D = nullptr;
    ActionList* Menu_O = nullptr;
    ActionList* Menu_3 = nullptr;
    ActionList* help_Sel_U = nullptr;
    ActionList* help_Sel_D = nullptr;
    ActionList* help_Sel_L = nullptr;
    ActionList* help_Sel_R = nullptr;
    ActionList* help_goTOP = nullptr;
    ActionList* help_Type_Sel = nullptr;
    ActionList* help_Skill_Sel = nullptr;
    ActionList* dooract = nullptr;  // go through the door
    ActionList* selYES_menu = nullptr;
    ActionList* selYES_menuShop = nullptr;
    ActionList* selYES_localVS = nullptr;
    ActionList* shopXact = nullptr;      // leave a shop
    ActionList* shopMenuXact = nullptr;  // leave the order service
    ActionList* shopselobjanim = nullptr;
    ActionList* shopitemtextobjanim = nullptr;
    ActionList* shopitemiconobjanim = nullptr;
    ActionList* ApplicationQuit = nullptr;

    void start() override { menu_time = 1; }

    /// Canvas pixels per unit of the message window's shapes: its usual width is 64 units (scene data).
    float windowUnit = 1;
    /// Puts the message window back in its usual shape after a purchase question (player_movement_window.cpp).
    void SHOP_X_msgselXYZ();

    // ---- The input hub and walking (input_hub.cpp, walking.cpp) ----
    /// Reads the pad and hands it to the open screen, then to walking; the stages run in a fixed order.
    void fixedUpdate() override;
    void onApplicationQuit() override;
    // One handler per press and per release of each button; the frame's mouse clicks call them too.
    void GBbuttonD_O();
    void GBbuttonU_O();
    void GBbuttonD_3();
    void GBbuttonU_3();
    void GBbuttonD_Sta();
    void GBbuttonU_Sta();
    void GBbuttonD_Sel();
    void GBbuttonU_Sel();
    /// The confirm: to the ranking panel, the shop, the story director, a menu question, the menu or the help.
    void TouchMSG();
    // Taps on the message window, on the yes line and on the no line.
    /// Lets the window and the answer lines of its yes/no box take taps; called once the window is built.
    void takeWindowTaps();
    void TouchMSG_gogogo();
    void TouchSel1();
    void TouchSel2();
    /// No to a menu question.
    void sel_cancel();
    void serifuingX();
    void SetfullScreen();
    void setFPS30();
    void setFPS60();
    void MenuPlayerIMG();
    void skillDkakeraIMG_check();
    // Walking, running and the bump against a wall.
    void Move();
    void CheckCollision();
    FrameRoutine PlayCollisionSoundAndReset();
    void StopWalking();
    void isWalking_OFF();

private:
    void readButtons();
    void padPictureAndWalking();
    void setPadAnimator(glm::vec2 axes);
    void leaveShop();
    void shopConfirm();
    void startRunning();
    void endRunning();
    bool locked() const;  // the global input lock
    bool startSelectLocked() const;
    bool onTownMap() const;
    bool battleUnderWay() const;
    bool rankingShown() const;
    bool shopOpen() const;
    bool diyShopOpen() const;
    bool roomNameEditing() const;
    std::string windowText() const;
    // The yes/no box's answer lines in their order, where the cursor stands beside one, and moving it there.
    std::vector<ObjectRef> answerLines() const;
    glm::vec3 answerPlace(int answer) const;
    void pointAtAnswer(int answer);

public:
    // ---- Called by the input hub, built with the menus, the help screens and the shops ----
    void menuStage();
    void yesNoStage();
    void helpStage();
    void itemShopStage();
    void diyShopStage();
    void SHOP_O();
    void SHOP_O_DIY();
    void SHOP_buy_cancel();
    void MenuShopX();
    void openOrderService();
    void X_PVP_Leaderboard();
    void PVP_Leaderboard_top_you();
    void SHOP_page_change_go();

    // ---- The menus, the yes/no box, the help screens and the ranking panel on the pad (menus.cpp,
    // yes_no_box.cpp, help_pad.cpp) ----
    /// Runs the list of whichever help icon grid is shown, for the move just written into selHelpTypeXY.
    void sel_helpType_helpSkil();

    // ---- The item shop, the order service and the DIY-item shop (item_shop.cpp, diy_shop.cpp) ----
    /// Sets the input lock, waits `w` seconds and clears it: the short pause after the shop cursor moves.
    FrameRoutine BusyX(float w);
    /// The item shop's purchase of the row in `sel`, after yes to the question.
    FrameRoutine Buy_Item();
    /// Shows the item-shop row that has just been selected.
    void sel_SHOP_item();
    /// The end-of-list blink of the row cursor.
    FrameRoutine sel_SHOP_itemX();
    // The on-screen quantity buttons of both shops: L adds one, R takes one away.
    void shop_L();
    void shop_R();
    void SHOP_buyDIYtools_Check();
    FrameRoutine Buy_Item_DIY();
    void sel_SHOP_DIY_page();
    void SHOP_item_DIY_checkLOCK();
    void SHOP_item_DIY_checkLOCK_page3();
    void SHOP_page_change_back();
    void sel_SHOP_item_DIY();
    void sel_SHOP_item_DIY_img();
};

}  // namespace felumora
