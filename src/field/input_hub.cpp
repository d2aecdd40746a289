// The player controller as the hub of the pad: the fixed step, the four buttons, the confirm and the taps.
#include "common/log.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/input/virtual_pad.h"
#include "platform/render/display.h"
#include "platform/ui/input_field.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// The story director's step code during which Start and Select open nothing.
constexpr int startSelectMute = 399;

// An object switched on under a hidden parent counts as hidden, and so does a reference that holds
// nothing. Window tests below can therefore skip a null check before calling this.
bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

void hide(const ObjectRef& object) {
    if (object) object->setActive(false);
}

void run(ActionList* list) {
    if (list) list->Run();
}

// A variable that cannot be read counts as false, so locked() and startSelectLocked() then let
// input through.
bool readBool(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value && asBool(*value);
}

/// Shows `to` on a button's image when it shows `from`, or when `from` is empty, whatever it shows but `to`.
void swapSprite(const ComponentRef<ui::Image>& image, const SpriteRef& from, const SpriteRef& to) {
    // Presses pass an empty `from`, which forces the pressed picture on. Releases pass the pressed
    // picture, so a button that by then shows something else keeps it.
    auto* picture = image.get();
    if (!picture || picture->sprite == to) return;
    if (!from || picture->sprite == from) picture->sprite = to;
}

}  // namespace

// ---- Shared state, read off the shown objects and the variables ----

bool PlayerMovement::locked() const {
    return readBool(engine(), Busy);
}

bool PlayerMovement::startSelectLocked() const {
    return readBool(engine(), Xselsta);
}

// True while `map` reads exactly 1; a map that cannot be read gives false.
bool PlayerMovement::onTownMap() const {
    const auto value = map.Read(engine());
    return value && asNumber(*value) == 1;
}

// Without a gbm there is no battle and, in rankingShown below, no ranking, so callers treat both
// as the ordinary field case.
bool PlayerMovement::battleUnderWay() const {
    return gbm && gbm->vsing;
}

bool PlayerMovement::rankingShown() const {
    return gbm && shown(gbm->PVP_Leaderboard);
}

bool PlayerMovement::shopOpen() const {
    return shown(SHOP_OBJ);
}

// Implies shopOpen(). The reverse does not hold, so code that tells the two shops apart has to ask
// this one first, as shopConfirm does.
bool PlayerMovement::diyShopOpen() const {
    return shopOpen() && shown(SHOP_diytsHAS);
}

// The input window being visible is not enough: the field must also have the focus. While this
// holds, the triangle button neither cancels nor starts a run.
bool PlayerMovement::roomNameEditing() const {
    if (!shown(JoinRoomInputOBJ)) return false;
    const auto* field = JoinRoomInputOBJ->get<ui::InputField>();
    return field && field->focused();
}

std::string PlayerMovement::windowText() const {
    const auto* text = message_TextOBJ.get();
    return text ? text->text : std::string();
}

// ---- The fixed step ----

void PlayerMovement::fixedUpdate() {
    // Buttons come before the axes are read, so the press handlers see the direction of the
    // previous step. They also come before the stages, which therefore work with whatever `sel` or
    // hidden window a press has just left behind.
    readButtons();
    auto* pad = engine().service<input::VirtualPad>();
    const auto* raycaster = graphicRaycaster.get();
    // Having no raycaster at all counts as listening; one that is present but disabled shuts the
    // pad out.
    const bool listening = !raycaster || raycaster->enabled();
    // With the pointer shut out the axes keep what they last read, so a held direction still counts.
    if (pad && listening) movement = {pad->axis(input::PadAxis::horizontal), pad->axis(input::PadAxis::vertical)};
    menuStage();
    yesNoStage();
    helpStage();
    itemShopStage();
    diyShopStage();
    padPictureAndWalking();
}

// Turns the pad's button edges into the GBbuttonD and GBbuttonU calls. A new button needs one row
// in the table, with both its handlers.
void PlayerMovement::readButtons() {
    auto* pad = engine().service<input::VirtualPad>();
    if (!pad) return;
    const auto* raycaster = graphicRaycaster.get();
    // A press is dropped while the pointer is shut out or the quit window asks; its release never is, so the
    // button's picture always comes back up.
    const bool takesPresses = (!raycaster || raycaster->enabled()) && !shown(quitOBJ);
    using input::PadButton;
    const struct {
        PadButton button;
        void (PlayerMovement::*down)();
        void (PlayerMovement::*up)();
    } buttons[] = {
        {PadButton::triangle, &PlayerMovement::GBbuttonD_3, &PlayerMovement::GBbuttonU_3},
        {PadButton::o, &PlayerMovement::GBbuttonD_O, &PlayerMovement::GBbuttonU_O},
        {PadButton::start, &PlayerMovement::GBbuttonD_Sta, &PlayerMovement::GBbuttonU_Sta},
        {PadButton::select, &PlayerMovement::GBbuttonD_Sel, &PlayerMovement::GBbuttonU_Sel},
    };
    // Press and release are tested separately, so a tap that begins and ends within one step runs
    // down and then up, in that order.
    for (const auto& [button, down, up] : buttons) {
        if (pad->pressed(button) && takesPresses) (this->*down)();
        if (pad->released(button)) (this->*up)();
    }
}

// Speed is the squared length of the direction: 1 for straight right (1, 0), 2 for a diagonal (1,
// 1), 0 when centred. It tells movement from rest but is no true speed.
void PlayerMovement::setPadAnimator(glm::vec2 axes) {
    auto* pad = Banim.get();
    if (!pad) return;
    pad->setFloat("X", axes.x);
    pad->setFloat("Y", axes.y);
    pad->setFloat("Speed", axes.x * axes.x + axes.y * axes.y);
}

// Works in two halves: with a direction held it draws the pad and walks, and with the pad centred
// it settles both back to rest. isWalking falls only in the second half, so opening a window while
// a direction is held leaves it as it was.
void PlayerMovement::padPictureAndWalking() {
    auto* player = anim.get();
    if (movement.x != 0 || movement.y != 0) {
        if (shown(GB_OBJ)) setPadAnimator(movement);
        const bool windowOpen =
            shown(msgOBJ) || shown(MenuOBJ) || shown(helpOBJ) || shown(Title_obj) || rankingShown() || shown(quitOBJ);
        // The pad picture has been updated by now, so it follows the direction even under a
        // window; just the walking stops here.
        if (windowOpen) return;
        // The flag and the animation are raised once at the start of a walk, while Move below runs
        // on each step that has a direction and no window.
        if (!isWalking && canmove && !battleUnderWay()) {
            isWalking = true;
            if (player && !player->getBool("isWalking")) player->setBool("isWalking", true);
        }
        Move();
        return;
    }
    // A missing image counts as at rest; otherwise the pad would look pressed for good and the
    // animator would be fed without end.
    const auto atRest = [](const ComponentRef<ui::Image>& image, const SpriteRef& rest) {
        const auto* picture = image.get();
        return !picture || picture->sprite == rest;
    };
    // Zero axes go on reaching the animator until all four arrows show their rest pictures again,
    // even if the player never walked, as when the pad moved a cursor in a window.
    const bool padShowsPressed = !atRest(GB_Button_u, buttonsprite_u) || !atRest(GB_Button_d, buttonsprite_d) ||
                                 !atRest(GB_Button_l, buttonsprite_lr) || !atRest(GB_Button_r, buttonsprite_lr);
    if (padShowsPressed) setPadAnimator(movement);
    if (isWalking) {
        setPadAnimator(movement);
        isWalking = false;
        if (player && player->getBool("isWalking")) player->setBool("isWalking", false);
    }
}

// ---- O ----

void PlayerMovement::GBbuttonD_O() {
    // The picture changes before any test, so the button looks pressed even when the press has no
    // effect.
    swapSprite(GB_O, {}, Od);
    if (shown(Title_obj)) return run(Title_GO);
    if (serifuing) return;
    if (!shopOpen())
        TouchMSG();
    else
        shopConfirm();
}

void PlayerMovement::GBbuttonU_O() {
    swapSprite(GB_O, Od, Oup);
}

void PlayerMovement::shopConfirm() {
    if (diyShopOpen())
        SHOP_O_DIY();
    else
        SHOP_O();
}

void PlayerMovement::TouchMSG() {
    // The central confirm, shared by O, by taps on the message and its answers, and by Start on a
    // farewell line. The ranking goes first and swallows the confirm even when it may not close
    // yet.
    if (rankingShown()) {
        if (canO && !startSelectLocked()) X_PVP_Leaderboard();
        return;
    }
    const bool menu = shown(MenuOBJ), shop = shopOpen(), help = shown(helpOBJ), choice = shown(msgSelObj);
    // Outside the menu a confirm needs canO, while the menu and help cases further down work
    // without it.
    if (canO) {
        if (!serifuing && !menu && shop && !help && !shown(messageSeliconOBJ) && !locked()) return shopConfirm();
        if (!isWalking && !menu && !shop && !help) {
            if (!choice) {
                log::info("button_O");
                if (gbm) gbm->button_O();
            } else if (sel == 1) {
                sel = 0;
                if (gbm) gbm->sel_NO();
            } else if (sel == 0) {
                // Lowered before the yes is handed on, so a second press finds canO false and does
                // not answer twice.
                canO = false;
                if (gbm) gbm->sel_YES();
            }
            return;
        }
    }
    if (menu && !shop && !help) {
        // In the menu, Menu_SEL_event tells which question was asked: 0 runs selYES_menu, 1 opens
        // the order service, 2 runs selYES_localVS. No is handled by sel_cancel, which raises canO
        // again.
        if (choice) {
            if (locked()) return;
            if (sel == 0) {
                canO = false;
                hide(msgSelObj);
                if (Menu_SEL_event == 0) run(selYES_menu);
                if (Menu_SEL_event == 1) openOrderService();
                if (Menu_SEL_event == 2) run(selYES_localVS);
            } else if (sel == 1) {
                sel_cancel();
            }
            return;
        }
        // A plain message over the menu is closed first; the press does not reach the menu entry
        // behind it.
        if (shown(msgOBJ) && shown(messageiconOBJ)) {
            hide(msgOBJ);
            hide(msgBG);
            if (gbm) hide(gbm->msgIMGobj);
            return;
        }
        return run(Menu_O);
    }
    if (help && !shop && !menu) run(Menu_O);
}

// ---- Triangle ----

void PlayerMovement::GBbuttonD_3() {
    swapSprite(GB_3, {}, Td);
    if (shown(Title_obj)) return run(Title_GO);
    if (serifuing) return;
    if (rankingShown()) return PVP_Leaderboard_top_you();
    const bool menu = shown(MenuOBJ), help = shown(helpOBJ), choice = shown(msgSelObj);
    // Room name entry and the shop keep the button to themselves. The return below applies even
    // when neither shop case fits, so triangle cannot start a run there.
    if (roomNameEditing() || shopOpen()) {
        const bool browsing = shopOpen() && shown(SHOP_SelOBJ) && shown(GB_OBJ) && !choice && !help;
        const bool asking = shopOpen() && shown(GB_OBJ) && choice && !locked() && !help;
        if (browsing)
            leaveShop();
        else if (asking)
            SHOP_buy_cancel();
        return;
    }
    // With a question, triangle means no: outside the menu through sel_NO, inside it through
    // sel_cancel. Help on top takes precedence and receives Menu_3 further down.
    if (shown(msgOBJ) && !help) {
        if (choice && !menu) {
            canO = false;
            sel = 0;
            if (gbm) gbm->sel_NO();
        } else if (choice) {
            sel_cancel();
        } else if (canO && gbm) {
            gbm->button_O();  // a line without a choice moves on as with O
        }
        return;
    }
    if (menu || help) return run(Menu_3);
    startRunning();
}

// endRunning is called on any release, including one whose press closed a window and never called
// startRunning.
void PlayerMovement::GBbuttonU_3() {
    swapSprite(GB_3, Td, Tup);
    endRunning();
}

// The DIY shop and a shop entered with Menu_SEL_event 0 close through shopXact. The order service,
// code 1, must go through MenuShopX, which takes its surcharge off the prices again.
void PlayerMovement::leaveShop() {
    sel = 0;
    serifuing = false;
    if (diyShopOpen() || Menu_SEL_event == 0)
        run(shopXact);
    else if (Menu_SEL_event == 1)
        MenuShopX();
}

// ---- Start and Select ----

void PlayerMovement::GBbuttonD_Sta() {
    // The cases run from the most specific to the plain one: title, ranking, shop question, shop
    // list, farewell lines, and last the menu. Each returns, so one press does one thing.
    swapSprite(GB_start, {}, Seld);
    if (shown(Title_obj)) return run(Title_GO);
    if (rankingShown()) {
        if (!startSelectLocked()) X_PVP_Leaderboard();
        return;
    }
    if (gbm && gbm->nanievent == startSelectMute) return;
    const bool menu = shown(MenuOBJ), help = shown(helpOBJ), choice = shown(msgSelObj);
    if (shopOpen() && shown(GB_OBJ) && choice && !locked() && !serifuing) return SHOP_buy_cancel();
    if (shopOpen() && shown(SHOP_SelOBJ) && shown(GB_OBJ) && !choice && !help && !locked() && !serifuing)
        return leaveShop();
    if (!menu) {
        // The direction held while pressing Start is not taken by the menu that opens.
        if (movement.x != 0) XmuneLR = true;
        if (movement.y != 0) XmuneUD = true;
    }
    // Start also answers the shopkeeper's farewell lines, as O does.
    const bool farewellShown = !battleUnderWay() && !serifuing && !choice && shown(msgOBJ) && !shopOpen() && !menu &&
                               !help && gbm && shown(gbm->msgIMGobj);
    // The farewell is recognised by its text, so the window has to show Xshop, or other[5] below,
    // character for character.
    if (farewellShown && mymsg && windowText() == mymsg->Xshop) return TouchMSG();
    if (!battleUnderWay()) {
        if (serifuing) return;
        if (farewellShown && mymsg && mymsg->other.size() > 5 && windowText() == mymsg->other[5]) return TouchMSG();
    }
    if (serifuing || startSelectLocked() || choice) return;
    // During a battle the menu opens only while vssta is true; outside one vssta does not matter.
    if (!battleUnderWay() || readBool(engine(), vssta)) run(Menu);
}

void PlayerMovement::GBbuttonU_Sta() {
    swapSprite(GB_start, Seld, Selup);
}

void PlayerMovement::GBbuttonD_Sel() {
    swapSprite(GB_sel, {}, Seld);
    if (shown(Title_obj)) return run(Title_GO);
    if (rankingShown()) {
        if (!startSelectLocked()) X_PVP_Leaderboard();
        return;
    }
    if (gbm && gbm->nanievent == startSelectMute) return;
    const bool help = shown(helpOBJ), choice = shown(msgSelObj);
    // In the DIY shop's list Select turns the shop page. Any other shop state falls through to the
    // shopOpen test below and does nothing.
    if (diyShopOpen() && shown(SHOP_SelOBJ) && shown(GB_OBJ) && !choice && !help && !locked() && !serifuing) {
        sel = 0;
        serifuing = false;
        return SHOP_page_change_go();
    }
    // The held direction waits for a release here too, unless help is already up, where this press
    // must not interrupt the scrolling.
    if (!help) {
        if (movement.x != 0) XmuneLR = true;
        if (movement.y != 0) XmuneUD = true;
    }
    if (shopOpen() || serifuing || startSelectLocked() || choice) return;
    if (!battleUnderWay() || readBool(engine(), vssta)) run(Menu_Sel);
}

void PlayerMovement::GBbuttonU_Sel() {
    swapSprite(GB_sel, Seld, Selup);
}

// ---- Taps ----

void PlayerMovement::TouchMSG_gogogo() {
    // A tap on the message moves on plain lines alone: with a question up, the answers have their
    // own handlers, TouchSel1 and TouchSel2.
    if (shown(Title_obj) || serifuing || shopOpen() || shown(msgSelObj) || !shown(messageiconOBJ)) return;
    TouchMSG();
}

// The first tap on an answer that `sel` is not on points at it; a tap on the one already chosen
// confirms it. With `sel` at 1, tapping this answer therefore takes two taps to say yes.
void PlayerMovement::TouchSel1() {
    if (!shown(GB_OBJ) || !shown(msgSelObj) || !shown(messageSeliconOBJ)) return;
    if (sel != 0)
        pointAtAnswer(0);
    else if (!shopOpen())
        TouchMSG();
    else
        shopConfirm();
}

void PlayerMovement::TouchSel2() {
    if (!shown(GB_OBJ) || !shown(msgSelObj) || !shown(messageSeliconOBJ)) return;
    if (sel != 1)
        pointAtAnswer(1);
    else if (shopOpen())
        SHOP_buy_cancel();
    else
        TouchMSG();
}

// Says no inside the menu: closes question and message together and raises canO again, so that the
// next confirm is heard.
void PlayerMovement::sel_cancel() {
    log::info("sel_cancel");
    canO = true;
    sel = 0;
    if (mymsg) mymsg->SoundClip(1);
    hide(Dlv_TextOBJ);
    hide(msgSelObj);
    hide(msgBG);
    hide(msgOBJ);
    if (gbm) hide(gbm->msgIMGobj);
}

// ---- Services for scene lists ----

void PlayerMovement::serifuingX() {
    serifuing = false;
}

void PlayerMovement::SetfullScreen() {
    if (auto* display = engine().service<render::Display>()) display->setFullScreen(!display->fullScreen());
}

void PlayerMovement::setFPS30() {
    engine().targetFrameRate = 30;
}

void PlayerMovement::setFPS60() {
    engine().targetFrameRate = 60;
}

void PlayerMovement::onApplicationQuit() {
    run(ApplicationQuit);
}

// Champion pictures apply to codes below 2 with the ring: code 1 takes entry 1 of the champion
// list, code 2 entry 2 of the ordinary one. A code outside the chosen list leaves the portrait as
// it is.
void PlayerMovement::MenuPlayerIMG() {
    auto* portrait = plyIMG.get();
    const auto look = WHO.Read(engine());
    if (!portrait || !look) return;
    const int code = asInt(*look);
    const bool ring = gbm && readBool(engine(), gbm->ChampionshipRing);
    const auto& pictures = code < 2 && ring ? plyIMG_list_champion : plyIMG_list;
    if (code >= 0 && code < static_cast<int>(pictures.size())) portrait->sprite = pictures[code];
}

void PlayerMovement::skillDkakeraIMG_check() {
    auto* picture = skillD_IMG.get();
    if (!gbm) return;
    // Owning the skill outranks the fragment count and uses picture 0 with both objects on.
    if (readBool(engine(), gbm->hasSkill_D)) {
        if (picture && !skillDkakeraIMG.empty()) picture->sprite = skillDkakeraIMG[0];
        if (skillD_obj) skillD_obj->setActive(true);
        if (skillD_obj2) skillD_obj2->setActive(true);
        return;
    }
    const auto count = gbm->skillD_kakera.Read(engine());
    const float fragments = count ? asNumber(*count) : 0;
    const auto pictures = static_cast<float>(skillDkakeraIMG.size());
    if (fragments <= 0) {
        hide(skillD_obj);
        hide(skillD_obj2);
    } else if (fragments < pictures) {
        // The count picks the picture: with 5 pictures, 3 fragments show entry 3. At 5 or more
        // without the skill, nothing changes, which also keeps the index inside the list.
        hide(skillD_obj2);
        if (skillD_obj) skillD_obj->setActive(true);
        if (picture) picture->sprite = skillDkakeraIMG[static_cast<std::size_t>(fragments)];
    }
}

}  // namespace felumora
