#include "platform/script/variables.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "scene/scenes.h"
#include "shell/file_data_provider.h"

namespace felumora::scene {

void declareVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declare("Language", number(1)).saved = true;
    store.declare("Busy", false);                                     // the input lock
    store.declare("map", number(1));                                  // the town map
    store.declare("RUN", false).saved = true;                         // running is the default gait
    store.declare("SEvolume", 1.0f).saved = true;                     // the sound effects' volume
    store.declare("PlayerNameVar", std::string("Gen")).saved = true;  // the player's name
    store.declare("WHO", number(0)).saved = true;                     // the player's look: even a boy, odd a girl
    store.declare("oldWHO", number(-1)).saved = true;                 // the look of an earlier game, -1 for none
    store.declare("PlayerX", number(-1)).saved = true;                // where the player stood, -1 before a game
    store.declare("PlayerY", number(-1)).saved = true;
    store.declare("SE_BGM", number(2)).saved = true;  // music plays above 1
    store.declare("Saved", false);                    // whether the last save was stored
    store.declare("SEL_YES", std::string("YES"));
    store.declare("SEL_NO", std::string("NO"));
}

void prepare(Engine& engine) {
    declareVariables(engine);
    // The save store lives in the data folder, which is made only when something is first saved.
    auto* folder = engine.service<device::DataFolder>();
    auto provider = std::make_shared<FileDataProvider>(folder ? folder->path() : std::filesystem::path("."),
                                                       SaveCipher::fromSettings());
    engine.provide(provider);
    engine.provide(std::make_shared<SaveManager>(engine, provider));
}

}  // namespace felumora::scene
