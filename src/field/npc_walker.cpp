// The NPC walker: wandering, pausing, turning at obstacles and facing the player.

#include "field/npc_walker.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics2d.h"
#include "story/game_button_event.h"

namespace felumora {

using town::active;
using town::holds;
using town::show;
using town::slot;

namespace {

// Headings are this short, so a walker covers runspeed times 0.01 units a second: a runspeed of
// 100 gives one unit a second.
constexpr float stride = 0.01f;  // the length of a heading
constexpr glm::vec3 right{stride, 0, 0}, left{-stride, 0, 0}, up{0, stride, 0}, down{0, -stride, 0};
constexpr double lookAheadEvery = 4;
constexpr float lookAheadReach = 2;
constexpr float faceReach = 3;       // how near the player must be to be faced
constexpr float faceTolerance = 60;  // degrees the NPC may look away before it turns
constexpr int stepDraws = 500, pauseDraws = 15, hesitateDraws = 5, edgeDraws = 11;

// The object itself does not count as below itself, so lookAhead tests for that case separately.
bool isBelow(const Object& object, const Object& ancestor) {
    for (ObjectRef up = object.parent(); Object* parent = up.get(); up = parent->parent())
        if (parent == &ancestor) return true;
    return false;
}

bool playerPart(const Object& object) {
    for (const char* tag : {"Player", "P", "Pnpc", "PlayerFront"})
        if (object.compareTag(tag)) return true;
    return false;
}

}  // namespace

// pause() schedules the wake-up by this name and onDisable() cancels it by the same name, so the
// three strings must stay equal.
void NPC::awake() {
    method("canmoveswitch", [this] { canmoveswitch(); });
}

void NPC::start() {
    static constexpr glm::vec3 headings[] = {right, left, up, down};
    directionVector = headings[engine().random().range(0, 4)];
}

// onDisable() sets X and drops the pending wake-up, so a walker hidden in the middle of a pause
// needs this restart to walk again.
void NPC::onEnable() {
    if (isMoveNPC && X && !PlayerEnter) restart_ = startRoutine(restartAfterShown());
}

FrameRoutine NPC::restartAfterShown() {
    co_await seconds(1);
    // The player may have come close during the second of waiting; then release() starts the
    // walker later instead.
    if (!PlayerEnter) canMove = true;
}

void NPC::onDisable() {
    if (!isMoveNPC) return;
    collisionOBJ = {};
    stopRoutine(restart_);
    cancelInvoke("canmoveswitch");
    X = true;
}

bool NPC::isNear() const {
    return npcm && npcm->nearP_obj == objectRef();
}

// Reads the heading from the picture now drawn, not from directionVector, which may already have
// changed. Without a sprite the result is '\0', and the turning code then leaves the heading as it
// is.
char NPC::facing() const {
    const SpriteRenderer* renderer = mySprite.get();
    return renderer && renderer->sprite ? renderer->sprite->facing() : '\0';
}

// Without a manager, a player or a value in Busy, the input counts as free.
bool NPC::inputLocked() const {
    const PlayerMovement* player = npcm ? npcm->plym : nullptr;
    return player && asBool(player->Busy.Read(engine(), player->objectRef()).value_or(Value(false)));
}

bool NPC::screensOpen() const {
    const PlayerMovement* player = npcm ? npcm->plym : nullptr;
    return player && (active(player->helpOBJ) || active(player->MenuOBJ));
}

// A walker stands still while it is the near one, while the town map is away or while the menu or
// help is open. PlayerEnter is tested before canMove, because a stopped walker has canMove false
// and must still turn towards the player. Only walkers with buzyXmove also wait for the input
// lock.
void NPC::update() {
    if (!isMoveNPC || isNear() || !npcm || !active(npcm->map) || screensOpen()) return;
    if (PlayerEnter) return lookAtPlayer();
    if (!canMove) return;
    if (buzyXmove && inputLocked()) return;
    moveStep();
}

void NPC::moveStep() {
    if (!object().activeInHierarchy() || PlayerEnter || isNear()) return;
    const glm::vec2 step = glm::vec2(directionVector) * runspeed * engine().clock().deltaTime();
    const double now = engine().clock().time();
    if (now - lastCheckTime >= lookAheadEvery) {
        lookAhead();
        lastCheckTime = now;
    }
    Random& chance = engine().random();
    const Collider2D* area = bounds.get();
    if (!area || area->bounds().contains(glm::vec2(object().position()) + step)) {
        // Drawn anew on each frame that gets here, from 0 to 499. With a frequency of 4, the draws
        // 0 to 4 end the walk, a chance of 1 in 100 per frame, so a higher frequency means more
        // stops, and so does a higher frame rate.
        MoveRandom = chance.range(0, stepDraws);
        if (MoveRandom > frequency) return takeStep(step);
        if (frequency <= 14) {
            // Busy walkers mostly hesitate in place instead of resting.
            const int s = chance.range(0, pauseDraws);
            const int w = chance.range(0, hesitateDraws);
            // With s from 0 to 14 and w from 0 to 4, this holds in 12 of 15 cases on average. The
            // walker then loses only this frame's step and looks ahead at once; otherwise it rests
            // below.
            if (w < s) {
                setMoving(true);
                lookAhead();
                lastCheckTime = now;
                return;
            }
        }
        return pause(chance.range(waitmin, waitmax));
    }
    // The step would leave the walker's area, so it is not taken. A walker with idlelongtime also
    // rests after turning when r, 0 to 10, is odd, which is 5 times in 11.
    if (!idlelongtime) return turnBack();
    const int r = chance.range(0, edgeDraws);
    turnBack();
    if (r % 2 != 0) pause(chance.range(waitmin, waitmax));
}

void NPC::takeStep(glm::vec2 step) {
    if (PlayerEnter || isNear()) return;
    setMoving(true);
    faceDirection();
    object().local.position += glm::vec3(step, 0);
}

void NPC::setMoving(bool moving) {
    if (Animator* animator = anim.get()) animator->setBool("moving", moving);
}

// The animator picks the picture from these values, and facing() reads that picture, so facing()
// follows a turn only once the animation has caught up.
void NPC::faceDirection() {
    if (Animator* animator = anim.get()) {
        animator->setFloat("X", directionVector.x);
        animator->setFloat("Y", directionVector.y);
    }
}

// The old wake-up is cancelled first, since it would otherwise cut the new pause short. If the
// pause runs out while PlayerEnter is set, canmoveswitch() does nothing, and the walker waits for
// release() to begin another pause.
void NPC::pause(float seconds) {
    cancelInvoke("canmoveswitch");
    waitT = seconds;
    canMove = false;
    setMoving(false);
    invoke("canmoveswitch", waitT);
}

// The upper bound is left out, so the wait is 1, 2, 3 or 4 whole seconds.
void NPC::XMove_shortwait() {
    pause(static_cast<float>(engine().random().range(1, 5)));
}

void NPC::canmoveswitch() {
    if (!PlayerEnter && !canMove) canMove = true;
}

// The walker's own colliders and the player's parts may lie on the ray and must not turn it. The
// first other hit does, and the search ends there, because a second turn in the same look could
// undo the first.
void NPC::lookAhead() {
    const auto hits = Physics2D::install(engine()).raycastAll(
        glm::vec2(object().position()), glm::vec2(directionVector), lookAheadReach, {npcm ? npcm->NPCnotMoveLayer : 0});
    for (const RaycastHit2D& hit : hits) {
        const Object& seen = hit.object();
        if (&seen == &object() || isBelow(seen, object()) || playerPart(seen)) continue;
        log::info("NPC:{}CollisionEnter", object().name());
        turnAtObstacle();
        return;
    }
}

void NPC::onCollisionEnter2D(Collision2D& collision) {
    if (!collision.object().compareTag("Player") && !isNear()) turnAtObstacle();
}

// chgDirMove remembers the heading given by the last bump: 4 left, 6 right, 2 down, 8 up. A walker
// facing left with chgDirMove 0 bumps, goes right and stores 6. If it bumps again while facing
// right, the 6 matches, so it goes up or down with equal chance and the memory returns to 0.
void NPC::turnAtObstacle() {
    if (isNear() || PlayerEnter) return;
    // A second bump in the heading the first one gave means a corner: try a side instead.
    const auto aside = [&](glm::vec3 positive, glm::vec3 negative) {
        chgDirMove = 0;
        chgDirSeed = engine().random().range(1, 5);
        directionVector = chgDirSeed >= 3 ? negative : positive;
    };
    const auto turn = [&](int heading, glm::vec3 back, int backHeading, glm::vec3 positive, glm::vec3 negative) {
        if (chgDirMove == heading) return aside(positive, negative);
        directionVector = back;
        chgDirMove = backHeading;
    };
    switch (facing()) {
        case 'L':
            turn(4, right, 6, up, down);
            break;
        case 'R':
            turn(6, left, 4, up, down);
            break;
        case 'D':
            turn(2, up, 8, right, left);
            break;
        case 'U':
            turn(8, down, 2, right, left);
            break;
        default:
            break;
    }
    faceDirection();
}

// Leaves chgDirMove alone, so reaching the edge of the area does not count as a bump. The animator
// learns of the new heading with the next step.
void NPC::turnBack() {
    if (isNear()) return;
    switch (facing()) {
        case 'L':
            directionVector = right;
            break;
        case 'R':
            directionVector = left;
            break;
        case 'D':
            directionVector = up;
            break;
        case 'U':
            directionVector = down;
            break;
        default:
            break;
    }
}

// Turns only when the player is outside a cone of 60 degrees to either side, so small movements do
// not make the NPC twitch. Facing down, it ignores a player at offset (0.5, -1), about 27 degrees
// off, but turns to one straight to its right, at 90 degrees.
void NPC::lookAtPlayer() {
    Animator* animator = anim.get();
    if (!Player || !animator) return;
    const glm::vec2 offset = glm::vec2(Player->position()) - glm::vec2(object().position());
    distanceToP = glm::length(offset);
    if (distanceToP >= faceReach) return;
    const glm::vec2 facingNow{animator->getFloat("X"), animator->getFloat("Y")};
    // Neither a zero offset nor a zero heading has a direction, and dividing by its length would
    // give no usable number.
    if (distanceToP <= 0 || glm::length(facingNow) <= 0) return;
    const glm::vec2 toPlayer = offset / distanceToP;
    const float cosine = glm::dot(toPlayer, glm::normalize(facingNow));
    // Rounding can push the cosine slightly past 1, where acos gives NaN; the clamp prevents that.
    const float degrees = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.2957795f;
    if (degrees > faceTolerance) {
        animator->setFloat("X", toPlayer.x);
        animator->setFloat("Y", toPlayer.y);
    }
}

// ---- The look trigger ----

void NPClook::onTriggerEnter2D(Collider2D& other) {
    // The player is kept as a flag and stray cats as a count, since several cats can be inside
    // together. Both are updated before the PlayerEnter test, so that later arrivals are recorded
    // although only the first one stops the walker and becomes collisionOBJ.
    NPC* walker = NPCmovement.get();
    if (!walker) return;
    if (other.object().compareTag("Pnpc"))
        walker->pnpcEntered = true;
    else if (other.object().compareTag("noraneko"))
        ++noraCount;
    else
        return;
    if (walker->PlayerEnter) return;
    walker->PlayerEnter = true;
    if (Animator* animator = walker->anim.get()) animator->setBool("moving", false);
    walker->canMove = false;
    walker->collisionOBJ = other.object().ref();
    // Standing still, it must not be shoved aside by whoever stopped it.
    if (Rigidbody2D* body = walker->NPCrb.get()) body->setBodyType(BodyType::fixed);
}

// The walker is freed when the last visitor leaves. With the player and one cat inside, the
// player's exit finds noraCount at 1 and changes nothing; the cat's exit then brings it to 0 and
// releases.
void NPClook::onTriggerExit2D(Collider2D& other) {
    NPC* walker = NPCmovement.get();
    if (!walker) return;
    if (other.object().compareTag("Pnpc")) {
        walker->pnpcEntered = false;
        if (noraCount <= 0) release();
    } else if (other.object().compareTag("noraneko")) {
        --noraCount;
        if (noraCount <= 0 && !walker->pnpcEntered) release();
    }
}

// Relies on the callers having checked NPCmovement. The walker does not set off at once but after
// the short wait.
void NPClook::release() {
    NPC& walker = *NPCmovement.get();
    walker.collisionOBJ = {};
    walker.PlayerEnter = false;
    if (Rigidbody2D* body = walker.NPCrb.get()) body->setBodyType(BodyType::dynamic);
    walker.XMove_shortwait();
}

// ---- The proximity trigger ----

void NPCnearPlayer::start() {
    // The object that becomes near is the parent, so the trigger can sit on a child; a trigger
    // without a parent stands for itself.
    const ObjectRef parent = object().parent();
    npcobj = parent ? parent : objectRef();
}

// Enter, stay and exit share this test, so the collider that made the object near is also the one
// whose leaving counts.
bool NPCnearPlayer::counts(const Collider2D& other) const {
    if (PEnter) return other.object().compareTag("Player");
    return other.isTrigger && other.object().compareTag("PlayerFront");
}

void NPCnearPlayer::onTriggerEnter2D(Collider2D& other) {
    if (!npcm || !counts(other)) return;
    if (!PEnter && holds(npcm->stonestatue, npcobj)) {
        // The statues of the elite-four hall fall silent once the champion has been reached.
        const GameButtonEvent* story = npcm->gbm;
        // Without a story director or a stored value the stage is 0, and the statues still
        // respond.
        const float stage = story ? asNumber(story->OBJ4tn_ON.Read(engine(), story->objectRef()).value_or(Value())) : 0;
        if (stage >= 5) return;
    }
    if (!facingAllows()) return;
    if (npcm->nearP_obj == npcobj) return;
    npcm->nearP_obj = npcobj;
    npcm->DialogueFX_ON();
}

// Entering may have failed only because the player looked the wrong way. While nobody else is
// near, the entry is tried again, so turning around inside the trigger is enough.
void NPCnearPlayer::onTriggerStay2D(Collider2D& other) {
    if (!npcm || !(CANNOTd || only8 || only) || npcm->nearP_obj || !counts(other)) return;
    onTriggerEnter2D(other);
}

// With no rule set, every facing will do. Otherwise only8 goes first and refuses 2, 4 and 6; only
// by itself demands CANNOTdCODE, CANNOTd by itself refuses it, and the two together allow all.
// PdirCODE is refreshed only when a rule is set.
bool NPCnearPlayer::facingAllows() {
    if (!CANNOTd && !only8 && !only) return true;
    const PlayerMovement* player = npcm->plym;
    const SpriteRenderer* renderer = player ? player->Psprite.get() : nullptr;
    const char code = renderer && renderer->sprite ? renderer->sprite->facing() : '\0';
    npcm->PdirCODE = code ? std::string(1, code) : std::string();
    const std::string& facing = npcm->PdirCODE;
    if (only8) return facing != "2" && facing != "4" && facing != "6";
    if (only && !CANNOTd) return facing == CANNOTdCODE;
    if (CANNOTd && only) return true;
    return facing != CANNOTdCODE;
}

// When the player has already stepped into another talker's trigger, nearP_obj names that one, and
// leaving this trigger must not clear it.
void NPCnearPlayer::onTriggerExit2D(Collider2D& other) {
    // Inside a building the town map is away, and the one the player walks away from there is no longer near
    // either; only a talker taken away with its whole place stays the near one.
    if (!npcm || !counts(other) || !(active(npcm->map) || active(npcobj)) || npcm->nearP_obj != npcobj) return;
    // The money talker's pop-ups go with the player.
    if (npcobj == slot(npcm->npc, 19) && npcm->gbm) {
        show(npcm->gbm->msg_okane_v, false);
        show(npcm->gbm->msg_okane_v_minus, false);
    }
    npcm->DialogueFX_OFF();
    npcm->nearP_obj = {};
}

// ---- The sight ray ----

bool NPCRay::calm() const {
    if (!plym) return false;
    const bool locked = asBool(plym->Busy.Read(engine(), plym->objectRef()).value_or(Value(false)));
    const bool battling = plym->gbm && plym->gbm->vsing;
    return !locked && !battling;
}

// Also proves that the player, the manager, the story director and the walker exist, which
// update(), look() and challenge() then use without asking again.
bool NPCRay::mayChallenge() const {
    const NPCmanager* town = plym ? plym->npcm : nullptr;
    const GameButtonEvent* story = plym ? plym->gbm : nullptr;
    const NPC* walker = npc.get();
    if (!town || !story || !walker) return false;
    const std::string badges = asText(town->hasbadge.Read(engine(), town->objectRef()).value_or(Value()));
    const bool ring = asBool(story->ChampionshipRing.Read(engine(), story->objectRef()).value_or(Value(false)));
    const int look = asInt(plym->WHO.Read(engine(), plym->objectRef()).value_or(Value()));
    const bool panels =
        active(plym->msgOBJ) || active(plym->MenuOBJ) || active(plym->helpOBJ) || active(plym->SHOP_OBJ);
    // A beginner in town and players in costume walk by unchallenged.
    return badges != "00000000" && !ring && look < 4 && !walker->stopchallenge && !holds(town->battle_X, NPCobj) &&
           !panels;
}

void NPCRay::update() {
    if (!mayChallenge()) return;
    hitObjects.clear();
    glm::vec2 direction{0, 0};
    switch (npc->facing()) {
        case 'L':
            direction = {-1, 0};
            break;
        case 'D':
            direction = {0, -1};
            break;
        case 'R':
            direction = {1, 0};
            break;
        case 'U':
            direction = {0, 1};
            break;
        default:
            break;
    }
    playerInRay = false;
    look(direction);
    if (playerInRay) {
        // Time adds up only over frames in which the ray sees the player. With a threshold of 1, a
        // look broken off at 0.6 seconds starts again from 0.
        elapsedTime += engine().clock().deltaTime();
        if (elapsedTime >= timeThreshold && mayChallenge() && calm()) challenge();
    } else if (lastFramePlayerInRay) {
        // The second of looking must be unbroken.
        elapsedTime = 0;
    }
    lastFramePlayerInRay = playerInRay;
}

// hitObjects keeps each object once, in the order the ray reports it. The player counts as seen
// only at the front of that list, so anything else on the sight layers before him hides him; this
// needs the hits to come nearest first.
void NPCRay::look(glm::vec2 direction) {
    const auto hits = Physics2D::install(engine()).raycastAll(glm::vec2(object().position()), direction,
                                                              perceptionDistance, {plym->npcm->NPCvsLayerMask});
    if (!calm()) return;
    for (const RaycastHit2D& hit : hits) {
        if (!calm()) break;
        const ObjectRef seen = hit.object().ref();
        if (seen != npcXRayOBJ && !holds(hitObjects, seen)) hitObjects.push_back(seen);
    }
    if (!Player || !holds(hitObjects, Player)) return;
    if (hitObjects.front() == Player) {
        playerInRay = true;
        RayOBJ = Player;
    } else {
        RayOBJ = {};
    }
}

void NPCRay::challenge() {
    NPCmanager& town = *plym->npcm;
    hitObjects.clear();
    // Taking the input lock first makes calm() false for every ray that watches this player, so no
    // second NPC can challenge him meanwhile.
    plym->Busy.Write(engine(), Value(true), plym->objectRef());
    show(plym->Pnora, false);
    show(plym->P_front, false);
    if (auto* sound = engine().service<audio::AudioService>()) sound->StopMusicAll(0.2f);

    // The challenger rests until the story director ends the battle.
    town.AddxBNPC(NPCobj, 999);
    // Keeps the 999 seconds just given, and the other cooldowns, from running down meanwhile.
    town.X_NPCbattleCountdown = true;

    RayOBJ = {};
    elapsedTime = 0;
    playerInRay = false;
    plym->canmove = false;
    if (Animator* animator = plym->anim.get()) animator->setBool("isWalking", false);

    town.Dnpc_obj = NPCobj;
    NPC& walker = *npc.get();
    // Set by hand as if the player stood in the look trigger. A pending wake-up then cannot start
    // the walker, and a cat leaving the trigger cannot release it.
    walker.pnpcEntered = true;
    walker.PlayerEnter = true;
    if (Animator* animator = walker.anim.get()) animator->setBool("moving", false);
    walker.canMove = false;
    if (Rigidbody2D* body = walker.NPCrb.get()) body->setBodyType(BodyType::fixed);

    // A challenger close by walks up slowly.
    const float apart =
        Player && NPCobj ? glm::distance(glm::vec2(Player->position()), glm::vec2(NPCobj->position())) : 0;
    // At 1.2 units apart the speed is 0.25, at 2 units 0.5. If either object is missing, the
    // distance counts as 0 and the slow speed applies.
    npcwspeed = apart < 1.5f ? 0.25f : 0.5f;
    town.cNPCwalkSpeed.Write(engine(), Value(npcwspeed), town.objectRef());

    if (Object* mark = town.cNPCfx.get(); mark && NPCobj) {
        const auto tall = std::find(town.Dfx_y_tall.begin(), town.Dfx_y_tall.end(), NPCobj);
        const auto rank = tall - town.Dfx_y_tall.begin();
        // The first three of the tall list have heights of their own, the rest of it share 1.35,
        // and an NPC outside the list gets 1.3.
        const float height = tall == town.Dfx_y_tall.end() ? 1.3f
                             : rank == 0                   ? 1.5f
                             : rank == 1                   ? 1.525f
                             : rank == 2                   ? 1.55f
                                                           : 1.35f;
        // As a child of the challenger the mark moves along with him, and its local position is
        // the height above him.
        mark->setParent(NPCobj, false);
        mark->local.position = {0, height, 0};
    }

    int list = -1;
    switch (walker.facing()) {
        case 'D':
            list = 0;
            break;
        case 'L':
            list = 1;
            break;
        case 'R':
            list = 2;
            break;
        case 'U':
            list = 3;
            break;
        default:
            break;
    }
    // Without a known facing, list stays -1 and no list runs.
    if (list >= 0 && validIndex(town.NPCrayAct, list) && town.NPCrayAct[list]) town.NPCrayAct[list]->Run(NPCobj, {});
}

// ---- The idle animation switch ----

void NPCAnim::hold() {
    // Objects with PoutD2 keep playing here; they react only in resume(), which points them to (0,
    // 1).
    if (Animator* playing = animator.get(); playing && !PoutD2) playing->setBool("Xanim", true);
}

void NPCAnim::resume() {
    Animator* playing = animator.get();
    if (!playing) return;
    if (!PoutD2) {
        playing->setBool("Xanim", false);
        return;
    }
    playing->setFloat("X", 0);
    playing->setFloat("Y", 1);
}

// Undoes the hold that onDisable() left behind, so the animation does not come back frozen.
void NPCAnim::onEnable() {
    resume();
}

void NPCAnim::onDisable() {
    hold();
}

void NPCAnim::onTriggerEnter2D(Collider2D& other) {
    if (other.object().compareTag("PlayerFront")) hold();
}

void NPCAnim::onTriggerExit2D(Collider2D& other) {
    if (other.object().compareTag("PlayerFront")) resume();
}

}  // namespace felumora
