#pragma once

#include <optional>
#include <string>

#include "platform/engine/lookup.h"
#include "platform/input/event.h"
#include "platform/physics/boxes3d.h"
#include "platform/physics/listener.h"
#include "platform/script/refs.h"
#include "platform/script/trigger.h"
#include "platform/ui/pointer.h"

// Sources that tell a scene trigger of an event: a variable reaching a code, a release of a mouse button
// over a box, a press on an interface element, the player's body walking into a zone and the app losing the
// focus on a handheld. The trigger's own switch and distance gate still apply.

namespace felumora {

/// Fires when the watched variable is written with the code, every time, also when the value stays the same;
/// a watched list fires on every change of one of its items. It listens from its start until it is destroyed,
/// also while switched off.
class MyIgniterVariable : public TriggerSource {
public:
    enum class VariableScope { Global, Local, List };
    /// A global variable, or a variable or list of the source's own object.
    struct Watched {
        VariableScope scope = VariableScope::Global;
        std::string name;
        bool searchChildren = false;
    };
    Watched variable;
    float TriggerCode = 0;

    void start() override;
    void onDestroy() override;

private:
    void heard(const Value& value);

    Variable* watchedValue_ = nullptr;
    ListVariable* watchedList_ = nullptr;
    ComponentRef<LocalVariables> holder_;  // for a variable of an object, which may go before this source
    int watch_ = 0;
};

/// Fires with what a release of the key over a box hits, on the ray from the main camera through the pointer.
class IgniterCursorRaycastAny : public TriggerSource {
public:
    input::KeyCode key = input::KeyCode::mouse0;
    void update() override;

protected:
    /// What lies under the pointer this frame, when the key was just released.
    std::optional<RaycastHit3D> releasedOverBox() const;
};

/// As above, and first writes what was hit and where into two variables, for the trigger's lists to read.
class IgniterCursorRaycastAnyandStore : public IgniterCursorRaycastAny {
public:
    VariableRef storeCollider;
    VariableRef storeWorldPosition;
    void update() override;
};

/// Fires once for each press of the left button on its interface element, in the frame after the press, if
/// the pointer is still down there. Sliding off before then fires nothing.
class IgniterMouseLeftPressed : public TriggerSource, public ui::PointerListener {
public:
    enum class Execute { OnMouseDown = 0 };
    Execute execute = Execute::OnMouseDown;
    float downTime = -999;
    bool isPressing = false;
    static constexpr ui::PointerButton button = ui::PointerButton::left;

    void start() override;
    void update() override;
    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;
    void onPointerExit(const ui::PointerEvent& event) override;

private:
    long pressFrame_ = -1;
};

/// Fires when the player's body, a trigger tagged "P", walks into a trigger zone of its object.
class IgniterMyOnTagEnter : public TriggerSource, public PhysicsListener {
public:
    void onTriggerEnter2D(Collider2D& other) override;
};

/// Fires every frame for as long as a handheld's app is without the focus.
class IgniterOnApplication : public TriggerSource {
public:
    void onApplicationFocus(bool focused) override { focused_ = focused; }
    void update() override;

private:
    bool focused_ = true;
};

}  // namespace felumora
