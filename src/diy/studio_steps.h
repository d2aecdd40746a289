#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/script/action.h"
#include "platform/script/refs.h"

// The studio's small steps beside the code actions: storing a friend's picture into a DIY slot, and the slots
// and stickers that the dream level unlocks. All are done in the frame they run; what they cannot use they
// pass over, and the list goes on.

namespace felumora::diy {

/// What a dream level unlocks: a DIY card number and the sticker object that marks the level.
struct DreamUnlock {
    int card = 0;
    int sticker = 0;
    friend bool operator==(DreamUnlock, DreamUnlock) = default;
};
/// Levels 5 to 30 in fives, 40 to 90 in tens, and 99 unlock cards 1004 to 1016; any other level nothing.
std::optional<DreamUnlock> dreamUnlock(float level);

/// Stores the picture of a text into the DIY slot of a card number, for the invoker: the text's first 1536
/// characters go to the log and into the slot's code variable. A text shorter than a picture, or a number that
/// names no DIY card, stores nothing.
class pawoCodeGOvarDIYcode : public ScriptAction {
public:
    NumberSource DIYpawo;  // the card number, 1001 to 1016
    TextSource myDIYcode;
    VariableRef VarDIY_1, VarDIY_2, VarDIY_3, VarDIY_4, VarDIY_5, VarDIY_6, VarDIY_7, VarDIY_8;
    VariableRef VarDIY_9, VarDIY_10, VarDIY_11, VarDIY_12, VarDIY_13, VarDIY_14, VarDIY_15, VarDIY_16;

    bool RunInstant(ObjectRef target, ActionList&, int) override;

private:
    const VariableRef& slotVariable(int slot) const;
};

/// Where in a list an unlocked card goes.
struct ListPlace {
    ListVariableRef list;
    ListPosition position = ListPosition::Last;
    int index = 0;
};

/// Adds the DIY card that the dream level unlocks to a list, for the invoker. It does not look at what the list
/// holds, so the same level run twice adds the card twice. A missing list or another level adds nothing.
class ActionDreamLevelunLockDIY : public ScriptAction {
public:
    NumberSource DreamLevel;
    ListPlace haspawolist;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Puts the sticker object of the dream level into a global object variable. Another level, or a sticker
/// array too short for the level, leaves it as it was.
class ActionDreamLevelunLockDIYnowSTK : public ScriptAction {
public:
    NumberSource DreamLevel;
    std::vector<ObjectRef> STKobjs;  // one per unlocking level, in level order
    VariableRef nowSTK;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

}  // namespace felumora::diy
