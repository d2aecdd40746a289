/*
 * Turns a DIY card number into its link slot and stores there the digit that ends the deck card's
 * name, so card 1003 put on a card whose name ends in 7 writes 7 to slot 2.
 */
#include "battle/card_backs.h"

#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {
constexpr int firstDiyCard = 1001, lastDiyCard = 1016;
}

std::optional<int> backLinkIndex(float card) {
    const int whole = toInt(card);
    if (whole < firstDiyCard || whole > lastDiyCard) return std::nullopt;
    return whole - firstDiyCard;
}

bool ActionUraCheckAction::RunInstant(ObjectRef target, ActionList&, int) {
    const auto link = backLinkIndex(checkpawo.get(engine(), target));
    if (!link || !validIndex(uras, *link)) return false;
    const ObjectRef card = checkcard.get(engine(), target);
    if (!card) return false;
    const std::string& name = card->name();
    const auto last = text::charAt(name, text::length(name) - 1);
    if (!last || *last < u'0' || *last > u'9') return false;
    // The save list runs only after a successful write.
    if (uras[*link].Write(engine(), number(*last - u'0'), target) && saveCheck) saveCheck->Run();
    return false;
}

}  // namespace felumora
