#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/transform.h"

namespace felumora {

/// One thing in a scene: a name, a tag, a layer, a place in the hierarchy, a transform and components.
class Object {
public:
    Object(Scene& scene, ObjectRef self, std::string name) : scene_(&scene), self_(self), name_(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    ObjectRef ref() const { return self_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Shows or hides the object and everything below it; components hear onEnable or onDisable.
    void setActive(bool active);
    /// A template is never updated or drawn; it is copied by Scene::instantiate.
    bool isTemplate() const { return template_; }

    // Hierarchy.
    ObjectRef parent() const { return parent_; }
    const std::vector<ObjectRef>& children() const { return children_; }
    /// Moves the object under a new parent (or to the top with an empty reference). With keepWorld, its
    /// place in the world stays the same.
    void setParent(ObjectRef parent, bool keepWorld = true);
    ObjectRef child(std::string_view name) const;
    /// A path of names separated by "/", below this object.
    ObjectRef find(std::string_view path) const;
    int siblingIndex() const;

    // Where it stands.
    Transform local;
    glm::mat4 worldMatrix() const;
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 lossyScale() const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& adopt(std::unique_ptr<Component> component);
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* one = dynamic_cast<T*>(component.get())) found.push_back(one);
        return found;
    }
    /// This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool owns(const Component* component) const;
    void removeComponent(Component* component);

    // The scene's bookkeeping.
    bool destroyed = false;
    bool everActive = false;
    void markTemplate() { template_ = true; }
    void unmarkTemplate() { template_ = false; }
    std::vector<ObjectRef>& childList() { return children_; }
    void setParentLink(ObjectRef parent) { parent_ = parent; }

private:
    Scene* scene_;
    ObjectRef self_;
    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true, template_ = false;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* found = get<T>()) return found;
    for (const auto& child : children_)
        if (auto* object = child.get())
            if (auto* found = object->getInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (auto* one : getAll<T>()) found.push_back(one);
    for (const auto& child : children_)
        if (auto* object = child.get())
            for (auto* one : object->getAllInChildren<T>(includeInactive)) found.push_back(one);
    return found;
}

}  // namespace felumora
