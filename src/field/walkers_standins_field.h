#pragma once

#include "platform/engine/component.h"

namespace felumora {

// Stand-ins for the NPC and stray-cat walkers: only the settings that the town manager hands them when it
// puts one on the map. The walkers themselves replace these.

/// An NPC that wanders the town.
class NPC : public Component {
public:
    bool stopchallenge = false;  // no sight challenge while true
};

/// A stray cat that wanders the town in the coat it was given.
class NORAneko : public Component {
public:
    int nekoCODE = 0;  // the coat pattern, 101 to 131
    bool isFat = false;
    float speed = 3;      // units a second
    float waitmin = 0.5;  // shortest pause, in seconds
};

}  // namespace felumora
