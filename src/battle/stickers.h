#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

// Type stickers on screen: the DIY sticker screen that opens a kind and uses a sticker up, the count labels, and
// the deck editor's marker on a friend whose kind has reached its limit in the deck.

namespace felumora {

/// The sticker screen's kinds, by type code, in the order of all its arrays.
inline constexpr std::array<std::string_view, 15> stickerTypeCodes{
    "100", "200", "300", "400", "405", "500", "600", "201", "700", "202", "222", "210", "510", "610", "710"};

/// Where a type code stands in that order; nothing for a code that is not there.
std::optional<int> stickerIndex(std::string_view typeCode);

/// The kind to open when `asked` is asked for: the first from it on, going round, that holds a sticker.
std::optional<int> stickerToOpen(std::span<const float> values, int asked);

/// A count label: "M" for a complete sticker, otherwise the whole count in digits.
std::string stickerLabel(float value);

/// The deck's counts per limit, as the deck editor keeps them. Two of them may hold halves.
struct DeckTypeCounts {
    float E = 0, A = 0, R = 0, S = 0, SFat = 0, F = 0, D = 0, ESP = 0, STR = 0, RoB = 0, MST = 0, RAT = 0;
};

/// Whether any limit that a card of this type pair and card kind (0 cat, 1 dog, 2 rat) falls under is reached.
bool sameTypeLimitReached(const DeckTypeCounts& counts, float type, float type2, float kind);
/// The one limit that holds when the same-type limit is off: three Relax cats.
bool relaxLimitReached(const DeckTypeCounts& counts, float type, float type2);

/// The DIY sticker screen: opens a sticker kind, uses one up, and shows which kinds are held. Every value is
/// a global variable.
class DIYtypestickerHas : public Component {
public:
    DIYtypestickerHas();

    std::vector<ActionList*> DIYtsOPEN;             // by type code order: the list that opens that kind
    std::vector<VariableRef> myDIYtshas;            // the sticker values, in type code order
    VariableRef DIYtsOPEN_type;                     // text: the type code asked for
    VariableRef AllhasDIYtypetsVar;                 // receives the sum of all sticker values
    ComponentRef<SpriteRenderer> tsOBJ_1, tsOBJ_2;  // the two display slots
    ObjectRef mytsOBJ_1, mytsOBJ_2;
    std::vector<SpriteRef> ts_sprite_list;  // in type code order
    std::vector<std::string> mytypesCODE;   // the type codes, set here and never changed
    float myAllhasDIYtypets = 0;

    /// Opens the asked kind, or the next one round that holds a sticker.
    void DIYtypestickerHas_check();
    /// Uses up one sticker of the asked kind. A complete sticker stays; an empty one stays at 0.
    void DIYtypesticker_X_Has();
    /// Shows the two highest held kinds, or the all-complete pictures.
    void DIYtypestickerHas_var();

    float SumArray(std::span<const VariableRef> refs);
    int CountGreaterThanZero(std::span<const VariableRef> refs);

private:
    std::vector<float> values();
    std::optional<int> asked();
    void showSlot(const ComponentRef<SpriteRenderer>& slot, ObjectRef object, std::optional<int> sprite);
};

/// Writes the fifteen sticker counts into their labels. Done at once.
class ActionTypestickerText : public ScriptAction {
public:
    ComponentRef<ui::Text> HasTypesticker_E, HasTypesticker_A, HasTypesticker_Ar, HasTypesticker_R, HasTypesticker_S,
        HasTypesticker_Sf, HasTypesticker_F, HasTypesticker_D, HasTypesticker_ESP, HasTypesticker_STR,
        HasTypesticker_MST, HasTypesticker_MSTf, HasTypesticker_MSTd, HasTypesticker_MSTesp, HasTypesticker_Rob;
    VariableRef typesticker_E, typesticker_A, typesticker_Ar, typesticker_R, typesticker_S, typesticker_Sf,
        typesticker_F, typesticker_D, typesticker_ESP, typesticker_STR, typesticker_MST, typesticker_MSTf,
        typesticker_MSTd, typesticker_MSTesp, typesticker_Rob;
    float hasts_E = 0, hasts_A = 0, hasts_Ar = 0, hasts_R = 0, hasts_S = 0, hasts_Sf = 0, hasts_F = 0, hasts_D = 0,
          hasts_ESP = 0, hasts_STR = 0, hasts_MST = 0, hasts_MSTf = 0, hasts_MSTd = 0, hasts_MSTesp = 0, hasts_Rob = 0;

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// The deck editor's marker on a friend's sticker: shown while the deck, not yet full, already holds as many
/// cards of the friend's kind as it may. Everything is read for the invoker; done at once.
class ActionMyCheckstickerON : public ScriptAction {
public:
    ListVariableRef listVariables;  // a number list that must hold the sticker's card number
    TargetObject myobjsetONOFF;     // the marker
    BoolSource NOlimit;
    NumberSource cardsINdeck, DeckEditmode, mystickerNOWtype;
    NumberSource mystickerpawo;  // the card number of this sticker
    NumberSource mystickerType1, mystickerType2;
    NumberSource mystickerNEKO;  // 0 cat, 1 dog, 2 rat
    NumberSource HasTypeCheck_E, HasTypeCheck_A, HasTypeCheck_R, HasTypeCheck_S, HasTypeCheck_SFat, HasTypeCheck_F,
        HasTypeCheck_D, HasTypeCheck_ESP, HasTypeCheck_STR, HasTypeCheck_RoB, HasTypeCheck_MST, HasTypeCheck_RAT;

    bool RunInstant(ObjectRef target, ActionList&, int) override;

private:
    bool listed(float card, ObjectRef target);
    bool limitReached(ObjectRef target);
};

}  // namespace felumora
