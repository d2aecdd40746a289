/*
 * Turns the card codes kept in the engine's text variables into battle data and pictures. diyCode
 * is the one reader of a slot here: the kind, the battle card, the slot table and the pictures all
 * start from the string it returns, so an edited slot shows at the next call. Only the sprites are
 * kept between calls.
 */
#include "scene/diy_cards.h"

#include <fmt/format.h>

#include "battle/card_model.h"
#include "battle/sim/passives.h"
#include "common/image.h"
#include "diy/card_code.h"
#include "diy/gallery_import.h"
#include "diy/picture_code.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/script/variables.h"

namespace felumora::scene {

// Names count from one: card 1001 gives DIY_1 and 1016 gives DIY_16. The range is not checked
// here; diyCode does that first.
std::string diyCodeVariable(int card) {
    return fmt::format("DIY_{}", card - firstDiyCard + 1);
}

std::string diyCode(Engine& engine, int card) {
    if (!isDiyCard(card)) return {};
    const auto value = engine.variables().read(diyCodeVariable(card));
    return value ? asText(*value) : std::string();
}

std::optional<sim::DiyCard> diyCard(Engine& engine, int card) {
    const std::string code = diyCode(engine, card);
    const auto type = diyCardType(code);
    const auto header = diy::readCardHeader(code);
    if (!type || !header) return std::nullopt;
    // Only the first character counts, and anything but a digit becomes 0: "7" gives 7, while "x"
    // gives 120 - 48 = 72, which is out of range.
    const int ability = header->ability.empty() ? 0 : header->ability[0] - '0';
    return sim::DiyCard{*type, ability >= 0 && ability <= 9 ? ability : 0, header->species};
}

std::optional<CardType> cardKind(Engine& engine, int card) {
    if (!isDiyCard(card)) return deckType(card);
    const auto diy = diyCard(engine, card);
    return diy ? std::optional(diy->type) : std::nullopt;
}

sim::DiyCards diyCards(Engine& engine) {
    // Each slot keeps its own index, so an empty one stays as a gap instead of moving the later
    // cards up.
    sim::DiyCards cards{};
    for (int card = firstDiyCard; card <= lastDiyCard; ++card)
        cards[static_cast<std::size_t>(card - firstDiyCard)] = diyCard(engine, card);
    return cards;
}

std::vector<int> typedDiyCards(Engine& engine) {
    std::vector<int> cards;
    for (int card = firstDiyCard; card <= lastDiyCard; ++card)
        if (diyCard(engine, card)) cards.push_back(card);
    return cards;
}

SpriteRef DiyPictures::find(Engine& engine, int card) {
    if (!isDiyCard(card)) return {};
    Kept& kept = kept_[static_cast<std::size_t>(card - firstDiyCard)];
    const auto picture = diy::picturePart(diyCode(engine, card));
    if (!picture) return kept = {}, SpriteRef{};
    // The comparison covers the picture part alone, so a change to the header redraws nothing. A
    // changed picture gets a new texture and sprite instead of being painted over the kept ones.
    if (kept.sprite && kept.picture == *picture) return kept.sprite;
    auto texture = std::make_shared<render::Texture>(Image(diy::pictureSide, diy::pictureSide, diy::blankPixel));
    diy::drawPicture(*texture, *picture);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = fmt::format("cards/{}", card);
    sprite->texture = std::move(texture);
    kept = {*picture, std::move(sprite)};
    return kept.sprite;
}

}  // namespace felumora::scene
