/*
 * Turns a pointer position into the scene object under it, asking 3D physics first and 2D physics
 * only when the ray hits nothing.
 */
#include "platform/runtime/world_picker.h"

#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/physics/boxes3d.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/physics2d.h"

namespace felumora {

ObjectRef PhysicsPicker::pick(const Camera& camera, glm::vec2 point, glm::vec2 pictureSize) const {
    const render::Ray seen = camera.ray(point, pictureSize);
    QueryFilter filter{camera.cullingMask, true};
    if (auto hit = Physics3D::raycast(engine_.scene(), Ray{seen.origin, seen.direction},
                                      std::numeric_limits<float>::infinity(), filter))
        return hit->object;
    if (auto* world = engine_.service<Physics2D>()) {
        // The 2D test uses just x and y of this world point. The first collider returned wins, and
        // none at all gives an empty ref.
        const glm::vec3 at = camera.screenToWorld(point, pictureSize, 10);
        for (auto* collider : world->overlapPoint(glm::vec2(at), filter)) return collider->objectRef();
    }
    return {};
}

}  // namespace felumora
