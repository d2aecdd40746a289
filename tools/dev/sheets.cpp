/*
 * Paints the friend pictures onto one labelled sheet and counts how many differ. The card numbers
 * come from friendOf, which also decides which animal's row a card joins; cardPictures looks up a
 * sprite for each number, and both the painting and the count work from such a map. Its entries
 * point into the loaded art, so the art must outlive it. The sheet is sized from the rows before
 * anything is drawn, and saved last.
 */
#include "tools/dev/sheets.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "battle/card_model.h"
#include "common/files.h"
#include "platform/assets/art_loader.h"
#include "platform/render/image_files.h"
#include "platform/text/font_files.h"

namespace felumora::dev {
namespace {

constexpr bool within(int number, int first, int last) {
    return number >= first && number <= last;
}

// The sheet: pictures four times as large in cells with room for the number below, a label column on the left.
constexpr int scale = 4, cellWidth = 16 * scale + 12, cellHeight = 16 * scale + 24, labelWidth = 136, margin = 8;
constexpr Pixel paper{0xB4, 0xBE, 0xD0, 255}, ink{0x1B, 0x16, 0x20, 255}, frame{0x7A, 0x83, 0xA0, 255};

// Rows are counted from the top here, as a reader sees the sheet; the image counts them from the bottom.
struct Sheet {
    Image image;
    // In an image 100 high, top 0 lands in y 99. Points outside are dropped, so text may run past
    // an edge.
    void put(int x, int top, Pixel colour) {
        const int y = image.height() - 1 - top;
        if (image.contains(x, y)) image.at(x, y) = colour;
    }
    void paste(const Image& picture, int left, int top) {
        for (int y = 0; y < picture.height() * scale; ++y)
            for (int x = 0; x < picture.width() * scale; ++x) {
                // Dividing by the scale repeats each source pixel: columns 0 to 3 come from source
                // column 0, 4 to 7 from column 1.
                const Pixel pixel = picture.at(x / scale, picture.height() - 1 - y / scale);
                if (pixel.a > 0) put(left + x, top + y, pixel);
            }
    }
    void outline(int left, int top, int width, int height) {
        for (int x = left; x < left + width; ++x) put(x, top, frame), put(x, top + height - 1, frame);
        for (int y = top; y < top + height; ++y) put(left, y, frame), put(left + width - 1, y, frame);
    }
    // Writes a line of text with its baseline at `baseline`.
    void write(text::FontFace& font, std::string_view line, int left, int baseline) {
        for (const char character : line) {
            const auto glyph = font.render(static_cast<unsigned char>(character));
            if (!glyph) continue;
            for (int y = 0; y < glyph->height; ++y)
                for (int x = 0; x < glyph->width; ++x)
                    if (glyph->ink[y * glyph->width + x]) put(left + glyph->left + x, baseline - glyph->top + y, ink);
            left += glyph->advance;
        }
    }
};

// The row a card stands in: the animal, and for cats the kind.
std::string rowOf(int number) {
    // friendOf is dereferenced unchecked, so the number must be one from friendCards.
    switch (*friendOf(number)) {
        case Friend::rat:
            return "Rats";
        case Friend::dog:
            return "Dogs";
        case Friend::mecha:
            return "Mecha forms";
        case Friend::popCat:
            return "Pop cat";
        case Friend::cat:
            break;
    }
    const auto type = deckType(number);
    return type ? std::string(kindName(*type)) : "Cats";
}

std::map<int, const Image*> cardPictures(const std::vector<assets::PaintedSprite>& art) {
    std::map<std::string, const Image*> byName;
    for (const auto& sprite : art) byName.emplace(sprite.name, &sprite.image);
    std::map<int, const Image*> pictures;
    for (const int number : friendCards())
        if (const auto found = byName.find(cardSprite(number)); found != byName.end())
            pictures.emplace(number, found->second);
    return pictures;
}

}  // namespace

// The fixed numbers are tested before collectionType, so they win over any type it may give: 205
// is a rat and 206 a dog whatever it says.
std::optional<Friend> friendOf(int number) {
    if (number == 17) return Friend::popCat;
    if (within(number, 48, 61) || within(number, 204, 205)) return Friend::rat;
    if (within(number, 62, 63) || within(number, 206, 219)) return Friend::dog;
    if (within(number, 192, 203) || within(number, 220, 223)) return Friend::mecha;
    if (collectionType(number)) return Friend::cat;
    return std::nullopt;
}

std::vector<int> friendCards() {
    std::vector<int> numbers;
    for (int number = 1; number <= 255; ++number)
        if (friendOf(number)) numbers.push_back(number);
    return numbers;
}

std::string cardSprite(int number) {
    return fmt::format("cards/{:03}", number);
}

CardSheetReport countCardPictures(const std::vector<assets::PaintedSprite>& art) {
    const auto pictures = cardPictures(art);
    CardSheetReport report{static_cast<int>(pictures.size()), 0};
    // A picture counts only when no other equals it: for two alike and one different the report
    // says 3 cards and 1 distinct, not 2. Its own number is skipped, as it would match itself.
    for (const auto& [number, picture] : pictures)
        if (std::none_of(pictures.begin(), pictures.end(),
                         [&](const auto& other) { return other.first != number && *other.second == *picture; }))
            ++report.distinctCards;
    return report;
}

CardSheetReport writeCardSheet(const std::filesystem::path& artFolder, const std::filesystem::path& out) {
    const auto art = assets::readArt(artFolder);
    const auto pictures = cardPictures(art);

    // A row for each animal and kind, each row's cards in number order.
    std::vector<std::pair<std::string, std::vector<int>>> rows;
    // The map runs in rising card number, so each row comes out sorted and rows start in the order
    // of their first card.
    for (const auto& [number, picture] : pictures) {
        const auto row = rowOf(number);
        auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& one) { return one.first == row; });
        if (found == rows.end()) found = rows.insert(rows.end(), {row, {}});
        found->second.push_back(number);
    }
    // Cats first, then the other animals, each keeping the order of its first card.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& one, const auto& other) {
        // The order of the Friend enumerators decides the order of the rows. No row is empty, so
        // front() has a card.
        return *friendOf(one.second.front()) < *friendOf(other.second.front());
    });
    // Starts at 1 so that a sheet without cards still has one cell's width.
    std::size_t longest = 1;
    for (const auto& row : rows) longest = std::max(longest, row.second.size());

    // With 10 cards in the longest of 5 rows the sheet is 136 + 10 * 76 + 8 = 904 wide and 5 * 88
    // + 16 = 456 high.
    Sheet sheet{Image(labelWidth + static_cast<int>(longest) * cellWidth + margin,
                      static_cast<int>(rows.size()) * cellHeight + 2 * margin, paper)};
    const auto font = text::openFontFace(text::FontFile::unifont);
    int top = margin;
    for (const auto& [label, numbers] : rows) {
        sheet.write(*font, label, margin, top + 8 * scale + 6);
        int left = labelWidth;
        for (const int number : numbers) {
            // The frame is 68 pixels wide and a 16-pixel picture becomes 64, set 2 further in,
            // which leaves a one-pixel gap inside the line.
            sheet.outline(left + 4, top + 4, 16 * scale + 4, 16 * scale + 4);
            sheet.paste(*pictures.at(number), left + 6, top + 6);
            sheet.write(*font, fmt::format("{}", number), left + cellWidth / 2 - 12, top + 16 * scale + 22);
            left += cellWidth;
        }
        top += cellHeight;
    }
    // If the folder cannot be made, saving is not tried.
    if (!createFolders(out) || !render::savePng(sheet.image, out / "cards.png"))
        throw StartError(fmt::format("cannot write {}", (out / "cards.png").string()));
    return countCardPictures(art);
}

}  // namespace felumora::dev
