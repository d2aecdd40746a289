#pragma once

#include "platform/animation/animator.h"

#include <cstdint>
#include <string>

#include "platform/audio/sounds.h"
#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// Checks on scene objects for condition lists: where one object lies from another, which way a sprite
// faces, what an object shows or carries, where it sits in the hierarchy. A missing object answers no,
// unless a check says otherwise. Some keep what they saw last, for a look in the scene editor.

namespace felumora {

/// Whether the asked object lies in a keypad direction from the reference object: 2 below, 8 above, 4 to the
/// left, 6 to the right, in world positions. Equal coordinates answer no.
template <int Digit>
class KeypadDirectionCondition : public ScriptCondition {
    static_assert(Digit == 2 || Digit == 4 || Digit == 6 || Digit == 8);

public:
    TargetObject pobj;
    TargetObject obj = TargetObject::invoker();
    float pobjx = 0, pobjy = 0, objx = 0, objy = 0;
    ObjectRef pobjt, objt;

    bool Test(ObjectRef target) override {
        pobjt = pobj.resolve(engine(), target);
        objt = obj.resolve(engine(), target);
        if (!pobjt || !objt) return false;
        const glm::vec3 from = pobjt->position(), at = objt->position();
        pobjx = from.x, pobjy = from.y, objx = at.x, objy = at.y;
        if constexpr (Digit == 2) return objy < pobjy;
        if constexpr (Digit == 8) return objy > pobjy;
        if constexpr (Digit == 4) return objx < pobjx;
        return objx > pobjx;
    }
};

class ConditionDir2 : public KeypadDirectionCondition<2> {};
class ConditionDir4 : public KeypadDirectionCondition<4> {};
class ConditionDir6 : public KeypadDirectionCondition<6> {};
class ConditionDir8 : public KeypadDirectionCondition<8> {};

/// Whether the picture a renderer shows ends in the given facing code ("2", "4", "6", "8"). No renderer, no
/// picture or a picture without a name answers no.
bool showsFacing(const SpriteRenderer* renderer, const std::string& facing);

class ConditionPlayrDir : public ScriptCondition {
public:
    ComponentRef<SpriteRenderer> P_Sprite;
    std::string Dir;
    bool Test(ObjectRef) override { return showsFacing(P_Sprite.get(), Dir); }
};

/// The facing test on the sprite renderer of an object.
class ConditionSpriteName : public ScriptCondition {
public:
    TargetObject targetGameObject;
    std::string spritename;
    bool Test(ObjectRef target) override;
};

/// Whether an object's sprite renderer shows exactly this picture.
class ConditionMySpriteEqualSprite : public ScriptCondition {
public:
    TargetObject targetGameObject;
    SpriteRef mysp;
    bool Test(ObjectRef target) override;
};

/// Compares the main texture offset of a renderer with an offset: with `equal`, whether both parts are
/// about the same; without, whether either differs. The renderer is the one found on the first test, and is
/// looked for again only once it is gone.
class ConditionNotTexXY : public ScriptCondition {
public:
    TargetObject target;
    Vector2Source offset;
    bool equal = false;
    ComponentRef<Renderer> render;
    bool Test(ObjectRef invoker) override;
};

/// Whether a sound source plays. Once it has been seen playing, the answer stays yes.
class ConditionAudioSourceIsPlaying : public ScriptCondition {
public:
    ComponentRef<AudioSource> audioSource;
    bool isPlaying = false;
    using ScriptCondition::Test;
    bool Test() override;
};

/// Compares the distance between two objects with a number.
class ConditionDistance : public ScriptCondition {
public:
    enum class Compare { Equals, IsDifferent, GreaterThan, LessThan };
    TargetObject objectA = TargetObject::invoker();
    TargetObject objectB;
    Compare compare = Compare::Equals;
    NumberSource distance{5};
    bool Test(ObjectRef target) override;
};

/// Yes when the object is missing or carries another tag.
class ConditionNotTag : public ScriptCondition {
public:
    TargetObject targetGameObject;
    std::string conditionTag;
    bool Test(ObjectRef target) override;
};

/// Whether an object's layer is in a mask (bit n for layer n). `Inside` false asks the opposite; a missing
/// object answers no either way.
template <bool Inside>
class LayerMaskCondition : public ScriptCondition {
public:
    TargetObject target = TargetObject::variable(TargetObject::Mode::LocalVariable, {});
    std::uint32_t layersMask = 0;
    bool Test(ObjectRef invoker) override {
        const Object* object = target.resolve(engine(), invoker).get();
        if (!object) return false;
        const int layer = object->layer();
        const bool inMask = layer >= 0 && layer < 32 && (layersMask >> layer & 1u) != 0;
        return inMask == Inside;
    }
};

class ConditionMultiLayerCheck : public LayerMaskCondition<true> {};
class ConditionNotLayerCheck : public LayerMaskCondition<false> {};

/// Whether an object has a child.
class ConditionParentCheck : public ScriptCondition {
public:
    TargetObject ParentCheckOBJ;
    ObjectRef ParentCheck_obj;
    bool Test(ObjectRef target) override;
};

/// What the checks on one object from a source share: the object and the answer of the last test.
class ObjectSourceCondition : public ScriptCondition {
public:
    ObjectSource gameObjectToCheck;
    ObjectRef GO;
    bool satisfied = false;
};

class ConditionIsGameObjectActive : public ObjectSourceCondition {
public:
    enum class TypeOfActive { ActiveAsSelfOnly, ActiveWithinHierarchy };
    TypeOfActive basisOfCheck = TypeOfActive::ActiveAsSelfOnly;
    bool Test(ObjectRef target) override;
};

/// The hierarchy checks, each a question about the object's place.
enum class PlaceInHierarchy { child, grandChild, topLevel, parent };

template <PlaceInHierarchy Place>
class HierarchyCondition : public ObjectSourceCondition {
public:
    bool Test(ObjectRef target) override {
        GO = gameObjectToCheck.get(engine(), target);
        const Object* object = GO.get();
        satisfied = object && holds(*object);
        return satisfied;
    }

private:
    static bool holds(const Object& object) {
        const Object* up = object.parent().get();
        if constexpr (Place == PlaceInHierarchy::child) return up != nullptr;
        if constexpr (Place == PlaceInHierarchy::grandChild) return up && up->parent().get();
        if constexpr (Place == PlaceInHierarchy::topLevel) return up == nullptr;
        if constexpr (Place == PlaceInHierarchy::parent)
            return std::any_of(object.children().begin(), object.children().end(),
                               [](const ObjectRef& child) { return child.get() != nullptr; });
        return false;
    }
};

class ConditionIsGameObjectChild : public HierarchyCondition<PlaceInHierarchy::child> {};
class ConditionIsGameObjectGrandChild : public HierarchyCondition<PlaceInHierarchy::grandChild> {};
class ConditionIsXGameObjectChild : public HierarchyCondition<PlaceInHierarchy::topLevel> {};
class ConditionIsGameObjectParent : public HierarchyCondition<PlaceInHierarchy::parent> {};

/// Whether an object has a component of the type with the given name.
class ConditionIsComponentInGameObject : public ObjectSourceCondition {
public:
    TextSource stringOfComponentToCheck;
    std::string compStr;
    ComponentRef<Component> compo;
    bool Test(ObjectRef target) override;
};

/// Whether an object holds a list variable of its own. The object is read without an invoker.
class ConditionIsLVComponentInGameObject : public ObjectSourceCondition {
public:
    bool Test(ObjectRef target) override;
};

/// Whether the object held in a variable is another object than the one named. A variable that does not
/// exist answers no.
class ConditionIsNotVariableGameObject : public VariableCondition {
public:
    TargetObject compareTo;
    bool Test(ObjectRef target) override;
};

/// Whether an animator plays a state on a layer, by the state's own name or its full name; with
/// `isPlaying` false, whether it plays another. `Animator` needs `currentState(int)` giving a state with
/// `is(name)`.
template <class Animator>
class ConditionAnimOf : public ScriptCondition {
public:
    TargetObject targetGameObject;
    std::string anim_name;
    int layerIndex = 0;
    bool isPlaying = false;
    bool Test(ObjectRef target) override {
        const Object* object = targetGameObject.resolve(engine(), target).get();
        const Animator* animator = object ? object->get<Animator>() : nullptr;
        if (!animator) return false;
        return animator->currentState(layerIndex).is(anim_name) == isPlaying;
    }
};

class ConditionAnim : public ConditionAnimOf<Animator> {};

}  // namespace felumora
