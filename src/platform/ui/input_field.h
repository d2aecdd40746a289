#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/draw.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace felumora::ui {

/// A line the player types. A press focuses it; while focused the keys type into it instead of pressing the pad,
/// an input method's unfinished text shows underlined at the caret, and Return (or a press elsewhere) ends the
/// edit. Its colour is the colour of the text; a background is an Image on the same object.
class InputField : public Graphic, public PointerListener {
public:
    FELUMORA_COPYABLE(InputField)
    bool interactable = true;
    /// In UTF-16 units, as the game counts; 0 for none.
    int characterLimit = 0;
    std::string placeholder;
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    TextFont font = TextFont::unifont;
    int scale = 1;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cut to the character limit; the callbacks run when the text changed.
    void setText(std::string text);
    /// Where the next character goes, in UTF-16 units.
    int caret() const { return caret_; }
    bool focused() const { return focused_; }
    void focus();
    /// Leaves the field; the end-edit callbacks run when it was being edited.
    void endEdit();

    PointerEventSet receives() const override { return eventBit(PointerEventType::down); }
    void onPointerDown(const PointerEvent& event) override;
    void onSelect() override { focus(); }
    void onDeselect() override { endEdit(); }

    void update() override;
    void onDisable() override { endEdit(); }
    void paint(InterfaceDraw& draw) const override;

private:
    void type(std::string_view typed);
    void press(int key);
    void tellPad(bool focused) const;

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    std::string composition_;  // what the input method still composes, shown at the caret
};

/// Calls what a scene binds to pointer events of its object: a list of callbacks per event type.
class EventTrigger : public Component, public PointerListener {
public:
    FELUMORA_COPYABLE(EventTrigger)
    struct Entry {
        PointerEventType type;
        std::vector<std::function<void(const PointerEvent&)>> callbacks;
    };
    std::vector<Entry> entries;

    void add(PointerEventType type, std::function<void(const PointerEvent&)> callback);
    /// Only the types it has entries for: others go on to the parents.
    PointerEventSet receives() const override;
    void onPointerEnter(const PointerEvent& event) override { run(event); }
    void onPointerExit(const PointerEvent& event) override { run(event); }
    void onPointerDown(const PointerEvent& event) override { run(event); }
    void onPointerUp(const PointerEvent& event) override { run(event); }
    void onPointerClick(const PointerEvent& event) override { run(event); }
    void onBeginDrag(const PointerEvent& event) override { run(event); }
    void onDrag(const PointerEvent& event) override { run(event); }
    void onEndDrag(const PointerEvent& event) override { run(event); }
    void onDrop(const PointerEvent& event) override { run(event); }

private:
    void run(const PointerEvent& event);
};

}  // namespace felumora::ui
