/*
 * Script conditions and actions that turn what a peer holds into a yes or no, a variable write or
 * a list to run. All but the last step give up when offline, then resolve their TargetPeer and
 * look at its score or properties. The two copying actions pass what they read through
 * acceptable() before writing, so a refused value leaves the variable as it was.
 * ActionExecuteActionOLmyturn takes its online state from OL_check and reads no peer.
 */
#include "online/peer_steps.h"

#include <utf8proc.h>

#include "common/log.h"
#include "common/text.h"
#include "platform/engine/engine.h"
#include "platform/net/multiplayer.h"

namespace felumora {
namespace {

// Comparing the remainder with 0 rather than 1 also suits negative numbers: -3 % 2 is -1, which
// still counts as odd.
bool even(std::int64_t value) {
    return value % 2 == 0;
}

}  // namespace

// In a room exactly one of this and ConditionOddNumberOL passes for the same peer, a missing one
// counting as even; offline both fail, so neither is simply the negation of the other.
bool ConditionEvenNumberOL::Test(ObjectRef invoker) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = target.resolve(engine(), invoker);
    return !peer || even(peer->score);
}

bool ConditionOddNumberOL::Test(ObjectRef invoker) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = target.resolve(engine(), invoker);
    return peer && !even(peer->score);
}

bool ConditionPropertyEvenNumber::Test(ObjectRef invoker) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = target.resolve(engine(), invoker);
    return even(peer ? peer->readInt(PropertycheckEven, 0) : 0);
}

bool ConditionPropertyOddNumber::Test(ObjectRef invoker) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = target.resolve(engine(), invoker);
    return !even(peer ? peer->readInt(PropertycheckOdd, 0) : 0);
}

bool Condition12PlayerProperty::Test(ObjectRef invoker) {
    if (!isOnline(engine())) return false;
    const ObjectRef object = checkproperty12card.resolve(engine(), invoker);
    const net::Peer* peer = target.resolve(engine(), invoker);
    // An empty object is turned away here, since it would otherwise equal a slot whose own
    // reference resolves to nothing.
    if (!object || !peer) return false;
    const int slot = peer->readInt(property12Name, 0);
    // Slot 23 gives row 2 and column 3, hence cards_2[2]; codes such as 0, 17 or 20 stop at the
    // range check, which keeps the index within the six cards.
    const int row = slot / 10, column = slot % 10;
    if ((row != 1 && row != 2) || column < 1 || column > 6) return false;
    const auto& cards = row == 1 ? cards_1 : cards_2;
    return cards[column - 1].resolve(engine(), invoker) == object;
}

// ---- What the other player sends ----

namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The characters the name field keeps: letters of any script, kana and the common CJK ideographs.
bool isNameCharacter(char32_t c) {
    // The ranges come before the category test because the kana blocks also hold marks that are
    // not letters by category, such as the middle dot U+30FB.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF)) return true;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

bool acceptableName(const std::string& text) {
    int weight = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto c = text::nextCodePoint(text, offset);
        if (!c || !isNameCharacter(*c)) return false;
        weight += isAsciiLetter(*c) ? 1 : 2;
    }
    // Five kanji weigh 10 and pass, six weigh 12 and fail; an empty text weighs 0 and fails.
    return weight > 0 && weight <= 10;
}

bool hexadecimal(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool acceptablePicture(const std::string& text) {
    // The card form adds 4 characters to a picture and the full form a second picture of 1536. The
    // size check comes first so that the substr calls stay within the text.
    constexpr std::size_t picture = 1536, card = 1540, full = 3076;
    if (text.size() != picture && text.size() != card && text.size() != full) return false;
    const std::string_view view(text);
    if (!hexadecimal(view.substr(0, picture))) return false;
    if (text.size() == picture) return true;
    for (const char c : view.substr(picture, card - picture))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return text.size() == card || hexadecimal(view.substr(card));
}

}  // namespace

bool acceptable(PeerText kind, const std::string& text) {
    switch (kind) {
        case PeerText::Any:
            return true;
        case PeerText::Name:
            return acceptableName(text);
        case PeerText::Picture:
            return acceptablePicture(text);
    }
    return false;
}

bool acceptable(PeerNumber kind, int value) {
    if (kind == PeerNumber::Any) return true;
    // 0, the fallback for a missing property, lies outside both ranges and is refused.
    return (value >= 1 && value <= 255) || (value >= 1001 && value <= 1016);
}

bool ActionPlayerProperty2String::RunInstant(ObjectRef target, ActionList&, int) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = Property2StringPlayer.resolve(engine(), target);
    if (!peer) return false;
    const std::string text = peer->readText(Property2StringName, "");
    if (!acceptable(Property2StringKind, text)) {
        log::warning("The other player's {} is not one the game can take", Property2StringName);
        return false;
    }
    GOthisString.Write(engine(), text, target);
    return true;
}

bool ActionPlayerProperty2Value::RunInstant(ObjectRef target, ActionList&, int) {
    if (!isOnline(engine())) return false;
    const net::Peer* peer = Property2ValuePlayer.resolve(engine(), target);
    if (!peer) return false;
    const int value = peer->readInt(Property2ValueName, 0);
    if (!acceptable(Property2ValueKind, value)) {
        log::warning("The other player's {} ({}) is not one the game can take", Property2ValueName, value);
        return false;
    }
    GOthisINT.Write(engine(), number(value), target);
    return true;
}

bool ActionExecuteActionOLmyturn::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef object = obj.resolve(engine(), target);
    if (!object) return false;
    if (!OL_check.get(engine(), target)) {
        if (local_exact) local_exact->Run(object, {});
        return true;
    }
    // With OL_Who at 2 and P2_check false the local side is 1, so nothing runs, yet the step still
    // reports success.
    const int localSide = P2_check.get(engine(), target) ? 2 : 1;
    if (OL_Who == localSide && OL_exact) OL_exact->Run(object, {});
    return true;
}

}  // namespace felumora
