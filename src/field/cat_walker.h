#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/animation/animator.h"
#include "platform/draw/renderers.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/listener.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {

class NPCmanager;

/// A stray cat's paws. It wanders inside its area at the speed of its coat, pauses and sits now and then;
/// fat cats get up and sit down on a slower rhythm of their own, and a cat pressed against an obstacle
/// slides off it in short steps until it is free.
class NORAneko : public Component, public PhysicsListener {
public:
    int nekoCODE = 0;  // the coat pattern, 101 to 131
    NPCmanager* npcm = nullptr;
    bool isFat = false;
    float speed = 3;                  // units a second
    float waitmin = 0.5;              // shortest pause, in seconds
    ComponentRef<Collider2D> bounds;  // the area it stays in
    bool canMove = true;
    bool X = false;        // it was hidden, so it restarts when shown again
    std::string nekolook;  // the facing code when it last turned
    bool Fatmove = false;  // a fat cat has got up
    bool FatXsit = false;  // a fat cat has just sat down: no new sit for five seconds
    ObjectRef collisionOBJ;
    glm::vec2 collisionmove{0, 0};
    int FatMoveRandom = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onCollisionStay2D(Collision2D& collision) override;
    void onCollisionExit2D(Collision2D& collision) override;

    /// Turns the cat round on the spot; kept for the scene, the town never asks for it.
    void reverseTurn();
    glm::vec2 direction() const { return direction_; }
    /// The length of the pause under way, in seconds.
    float pauseLength() const { return frequency; }
    std::string facing() const;

private:
    void walk();
    void sitDown();
    void pause();
    void randomDirection();
    void face();
    void collisionStep();
    void collisionTurn();
    void setBool(const char* name, bool value);
    bool townOpen() const;
    FrameRoutine pausing();
    FrameRoutine gettingUp();
    FrameRoutine sitLock();
    FrameRoutine collisionWait();

    float frequency = 5;
    glm::vec2 direction_{0, 0};
    ComponentRef<Rigidbody2D> body_;
    ComponentRef<Animator> animator_;
    ComponentRef<SpriteRenderer> sprite_;
    RoutineId collisionWait_;
};

/// The touch that starts a stray-cat encounter: the player's cat sensor reaching the cat.
class NORAnearPlayer : public Component, public PhysicsListener {
public:
    NPCmanager* npcm = nullptr;
    ComponentRef<NORAneko> nrm;
    ObjectRef neko;

    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace felumora
