#include "messages/glyph_icons.h"

#include <gtest/gtest.h>

#include <set>

#include "common/files.h"
#include "common/text.h"
#include "platform/assets/art_loader.h"
#include "platform/text/text_layout.h"
#include "platform/ui/fonts.h"

namespace felumora {
namespace {

struct GlyphPictures : ::testing::Test {
    SpriteLibrary sprites;
    ui::Fonts fonts;

    void SetUp() override { assets::loadArt(assetFolder() / "art", sprites); }
};

TEST_F(GlyphPictures, EveryGlyphShowsItsOwnPictureInATextCell) {
    registerGlyphIcons(fonts, sprites);
    std::set<char32_t> codes;
    std::set<std::string_view> names;
    std::string line;
    for (const auto& glyph : glyphIcons()) {
        SCOPED_TRACE(glyph.sprite);
        EXPECT_TRUE(codes.insert(glyph.code).second);
        EXPECT_TRUE(names.insert(glyph.sprite).second);
        const auto* cell = fonts.specials().icon(glyph.code);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(fonts.iconSprite(cell->icon)->name, glyph.sprite);
        // A half-width or a full-width cell of the 16-pixel font.
        EXPECT_EQ(cell->height, 16);
        EXPECT_TRUE(cell->width == 8 || cell->width == 16) << cell->width;
        text::appendUtf8(line, glyph.code);
    }

    // Laid out in the real font, each glyph is a picture and not a box, inside colour tags too.
    text::LayoutRequest request;
    request.width = 10000;
    request.height = 100;
    request.specials = &fonts.specials();
    const auto layout =
        text::layoutText("<color=#F76E4E>" + line + "</color>", fonts.font(ui::TextFont::unifont), request);
    EXPECT_EQ(layout.icons.size(), glyphIcons().size());
    EXPECT_TRUE(layout.glyphs.empty());
    // The two halves of the direction keys meet without a gap.
    const auto hint = text::layoutText("\uE00A\uE00BPage", fonts.font(ui::TextFont::unifont), request);
    ASSERT_EQ(hint.icons.size(), 2u);
    EXPECT_EQ(hint.icons[0].destination.x + hint.icons[0].destination.width, hint.icons[1].destination.x);
}

TEST_F(GlyphPictures, AMissingPictureStopsTheGameByName) {
    SpriteLibrary partial;
    for (const auto& glyph : glyphIcons())
        if (glyph.code != U'#') partial.add(Sprite{.name = std::string(glyph.sprite)});
    try {
        registerGlyphIcons(fonts, partial);
        FAIL() << "no error";
    } catch (const StartError& error) {
        EXPECT_NE(std::string(error.what()).find("icons/glyph/poop"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace felumora
