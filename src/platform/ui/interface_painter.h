#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/ui/draw.h"
#include "platform/ui/fonts.h"

namespace felumora {
class Engine;
class Painter;
}  // namespace felumora

namespace felumora::ui {

/// Draws the interface over the world at the window's own resolution: every canvas in sort order, each one's
/// graphics in hierarchy order, then the texts asked for this pass.
class InterfacePainter {
public:
    /// Makes the engine's interface painter, a service of the engine, and hands it to the painter as an overlay.
    static InterfacePainter& install(Engine& engine, Painter& painter, std::shared_ptr<Fonts> fonts = nullptr);
    InterfacePainter(Engine& engine, Painter& painter, std::shared_ptr<Fonts> fonts);

    Fonts& fonts() { return *fonts_; }

    /// Draws a text in a window rectangle (pixels from the bottom-left) at the next pass only; call it again for
    /// every frame it should show. For read-outs that belong to no scene.
    void textAt(Area window, std::string content, TextStyle style);

private:
    void paint(render::Batch& batch, const Letterbox& box);

    struct Immediate {
        Area window;
        std::string content;
        TextStyle style;
    };
    Engine& engine_;
    Painter& painter_;
    std::shared_ptr<Fonts> fonts_;
    render::Material material_;
    std::vector<Immediate> immediate_;
};

}  // namespace felumora::ui
