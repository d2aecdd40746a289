/*
 * Owns the objects in numbered slots and hands out handles of index and generation, so a handle to
 * a released object does not resolve to the slot's next user. A separate list of indices keeps
 * creation order for searches and listings. Destruction has two stages: destroy tells the engine
 * and flags the tree, which makes its handles read as nothing at once, and flushDestroyed later
 * unlinks each queued object and empties its slot. Copies are built as inert templates and
 * switched on when complete.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "common/log.h"
#include "platform/engine/engine.h"

namespace felumora {

Scene::~Scene() {
    // Components may look at other objects while they go, so every object still resolves until all are gone.
    for (auto& slot : slots_)
        if (slot.object)
            for (auto& component : slot.object->components()) component->stopAllRoutines();
}

Object& Scene::make(std::string name) {
    std::uint32_t index;
    // A reused slot keeps the generation that release raised, so old handles do not match the new
    // object.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto& slot = slots_[index];
    slot.object = std::make_unique<Object>(*this, ObjectRef(this, index, slot.generation), std::move(name));
    slot.keep = false;
    order_.push_back(index);
    return *slot.object;
}

Object& Scene::create(std::string name, ObjectRef parent) {
    Object& made = make(std::move(name));
    // Linked before the activity check, so an object made under an inactive parent is not
    // announced as active.
    if (parent) {
        made.setParentLink(parent);
        parent->childList().push_back(made.ref());
    }
    if (made.activeInHierarchy()) engine_->activated(made);
    return made;
}

Object& Scene::createTemplate(std::string name) {
    Object& made = make(std::move(name));
    made.markTemplate();
    return made;
}

namespace {

void copyInto(const Object& original, Object& copy) {
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.local = original.local;
    for (const auto& component : original.components()) {
        if (auto twin = component->clone())
            copy.adopt(std::move(twin));
        else
            log::warning("{}: a component of this template cannot be copied", original.name());
    }
}

Object& copyTree(Scene& scene, const Object& original, ObjectRef parent) {
    Object& copy = scene.createTemplate(original.name());  // inert until the whole tree is built
    copyInto(original, copy);
    if (parent) {
        copy.setParentLink(parent);
        parent->childList().push_back(copy.ref());
    }
    // A template counts as inactive, so this only sets the flag and the engine is not told.
    copy.setActive(original.activeSelf());
    for (const auto& child : original.children())
        if (const Object* below = child.get()) copyTree(scene, *below, copy.ref());
    return copy;
}

}  // namespace

Object& Scene::instantiate(const Object& original, ObjectRef parent) {
    Object& copy = copyTree(*this, original, {});
    // Only now does the copy become a real object, so its components wake with every child in place.
    std::vector<Object*> tree;
    collect(copy, tree);
    for (auto* object : tree) object->unmarkTemplate();
    // False keeps the local transform, so the original's position becomes an offset from the new
    // parent.
    if (parent) copy.setParent(parent, false);
    if (copy.activeInHierarchy()) engine_->activated(copy);
    engine_->wakeNew();
    return copy;
}

void Scene::collect(Object& object, std::vector<Object*>& into) {
    into.push_back(&object);
    for (const auto& child : object.children())
        if (auto* below = child.get()) collect(*below, into);
}

void Scene::destroy(ObjectRef ref) {
    Object* object = ref.get();
    if (!object || object->destroyed) return;
    std::vector<Object*> tree;
    // Collected before any flag is set, because a destroyed object's handle no longer resolves and
    // its branch would be missed.
    collect(*object, tree);
    // Reported while the object still counts as active and its handle still resolves.
    if (object->activeInHierarchy()) engine_->deactivated(*object);
    for (auto* one : tree) {
        engine_->destroying(*one);
        one->destroyed = true;
    }
    doomed_.push_back(ref);
}

void Scene::destroyImmediate(ObjectRef ref) {
    destroy(ref);
    // Carries out the other pending removals too, not just this one.
    flushDestroyed();
}

void Scene::keepOnLoad(ObjectRef ref) {
    if (Object* object = ref.get()) {
        // clearForLoad looks at roots alone, so a kept object must be one; setParent keeps its
        // place in the world.
        if (object->parent()) object->setParent({});
        slots_[ref.index()].keep = true;
    }
}

void Scene::release(Object& object) {
    for (const auto& child : object.children())
        if (auto* below = child.get()) release(*below);
    auto& slot = slots_[object.ref().index()];
    // The object moves to buried_ instead of dying here, so the reference stays usable in the
    // lines below.
    buried_.push_back(std::move(slot.object));
    ++slot.generation;
    std::erase(order_, object.ref().index());
    free_.push_back(object.ref().index());
}

void Scene::flushDestroyed() {
    while (!doomed_.empty()) {
        // Taken as a batch, so removals queued during this pass land in the emptied list and get a
        // pass of their own.
        auto doomed = std::move(doomed_);
        for (const auto& ref : doomed) {
            Object* live = nullptr;
            // A flagged object's handle reads as null, so the slot is read directly. Comparing the
            // whole handle skips an object already released, even if its slot is in use again.
            if (ref.index() < slots_.size() && slots_[ref.index()].object && slots_[ref.index()].object->ref() == ref)
                live = slots_[ref.index()].object.get();
            if (!live) continue;
            if (auto* up = live->parent().get()) std::erase(up->childList(), ref);
            release(*live);
        }
    }
    buried_.clear();
    graveyard_.clear();
}

void Scene::clearForLoad() {
    // Templates without a parent count as roots, so they go too unless kept.
    for (const auto& ref : roots())
        if (!slots_[ref.index()].keep) destroy(ref);
    flushDestroyed();
}

Object* Scene::resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const auto& slot = slots_[index];
    if (!slot.object || slot.generation != generation || slot.object->destroyed) return nullptr;
    return slot.object.get();
}

std::size_t Scene::size() const {
    // Includes templates, inactive objects and flagged ones that are not yet released.
    return order_.size();
}

ObjectRef Scene::find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "Canvas/Panel", active roots named Canvas are tried in creation order until one has
        // an active object at Panel.
        for (const auto& root : roots())
            if (root->activeInHierarchy() && root->name() == nameOrPath.substr(0, slash))
                if (auto found = root->find(nameOrPath.substr(slash + 1)); found && found->activeInHierarchy())
                    return found;
        return {};
    }
    for (auto index : order_) {
        const Object& object = *slots_[index].object;
        if (!object.destroyed && object.name() == nameOrPath && object.activeInHierarchy()) return object.ref();
    }
    return {};
}

ObjectRef Scene::findWithTag(std::string_view tag) const {
    for (auto index : order_) {
        const Object& object = *slots_[index].object;
        // activeInHierarchy is false for destroyed objects and templates, so neither needs its own
        // check.
        if (object.compareTag(tag) && object.activeInHierarchy()) return object.ref();
    }
    return {};
}

std::vector<ObjectRef> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<ObjectRef> found;
    for (auto index : order_) {
        const Object& object = *slots_[index].object;
        if (object.compareTag(tag) && object.activeInHierarchy()) found.push_back(object.ref());
    }
    return found;
}

std::vector<ObjectRef> Scene::all() const {
    std::vector<ObjectRef> found;
    for (auto index : order_)
        if (!slots_[index].object->destroyed) found.push_back(slots_[index].object->ref());
    return found;
}

std::vector<ObjectRef> Scene::roots() const {
    std::vector<ObjectRef> found;
    for (auto index : order_) {
        const Object& object = *slots_[index].object;
        if (!object.destroyed && !object.parent()) found.push_back(object.ref());
    }
    return found;
}

// Leaves out templates but includes inactive objects. The pointers outlast destroy, but may not
// survive flushDestroyed.
std::vector<Object*> Scene::live() const {
    std::vector<Object*> found;
    found.reserve(order_.size());
    for (auto index : order_) {
        Object* object = slots_[index].object.get();
        if (!object->destroyed && !object->isTemplate()) found.push_back(object);
    }
    return found;
}

}  // namespace felumora
