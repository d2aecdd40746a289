#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// The list steps around a DIY card's back and face: the links that put one slot's picture on another card's
// back, the full codes rebuilt from them, and what the header shows on the card (type label and colour, the
// back's row, the stat flags), the slot atlas cells, the second-picture icons and the type stickers used up.

namespace felumora::diy {

/// The card's place in the deck: the digit that ends its object's name; nothing without one.
std::optional<int> deckPosition(std::string_view objectName);

/// What a DIY card's header shows on its face.
struct HeaderLook {
    glm::vec2 typeLabel{0, 0}, typeColor{0, 0};
    bool mood3 = false, life3 = false;
    float Slife = 0;
    enum class Back { species, fixed, unchanged } back = Back::species;
    float backRow = 0;  // for a fixed row
};
/// The look for a type digit and subtype character of a header.
HeaderLook headerLook(char16_t type, char16_t subtype);

/// Rebuilds the full DIY codes of the deck from the back-picture links: a DIY card whose place a link names gets
/// its card code followed by the linked slot's picture. A card without a link keeps its code.
class ActionuraRedo : public ScriptAction {
public:
    std::vector<TargetObject> cards;
    std::vector<NumberSource> pawos;
    std::vector<VariableRef> diycodes;  // the deck's code variables
    std::vector<VariableRef> uras;      // sixteen links, by slot index
    std::vector<VariableRef> DIycodes;  // sixteen slot codes, by slot index
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Takes away the first link that points at a card, and hides its sticker when asked. Not done (one frame
/// passes) when a link went; done when none matched.
class ActionXuraAction : public ScriptAction {
public:
    TargetObject cardobj;
    NumberSource stickerType;
    std::vector<ObjectRef> stickerList;  // by slot index
    std::vector<VariableRef> uras;
    ComponentRef<ActionList> NO_hide;
    float NOura = -1;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Shows whether a DIY card's picture is on some card's back: a link above 0 runs `hide`, 0 runs `NOhide`.
class ActionHideUraAction : public ScriptAction {
public:
    TargetObject obj;
    NumberSource checkpawo;
    NumberSource ura1, ura2, ura3, ura4, ura5, ura6, ura7, ura8, ura9, ura10, ura11, ura12, ura13, ura14, ura15, ura16;
    ComponentRef<ActionList> hide, NOhide;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;

private:
    const NumberSource& link(int slot) const;
};

/// Shows a DIY card's header on its face: the type label and colour cells, the card back's row and the stat
/// flags. Not done while a part is missing or the code has no header.
class ActionDIYTEXOffset : public ScriptAction {
public:
    TargetObject thisCard, TypeText, TypeColor, CardBack, CheckEditmodeOBJ;
    VariableRef code;
    VariableRef mood3, life3;
    VariableRef Slife, lifeM;
    float lm = 13;
    int ty2check = 0;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Shows a DIY slot's cell of the slot atlas. Not done without a target.
class ActionChangeTextureOffsetNOThasDIY : public ScriptAction {
public:
    TargetObject target;
    NumberSource mypawo;
    float myunit = 0.0625f;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Marks the deck icons whose cards may take a second picture: DIY cards of the MST and STR kinds.
class ActionDIY2iconAction : public ScriptAction {
public:
    std::vector<ObjectRef> ICONs;
    std::vector<VariableRef> isdiy;
    std::vector<VariableRef> type, type2;
    float mst = 10, str = 2;
    ComponentRef<ActionList> canDIY2, noDIY2;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Uses up one type sticker of the type that a DIY card gets. A complete set (10) is never used up.
class ActionDIYtypeStickerX : public ScriptAction {
public:
    NumberSource DIYtypeSticker_type, DIYtypeSticker_type2;
    VariableRef typesticker_E, typesticker_A, typesticker_Ar, typesticker_R, typesticker_S, typesticker_Sf,
        typesticker_F, typesticker_D, typesticker_ESP, typesticker_STR, typesticker_MST, typesticker_MSTf,
        typesticker_MSTd, typesticker_MSTesp, typesticker_Rob;
    float stickerValue = 0;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;

private:
    const VariableRef* sticker(int type, int subtype) const;
};

}  // namespace felumora::diy
