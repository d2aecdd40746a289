#pragma once

#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// The studio's list steps that move pictures and card codes between the sixteen DIY slots, textures, the
// clipboard and the online sync variables. Each does its work in the frame it runs; where a step says "not done"
// the list waits one frame and goes on. What they cannot use (a missing object, a code too short for the part
// they need, a number that names no DIY card) they pass over.

namespace felumora::diy {

/// Sixteen per-slot variable fields `prefix1` to `prefix16`, field k for card number 1000 + k, and `name(slot)`
/// for slot index 0 to 15.
#define FELUMORA_SLOT_FIELDS(prefix, name)                                                                         \
    VariableRef prefix##1, prefix##2, prefix##3, prefix##4, prefix##5, prefix##6, prefix##7, prefix##8, prefix##9, \
        prefix##10, prefix##11, prefix##12, prefix##13, prefix##14, prefix##15, prefix##16;                        \
    const VariableRef& name(int slot) const {                                                                      \
        const VariableRef* all[] = {&prefix##1,  &prefix##2,  &prefix##3,  &prefix##4,  &prefix##5,  &prefix##6,   \
                                    &prefix##7,  &prefix##8,  &prefix##9,  &prefix##10, &prefix##11, &prefix##12,  \
                                    &prefix##13, &prefix##14, &prefix##15, &prefix##16};                           \
        return *all[slot];                                                                                         \
    }                                                                                                              \
    VariableRef& name(int slot) {                                                                                  \
        const auto& self = *this;                                                                                  \
        return const_cast<VariableRef&>(self.name(slot));                                                          \
    }

/// Shows a DIY card on a card object and reads its header into the card's variables: type digit, subtype
/// number, species and ability. A bare picture is drawn and leaves the four variables as they were.
class ActionMyChangeDIYTEX : public ScriptAction {
public:
    TargetObject target;
    VariableRef myRGBcode;
    VariableRef type1, type2, npcC, ability;
    int ty2check = 0;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Draws the picture of a slot code on an object, without its header.
class ActionMyChangeDIYTEXturnICON : public ScriptAction {
public:
    TargetObject target;
    VariableRef myRGBcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Draws the picture of a text on an object.
class ActionMyPixelRGBcode : public ScriptAction {
public:
    ObjectSource target;
    TextSource myRGBcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Draws a slot's picture into a raw UI image's own texture. Not done without a texture or a whole picture.
class ActionMyChangeRawImageTEX : public ScriptAction {
public:
    ObjectRef RawimgOBJ;
    VariableRef myRGBcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Draws what a card's back shows: the back picture of a full DIY code, else its front picture.
class ActionMyChangeUraTEX : public ScriptAction {
public:
    ObjectSource target;
    TextSource myRGBcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Reads the picture an object shows back into a picture code.
class ActionMyDIYTEX2CODE : public ScriptAction {
public:
    TargetObject target;
    VariableRef mycode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts the picture of built-in card 1 to 255, read out of the card atlas that an object shows, on the
/// clipboard, and into `COPYcodeTemp` when it is bound.
class ActionMyDIYTEX2CopyBuffer : public ScriptAction {
public:
    TargetObject target;
    NumberSource mypawo;
    VariableRef COPYcodeTemp;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts a DIY slot's picture on the clipboard and into `copycode`. Not done for a number that names no DIY card
/// or a slot without a whole picture.
class ActionMyDIYcode2CopyBuffer : public ScriptAction {
public:
    NumberSource DIYpawo;
    std::vector<VariableRef> diycode;  // by slot index
    VariableRef copycode;
    std::string DIYcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts a DIY slot's back picture on the clipboard and into `copycode`. Not done for a number that names no DIY
/// card or a slot without a back picture.
class ActionCopyDIYsticker2ToCopyBuffer : public ScriptAction {
public:
    NumberSource DIYpawo;
    std::vector<VariableRef> diycode;
    VariableRef copycode;
    std::string DIYcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Whether the clipboard holds a picture that the painter would take.
class ConditionCopyBufferHEXColor : public ScriptCondition {
public:
    std::string copytext, checktext;
    bool Test(ObjectRef target) override;
};

/// Whether two codes hold the same picture (letter case counts). Two texts without whole pictures are neither
/// equal nor unequal.
class ConditionDIYcodeEqualDIYcode : public ScriptCondition {
public:
    VariableRef DIYcode_A, DIYcode_B;
    bool Test(ObjectRef target) override;
};

class ConditionDIYcodeUnEqualDIYcode : public ScriptCondition {
public:
    VariableRef DIYcode_A, DIYcode_B;
    bool Test(ObjectRef target) override;
};

/// Gives a slot's picture its card header, with a fresh ability digit, and keeps the chosen species.
class ActionMyDIYcodeAddType : public ScriptAction {
public:
    NumberSource checkpawo;
    TextSource Typecode, Speciescode;
    std::vector<VariableRef> diycode;  // by slot index
    VariableRef mySpecies;
    std::string typeText, speciesText, slotText;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Gives a slot's card the back picture of another code: the slot's first 1540 characters, then the first 1536
/// of `uraCODE`, into the slot and into `myCODE`.
class ActionMyDIYcodeAdd2 : public ScriptAction {
public:
    NumberSource DIYpawo;
    TextSource uraCODE;
    FELUMORA_SLOT_FIELDS(VarDIY_, slotVariable)
    VariableRef myCODE;
    std::string slotText, backText;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Puts a saved header and back picture back behind a slot's new picture.
class ActionCopyTempDIYtype : public ScriptAction {
public:
    NumberSource DIYpawo;
    FELUMORA_SLOT_FIELDS(DIY_, slotVariable)
    FELUMORA_SLOT_FIELDS(TempDIY_, savedVariable)
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Makes a slot hold only a picture: the first 1536 characters of `CODEcopyTemp`.
class ActionDIYcodeRefresh : public ScriptAction {
public:
    NumberSource pawo;
    VariableRef CODEcopyTemp;
    FELUMORA_SLOT_FIELDS(diycode_, slotVariable)
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// The picture of a code into a text variable.
class ActionCode1536ToString : public ScriptAction {
public:
    TextSource myCODE;
    VariableRef imgcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// What a code's card back shows into a text variable: its back picture, else its picture.
class ActionCode3076ToString : public ScriptAction {
public:
    TextSource myCODE;
    VariableRef imgcode;
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Before an online battle, copies the code of every DIY card of the deck into its online sync variable.
/// Not done when the deck list is missing or does not hold numbers.
class ActionMyDIYcodeGoOL : public ScriptAction {
public:
    ListVariableRef list;
    FELUMORA_SLOT_FIELDS(DIYcode_, slotVariable)
    FELUMORA_SLOT_FIELDS(OLSyncCODE_, syncVariable)
    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

}  // namespace felumora::diy
