// The yes/no box of the message window on the pad: down goes to no, up back to yes, at most once every quarter
// second. The cursor stops at either end rather than wrapping round.
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

constexpr float cursorRepeat = 0.25f;
constexpr glm::vec3 yesLine{-5.9f, 2.3f, 0}, noLine{-5.9f, -2.3f, 0};
constexpr int cursorSound = 0;

bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

void PlayerMovement::yesNoStage() {
    if (!shown(GB_OBJ) || !shown(msgSelObj) || !shown(messageSeliconOBJ) || shown(quitOBJ)) return;
    if (menu_time < cursorRepeat) menu_time += engine().clock().deltaTime();
    if (movement.x != 0 || menu_time < cursorRepeat) return;
    int answer = sel;
    if (movement.y < 0 && sel == 0) answer = 1;
    if (movement.y > 0 && sel == 1) answer = 0;
    if (answer == sel) return;
    sel = answer;
    if (mymsg) mymsg->SoundClip(cursorSound);
    messageSeliconOBJ->local.position = answer == 0 ? yesLine : noLine;
    menu_time = 0;
}

}  // namespace felumora
