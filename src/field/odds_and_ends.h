#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/physics/listener.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/script/trigger.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace felumora {

class PlayerMovement;

/// The console frame around the pad. Hovering it shows the menu icon of the player's look, and clicking the
/// icon presses Start (Select with the right button), so a mouse reaches the menu without the keys.
class MyGBMenu : public Component, public ui::PointerListener {
public:
    ComponentRef<ui::Raycaster> graphicRaycaster;
    std::vector<ObjectRef> objectsGroup;  // while any of these is shown the frame does not react
    PlayerMovement* plm = nullptr;
    ObjectRef gbb, gbg;  // the boy's and the girl's menu icon

    bool IsDpadActive() const;
    /// Hides both icons.
    void Xgbicon();

    ui::PointerEventSet receives() const override;
    void onPointerEnter(const ui::PointerEvent& event) override;
    void onPointerExit(const ui::PointerEvent& event) override;
    void onPointerDown(const ui::PointerEvent& event) override;
};

/// A clickable area: a left press runs its list, on its object or without a target.
class MyClick : public Component, public ui::PointerListener {
public:
    ComponentRef<ui::Raycaster> graphicRaycaster;
    std::vector<ObjectRef> objectsGroup;  // while any of these is shown the area does not react
    PlayerMovement* plm = nullptr;
    ActionList* clickact = nullptr;
    ObjectRef goactOBJ;  // the list's target; none runs it without one

    bool IsDpadActive() const;

    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent& event) override;
};

/// A left click on a help text page turns to the next page, as O does.
class MyClickLR : public Component, public ui::PointerListener {
public:
    PlayerMovement* plm = nullptr;

    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent& event) override;
};

/// Watches the right mouse button: a right click runs one list, or another while the input lock is set.
class MyClickR : public Component {
public:
    VariableRef Busy;
    ActionList* clickact = nullptr;
    ActionList* clickact2 = nullptr;  // for a right click while the input lock is set

    void update() override;
};

/// The town's camera: it follows the player at an offset and keeps within the town, so the edge of the map
/// stays at the edge of the screen. While the player stands still it is left alone.
class FieldCamera : public Component {
public:
    ObjectRef target;
    glm::vec3 cameraXYZ{0, -3.25f, -38};
    glm::vec3 previousTargetPos{0, 0, 0};
    glm::vec2 Camera_minBounds{-25.5f, -10.9f};
    glm::vec2 Camera_maxBounds{19.5f, 24.1f};

    void start() override;
    void update() override;
};

/// Tells left, right, up and down swipes of a finger or the mouse. A press on a card being edited or on an area
/// marked as no-swipe is not followed, and a swipe that ends on one fires nothing.
class SwipeManager : public Component {
public:
    using Clock = std::chrono::system_clock;

    float swipeThreshold = 50;  // in shares of the screen, like the finger positions
    float timeThreshold = 0.3f;
    std::function<void()> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    glm::vec2 fingerDown{0, 0}, fingerUp{0, 0};
    Clock::time_point fingerDownTime, fingerUpTime;
    bool isSwipeActive = false;
    bool hasSwiped = false;

    void update() override;
    void CheckSwipe();
    void ExecuteSwipeAction(const std::function<void()>& event);
    glm::vec2 GetRelativeCoordinates(glm::vec2 position) const;
    /// The world object under the pointer, through the main camera; false when there is none.
    bool RaycastFromInputPosition(ObjectRef& hit) const;

private:
    /// True when the press lands on something that must not be swiped, which ends this frame's reading.
    bool pressAt(glm::vec2 position);
    void followTo(glm::vec2 position);
    void release();
    bool blocked() const;
};

/// A map zone with an enter prompt: it shows while the player stands in the zone, and for the elite four's
/// doors only once every badge is won.
class CanEnter : public Component, public PhysicsListener {
public:
    ObjectRef objectToShow;
    PlayerMovement* plym = nullptr;
    bool checkbadges = false;

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
};

/// A zone that fires its trigger when a trigger collider with one tag enters or leaves it: the player's body
/// ("P") or the player's front probe ("PlayerFront"). The trigger gets the zone's own object as its target.
class ZoneIgniter : public TriggerSource, public PhysicsListener {
public:
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

protected:
    ZoneIgniter(bool onEnter, const char* tag) : onEnter_(onEnter), tag_(tag) {}

private:
    void hear(Collider2D& other, bool entering);
    bool onEnter_;
    const char* tag_;
};

class IgniterOnPlayerAEnter : public ZoneIgniter {
public:
    IgniterOnPlayerAEnter() : ZoneIgniter(true, "P") {}
};

class IgniterOnPlayerAExit : public ZoneIgniter {
public:
    IgniterOnPlayerAExit() : ZoneIgniter(false, "P") {}
};

/// Fires when the player's body leaves the zone, where the map is checked again.
class IgniterOnPlayerEnterMAPCcheck : public ZoneIgniter {
public:
    IgniterOnPlayerEnterMAPCcheck() : ZoneIgniter(false, "P") {}
};

class IgniterOnPlayerEnter : public ZoneIgniter {
public:
    IgniterOnPlayerEnter() : ZoneIgniter(true, "PlayerFront") {}
};

class IgniterOnPlayerExit : public ZoneIgniter {
public:
    IgniterOnPlayerExit() : ZoneIgniter(false, "PlayerFront") {}
};

/// Puts the O and triangle buttons back to their released pictures.
class ActionGBbutton : public ScriptAction {
public:
    PlayerMovement* playerm = nullptr;  // found by the player's tag when the step runs
    SpriteRef Oup, Tup;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Sorts the camera's sprites by their height on the screen, so that who stands lower is drawn in front.
class ActionChangetransparencySortAxisGB : public ScriptAction {
public:
    ObjectRef target;  // the camera's object

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
