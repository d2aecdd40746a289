// The field's small pieces around the player controller: the frame's pointer handlers, the camera, swipes,
// the zones that report the player and the pad-picture steps.
#include "field/odds_and_ends.h"

#include <algorithm>

#include "common/log.h"
#include "field/player_movement.h"
#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/event_system.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr std::string_view allBadges = "11111111";

// An empty reference counts as not shown, and so does an object that is active itself but sits
// under an inactive parent.
bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

bool anyShown(const std::vector<ObjectRef>& objects) {
    return std::any_of(objects.begin(), objects.end(), [](const ObjectRef& object) { return shown(object); });
}

// A variable that yields no value reads as false, so a missing Busy counts as not busy and lets
// the handlers below go on.
bool readBool(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value && asBool(*value);
}

// Only a raycaster that exists and is disabled shuts the pointer out; with none assigned the
// pointer gets through.
bool pointerShutOut(const ComponentRef<ui::Raycaster>& raycaster) {
    const auto* caster = raycaster.get();
    return caster && !caster->enabled();
}

/// Kept between the bounds even when a scene gives them the wrong way round.
float within(float value, float low, float high) {
    // The outer max lets the low bound win when the bounds are crossed: value 5 with low 10 and
    // high 0 gives min 0, then max 10. std::clamp has undefined behaviour for such bounds.
    return std::max(low, std::min(value, high));
}

}  // namespace

// ---- The console frame ----

bool MyGBMenu::IsDpadActive() const {
    // Without a plm the middle test is skipped and this can still return true, which is why the
    // handlers that use plm test it themselves.
    if (pointerShutOut(graphicRaycaster)) return false;
    if (plm && (plm->serifuing || readBool(engine(), plm->Busy))) return false;
    return !anyShown(objectsGroup);
}

// Clears both icons although entering shows just one, so it needs no fresh look at WHO, which may
// have changed since.
void MyGBMenu::Xgbicon() {
    for (const ObjectRef& icon : {gbb, gbg})
        if (shown(icon)) icon->setActive(false);
}

ui::PointerEventSet MyGBMenu::receives() const {
    using ui::PointerEventType;
    return ui::events(PointerEventType::enter, PointerEventType::exit, PointerEventType::down);
}

void MyGBMenu::onPointerEnter(const ui::PointerEvent&) {
    if (!IsDpadActive() || !plm) return;
    const auto look = plm->WHO.Read(engine());
    // An odd WHO picks gbg; an even or unreadable one picks gbb. Testing against 0 rather than 1
    // keeps negative odd values odd, as -1 % 2 is -1 in C++.
    const bool girl = look && asInt(*look) % 2 != 0;
    if (!girl && gbb && !shown(gbb))
        gbb->setActive(true);
    else if (girl && gbg && !shown(gbg))
        gbg->setActive(true);
}

// Does not ask IsDpadActive, so an icon is hidden even if the pad was shut out while the pointer
// rested on it.
void MyGBMenu::onPointerExit(const ui::PointerEvent&) {
    Xgbicon();
}

void MyGBMenu::onPointerDown(const ui::PointerEvent& event) {
    // One of the icons has to be up, so a press counts only once onPointerEnter has shown it.
    // After that the right button runs one action and every other button the other.
    if (!IsDpadActive() || !plm || !(shown(gbb) || shown(gbg))) return;
    if (event.button == ui::PointerButton::right)
        plm->GBbuttonD_Sel();
    else
        plm->GBbuttonD_Sta();
}

// ---- Clickable areas ----

bool MyClick::IsDpadActive() const {
    return !pointerShutOut(graphicRaycaster) && !anyShown(objectsGroup);
}

ui::PointerEventSet MyClick::receives() const {
    return ui::eventBit(ui::PointerEventType::down);
}

void MyClick::onPointerDown(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left || !IsDpadActive() || !clickact) return;
    if (goactOBJ)
        clickact->Run(goactOBJ, {});
    else
        clickact->Run();
}

ui::PointerEventSet MyClickLR::receives() const {
    return ui::eventBit(ui::PointerEventType::down);
}

void MyClickLR::onPointerDown(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left || !plm) return;
    if (readBool(engine(), plm->Busy) || !object().activeInHierarchy()) return;
    // Works only while the help text is up with neither of the two selection objects over it.
    if (shown(plm->helpTypeSelOBJ) || shown(plm->helpSkillSelOBJ) || !shown(plm->help_Text_OBJ)) return;
    // A help value of 5 swallows the click; an unreadable one lets it pass.
    if (const auto screen = plm->help.Read(engine()); screen && asNumber(*screen) == 5) return;
    log::info("MouseButtonDown:L");
    if (plm->Menu_O) plm->Menu_O->Run();
}

// Polls the mouse button each frame instead of receiving pointer events, so the press need not be
// over this object.
void MyClickR::update() {
    const auto* input = engine().service<input::InputState>();
    if (!input || !input->pressed(input::KeyCode::mouse1) || !clickact || !object().activeInHierarchy()) return;
    if (!readBool(engine(), Busy)) {
        log::info("MouseButtonDown:R");
        clickact->Run();
    } else if (clickact2) {
        clickact2->Run();
    }
}

// ---- The camera ----

void FieldCamera::start() {
    // Remembering the starting position means update leaves the camera where the scene put it
    // until the target first moves.
    if (target) previousTargetPos = target->position();
}

void FieldCamera::update() {
    if (!target) return;
    const glm::vec3 at = target->position();
    if (at == previousTargetPos) return;
    // The offset is added before clamping, so the bounds limit the camera and not the target:
    // target x 12, offset 1 and maximum 10 give 10. Depth is not clamped.
    object().setPosition({within(at.x + cameraXYZ.x, Camera_minBounds.x, Camera_maxBounds.x),
                          within(at.y + cameraXYZ.y, Camera_minBounds.y, Camera_maxBounds.y), at.z + cameraXYZ.z});
    previousTargetPos = at;
}

// ---- Swipes ----

glm::vec2 SwipeManager::GetRelativeCoordinates(glm::vec2 position) const {
    // Positions become fractions of the window, so swipeThreshold is a fraction too: 192 pixels
    // across a 1920 pixel window is 0.1.
    const auto* painter = engine().service<Painter>();
    const glm::vec2 screen = painter ? glm::vec2(painter->letterbox().window) : glm::vec2(Letterbox{}.window);
    return position / screen;
}

// Returns false both when nothing is hit and when a needed service or the camera is missing, so
// blocked() then lets the swipe through.
bool SwipeManager::RaycastFromInputPosition(ObjectRef& hit) const {
    const auto* events = engine().service<ui::EventSystem>();
    const auto* input = engine().service<input::InputState>();
    const ObjectRef cameraObject = engine().scene().findWithTag("MainCamera");
    const Camera* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
    if (!events || !events->worldPicker || !input || !camera) return false;
    const auto* painter = engine().service<Painter>();
    const Letterbox box = painter ? painter->letterbox() : Letterbox{};
    const glm::vec2 canvas = box.toCanvas(input->pointer());
    const glm::vec2 size = Letterbox{}.canvas;
    // The camera's rect holds fractions of the canvas: origin in x and y, size in z and w. With x
    // 0.25 and width 0.5 on a canvas 800 wide, the view starts at 200 and is 400 wide, so canvas x
    // 300 is 100 inside the view.
    const glm::vec2 viewMin = glm::vec2(camera->rect.x, camera->rect.y) * size;
    const glm::vec2 viewSize = glm::vec2(camera->rect.z, camera->rect.w) * size;
    hit = events->worldPicker->pick(*camera, canvas - viewMin, viewSize);
    return bool(hit);
}

bool SwipeManager::blocked() const {
    ObjectRef hit;
    return RaycastFromInputPosition(hit) && (hit->compareTag("NOSwipe") || hit->compareTag("EditGroupCard"));
}

// Returns true when the press is refused, which makes update drop the rest of that frame's input.
// Otherwise both ends start at the same point, so the distance moved begins at zero.
bool SwipeManager::pressAt(glm::vec2 position) {
    if (blocked()) return true;
    fingerDown = fingerUp = GetRelativeCoordinates(position);
    fingerDownTime = Clock::now();
    isSwipeActive = true;
    hasSwiped = false;
    return false;
}

void SwipeManager::followTo(glm::vec2 position) {
    fingerUp = GetRelativeCoordinates(position);
    CheckSwipe();
}

void SwipeManager::release() {
    fingerUpTime = Clock::now();
    isSwipeActive = false;
    hasSwiped = false;
}

void SwipeManager::update() {
    const auto* input = engine().service<input::InputState>();
    if (!input) return;
    using input::KeyCode;
    // Press, hold and release are tested in this order because pressAt sets the isSwipeActive that
    // the next two need.
    if (input->pressed(KeyCode::mouse0) && pressAt(input->pointer())) return;
    if (input->held(KeyCode::mouse0) && isSwipeActive) followTo(input->pointer());
    if (input->released(KeyCode::mouse0) && isSwipeActive) release();
    for (const input::Touch& touch : input->touches()) {
        if (touch.phase == input::TouchPhase::began) {
            if (pressAt(touch.position)) return;
        } else if (touch.phase == input::TouchPhase::ended) {
            if (isSwipeActive) release();
        } else if (isSwipeActive) {
            followTo(touch.position);
        }
    }
}

void SwipeManager::CheckSwipe() {
    // The last release came before this press, so this test never ends a swipe that is still under way.
    const float held = std::chrono::duration<float>(fingerUpTime - fingerDownTime).count();
    if (held > timeThreshold) return;
    // Measured from the press, not from the last frame, so a slow drag adds up until it passes the
    // threshold.
    const glm::vec2 moved = fingerUp - fingerDown;
    // Sideways is tested first and hasSwiped then closes the vertical test: with a threshold of
    // 0.1, a move of (0.2, 0.3) counts as right, not up. The flag stays set until a release or a
    // new press, so one drag acts at most once.
    if (std::abs(moved.x) > swipeThreshold && !hasSwiped) {
        ExecuteSwipeAction(moved.x > 0 ? OnSwipeRight : OnSwipeLeft);
        hasSwiped = true;
    }
    if (std::abs(moved.y) > swipeThreshold && !hasSwiped) {
        ExecuteSwipeAction(moved.y > 0 ? OnSwipeUp : OnSwipeDown);
        hasSwiped = true;
    }
}

void SwipeManager::ExecuteSwipeAction(const std::function<void()>& event) {
    // Asks again, because the pointer may have moved onto a blocking object since the press.
    // CheckSwipe still marks the swipe as used.
    if (!blocked() && event) event();
}

// ---- Zones ----

void CanEnter::onTriggerEnter2D(Collider2D& other) {
    // These conditions are looked at just on entry; a player who is busy then has to leave and
    // come in again.
    if (!other.object().compareTag("Player") || !objectToShow || shown(objectToShow)) return;
    if (plym && readBool(engine(), plym->Busy)) return;
    if (checkbadges) {
        const auto badges = plym && plym->gbm ? plym->gbm->BadgesCODE.Read(engine()) : std::nullopt;
        // The whole text has to match: 11111110 keeps the object hidden, as does a code that can't
        // be read.
        if (!badges || asText(*badges) != allBadges) return;
    }
    objectToShow->setActive(true);
}

void CanEnter::onTriggerExit2D(Collider2D& other) {
    if (other.object().compareTag("Player") && shown(objectToShow)) objectToShow->setActive(false);
}

void ZoneIgniter::onTriggerEnter2D(Collider2D& other) {
    hear(other, true);
}

void ZoneIgniter::onTriggerExit2D(Collider2D& other) {
    hear(other, false);
}

// Both handlers come through here and onEnter_ lets one of them pass, so a zone fires on entering
// or on leaving, not both. The other collider must itself be a trigger, so a solid body with the
// right tag doesn't count.
void ZoneIgniter::hear(Collider2D& other, bool entering) {
    if (entering == onEnter_ && other.isTrigger && other.object().compareTag(tag_)) Fire(objectRef());
}

// ---- Pad pictures and the camera's sort ----

bool ActionGBbutton::RunInstant(ObjectRef, ActionList&, int) {
    // Looked up at every run; when no object has the tag, the playerm already set is kept.
    if (const ObjectRef player = engine().scene().findWithTag("Player")) playerm = player->get<PlayerMovement>();
    if (!playerm) return true;
    if (auto* triangle = playerm->GB_3.get()) triangle->sprite = Tup;
    if (auto* o = playerm->GB_O.get()) o->sprite = Oup;
    return true;
}

bool ActionChangetransparencySortAxisGB::RunInstant(ObjectRef, ActionList&, int) {
    // Only y carries weight in this axis, so differences in x and z don't affect the order the
    // camera sorts by.
    if (auto* camera = target ? target->get<Camera>() : nullptr) camera->sortAxis = {0, 1, 0};
    return true;
}

}  // namespace felumora
