#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/draw/sprite.h"
#include "platform/text/text_layout.h"
#include "platform/ui/draw.h"
#include "platform/ui/graphic.h"

namespace felumora::ui {

/// A sprite over the rectangle: stretched, cut in nine with its corners kept, repeated, or filled from the left
/// up to a share of the width (a gauge). Without a sprite it is a plain block of its colour.
class Image : public Graphic {
public:
    FELUMORA_COPYABLE(Image)
    enum class Mode { simple, sliced, tiled, filledHorizontal };
    SpriteRef sprite;
    Mode mode = Mode::simple;
    float fillAmount = 1;  // for filledHorizontal, 0 to 1

    /// Takes a sprite by name from the library; an unknown name leaves the image without one.
    void setSprite(const SpriteLibrary& library, std::string_view name) { sprite = library.find(name); }
    void paint(InterfaceDraw& draw) const override;
};

/// A whole texture, or a part of it, over the rectangle: pictures the game paints itself.
class RawImage : public Graphic {
public:
    FELUMORA_COPYABLE(RawImage)
    TextureRef texture;
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height on the texture

    void paint(InterfaceDraw& draw) const override;
};

/// A text in the rectangle: UTF-8 with colour tags, in one of the game's fonts at a whole-number size.
class Text : public Graphic {
public:
    FELUMORA_COPYABLE(Text)
    std::string text;
    TextFont font = TextFont::unifont;
    int scale = 1;
    text::HorizontalAlign horizontal = text::HorizontalAlign::left;
    text::VerticalAlign vertical = text::VerticalAlign::top;
    float lineSpacing = 0.8f;
    bool wrap = true;
    /// For the typewriter: how many characters (UTF-16 units) show; all of them when unset.
    std::optional<int> visibleCharacters;

    TextStyle style() const;
    void paint(InterfaceDraw& draw) const override;
};

}  // namespace felumora::ui
