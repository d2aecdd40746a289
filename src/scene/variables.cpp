#include "platform/script/variables.h"
#include "platform/engine/engine.h"
#include "scene/scenes.h"

namespace felumora::scene {

void declareVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declare("Language", number(1)).saved = true;
}

}  // namespace felumora::scene
