#include <array>
#include <string_view>
#include <utility>

#include "diy/card_code.h"
#include "diy/picture_code.h"

namespace felumora::diy {

namespace {

using Rows = std::array<std::string_view, pictureSide>;

// The first colour is the canvas's, so that both drawings start from a blank picture as a player's would.
constexpr std::pair<char, std::string_view> palette[] = {
    {'.', "4D4A41"}, {'k', "2B2622"}, {'o', "E8A04C"}, {'w', "F4EEE2"}, {'g', "5FB85A"}, {'p', "E88A9A"},
};

std::string_view colourOf(char pixel) {
    for (const auto& [key, colour] : palette)
        if (key == pixel) return colour;
    return palette[0].second;
}

/// Turns rows drawn top row first, one character a pixel, into a picture code, which lists the bottom row first.
std::string paint(const Rows& rows) {
    std::string code;
    code.reserve(pictureLength);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (char pixel : *row) code += colourOf(pixel);
    return code;
}

}  // namespace

const std::string& builtInDrawing1() {
    static const std::string catFace = paint({
        "................",
        "..k..........k..",
        "..kk........kk..",
        "..kok......kok..",
        "..kook....kook..",
        "..koookkkkoook..",
        ".kooooooooooook.",
        ".kooggooooggook.",
        ".kookgoooogkook.",
        ".kooooooooooook.",
        "kwwooooppoooowwk",
        ".kwwwwwwwwwwwwk.",
        "..kwwwwwwwwwwk..",
        "...kkkkkkkkkk...",
        "................",
        "................",
    });
    return catFace;
}

const std::string& builtInDrawing2() {
    static const std::string bone = paint({
        "................",
        "................",
        "................",
        "................",
        "..kk........kk..",
        ".kwwk......kwwk.",
        ".kwwwkkkkkkwwwk.",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        ".kwwwkkkkkkwwwk.",
        ".kwwk......kwwk.",
        "..kk........kk..",
        "................",
        "................",
        "................",
        "................",
    });
    return bone;
}

}  // namespace felumora::diy
