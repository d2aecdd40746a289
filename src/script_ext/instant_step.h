#pragma once

#include "platform/script/action.h"

namespace felumora {

/// A step that does its work at once and reports done: most of the generic steps are this.
class InstantStep : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList&, int) final {
        run(target);
        return true;
    }

protected:
    virtual void run(ObjectRef invoker) = 0;
};

}  // namespace felumora
