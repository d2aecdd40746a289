#pragma once

#include "platform/engine/engine.h"

namespace felumora {
class GameButtonEvent;
}

namespace felumora::scene {

/// The story's flags and counters, each a global of the field's own name, most of them kept in the save.
void declareStoryVariables(Engine& engine);

/// Points the story director's references at those globals.
void wireStoryVariables(GameButtonEvent& story);

}  // namespace felumora::scene
