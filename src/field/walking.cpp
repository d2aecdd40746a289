// The player controller on its feet: walking and running with the pad, doors, and the bump against a wall.
#include "field/walking.h"

#include <glm/geometric.hpp>

#include "field/player_movement.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody2d.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr int bumpSound = 10;
// A diagonal takes each axis at this share of the speed, so it covers about 0.94 of a straight step.
constexpr float diagonalDivisor = 1.5f;
// Steps without getting anywhere that pass before the bump sounds on the next one.
constexpr float stuckStepsBeforeBump = 3;
constexpr std::string_view soundGroup = "sound";  // the settings' mixer group for effects

bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

bool readBool(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value && asBool(*value);
}

void setBoolOnChange(Animator* animator, std::string_view name, bool on) {
    if (animator && animator->getBool(name) != on) animator->setBool(name, on);
}

}  // namespace

void PlayerMovement::Move() {
    const glm::vec2 axes = movement;
    const bool windowOpen = shown(msgOBJ) || shown(MenuOBJ) || shown(helpOBJ) || rankingShown();
    if (serifuing || !canmove || windowOpen || battleUnderWay() || locked()) return;
    auto* player = anim.get();
    if (player) player->setFloat("Speed", axes.x * axes.x + axes.y * axes.y);
    if (axes.y > 0 && door) {
        if (dooract) dooract->Run();
        return;
    }
    // Holding triangle runs; with running as the default gait, holding it walks. Only the town map runs.
    const bool running = onTownMap() && isRunning != readBool(engine(), RUN);
    setBoolOnChange(player, "Run", running);
    moveSpeed = running ? Speed_r : Speed_w;
    if (axes.x == 0 && axes.y == 0) return;

    Object& body = Pobj ? *Pobj : object();
    currentPosition = body.position();
    const float step = engine().clock().deltaTime() * moveSpeed / (axes.x != 0 && axes.y != 0 ? diagonalDivisor : 1);
    const glm::vec3 along = body.rotation() * glm::vec3(axes.x * step, axes.y * step, 0);
    // With a body the world carries the move, so walls stop the player; the bump test notices afterwards.
    if (auto* rigidbody = body.get<Rigidbody2D>(); rigidbody && rigidbody->isActiveAndEnabled())
        rigidbody->movePosition(glm::vec2(currentPosition + along));
    else
        body.setPosition(currentPosition + along);
    CheckCollision();
    if (player) {
        player->setFloat("X", axes.x);
        player->setFloat("Y", axes.y);
    }
}

void PlayerMovement::CheckCollision() {
    const auto* player = anim.get();
    if (hitwall || !player || !player->getBool("isWalking")) return;
    if (glm::distance(currentPosition, lastPosition) < 0.001f) {
        if (hitwall_time < stuckStepsBeforeBump) {
            hitwall_time += 1;
        } else {
            // The count stays, so pushing on bumps again as soon as this bump has ended.
            startRoutine(PlayCollisionSoundAndReset());
            return;
        }
    } else {
        hitwall_time = 0;
    }
    lastPosition = currentPosition;
}

FrameRoutine PlayerMovement::PlayCollisionSoundAndReset() {
    hitwall = true;
    const audio::ClipRef clip =
        bumpSound < static_cast<int>(Other_SoundClip_list.size()) ? Other_SoundClip_list[bumpSound] : nullptr;
    if (auto* sound = engine().service<audio::AudioService>(); sound && clip) {
        float volume = 1;
        if (gbm)
            if (const auto value = gbm->SEvolume.Read(engine())) volume = asNumber(*value);
        sound->PlayEffect(clip, 0, volume, sound->mixer().group(soundGroup));
    }
    co_await seconds((clip ? clip->seconds() : 0) + 0.5f);
    hitwall = false;
}

void PlayerMovement::StopWalking() {
    isRunning = false;
    isWalking = false;
    if (auto* player = anim.get()) {
        player->setBool("isWalking", false);
        player->setBool("Run", false);
    }
}

void PlayerMovement::isWalking_OFF() {
    isWalking = false;
}

void PlayerMovement::startRunning() {
    if (!isRunning && onTownMap()) isRunning = true;
}

void PlayerMovement::endRunning() {
    if (!isRunning) return;
    isRunning = false;
    // Letting go of triangle gives back the default gait at once, before the next step.
    const bool runByDefault = readBool(engine(), RUN);
    moveSpeed = runByDefault ? Speed_r : Speed_w;
    if (auto* player = anim.get()) player->setBool("Run", runByDefault);
}

void PlayerIdleanm::onStateUpdate(Animator& animator, const StateInfo&, int) {
    if (animTime <= 0) {
        Random& chance = animator.engine().random();
        if (!animTriggers.empty()) animator.setTrigger(animTriggers[chance.range(0, int(animTriggers.size()))]);
        animTime = chance.range(MinTime, MaxTime);
    } else {
        animTime -= animator.engine().clock().deltaTime();
    }
}

bool ActionGBmovement::RunInstant(ObjectRef, ActionList&, int) {
    if (!playerm) return true;
    playerm->movement = {0, 0};
    if (auto* pad = playerm->Banim.get()) {
        pad->setFloat("X", 0);
        pad->setFloat("Y", 0);
        pad->setFloat("Speed", 0);
    }
    playerm->isRunning = false;
    playerm->moveSpeed = playerm->Speed_w;
    if (auto* player = playerm->anim.get()) player->setBool("Run", false);
    if (auto* triangle = playerm->GB_3.get()) triangle->sprite = playerm->Tup;
    return true;
}

}  // namespace felumora
