#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/handle.h"
#include "tools/dev/scenario.h"

namespace felumora {
class Engine;
class Runtime;
}  // namespace felumora

namespace felumora::dev {

struct DriveOptions {
    std::uint64_t seed = 1;
    std::optional<int> language;
    std::filesystem::path dataDir;
    std::filesystem::path out = "build/shots";
    bool handheld = false;
};

struct DriveResult {
    int steps = 0;
    long frames = 0;
    int shots = 0;
};

/// Plays the real game without a window, as a player would: every press, tap and letter goes through the same
/// input path as the window's. Throws StartError ("file:line: what") at the first step that fails.
DriveResult drive(const Scenario& scenario, const DriveOptions& options);

/// Where an object shows on the 360 x 780 canvas, if it shows at all.
std::optional<glm::vec2> locateOnCanvas(Engine& engine, ObjectRef object);

}  // namespace felumora::dev
