#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// Collection-wide codes and counts: the progress percentages, the badge case, the shiny code of the deck, the
// items a battle may use and the card-group count picture.

namespace felumora {

/// Every friend there is to own: cats, dogs and rats together.
inline constexpr float allFriends = 176;

/// A share as a percentage: 0 of an empty whole.
float percentage(int count, int whole);
/// The owned friends as a percentage of all there are; more than there are counts as all.
float friendsPercentage(float owned);

/// The shiny code: nine "0"/"1" flags, one per deck position 1 to 9.
inline constexpr int shinyCodeLength = 9;
inline constexpr std::string_view noShinyCards = "000000000";

/// The code with the flag of deck position `position` set to `flag`. A stored code that is not nine characters
/// long starts again from no shiny cards. Nothing for a position outside 1 to 9.
std::optional<std::string> withShinyFlag(std::string_view code, int position, std::string_view flag);

/// Whether the card at the first place of the deck that holds `card` is shiny. A malformed code, no card, a
/// card not in the deck or one past the ninth place: not shiny.
bool isShinyCard(std::string_view code, std::span<const Value> deck, float card);

/// How many of an item may be used in one battle: three of a recovery item, one of the revive item.
float usableItems(float held, bool revive);

/// Computes the three collection percentages: backgrounds unlocked, skills owned and friends owned, each
/// rounded to a whole number (an exact half to the even one). Every variable is global; done at once.
class ActionMyProgress : public ScriptAction {
public:
    std::vector<VariableRef> vsbgONOFF;   // one per battle background: unlocked
    std::vector<VariableRef> skillONOFF;  // one per skill: owned
    VariableRef has_cat, has_dog, has_rat;
    VariableRef Progress_pawo, Progress_skill, Progress_vsbg;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
    /// The share of the flags that hold true.
    float CalculatePercentage(std::span<const VariableRef> refs);
    float CalculatePawosPercentage();
};

/// Shows the badge icons of the badge case from the badge code: icon i for a "1" at character i. Done at once.
class ActionMyBadgesProgress : public ScriptAction {
public:
    std::vector<ObjectRef> Badges_ok;  // the icons of badges 1 to 8
    std::string BadgesCODE_GO;
    VariableRef BadgesCODE;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Marks a deck card shiny, or clears the mark, in the shiny code. The card's deck position is the last
/// character of its object's name. Its list goes on after one frame.
class ActionPikaCardsCode : public ScriptAction {
public:
    TargetObject CheckIsPikaPikaCard;  // the deck card
    VariableRef myPikaPikaCardsCODE;   // the shiny code
    std::string ISpika = "0";          // the flag to set: "1" shiny, "0" not

    // Working copies.
    ObjectRef pikacardobj;
    std::string iscard1_9;
    int iscard_int = 0;
    std::string pikacardscode, newPikacardscode;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Whether a card of the deck is shiny, read for the invoker. Any malformed input answers no.
class ConditionPikaPikaCard : public ScriptCondition {
public:
    ListVariableRef checkPika_CardslistVar;  // the deck's card numbers
    NumberSource checkPika_pawo = 0.0f;      // the card tested
    VariableRef PikaCODE;                    // the shiny code

    // Working copies.
    std::string checkPikaCard_1, checkPikaCard_2, checkPikaCard_3, checkPikaCard_4, checkPikaCard_5, checkPikaCard_6,
        checkPikaCard_7, checkPikaCard_8, checkPikaCard_9;
    std::string PikaCODE_check;

    bool Test(ObjectRef target) override;

private:
    void keepFlags(std::string_view code);
};

/// How many of each held item the coming battle may use. Reads globally, writes for the invoker; done at once.
class ActionMyItemCANuseCheck : public ScriptAction {
public:
    std::vector<VariableRef> Item_has;     // held, in shop order; the last is the revive item
    std::vector<VariableRef> Item_CanUse;  // usable, in the same order

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Shows each item's has or has-not picture. Done at once.
class ActionMyItemHAS : public ScriptAction {
public:
    std::vector<ComponentRef<SpriteRenderer>> myItemsprite;
    std::vector<NumberSource> Itemhas;  // held counts
    std::vector<SpriteRef> NoHasItem, HasItem;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Shows the number of cards left in the card group as a picture. Done at once.
class ActionMycardgroupHAS : public ScriptAction {
public:
    ComponentRef<SpriteRenderer> mysprite;
    NumberSource CGhas;
    std::vector<SpriteRef> List_number;  // entry k pictures the number k
    int myCG = 0;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

}  // namespace felumora
