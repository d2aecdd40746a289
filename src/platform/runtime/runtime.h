#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "common/image.h"
#include "platform/device/data_folder.h"
#include "platform/input/event.h"

namespace felumora {

class Engine;
class Painter;

namespace render {
class Display;
}
namespace input {
class InputState;
class VirtualPad;
class SdlEvents;
}  // namespace input

struct RuntimeOptions {
    /// Without a window: nothing is shown, the clock is stepped and pictures are drawn only when asked for.
    bool headless = false;
    device::DeviceFlags device;
    glm::ivec2 windowSize{360, 780};
};

/// Puts an engine on a machine: the window or a headless picture, the pad, the pointer, the clipboard,
/// stored settings and sound, all handed to the engine as services. With a window it runs the frames at the
/// engine's target frame rate and sleeps between them; headless, the caller steps it.
class Runtime {
public:
    Runtime(Engine& engine, RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Plays until the game or the window asks to quit.
    void run();

    /// Headless: hands in an event as if it came from the window.
    void inject(const input::Event& event);
    /// One frame of `seconds`, with whatever was injected since the last one.
    void step(float seconds);
    /// Draws the current frame and reads it back.
    Image picture();

    Engine& engine() { return engine_; }
    Painter& painter() { return *painter_; }
    render::Display& display() { return *display_; }
    bool headless() const { return options_.headless; }

private:
    void frame(float seconds);
    void pollWindow();

    Engine& engine_;
    RuntimeOptions options_;
    std::shared_ptr<render::Display> display_;
    std::shared_ptr<Painter> painter_;
    std::shared_ptr<input::InputState> input_;
    std::shared_ptr<input::VirtualPad> pad_;
    std::unique_ptr<input::SdlEvents> events_;
    std::vector<input::Event> pending_;
    bool sdlStarted_ = false;
};

}  // namespace felumora
