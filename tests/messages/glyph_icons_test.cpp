#include "messages/glyph_icons.h"

#include <gtest/gtest.h>

#include <set>

#include "common/files.h"
#include "common/text.h"
#include "platform/assets/art_loader.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/render/fixture.h"
#include "platform/text/text_layout.h"
#include "platform/ui/fonts.h"
#include "platform/ui/graphics.h"
#include "platform/ui/interface_painter.h"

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

// The hearts of the colour texts, painted with the game's art: each full or low heart in its tag's colour, in
// the red of health where no tag colours it, and a heart that keeps its own colours in them whatever the tag.
TEST(GlyphTints, AHeartTakesTheColourOfItsTagAndOtherIconsKeepTheirOwn) {
    render::Display& display = render::headlessDisplay();
    display.setSize({360, 780});
    Engine engine;
    Painter painter{engine, display};
    auto& interface = ui::InterfacePainter::install(engine, painter);
    SpriteLibrary sprites;
    assets::loadArt(assetFolder() / "art", sprites);
    registerGlyphIcons(interface.fonts(), sprites);
    Object& canvas = engine.scene().create("canvas");
    canvas.add<ui::Canvas>();
    Object& line = engine.scene().create("line", canvas.ref());
    auto& rect = line.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {20, 600};
    rect.sizeDelta = {320, 20};
    auto& text = line.add<ui::Text>();
    constexpr Pixel red{0xF7, 0x6E, 0x4E, 255}, blue{0x77, 0xDA, 0xD6, 255};
    const struct {
        const char* cell;
        Pixel shows, never;
    } cells[] = {
        {"<color=#F76E4E>♤</color>", red, blue},
        {"<color=#77DAD6>♤</color>", blue, red},
        {"<color=#F76E4E>♥</color>", red, blue},
        {"<color=#77DAD6>♥</color>", blue, red},
        {"♥", red, blue},
        {"<color=#F76E4E>♡</color>", blue, red},
    };
    for (const auto& cell : cells) text.text += cell.cell;
    painter.paint();
    const auto picture = painter.picture();
    for (int i = 0; i < static_cast<int>(std::size(cells)); ++i) {
        SCOPED_TRACE(cells[i].cell);
        int shows = 0, never = 0;
        for (int y = 600; y < 620; ++y)
            for (int x = 20 + 16 * i; x < 36 + 16 * i; ++x) {
                shows += picture.at(x, y) == cells[i].shows;
                never += picture.at(x, y) == cells[i].never;
            }
        EXPECT_GT(shows, 40);
        EXPECT_EQ(never, 0);
    }
}

}  // namespace
}  // namespace felumora
