#pragma once

#include "platform/engine/component.h"

namespace felumora {

class Engine;

/// The one persistent component on which every action list and every step that runs over frames runs.
class RoutineHost : public Component {
public:
    static RoutineHost& of(Engine& engine);

    /// Set while a foreground list runs.
    bool foregroundBusy = false;
};

}  // namespace felumora
