#pragma once

#include "platform/engine/component.h"

namespace felumora {

/// Walks its object by the pad: the cross steers, holding triangle runs. It drives the body's velocity at the
/// fixed step, where the pad is read, and tells the animator where it faces and whether it walks.
class PadWalker : public Component {
public:
    float walkSpeed = 4;  // tiles a second
    float runSpeed = 7;

    void fixedUpdate() override;
};

/// Keeps the camera's object over a target, within a rectangle of the world, so the edge of the place stays
/// at the edge of the screen.
class FollowCamera : public Component {
public:
    ObjectRef target;
    glm::vec2 min{0, 0}, max{0, 0};  // what the camera may show
    glm::vec2 halfView{0, 0};

    void start() override { lateUpdate(); }
    void lateUpdate() override;
};

}  // namespace felumora
