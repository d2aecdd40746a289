/*
 * Opens a font file with FreeType at one pixel size and copies its glyphs out as bitmaps of zeros
 * and ones. The constructor does the loading and sizing and throws if either fails, so a finished
 * face is ready to use. Rendering changes the face's shared glyph slot, so one face must not
 * render on two threads at once.
 */
#include "platform/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "common/files.h"
#include "common/log.h"

namespace felumora::text {

// Also true for a bitmap of no size.
bool GlyphBitmap::blank() const {
    return std::none_of(ink.begin(), ink.end(), [](std::uint8_t on) { return on != 0; });
}

// Each face has its own library handle: two games in one process may then draw text on their own threads.
struct FontFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face belongs to the library and must go first. Either may still be null when the
    // constructor threw halfway.
    ~FreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// FreeType measures in 64ths of a pixel: 840 is 13.125 and gives 13.
int wholePixels(FT_Pos position) {
    return static_cast<int>(std::lround(static_cast<double>(position) / 64.0));
}

// A bitmap face only draws at the sizes it holds; picks the strike whose nominal size is `pixels`.
bool selectStrike(FT_Face face, int pixels) {
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if (wholePixels(face->available_sizes[i].y_ppem) == pixels) return FT_Select_Size(face, i) == 0;
    return false;
}

bool inkAt(const FT_Bitmap& bitmap, int x, int y) {
    // The pitch is the distance in bytes between rows, which may include filler and may be
    // negative, so it cannot be replaced by the width.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    // Eight pixels to a byte, leftmost in the highest bit: x = 10 is bit 5 of byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
    return row[x] >= 128;  // a smoothed bitmap, should a face give one anyway: no pixel stays half on
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file, int pixels, std::string name)
    : freeType_(std::make_unique<FreeType>()), name_(std::move(name)), pixels_(pixels) {
    if (FT_Init_FreeType(&freeType_->library) != 0) throw StartError("The glyph library cannot start");
    if (FT_New_Face(freeType_->library, file.c_str(), 0, &freeType_->face) != 0)
        throw StartError(fmt::format("The font {} cannot be read: {}", name_, file.string()));
    FT_Face face = freeType_->face;
    // A width of 0 tells FreeType to use the same value as the height.
    const bool sized = FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0
                                            : selectStrike(face, pixels);
    if (!sized) throw StartError(fmt::format("The font {} has no {}-pixel size: {}", name_, pixels, file.string()));
    ascent_ = wholePixels(face->size->metrics.ascender);
    // FreeType gives the descender as a negative number below the baseline.
    descent_ = std::abs(wholePixels(face->size->metrics.descender));
}

// Defined here because the unique_ptr needs the complete FreeType struct to delete it.
FontFace::~FontFace() = default;

bool FontFace::has(char32_t character) const {
    // Index 0 is FreeType's answer for a character that the face does not map.
    return FT_Get_Char_Index(freeType_->face, character) != 0;
}

std::optional<GlyphBitmap> FontFace::render(char32_t character) {
    FT_Face face = freeType_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) return std::nullopt;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0) {
        log::warning("The font {} cannot draw U+{:04X}", name_, static_cast<std::uint32_t>(character));
        return std::nullopt;
    }
    // The slot belongs to the face and the next load overwrites it, so the pixels are copied out.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBitmap glyph;
    glyph.advance = wholePixels(slot->advance.x);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) glyph.ink[y * glyph.width + x] = inkAt(bitmap, x, y) ? 1 : 0;
    return glyph;
}

}  // namespace felumora::text
