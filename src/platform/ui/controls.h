#pragma once

#include <functional>
#include <vector>

#include "common/color.h"
#include "platform/engine/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace felumora::ui {

/// A control the player works with the pointer. It tints its graphic to show the pointer resting on it, pressing
/// it, or that it cannot be used now.
class Selectable : public Component, public PointerListener {
public:
    struct Tints {
        Color normal = Color::white();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    bool interactable = true;
    Tints tints;
    /// The object whose graphic it tints; its own object when empty.
    ObjectRef targetGraphic;

    PointerEventSet receives() const override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void lateUpdate() override { showState(); }
    void onDisable() override;

    bool hovered() const { return hovered_; }
    bool held() const { return held_; }

protected:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other), interactable(other.interactable), tints(other.tints), targetGraphic(other.targetGraphic) {}
    bool usable(const PointerEvent& event) const { return interactable && event.button == PointerButton::left; }
    void showState() const;

private:
    bool hovered_ = false, held_ = false;
};

/// A press-and-release on it runs its click callbacks.
class Button : public Selectable {
public:
    FELUMORA_COPYABLE(Button)
    std::vector<std::function<void()>> onClick;

    PointerEventSet receives() const override;
    void onPointerClick(const PointerEvent& event) override;
};

/// Groups toggles so that at most one is on; with allowSwitchOff off, clicking the one that is on keeps it on.
class ToggleGroup : public Component {
public:
    FELUMORA_COPYABLE(ToggleGroup)
    bool allowSwitchOff = false;
};

/// An on-off switch that a click flips. Its `checkmark` object shows while it is on.
class Toggle : public Selectable {
public:
    FELUMORA_COPYABLE(Toggle)
    ObjectRef group;      // an object with a ToggleGroup, or none
    ObjectRef checkmark;  // shown while on
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Turns it on or off; its group's other toggles go off when it comes on. Callbacks run on a change only.
    void setIsOn(bool on);

    PointerEventSet receives() const override;
    void onPointerClick(const PointerEvent& event) override;
    void start() override { showCheckmark(); }

private:
    void showCheckmark() const;
    bool isOn_ = false;
};

/// A value between two bounds, set by pressing or dragging along the slider from left to right. The `fill`
/// rectangle stretches to the value and the `handle` rectangle stands at it.
class Slider : public Selectable {
public:
    FELUMORA_COPYABLE(Slider)
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    ObjectRef fill, handle;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Kept within the bounds and rounded when whole numbers are asked; callbacks run on a change only.
    void setValue(float value);
    float normalizedValue() const;
    void setNormalizedValue(float share);

    PointerEventSet receives() const override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void start() override { showValue(); }

private:
    void follow(const PointerEvent& event);
    void showValue() const;
    float value_ = 0;
};

/// A scroll position from 0 to 1 with a handle that covers `size` of the track. Dragging the handle moves it with
/// the pointer; pressing the track beside it brings the handle's middle to the pointer.
class Scrollbar : public Selectable {
public:
    FELUMORA_COPYABLE(Scrollbar)
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };
    Direction direction = Direction::leftToRight;
    float size = 0.2f;
    ObjectRef handle;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Kept from 0 to 1; callbacks run on a change only.
    void setValue(float value);

    PointerEventSet receives() const override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void start() override { showValue(); }

private:
    int axis() const;
    bool reversed() const { return direction == Direction::rightToLeft || direction == Direction::topToBottom; }
    Area track() const;
    void follow(float along);
    void showValue() const;
    float value_ = 0;
    float grab_ = 0;  // where on the handle the pointer holds it, from its middle
};

}  // namespace felumora::ui
