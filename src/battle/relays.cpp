/*
 * Connects named animation events to action lists: awake registers one callback per event name,
 * and each callback runs its own numbered list through the shared relay function. The events share
 * no state here, so they may come in any order once awake has run.
 */
#include "battle/relays.h"

namespace felumora::battle {
namespace {

// The list runs with the relay's own object as its target. A list left null turns its event into a
// no-op, so a scene need not fill them all.
void relay(Component& relay, ActionList* list) {
    if (list) list->Run(relay.objectRef(), {});
}

}  // namespace

void AnimationEventTrigger::DIE() {
    relay(*this, actions1);
}
void AnimationEventTrigger::SLP() {
    relay(*this, actions2);
}
void AnimationEventTrigger::BOOM() {
    relay(*this, actions3);
}
void AnimationEventTrigger::XSEE() {
    relay(*this, actions4);
}
void AnimationEventTrigger::OSEE() {
    relay(*this, actions5);
}
void AnimationEventTrigger::XESPFX() {
    relay(*this, actions6);
}
void AnimationEventTrigger::XBRX() {
    relay(*this, actions7);
}
void AnimationEventTrigger::DIEMST() {
    relay(*this, actions8);
}
void AnimationEventTrigger::SLPesp() {
    relay(*this, actions9);
}

// Each callback captures this, so a registration serves only the instance that made it.
void AnimationEventTrigger::awake() {
    method("DIE", [this] { DIE(); });
    method("SLP", [this] { SLP(); });
    method("BOOM", [this] { BOOM(); });
    method("XSEE", [this] { XSEE(); });
    method("OSEE", [this] { OSEE(); });
    method("XESPFX", [this] { XESPFX(); });
    method("XBRX", [this] { XBRX(); });
    method("DIEMST", [this] { DIEMST(); });
    method("SLPesp", [this] { SLPesp(); });
}

void AnimationEventTrigger_longcat::LONGCATOFF() {
    relay(*this, actions1);
}
void AnimationEventTrigger_longcat::LONGCATBIG() {
    relay(*this, actions2);
}
void AnimationEventTrigger_longcat::LONGCATBIGX() {
    relay(*this, actions3);
}
void AnimationEventTrigger_longcat::sync() {
    relay(*this, actions4);
}

void AnimationEventTrigger_longcat::awake() {
    method("LONGCATOFF", [this] { LONGCATOFF(); });
    method("LONGCATBIG", [this] { LONGCATBIG(); });
    method("LONGCATBIGX", [this] { LONGCATBIGX(); });
    method("sync", [this] { sync(); });
}

}  // namespace felumora::battle
