#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace felumora {
class Object;
namespace render {
class Texture;
}
}  // namespace felumora

/// Every DIY picture is a 16 x 16 image kept as text, so that it can sit in a variable, in the save, on the
/// clipboard and on the wire. A texture is only ever a view of that text: whatever shows a DIY picture draws
/// it from its code, and whatever changes one writes the code back.
///
/// A picture code is 256 cells of six hexadecimal digits (red, green, blue), the bottom row first and each row
/// from left to right, so pixel (x, y) starts at character y*96 + x*6. It is written in upper case and read in
/// either case. Positions and lengths count characters as every text of the game does (UTF-16 units), so a
/// stray character from outside can shift nothing but the cells it stands in.
namespace felumora::diy {

inline constexpr int pictureSide = 16;
inline constexpr int cellLength = 6;
inline constexpr int rowLength = pictureSide * cellLength;
inline constexpr int pictureLength = pictureSide * rowLength;  // 1536
inline constexpr int headerLength = 4;
inline constexpr int cardCodeLength = pictureLength + headerLength;    // 1540
inline constexpr int fullCodeLength = cardCodeLength + pictureLength;  // 3076

/// The empty canvas: every pixel (77, 74, 65).
extern const std::string defaultClearCode;

/// Where pixel (x, y) starts in a picture code.
constexpr int cellStart(int x, int y) {
    return y * rowLength + x * cellLength;
}

/// The picture of a code: its first 1536 characters; nothing when it is shorter.
std::optional<std::string> picturePart(std::string_view code);
/// The picture and header of a code: its first 1540 characters; nothing when it is shorter.
std::optional<std::string> cardCodePart(std::string_view code);
/// The back picture of a full DIY code: characters 1540 to 3075; nothing when it is shorter than 3076.
std::optional<std::string> backPicturePart(std::string_view code);

/// Whether a text from the clipboard or another player counts as a picture: at least 1536 characters, the
/// first 1536 of them hexadecimal digits of either case. What follows them is ignored.
bool acceptOutsideText(std::string_view text);
/// The picture in an acceptable outside text; nothing when the text is not one.
std::optional<std::string> pictureFromOutside(std::string_view text);

/// The picture code of the lower-left 16 x 16 pixels, in upper case; nothing for a smaller texture.
std::optional<std::string> readPicture(const render::Texture& texture);

/// Paints a picture code into the lower-left 16 x 16 pixels, opaque, and applies the texture. A cell that is
/// not a colour leaves its pixel as it was. A code shorter than a picture paints nothing: false.
bool drawPicture(render::Texture& texture, std::string_view code);

/// Paints a picture onto an object's renderer without touching anything that shares its texture: the
/// renderer's own material gets a fresh copy of its main texture and the picture goes into that copy.
/// False, and nothing changes, without a renderer, a main texture or a whole picture.
bool drawOnObject(Object& object, std::string_view code);

/// The sixteen DIY cards are card numbers 1001 to 1016.
inline constexpr int firstDiyCard = 1001;
inline constexpr int lastDiyCard = 1016;
inline constexpr int diySlotCount = lastDiyCard - firstDiyCard + 1;

/// A DIY card's slot, 0 to 15; nothing for any other card number.
std::optional<int> diySlotIndex(int card);

/// How a renderer shows one cell of a 16 x 16 atlas: texture scale and offset.
struct AtlasCell {
    glm::vec2 scale{1, 1};
    glm::vec2 offset{0, 0};
};
/// The DIY slot atlas keeps slot n in column n - 1001 of its second row of cells.
std::optional<AtlasCell> diySlotCell(int card);

/// The picture of built-in card 1 to 255, read out of the card atlas, where card n fills the 16 x 16 block
/// whose lower-left pixel is (16*(n mod 16), 16*(n div 16)). Nothing for other numbers or a block that the
/// atlas does not hold.
std::optional<std::string> builtInCardPicture(const render::Texture& atlas, int card);

}  // namespace felumora::diy
