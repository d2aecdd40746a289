#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace felumora {

/// Where an object stands relative to its parent: position, rotation and scale.
struct Transform {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    glm::mat4 matrix() const;

    /// Rotation as angles in degrees about x, y and z, the way the scene data writes them.
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
};

}  // namespace felumora
