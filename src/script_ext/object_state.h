#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/boxes3d.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/layout.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "script_ext/object_queries.h"

// Steps and small components that change scene objects: shown or hidden, boxes on or off, layer, name,
// copies, sorting, position. Every step but the trigger switch is done in the frame it runs; a missing
// object, component or list is passed over and the list goes on.

namespace felumora {

/// Shows or hides every listed object, from the last to the first.
class ActionOBJsSetActive : public ScriptAction {
public:
    std::vector<TargetObject> targelist;
    BoolSource SetActive{true};
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Shows or hides every object that a list variable holds, from the last entry to the first.
class ActionOBJListSetActive : public ScriptAction {
public:
    ListVariableRef OBJlist;
    BoolSource SetActive{true};
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Gives an object the state of a true-or-false variable, read without an invoker. A variable that is
/// missing or holds no true-or-false value changes nothing.
class ActionMySetActive : public ScriptAction {
public:
    TargetObject target;
    VariableRef MyActive;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts an object and everything shown below it on a layer; hidden objects below keep theirs.
class ActionChangeLayer : public ScriptAction {
public:
    TargetObject target = TargetObject::invoker();
    int layer = 0;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

class ActionRenameGameObject : public ScriptAction {
public:
    ObjectRef target;
    std::string newName = "New Name";
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Makes a copy of an object at a place and hands the copy to a variable. Without the original nothing is
/// made or written; a place that names nothing leaves the copy where the original stands.
class ActionInstantiateToVariable : public ScriptAction {
public:
    TargetObject template_;
    TargetPoint initLocation = TargetPoint::of(TargetPoint::Mode::Invoker);
    VariableRef assignToVariable;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Sets the order of an object's sorting group to the number, cut toward zero.
class ActionsortingOrder : public ScriptAction {
public:
    TargetObject target;
    bool changesortingOrder = true;  // kept for the scene data; the order is always set
    NumberSource sortingOrder{1};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Moves an object along x to the world x of a point, as its world or its local x; y and z stay.
class ActionTransformX : public ScriptAction {
public:
    enum class RELATIVE { Local, Global };
    TargetObject target = TargetObject::player();
    RELATIVE positionRelativity = RELATIVE::Global;
    TargetPoint position;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Sorts a camera's see-through drawing by depth again, the way cameras do unless told otherwise.
class ActionChangetransparencySortAxis : public ScriptAction {
public:
    ComponentRef<Camera> target;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Keeps only its last child: each frame every other child is moved to the top of the scene, staying where
/// it stands in the world.
class Xchildren : public Component {
public:
    FELUMORA_COPYABLE(Xchildren)
    void update() override;
};

/// Follows the pointer: each frame its object goes to the world point that the main camera shows under the
/// pointer, 30 units in front of the camera.
class fmc : public Component {
public:
    FELUMORA_COPYABLE(fmc)
    glm::vec3 pos{0, 0, 0};  // the last screen point, with the depth
    void update() override;
};

/// Removes itself ten seconds after its object first starts, so whatever waits for it can go on.
class waitdestroy : public Component {
public:
    FELUMORA_COPYABLE(waitdestroy)
    void start() override;
};

// The steps below work on components of the physics, animation and interface layers. They take the
// component's type, so that they need no more of it than they use.

/// Switches one object's box on or off. `Box` is any component: its own enabled flag is the switch.
template <class Box>
class ActionBoxColliderEnabledOf : public ScriptAction {
public:
    TargetObject target;
    BoolSource useBoxCollider{true};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override {
        if (const Object* object = target.resolve(engine(), invoker).get())
            if (Box* box = object->get<Box>()) box->setEnabled(useBoxCollider.get(engine(), invoker));
        return true;
    }
};

/// Switches the boxes of every listed object, from the last to the first.
template <class Box>
class ActionBoxColliderListOf : public ScriptAction {
public:
    std::vector<TargetObject> targelist;
    BoolSource useBoxCollider{true};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override {
        for (auto entry = targelist.rbegin(); entry != targelist.rend(); ++entry)
            if (const Object* object = entry->resolve(engine(), invoker).get())
                if (Box* box = object->get<Box>()) box->setEnabled(useBoxCollider.get(engine(), invoker));
        return true;
    }
};

/// Switches the boxes of the objects of up to four list variables, each from its last entry to its first.
template <class Box>
class ActionListBoxColliderEnabledOf : public ScriptAction {
public:
    ListVariableRef listFrom, listFrom2, listFrom3, listFrom4;
    BoolSource useBoxCollider{true};
    bool RunInstant(ObjectRef invoker, ActionList&, int) override {
        for (const ListVariableRef* from : {&listFrom, &listFrom2, &listFrom3, &listFrom4}) {
            const ListVariable* list = from->name.empty() ? nullptr : from->find(engine(), invoker);
            if (!list) continue;
            for (const ObjectRef& entry : objectsLastToFirst(*list))
                if (const Object* object = entry.get())
                    if (Box* box = object->get<Box>()) box->setEnabled(useBoxCollider.get(engine(), invoker));
        }
        return true;
    }
};

/// Takes a frame to set whether an object's collider is a trigger. `Collider` needs `bool isTrigger`.
template <class Collider>
class ActionSetIsTriggerOf : public ScriptAction {
public:
    TargetObject target = TargetObject::variable(TargetObject::Mode::LocalVariable, {});
    bool isTrigger = false;
    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override {
        if (const Object* object = target.resolve(engine(), invoker).get())
            if (Collider* collider = object->get<Collider>()) collider->isTrigger = isTrigger;
        co_yield 0;
    }
};

/// Sets the weight of one animator layer. Without an animator it waits a frame instead and changes nothing.
/// `Animator` needs `setLayerWeight(int, float)`.
template <class Animator>
class ActionMyAnimatorLayerOf : public ScriptAction {
public:
    TargetObject target;
    int layerIndex = 1;
    float weight = 0;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override {
        const Object* object = target.resolve(engine(), invoker).get();
        Animator* animator = object ? object->get<Animator>() : nullptr;
        if (!animator) return false;
        animator->setLayerWeight(layerIndex, weight);
        return true;
    }
};

/// Sizes and places an interface rectangle. `Rect` needs `setSize(glm::vec2)` and `anchoredPosition`.
template <class Rect>
class ActionChangeUIRectTransformOf : public ScriptAction {
public:
    ComponentRef<Rect> ChangeUIRectTransformOBJ;
    glm::vec3 MyRectPosXYZ{0, 0, 0};
    glm::vec2 MyRectWH{0, 0};
    bool RunInstant(ObjectRef, ActionList&, int) override {
        if (Rect* rect = ChangeUIRectTransformOBJ.get()) {
            rect->setSize(MyRectWH);
            rect->anchoredPosition = glm::vec2(MyRectPosXYZ);
        }
        return true;
    }
};

// The game's own steps on the engine's colliders, animators and interface rectangles.
class ActionBoxColliderEnabled : public ActionBoxColliderEnabledOf<BoxCollider3D> {};
class Action2DBoxColliderEnabled : public ActionBoxColliderEnabledOf<BoxCollider2D> {};
class ActionBoxColliderList : public ActionBoxColliderListOf<BoxCollider3D> {};
class ActionListBoxColliderEnabled : public ActionListBoxColliderEnabledOf<BoxCollider3D> {};
class ActionSetIsTrigger : public ActionSetIsTriggerOf<BoxCollider3D> {};
class ActionMyAnimatorLayer : public ActionMyAnimatorLayerOf<Animator> {};
class ActionChangeUIRectTransform : public ActionChangeUIRectTransformOf<ui::Rect> {};

}  // namespace felumora
