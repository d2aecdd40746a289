/*
 * Finds the component on the engine's routine host object, or adds and wakes one on first use.
 */
#include "platform/script/host.h"

#include "platform/engine/engine.h"

namespace felumora {

RoutineHost& RoutineHost::of(Engine& engine) {
    Object& host = engine.routineHost();
    if (auto* found = host.get<RoutineHost>()) return *found;
    auto& made = host.add<RoutineHost>();
    engine.wakeNew();
    return made;
}

}  // namespace felumora
