#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/color.h"

namespace felumora::assets {

/// The one palette that every picture is painted in: a character for each colour. A dot is transparent and
/// stands in no palette; "#" starts a comment, so it cannot name a colour either.
class Palette {
public:
    /// Lines of "C RRGGBB" or "C RRGGBBAA" in hexadecimal; comments and empty lines between them.
    /// Throws StartError(file, line, what) for a line of any other form or a character given twice.
    static Palette parse(std::string_view content, const std::filesystem::path& file);
    static Palette read(const std::filesystem::path& file);

    /// The colour of a character; nothing for one that is not in the palette (the dot included).
    std::optional<Pixel> find(char code) const;
    bool contains(char code) const { return find(code).has_value(); }
    int size() const { return size_; }

private:
    static constexpr int codes = 128;
    std::array<std::optional<Pixel>, codes> colours_{};
    int size_ = 0;
};

}  // namespace felumora::assets
