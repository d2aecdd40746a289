/*
 * Registers an overlay with the painter that switches the batch to window pixels, draws each
 * canvas's graphics in order, then the queued texts, and empties that queue. A text queued between
 * two passes therefore shows in the next one only.
 */
#include "platform/ui/interface_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/render/batch.h"
#include "platform/ui/graphic.h"

namespace felumora::ui {

InterfacePainter& InterfacePainter::install(Engine& engine, Painter& painter, std::shared_ptr<Fonts> fonts) {
    // The overlay's callback holds a share of the painter, which keeps the returned reference
    // valid while the overlay is registered.
    auto made = std::make_shared<InterfacePainter>(engine, painter, std::move(fonts));
    engine.provide(made);
    painter.addOverlay(
        [made](render::Batch& batch, const glm::mat4&, const Letterbox& box) { made->paint(batch, box); });
    return *made;
}

InterfacePainter::InterfacePainter(Engine& engine, Painter& painter, std::shared_ptr<Fonts> fonts)
    : engine_(engine), painter_(painter), fonts_(fonts ? std::move(fonts) : std::make_shared<Fonts>()) {}

void InterfacePainter::textAt(Area window, std::string content, TextStyle style) {
    immediate_.push_back({window, std::move(content), style});
}

void InterfacePainter::paint(render::Batch& batch, const Letterbox& box) {
    // The painter hands a batch in canvas units; the interface draws in window pixels instead.
    render::Target& screen = painter_.display().screen();
    // The batch is ended first because the projection changes: in a window of 720 by 1560, (0, 0)
    // is now the bottom-left corner and (720, 1560) the top-right.
    batch.end();
    batch.begin(screen, glm::ortho(0.0f, float(screen.width()), 0.0f, float(screen.height()), -1.0f, 1.0f));
    InterfaceDraw draw(batch, material_, box, *fonts_);
    for (const Canvas* canvas : canvasesInOrder(engine_.scene()))
        for (const Graphic* graphic : graphicsInOrder(*canvas)) graphic->paint(draw);
    for (const auto& text : immediate_) draw.text(text.content, text.style, text.window);
    immediate_.clear();
}

}  // namespace felumora::ui
