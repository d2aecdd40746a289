/*
 * Sets the target frame rate and the painter's render scale on waking, and loads scene 1 on
 * request.
 */
#include "shell/startup.h"

#include "platform/draw/painter.h"
#include "platform/engine/engine.h"

namespace felumora {

void startFPS::awake() {
    engine().targetFrameRate = 60;
}

void startFPS::LoadNewScene() {
    engine().loadScene(1);
}

void Res::awake() {
    if (auto* painter = engine().service<Painter>()) painter->renderScale = scale;
}

}  // namespace felumora
