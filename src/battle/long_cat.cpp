/*
 * Runs the turn timer as a small state machine over one shared length variable. Each update reads
 * that variable once and takes one branch: a value below 1 is handled as a command, a value at the
 * limit ends the time, and anything between grows and, past the halfway point, shows the cat.
 * Slides and the restart ramp are routines spread over frames, and the flags they set keep update
 * from growing or sliding at the wrong moment. The field `l` is the working copy that growth
 * starts from, so it has to be set together with the variable.
 */
#include "battle/long_cat.h"

#include "common/log.h"
#include "common/numbers.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace felumora::battle {
namespace {

// From this length on the shown cat is red, whatever the limit.
constexpr float redFrom = 19;
constexpr float slideInSeconds = 0.3f, slideOutSeconds = 0.1f, shrinkSeconds = 0.05f, rampSeconds = 0.87f;

// Compares by distance, with a tolerance of about 0.00001, because sizes and positions reached by
// easing seldom equal their goal exactly.
template <class Vector>
bool differs(const Vector& a, const Vector& b) {
    const Vector gap = a - b;
    return glm::dot(gap, gap) >= 1e-10f;
}

// An unset reference counts as hidden, so a missing wait icon does not hold up the timer.
bool shown(ObjectRef object) {
    return object && object->activeSelf();
}

}  // namespace

float Mylongcat::length() const {
    return asNumber(longcatL.Read(engine()).value_or(Value{}));
}

void Mylongcat::setLength(float value) {
    longcatL.Write(engine(), Value(value));
}

bool Mylongcat::flag(const VariableRef& variable) const {
    return asBool(variable.Read(engine()).value_or(Value{}));
}

bool Mylongcat::online() const {
    return flag(checkOL);
}

bool Mylongcat::localTurn() const {
    const float turn = asNumber(checkWHOturn.Read(engine()).value_or(Value{}));
    return turn == (flag(checkIMP2) ? 2.0f : 1.0f);
}

// Growth pauses during the slide-in and the restart ramp, and stays off while time over is in
// progress.
bool Mylongcat::mayGrow() const {
    if (flag(GAMEoverCheck) || length() <= 0 || longcatRe || longcatXing || llllllllling) return false;
    if (!online()) return !shown(GB_obj_Xlongcat);
    const float turn = asNumber(checkWHOturn.Read(engine()).value_or(Value{}));
    // Without this test, a turn value such as 0 would fall through to the branch for the other
    // side.
    if (turn != 1 && turn != 2) return false;
    if (localTurn()) return !shown(waiticonOBJ) && !flag(NOFocus);
    // The other side's turn runs here only while its cat is on show, to mirror the peer's.
    return longcatON && !shown(waiticonOBJ);
}

void Mylongcat::GOGOGOlongcat() {
    if (!mayGrow()) return;
    // Snapped to hundredths every frame, so that both peers' cats count alike; a frame under 10 ms adds nothing.
    const float grown = l + 0.5f * engine().clock().deltaTime();
    // Growth is 0.5 per second before rounding: a 16 ms frame adds 0.008, which becomes 0.01, and
    // a 33 ms frame adds 0.0165, which becomes 0.02. It starts from `l`, so the write below
    // replaces whatever a list put into the variable.
    l = roundEven(grown * 100.0f) * 0.01f;
    setLength(l);
}

void Mylongcat::setRed(bool on) {
    Animator* animator = LongCatAnimt.get();
    if (animator && animator->getBool("red") != on) animator->setBool("red", on);
}

void Mylongcat::XXXGOlongcat() {
    longcatXing = false;
    setRed(false);
}

void Mylongcat::setAlpha(float alpha) {
    if (SpriteRenderer* body = sprdr.get()) body->color.a = alpha;
}

// The halfway test uses the length from before this frame's growth. With a limit of 20, the cat
// slides in from 11, and the stretch then uses the freshly grown value.
void Mylongcat::update() {
    const float limit = longcatGo, half = longcatGo * 0.5f;
    const float now = length();
    if (now < 1) {
        command(now);
        return;
    }
    if (now >= limit) {
        timeOver();
        return;
    }
    GOGOGOlongcat();
    if (now - half < 1) return;  // still growing out of sight
    if (longcatON)
        stretch(length());
    else if (!llllllllling)
        slideIn_ = startRoutine(lcON());
}

void Mylongcat::timeOver() {
    // The length stays at the limit afterwards, so update comes here every frame; these flags make
    // lcOVER run once per showing. A cat that is not on show runs no time-over list at all.
    if (!longcatON || longcatXing || longcatRe) return;
    longcatXing = true;
    if (lcOVER) lcOVER->Run(longcatRoot, {});
    setRed(false);
    startRoutine(lcOFF());
}

void Mylongcat::stretch(float grown) {
    // With a limit of 20, a length of 16 gives a height of 6, or 3 when `pc` is set. Heights below
    // 1 are not applied, so with `pc` the body starts to stretch at 12 rather than 11.
    const float height = pc ? grown * 0.5f - longcatGo * 0.25f : grown - longcatGo * 0.5f;
    SpriteRenderer* body = sprdr.get();
    if (body && height >= 1 && body->size.y != height) body->size = {1, height};
    if (grown >= redFrom) setRed(true);
}

// The values are matched exactly. Any other value below 1 does nothing, which is how the 0 left by
// a reset keeps the timer at rest.
void Mylongcat::command(float value) {
    if (value == reset) {
        stopAll();
        // A ramp that is stopped midway does not reach its own line that clears longcatRe, so the
        // reset clears it. Otherwise mayGrow would go on refusing.
        longcatXing = longcatRe = false;
        l = 0;
        // Online, the reset waits until the turn comes to this side, so both cats start the turn together.
        if (!online() || localTurn()) setLength(0);
    } else if (value == restart) {
        stopAll();
        l = 0;
        setLength(0);
        lcReCoroutine = startRoutine(lcRe(0, 1, rampSeconds));
    } else if (value == jump) {
        // Lands just past the point where update starts the slide-in: 11.01 for a limit of 20.
        l = longcatGo * 0.5f + 1.01f;
        setLength(l);
    }
}

void Mylongcat::stopAll() {
    if (lcReCoroutine) stopRoutine(std::exchange(lcReCoroutine, RoutineId{}));
    // A slide-in that went on would bring the cat back after the slide-out below has hidden it.
    if (slideIn_) stopRoutine(std::exchange(slideIn_, RoutineId{}));
    gggggggggging = llllllllling = false;
    XXXGOlongcat();
    if (longcatON) {
        startRoutine(lcOFF());
    } else if (SpriteRenderer* body = sprdr.get(); body && differs(body->size, length1)) {
        body->size = length1;
    }
}

// Each step closes a share of the gap still left, not of the whole path: at 0.15 s it is half of
// the remainder. The sync list runs on every frame of the slide, not once.
FrameRoutine Mylongcat::lcON() {
    llllllllling = longcatON = true;
    log::info("lcON");
    for (float elapsed = 0; elapsed < slideInSeconds;) {
        if (online() && localTurn() && syncLongCat) syncLongCat->Run(longcatRoot, {});
        setAlpha(1);
        if (Object* root = longcatRoot.get())
            root->setPosition(root->position() + (XYZgo - root->position()) * clamp01(elapsed / slideInSeconds));
        elapsed += engine().clock().deltaTime();
        co_await nextFrame();
    }
    llllllllling = false;
}

FrameRoutine Mylongcat::lcOFF() {
    // Cleared first so that update stops stretching the body while it shrinks here. The callers
    // leave the length below 1 or at the limit, where update starts no new slide-in.
    longcatON = false;
    gggggggggging = true;
    log::info("lcOFF");
    setRed(false);
    for (float elapsed = 0; elapsed < slideOutSeconds;) {
        // From 0.05 s on the share is 1, so the body is back at its rest size about halfway
        // through the slide.
        if (SpriteRenderer* body = sprdr.get(); body && differs(body->size, length1))
            body->size += (length1 - body->size) * clamp01(elapsed / shrinkSeconds);
        if (Object* root = longcatRoot.get())
            root->setPosition(root->position() + (XYZ - root->position()) * clamp01(elapsed / slideOutSeconds));
        elapsed += engine().clock().deltaTime();
        co_await nextFrame();
    }
    setAlpha(0);
    gggggggggging = longcatXing = false;
}

// Only `l` moves during the ramp, while the variable stays at the 0 written by the restart, so
// update does nothing. The final write of 1 is what lets growth begin.
FrameRoutine Mylongcat::lcRe(float v_start, float v_end, float duration) {
    longcatRe = true;
    for (float elapsed = 0; elapsed < duration;) {
        l = v_start + (v_end - v_start) * clamp01(elapsed / duration);
        elapsed += engine().clock().deltaTime();
        co_await nextFrame();
    }
    l = v_end;
    // The eased slide-out can end short of its goal, so the rest position is set exactly here.
    if (Object* root = longcatRoot.get(); root && differs(root->position(), XYZ)) root->setPosition(XYZ);
    if (!online() || localTurn()) setLength(l);
    longcatRe = false;
}

// Changes only the variable, not `l`. The control values take effect at the cat's next update.
bool ActionLongCatFloatChange::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef holder = LongcatManageOBJ.resolve(engine(), target);
    Mylongcat* cat = holder ? holder->get<Mylongcat>() : nullptr;
    if (!cat) return false;
    cat->longcatL.Write(engine(), Value(go));
    return true;
}

}  // namespace felumora::battle
