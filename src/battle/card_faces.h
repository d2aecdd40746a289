#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/card_model.h"
#include "common/color.h"
#include "platform/draw/sprite.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

// The pictures and colours on a card's face, chosen from its stats and collection data: the type badge, the
// ability icon, the colour of its sparkles, the mood icon, value-keyed icons, the deck editor's copy icons,
// the card page and a picture that steps through a list. Every sprite, colour and list is scene data; these
// steps only choose among them, and whatever is missing leaves the face as it was.

namespace felumora {

/// The eight families of face art: one badge, one ability list and one colour each.
enum class FaceFamily { E, A, R, S, F, D, ESP, STR };

/// A type pair read from the card's number variables. A value that is not whole names no pair.
TypePair facePair(float type, float type2);

/// The badge a pair wears; the Mecha and Cursed kinds have none.
std::optional<FaceFamily> typeBadge(TypePair pair);

/// Where an ability icon comes from: an entry of a family's list, drawn only when the list holds at least
/// `leastLength` sprites and the entry is one of them.
struct AbilityIcon {
    FaceFamily family;
    int entry;
    int leastLength;
    friend bool operator==(const AbilityIcon&, const AbilityIcon&) = default;
};
/// The ability icon of a pair. The selected card's panel asks a five-sprite list of the plain Kenka Cat.
std::optional<AbilityIcon> abilityIcon(TypePair pair, int ability, bool selectedCard = false);

/// The colour family of a card's sparkles; a type digit of 0 or out of range keeps the colour.
std::optional<FaceFamily> sparkleFamily(TypePair pair);

/// The eight ability sprite lists that both ability icon steps carry.
struct AbilitySprites {
    std::vector<SpriteRef> spr_ab_E, spr_ab_A, spr_ab_R, spr_ab_S, spr_ab_F, spr_ab_D, spr_ab_ESP, spr_ab_STR;

    const std::vector<SpriteRef>& of(FaceFamily family) const;
    /// The sprite the icon shows, or nothing when the list is too short or lacks the entry.
    SpriteRef pick(const AbilityIcon& icon) const;
};

/// The ability icon of a card in the collection and the deck: hidden unless the card is owned and is a
/// built-in card (or any card at all with `diyCANsee`), then shown on two renderers.
class ActionVarChangeSpriteAB : public ScriptAction, public AbilitySprites {
public:
    TargetObject abicon_obj, abiconS_obj;
    BoolSource has;
    NumberSource pawo;
    NumberSource Type, Type2, Ability;
    bool diyCANsee = false;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The ability icon of the selected card, on one renderer, whatever the card.
class ActionSelCardABSprite : public ScriptAction, public AbilitySprites {
public:
    TargetObject abicon_obj;
    NumberSource Type, Type2, Ability;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The type badge. Only when the object, its renderer and all eight badges are there.
class ActionVarChangeSprite : public ScriptAction {
public:
    TargetObject obj;
    NumberSource Type, Type2;
    SpriteRef sprE, sprA, sprR, sprS, sprF, sprD, sprESP, sprSTR;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The start colour of a card's sparkles, by its kind.
class ActionChangeFXColor : public ScriptAction {
public:
    TargetObject target;
    NumberSource type, type2;
    ColorSource A{Color::white()}, E{Color::white()}, S{Color::white()}, R{Color::white()};
    ColorSource F{Color::white()}, D{Color::white()}, ESP{Color::white()}, STR{Color::white()};
    float typ = 0, typ2 = 0;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
};

/// The mood icon: the card is found by identity among the board's card variables, and its mood, held in the
/// parallel variable, picks one of four levels. A mood between two levels keeps the icon.
class ActionChangeIconSprite : public ScriptAction {
public:
    TargetObject obj, cardT;
    std::vector<VariableRef> cards, mood;
    SpriteRef spr4, spr3, spr2, spr1;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// One of four icons, the first whose value equals the variable's, from the fourth down to the first.
class ActionChangeIconBSprite : public ScriptAction {
public:
    TargetObject obj;
    VariableRef var;
    float GOspr4 = 0, GOspr3 = 0, GOspr2 = 0, GOspr1 = 0;
    SpriteRef spr4, spr3, spr2, spr1;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The deck editor's copy icons: each deck card gets one of two lists by its number, subtype and, for a DIY
/// card, whether its code carries a back picture. With no cards it waits a frame.
class ActionCOPYIconsAction : public ScriptAction {
public:
    std::vector<ObjectRef> cards;
    std::vector<VariableRef> pawo, type, type2;
    std::vector<TextSource> diycodes;
    ComponentRef<ActionList> GOcopy, GOcopy2;

    /// A DIY code this long carries the back picture too.
    static constexpr std::size_t fullCodeLength = 3076;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    ActionList* copyList(std::size_t card, ObjectRef target);
};

/// The three pictures of a card page, all from one index.
class ActionChangeUICardSprite : public ScriptAction {
public:
    ComponentRef<ui::Image> UI_card_text, UI_card_type, UI_card_img;
    int UI_card_pawo_go_int = 0;
    std::vector<SpriteRef> go_UI_card_texts, go_UI_card_types, go_UI_card_imgs;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Shows one sprite of a list and steps the index forward or backward, round the ends. With an empty list
/// it waits a frame.
class ActionVarChangeImageSprite : public ScriptAction {
public:
    ComponentRef<ui::Image> image;
    VariableRef GOspritesNumber;
    NumberSource spritesNumber;
    std::vector<SpriteRef> mysprites;
    bool img2next = false, justcheck = false;
    int spritesInt = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
