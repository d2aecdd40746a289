#pragma once

#include "platform/engine/component.h"

namespace felumora {

/// The boot scene's frame rate: 60 from the moment it wakes, and the switch to the game scene.
class startFPS : public Component {
public:
    void awake() override;
    /// Loads the game scene, build index 1.
    void LoadNewScene();
};

/// The boot scene's render scale: the world picture is drawn at 0.5625 of the window's resolution.
class Res : public Component {
public:
    static constexpr float scale = 0.5625f;
    void awake() override;
};

}  // namespace felumora
