/*
 * Builds, fills and runs the screen that stands between the town and a battle. buildVersusScreen
 * makes the widgets, hidden, and leaves references to them in the component; show() fills them
 * from the setup and the player's variables and starts the countdown left_. From then on update()
 * derives the slide from left_ alone, and a positive left_ is what counts as showing. Running out
 * of time and a tap both end in finish(), which hides the screen before it runs the callback.
 */
#include "scene/versus.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "scene/battle_board.h"
#include "scene/widgets.h"

namespace felumora::scene {

namespace {

constexpr Color ink = rgb(0x1B1620), paper = rgb(0xFFFBF0), gold = rgb(0xFABD21), dim{0.35f, 0.3f, 0.3f, 1};

// Scales the three colour channels but sets alpha to 1, so a half stays opaque whatever alpha the
// table colour has.
Color darker(Color colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, 1};
}

void slide(ObjectRef side, float x) {
    if (Object* moved = side.get()) moved->get<ui::Rect>()->anchoredPosition.x = x;
}

}  // namespace

void VersusScreen::show(const BattleSetup& setup, std::function<void()> then) {
    // A show() while the screen is still up replaces the waiting callback, which then never runs.
    then_ = std::move(then);
    const auto [table, edge] = tableColours(setup.background);
    if (auto* half = rivalHalf.get()) half->color = darker(table, 0.8f);
    if (auto* half = playerHalf.get()) half->color = darker(edge, 0.9f);
    if (auto* picture = rivalPicture.get()) picture->sprite = sprites->find(setup.portrait);
    if (auto* text = rivalName.get()) text->text = setup.opponentName;
    // Level 3 lights the first three stars and dims the other four; level 0 or less hides the
    // whole row.
    for (int i = 0; i < 7; ++i)
        if (Object* star = stars[i].get()) {
            star->setActive(setup.level > 0);
            star->get<ui::Image>()->color = i < setup.level ? gold : dim;
        }
    Engine& e = engine();
    const auto look = e.variables().read("WHO");
    // The test is against 0 rather than 1 because a negative odd number leaves -1 as its
    // remainder. Without the variable the boy is shown.
    const bool girl = look && static_cast<int>(asNumber(*look)) % 2 != 0;
    if (auto* picture = playerPicture.get())
        picture->sprite = sprites->find(girl ? "portraits/player_girl" : "portraits/player_boy");
    const auto name = e.variables().read("PlayerNameVar");
    if (auto* text = playerName.get()) text->text = name ? asText(*name) : std::string();
    left_ = shownFor;
    // The sides rest at x 0, so a full canvas width of 360 puts them just outside. Without this
    // they could be drawn once where the last show left them.
    slide(rivalSide, 360);
    slide(playerSide, -360);
    if (Object* root = screen.get()) root->setActive(true);
    playEffect(e, "battle_versus");
}

void VersusScreen::update() {
    if (left_ <= 0) return;
    left_ -= engine().clock().deltaTime();
    // Both sides come in at once and stand still for the rest of the time.
    const float t = std::clamp((shownFor - left_) / slideFor, 0.0f, 1.0f);
    // Fast at first, then slowing. After 0.15 s t is 0.5 and eased is 0.75, so the sides stand 90
    // pixels out and VS has a scale of 0.9.
    const float eased = 1 - (1 - t) * (1 - t);
    slide(rivalSide, (1 - eased) * 360);
    slide(playerSide, -(1 - eased) * 360);
    if (Object* mark = versusMark.get()) mark->local.scale = glm::vec3(0.6f + 0.4f * eased);
    if (left_ <= 0) finish();
}

ui::PointerEventSet VersusScreen::receives() const {
    return ui::events(ui::PointerEventType::click);
}

// The upper bound ignores taps in the first 0.3 s, and the lower one ignores a tap after the
// screen has finished, so the callback cannot run twice.
void VersusScreen::onPointerClick(const ui::PointerEvent&) {
    // A tap lets the player straight in, once the sides have come in.
    if (left_ > 0 && left_ < shownFor - slideFor) finish();
}

// The state is cleared and the callback moved to a local first, so the callback may itself call
// show() without having its new countdown or callback undone here.
void VersusScreen::finish() {
    left_ = 0;
    if (Object* root = screen.get()) root->setActive(false);
    if (auto then = std::move(then_)) then();
}

VersusScreen& buildVersusScreen(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts) {
    Object& root = fullScreen(engine, "Versus", 8, ink);
    auto& versus = root.add<VersusScreen>();
    // Only the addresses are kept, so the texts and the sprites must outlive the screen.
    versus.texts = &texts;
    versus.sprites = &sprites;
    versus.screen = root.ref();

    versus.rivalHalf = &fill(box(engine, root.ref(), "VersusRivalHalf", {0, 390}, {360, 390}), ink);
    versus.playerHalf = &fill(box(engine, root.ref(), "VersusPlayerHalf", {0, 0}, {360, 390}), ink);

    // The rival, above: a large portrait at the right, the name and the level at the left.
    Object& rival = box(engine, root.ref(), "VersusRival", {0, 430}, {360, 330});
    // Everything of the rival hangs under this one widget, so moving its x slides the frame, plate
    // and stars together.
    versus.rivalSide = rival.ref();
    Object& rivalFrame = box(engine, rival.ref(), "frame", {148, 100}, {200, 200});
    panel(rivalFrame, sprites, paper);
    versus.rivalPicture = &picture(box(engine, rivalFrame.ref(), "picture", {4, 4}, {192, 192}), {});
    // The name plates run the whole width, so that a long name in any language stays whole at twice the size.
    Object& rivalPlate = box(engine, rival.ref(), "plate", {8, 40}, {344, 48});
    panel(rivalPlate, sprites, paper);
    versus.rivalName = &label(box(engine, rivalPlate.ref(), "name", {0, 0}, {344, 48}), "", ink, true, 2);
    for (int i = 0; i < 7; ++i) {
        Object& star = box(engine, rival.ref(), fmt::format("star{}", i + 1), {16.0f + 20 * i, 14}, {18, 18});
        picture(star, sprites.find("parts/icons/ability/star"));
        versus.stars[i] = star.ref();
    }

    // The player, below: the portrait at the left, the name at the right.
    Object& player = box(engine, root.ref(), "VersusPlayer", {0, 30}, {360, 330});
    versus.playerSide = player.ref();
    Object& playerFrame = box(engine, player.ref(), "frame", {12, 20}, {200, 200});
    panel(playerFrame, sprites, paper);
    versus.playerPicture = &picture(box(engine, playerFrame.ref(), "picture", {4, 4}, {192, 192}), {});
    Object& playerPlate = box(engine, player.ref(), "plate", {8, 240}, {344, 48});
    panel(playerPlate, sprites, paper);
    versus.playerName = &label(box(engine, playerPlate.ref(), "name", {0, 0}, {344, 48}), "", ink, true, 2);

    // VS on a band across the middle.
    Object& band = box(engine, root.ref(), "VersusBand", {0, 354}, {360, 72});
    // The band spans 354 to 426, which centres it on the seam of the halves at 390.
    fill(band, gold);
    Object& mark = box(engine, band.ref(), "VersusMark", {100, 0}, {160, 72});
    // The mark grows from its middle only with a centred pivot. The position then names the
    // centre, so the corner at 100, 0 becomes 180, 36 for a size of 160 by 72.
    mark.get<ui::Rect>()->pivot = {0.5f, 0.5f};
    mark.get<ui::Rect>()->anchoredPosition = {180, 36};
    label(mark, "VS", ink, true, 4);
    versus.versusMark = mark.ref();
    // The widgets above let the pointer through, so a tap lands on the root, which carries the
    // listener.
    root.get<ui::Image>()->raycastTarget = true;
    root.setActive(false);
    return versus;
}

}  // namespace felumora::scene
