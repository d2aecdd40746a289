/*
 * Answers pointer, key and text events by calling listeners or running action lists, and also
 * draws a number in sprites, prints memory figures and plays sounds. The pointer behaviours keep a
 * little state between events: the first press of a run, or the point where a drag began. The key
 * and memory behaviours work by polling in `update`, while the number is redrawn just when its
 * registered method is called. The two sound steps share one helper that picks the mixer group and
 * takes the volume from the sound channel. Missing references make a behaviour do nothing.
 */
#include "script_ext/input_behaviours.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "platform/audio/service.h"
#include "platform/device/memory.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/interface_painter.h"

namespace felumora {

// Measures from the first press of a run, not from the previous one. With an `Interval` of 0.5,
// presses at 10.0, 10.3 and 10.45 raise the event twice, and one at 10.6 starts a new run because
// 0.6 is too late.
void DBlick1::onPointerDown(const ui::PointerEvent&) {
    const float now = static_cast<float>(engine().clock().unscaledTime());
    secondClicked = now;
    if (now - firstClicked < Interval) {
        // The first press stays, so a third one soon after it counts as a double press again.
        const auto listeners = doubleClick;
        // Walks a copy, so a listener may add to or remove from `doubleClick` without breaking the
        // loop.
        for (const auto& listener : listeners)
            if (listener) listener();
    } else {
        firstClicked = now;
    }
}

// End and exit must be among these events: they clear `isDragging`, and without them the next drag
// would still be measured from the old start.
ui::PointerEventSet DragActions::receives() const {
    using Type = ui::PointerEventType;
    return ui::events(Type::beginDrag, Type::drag, Type::endDrag, Type::exit);
}

void DragActions::onDrag(const ui::PointerEvent& event) {
    // The start is taken from the first drag event, so that event has moved by nothing and runs no
    // list.
    if (!isDragging) {
        isDragging = true;
        dragStartPosition = event.screenPosition;
    }
    const glm::vec2 moved = event.screenPosition - dragStartPosition;
    // The horizontal branch needs both the longer x and `can_dragX`. A tie goes to the vertical
    // branch, and so does a sideways move when `can_dragX` is off: (30, 10) then runs the U list
    // if `can_dragY` is on.
    if (std::fabs(moved.x) > std::fabs(moved.y) && can_dragX) {
        if (moved.x > 0) runOn(DragActions_R);
        if (moved.x < 0) runOn(DragActions_L);
    } else if (can_dragY) {
        if (moved.y > 0) runOn(DragActions_U);
        if (moved.y < 0) runOn(DragActions_D);
    }
}

void DragActions::runOn(const ComponentRef<ActionList>& list) const {
    if (ActionList* actions = list.get(); actions && DragActions_obj) actions->Run(DragActions_obj, {});
}

void InputValidator::awake() {
    inputField = object().get<ui::InputField>();
    ui::InputField* field = inputField.get();
    if (!field) return;
    // The field may outlive this validator, so its callback asks whether the validator is still there.
    const ComponentRef<InputValidator> self(this);
    field->onValueChanged.push_back([self](const std::string&) {
        if (InputValidator* validator = self.get()) validator->check();
    });
}

// Four characters choose `SeedOFF`, five choose `SeedON`. Depends on `awake` having filled
// `inputField`; until then it returns without running a list.
void InputValidator::check() {
    const ui::InputField* field = inputField.get();
    if (!field) return;
    ActionList* chosen = text::length(field->text()) < 5 ? SeedOFF.get() : SeedON.get();
    if (chosen) chosen->Run();
}

void TriggerKey::update() {
    // Parses again when `key` has changed since the last frame. A text that gives no description
    // is retried on each update.
    if (parsed_ != key || !description_) {
        parsed_ = key;
        description_ = input::parseKeyDescription(key);
    }
    const auto* input = engine().service<input::InputState>();
    if (!description_ || !input) return;
    // Two matching events in one frame raise the trigger twice. The listeners are copied anew for
    // each, so a change made by the first takes effect at the second.
    for (const input::Event& event : input->events())
        if (input::isKeyDown(event, *description_)) {
            const auto listeners = OnTriggerKey;
            for (const auto& listener : listeners)
                if (listener) listener();
        }
}

void NumberDisplay::awake() {
    method("SpriteNumberDisplay", [this] { SpriteNumberDisplay(); });
}

void NumberDisplay::SpriteNumberDisplay() {
    const auto value = myNumber.Read(engine());
    const float* read = value ? std::get_if<float>(&*value) : nullptr;
    const Object* reference = alignmentReference.get();
    // Ten sprites are required because a digit is used directly as an index from 0 to 9. On any
    // failed check the renderers keep what they showed before.
    if (!read || digitSprites.size() < 10 || !reference) return;
    myvalue = *read;
    const float highest = static_cast<float>(std::max(0, maxDisplayNumber));
    // The lower bound of 0 keeps a minus sign out of the text, which the sprite lookup below could
    // not handle: -3 gives "0", and 1200000 with the default maximum gives "999999".
    std::string digits = std::to_string(toInt(clampTo(roundEven(myvalue), 0, highest)));
    if (reverseOrder) std::reverse(digits.begin(), digits.end());
    const float count = static_cast<float>(digits.size());
    float first = 0;
    // With three digits and a spacing of 1, centre starts at -1 (places -1, 0, 1) and right at -2
    // (places -2, -1, 0). Any other mode starts at the reference itself.
    if (alignmentMode == 0) first = -(digitSpacing * (count - 1)) / 2;
    if (alignmentMode == 2) first = -(digitSpacing * (count - 1));
    const glm::vec3 anchor = reference->position();
    // Loops over the renderers, not the digits: spare renderers are switched off, and digits
    // beyond the last renderer are not drawn.
    for (std::size_t i = 0; i < digitRenderers.size(); ++i) {
        SpriteRenderer* renderer = digitRenderers[i].get();
        if (!renderer) continue;
        const bool shown = i < digits.size();
        if (shown) renderer->sprite = digitSprites[digits[i] - '0'];
        renderer->setEnabled(shown);
        renderer->object().setPosition(anchor + glm::vec3(first + digitSpacing * static_cast<float>(i), 0, 0));
    }
}

// Without a figure `lastValue` keeps the older number, so `valid` has to be checked before it is
// used.
void MemoryRecorder::sample() {
    const auto figure = running && read ? read() : std::nullopt;
    valid = figure.has_value();
    if (figure) lastValue = *figure;
}

MemoryStatsScript::MemoryStatsScript() {
    // The game has no collected heap of its own, so that figure is never valid; the others are what the
    // machine holds for the game.
    totalReservedMemoryRecorder.read = [] { return device::residentMemory(); };
    systemUsedMemoryRecorder.read = [] { return device::residentMemory(); };
}

void MemoryStatsScript::onEnable() {
    totalReservedMemoryRecorder.start();
    gcReservedMemoryRecorder.start();
    systemUsedMemoryRecorder.start();
}

void MemoryStatsScript::onDisable() {
    totalReservedMemoryRecorder.stop();
    gcReservedMemoryRecorder.stop();
    systemUsedMemoryRecorder.stop();
}

void MemoryStatsScript::update() {
    statsText.clear();
    const std::pair<const char*, MemoryRecorder*> lines[] = {{"Total Reserved Memory", &totalReservedMemoryRecorder},
                                                             {"GC Reserved Memory", &gcReservedMemoryRecorder},
                                                             {"System Used Memory", &systemUsedMemoryRecorder}};
    for (const auto& [label, recorder] : lines) {
        // Sampling comes first, as it decides `valid` for this frame; a recorder without a figure
        // adds no line.
        recorder->sample();
        if (recorder->valid) statsText += std::string(label) + ": " + std::to_string(recorder->lastValue) + "\n";
    }
    auto* interface = engine().service<ui::InterfacePainter>();
    const auto* painter = engine().service<Painter>();
    if (!interface || !painter) return;
    // 250 by 50 pixels, 10 from the left and 30 from the top of the window.
    const float top = static_cast<float>(painter->letterbox().window.y) - 30;
    // Here y counts upward: in a window 720 high, `top` is 690 and the text area spans 640 to 690.
    interface->textAt({{10, top - 50}, {260, top}}, statsText, ui::TextStyle{});
}

namespace {

/// The mixer group that the game's sound effects go through.
constexpr std::string_view soundGroupName = "sound";

void playInterfaceSound(Engine& engine, const audio::ClipRef& clip, AudioMixer kind, audio::MixerGroup custom,
                        float fadeIn) {
    auto* sound = engine.service<audio::AudioService>();
    if (!clip || !sound) return;
    // Stays default-constructed for `None`; the other two kinds replace it.
    audio::MixerGroup group;
    if (kind == AudioMixer::Custom) group = custom;
    if (kind == AudioMixer::DefaultSoundMixer) group = sound->mixer().group(soundGroupName);
    sound->PlayEffect(clip, fadeIn, sound->ChannelVolume(static_cast<int>(audio::Channel::sound)), group);
}

}  // namespace

// With three clips, code 7 plays the clip at index 1. With a single clip the same code leaves
// `myclip` null, nothing sounds, and the step still reports done.
bool ActionMyPlaySound::RunInstant(ObjectRef invoker, ActionList&, int) {
    clipcode = toInt(audioClip_CODE.get(engine(), invoker));
    if (validIndex(audioClip_list, clipcode))
        myclip = audioClip_list[clipcode];
    else
        myclip = audioClip_list.size() > 1 ? audioClip_list[1] : nullptr;
    playInterfaceSound(engine(), myclip, audioMixer, mixerGroup, fadeIn);
    return true;
}

bool ActionPlaySound::RunInstant(ObjectRef, ActionList&, int) {
    playInterfaceSound(engine(), audioClip, audioMixer, mixerGroup, fadeIn);
    return true;
}

}  // namespace felumora
