#pragma once

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"

// Small helpers for the town manager's lists of scene objects. Rosters are scene data and may be short or hold
// removed objects; these read such an entry as nothing.
namespace felumora::town {

inline bool active(ObjectRef object) {
    return object && object->activeInHierarchy();
}

inline bool holds(const std::vector<ObjectRef>& objects, ObjectRef object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

/// The entry at a slot, or nothing past the roster's end.
inline ObjectRef slot(const std::vector<ObjectRef>& objects, int index) {
    return validIndex(objects, index) ? objects[index] : ObjectRef{};
}

inline void show(ObjectRef object, bool shown) {
    if (Object* one = object.get()) one->setActive(shown);
}

}  // namespace felumora::town
