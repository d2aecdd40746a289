#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace felumora::render {

/// A ray in world space, for picking what lies under a point of the screen.
struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// An orthographic camera. It looks along +z from its position, with x to the right and y up, and sees
/// `halfHeight` world units above and below its centre, and `halfHeight * aspect` to either side.
/// Screen points are in pixels from the bottom-left corner of the picture, y up, as GL counts them;
/// a caller with a top-left pointer position turns it over first.
struct Camera {
    glm::vec3 position{0, 0, -10};
    float halfHeight = 5;
    /// Width over height of the picture.
    float aspect = 1;
    /// How near and how far from the camera, along its view, things are still seen.
    float nearPlane = 0.3f, farPlane = 1000;

    glm::mat4 viewProjection() const;

    /// The world point seen at a screen point, `depth` world units in front of the camera.
    glm::vec3 screenToWorld(glm::vec2 screen, glm::vec2 screenSize, float depth) const;
    /// The screen point at which a world point is seen; its z is the point's depth in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 world, glm::vec2 screenSize) const;
    /// The ray from the near plane along the view, through what shows at a screen point.
    Ray ray(glm::vec2 screen, glm::vec2 screenSize) const;
};

}  // namespace felumora::render
