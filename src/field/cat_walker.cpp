// The stray-cat walker and the touch that starts an encounter.

#include "field/cat_walker.h"

#include <array>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "field/town_objects.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

using town::active;

namespace {

constexpr int sleeper = 131;  // the cat that never gets up
constexpr glm::vec2 right{1, 0}, up{0, 1}, left{-1, 0}, down{0, -1};
// Multiplies the unit heading, so at the default speed of 3 a slide runs at 3.9 units a second.
// The heading keeps this length until the next turn.
constexpr float push = 1.3f;             // how hard an obstacle shoves the cat back
constexpr float collisionPause = 0.05f;  // between two slides off an obstacle
constexpr float longestPause = 10;
constexpr float sitsAfter = 2;  // a pause longer than this is spent sitting
constexpr float sitLockSeconds = 5;

}  // namespace

// The sleeper gets no heading, so its direction_ stays at zero; the other cats need one before
// their first walk().
void NORAneko::start() {
    body_ = object().getInChildren<Rigidbody2D>(true);
    animator_ = object().getInChildren<Animator>(true);
    sprite_ = object().getInChildren<SpriteRenderer>(true);
    if (nekoCODE != sleeper) randomDirection();
}

// X is set only by onDisable(), so the very first enabling returns here and leaves the heading to
// start(). A later one holds the cat still until gettingUp() has run.
void NORAneko::onEnable() {
    if (!X) return;
    canMove = false;
    X = false;
    Fatmove = false;
    if (nekoCODE != sleeper) startRoutine(gettingUp());
}

FrameRoutine NORAneko::gettingUp() {
    setBool("sit", true);
    co_await seconds(1);
    setBool("sit", false);
    randomDirection();
    Fatmove = true;
    canMove = true;
}

// Stopping the routines also kills a running pausing(), which would have set canMove again. That
// is why onEnable() has to restart the cat through gettingUp().
void NORAneko::onDisable() {
    setBool("sit", false);
    stopAllRoutines();
    X = true;
    Fatmove = FatXsit = false;
    canMove = false;
}

// Without a player the map alone decides; with one, an open help or menu object also freezes the
// cats.
bool NORAneko::townOpen() const {
    if (!npcm || !active(npcm->map)) return false;
    const PlayerMovement* player = npcm->plym;
    return !player || (!active(player->helpOBJ) && !active(player->MenuOBJ));
}

void NORAneko::update() {
    if (!object().activeInHierarchy()) return;
    // Once NORAnearPlayer has put this cat into touch_nora, update() ends in the branch below
    // until the field changes, so no new walk, turn or pause is drawn.
    const bool touched = npcm && npcm->touch_nora == objectRef();
    if (touched) {
        // The cat of the encounter stands and listens.
        if (Animator* animator = animator_.get(); animator && animator->getBool("moving")) setBool("moving", false);
        return;
    }
    if (nekoCODE == sleeper || !canMove || !townOpen()) return;
    Random& chance = engine().random();
    if (isFat && !Fatmove) {
        FatMoveRandom = chance.range(0, 500);
        if (FatMoveRandom <= 10) return;
        Fatmove = true;
    } else if (isFat && !FatXsit) {
        // Drawn each frame while the cat is up: 0 to 4 out of 1500 values sits it down, about one
        // frame in 300.
        FatMoveRandom = chance.range(0, 1500);
        if (FatMoveRandom <= 4) return sitDown();
    }
    walk();
}

// Two timers start together. pausing() gives canMove back after the drawn pause, while sitLock()
// bars a new sit for five seconds: after a one-second pause the cat walks about four seconds
// before it may sit again. The length must be drawn before pausing() starts, because that routine
// reads it.
void NORAneko::sitDown() {
    Fatmove = false;
    FatXsit = true;
    frequency = engine().random().range(waitmin, longestPause);
    canMove = false;
    setBool("moving", false);
    startRoutine(pausing());
    startRoutine(sitLock());
}

void NORAneko::walk() {
    if (nekoCODE == sleeper) return;
    const glm::vec2 next = glm::vec2(object().position()) + direction_ * speed * engine().clock().deltaTime();
    const Collider2D* area = bounds.get();
    // A step that would leave the area is not taken; the cat only turns and tries again next
    // frame. It may draw several headings at an edge before one leads back inside.
    if (!area || !area->bounds().contains(next)) return randomDirection();
    Random& chance = engine().random();
    // 492 of 500 draws take the step. The other 8 go on to the choice between turning and resting,
    // roughly once a second at 60 frames.
    if (chance.range(0, 500) >= 8) {
        setBool("moving", true);
        if (Rigidbody2D* body = body_.get())
            body->movePosition(next);
        else
            object().setPosition(glm::vec3(next, object().position().z));
        return;
    }
    // a runs from 0 to 19 and b from 0 to 4, so b is below a in 85 of the 100 pairs and the cat
    // turns: 3 against 12 turns, 4 against 1 rests.
    const int a = chance.range(0, 20);
    const int b = chance.range(0, 5);
    frequency = static_cast<float>(b);
    if (b < a) {
        setBool("moving", true);
        return randomDirection();
    }
    // A fat cat's rests come from its own rhythm instead.
    if (!isFat) pause();
}

void NORAneko::pause() {
    frequency = engine().random().range(waitmin, longestPause);
    canMove = false;
    setBool("moving", false);
    startRoutine(pausing());
}

// canMove stays false during the wait, which keeps walk() from drawing another pause. A length of
// 1.4 seconds is spent standing, one of 6 sitting.
FrameRoutine NORAneko::pausing() {
    if (frequency > sitsAfter) setBool("sit", true);
    co_await seconds(frequency);
    setBool("sit", false);
    canMove = true;
}

FrameRoutine NORAneko::sitLock() {
    co_await seconds(sitLockSeconds);
    FatXsit = false;
}

// The old heading may be drawn again. nekolook is read from the sprite shown at this moment, not
// worked out from direction_.
void NORAneko::randomDirection() {
    static constexpr std::array<glm::vec2, 4> headings{right, up, left, down};
    direction_ = headings[engine().random().range(0, 4)];
    face();
    nekolook = facing();
}

void NORAneko::face() {
    if (Animator* animator = animator_.get()) {
        animator->setFloat("X", direction_.x);
        animator->setFloat("Y", direction_.y);
    }
}

void NORAneko::setBool(const char* name, bool value) {
    if (Animator* animator = animator_.get()) animator->setBool(name, value);
}

// Gives an empty string when there is no renderer, no sprite or no code on the sprite; callers
// then match none of the four letters.
std::string NORAneko::facing() const {
    const SpriteRenderer* renderer = sprite_.get();
    const char code = renderer && renderer->sprite ? renderer->sprite->facing() : '\0';
    return code ? std::string(1, code) : std::string();
}

// The tiny heading is enough to turn the animator round while the cat hardly moves: at speed 3 it
// makes 0.03 units a second.
void NORAneko::reverseTurn() {
    canMove = false;
    const std::string code = facing();
    if (code == "L")
        direction_ = {0.01f, 0};
    else if (code == "D")
        direction_ = {0, 0.01f};
    else if (code == "R")
        direction_ = {-0.01f, 0};
    else if (code == "U")
        direction_ = {0, -0.01f};
    face();
    canMove = true;
}

// ---- Sliding off an obstacle ----

void NORAneko::onCollisionStay2D(Collision2D& collision) {
    // One obstacle is handled at a time. While collisionOBJ is set, the chain of step, wait and
    // turn moves the cat, and further contact calls are ignored.
    if (collisionOBJ) return;
    // A wait left from the previous obstacle would find the new collisionOBJ and run a second
    // chain beside this one.
    stopRoutine(collisionWait_);
    collisionOBJ = collision.object().ref();
    const std::string code = facing();
    if (code == "L")
        direction_ = {push, 0};
    else if (code == "D")
        direction_ = {0, push};
    else if (code == "R")
        direction_ = {-push, 0};
    else if (code == "U")
        direction_ = {0, -push};
    else
        return;
    face();
    collisionStep();
}

// Leaving some other object must not end the slide, so only the tracked one clears the reference.
// The pending collisionWait() then finds it empty and the chain stops.
void NORAneko::onCollisionExit2D(Collision2D& collision) {
    if (collision.object().ref() == collisionOBJ) collisionOBJ = {};
}

// Records the facing before the wait, because collisionTurn() chooses the next heading from it.
// The routine's id is kept so that a new collision can cancel it.
void NORAneko::collisionStep() {
    nekolook = facing();
    collisionmove = glm::vec2(object().position()) + direction_ * speed * engine().clock().deltaTime();
    if (Rigidbody2D* body = body_.get())
        body->movePosition(collisionmove);
    else
        object().setPosition(glm::vec3(collisionmove, object().position().z));
    setBool("moving", true);
    collisionWait_ = startRoutine(collisionWait());
}

FrameRoutine NORAneko::collisionWait() {
    co_await seconds(collisionPause);
    if (collisionOBJ) collisionTurn();
}

void NORAneko::collisionTurn() {
    // Which ways a cat tries, by the way it faced when it bumped: mostly away and to the sides.
    const int a = engine().random().range(0, 3);
    // One draw serves whichever branch applies, each option having one chance in three. The way
    // the cat was facing is never among them: facing "L" with a = 1 gives up.
    const auto pick = [&](glm::vec2 first, glm::vec2 second, glm::vec2 third) {
        return a == 0 ? first : a == 1 ? second : third;
    };
    if (nekolook == "L")
        direction_ = pick(right, up, down);
    else if (nekolook == "R")
        direction_ = pick(up, left, down);
    else if (nekolook == "U")
        direction_ = pick(right, left, down);
    else if (nekolook == "D")
        direction_ = pick(right, up, left);
    else
        return;
    face();
    collisionStep();
}

// ---- The touch ----

void NORAnearPlayer::onTriggerEnter2D(Collider2D& other) {
    if (!npcm || !other.isTrigger || !other.object().compareTag("P")) return;
    const PlayerMovement* player = npcm->plym;
    if (player) {
        if (active(player->helpOBJ) || active(player->msgOBJ) || active(player->MenuOBJ)) return;
        if (asBool(player->Busy.Read(engine(), player->objectRef()).value_or(Value(false)))) return;
    }
    // A cat already in touch_nora keeps its encounter; a second one touched meanwhile is ignored.
    if ((npcm->gbm && npcm->gbm->vsing) || npcm->touch_nora) return;
    const NORAneko* walker = nrm.get();
    if (!walker) return;
    // The cat and its code are stored before the action runs, so they are in place for whatever it
    // starts. The missing-walker check comes earlier, so a failed touch leaves both fields alone.
    npcm->touch_nora = neko;
    npcm->bNPC = walker->nekoCODE;
    if (npcm->TouchNekoAct) npcm->TouchNekoAct->Run(neko, {});
}

}  // namespace felumora
