#pragma once

#include <functional>
#include <utility>

#include "platform/engine/object.h"
#include "platform/script/action.h"
#include "platform/script/steps.h"

namespace felumora::scene {

/// A list of one step that calls the body: how the scene hands a story step, an answer or a button to its code.
inline ActionList& callList(Object& owner, std::function<void()> body) {
    auto& list = owner.add<ActionList>();
    list.add<ActionCall>(std::move(body));
    return list;
}

}  // namespace felumora::scene
