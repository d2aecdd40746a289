// The player menu on the pad: a held direction moves the menu's cursor again every quarter second, except on
// the layouts that take a direction once per press. The menu's lists decide what a move selects.
#include "field/player_movement.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

// How long a held direction waits before the menu moves again.
constexpr float sidewaysRepeat = 0.245f;
constexpr float upDownRepeat = 0.235f;
// The layouts that take right, or up and down, once per press.
constexpr int rightOnce = 3;
constexpr int upDownOnce = 2;

bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

void run(ActionList* list) {
    if (list) list->Run();
}

}  // namespace

void PlayerMovement::menuStage() {
    const bool open = shown(MenuOBJ) && !roomNameEditing() && shown(GB_OBJ) && !shown(msgSelObj) && !shown(helpOBJ) &&
                      !shown(SHOP_OBJ) && !shown(quitOBJ);
    if (!open) return;
    const float x = movement.x, y = movement.y;
    if (x == 0) XmuneLR = false;
    if (y == 0) XmuneUD = false;
    if (menu_time < sidewaysRepeat) menu_time += engine().clock().deltaTime();

    const auto layoutValue = menuNum.Read(engine());
    const int layout = layoutValue ? toInt(asNumber(*layoutValue)) : 0;
    // Only sideways moves wait for the input lock: up and down stay free for the lists that set it.
    const bool unlocked = !locked();
    bool moved = false;
    if (!XmuneLR && y == 0 && unlocked) {
        if (x > 0 && menu_time >= sidewaysRepeat && layout != rightOnce) {
            run(MenuSel_R);
            menu_time = 0;
            moved = true;
        } else if (x > 0 && beforeX == 0 && layout == rightOnce) {
            run(MenuSel_R);
            moved = true;
        } else if (x < 0 && menu_time >= sidewaysRepeat) {
            run(MenuSel_L);
            menu_time = 0;
            moved = true;
        }
    }
    if (!moved && !XmuneUD && x == 0) {
        if (layout != upDownOnce && menu_time >= upDownRepeat && y != 0) {
            run(y > 0 ? MenuSel_U : MenuSel_D);
            menu_time = 0;
        } else if (layout == upDownOnce && beforeY == 0 && y != 0) {
            run(y > 0 ? MenuSel_U : MenuSel_D);
        }
    }
    beforeX = x;
    beforeY = y;
}

}  // namespace felumora
