#include <algorithm>
#include <array>
#include <vector>

#include "common/files.h"
#include "field/console.h"
#include "field/map_view.h"
#include "field/odds_and_ends.h"
#include "field/player_movement.h"
#include "field/walking.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/animation/animator.h"
#include "platform/animation/loader.h"
#include "platform/assets/tile_map.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/script/save.h"
#include "platform/script/steps.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "scene/battle_board.h"
#include "scene/battles.h"
#include "scene/deck_editor.h"
#include "scene/endgame.h"
#include "scene/friends.h"
#include "scene/help_screens.h"
#include "scene/hubs.h"
#include "scene/menu_screen.h"
#include "scene/scenes.h"
#include "scene/studio.h"
#include "scene/talk_targets.h"
#include "scene/title.h"
#include "scene/town.h"
#include "scene/town_rosters.h"
#include "shell/file_data_provider.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

// Canvas pixels in a world unit: sixteen art pixels, each drawn twice its size.
constexpr float unitPixels = 32;
// The talkers at home whose question has a yes of its own, by their talk slots.
constexpr std::size_t homeTable = 2, homeWardrobe = 3, homeTelevision = 4, homeWorkbench = 5, restartOffer = 6;
// The yes that erases all progress, by the talker's slot, and the step list that the story runs after progress.
constexpr std::size_t eraseEverything = 1, progressHook = 13;

// The player's looks by look code: the boy and the girl in their everyday clothes, in the warm clothes that Mum
// sends, and in the costume of the ending.
constexpr const char* lookNames[] = {"boy", "girl", "boy2", "girl2", "boy3", "girl3"};

bool isSet(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value && asBool(*value);
}

/// Whether closing the game may save: the training is over (the professor has filled the deck to nine), no talk,
/// battle, window, screen or warp is under way, and there is a save to bring up to date. Once everything was
/// erased there is none, so nothing saves the old progress back.
bool atRest(Engine& engine, const PlayerMovement& player, const GameButtonEvent& story, const Town& town) {
    auto* saves = engine.service<SaveManager>();
    const Object* menu = player.MenuOBJ.get();
    const auto deck = story.P1_cards.Read(engine);
    const bool trained = deck && asNumber(*deck) >= 9;
    return saves && saves->HasSave() && trained && story.nanievent == 0 && !story.vsing && !story.X_GameButtonEvent &&
           !story.training_battle && player.canmove && !player.serifuing && !isSet(engine, player.Busy) &&
           !(menu && menu->activeSelf()) && !town.warping();
}

/// Saving on the way out and after progress, and erasing everything.
void bindSaving(Engine& engine, PlayerMovement& player, GameButtonEvent& story, const Town& town) {
    Object& lists = engine.scene().create("SaveLists");
    auto& progress = lists.add<ActionList>();
    progress.add<ActionSave>().saved = VariableRef::global("Saved");
    story.msg_go_act[progressHook] = &progress;
    auto& quitting = lists.add<ActionList>();
    quitting.add<ActionCall>([&engine, &player, &story, &town] {
        if (!atRest(engine, player, story, town)) return;
        if (auto* saves = engine.service<SaveManager>()) saves->Save();
    });
    player.ApplicationQuit = &quitting;
    // The last yes of the erasing talk: the settings are gone already; the save folder goes too, and the title
    // offers a new game only.
    if (story.selyes_act.size() <= eraseEverything) story.selyes_act.resize(eraseEverything + 1, nullptr);
    auto& erasing = lists.add<ActionList>();
    erasing.add<ActionCall>([&engine] {
        if (const auto* files = engine.service<FileDataProvider>()) deleteAll(files->saveFolder());
        backToTitle(engine);
    });
    story.selyes_act[eraseEverything] = &erasing;
}

/// The wardrobe's answer: the next outfit the player has, the boy staying the boy and the girl the girl.
void changeClothes(Engine& engine, GameButtonEvent& story, Mymessage& texts) {
    const auto flag = [&engine](const VariableRef& variable) {
        const auto value = variable.Read(engine);
        return value && asBool(*value);
    };
    const std::array<bool, 3> owned{true, flag(story.fuku2), flag(story.fuku3)};
    const auto look = VariableRef::global("WHO").Read(engine);
    const int code = look ? static_cast<int>(asNumber(*look)) : 0;
    const int outfit = std::clamp(code / 2, 0, 2), girl = code % 2 != 0 ? 1 : 0;
    int next = outfit;
    for (int step = 1; step <= 2 && next == outfit; ++step)
        if (owned[static_cast<std::size_t>((outfit + step) % 3)]) next = (outfit + step) % 3;
    if (next == outfit) {
        texts.SoundClip(Sound::refused);
        story.nanievent = -1;  // the next confirm closes the window
        texts.serifuGO = texts.label("wardrobe_none");
        return texts.msgGO();
    }
    VariableRef::global("WHO").Write(engine, number(2 * next + girl));
    texts.SoundClip(Sound::yes);
}

}  // namespace

void buildGame(Engine& engine) {
    const SpriteLibrary& sprites = *engine.service<SpriteLibrary>();
    Town& town = buildTown(engine, sprites);
    const Place& streets = town.places.front();
    const glm::vec4 screen = buildConsole(engine, sprites);

    Object& player = engine.scene().create("Player");
    player.setTag("Player");
    player.add<SpriteRenderer>(sprites.find("player/boy/stand_2")).sortingLayer =
        static_cast<int>(PlaceLayer::standing);
    const auto controllers = loadAnimations(assetFolder() / "animation" / "player.animation");
    for (const char* look : lookNames) controllers.at(look)->attach<PlayerIdleanm>("Base", "stand");
    auto& animator = player.add<Animator>(controllers.at("boy"));
    player.add<Rigidbody2D>(BodyType::dynamic).setFreezeRotation(true);
    auto& feet = player.add<BoxCollider2D>();
    feet.size = {0.6f, 0.35f};
    feet.offset = {0, 0.1f};
    auto& controls = player.add<PlayerMovement>();
    controls.Busy = VariableRef::global("Busy");
    controls.map = VariableRef::global("map");
    controls.map_inside = VariableRef::global("map_inside");
    controls.mapOBJ = town.outdoor;
    controls.RUN = VariableRef::global("RUN");
    controls.Pobj = player.ref();
    controls.anim = &animator;
    controls.canmove = true;
    controls.canO = true;
    controls.Psprite = player.get<SpriteRenderer>();
    const Hubs hubs = placeHubs(engine, controls, sprites, screen);
    bindSaving(engine, controls, *hubs.story, town);
    buildFriendCollection(engine);
    bindFriendCounters(*hubs.town);
    buildStudio(engine, sprites, controls, *hubs.texts);
    wireBattles(engine, *hubs.story, buildBattleBoard(engine, sprites, *hubs.texts));
    DeckEditor& deckEditor = buildDeckEditor(engine, sprites, *hubs.texts, controls);
    if (Object* menu = controls.MenuOBJ.get())
        if (auto* screen = menu->get<MenuScreen>()) screen->openDeck = [&deckEditor] { deckEditor.open(); };
    Workbench& workbench = buildWorkbench(engine, sprites, *hubs.texts, controls);
    // The things at home that ask a question: a yes closes the talk and does what was asked.
    GameButtonEvent& story = *hubs.story;
    const auto onYes = [&engine, &story](std::size_t thing, std::string_view name, std::function<void()> body) {
        if (story.selyes_act.size() <= thing) story.selyes_act.resize(thing + 1, nullptr);
        auto& list = engine.scene().create(std::string(name)).add<ActionList>();
        list.add<ActionCall>([&story, body = std::move(body)] {
            story.overMSG();
            body();
        });
        story.selyes_act[thing] = &list;
    };
    onYes(homeTable, "HomeTableYes", [&deckEditor] { deckEditor.open(); });
    // A yes to putting a new friend into the deck: the talk ends in the deck editor.
    auto& toDeck = engine.scene().create("FriendToDeck").add<ActionList>();
    toDeck.add<ActionCall>([&story, &deckEditor] {
        story.overMSG();
        deckEditor.open();
    });
    story.msg_go_act[15] = &toDeck;
    onYes(homeTelevision, "HomeTelevisionYes", [&engine, &story, &texts = *hubs.texts] {
        const auto skip = story.SkipTitle.Read(engine);
        story.SkipTitle.Write(engine, Value(!(skip && asBool(*skip))));
        texts.SoundClip(Sound::yes);
    });
    onYes(homeWorkbench, "HomeWorkbenchYes", [&workbench] { workbench.open(); });
    onYes(homeWardrobe, "HomeWardrobeYes",
          [&engine, &story, &texts = *hubs.texts] { changeClothes(engine, story, texts); });
    // The game console at home: a yes goes back to the title, and what was not saved is let go.
    onYes(restartOffer, "RestartOfferYes", [&engine] { backToTitle(engine); });
    buildHelpScreens(engine, controls, sprites, screen);
    addFrontProbe(engine, player);
    for (const Place& place : town.places) addSignposts(engine, place, *hubs.town);
    keepPlayerPlace(player);
    std::vector<ControllerRef> looks;
    for (const char* look : lookNames) looks.push_back(controllers.at(look));
    followLook(player, std::move(looks));
    ActionList& opening = buildOpening(engine, hubs, sprites);
    buildTitle(engine, hubs, sprites, opening);

    Object& camera = engine.scene().create("Main Camera");
    camera.setTag("MainCamera");
    camera.local.position = {0, 0, -10};
    auto& view = camera.add<Camera>();
    view.rect = screen;
    view.orthographicSize = screen.w * 780 / unitPixels / 2;
    view.background = {0.36f, 0.55f, 0.32f, 1};
    view.sortAxis = {0, 1, 0};
    auto& follow = camera.add<FieldCamera>();
    follow.target = player.ref();
    follow.cameraXYZ = {0, 0, -10};
    town.player = player.ref();
    town.follow = &follow;
    town.view = &view;
    addFade(engine, town, screen);
    placeRosters(engine, town, *hubs.town, sprites);
    wireEndgame(engine, story, town, *hubs.town, sprites, opening);
    town.arrive(0, *streets.map.marker("start"));
}

}  // namespace felumora::scene
