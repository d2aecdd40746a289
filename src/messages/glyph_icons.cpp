#include "messages/glyph_icons.h"

#include <fmt/format.h>

#include "common/files.h"
#include "platform/ui/fonts.h"

namespace felumora {

namespace {

constexpr Color healthRed{0xF7 / 255.0f, 0x6E / 255.0f, 0x4E / 255.0f, 1};  // the keyword colour of health

constexpr GlyphIcon table[] = {
    // The pad's buttons; the direction keys are one picture in two halves, written one after the other.
    {U'\uE081', "icons/glyph/button_o"},
    {U'\uE083', "icons/glyph/button_triangle"},
    {U'\uE04E', "icons/glyph/page_turn"},
    {U'\uE00A', "icons/glyph/cross_left"},
    {U'\uE00B', "icons/glyph/cross_right"},
    // What a card has and shows.
    {U'@', "icons/glyph/health"},
    {U'\uFF0A', "icons/glyph/mood"},  // ＊
    {U'#', "icons/glyph/poop"},
    {U'$', "icons/glyph/yarnball"},
    {U'{', "icons/glyph/toebeans"},
    {U'\u2610', "icons/glyph/deck"},  // ☐
    // The full and the low heart stand for health or mood: they take the colour of the tag around them, and
    // are the red of health where none colours them.
    {U'\u2665', "icons/glyph/heart", healthRed},          // ♥
    {U'\u2661', "icons/glyph/heart_blue"},                // ♡
    {U'\u2664', "icons/glyph/heart_cracked", healthRed},  // ♤
    {U'\u3015', "icons/glyph/minimum"},                   // 〕
    {U'\uFF3E', "icons/glyph/sad"},                       // ＾
    // The training battle's four friends.
    {U'}', "icons/glyph/card_kenka"},
    {U'<', "icons/glyph/card_eater"},
    {U'>', "icons/glyph/card_sad"},
    {U'\uFF20', "icons/glyph/card_relax"},  // ＠
    // What an action does.
    {U'\u3014', "icons/glyph/plus_one_red"},  // 〔
    {U'^', "icons/glyph/minus_one_red"},
    {U'\u2046', "icons/glyph/plus_one_blue"},   // ⁆
    {U'\u2045', "icons/glyph/minus_one_blue"},  // ⁅
    {U'\u2571', "icons/glyph/plus_blue"},       // ╱
    {U'\u2572', "icons/glyph/minus_blue"},      // ╲
    {U'\u2573', "icons/glyph/plus_red"},        // ╳
    {U'\uFF04', "icons/glyph/stroking"},        // ＄
};

}  // namespace

std::span<const GlyphIcon> glyphIcons() {
    return table;
}

void registerGlyphIcons(ui::Fonts& fonts, const SpriteLibrary& sprites) {
    for (const auto& icon : table) {
        auto sprite = sprites.find(icon.sprite);
        if (!sprite)
            throw StartError(
                fmt::format("The picture {} of U+{:04X} is missing", icon.sprite, static_cast<unsigned>(icon.code)));
        fonts.addIcon(icon.code, std::move(sprite), icon.tint);
    }
}

}  // namespace felumora
