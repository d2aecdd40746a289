#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "common/color.h"
#include "platform/engine/component.h"
#include "platform/render/camera.h"

namespace felumora {

/// Looks at the world from its object, orthographically, along +z. Cameras draw in order of depth.
/// A world camera's picture is drawn at the render scale; an interface camera's at the window's resolution.
class Camera : public Component {
public:
    FELUMORA_COPYABLE(Camera)

    float orthographicSize = 5;  // half the height it sees, in world units
    Color background{0, 0, 0, 1};
    bool clear = true;
    int depth = 0;
    std::uint32_t cullingMask = ~0u;  // one bit per layer
    /// The part of the canvas it draws on: x, y, width, height, from 0 to 1, from the bottom-left.
    glm::vec4 rect{0, 0, 1, 1};
    /// Things further along this axis are drawn first; (0, 0, 1) sorts by depth, (0, 1, 0) by height, so that
    /// what stands lower on the screen is in front.
    glm::vec3 sortAxis{0, 0, 1};
    bool world = true;

    /// The view for a picture of this aspect (width over height).
    render::Camera view(float aspect) const;
    /// The ray through a point of its picture, in pixels from the bottom-left, for a picture of that size.
    render::Ray ray(glm::vec2 point, glm::vec2 pictureSize) const;
    /// The world point at a depth in front of it.
    glm::vec3 screenToWorld(glm::vec2 point, glm::vec2 pictureSize, float depth) const;

    bool sees(int layer) const { return (cullingMask >> layer & 1u) != 0; }
};

}  // namespace felumora
