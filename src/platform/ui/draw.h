#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "platform/draw/painter.h"
#include "platform/draw/sprite.h"
#include "platform/text/text_layout.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout.h"

namespace felumora::ui {

/// How a text is set: the font, a whole-number size, where it sits in its box and how its lines flow.
struct TextStyle {
    TextFont font = TextFont::unifont;
    int scale = 1;  // font pixels per canvas pixel
    text::HorizontalAlign horizontal = text::HorizontalAlign::left;
    text::VerticalAlign vertical = text::VerticalAlign::top;
    float lineSpacing = 0.8f;
    bool wrap = true;
    std::optional<int> visibleUnits;
    Color color = Color::white();
};

/// A text as drawn: its layout, and where its box lies on the window.
struct DrawnText {
    text::TextLayout layout;
    glm::ivec2 topLeft{0, 0};  // window pixels; the layout's y counts down from here
    int pixel = 1;             // window pixels per font pixel
};

/// What widgets draw with during one interface pass. Everything lands in window pixels, so edges and text fall on
/// whole pixels of the window rather than of the canvas.
class InterfaceDraw {
public:
    InterfaceDraw(render::Batch& batch, const render::Material& material, const Letterbox& box, Fonts& fonts)
        : batch_(batch), material_(material), box_(box), fonts_(fonts) {}

    const Letterbox& box() const { return box_; }
    Fonts& fonts() { return fonts_; }

    /// A canvas rectangle on the window, its edges on whole pixels.
    Area toWindow(Area canvas) const;
    /// The largest whole number of window pixels per canvas pixel that still fits, at least 1: text at this scale
    /// keeps every font pixel the same size.
    int wholeScale() const;

    void quad(Area window, glm::vec2 uvMin, glm::vec2 uvMax, const render::Texture* texture, Color color);
    void fill(Area window, Color color) { quad(window, {0, 0}, {1, 1}, nullptr, color); }
    void sprite(const Sprite& sprite, Area window, Color color) {
        quad(window, sprite.uvMin, sprite.uvMax, sprite.texture.get(), color);
    }

    /// Lays a text out in a window rectangle and draws its glyphs and icons.
    DrawnText text(std::string_view content, const TextStyle& style, Area window);

private:
    render::Batch& batch_;
    const render::Material& material_;
    const Letterbox& box_;
    Fonts& fonts_;
};

}  // namespace felumora::ui
