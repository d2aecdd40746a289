/*
 * Turns pointer events into hover, press and value state, and redraws the controls from that
 * state. Selectable tints the graphic; the other controls add their own events and handling to it.
 * Slider and Scrollbar turn a pointer position into a share of the track in follow, pass it on to
 * setValue, and move anchors in showValue. The value setters share one order: return if nothing
 * changed, store, update the display, then run a copy of the callbacks, which therefore see the
 * new state.
 */
#include "platform/ui/controls.h"

#include <cmath>

#include "common/numbers.h"
#include "platform/engine/scene.h"
#include "platform/ui/layout.h"

namespace felumora::ui {

using enum PointerEventType;

// Selectable

PointerEventSet Selectable::receives() const {
    return events(enter, exit, down, up);
}

void Selectable::onPointerEnter(const PointerEvent&) {
    hovered_ = true;
    showState();
}

void Selectable::onPointerExit(const PointerEvent&) {
    hovered_ = false;
    showState();
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::left) return;
    held_ = true;
    showState();
}

void Selectable::onPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::left) return;
    held_ = false;
    showState();
}

void Selectable::onDisable() {
    // Clearing both flags keeps the control from coming back hovered or pressed.
    hovered_ = held_ = false;
    showState();
}

void Selectable::showState() const {
    const Object* target = targetGraphic ? targetGraphic.get() : &object();
    if (!target) return;
    Graphic* graphic = target->get<Graphic>();
    if (!graphic) return;
    // Disabled outranks pressed, which outranks highlighted. lateUpdate repeats this, so changes
    // to the public `interactable` and `tints` show without a setter.
    graphic->tint = !interactable ? tints.disabled
                    : held_       ? tints.pressed
                    : hovered_    ? tints.highlighted
                                  : tints.normal;
}

// Button

PointerEventSet Button::receives() const {
    return Selectable::receives() | eventBit(click);
}

void Button::onPointerClick(const PointerEvent& event) {
    if (!usable(event)) return;
    // A callback may add others; those wait for the next click.
    const auto callbacks = onClick;
    for (const auto& callback : callbacks) callback();
}

// Toggle

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the group is walked, so the callbacks of toggles going off already see this
    // one on. Those toggles get false, which skips their own group walk.
    isOn_ = on;
    if (on && group)
        for (Object* other : object().scene().live())
            for (Toggle* toggle : other->getAll<Toggle>())
                if (toggle != this && toggle->group == group) toggle->setIsOn(false);
    showCheckmark();
    const auto callbacks = onValueChanged;
    // If a callback sets the toggle again, the nested callbacks run first; the rest here still
    // receive this call's `on`.
    for (const auto& callback : callbacks) callback(on);
}

PointerEventSet Toggle::receives() const {
    return Selectable::receives() | eventBit(click);
}

void Toggle::onPointerClick(const PointerEvent& event) {
    if (!usable(event)) return;
    const ToggleGroup* rules = group ? group->get<ToggleGroup>() : nullptr;
    // This limits clicks alone: setIsOn(false) can still leave the whole group off.
    if (isOn_ && rules && !rules->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::showCheckmark() const {
    if (Object* mark = checkmark.get()) mark->setActive(isOn_);
}

// Slider

void Slider::setValue(float value) {
    // The bounds may come in either order, and clamping needs the smaller first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float kept = clampTo(value, low, high);
    if (wholeNumbers) kept = std::round(kept);
    if (kept == value_) return;
    value_ = kept;
    showValue();
    const auto callbacks = onValueChanged;
    for (const auto& callback : callbacks) callback(kept);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Reversed ones work: value 4 between 10 and 0 gives -6 /
    // -10 = 0.6.
    return maxValue == minValue ? 0 : clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float share) {
    setValue(blend(minValue, maxValue, share));
}

PointerEventSet Slider::receives() const {
    return Selectable::receives() | events(beginDrag, drag, endDrag);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (usable(event)) follow(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (usable(event)) follow(event);
}

void Slider::follow(const PointerEvent& event) {
    // The handle travels over its parent's rectangle, which may be narrower than the slider.
    const Object* handleObject = handle.get();
    const Rect* handleRect = handleObject ? handleObject->get<Rect>() : nullptr;
    const Area track = handleRect ? handleRect->parentArea() : areaOf(object());
    if (track.size().x <= 0) return;
    // A pointer at 150 on a track from 100 that is 200 wide gives 0.25. Past the ends the share
    // leaves 0 to 1, and setValue clamps the result.
    setNormalizedValue((event.position.x - track.min.x) / track.size().x);
}

void Slider::showValue() const {
    const float share = normalizedValue();
    if (Object* f = fill.get())
        if (auto* rect = f->get<Rect>()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = share;
        }
    if (Object* h = handle.get())
        if (auto* rect = h->get<Rect>()) rect->anchorMin.x = rect->anchorMax.x = share;
}

// Scrollbar

void Scrollbar::setValue(float value) {
    const float kept = clamp01(value);
    if (kept == value_) return;
    value_ = kept;
    showValue();
    const auto callbacks = onValueChanged;
    for (const auto& callback : callbacks) callback(kept);
}

int Scrollbar::axis() const {
    // The result serves as an index into positions, sizes and anchors: 0 for x, 1 for y.
    return direction == Direction::leftToRight || direction == Direction::rightToLeft ? 0 : 1;
}

Area Scrollbar::track() const {
    const Object* handleObject = handle.get();
    const Rect* handleRect = handleObject ? handleObject->get<Rect>() : nullptr;
    return handleRect ? handleRect->parentArea() : areaOf(object());
}

PointerEventSet Scrollbar::receives() const {
    return Selectable::receives() | events(beginDrag, drag, endDrag);
}

void Scrollbar::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (!usable(event)) return;
    const Object* handleObject = handle.get();
    const Area grip = handleObject ? areaOf(*handleObject) : Area{};
    const int a = axis();
    // Keeping the distance from the middle stops a gripped handle from jumping: pressed at 126
    // with its middle at 120, `grab_` is 6 and follow takes it off again.
    grab_ = handleObject && grip.contains(event.position) ? event.position[a] - grip.centre()[a] : 0;
    follow(event.position[a]);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    if (usable(event)) follow(event.position[axis()]);
}

void Scrollbar::follow(float along) {
    const int a = axis();
    const Area area = track();
    const float length = area.size()[a];
    const float handleLength = length * clamp01(size);
    const float travel = length - handleLength;
    // A handle as long as the track has nowhere to go, so the value stays.
    if (travel <= 0) return;
    // The handle's middle stays half a handle from both ends: a track of 200 from 0 with size 0.2
    // leaves 160 of travel, and an ungripped pointer at 100 gives (100 - 20) / 160 = 0.5.
    const float share = (along - grab_ - area.min[a] - handleLength * 0.5f) / travel;
    setValue(reversed() ? 1 - share : share);
}

void Scrollbar::showValue() const {
    Object* h = handle.get();
    Rect* rect = h ? h->get<Rect>() : nullptr;
    if (!rect) return;
    const int a = axis();
    const float extent = clamp01(size);
    // The inverse of follow: value 0.5 and size 0.2 give 0.5 * 0.8 = 0.4, so the handle spans 0.4
    // to 0.6.
    const float start = (reversed() ? 1 - value_ : value_) * (1 - extent);
    rect->anchorMin[a] = start;
    rect->anchorMax[a] = start + extent;
}

}  // namespace felumora::ui
