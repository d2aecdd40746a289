#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/input/key_description.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer.h"

// Small behaviours that scenes put on interface elements and objects: a double press, a swipe that runs one
// of four lists, a field whose text length picks a list, a keyboard shortcut, a number drawn in digit sprites,
// the developer's memory read-out, and two steps that play an interface sound.

namespace felumora {

/// Raises `doubleClick` when a press comes within `Interval` seconds of real time of the first press of a run.
class DBlick1 : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(DBlick1)
    std::vector<std::function<void()>> doubleClick;
    float Interval = 0.5f;
    float firstClicked = 0;
    float secondClicked = 0;

    ui::PointerEventSet receives() const override { return ui::eventBit(ui::PointerEventType::down); }
    void onPointerDown(const ui::PointerEvent& event) override;
};

/// Runs a list for each drag event by the drag's direction from where it began, on `DragActions_obj`.
class DragActions : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(DragActions)
    ObjectRef DragActions_obj;
    glm::vec2 dragStartPosition{0, 0};
    bool isDragging = false;
    ComponentRef<ActionList> DragActions_L, DragActions_R, DragActions_U, DragActions_D;
    bool can_dragX = false, can_dragY = false;

    ui::PointerEventSet receives() const override;
    void onDrag(const ui::PointerEvent& event) override;
    void onEndDrag(const ui::PointerEvent&) override { isDragging = false; }
    void onPointerExit(const ui::PointerEvent&) override { isDragging = false; }

private:
    void runOn(const ComponentRef<ActionList>& list) const;
};

/// Runs `SeedON` while the input field on its object holds at least five characters and `SeedOFF` otherwise,
/// at every change of the text and whenever it is switched on.
class InputValidator : public Component {
public:
    FELUMORA_COPYABLE(InputValidator)
    ComponentRef<ActionList> SeedON, SeedOFF;
    ComponentRef<ui::InputField> inputField;

    void awake() override;
    void onEnable() override { check(); }

private:
    void check();
};

/// Raises `OnTriggerKey` for each key-down event that matches `key` ("^#s" is control, shift and S).
class TriggerKey : public Component {
public:
    FELUMORA_COPYABLE(TriggerKey)
    std::string key;
    std::vector<std::function<void()>> OnTriggerKey;

    void update() override;

private:
    std::string parsed_;
    std::optional<input::KeyDescription> description_;
};

/// Draws a whole number from 0 to `maxDisplayNumber` with one sprite renderer per digit, centred on, starting
/// at or ending at a reference point. Scenes ask for it by calling "SpriteNumberDisplay".
class NumberDisplay : public Component {
public:
    FELUMORA_COPYABLE(NumberDisplay)
    VariableRef myNumber;
    std::vector<ComponentRef<SpriteRenderer>> digitRenderers;
    std::vector<SpriteRef> digitSprites;  // 0 to 9
    ObjectRef alignmentReference;
    int alignmentMode = 0;  // 0 centre, 1 left, 2 right
    int maxDisplayNumber = 999999;
    float digitSpacing = 1;
    float myvalue = 0;
    bool reverseOrder = false;

    void awake() override;
    void SpriteNumberDisplay();
};

/// A memory figure of the machine, read once a frame while it runs. Without a figure it is not valid.
struct MemoryRecorder {
    std::function<std::optional<std::int64_t>()> read;
    bool running = false, valid = false;
    std::int64_t lastValue = 0;

    void start() { running = true; }
    void stop() { running = false, valid = false; }
    void sample();
};

/// The developer's read-out of the game's memory, drawn at the window's top left.
class MemoryStatsScript : public Component {
public:
    FELUMORA_COPYABLE(MemoryStatsScript)
    std::string statsText;
    MemoryRecorder totalReservedMemoryRecorder, gcReservedMemoryRecorder, systemUsedMemoryRecorder;

    MemoryStatsScript();
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

/// Which mixer group an interface sound goes through.
enum class AudioMixer { None = 0, Custom = 1, DefaultSoundMixer = 2 };

/// Plays a clip of a list chosen by a code, at the sound channel's volume; a code out of range takes the
/// second clip.
class ActionMyPlaySound : public ScriptAction {
public:
    std::vector<audio::ClipRef> audioClip_list;
    NumberSource audioClip_CODE;
    AudioMixer audioMixer = AudioMixer::DefaultSoundMixer;
    audio::MixerGroup mixerGroup;
    float fadeIn = 0;
    float volume = 1;  // kept for the scene data; the sound channel's volume is used
    int clipcode = 0;
    audio::ClipRef myclip;

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionPlaySound : public ScriptAction {
public:
    audio::ClipRef audioClip;
    AudioMixer audioMixer = AudioMixer::DefaultSoundMixer;
    audio::MixerGroup mixerGroup;
    float fadeIn = 0;
    float volume = 1;  // kept for the scene data; the sound channel's volume is used

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Holds the list that the delete-all-progress button runs; the button reaches it through here.
class FileDeletionUtility : public Component {
public:
    FELUMORA_COPYABLE(FileDeletionUtility)
    ComponentRef<ActionList> DELETE_OK;
};

/// Left on a few objects of the scenes; it does nothing.
class NewBehaviourScript : public Component {
public:
    FELUMORA_COPYABLE(NewBehaviourScript)
};

}  // namespace felumora
