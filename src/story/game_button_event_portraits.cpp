// The speaking portraits: the retro phone's two frames and the pop cat's mouth, flipped as lines are typed.
#include "story/game_button_event.h"

namespace felumora {

void GameButtonEvent::retrophone_img() {
    auto* phone = retrophoneIMG.get();
    if (!phone) return;
    phone->sprite = phone->sprite == retrophoneIMG_o ? retrophoneIMG_O : retrophoneIMG_o;
}

void GameButtonEvent::pop_msg_img() {
    auto* portrait = MessageIMG.get();
    if (!portrait) return;
    portrait->sprite = portrait->sprite == POPCATimg ? POPCATimgO : POPCATimg;
}

}  // namespace felumora
