/*
 * Folds the events of one frame into state that the game can query at any time in that frame.
 * beginFrame clears what lasts a single frame, then apply records each event and passes it to the
 * handler for its kind. Held keys, the pointer position and an unfinished composition carry over
 * from frame to frame.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace felumora::input {

void InputState::beginFrame() {
    pressed_.clear();
    released_.clear();
    movement_ = wheel_ = {0, 0};
    typed_.clear();
    events_.clear();
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
    for (auto& touch : touches_) touch.phase = TouchPhase::stationary;
}

void InputState::apply(const Event& event) {
    events_.push_back(event);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        applyKey(*key);
    } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        applyPointer(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        wheel_ += wheel->delta;
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        typed_ += text->text;
        composition_ = {};  // committed text ends the composition
    } else if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
        composition_ = *composition;
    }
}

void InputState::applyKey(const KeyEvent& key) {
    if (key.repeat) return;
    if (key.down) {
        // A second down for a key already held inserts nothing, so it does not count as a new
        // press.
        if (held_.insert(key.key).second) pressed_.insert(key.key);
    } else if (held_.erase(key.key)) {
        // Reached only if the key was held; a stray up reports no release.
        released_.insert(key.key);
    }
}

void InputState::applyPointer(const PointerEvent& pointer) {
    if (pointer.kind == PointerKind::touch) return applyTouch(pointer);
    // The first position ever seen is no movement: the pointer did not travel there from (0, 0).
    if (pointerSeen_) movement_ += pointer.position - pointer_;
    pointer_ = pointer.position;
    pointerSeen_ = true;
}

Touch* InputState::findTouch(std::int64_t id) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

void InputState::applyTouch(const PointerEvent& pointer) {
    Touch* touch = findTouch(pointer.id);
    if (pointer.phase == PointerPhase::down) {
        const bool fingerDown =
            std::ranges::any_of(touches_, [](const Touch& t) { return t.phase != TouchPhase::ended; });
        // With multi-touch off, another finger is refused while one is down, but a finger already
        // in the list may start again.
        if (!multiTouch_ && fingerDown && !touch) return;
        // An id already listed reuses its entry, so findTouch has at most one match.
        if (!touch) touch = &touches_.emplace_back();
        *touch = {pointer.id, TouchPhase::began, pointer.position};
        return;
    }
    if (!touch || touch->phase == TouchPhase::ended) return;  // a finger that does not count, or already lifted
    touch->position = pointer.position;
    // A touch that began this frame stays "began" even if it also moves, but lifting it turns it
    // to "ended" at once.
    if (pointer.phase == PointerPhase::up)
        touch->phase = TouchPhase::ended;
    else if (touch->phase != TouchPhase::began)
        touch->phase = TouchPhase::moved;
}

void InputState::setMultiTouch(bool on) {
    multiTouch_ = on;
    // Keeps the entry that was added first.
    if (!on && touches_.size() > 1) touches_.resize(1);
}

float InputState::axis(std::string_view name) const {
    if (name == "Mouse X") return movement_.x;
    if (name == "Mouse Y") return movement_.y;
    return 0;
}

}  // namespace felumora::input
