#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace felumora {

class Object;
class Scene;

/// A checked reference to a scene object. A destroyed object reads as nothing; a handle never dangles.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Scene* scene, std::uint32_t index, std::uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}

    /// The object, or nullptr once it is destroyed (or for an empty reference).
    Object* get() const;
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    Scene* scene() const { return scene_; }
    std::uint32_t index() const { return index_; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.scene_ == b.scene_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    friend auto operator<=>(const ObjectRef& a, const ObjectRef& b) {
        if (auto order = a.index_ <=> b.index_; order != 0) return order;
        return a.generation_ <=> b.generation_;
    }

private:
    Scene* scene_ = nullptr;
    std::uint32_t index_ = 0, generation_ = 0;
};

}  // namespace felumora

template <>
struct std::hash<felumora::ObjectRef> {
    std::size_t operator()(const felumora::ObjectRef& ref) const noexcept {
        return std::hash<std::uint64_t>{}(std::uint64_t{ref.index()} << 32 ^
                                          reinterpret_cast<std::uintptr_t>(ref.scene()));
    }
};
