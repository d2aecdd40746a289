#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "scene/scenes.h"

namespace felumora::scene {

void buildGame(Engine& engine) {
    Object& camera = engine.scene().create("Main Camera");
    camera.setTag("MainCamera");
    camera.local.position = {0, 0, -10};
    auto& view = camera.add<Camera>();
    view.background = {0.42f, 0.62f, 0.36f, 1};
    view.sortAxis = {0, 1, 0};
}

}  // namespace felumora::scene
