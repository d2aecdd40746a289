/*
 * Builds a render camera from the object's present position on each call, so nothing is cached
 * when the object moves. Rays and world points go through that same view, and their picture needs
 * a height above zero.
 */
#include "platform/draw/camera.h"

#include "platform/engine/object.h"

namespace felumora {

render::Camera Camera::view(float aspect) const {
    render::Camera camera;
    camera.position = object().position();
    camera.halfHeight = orthographicSize;
    camera.aspect = aspect;
    return camera;
}

render::Ray Camera::ray(glm::vec2 point, glm::vec2 pictureSize) const {
    return view(pictureSize.x / pictureSize.y).ray(point, pictureSize);
}

glm::vec3 Camera::screenToWorld(glm::vec2 point, glm::vec2 pictureSize, float depth) const {
    return view(pictureSize.x / pictureSize.y).screenToWorld(point, pictureSize, depth);
}

}  // namespace felumora
