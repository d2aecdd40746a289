#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/art_painter.h"

namespace felumora::dev {

/// The animals that the friend cards show.
enum class Friend { cat, rat, dog, mecha, popCat };

/// Which animal card number n (1 to 255) shows; nothing for a number that no friend card has.
std::optional<Friend> friendOf(int number);

/// Every card number that has a friend picture, from 1 up.
std::vector<int> friendCards();

/// The sprite name of a card's picture: "cards/007".
std::string cardSprite(int number);

/// What the card sheet came to: pictures found, and how many of them differ from all others in a pixel.
struct CardSheetReport {
    int cards = 0;
    int distinctCards = 0;
};

/// Counts the friend pictures in painted art, and how many are unlike every other one.
CardSheetReport countCardPictures(const std::vector<assets::PaintedSprite>& art);

/// Paints every friend picture four times as large with its number under it, a row for each animal and kind,
/// as `cards.png` in the folder. Throws StartError when the art does not load or the file cannot be written.
CardSheetReport writeCardSheet(const std::filesystem::path& artFolder, const std::filesystem::path& out);

}  // namespace felumora::dev
