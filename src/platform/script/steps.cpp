/*
 * Carries out the steps that wait, switch objects or start lists, reading their sources against
 * the target when the step runs.
 */
#include "platform/script/steps.h"

#include "platform/engine/engine.h"

namespace felumora {

FrameRoutine ActionWait::RunOverFrames(ObjectRef target, ActionList&, int) {
    co_await seconds(seconds_.get(engine(), target));
    co_yield 0;
}

bool ActionSetActive::RunInstant(ObjectRef target, ActionList&, int) {
    if (Object* object = target_.resolve(engine(), target).get()) object->setActive(active_.get(engine(), target));
    return true;
}

bool ActionRunList::RunInstant(ObjectRef target, ActionList&, int) {
    // Starts nothing for a waiting step, because RunOverFrames starts the list itself and would
    // run it twice.
    if (!list_ || wait_) return false;
    list_->Run(target, {});
    return true;
}

FrameRoutine ActionRunList::RunOverFrames(ObjectRef target, ActionList&, int) {
    if (list_) {
        list_->Run(target, {});
        while (list_->running()) co_await nextFrame();
    }
    co_yield 0;
}

}  // namespace felumora
