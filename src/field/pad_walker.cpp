/*
 * Turns the pad's axes into a body velocity and animator parameters, and separately limits a
 * camera's centre so that its view stays inside a rectangle.
 */
#include "field/pad_walker.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/input/virtual_pad.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {

void PadWalker::fixedUpdate() {
    auto* pad = engine().service<input::VirtualPad>();
    auto* body = object().get<Rigidbody2D>();
    if (!pad || !body) return;
    glm::vec2 direction{pad->axis(input::PadAxis::horizontal), pad->axis(input::PadAxis::vertical)};
    const float length = std::hypot(direction.x, direction.y);
    // Only lengths above 1 are scaled: a diagonal (1, 1) becomes about (0.71, 0.71), no faster
    // than straight, while a half push keeps half speed.
    if (length > 1) direction /= length;
    const bool running = pad->held(input::PadButton::triangle);
    body->setVelocity(direction * (running ? runSpeed : walkSpeed));
    if (auto* animator = object().get<Animator>()) {
        const bool walking = length > 0.1f;
        animator->setBool("isWalking", walking);
        animator->setBool("Run", walking && running);
        animator->setFloat("Speed", walking ? 1.0f : 0.0f);
        // X and Y keep their last values at rest, so the facing survives a stop.
        if (walking) {
            animator->setFloat("X", direction.x);
            animator->setFloat("Y", direction.y);
        }
    }
}

void FollowCamera::lateUpdate() {
    const Object* followed = target.get();
    if (!followed) return;
    // With min 0, max 20 and halfView 8, a target at 3 gives 8. The width test also keeps clamp's
    // lower bound from passing its upper one.
    glm::vec2 at(followed->position());
    // A place smaller than the view is centred.
    for (int axis = 0; axis < 2; ++axis)
        at[axis] = max[axis] - min[axis] <= 2 * halfView[axis]
                       ? (min[axis] + max[axis]) * 0.5f
                       : std::clamp(at[axis], min[axis] + halfView[axis], max[axis] - halfView[axis]);
    object().local.position.x = at.x;
    object().local.position.y = at.y;
}

}  // namespace felumora
