#include <utility>

#include "platform/engine/engine.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "scene/scenes.h"
#include "shell/startup.h"

namespace felumora::scene {

namespace {
// Set when the game goes back to its title: the next build of the game scene starts from the declared values.
bool afresh = false;
}  // namespace

void addScenes(Engine& engine) {
    engine.addScene(buildBoot);
    engine.addScene([](Engine& game) {
        if (std::exchange(afresh, false)) game.variables().restartAll();
        buildGame(game);
    });
}

void backToTitle(Engine& engine) {
    afresh = true;
    engine.loadScene(1);
}

void buildBoot(Engine& engine) {
    Object& boot = engine.scene().create("Boot");
    auto& fps = boot.add<startFPS>();
    boot.add<Res>();
    auto& start = boot.add<ActionList>();
    start.add<ActionCall>([&fps] { fps.LoadNewScene(); });
    // The list runs once both have woken and set the frame rate and the render scale.
    struct RunOnStart : Component {
        explicit RunOnStart(ActionList& list) : list(&list) {}
        void start() override { list->Run(); }
        ActionList* list;
    };
    boot.add<RunOnStart>(start);
}

}  // namespace felumora::scene
