#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace felumora::text {

/// One glyph as a face draws it: every pixel fully on or off, top row first.
struct GlyphBitmap {
    int advance = 0;  // pixels from this pen position to the next
    int left = 0;     // from the pen to the first column
    int top = 0;      // from the baseline up to the first row
    int width = 0, height = 0;
    std::vector<std::uint8_t> ink;  // width * height, 1 where the pixel is on

    bool blank() const;
};

/// A font file opened at one pixel size. Outline faces are rasterised without smoothing and bitmap faces must
/// hold a strike of that size, so the text stays crisp when the picture is scaled up by a whole number.
class FontFace {
public:
    /// Throws StartError when the file is not a font or has no strike of that size.
    FontFace(const std::filesystem::path& file, int pixels, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    int pixels() const { return pixels_; }
    /// Whole pixels above and below the baseline; both positive.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    bool has(char32_t character) const;
    /// Nothing when the face has no such glyph or cannot draw it.
    std::optional<GlyphBitmap> render(char32_t character);

private:
    struct FreeType;
    std::unique_ptr<FreeType> freeType_;
    std::string name_;
    int pixels_ = 0, ascent_ = 0, descent_ = 0;
};

}  // namespace felumora::text
