#pragma once

#include "platform/script/action.h"

namespace felumora::battle {

/// Passes the card animations' events on to scene lists: a clip calls a method by its name, and the method
/// runs its list on the relay's own object. The names are what the clips call, so they stay as they are.
class AnimationEventTrigger : public Component {
public:
    FELUMORA_COPYABLE(AnimationEventTrigger)

    ActionList* actions1 = nullptr;
    ActionList* actions2 = nullptr;
    ActionList* actions3 = nullptr;
    ActionList* actions4 = nullptr;
    ActionList* actions5 = nullptr;
    ActionList* actions6 = nullptr;
    ActionList* actions7 = nullptr;
    ActionList* actions8 = nullptr;
    ActionList* actions9 = nullptr;

    void DIE();
    void SLP();
    void BOOM();
    void XSEE();
    void OSEE();
    void XESPFX();
    void XBRX();
    void DIEMST();
    void SLPesp();

    void awake() override;
};

/// The same relay for the long cat's own animations.
class AnimationEventTrigger_longcat : public Component {
public:
    FELUMORA_COPYABLE(AnimationEventTrigger_longcat)

    ActionList* actions1 = nullptr;
    ActionList* actions2 = nullptr;
    ActionList* actions3 = nullptr;
    ActionList* actions4 = nullptr;

    void LONGCATOFF();
    void LONGCATBIG();
    void LONGCATBIGX();
    void sync();

    void awake() override;
};

}  // namespace felumora::battle
