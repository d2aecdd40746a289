#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/physics/layers.h"

namespace felumora {

class Scene;
class BoxCollider3D;

/// A half line through the world, such as the camera's ray through the pointer.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};
};

/// A box lined up with the world's axes.
struct Bounds3D {
    glm::vec3 min{0, 0, 0}, max{0, 0, 0};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

struct RaycastHit3D {
    BoxCollider3D* collider = nullptr;
    ObjectRef object;
    glm::vec3 point{0, 0, 0};
    float distance = 0;
};

/// A box in its object's space, turned and stretched with the object: what a pointer ray picks on the battle
/// board. It takes part in no simulation.
class BoxCollider3D : public Component {
public:
    FELUMORA_COPYABLE(BoxCollider3D)
    BoxCollider3D() = default;
    explicit BoxCollider3D(glm::vec3 size, glm::vec3 center = {0, 0, 0}) : center(center), size(size) {}

    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};
    bool isTrigger = false;

    /// Where the ray first enters this box, when it is shown and enabled. A ray that starts inside does not
    /// hit it, so a camera inside a box still sees past it.
    std::optional<RaycastHit3D> raycast(const Ray& ray,
                                        float maxDistance = std::numeric_limits<float>::infinity()) const;
    /// The world box around it, wherever its object stands now.
    Bounds3D bounds() const;
};

/// Ray picking against every enabled box of the scene's shown objects.
struct Physics3D {
    /// Every box the ray enters, nearest first; equal distances keep the scene's order.
    static std::vector<RaycastHit3D> raycastAll(const Scene& scene, const Ray& ray,
                                                float maxDistance = std::numeric_limits<float>::infinity(),
                                                QueryFilter filter = {});
    static std::optional<RaycastHit3D> raycast(const Scene& scene, const Ray& ray,
                                               float maxDistance = std::numeric_limits<float>::infinity(),
                                               QueryFilter filter = {});
};

}  // namespace felumora
