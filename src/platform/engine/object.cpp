/*
 * Keeps an object's links, transform and component list, and tells the engine when activity
 * changes. World values are computed on demand by walking up the parent handles, and the world
 * setters convert back into the parent's space. Links are handles that read as null for a
 * destroyed object, so walks stop or skip there. Activity is compared before and after a change,
 * and the engine hears only of a real difference.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace felumora {

Object* ObjectRef::get() const {
    return scene_ ? scene_->resolve(index_, generation_) : nullptr;
}

Engine& Object::engine() const {
    return scene_->engine();
}

bool Object::activeInHierarchy() const {
    // These two flags count for this object alone, while a single inactive ancestor is enough to
    // make it inactive.
    if (destroyed || template_) return false;
    for (const Object* at = this; at; at = at->parent_.get())
        if (!at->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive parent both values are false, so the flag changes without a call to the
    // engine.
    const bool was = activeInHierarchy();
    active_ = active;
    const bool now = activeInHierarchy();
    if (!was && now) engine().activated(*this);
    if (was && !now) engine().deactivated(*this);
}

void Object::setParent(ObjectRef parent, bool keepWorld) {
    if (parent == parent_) return;
    for (const Object* at = parent.get(); at; at = at->parent_.get())
        if (at == this) return;  // an object cannot go under itself
    // Read before the links change, since the world matrix depends on the old parent.
    const glm::mat4 world = worldMatrix();
    const bool was = activeInHierarchy();
    if (auto* old = parent_.get()) std::erase(old->children_, self_);
    parent_ = parent;
    if (auto* now = parent_.get()) now->children_.push_back(self_);
    if (keepWorld) {
        // World is parent * local, so local is inverse(parent) * world: without rotation or scale,
        // a child at x = 5 moved under a parent at x = 2 gets x = 3. Skew is dropped, so a shape
        // sheared by its parents is not fully kept.
        const glm::mat4 relative = (parent_ ? glm::inverse(parent_->worldMatrix()) : glm::mat4(1)) * world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(relative, local.scale, local.rotation, local.position, skew, perspective);
    }
    const bool now = activeInHierarchy();
    if (!was && now) engine().activated(*this);
    if (was && !now) engine().deactivated(*this);
}

ObjectRef Object::child(std::string_view name) const {
    for (const auto& child : children_)
        if (auto* object = child.get(); object && object->name_ == name) return child;
    return {};
}

ObjectRef Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    // For "a/b/c" this looks up "a", and the rest, "b/c", is then searched below it. Without a
    // slash substr takes the whole path.
    const ObjectRef first = child(path.substr(0, slash));
    if (slash == std::string_view::npos || !first) return first;
    return first->find(path.substr(slash + 1));
}

int Object::siblingIndex() const {
    if (auto* up = parent_.get()) {
        const auto at = std::find(up->children_.begin(), up->children_.end(), self_);
        return static_cast<int>(at - up->children_.begin());
    }
    return 0;
}

glm::mat4 Object::worldMatrix() const {
    const glm::mat4 own = local.matrix();
    auto* up = parent_.get();
    return up ? up->worldMatrix() * own : own;
}

glm::vec3 Object::position() const {
    return glm::vec3(worldMatrix()[3]);
}

void Object::setPosition(glm::vec3 world) {
    auto* up = parent_.get();
    // The 1 as fourth component lets the parent's translation take part.
    local.position = up ? glm::vec3(glm::inverse(up->worldMatrix()) * glm::vec4(world, 1)) : world;
}

glm::quat Object::rotation() const {
    auto* up = parent_.get();
    return up ? up->rotation() * local.rotation : local.rotation;
}

void Object::setRotation(glm::quat world) {
    auto* up = parent_.get();
    local.rotation = up ? glm::inverse(up->rotation()) * world : world;
}

glm::vec3 Object::lossyScale() const {
    auto* up = parent_.get();
    return up ? up->lossyScale() * local.scale : local.scale;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Attached first, so that the component already knows its object when the engine hears of it.
    added.attach(this);
    components_.push_back(std::move(component));
    engine().componentAdded(added);
    return added;
}

bool Object::owns(const Component* component) const {
    return std::any_of(components_.begin(), components_.end(),
                       [&](const auto& mine) { return mine.get() == component; });
}

void Object::removeComponent(Component* component) {
    const auto at =
        std::find_if(components_.begin(), components_.end(), [&](const auto& mine) { return mine.get() == component; });
    if (at == components_.end()) return;
    if (component->isActiveAndEnabled()) component->onDisable();
    component->stopAllRoutines();
    component->onDestroy();
    // Kept until the end of the frame, so that a pass that holds it does not see it vanish.
    scene_->bury(std::move(*at));
    components_.erase(at);
}

}  // namespace felumora
