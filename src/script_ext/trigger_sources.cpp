/*
 * Turns changes of variables, pointer input, contacts and loss of focus into calls of Fire, which
 * is given the object the event concerns. The variable source registers a callback in start and
 * takes it back in onDestroy, with `watch_` telling whether one is registered. The cursor, press
 * and application sources look at the state of the engine's services in update, and the press
 * source combines that with flags its pointer handlers set.
 */
#include "script_ext/trigger_sources.h"

#include "platform/device/data_folder.h"
#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/event_system.h"

namespace felumora {

namespace {

/// The first of the object's own variable holders (or, when asked, its children's) that has the name.
LocalVariables* holderOf(const Object& object, std::string_view name, bool searchChildren, bool list) {
    // A list and a single value are looked up separately, so one does not stand in for the other
    // under the same name. The first holder that matches wins.
    for (LocalVariables* locals :
         searchChildren ? object.getAllInChildren<LocalVariables>(true) : object.getAll<LocalVariables>())
        if (list ? locals->findList(name) != nullptr : locals->find(name) != nullptr) return locals;
    return nullptr;
}

}  // namespace

void MyIgniterVariable::start() {
    // A `watch_` other than 0 means a callback is registered already, and a second one would fire
    // twice for each change.
    if (variable.name.empty() || watch_) return;
    const bool list = variable.scope == VariableScope::List;
    if (variable.scope == VariableScope::Global) {
        watchedValue_ = engine().variables().global(variable.name);
    } else {
        LocalVariables* locals = holderOf(object(), variable.name, variable.searchChildren, list);
        if (!locals) return;
        // Kept so that onDestroy can tell whether the watched variable still exists.
        holder_ = locals;
        if (list)
            watchedList_ = locals->findList(variable.name);
        else
            watchedValue_ = locals->find(variable.name);
    }
    // One of the two pointers is set at most. A list fires on each notice it gives, while a single
    // value must first pass the test in heard. Both callbacks capture `this`, so they must be gone
    // before this object is.
    if (watchedList_) watch_ = watchedList_->watch([this] { Fire(objectRef()); });
    if (watchedValue_) watch_ = watchedValue_->watch([this](const Value& value) { heard(value); });
}

void MyIgniterVariable::heard(const Value& value) {
    // Judged by the written value of the watched variable itself, so that an object's own variable counts
    // and not a global one that happens to share its name.
    const float* code = std::get_if<float>(&value);
    if (code && *code == TriggerCode) Fire(objectRef());
}

void MyIgniterVariable::onDestroy() {
    // A variable of an object that went first went with it: there is nobody left to unregister from.
    const bool there = variable.scope == VariableScope::Global || holder_;
    if (watch_ && there) {
        if (watchedList_) watchedList_->unwatch(watch_);
        if (watchedValue_) watchedValue_->unwatch(watch_);
    }
    // Clearing the handle and both pointers makes a second call harmless and lets start register
    // anew.
    watch_ = 0;
    watchedList_ = nullptr;
    watchedValue_ = nullptr;
}

std::optional<RaycastHit3D> IgniterCursorRaycastAny::releasedOverBox() const {
    const auto* input = engine().service<input::InputState>();
    if (!input || !input->released(key)) return std::nullopt;
    const ObjectRef eye = engine().scene().findWithTag("MainCamera");
    const Camera* camera = eye ? eye->get<Camera>() : nullptr;
    if (!camera) return std::nullopt;
    // The pointer is in window pixels; the camera draws on its part of the letterboxed canvas.
    const auto* painter = engine().service<Painter>();
    const Letterbox box = painter ? painter->letterbox() : Letterbox{};
    const glm::vec2 canvas(box.canvas);
    // The camera's rect holds fractions of the canvas: corner in x and y, size in z and w. On an
    // 800 by 600 canvas, (0.5, 0, 0.5, 1) gives corner (400, 0) and size (400, 600).
    const glm::vec2 corner = glm::vec2(camera->rect.x, camera->rect.y) * canvas;
    const glm::vec2 size = glm::vec2(camera->rect.z, camera->rect.w) * canvas;
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    // The pointer is mapped to the canvas first and then measured from the camera's corner. With
    // the corner at (400, 0), canvas point (500, 300) becomes (100, 300).
    const render::Ray seen = camera->ray(box.toCanvas(input->pointer()) - corner, size);
    return Physics3D::raycast(engine().scene(), Ray{seen.origin, seen.direction});
}

void IgniterCursorRaycastAny::update() {
    if (const auto hit = releasedOverBox()) Fire(hit->object);
}

void IgniterCursorRaycastAnyandStore::update() {
    const auto hit = releasedOverBox();
    if (!hit) return;
    // Both variables are written before Fire, so a script it starts can read this hit. They are
    // written for this object, while Fire gets the object that was hit.
    storeCollider.Write(engine(), Value(hit->object), objectRef());
    storeWorldPosition.Write(engine(), Value(hit->point), objectRef());
    Fire(hit->object);
}

void IgniterMouseLeftPressed::start() {
    // An event system that is already there is used as it is; one is installed just when none is
    // found.
    if (!engine().service<ui::EventSystem>()) ui::EventSystem::install(engine());
}

ui::PointerEventSet IgniterMouseLeftPressed::receives() const {
    using Type = ui::PointerEventType;
    return ui::events(Type::down, Type::up, Type::exit);
}

void IgniterMouseLeftPressed::onPointerDown(const ui::PointerEvent& event) {
    if (event.button != button) return;
    isPressing = true;
    downTime = static_cast<float>(engine().clock().unscaledTime());
    pressFrame_ = engine().clock().frameCount();
}

void IgniterMouseLeftPressed::onPointerUp(const ui::PointerEvent& event) {
    // A release before update has fired drops the press.
    if (event.button == button && isPressing) isPressing = false;
}

void IgniterMouseLeftPressed::onPointerExit(const ui::PointerEvent&) {
    // Leaving the object ends the press whatever the button, so a pointer that slides off in time
    // does not fire.
    isPressing = false;
}

void IgniterMouseLeftPressed::update() {
    if (execute != Execute::OnMouseDown || !isPressing) return;
    // A press heard in frame 10 is passed over in frame 10 and can fire from frame 11.
    if (engine().clock().frameCount() <= pressFrame_) return;  // the press is heard; it fires from the next frame
    const auto* input = engine().service<input::InputState>();
    const bool fingerDown =
        input && !input->touches().empty() && input->touches().front().phase != input::TouchPhase::ended;
    const bool held = fingerDown || (input && input->held(input::KeyCode::mouse0));
    // `isPressing` stays set here; the up and exit handlers are what clear it.
    if (!held) return;
    // Cleared ahead of Fire so that one press fires once, even if the script it starts leads back
    // here.
    isPressing = false;
    Fire(objectRef());
}

void IgniterMyOnTagEnter::onTriggerEnter2D(Collider2D& other) {
    if (!isActiveAndEnabled()) return;
    // The other collider must itself be a trigger and its object tagged "P"; Fire still gets this
    // object, not the other.
    if (other.isTrigger && other.object().compareTag("P")) Fire(objectRef());
}

void IgniterOnApplication::update() {
    const auto* flags = engine().service<device::DeviceFlags>();
    // This tests a state, not a change, so it fires again on each update for as long as `focused_`
    // is false. Without the device flags it does nothing.
    if (flags && device::deviceKind(*flags) == device::DeviceKind::handheld && !focused_) Fire(objectRef());
}

}  // namespace felumora
