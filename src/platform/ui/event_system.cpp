/*
 * Polls mouse and touch state once per run and turns the changes into enter, exit, press, drag,
 * click and drop events. Each pointer keeps its state in pointers_ between runs; locate refreshes
 * its position and hit first, and hover, press, move and release then work from that hit in this
 * order. Targets are found by walking up the parents from the hit object, and send delivers to the
 * listeners there. Handlers run in the middle of this, so objects are held as ObjectRef and looked
 * up again before use.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/graphic.h"

namespace felumora::ui {
namespace {

using enum PointerEventType;
// A listener for just one of the three drag events is enough to make its object the one that is
// dragged.
constexpr PointerEventSet anyDrag = events(beginDrag, drag, endDrag);

// Disabled or inactive listeners do not count, so the search in receiverOfAny passes on to the
// parent.
bool takesAny(const Object& object, PointerEventSet set) {
    for (const auto& component : object.components())
        if (auto* listener = dynamic_cast<const PointerListener*>(component.get()))
            if (component->isActiveAndEnabled() && (listener->receives() & set)) return true;
    return false;
}

ObjectRef receiverOfAny(ObjectRef from, PointerEventSet set) {
    for (const Object* at = from.get(); at; at = at->parent().get())
        if (takesAny(*at, set)) return at->ref();
    return {};
}

// The line starts with the object itself and ends at its root; an empty reference gives an empty
// line.
std::vector<ObjectRef> lineage(ObjectRef from) {
    std::vector<ObjectRef> line;
    for (const Object* at = from.get(); at; at = at->parent().get()) line.push_back(at->ref());
    return line;
}

// Graphics of a canvas without an enabled Raycaster are still drawn, but the pointer passes
// through them.
bool raycasting(const Canvas& canvas) {
    const auto* raycaster = canvas.object().get<Raycaster>();
    return raycaster && raycaster->enabled();
}

}  // namespace

ObjectRef receiverOf(ObjectRef from, PointerEventType type) {
    return receiverOfAny(from, eventBit(type));
}

EventSystem& EventSystem::install(Engine& engine) {
    // The phase callback holds a shared pointer of its own, so the system lives at least as long
    // as the callback.
    auto system = std::make_shared<EventSystem>(engine);
    engine.provide(system);
    engine.addSystem(Engine::Phase::beforeUpdate, [system] { system->run(); });
    return *system;
}

// Canvases and graphics are walked against their drawing order, so the first one that contains the
// point is the topmost. The world is asked only when no graphic caught the point, which is how the
// interface shields what lies behind it.
Hit EventSystem::raycast(glm::vec2 canvasPoint) const {
    const auto canvases = canvasesInOrder(engine_.scene());
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!raycasting(**canvas)) continue;
        const auto graphics = graphicsInOrder(**canvas);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->raycastTarget && (*graphic)->area().contains(canvasPoint))
                return {(*graphic)->object().ref(), true};
    }
    if (!worldPicker) return {};
    // Through the world cameras, the one drawn last (on top) first.
    std::vector<const Camera*> cameras;
    for (Object* object : engine_.scene().live())
        if (object->activeInHierarchy())
            for (const Camera* camera : object->getAll<Camera>())
                if (camera->enabled() && camera->world) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
    const glm::vec2 canvas = Letterbox{}.canvas;
    for (const Camera* camera : cameras) {
        // The camera's rect is in shares of the canvas: x 0.5 and width 0.5 on a canvas 1000 wide
        // cover 500 to 1000. A point at 700 then reaches the picker as 200 in a picture 500 wide.
        const Area view{glm::vec2(camera->rect.x, camera->rect.y) * canvas,
                        glm::vec2(camera->rect.x + camera->rect.z, camera->rect.y + camera->rect.w) * canvas};
        if (!view.contains(canvasPoint)) continue;
        if (ObjectRef found = worldPicker->pick(*camera, canvasPoint - view.min, view.size())) return {found, false};
    }
    return {};
}

bool EventSystem::isPointerOverInterface(std::int64_t pointerId) const {
    // Fingers are stored under the left button too, so this key serves both kinds of pointer. An
    // unknown id gives false.
    const auto found = pointers_.find({pointerId, PointerButton::left});
    return found != pointers_.end() && found->second.hit.object && found->second.hit.interface;
}

void EventSystem::setSelected(ObjectRef object) {
    if (object == selected_) return;
    // The new choice is stored before anyone is told, so a handler of onDeselect that asks for
    // selected() already gets the new object.
    const ObjectRef previous = std::exchange(selected_, object);
    const auto tell = [](ObjectRef target, bool chosen) {
        Object* at = target.get();
        if (!at) return;
        for (auto* listener : at->getAll<PointerListener>()) chosen ? listener->onSelect() : listener->onDeselect();
    };
    tell(previous, false);
    tell(selected_, true);
}

void EventSystem::run() {
    const Letterbox box = screen();
    runMouse(box);
    runTouches(box);
}

void EventSystem::locate(Pointer& pointer, glm::vec2 screen, const Letterbox& box, bool first) const {
    const glm::vec2 canvas = box.toCanvas(screen);
    // A new pointer has no earlier position, and measuring from 0, 0 would report a large jump as
    // its first movement.
    pointer.delta = first ? glm::vec2(0) : canvas - pointer.position;
    pointer.position = canvas;
    pointer.screen = screen;
    pointer.hit = raycast(canvas);
}

void EventSystem::runMouse(const Letterbox& box) {
    const auto* input = engine_.service<input::InputState>();
    if (!input) return;
    using K = input::KeyCode;
    constexpr K keys[] = {K::mouse0, K::mouse1, K::mouse2};
    constexpr PointerButton buttons[] = {PointerButton::left, PointerButton::right, PointerButton::middle};
    // A mouse that has neither moved nor pressed may not be there at all: it hovers nothing yet.
    const bool present = pointers_.contains({mousePointer, PointerButton::left}) || input->pointer() != glm::vec2(0) ||
                         std::ranges::any_of(keys, [&](K key) { return input->held(key) || input->released(key); });
    // Once the left pointer exists the mouse counts as present for good, since runTouches never
    // erases mouse entries. A mouse that returns to 0, 0 therefore keeps hovering.
    if (!present) return;
    for (int i = 0; i < 3; ++i) {
        const bool first = !pointers_.contains({mousePointer, buttons[i]});
        Pointer& pointer = pointers_[{mousePointer, buttons[i]}];
        pointer.button = buttons[i];
        locate(pointer, input->pointer(), box, first);
        // The three mouse pointers share one position; hovering with each of them would send every
        // enter and exit three times.
        if (buttons[i] == PointerButton::left) hover(pointer, pointer.hit.object);
        // Press comes before release, so a button that went down and up again within one frame
        // still gives a full press and click.
        if (input->pressed(keys[i])) press(pointer);
        if (pointer.down) move(pointer);
        if (pointer.down && !input->held(keys[i])) release(pointer);
    }
}

void EventSystem::runTouches(const Letterbox& box) {
    const auto* input = engine_.service<input::InputState>();
    if (!input) return;
    for (const input::Touch& touch : input->touches()) {
        const bool first = !pointers_.contains({touch.id, PointerButton::left});
        Pointer& pointer = pointers_[{touch.id, PointerButton::left}];
        pointer.id = touch.id;
        locate(pointer, touch.position, box, first);
        hover(pointer, pointer.hit.object);
        // A finger first seen in a later phase than began is pressed all the same, so that it has
        // a target for its drag and release.
        if (first || touch.phase == input::TouchPhase::began) press(pointer);
        move(pointer);
        // Letting go here leaves down false and hovered empty, so the loop below erases the entry
        // without sending anything twice.
        if (touch.phase == input::TouchPhase::ended) {
            release(pointer);
            hover(pointer, {});
        }
    }
    // Fingers that have ended, or that no longer count, let go.
    for (auto at = pointers_.begin(); at != pointers_.end();) {
        const auto& [key, pointer] = *at;
        const auto still = std::ranges::find_if(input->touches(), [&](const input::Touch& touch) {
            return touch.id == key.first && touch.phase != input::TouchPhase::ended;
        });
        if (key.first == mousePointer || still != input->touches().end()) {
            ++at;
            continue;
        }
        // A finger that vanished without an ended phase is released with the hit of its last
        // frame, so the pressed object is not left waiting for its release.
        if (at->second.down) release(at->second);
        hover(at->second, {});
        at = pointers_.erase(at);
    }
}

void EventSystem::hover(Pointer& pointer, ObjectRef now) {
    if (now == pointer.hovered) return;
    // Going from one button to its sibling in the same panel sends exit to the first and enter to
    // the second, while the panel hears nothing. Both lines run from the inside out, so a child
    // hears its exit or enter before its parent.
    const auto before = lineage(pointer.hovered), after = lineage(now);
    pointer.hovered = now;
    // Objects that hold both the old and the new object hear nothing: the pointer stays within them.
    for (const ObjectRef& left : before)
        if (std::ranges::find(after, left) == after.end()) send(left, eventFor(pointer, exit));
    for (const ObjectRef& entered : after)
        if (std::ranges::find(before, entered) == before.end()) send(entered, eventFor(pointer, enter));
}

void EventSystem::press(Pointer& pointer) {
    pointer.down = true;
    pointer.dragging = false;
    pointer.clickable = true;
    pointer.pressPosition = pointer.position;
    const ObjectRef hit = pointer.hit.object;
    const ObjectRef downTarget = receiverOf(hit, down);
    // An object that takes only clicks is still remembered as pressed, so that release can compare
    // it with what is under the pointer then. It also becomes the selection, but is sent no down
    // event.
    pointer.pressed = downTarget ? downTarget : receiverOf(hit, click);
    // The drag target is fixed at the press. What the pointer passes over later does not change
    // it.
    pointer.dragged = receiverOfAny(hit, anyDrag);
    // A left press that finds no receiver clears the selection; the other buttons leave it alone.
    if (pointer.button == PointerButton::left) setSelected(pointer.pressed);
    if (downTarget) send(downTarget, eventFor(pointer, down));
}

void EventSystem::move(Pointer& pointer) {
    if (!pointer.down || !pointer.dragged) return;
    // With the default threshold of 10, a press at 100, 100 becomes a drag at 106, 108, exactly 10
    // away. That frame's movement also goes out as a drag event below, right after beginDrag.
    if (!pointer.dragging && glm::distance(pointer.position, pointer.pressPosition) >= dragThreshold) {
        pointer.dragging = true;
        send(pointer.dragged, eventFor(pointer, beginDrag));
        if (pointer.pressed != pointer.dragged) {
            // Another object took the drag: the press ends here and no click follows.
            if (pointer.pressed) send(pointer.pressed, eventFor(pointer, up));
            // Cleared after the up event, so that the event still names the pressed object and
            // release does not send a second one.
            pointer.pressed = {};
            pointer.clickable = false;
        }
    }
    // A pointer held still sends no drag events.
    if (pointer.dragging && pointer.delta != glm::vec2(0)) send(pointer.dragged, eventFor(pointer, drag));
}

void EventSystem::release(Pointer& pointer) {
    const ObjectRef hit = pointer.hit.object;
    // Clickable stays true when the pressed object is also the dragged one, so such an object
    // hears a click after its own drag if the pointer is still over it.
    const ObjectRef clickTarget = receiverOf(hit, click);
    if (pointer.pressed) send(pointer.pressed, eventFor(pointer, up));
    if (pointer.pressed && pointer.clickable && clickTarget == pointer.pressed)
        send(clickTarget, eventFor(pointer, click));
    if (pointer.dragging) {
        if (const ObjectRef dropTarget = receiverOf(hit, drop)) send(dropTarget, eventFor(pointer, drop));
        send(pointer.dragged, eventFor(pointer, endDrag));
    }
    // The state is reset only after all sends, because eventFor copies pressed, dragged and
    // dragging into each event.
    pointer.down = pointer.dragging = pointer.clickable = false;
    pointer.pressed = pointer.dragged = {};
}

PointerEvent EventSystem::eventFor(const Pointer& pointer, PointerEventType type) const {
    PointerEvent event;
    event.type = type;
    event.position = pointer.position;
    event.screenPosition = pointer.screen;
    event.delta = pointer.delta;
    event.pressPosition = pointer.pressPosition;
    event.button = pointer.button;
    event.pointerId = pointer.id;
    event.pressed = pointer.pressed;
    event.dragged = pointer.dragged;
    event.under = pointer.hit.object;
    event.dragging = pointer.dragging;
    return event;
}

void EventSystem::send(ObjectRef target, const PointerEvent& event) {
    Object* object = target.get();
    if (!object) return;
    // Handlers may add or remove components, which would upset a loop over the object's own list,
    // so the listeners are gathered first. Before each call the target is checked first, then
    // ownership, and only then is the component itself touched, since its pointer may be stale by
    // that time.
    std::vector<Component*> listeners;
    for (const auto& component : object->components())
        if (auto* listener = dynamic_cast<PointerListener*>(component.get()); listener && listener->takes(event.type))
            listeners.push_back(component.get());
    // A handler may hide, disable or destroy what the others would hear.
    for (Component* component : listeners)
        if (target && object->owns(component) && component->isActiveAndEnabled())
            dynamic_cast<PointerListener*>(component)->hear(event);
}

}  // namespace felumora::ui
