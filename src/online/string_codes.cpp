/*
 * Builds and reads the short codes by which two peers name objects, stamps and shiny cards. A
 * string code carries its side as a leading digit, an emoji code carries it as its sign, and a
 * shiny code has one character per card position. The script steps resolve their objects and
 * variables, then leave the decoding to the free functions and the picture to StampDisplay.
 */
#include "online/string_codes.h"

#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {

std::string stringCode(bool player2, const std::string& objectName) {
    return (player2 ? "2" : "1") + objectName;
}

int shownStamp(int emojiCode, bool localIsPlayer2) {
    // Code -3 gives 3 on player 1's side and 0 on player 2's, who already saw the stamp when
    // pressing it.
    if (emojiCode < 0) return localIsPlayer2 ? 0 : -emojiCode;
    return emojiCode;
}

int lastDigit(const std::string& name) {
    if (name.empty()) return 0;
    // Only one character counts: "card12" gives 2 and "card10" gives 0.
    const char last = name.back();
    return last >= '1' && last <= '9' ? last - '0' : 0;
}

bool ActionGetOBJnameOL::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef object = gameObjectToCheck.resolve(engine(), target);
    if (!object) return true;
    objnameGO.Write(engine(), stringCode(WHOAMI.get(engine(), target), object->name()), target);
    return true;
}

bool ConditionOLnameCODE::Test(ObjectRef target) {
    const std::string code = asText(variable.Read(engine(), target).value_or(Value{}));
    if (text::length(code) < 2) return false;
    // The side digit is dropped unchecked, so "1Card7" and "2Card7" both match "Card7".
    return text::substring(code, 1) == compareTo.get(engine(), target);
}

bool StampDisplay::show(int n) const {
    // Stamps count from 1 and the list from 0. Callers check ready() first, as the references are
    // used unchecked below.
    if (n < 1 || n > static_cast<int>(emoji_list.size())) return false;
    emojiIMG->sprite = emoji_list[n - 1];
    emojiAnimt->setTrigger(AnimTrigger);
    return true;
}

bool ActionSetEmoji::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef button = emojiIcon.resolve(engine(), target);
    const bool player2 = OL_checkIMP2.get(engine(), target);
    if (!button || !ready()) return false;
    const int n = lastDigit(button->name());
    // A button without a matching stamp leaves SyncEmoji untouched.
    if (!show(n)) return true;
    SyncEmoji.Write(engine(), number(player2 ? -n : n), target);
    return true;
}

bool ActionSyncEmoji::RunInstant(ObjectRef target, ActionList&, int) {
    const int code = toInt(SyncEmojiCODE.get(engine(), target));
    const int n = shownStamp(code, OL_IMP2check.get(engine(), target));
    if (n == 0 || !ready()) return false;
    show(n);
    return true;
}

bool ConditionPikaCardsOL::Test(ObjectRef target) {
    const ObjectRef card = OLcheckPika_Obj.resolve(engine(), target);
    if (!card) return false;
    const int position = lastDigit(card->name());
    if (position == 0) return false;
    const std::string code = asText(OLcheckPika_CODE.Read(engine(), target).value_or(Value{}));
    // Card 2 reads the second character, so it is shiny in "010000001". The length check keeps the
    // index in range.
    return code.size() == 9 && code[position - 1] == '1';
}

}  // namespace felumora
