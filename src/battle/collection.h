#pragma once

#include <array>
#include <optional>

#include "platform/script/action.h"
#include "platform/script/refs.h"

// The friend collection: how many friend cards of each kind the player has gained, and the type sticker that a
// fully collected kind turns into. A sticker value of 0 to 9 is how many stickers of the kind are held; 10 means
// the kind is complete, and a complete sticker is never used up.

namespace felumora {

/// The fifteen kinds in the order of the collection's counters and stickers.
enum class FriendKind { E, A, Ar, R, S, Sfat, F, D, ESP, STR, MST, MSTf, MSTd, MSTesp, Rob };
inline constexpr int friendKindCount = 15;
inline constexpr float completeSticker = 10;

/// The kind a newly collected card counts in, by its kind's own number range. The numbers that only deck
/// typing gives a kind, DIY cards, empty entries and anything that is not a whole number count in none.
std::optional<FriendKind> friendKind(float number);

/// How many friends of a kind complete its set.
int setSize(FriendKind kind);

/// The counters and sticker values, in kind order.
struct FriendTally {
    std::array<float, friendKindCount> counters{}, stickers{};
};

/// What adding one friend card changes.
struct AddedFriend {
    std::optional<FriendKind> counted;              // the counter raised by one, if any
    std::array<bool, friendKindCount> completed{};  // the stickers that become complete
    float total = 0;                                // the new total: every counter as read, plus one
};

/// Adds a friend card to a tally. Every test looks at the tally as it was before, never at what this addition
/// writes. A kind completes when its counter reaches its set size from one below; the kinds that hang off
/// another (Ar off A, Sfat off S, Rob off STR, the three Cursed offshoots off MST) complete only while that
/// other kind's set is exactly full, and the other kind completing catches up every offshoot that is exactly
/// full already. There is no duplicate check: a card added twice counts twice.
AddedFriend addFriend(const FriendTally& before, float number);

/// Adds a friend card to the collection: raises its kind's counter, completes type stickers and rewrites the
/// total. Everything is read and written for the invoker; done at once.
class ActionAddpawo : public ScriptAction {
public:
    NumberSource mypawo;  // the card number being added
    VariableRef pawo_E, pawo_A, pawo_Ar, pawo_R, pawo_S, pawo_Sf, pawo_F, pawo_D, pawo_ESP, pawo_STR, pawo_MST,
        pawo_MSTf, pawo_MSTd, pawo_MSTesp, pawo_Rob;
    VariableRef pawoALL;
    VariableRef typesticker_E, typesticker_A, typesticker_Ar, typesticker_R, typesticker_S, typesticker_Sf,
        typesticker_F, typesticker_D, typesticker_ESP, typesticker_STR, typesticker_MST, typesticker_MSTf,
        typesticker_MSTd, typesticker_MSTesp, typesticker_Rob;

    // Working copies of the number and of the values read, kept for a look in the scene.
    float addpawo = 0;
    float has_E = 0, has_A = 0, has_Ar = 0, has_R = 0, has_S = 0, has_Sf = 0, has_F = 0, has_D = 0, has_ESP = 0,
          has_STR = 0, has_MST = 0, has_MSTf = 0, has_MSTd = 0, has_MSTesp = 0, has_Rob = 0;
    float hasts_E = 0, hasts_A = 0, hasts_Ar = 0, hasts_R = 0, hasts_S = 0, hasts_Sf = 0, hasts_F = 0, hasts_D = 0,
          hasts_ESP = 0, hasts_STR = 0, hasts_MST = 0, hasts_MSTf = 0, hasts_MSTd = 0, hasts_MSTesp = 0, hasts_Rob = 0;

    bool RunInstant(ObjectRef target, ActionList&, int) override;

private:
    FriendTally read(ObjectRef target);
};

}  // namespace felumora
