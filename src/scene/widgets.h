#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

// The small builders that every screen of the game uses to place its widgets at canvas pixels.

namespace felumora::scene {

/// A colour from its hex code, 0xRRGGBB.
constexpr Color rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1};
}

/// An empty widget whose bottom-left corner stands at `min` within its parent, `size` canvas pixels large.
inline Object& box(Engine& engine, ObjectRef parent, std::string_view name, glm::vec2 min, glm::vec2 size) {
    Object& object = engine.scene().create(std::string(name), parent);
    auto& rect = object.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    return object;
}

/// A plain block of colour over the widget.
inline ui::Image& fill(Object& object, Color colour, bool catchesPointer = false) {
    auto& image = object.add<ui::Image>();
    image.color = colour;
    image.raycastTarget = catchesPointer;
    return image;
}

/// A sprite over the widget, stretched to it.
inline ui::Image& picture(Object& object, SpriteRef sprite, Color colour = Color::white(),
                          bool catchesPointer = false) {
    auto& image = fill(object, colour, catchesPointer);
    image.sprite = sprite;
    return image;
}

/// The game's nine-slice panel over the widget, in a colour.
inline ui::Image& panel(Object& object, const SpriteLibrary& sprites, Color colour, bool catchesPointer = false) {
    auto& image = picture(object, sprites.find("ui/panel"), colour, catchesPointer);
    image.mode = ui::Image::Mode::sliced;
    return image;
}

/// A text over the widget that lets the pointer through.
inline ui::Text& label(Object& object, std::string shown, Color colour, bool centred = false, int scale = 1) {
    auto& text = object.add<ui::Text>();
    text.text = std::move(shown);
    text.color = colour;
    text.scale = scale;
    text.raycastTarget = false;
    if (centred) {
        text.horizontal = text::HorizontalAlign::centre;
        text.vertical = text::VerticalAlign::middle;
        text.wrap = false;
    }
    return text;
}

}  // namespace felumora::scene
