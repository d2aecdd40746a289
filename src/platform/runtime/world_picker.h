#pragma once

#include "platform/ui/event_system.h"

namespace felumora {

class Engine;

/// What the pointer touches in the world: the nearest 3D box along the camera's ray (the battle's cards),
/// else the topmost 2D collider under the point (the town).
class PhysicsPicker : public ui::WorldPicker {
public:
    explicit PhysicsPicker(Engine& engine) : engine_(engine) {}
    ObjectRef pick(const Camera& camera, glm::vec2 point, glm::vec2 pictureSize) const override;

private:
    Engine& engine_;
};

}  // namespace felumora
