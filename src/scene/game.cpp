#include <algorithm>

#include "common/files.h"
#include "field/console.h"
#include "field/map_view.h"
#include "field/odds_and_ends.h"
#include "field/player_movement.h"
#include "field/walking.h"
#include "platform/animation/animator.h"
#include "platform/animation/loader.h"
#include "platform/assets/tile_map.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "scene/hubs.h"
#include "scene/meadow.h"
#include "scene/scenes.h"
#include "scene/title.h"

namespace felumora::scene {

namespace {

// Canvas pixels in a world unit: sixteen art pixels, each drawn twice its size.
constexpr float unitPixels = 32;

/// A greeting board at the top of the screen, in every language the game speaks.
void addGreeting(Engine& engine, glm::vec4 screen) {
    Object& canvas = engine.scene().create("Greeting");
    canvas.add<ui::Canvas>().sortOrder = 1;
    struct Line {
        const char* text;
        ui::TextFont font;
    };
    const Line lines[] = {{"ようこそ、フェルモラの町へ！", ui::TextFont::japanese},
                          {"Welcome to Felumora!", ui::TextFont::unifont},
                          {"歡迎來到菲魯莫拉小鎮！", ui::TextFont::unifont},
                          {"欢迎来到菲鲁莫拉小镇！", ui::TextFont::unifont},
                          {"Bem-vindo a Felumora!", ui::TextFont::unifont}};
    const glm::vec2 top(screen.x * 360 + 8, (screen.y + screen.w) * 780 - 8);
    Object& panel = engine.scene().create("greeting_panel", canvas.ref());
    auto& rect = panel.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = top - glm::vec2(0, 5 * 18 + 12);
    rect.sizeDelta = {screen.z * 360 - 16, 5 * 18 + 12};
    auto& back = panel.add<ui::Image>();
    back.color = {0.11f, 0.09f, 0.13f, 0.78f};
    back.raycastTarget = false;
    for (int i = 0; i < 5; ++i) {
        Object& line = engine.scene().create("greeting" + std::to_string(i), panel.ref());
        auto& lineRect = line.add<ui::Rect>();
        lineRect.anchorMin = lineRect.anchorMax = lineRect.pivot = {0, 1};
        lineRect.anchoredPosition = {8, -6.0f - 18 * i};
        lineRect.sizeDelta = {rect.sizeDelta.x - 16, 18};
        auto& text = line.add<ui::Text>();
        text.text = lines[i].text;
        text.font = lines[i].font;
        text.color = {0.98f, 0.94f, 0.86f, 1};
        text.raycastTarget = false;
    }
}

}  // namespace

void buildGame(Engine& engine) {
    const SpriteLibrary& sprites = *engine.service<SpriteLibrary>();
    const auto map = assets::loadMap(assetFolder() / "maps" / "test_field.map");
    buildPlace(engine, map, sprites);
    const glm::vec4 screen = buildConsole(engine, sprites);
    addGreeting(engine, screen);

    Object& player = engine.scene().create("Player");
    player.setTag("Player");
    const auto* start = map.marker("start");
    const glm::ivec2 cell = start ? start->cell : glm::ivec2(map.width / 2, map.height / 2);
    player.local.position = {cell.x + 0.5f, cell.y + 0.2f, 0};
    player.add<SpriteRenderer>(sprites.find("player/boy/stand_2")).sortingLayer =
        static_cast<int>(PlaceLayer::standing);
    const auto controllers = loadAnimations(assetFolder() / "animation" / "player.animation");
    for (const char* look : {"boy", "girl"}) controllers.at(look)->attach<PlayerIdleanm>("Base", "stand");
    auto& animator = player.add<Animator>(controllers.at("boy"));
    player.add<Rigidbody2D>(BodyType::dynamic).setFreezeRotation(true);
    auto& feet = player.add<BoxCollider2D>();
    feet.size = {0.6f, 0.35f};
    feet.offset = {0, 0.1f};
    auto& controls = player.add<PlayerMovement>();
    controls.Busy = VariableRef::global("Busy");
    controls.map = VariableRef::global("map");
    controls.RUN = VariableRef::global("RUN");
    controls.Pobj = player.ref();
    controls.anim = &animator;
    controls.canmove = true;
    controls.canO = true;
    controls.Psprite = player.get<SpriteRenderer>();
    const Hubs hubs = placeHubs(engine, controls, sprites, screen);
    addFrontProbe(engine, player);
    addSignposts(engine, map, *hubs.town);
    keepPlayerPlace(player);
    followLook(player, controllers.at("boy"), controllers.at("girl"));
    buildTitle(engine, hubs, sprites, buildOpening(engine, hubs, sprites));

    Object& camera = engine.scene().create("Main Camera");
    camera.setTag("MainCamera");
    camera.local.position = {player.local.position.x, player.local.position.y, -10};
    auto& view = camera.add<Camera>();
    view.rect = screen;
    view.orthographicSize = screen.w * 780 / unitPixels / 2;
    view.background = {0.36f, 0.55f, 0.32f, 1};
    view.sortAxis = {0, 1, 0};
    // The camera's middle keeps half a view inside the place; a place narrower than the view is centred.
    auto& follow = camera.add<FieldCamera>();
    follow.target = player.ref();
    follow.cameraXYZ = {0, 0, -10};
    const glm::vec2 halfView{view.orthographicSize * screen.z * 360 / (screen.w * 780), view.orthographicSize};
    const glm::vec2 place{float(map.width), float(map.height)};
    for (int axis = 0; axis < 2; ++axis) {
        const bool narrow = place[axis] <= 2 * halfView[axis];
        follow.Camera_minBounds[axis] = narrow ? place[axis] / 2 : halfView[axis];
        follow.Camera_maxBounds[axis] = narrow ? place[axis] / 2 : place[axis] - halfView[axis];
        camera.local.position[axis] =
            std::clamp(player.local.position[axis], follow.Camera_minBounds[axis], follow.Camera_maxBounds[axis]);
    }
}

}  // namespace felumora::scene
