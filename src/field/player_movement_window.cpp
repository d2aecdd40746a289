// The message window's usual shape, which the shop's purchase question narrows.
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"

namespace felumora {

namespace {

constexpr float windowWidth = 64, choiceHeight = 11.4f;
// The yes/no cursor where the window puts it: beside the first answer.
constexpr glm::vec3 firstAnswer{0, 0, 0};
constexpr glm::vec3 choiceBox{23.25f, 13.8f, 0};

ui::Rect* rectOf(const ComponentRef<ui::Image>& image) {
    auto* widget = image.get();
    return widget ? widget->object().get<ui::Rect>() : nullptr;
}

}  // namespace

void PlayerMovement::SHOP_X_msgselXYZ() {
    if (!mymsg) return;
    if (auto* rect = rectOf(mymsg->msg_BG_IMG)) rect->setSize({windowWidth * windowUnit, rect->size().y});
    if (auto* rect = rectOf(mymsg->msg_sel_BG_IMG)) rect->setSize({rect->size().x, choiceHeight * windowUnit});
    if (auto* cursor = messageSeliconOBJ.get()) cursor->local.position = firstAnswer;
    if (auto* box = msgSelObj.get()) box->local.position = choiceBox;
}

}  // namespace felumora
