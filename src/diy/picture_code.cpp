/*
 * Converts between picture codes and pixels, and works out where a card's picture sits in an
 * atlas. Reading and drawing both walk the rows from the bottom and each row from the left, so a
 * code read from one texture lands on the same pixels of another. The parts of a code are cut by
 * one length-checked helper, so a short text gives nothing instead of a partial picture.
 * drawPicture changes the very texture it is handed, while drawOnObject first puts a copy on the
 * renderer.
 */
#include "diy/picture_code.h"

#include <fmt/core.h>

#include "common/colors.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/draw/renderers.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/services/pattern.h"

namespace felumora::diy {

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string all;
    all.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) all += piece;
    return all;
}

/// `count` characters from `start` when the text reaches that far.
std::optional<std::string> cut(std::string_view code, int start, int count) {
    // The whole range must exist: the back picture starts at 1540 and takes 1536, so a text of
    // 3075 characters gives nothing.
    if (text::length(code) < start + count) return std::nullopt;
    return text::substring(code, start, count);
}

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(roundToInt(clamp01(value) * 255));
}

/// Reads the block of pixels whose lower-left corner is (left, bottom), bottom row first.
std::string readBlock(const render::Texture& texture, int left, int bottom) {
    // There is no size check here. Both callers first make sure that the texture reaches the
    // block's right and top edges.
    std::string code;
    code.reserve(pictureLength);
    for (int y = 0; y < pictureSide; ++y)
        for (int x = 0; x < pictureSide; ++x) {
            const Pixel p = texture.pixel(left + x, bottom + y);
            code += fmt::format("{:02X}{:02X}{:02X}", p.r, p.g, p.b);
        }
    return code;
}

}  // namespace

const std::string defaultClearCode = repeated("4D4A41", pictureSide* pictureSide);

std::optional<std::string> picturePart(std::string_view code) {
    return cut(code, 0, pictureLength);
}

std::optional<std::string> cardCodePart(std::string_view code) {
    return cut(code, 0, cardCodeLength);
}

std::optional<std::string> backPicturePart(std::string_view code) {
    return cut(code, cardCodeLength, pictureLength);
}

bool acceptOutsideText(std::string_view text) {
    const auto picture = picturePart(text);
    // A match that yields no result counts as a refusal.
    return picture && pattern::matchesWhole(*picture, "^[a-fA-F0-9]+$").value_or(false);
}

std::optional<std::string> pictureFromOutside(std::string_view text) {
    if (!acceptOutsideText(text)) return std::nullopt;
    return picturePart(text);
}

std::optional<std::string> readPicture(const render::Texture& texture) {
    if (texture.width() < pictureSide || texture.height() < pictureSide) return std::nullopt;
    return readBlock(texture, 0, 0);
}

bool drawPicture(render::Texture& texture, std::string_view code) {
    const auto picture = picturePart(code);
    if (!picture) return false;
    for (int y = 0; y < pictureSide; ++y)
        for (int x = 0; x < pictureSide; ++x) {
            // Pixel (3, 2) takes its six digits from character 2*96 + 3*6 = 210.
            const auto color = parseHtmlColor("#" + text::substring(*picture, cellStart(x, y), cellLength));
            if (color) texture.setPixel(x, y, {channel(color->r), channel(color->g), channel(color->b), 255});
        }
    // One apply after the loop covers all 256 pixels.
    texture.apply();
    return true;
}

bool drawOnObject(Object& object, std::string_view code) {
    auto* renderer = object.get<Renderer>();
    // The length is tested before the copy is made, so a short code leaves the renderer with the
    // texture it had.
    if (!renderer || !picturePart(code)) return false;
    const auto current = renderer->drawMaterial();
    if (!current || !current->mainTexture()) return false;
    auto fresh = current->mainTexture()->copy();
    renderer->material()->setMainTexture(fresh);
    return drawPicture(*fresh, code);
}

std::optional<int> diySlotIndex(int card) {
    if (card < firstDiyCard || card > lastDiyCard) return std::nullopt;
    return card - firstDiyCard;
}

std::optional<AtlasCell> diySlotCell(int card) {
    const auto slot = diySlotIndex(card);
    if (!slot) return std::nullopt;
    // A cell is 1/16 = 0.0625 of the atlas, so card 1003, slot 2, gets the offset (0.125, 0.0625).
    constexpr float cell = 1.0f / pictureSide;
    return AtlasCell{{cell, cell}, {cell * static_cast<float>(*slot), cell}};
}

std::optional<std::string> builtInCardPicture(const render::Texture& atlas, int card) {
    if (card < 1 || card > 255) return std::nullopt;
    // Card 18 gives column 2 and row 1, so its block starts at pixel (32, 16). Card 255 starts at
    // (240, 240) and needs an atlas of at least 256 x 256.
    const int left = pictureSide * (card % pictureSide), bottom = pictureSide * (card / pictureSide);
    if (atlas.width() < left + pictureSide || atlas.height() < bottom + pictureSide) return std::nullopt;
    return readBlock(atlas, left, bottom);
}

}  // namespace felumora::diy
