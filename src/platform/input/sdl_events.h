#pragma once

#include <map>
#include <vector>

#include "platform/input/event.h"

union SDL_Event;
struct _SDL_GameController;

namespace felumora::input {

/// Turns the window's events into the game's own, and opens each game controller as it is plugged in and
/// closes it when it is pulled out. Needs SDL's game-controller part started only for the controllers.
class SdlEvents {
public:
    SdlEvents(int windowWidth, int windowHeight);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    /// The game's events for one of SDL's: a mouse button gives a key and a pointer event, most give one,
    /// and the events that the game does not use give none.
    std::vector<Event> translate(const SDL_Event& event);

private:
    glm::vec2 mousePosition(int x, int y) const;
    glm::vec2 fingerPosition(float x, float y) const;
    std::vector<Event> controllerAdded(int deviceIndex);
    std::vector<Event> controllerRemoved(int controller);

    int width_, height_;
    std::map<int, _SDL_GameController*> controllers_;
};

/// Our key for one of SDL's key codes; KeyCode::none for keys that the game does not know.
KeyCode keyCodeFor(int sdlKey);

}  // namespace felumora::input
