#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animator.h"
#include "platform/draw/renderers.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/listener.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {

class NPCmanager;
class PlayerMovement;

/// A town NPC's feet. It wanders inside its area in steps along one axis, pauses now and then, turns at
/// whatever it bumps into or sees ahead, and stands still facing the player while someone is in front of it.
class NPC : public Component, public PhysicsListener {
public:
    bool isMoveNPC = false;      // it wanders; otherwise it does nothing each frame
    bool stopchallenge = false;  // it leaves the player in its sight alone
    NPCmanager* npcm = nullptr;
    glm::vec3 directionVector{0, 0, 0};  // one of the four headings, 0.01 long
    ComponentRef<Animator> anim;
    ComponentRef<Rigidbody2D> NPCrb;
    ComponentRef<SpriteRenderer> mySprite;  // its picture's name ends in its facing code
    ComponentRef<Collider2D> bounds;        // the area it stays in; none: anywhere
    bool canMove = true;
    bool PlayerEnter = false;  // someone stands in front of it, or it has challenged the player
    bool X = false;            // it was hidden, so it restarts when shown again
    ObjectRef Player;
    ObjectRef collisionOBJ;  // what stopped it
    float waitmin = 0.5f, waitmax = 5;
    float runspeed = 250;
    int frequency = 0;  // a frame steps when a draw from 0 to 499 is above it
    bool pnpcEntered = false;
    bool idlelongtime = false;  // sometimes rests after turning back at its area's edge
    bool buzyXmove = false;     // stands still while the input lock is on
    int chgDirMove = 0;         // the heading its last bump gave it: 2 down, 4 left, 6 right, 8 up
    int chgDirSeed = 0;
    int MoveRandom = 0;
    float waitT = 0;
    float distanceToP = 0;
    double lastCheckTime = 0;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onCollisionEnter2D(Collision2D& collision) override;

    /// A pause of one to four whole seconds, after whoever stood in front has gone.
    void XMove_shortwait();
    void canmoveswitch();
    /// Kept for the scene: the facing it would compare against is never remembered, so it does nothing.
    void CheckDirectionChange() {}
    /// Turns away from what it bumped into, or sideways when the last bump already sent it this way.
    void turnAtObstacle();
    char facing() const;
    bool isNear() const;

private:
    void moveStep();
    void takeStep(glm::vec2 step);
    void pause(float seconds);
    void lookAhead();
    void turnBack();
    void lookAtPlayer();
    void faceDirection();
    void setMoving(bool moving);
    bool inputLocked() const;
    bool screensOpen() const;
    FrameRoutine restartAfterShown();
    RoutineId restart_;
};

/// The NPC's eyes on its path: while the player's sensor or a stray cat is in front, the walker stands still.
class NPClook : public Component, public PhysicsListener {
public:
    ComponentRef<NPC> NPCmovement;

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    void release();
    int noraCount = 0;
};

/// Makes its NPC or map object the one the player may talk to, when the player's front probe touches it
/// from a side its facing rules allow.
class NPCnearPlayer : public Component, public PhysicsListener {
public:
    NPCmanager* npcm = nullptr;
    std::string CANNOTdCODE;  // a player facing code the rules below compare with
    bool CANNOTd = false, only8 = false, only = false;
    bool PEnter = false;  // the player's own body counts instead of its front probe

    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
    /// A player who came up beside it and then turns to face it makes it near too, when no other is.
    void onTriggerStay2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    bool counts(const Collider2D& other) const;
    bool facingAllows();
    ObjectRef npcobj;
};

/// A battle NPC's line of sight: a player who stays first in it for a second is challenged.
class NPCRay : public Component {
public:
    PlayerMovement* plym = nullptr;
    float perceptionDistance = 4;
    ComponentRef<NPC> npc;
    ObjectRef Player;
    ObjectRef NPCobj;
    ObjectRef RayOBJ;      // what it sees
    ObjectRef npcXRayOBJ;  // what it sees through: the NPC's own blocker
    bool playerInRay = false;
    float elapsedTime = 0;
    float timeThreshold = 1;
    std::vector<ObjectRef> hitObjects;

    void update() override;

private:
    bool mayChallenge() const;
    bool calm() const;
    void look(glm::vec2 direction);
    void challenge();
    bool lastFramePlayerInRay = false;
    float npcwspeed = 0;
};

/// Holds an NPC's idle animation while the player faces it.
class NPCAnim : public Component, public PhysicsListener {
public:
    ComponentRef<Animator> animator;
    bool PoutD2 = false;  // instead of holding, it turns to face up when the player leaves

    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    void hold();
    void resume();
};

}  // namespace felumora
