// Small controls that the scene lists and buttons call: the game speed and its button, the title's friend
// picture, the colour of the player's name and the director's event lock.
#include <utility>

#include "common/numbers.h"
#include "field/player_movement.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr float fastSpeed = 1.4f;
constexpr float hoverAlpha = 0.8f, restAlphaHandheld = 0.25f, restAlphaDesktop = 0.15f;
constexpr int titlePictureChances = 10, titleShuffleAbove = 6, titleShuffledEntry = 3;

}  // namespace

// ---- The game speed ----

void GameButtonEvent::ToggleSpeed() {
    auto& clock = engine().clock();
    clock.setTimeScale(clock.timeScale() == 1 ? fastSpeed : 1);
    UpdateSpeedImage();
}

void GameButtonEvent::UpdateSpeedImage() {
    GAME_Time_Scale = engine().clock().timeScale();
    setVariable(mytimeScaleV, GAME_Time_Scale);
    auto* picture = GAME_Time_Scale_img.get();
    if (!picture || !GAME_Time_Scale_img_sprite_0 || !GAME_Time_Scale_img_sprite_1) return;
    picture->sprite = GAME_Time_Scale == 1 ? GAME_Time_Scale_img_sprite_0 : GAME_Time_Scale_img_sprite_1;
}

// A stored speed that cannot be read leaves the speed as it is: a game at speed 0 would stand still.
void GameButtonEvent::ToggleSpeedGO() {
    if (const auto stored = mytimeScaleV.Read(engine())) GAME_Time_Scale = asNumber(*stored);
    engine().clock().setTimeScale(GAME_Time_Scale);
    UpdateSpeedImage();
}

void GameButtonEvent::ToggleSpeed_default() {
    auto& clock = engine().clock();
    if (clock.timeScale() != 1) clock.setTimeScale(1);
}

void GameButtonEvent::OnMouseEnter_GAME_Time_Scale_img() {
    if (auto* picture = GAME_Time_Scale_img.get()) picture->color.a = hoverAlpha;
}

void GameButtonEvent::OnMouseExit_GAME_Time_Scale_img() {
    auto* picture = GAME_Time_Scale_img.get();
    if (!picture) return;
    const auto* device = engine().service<device::DeviceFlags>();
    const bool handheld = device && device::deviceKind(*device) == device::DeviceKind::handheld;
    picture->color.a = handheld ? restAlphaHandheld : restAlphaDesktop;
}

// ---- The title's friend picture ----

void GameButtonEvent::shuffleTitlePictures() {
    auto& chance = engine().random();
    for (int i = static_cast<int>(Title_pawo_sprites.size()) - 1; i >= 1; --i)
        std::swap(Title_pawo_sprites[i], Title_pawo_sprites[chance.range(0, i + 1)]);
}

// A new picture that is none of the last three shown, so that the pictures take turns.
void GameButtonEvent::Change_Title_pawo_image() {
    auto* picture = Title_pawo_image.get();
    if (!picture || Title_pawo_sprites.empty()) return;
    shuffleTitlePictures();
    const SpriteRef current = picture->sprite;
    for (const SpriteRef& candidate : Title_pawo_sprites)
        if (candidate != current && candidate != lastSprite && candidate != secondLastSprite) {
            picture->sprite = candidate;
            secondLastSprite = std::exchange(lastSprite, candidate);
            return;
        }
    lastSprite = current;
    secondLastSprite = {};
}

// Mostly the player's own friend; three times in ten another one.
void GameButtonEvent::go_Title_pawo_image() {
    auto* picture = Title_pawo_image.get();
    if (!picture) return;
    if (engine().random().range(0, titlePictureChances) > titleShuffleAbove) {
        shuffleTitlePictures();
        if (Title_pawo_sprites.size() > titleShuffledEntry) picture->sprite = Title_pawo_sprites[titleShuffledEntry];
        return;
    }
    const int parity = lookCode() % 2;
    if (parity < 0 || static_cast<std::size_t>(parity) >= Title_pawo_sprites.size()) return;
    picture->sprite = Title_pawo_sprites[parity];
}

// ---- The name label and the event lock ----

void GameButtonEvent::Change_name_color() {
    auto* label = nameText_obj.get();
    if (!label) return;
    int entry = 0;
    if (flag(ChampionshipRing)) {
        const int parity = lookCode() % 2;
        if (parity < 0) return;
        entry = 1 + parity;
    }
    if (static_cast<std::size_t>(entry) < nameText_colors.size()) label->color = nameText_colors[entry];
}

void GameButtonEvent::XButtonEvent_ON() {
    X_GameButtonEvent = true;
}

void GameButtonEvent::XButtonEvent_OFF() {
    X_GameButtonEvent = false;
}

}  // namespace felumora
