// The yes/no box of the message window on the pad and by the pointer: down goes to no, up back to yes, at most
// once every quarter second, and the cursor stops at either end rather than wrapping round. A tap on an answer
// chooses it, a second tap confirms it.
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

constexpr float cursorRepeat = 0.25f;
constexpr int cursorSound = 0;

bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

float middleHeight(const ui::Rect& line) {
    const ui::Area area = line.area();
    return (area.min.y + area.max.y) / 2;
}

}  // namespace

std::vector<ObjectRef> PlayerMovement::answerLines() const {
    std::vector<ObjectRef> lines;
    if (const Object* box = msgSelObj.get())
        for (const ObjectRef& child : box->children())
            if (child && child != messageSeliconOBJ && child->get<ui::Text>() && child->get<ui::Rect>())
                lines.push_back(child);
    return lines;
}

// The window puts the cursor beside the first answer; beside another it stands lower by as much as that
// answer's line is below the first one's.
glm::vec3 PlayerMovement::answerPlace(int answer) const {
    const auto lines = answerLines();
    if (answer <= 0 || answer >= static_cast<int>(lines.size())) return {0, 0, 0};
    return {0, middleHeight(*lines[answer]->get<ui::Rect>()) - middleHeight(*lines[0]->get<ui::Rect>()), 0};
}

void PlayerMovement::pointAtAnswer(int answer) {
    sel = answer;
    if (Object* cursor = messageSeliconOBJ.get()) cursor->local.position = answerPlace(answer);
    if (mymsg) mymsg->SoundClip(cursorSound);
}

void PlayerMovement::takeWindowTaps() {
    const auto lines = answerLines();
    const auto tappable = [](Object& line) -> ui::Button& {
        if (auto* words = line.get<ui::Text>()) words->raycastTarget = true;
        if (auto* picture = line.get<ui::Image>()) picture->raycastTarget = true;
        return line.get<ui::Button>() ? *line.get<ui::Button>() : line.add<ui::Button>();
    };
    if (lines.size() >= 2) {
        tappable(*lines[0]).onClick.push_back([this] { TouchSel1(); });
        tappable(*lines[1]).onClick.push_back([this] { TouchSel2(); });
    }
    if (Object* background = msgBG.get()) tappable(*background).onClick.push_back([this] { TouchMSG_gogogo(); });
    // The canvas that holds the window sends it the pointer.
    for (Object* at = msgOBJ.get(); at; at = at->parent().get())
        if (at->get<ui::Canvas>()) {
            if (!at->get<ui::Raycaster>()) at->add<ui::Raycaster>();
            break;
        }
}

void PlayerMovement::yesNoStage() {
    if (!shown(GB_OBJ) || !shown(msgSelObj) || !shown(messageSeliconOBJ) || shown(quitOBJ)) return;
    if (menu_time < cursorRepeat) menu_time += engine().clock().deltaTime();
    if (movement.x != 0 || menu_time < cursorRepeat) return;
    int answer = sel;
    if (movement.y < 0 && sel == 0) answer = 1;
    if (movement.y > 0 && sel == 1) answer = 0;
    if (answer == sel) return;
    pointAtAnswer(answer);
    menu_time = 0;
}

}  // namespace felumora
