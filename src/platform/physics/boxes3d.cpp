/*
 * Finds which boxes a ray enters by carrying the ray into each box's own space and cutting it
 * against three pairs of faces. The scene query filters objects and boxes, gathers the hits and
 * sorts them by world distance, and the single-hit query takes the first of that list. Matrices
 * are read from the objects on every call, so nothing is cached and a moved object needs no update
 * here.
 */
#include "platform/physics/boxes3d.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace felumora {

namespace {

/// The span of the ray, as distances along it, that lies between two parallel faces. Empty when it misses.
bool clip(float start, float heading, float low, float high, float& enter, float& leave) {
    // A ray parallel to the faces never crosses them, and dividing by its heading would blow up.
    // It either lies between them all along, leaving the span as it was, or misses.
    if (std::abs(heading) < 1e-12f) return start >= low && start <= high;
    float near = (low - start) / heading, far = (high - start) / heading;
    // A ray heading down the axis meets the high face first. From 5 with heading -1 and faces at
    // -1 and 1, the distances are 6 and 4, swapped to 4 and 6.
    if (near > far) std::swap(near, far);
    // Narrows the span left by the earlier axes; once it is empty, the ray misses the box.
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    return enter <= leave;
}

}  // namespace

std::optional<RaycastHit3D> BoxCollider3D::raycast(const Ray& ray, float maxDistance) const {
    const float span = glm::length(ray.direction);
    // Written as !(span > 0) so that a NaN length is refused along with zero.
    if (!isActiveAndEnabled() || !(span > 0) || !std::isfinite(span)) return std::nullopt;
    const glm::mat4 world = object().worldMatrix();
    if (std::abs(glm::determinant(world)) < 1e-12f) return std::nullopt;  // flattened to nothing
    // In the box's own space the box is plain; a step of the world direction there is still a step of one
    // world unit, so distances come out in world units.
    const glm::mat4 toBox = glm::inverse(world);
    const glm::vec3 heading = ray.direction / span;
    const glm::vec3 start = glm::vec3(toBox * glm::vec4(ray.origin, 1));
    // The 0 keeps the object's position out of a direction. It must not be normalized: on an
    // object scaled by 2 the step is 0.5, so a unit box seen from 10 away is entered at (-0.5 + 5)
    // / 0.5 = 9 world units.
    const glm::vec3 step = glm::vec3(toBox * glm::vec4(heading, 0));
    // A negative size would put the low face above the high one, so its sign is dropped.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
        if (!clip(start[axis], step[axis], center[axis] - half[axis], center[axis] + half[axis], enter, leave))
            return std::nullopt;
    // A negative entry means the box is behind the ray or around its start.
    if (enter < 0 || enter > maxDistance) return std::nullopt;
    return RaycastHit3D{const_cast<BoxCollider3D*>(this), object().ref(), ray.origin + heading * enter, enter};
}

Bounds3D BoxCollider3D::bounds() const {
    const glm::mat4 world = object().worldMatrix();
    // Starts inside out, so the first corner sets both ends.
    Bounds3D box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks a side on one axis: corner 5 is binary 101, giving (1, -1, 1).
        const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const glm::vec3 at = glm::vec3(world * glm::vec4(center + sign * size * 0.5f, 1));
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    return box;
}

std::vector<RaycastHit3D> Physics3D::raycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                                QueryFilter filter) {
    std::vector<RaycastHit3D> hits;
    for (const Object* object : scene.live()) {
        if (!object->activeInHierarchy() || !(layerBit(object->layer()) & filter.layers)) continue;
        // An object with several boxes can give several hits.
        for (const auto* box : object->getAll<BoxCollider3D>()) {
            if (box->isTrigger && !filter.hitTriggers) continue;
            if (auto hit = box->raycast(ray, maxDistance)) hits.push_back(*hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit3D> Physics3D::raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                               QueryFilter filter) {
    // Goes through the full sorted list, so ties are settled just as they are there.
    auto hits = raycastAll(scene, ray, maxDistance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace felumora
