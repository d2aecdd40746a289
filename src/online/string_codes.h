#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/draw/sprite.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {

/// The string code of an object: the local side's digit followed by the object's scene name.
std::string stringCode(bool player2, const std::string& objectName);
/// The stamp number of an emoji code as the local side shows it: the other side's stamps, and player 1's also
/// when they are its own; 0 for no stamp.
int shownStamp(int emojiCode, bool localIsPlayer2);
/// The position (1 to 9) that the last character of a name gives; 0 when it is no such digit.
int lastDigit(const std::string& name);

/// Writes the string code of an object, for the scene to send to the other peer.
class ActionGetOBJnameOL : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    BoolSource WHOAMI;
    TargetObject gameObjectToCheck;
    VariableRef objnameGO;
};

/// True when a string code, without its side digit, names the given object name.
class ConditionOLnameCODE : public VariableCondition {
public:
    bool Test(ObjectRef target) override;

    TextSource compareTo;
};

/// The stamp pictures and the animation that shows one, shared by the two stamp steps.
struct StampDisplay {
    ComponentRef<ui::Image> emojiIMG;
    std::vector<SpriteRef> emoji_list;
    ComponentRef<Animator> emojiAnimt;
    std::string AnimTrigger;

    bool ready() const { return emojiIMG && emojiAnimt && !AnimTrigger.empty(); }
    /// Shows stamp n (1 or more); false when the list has no such stamp.
    bool show(int n) const;
};

/// Shows the stamp that the player pressed and writes its emoji code: +n from player 1, -n from player 2.
class ActionSetEmoji : public ScriptAction, public StampDisplay {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    TargetObject emojiIcon;
    BoolSource OL_checkIMP2;
    VariableRef SyncEmoji;
};

/// Shows the stamp that an emoji code names, except player 2's own.
class ActionSyncEmoji : public ScriptAction, public StampDisplay {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    NumberSource SyncEmojiCODE;
    BoolSource OL_IMP2check;
};

/// True when a deck card is shiny in a shiny code: the card's position is the last digit of its name.
class ConditionPikaCardsOL : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;

    TargetObject OLcheckPika_Obj;
    VariableRef OLcheckPika_CODE;
};

}  // namespace felumora
