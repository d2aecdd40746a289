#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "common/files.h"
#include "common/image.h"

namespace felumora::assets {

/// A throw-away art folder with a palette of a few plain colours.
struct ArtFolder {
    inline static int made = 0;
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("felumora-art-{}-{}", ::getpid(), ++made);

    static constexpr std::string_view palette =
        "# test colours\n"
        "r FF0000\n"
        "g 00FF00\n"
        "b 0000FF\n"
        "w FFFFFF\n"
        "k 000000\n"
        "h 00000080\n";

    ArtFolder() { write("palette.txt", palette); }
    ~ArtFolder() { deleteAll(path); }

    void write(const std::string& name, std::string_view content) const { writeFileSafely(path / name, content); }
};

/// The picture as rows of palette characters from the top, "." for clear and "?" for any other colour.
inline std::string rowsOf(const Image& image) {
    std::string rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            const auto is = [&](int r, int g, int b) { return p.a == 255 && p.r == r && p.g == g && p.b == b; };
            rows += p.a == 0            ? '.'
                    : is(255, 0, 0)     ? 'r'
                    : is(0, 255, 0)     ? 'g'
                    : is(0, 0, 255)     ? 'b'
                    : is(255, 255, 255) ? 'w'
                    : is(0, 0, 0)       ? 'k'
                                        : '?';
        }
        rows += '\n';
    }
    return rows;
}

}  // namespace felumora::assets
