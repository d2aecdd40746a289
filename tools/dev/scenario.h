#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace felumora::dev {

/// A place to point at: an object by name or "/"-path, or a point on the 360 x 780 canvas.
struct Place {
    std::string object;
    std::optional<glm::vec2> point;
};

/// Something that a scenario waits for or insists on.
struct Condition {
    enum class Kind { variable, stored, shown, hidden, text, scene, position, pixel, saved } kind = Kind::shown;
    std::string name;
    std::string comparison;  // for variables and positions: == != < <= > >=; for texts: is, has; for pixels: is, not
    char axis = 'x';         // for positions
    glm::ivec2 pixel{0, 0};  // for pixels: the column and the row from the bottom
    std::string value;
    bool quoted = false;  // the value was written in quotes, so it is a text
};

struct Step {
    enum class Kind {
        set,
        window,
        press,
        key,
        tap,
        hold,
        drag,
        rub,
        type,
        wait,
        until,
        expect,
        shot,
        battle,
        walk,
        chase,
        view
    } kind;
    int line = 0;
    std::filesystem::path source;  // the included file the step comes from; empty for the scenario's own
    std::string name;              // the button, key, variable or picture
    int level = 7;                 // for battle: the computer level whose moves the hand plays
    std::string side;              // for walk: below, above, left or right of the marker, or empty for on it
    std::string value;             // what set writes, what type types
    bool quoted = false;           // set writes a quoted value as a text, even when it reads as a number
    float seconds = 0;             // how long to hold, drag, wait, or at most wait until
    Place from, to;
    Condition condition;
};

/// A parsed scenario. Throws StartError ("file:line: what") on a line it cannot read.
struct Scenario {
    std::filesystem::path file;
    std::vector<Step> steps;
    glm::ivec2 window{360, 780};  // the window's size in pixels
};

Scenario parseScenario(const std::string& text, const std::filesystem::path& file);
Scenario loadScenario(const std::filesystem::path& file);

}  // namespace felumora::dev
