#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace felumora {

/// The name of a component's own type, without its namespaces: "SpriteRenderer", "ActionList".
/// Scene lists ask for components by these names.
std::string typeName(const Component& component);

/// The object's first component whose own type has that name; nothing when it has none.
Component* findComponent(const Object& object, std::string_view name);

/// A checked reference to a component that the scene data points at. It reads as nothing once the
/// component or its object is gone, so a step never reaches into a removed one.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : object_(component ? component->objectRef() : ObjectRef{}), component_(component) {}

    T* get() const {
        const Object* owner = object_.get();
        return owner && owner->owns(component_) ? component_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace felumora
