#include "online/ranking_login.h"

#include <array>
#include <string_view>

namespace felumora {
namespace {

// The default avatar, top row first: X is the question mark, . the ground.
constexpr std::array<std::string_view, 16> questionMark{
    "................", ".....XXXXXX.....", "....XXXXXXXX....", "...XXX....XXX...",
    "...XX......XX...", "...XX......XX...", "...XX......XX...", "..........XXX...",
    "........XXXX....", ".......XXXX.....", ".......XX.......", ".......XX.......",
    "................", ".......XX.......", ".......XX.......", "................"};

// A picture code runs from the bottom row up, six hexadecimal digits a pixel.
std::string questionMarkPicture() {
    std::string code;
    code.reserve(16 * 16 * 6);
    for (int y = 0; y < 16; ++y)
        for (char pixel : questionMark[15 - y]) code += pixel == 'X' ? "2D261E" : "CFBB9B";
    return code;
}

}  // namespace

RankingLogin::RankingLogin() : localImgCodeX(questionMarkPicture()) {}

}  // namespace felumora
