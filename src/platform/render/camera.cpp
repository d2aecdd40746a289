/*
 * Converts between world space and the screen for an orthographic view that is never rotated, so
 * each axis needs just a scale and a shift. The matrix and the two point conversions use the same
 * extents and must change together, or picking would miss what is drawn.
 */
#include "platform/render/camera.h"

namespace felumora::render {
namespace {

// Where a screen point is on the picture, from -1 to 1 both ways.
glm::vec2 fromScreen(glm::vec2 screen, glm::vec2 screenSize) {
    // On a picture 360 wide, x = 90 gives 90 / 360 * 2 - 1 = -0.5, halfway from the centre to the
    // left edge.
    return screen / screenSize * 2.0f - 1.0f;
}

}  // namespace

glm::mat4 Camera::viewProjection() const {
    const float halfWidth = halfHeight * aspect;
    const float depthRange = farPlane - nearPlane;
    // GLM's matrices are column first: m[column][row].
    glm::mat4 m(0);
    m[0][0] = 1 / halfWidth;
    m[1][1] = 1 / halfHeight;
    m[2][2] = 2 / depthRange;
    m[3][0] = -position.x / halfWidth;
    m[3][1] = -position.y / halfHeight;
    // Depth grows away from the camera: position.z + nearPlane lands on -1 and position.z +
    // farPlane on 1.
    m[3][2] = -2 * (position.z + nearPlane) / depthRange - 1;
    m[3][3] = 1;
    return m;
}

glm::vec3 Camera::screenToWorld(glm::vec2 screen, glm::vec2 screenSize, float depth) const {
    const auto clip = fromScreen(screen, screenSize);
    return {position.x + clip.x * halfHeight * aspect, position.y + clip.y * halfHeight, position.z + depth};
}

glm::vec3 Camera::worldToScreen(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec2 clip((world.x - position.x) / (halfHeight * aspect), (world.y - position.y) / halfHeight);
    const glm::vec2 screen = (clip + 1.0f) * 0.5f * screenSize;
    return {screen, world.z - position.z};
}

Ray Camera::ray(glm::vec2 screen, glm::vec2 screenSize) const {
    return {screenToWorld(screen, screenSize, nearPlane), {0, 0, 1}};
}

}  // namespace felumora::render
