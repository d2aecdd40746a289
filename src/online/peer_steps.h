#pragma once

#include <array>
#include <string>

#include "online/online_room.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

namespace felumora {

/// Whose turn it is, online, told by the parity of a peer's score: even passes, and so does a room without
/// that peer; offline never.
class ConditionEvenNumberOL : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
    TargetPeer target;
};

/// Odd turn parity; offline or without the peer it fails.
class ConditionOddNumberOL : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
    TargetPeer target;
};

/// A peer's whole-number property is even (0 when it has none); offline it fails.
class ConditionPropertyEvenNumber : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
    TargetPeer target;
    std::string PropertycheckEven;
};

/// A peer's whole-number property is odd; offline it fails.
class ConditionPropertyOddNumber : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
    TargetPeer target;
    std::string PropertycheckOdd;
};

/// True when the object is the table card in the slot whose slot code (11 to 16, 21 to 26) a peer's property
/// holds.
class Condition12PlayerProperty : public ScriptCondition {
public:
    bool Test(ObjectRef invoker) override;

    TargetObject checkproperty12card;
    TargetPeer target;
    std::string property12Name;
    std::array<TargetObject, 6> cards_1;  // cards_11 to cards_16
    std::array<TargetObject, 6> cards_2;  // cards_21 to cards_26
};

/// What a text that comes from the other player may be, so that nothing else reaches the game's variables.
enum class PeerText {
    Any,
    /// A player's name as the name field lets it be typed: letters of any script and the kana and CJK
    /// ideographs, weighing at most 10 (1 for A to Z, 2 for every other letter).
    Name,
    /// A DIY picture, card code or full DIY code: 1536, 1540 or 3076 characters whose pictures are
    /// hexadecimal and whose card header is letters and digits.
    Picture,
};
bool acceptable(PeerText kind, const std::string& text);

/// What a whole number from the other player may be.
enum class PeerNumber {
    Any,
    /// A friend card's number: 1 to 255 or a DIY card, 1001 to 1016.
    CardNumber,
};
bool acceptable(PeerNumber kind, int value);

/// Copies a peer's text property into a variable, when it is a text of the kind expected.
class ActionPlayerProperty2String : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    TargetPeer Property2StringPlayer;
    std::string Property2StringName;
    VariableRef GOthisString;
    PeerText Property2StringKind = PeerText::Any;
};

/// Copies a peer's whole-number property into a variable, when it is a number of the kind expected.
class ActionPlayerProperty2Value : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    TargetPeer Property2ValuePlayer;
    std::string Property2ValueName;
    VariableRef GOthisINT;
    PeerNumber Property2ValueKind = PeerNumber::Any;
};

/// Runs a list on the acting side only: online only on the side named, offline always the local list.
class ActionExecuteActionOLmyturn : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    TargetObject obj;
    BoolSource OL_check;
    BoolSource P2_check;
    int OL_Who = 1;
    ActionList* OL_exact = nullptr;
    ActionList* local_exact = nullptr;
};

}  // namespace felumora
