#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/card_model.h"

// The battle as plain values: both sides' seats, piles and fallen cards, the toebeans and the turn. The
// computer opponent plans on copies of it, and two peers that start from the same values and the same seed
// play the same battle.

namespace felumora::sim {

/// How a card came to its awakened power: the true one is its side's last card's, the other a skill's.
enum class Awake { none, skill, matatabi, truly };

/// What stands on a seat that is not a real card: decoys fall to one hit and never count as survivors.
enum class Decoy { none, clone, bubble };

inline constexpr int normal = 3, full = 4;
inline constexpr int curseStart = 13;

/// What a DIY card is, as the header of its card code makes it: its kind, its ability and its species.
struct DiyCard {
    CardType type = CardType::A;
    int ability = 0;
    int species = 0;  // 0 cat, 1 dog, 2 rat
    friend bool operator==(const DiyCard&, const DiyCard&) = default;
};
/// The DIY cards a side may bring, by slot (card number 1001 to 1016); an empty entry is a slot without a kind.
using DiyCards = std::array<std::optional<DiyCard>, lastDiyCard - firstDiyCard + 1>;

/// One seat's occupant. For a Mecha `health` is its GEAR and `mood` its BATTERY; for a Cursed card `health`
/// is its SKULL and `curse` its countdown.
struct Card {
    int number = 0;
    CardType type = CardType::A;
    int ability = 0;
    bool dog = false, rat = false;
    Decoy decoy = Decoy::none;

    int health = normal, mood = normal, curse = 0;
    int sleep = 0, faint = 0, stealth = 0, bandage = 0, confused = 0;
    bool poop = false, yarn = false, happy = false, sad = false, bleed = false;
    bool angry = false, charge = false, rest = false;
    int healthHits = 0, moodHits = 0;
    bool cooldown = false, missed = false, stealthLocked = false;
    int shieldedUntil = -1;  // the turn through which a card drawn with the last toebean cannot be attacked
    Awake awake = Awake::none;
    // A stray cat's card: its MOOD stays locked until tries to change it (or its HEALTH) make it friendly. A
    // friendly stray that the player has not befriended yet (`wanted`, the new-card icon) joins them on Playmate.
    bool stray = false, friendly = false, wanted = false;
    int strayTries = 0;

    bool real() const { return number != 0 && decoy == Decoy::none; }
    bool present() const { return number != 0 || decoy != Decoy::none; }
    bool awakened() const { return awake != Awake::none; }
};

struct Side {
    std::array<Card, 6> seats{};
    std::vector<int> pile;  // the deck pile, top card first
    std::vector<Card> fallen;
    int skill = 0, skillUses = 0;
    // The uses left of each item, in the shop's order: First Aid Kit, Box, Calm and the Angel that revives.
    std::array<int, 4> itemUses{1, 1, 1, 1};
    bool strays = false, wanted = false;  // its cards are a stray cat's, and whether the player lacks them
    std::string badges = "00000000";
    DiyCards diy{};

    int realOnField() const;
    int survivors() const { return realOnField() + static_cast<int>(pile.size()); }
};

/// Battle result codes as the end list writes them, seen from side 1.
namespace result {
inline constexpr int none = 0, won = 1, lost = 2, aborted = 3, draw = 5, ran = 6;
}

/// Turns without a real card entering or leaving the field after which the battle is drawn.
inline constexpr int quietLimit = 20;

struct BattleState {
    std::array<Side, 2> sides;
    int turnSide = 1;  // 1 or 2
    int turn = 1;      // counts the turns of both sides
    int toebeans = 0;
    int quietTurns = 0;
    bool fieldChanged = false;  // a real card entered or left during this turn
    int result = result::none;
    int befriended = 0;  // the number of the stray card that joined the player in this battle
    std::uint64_t seed = 0;
    std::uint32_t rolls = 0;

    Side& side(int s) { return sides[s - 1]; }
    const Side& side(int s) const { return sides[s - 1]; }
    Card& at(int slot) { return side(slot / 10).seats[slot % 10 - 1]; }
    const Card& at(int slot) const { return side(slot / 10).seats[slot % 10 - 1]; }
    bool over() const { return result != result::none; }
};

constexpr int otherSide(int side) {
    return 3 - side;
}
constexpr int slotOf(int side, int seat) {
    return side * 10 + seat + 1;
}

/// What each side brings to the battle besides its deck.
struct Loadout {
    int skill = 0, skillUses = 1;
    std::string badges = "11111111";
    std::array<int, 4> items{1, 1, 1, 1};  // the uses of each item that the side brings
    bool strays = false, wanted = false;   // a stray cat's side, and whether its cards are new to the player
    DiyCards diy{};                        // what the side's DIY cards are
};

/// A fresh card of a number, with its kind's ability and starting states; a DIY card as its header makes it.
Card makeCard(int number, const DiyCard* diy = nullptr);
/// A fresh card of a number as its side has it: a DIY card is what the side's slot makes it.
Card sideCard(const Side& side, int number);
/// A fresh card of a number as its side brings it onto the field: a stray side's cards come locked.
Card drawnCard(const Side& side, int number);
/// The number of tries on a locked stray's MOOD or HEALTH that make it friendly.
inline constexpr int strayTriesToFriend = 3;
/// Whether the number is one of the dogs.
bool isDogNumber(int number);
/// Whether the number is one of the rats.
bool isRatNumber(int number);

/// A battle about to start: the decks are the piles in the order given (each side shuffles its own), and the
/// first side's opening turn has begun.
BattleState newBattle(const std::vector<int>& deck1, const std::vector<int>& deck2, int firstSide, std::uint64_t seed,
                      const Loadout& one = {}, const Loadout& two = {});

/// The shared roll, 0 to 9: a function of the seed and how many rolls came before, so both peers agree.
int peekRoll(const BattleState& state);

}  // namespace felumora::sim
