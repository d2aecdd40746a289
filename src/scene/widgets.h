#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

// The small builders that every screen of the game uses to place its widgets at canvas pixels.

namespace felumora::scene {

/// A colour from its hex code, 0xRRGGBB.
constexpr Color rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1};
}

/// The ink and the paper of the game's own windows: the message window, the menu, the help and the opening.
namespace palette {
inline constexpr Color ink{0.17f, 0.13f, 0.16f, 1};
inline constexpr Color paper{0.99f, 0.96f, 0.88f, 1};
}  // namespace palette

/// An empty widget whose bottom-left corner stands at `min` within its parent, `size` canvas pixels large.
inline Object& box(Engine& engine, ObjectRef parent, std::string_view name, glm::vec2 min, glm::vec2 size) {
    Object& object = engine.scene().create(std::string(name), parent);
    auto& rect = object.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    return object;
}

/// Makes an image whose sprite may be taken away show nothing then, rather than a white block.
class PictureOrNothing : public Component {
public:
    void lateUpdate() override {
        if (auto* image = object().get<ui::Image>()) image->color.a = image->sprite ? 1.0f : 0.0f;
    }
};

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

/// A sprite at a whole number of canvas pixels per art pixel, in a widget of its own whose foot is centred at
/// `foot` within its parent; an unknown sprite makes an empty widget.
inline ui::Image& standingPicture(Engine& engine, ObjectRef parent, std::string_view name, SpriteRef sprite,
                                  glm::vec2 foot, float scale) {
    const glm::vec2 size = sprite ? sprite->size * scale : glm::vec2(0);
    return picture(box(engine, parent, name, foot - glm::vec2(size.x / 2, 0), size), std::move(sprite));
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

/// A line of text at the widget's left, in the middle of its height, that lets the pointer through.
inline ui::Text& lineLabel(Object& object, std::string shown, Color colour) {
    auto& text = label(object, std::move(shown), colour);
    text.vertical = text::VerticalAlign::middle;
    return text;
}

/// Makes the widget a button: a click on it runs `onClick`. Its graphic must take the pointer.
inline ui::Button& clickable(Object& object, std::function<void()> onClick) {
    auto& button = object.add<ui::Button>();
    button.onClick.push_back(std::move(onClick));
    return button;
}

/// A button of the game's panel in the colour `face`, taking the pointer, at canvas pixels like `box`.
inline Object& button(Engine& engine, ObjectRef parent, std::string_view name, glm::vec2 min, glm::vec2 size,
                      const SpriteLibrary& sprites, Color face, std::function<void()> onClick) {
    Object& object = box(engine, parent, name, min, size);
    panel(object, sprites, face, true);
    clickable(object, std::move(onClick));
    return object;
}

/// A screen over the whole canvas, in front of everything below its sort order, on a plain ground of `ground`;
/// it takes the pointer.
inline Object& fullScreen(Engine& engine, std::string_view name, int sortOrder, Color ground) {
    Object& root = engine.scene().create(std::string(name));
    root.add<ui::Canvas>().sortOrder = sortOrder;
    root.add<ui::Raycaster>();
    auto& whole = root.add<ui::Rect>();
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    whole.sizeDelta = {0, 0};
    root.add<ui::Image>().color = ground;
    return root;
}

}  // namespace felumora::scene
