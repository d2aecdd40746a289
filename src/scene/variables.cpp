#include "platform/script/variables.h"
#include "messages/glyph_icons.h"
#include "platform/device/data_folder.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/ui/interface_painter.h"
#include "scene/battles.h"
#include "scene/deck_editor.h"
#include "scene/friends.h"
#include "scene/scenes.h"
#include "scene/shop_panel.h"
#include "scene/story_variables.h"
#include "scene/studio.h"
#include "shell/file_data_provider.h"

namespace felumora::scene {

void declareVariables(Engine& engine) {
    auto& store = engine.variables();
    store.declare("Language", number(1)).saved = true;
    store.declare("Busy", false);                                     // the input lock
    store.declare("map", number(1));                                  // the town map
    store.declare("map_inside", number(0));                           // the building the player is in
    store.declare("RUN", false).saved = true;                         // running is the default gait
    store.declare("SEvolume", 1.0f).saved = true;                     // the sound effects' volume
    store.declare("PlayerNameVar", std::string("Gen")).saved = true;  // the player's name
    store.declare("WHO", number(0)).saved = true;                     // the player's look: even a boy, odd a girl
    // The settings page and the help panel's page and row.
    store.declare("BGMplay", number(2)).saved = true;  // 2 all sound, 1 effects only, 0 silent
    store.declare("BattleTips", true).saved = true;
    store.declare("StrayP2Deck", false).saved = true;
    store.declare("FXAA", false).saved = true;
    store.declare("Quality", 1.0f).saved = true;  // handhelds: 0.5 low, 1 standard
    store.declare("ChinaServer", false).saved = true;
    store.declare("helpPage", number(0));
    store.declare("helpRow", number(0));
    store.declare("helpSkill", number(0));
    store.declare("helpType", number(0));
    // One for each torn sticker piece of the town: picked up.
    for (int i = 0; i < 4; ++i) store.declare("skillD_pickup_" + std::to_string(i), false).saved = true;
    // What the menu's ID card shows: the badges won, one character each, the skill D fragments and the ring.
    store.declare("BadgesCODE", std::string("00000000")).saved = true;
    // The town's own flags: the pop cat is out, the maid's stage of the elite-four event, the trad girl met, and
    // how fast a challenger walks up to the player.
    store.declare("popcatGO", false).saved = true;
    store.declare("ymcaevent", number(0)).saved = true;
    store.declare("VSagain_TradGirl", false).saved = true;
    store.declare("cNPCwalkSpeed", number(0));
    store.declare("skillD_kakera", number(0)).saved = true;
    store.declare("ChampionshipRing", false).saved = true;
    store.declare("oldWHO", number(-1)).saved = true;   // the look of an earlier game, -1 for none
    store.declare("PlayerX", number(-1)).saved = true;  // where the player stood, -1 before a game
    store.declare("PlayerY", number(-1)).saved = true;
    store.declare("Saved", false);  // whether the last save, the menu's or the new game's, was stored
    store.declare("SEL_YES", std::string("YES"));
    store.declare("SEL_NO", std::string("NO"));
    declareStudioVariables(engine);
    declareBattleVariables(engine);
    declareDeckVariables(engine);
    declareFriendVariables(engine);
    declareShopVariables(engine);
    declareStoryVariables(engine);
}

void prepare(Engine& engine) {
    declareVariables(engine);
    // The save store lives in the data folder, which is made only when something is first saved.
    auto* folder = engine.service<device::DataFolder>();
    auto provider = std::make_shared<FileDataProvider>(folder ? folder->path() : std::filesystem::path("."),
                                                       SaveCipher::fromSettings());
    engine.provide(provider);
    engine.provide(std::make_shared<SaveManager>(engine, provider));
    // Every text of the game draws with these fonts, so their glyph pictures go in before any scene shows one.
    auto* sprites = engine.service<SpriteLibrary>();
    auto* interface = engine.service<ui::InterfacePainter>();
    if (sprites && interface) registerGlyphIcons(interface->fonts(), *sprites);
}

}  // namespace felumora::scene
