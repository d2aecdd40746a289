#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace felumora {

class Engine;

/// Owns the objects of one game. Objects are kept in the order they were made, which is the engine's order
/// for callbacks and lookups.
class Scene {
public:
    explicit Scene(Engine& engine) : engine_(&engine) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }

    /// A new active object, at the top or under `parent`.
    Object& create(std::string name, ObjectRef parent = {});
    /// A template: never updated or drawn, only copied.
    Object& createTemplate(std::string name);
    /// A copy of an object and everything below it, with copies of every copyable component. The copy is
    /// active when the original's own flag is.
    Object& instantiate(const Object& original, ObjectRef parent = {});
    /// Removes the object and everything below it at the end of the frame; it reads as nothing at once.
    void destroy(ObjectRef object);
    /// Removes it now.
    void destroyImmediate(ObjectRef object);
    /// Kept through scene loads.
    void keepOnLoad(ObjectRef object);

    Object* resolve(std::uint32_t index, std::uint32_t generation) const;

    /// An active object by name, or by a "/"-separated path from a top object.
    ObjectRef find(std::string_view nameOrPath) const;
    ObjectRef findWithTag(std::string_view tag) const;
    std::vector<ObjectRef> findAllWithTag(std::string_view tag) const;
    /// Every object, active or not, templates included, in the engine's order.
    std::vector<ObjectRef> all() const;
    /// The top objects, in order.
    std::vector<ObjectRef> roots() const;

    /// Every live object that takes part in play (not a template), for the engine's passes.
    std::vector<Object*> live() const;

    // For the engine.
    void flushDestroyed();
    void bury(std::unique_ptr<Component> component) { graveyard_.push_back(std::move(component)); }
    void clearForLoad();
    std::size_t size() const;

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
        bool keep = false;
    };
    Object& make(std::string name);
    void release(Object& object);
    void collect(Object& object, std::vector<Object*>& into);

    Engine* engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> order_;  // slot indexes in creation order
    std::vector<std::uint32_t> free_;
    std::vector<ObjectRef> doomed_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<std::unique_ptr<Object>> buried_;
};

}  // namespace felumora
