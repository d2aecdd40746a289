/*
 * Builds the local matrix and converts the rotation to and from degrees.
 */
#include "platform/engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace felumora {

glm::mat4 Transform::matrix() const {
    // A point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    m = m * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

glm::vec3 Transform::eulerAngles() const {
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    // glm returns signed angles, so -90 is reported as 270 and 350 stays 350.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0) degrees[i] += 360;
    return degrees;
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    // z first, then x, then y, as the scene data means it.
    const glm::vec3 r = glm::radians(degrees);
    rotation = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace felumora
