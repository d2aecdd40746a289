// The player's side of a battle's end: who won, the prize or the loss, and the rewards with their get screen.
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/animation/animator.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Builds the lines that close a battle from the pieces in vsNPC, the names and the amounts, and
// shows the rewards. The result lines clear the window, set serifuGO and start TypeWrite; the
// badge, rat and sticker lines go through getLine, which starts got_wait instead. VS_NPC_gotBadge
// puts its whole line up at once on the get screen and starts Music_get. serifuGO carries the line
// to the routines, so it is set before they start. These values must match what language()
// returns, since they choose the word order.
enum Language { japanese = 0, english = 1, traditionalChinese = 2, simplifiedChinese = 3, portuguese = 4 };
constexpr std::string_view yen = " \u00A5";
constexpr int typeStickerReward = 17, shopPermission = 15;

// Returns null for an index outside the list. The pointer leads into the list itself, so it holds
// only until that list changes size.
const std::string* entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[index];
}

}  // namespace

void Mymessage::typeWithDefaultVoice(const std::string& line) {
    serifuGO = line;
    startRoutine(TypeWrite(1));
}

// The winning piece stands after the opponent's name in Japanese, between both names in English
// and Portuguese, and before the opponent's name in Chinese. For language -1 serifuGO keeps its
// earlier line, which is then typed.
void Mymessage::VS_NPC_win() {
    clearWindow();
    const std::string name = playerName();
    switch (language()) {
        case japanese:
            serifuGO = NPCname + vsNPC[3];
            break;
        case english:
        case portuguese:
            serifuGO = name + vsNPC[3] + NPCname + "!";
            break;
        case traditionalChinese:
        case simplifiedChinese:
            serifuGO = vsNPC[3] + NPCname + "\uFF01";
            break;
        default:
            break;
    }
    startRoutine(TypeWrite(1));
}

void Mymessage::VS_NPC_getmoney(float amount) {
    clearWindow();
    xkane = amountText(amount);
    const std::string name = playerName();
    // The test for english or above takes in 1 to 4 and leaves out -1, for which the line stays
    // unchanged.
    if (language() == japanese)
        serifuGO = name + vsNPC[4] + "|" + xkane + vsNPC[5];
    else if (language() >= english)
        serifuGO = name + vsNPC[4] + std::string(yen) + xkane + vsNPC[5];
    startRoutine(TypeWrite(1));
}

void Mymessage::VS_NPC_lose(float amount) {
    clearWindow();
    xkane = amountText(amount);
    const std::string name = playerName();
    // Piece 7 follows the amount in Japanese but comes before the yen sign and the amount
    // elsewhere, so a table must word it for its own order.
    if (language() == japanese)
        serifuGO = vsNPC[6] + name + "\u263A\u306F" + xkane + vsNPC[7];
    else if (language() >= english)
        serifuGO = vsNPC[6] + name + vsNPC[7] + std::string(yen) + xkane;
    startRoutine(TypeWrite(1));
}

// The same line as VS_NPC_lose with piece 8 put in front; a change to the order there belongs here
// too.
void Mymessage::VS_NPC_Prun(float amount) {
    clearWindow();
    xkane = amountText(amount);
    const std::string name = playerName();
    if (language() == japanese)
        serifuGO = vsNPC[8] + vsNPC[6] + name + "\u263A\u306F" + xkane + vsNPC[7];
    else if (language() >= english)
        serifuGO = vsNPC[8] + vsNPC[6] + name + vsNPC[7] + std::string(yen) + xkane;
    startRoutine(TypeWrite(1));
}

void Mymessage::getLine(const std::string& line) {
    plym->serifuing = true;
    clearWindow();
    showMarker(false);
    serifuGO = line;
    startRoutine(got_wait(0.1125f));
}

// An unknown number returns before getLine, so neither the window nor the serifuing flag is
// touched.
void Mymessage::VS_NPC_getBadge(int n) {
    if (const auto* line = entry(Badge, n)) getLine(*line);
}

void Mymessage::VS_NPC_getRat() {
    getLine(Badge[girl() ? 19 : 16]);
}

void Mymessage::VS_NPC_getTs(int number) {
    if (const auto* line = entry(gottypesticker, number)) getLine(*line);
}

void Mymessage::VS_NPC_gotBadge(int rewardCode, int sticker) {
    auto& story = *plym->gbm;
    auto* pose = plym->anim.get();
    if (pose) {
        pose->setBool("Run", false);
        pose->setBool("isWalking", false);
    }
    auto tint = [](ComponentRef<SpriteRenderer>& icon, Color color) {
        if (auto* renderer = icon.get()) renderer->color = color;
    };
    auto colour = [this](std::size_t i) { return i < typestickercolor.size() ? typestickercolor[i] : Color::white(); };
    // Stays empty for a type sticker outside 0 to 14, and the animator then keeps its earlier
    // "get" value.
    std::optional<float> get;
    if (rewardCode == shopPermission) {
        tint(story.geticonIMG, Color::white());
        get = girl() ? 21 : 15;
    } else if (rewardCode == typeStickerReward) {
        // The mixed stickers show both of their types, one on each icon.
        if (sticker >= 0 && sticker <= 8) {
            tint(story.geticonIMG, colour(sticker));
            get = 17;
        } else if (sticker == 9) {
            get = 20;
        } else if (sticker >= 10 && sticker <= 12) {
            tint(story.geticonIMG, colour(8));
            // Stickers 10 to 12 map to colours 4 to 6: sticker 11 tints the first icon with colour
            // 8 and the second with colour 5.
            tint(story.geticonIMG2, colour(sticker - 6));
            get = 18;
        } else if (sticker == 13) {
            tint(story.geticonIMG, colour(0));
            tint(story.geticonIMG2, colour(10));
            get = 19;
        } else if (sticker == 14) {
            tint(story.geticonIMG, colour(2));
            tint(story.geticonIMG2, colour(4));
            get = 18;
        }
    } else {
        tint(story.geticonIMG, Color::white());
        get = static_cast<float>(rewardCode);
    }
    if (pose && get) pose->setFloat("get", *get);

    plym->serifuing = true;
    clearWindow();
    openWindow();
    plym->Xselsta.Write(engine(), false);
    showMarker(false);
    // Type stickers have their lines in a list of their own, read by sticker number; other rewards
    // go by reward code. Without an entry serifuGO is shown as it stands.
    const auto* line = rewardCode == typeStickerReward ? entry(gottypesticker, sticker) : entry(gotBadge, rewardCode);
    if (line) serifuGO = *line;
    showWhole(serifuGO);
    startRoutine(Music_get(rewardCode));
}

void Mymessage::VS_NPC_getNewpawo(int n) {
    // Codes 5 to 8 become entries 0 to 3, so 7 reads entry 2; other codes show question marks.
    serifuGO = n >= 5 && n <= 8 ? getNewpawo[n - 5] : "???";
    plym->serifuing = true;
    clearWindow();
    auto& story = *plym->gbm;
    for (ObjectRef picture : {story.msgIMG, story.msgIMGobj, plym->msgBG})
        if (auto* object = picture.get()) object->setActive(true);
    msgGO();
}

}  // namespace felumora
