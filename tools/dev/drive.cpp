/*
 * Plays a scenario against the game without a window. Driver owns an Engine and a headless
 * Runtime; play writes the variables, loads the first scene and hands each step to run, which
 * injects key, pointer or text events and advances time through frames. The larger steps walk,
 * chase and battle read the live scene, choose what to do and use the same injected input.
 * Conditions are read by holds. A step that cannot be done throws StartError with its file and
 * line, which ends the scenario.
 */
#include "tools/dev/drive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "common/files.h"
#include "common/number_text.h"
#include "field/cat_walker.h"
#include "field/npc_walker.h"
#include "field/odds_and_ends.h"
#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/image_files.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/script/condition.h"
#include "platform/script/save.h"
#include "platform/script/variables.h"
#include "platform/ui/graphics.h"
#include "scene/battle_board.h"
#include "scene/scenes.h"
#include "scene/town.h"
#include "tools/dev/locate.h"

namespace felumora::dev {
namespace {

// Time in a scenario is game time in fixed steps, however long the computer takes: one second is
// 60 frames.
constexpr float frameTime = 1.0f / 60;

// The table is searched before the single-character rule, and case matters there: "O" is the pad
// button on the z key, while "o" falls through to the letter key o.
std::optional<input::KeyCode> keyNamed(const std::string& name) {
    using input::KeyCode;
    static const std::pair<const char*, KeyCode> names[] = {
        {"up", KeyCode::up},
        {"down", KeyCode::down},
        {"left", KeyCode::left},
        {"right", KeyCode::right},
        {"enter", KeyCode::enter},
        {"return", KeyCode::enter},
        {"escape", KeyCode::escape},
        {"space", KeyCode::space},
        {"tab", KeyCode::tab},
        {"backspace", KeyCode::backspace},
        {"shift", KeyCode::leftShift},
        // The pad's buttons, by the keys that press them.
        {"O", KeyCode::z},
        {"triangle", KeyCode::x},
        {"start", KeyCode::tab},
        {"select", KeyCode::leftShift},
    };
    for (auto [known, key] : names)
        if (name == known) return key;
    // The cast relies on KeyCode giving letters and digits their lower-case character values.
    // Going through unsigned char keeps isalnum and tolower defined for characters outside ASCII.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(name[0])));
    return std::nullopt;
}

Comparison comparisonNamed(const std::string& name) {
    static const std::pair<const char*, Comparison> kinds[] = {
        {"==", Comparison::Equal},       {"!=", Comparison::NotEqual}, {"<", Comparison::Less},
        {"<=", Comparison::LessOrEqual}, {">", Comparison::Greater},   {">=", Comparison::GreaterOrEqual}};
    for (auto [known, comparison] : kinds)
        if (name == known) return comparison;
    return Comparison::Equal;
}

// The form of std::equal with both ends also compares the lengths, so a text that merely begins
// like the other is not equal.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

/// The colour that an object's picture shows at a pixel, as six upper-case digits: the texture of its raw image,
/// else the sprite of its image (counted from the sprite's lower-left pixel), else its renderer's. Nothing without
/// a picture or outside it.
std::optional<std::string> pixelOf(const Object& object, glm::ivec2 at) {
    const render::Texture* texture = nullptr;
    if (const auto* image = object.get<ui::RawImage>()) texture = image->texture.get();
    if (const auto* image = object.get<ui::Image>(); !texture && image && image->sprite && image->sprite->texture) {
        const Sprite& sprite = *image->sprite;
        // Checked against the sprite before the offset is added: in a texture shared by several
        // sprites, a pixel past this sprite's edge would otherwise be read from its neighbour.
        if (at.x >= sprite.size.x || at.y >= sprite.size.y) return std::nullopt;
        texture = sprite.texture.get();
        // From sprite pixels to texture pixels: with uvMin.x at 0.25 in a texture 64 wide the
        // sprite starts at column 16, so its column 3 is the texture's 19.
        at += glm::ivec2(static_cast<int>(std::lround(sprite.uvMin.x * texture->width())),
                         static_cast<int>(std::lround(sprite.uvMin.y * texture->height())));
    }
    if (const auto* renderer = object.get<Renderer>(); !texture && renderer && renderer->drawMaterial())
        texture = renderer->drawMaterial()->mainTexture().get();
    if (!texture || at.x >= texture->width() || at.y >= texture->height()) return std::nullopt;
    const Pixel p = texture->pixel(at.x, at.y);
    return fmt::format("{:02X}{:02X}{:02X}", p.r, p.g, p.b);
}

class Driver {
public:
    Driver(const Scenario& scenario, const DriveOptions& options)
        : scenario_(scenario), options_(options), runtime_(engine_, runtimeOptions(options, scenario)) {
        scene::prepare(engine_);
        scene::addScenes(engine_);
    }

    DriveResult play() {
        bool started = false;
        if (options_.language) write("Language", std::to_string(*options_.language), false, 0);
        for (const Step& step : scenario_.steps) {
            // The scene is loaded at the first step that is not a set, so its start already sees
            // the variables. A scenario of nothing but sets gets its scene after the loop.
            if (!started && step.kind != Step::Kind::set) {
                engine_.loadScene(0);
                started = true;
            }
            run(step);
            ++result_.steps;
        }
        if (!started) engine_.loadScene(0);
        return result_;
    }

private:
    // Static because it runs in the constructor's initialiser list, before runtime_ exists; it
    // uses nothing but its arguments.
    static RuntimeOptions runtimeOptions(const DriveOptions& options, const Scenario& scenario) {
        RuntimeOptions runtime;
        runtime.headless = true;
        runtime.windowSize = scenario.window;
        runtime.device.handheld = options.handheld;
        runtime.device.dataDir = options.dataDir;
        return runtime;
    }

    // A step read from an included file carries that file as its source. An empty source means the
    // scenario itself.
    [[noreturn]] void fail(const Step& step, const std::string& what) const {
        throw StartError(step.source.empty() ? scenario_.file : step.source, step.line, what);
    }

    void frames(float seconds) {
        // Rounds up to whole frames and runs at least one. The small amount taken off stops float
        // error from adding a frame: 0.1 seconds is 6 frames even if the division gives slightly
        // more than 6.
        const int count = std::max(1, static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
        for (int i = 0; i < count; ++i) {
            runtime_.step(frameTime);
            ++result_.frames;
        }
    }

    // Looks for a global variable first and for a list second. For a list the text replaces the
    // whole content: "1,2,32" leaves three numbers, and an empty text leaves none.
    void write(const std::string& name, const std::string& text, bool quoted, int line) {
        Variable* variable = engine_.variables().global(name);
        if (ListVariable* list = variable ? nullptr : engine_.variables().list(name)) {
            // A list takes numbers separated by commas.
            list->clear();
            std::istringstream items(text);
            for (std::string item; std::getline(items, item, ',');) {
                const auto x = parseFloat(item);
                if (!x) throw StartError(scenario_.file, line, "\"" + item + "\" is not a number for a list");
                list->Insert(Value(*x), ListPosition::Last);
            }
            return;
        }
        if (!variable) throw StartError(scenario_.file, line, "there is no variable \"" + name + "\"");
        // Quotes keep a value as text: BadgesCODE "11111111" stays a string of eight characters,
        // where the bare digits would become a number. Unquoted, true and false come first, then
        // numbers, and anything else is text.
        if (quoted)
            variable->write(Value(text));
        else if (text == "true" || text == "false")
            variable->write(Value(text == "true"));
        else if (auto x = parseFloat(text))
            variable->write(Value(*x));
        else
            variable->write(Value(text));
    }

    // Points in a scenario are on the canvas, while pointer events are in window coordinates, so
    // both a given point and an object's place pass through the letterbox here.
    glm::vec2 windowPoint(const Step& step, const Place& place) {
        std::optional<glm::vec2> canvas = place.point;
        if (!canvas) {
            const ObjectRef object = engine_.scene().find(place.object);
            if (!object) fail(step, "no object \"" + place.object + "\" is shown");
            canvas = locateOnCanvas(engine_, object);
            if (!canvas) fail(step, "\"" + place.object + "\" is not on the screen");
        }
        return runtime_.painter().letterbox().toWindow(*canvas);
    }

    // A tap, a drag over a number of moves and a stroke of three back-and-forths, at window points.
    void tapAt(glm::vec2 at) {
        // Each phase gets a frame of its own, so the game sees the pointer arrive, go down and
        // come up one after the other and not all within one update.
        pointer(input::PointerPhase::move, at);
        frames(frameTime);
        pointer(input::PointerPhase::down, at);
        frames(frameTime);
        pointer(input::PointerPhase::up, at);
        frames(frameTime);
    }

    void dragAt(glm::vec2 from, glm::vec2 to, int moves) {
        pointer(input::PointerPhase::move, from);
        frames(frameTime);
        pointer(input::PointerPhase::down, from);
        frames(frameTime);
        for (int i = 1; i <= moves; ++i) {
            // Equal parts of the way; the last move, at i == moves, lands on the target itself, so
            // the release happens where the pointer already is.
            pointer(input::PointerPhase::move, from + (to - from) * (float(i) / moves));
            frames(frameTime);
        }
        pointer(input::PointerPhase::up, to);
        frames(frameTime);
    }

    void rubAt(glm::vec2 at, int moves) {
        // The difference of two converted points gives 24 canvas units as a window distance,
        // without the letterbox's offset.
        const glm::vec2 reach =
            runtime_.painter().letterbox().toWindow({24, 0}) - runtime_.painter().letterbox().toWindow({0, 0});
        pointer(input::PointerPhase::move, at);
        frames(frameTime);
        pointer(input::PointerPhase::down, at);
        frames(frameTime);
        for (int i = 1; i <= moves; ++i) {
            // Three full sine waves that end where they began. With 12 moves each wave has four:
            // 24 units to one side, back, 24 to the other side, back.
            pointer(input::PointerPhase::move, at + reach * std::sin(6.2831853f * 3 * float(i) / moves));
            frames(frameTime);
        }
        pointer(input::PointerPhase::up, at);
        frames(frameTime);
    }

    glm::vec2 onWindow(glm::vec2 canvas) { return runtime_.painter().letterbox().toWindow(canvas); }

    void tapObject(const Step& step, const ObjectRef& object) {
        const auto canvas = object ? locateOnCanvas(engine_, object) : std::nullopt;
        if (!canvas) fail(step, "a button of the board is not on the screen");
        tapAt(onWindow(*canvas));
    }

    /// Points the camera at the whole of a place over the whole canvas, with the console, its pad and the studio's
    /// button put away and the camera no longer following the player: a picture of the place as it is now.
    void view(const Step& step) {
        const ObjectRef townObject = engine_.scene().find("Town");
        auto* town = townObject ? townObject->get<scene::Town>() : nullptr;
        Object* camera = engine_.scene().find("Main Camera").get();
        if (!town || !camera || !camera->get<Camera>()) fail(step, "there is no town to look at");
        const auto place = std::find_if(town->places.begin(), town->places.end(),
                                        [&](const scene::Place& p) { return p.map.name == step.name; });
        if (place == town->places.end()) fail(step, "the town has no place \"" + step.name + "\"");
        // showOnly takes the place's index, which is the iterator's distance from the start of the
        // list.
        town->showOnly(int(place - town->places.begin()));
        for (const char* aside : {"Console", "StudioOpen"})
            if (Object* shown = engine_.scene().find(aside).get()) shown->setActive(false);
        // Left enabled, the follower could move the camera off the middle set below. Nothing is
        // put back afterwards, so later steps run with this camera and without the console.
        if (auto* follow = camera->get<FieldCamera>()) follow->setEnabled(false);
        auto& lens = *camera->get<Camera>();
        lens.rect = {0, 0, 1, 1};
        if (!scene::outdoors(place->info)) lens.background = {0.11f, 0.09f, 0.13f, 1};
        const glm::vec2 size(place->map.width, place->map.height);
        const glm::vec4 area = runtime_.painter().letterbox().area();
        const float aspect = area.z / area.w;
        // orthographicSize is half the height in view, so the larger of the two needs makes the
        // whole map fit. At an aspect of 0.5, a map 20 wide and 30 high needs 15 for its height
        // and 20 for its width, and gets 20.
        lens.orthographicSize = std::max(size.y / 2, size.x / 2 / aspect);
        const glm::vec2 middle = place->origin + size / 2.0f;
        camera->local.position = {middle.x, middle.y, camera->local.position.z};
        frames(frameTime * 2);
    }

    /// Walks the player by the arrow keys to a marker of the place it is in, or beside it facing it, along the
    /// shortest way over the map's open cells. Ends early when a door takes the player elsewhere.
    void walk(const Step& step) {
        const ObjectRef townObject = engine_.scene().find("Town");
        auto* town = townObject ? townObject->get<scene::Town>() : nullptr;
        Object* player = engine_.scene().find("Player").get();
        if (!town || !player) fail(step, "there is no town to walk in");
        const scene::Place& place = town->here();
        const auto* marker = place.map.marker(step.name);
        if (!marker) fail(step, "the place " + place.map.name + " has no marker \"" + step.name + "\"");
        walkTo(step, marker->cell, step.side, step.seconds, false);
    }

    /// Walks towards the nearest shown picture whose name begins with the step's name, in the place the player is
    /// in, and plans the way again after each straight run, since the object may move: a stray cat. Waits for
    /// one to come out when there is none, and ends as soon as the message window opens.
    void chase(const Step& step) {
        const ObjectRef townObject = engine_.scene().find("Town");
        auto* town = townObject ? townObject->get<scene::Town>() : nullptr;
        Object* player = engine_.scene().find("Player").get();
        if (!town || !player) fail(step, "there is no town to walk in");
        const auto windowOpen = [&] {
            const ObjectRef window = engine_.scene().find("msgOBJ");
            return window && window->activeInHierarchy();
        };
        // Game seconds used so far over all runs and waits. walkTo is given what remains, so the
        // step keeps to a single limit.
        float spent = 0;
        while (!windowOpen()) {
            if (spent > step.seconds) fail(step, fmt::format("met no {} within {} s", step.name, step.seconds));
            const scene::Place& place = town->here();
            const glm::vec2 at(player->position());
            ObjectRef nearest;
            float best = 1e9f;
            for (const ObjectRef& object : engine_.scene().all())
                if (object->name().starts_with(step.name) && object->activeInHierarchy() &&
                    object->get<SpriteRenderer>()) {
                    const glm::vec2 there(object->position());
                    const glm::vec2 local = there - place.origin;
                    // Objects of other places are in the same scene; one outside this map's
                    // rectangle cannot be reached from here.
                    if (local.x < 0 || local.y < 0 || local.x >= place.map.width || local.y >= place.map.height)
                        continue;
                    if (glm::distance(there, at) < best) best = glm::distance(there, at), nearest = object;
                }
            if (!nearest) {
                frames(0.25f);
                spent += 0.25f;
                continue;
            }
            const glm::vec2 local = glm::vec2(nearest->position()) - place.origin;
            const float walked = walkTo(step, glm::ivec2(int(std::floor(local.x)), int(std::floor(local.y))), "",
                                        step.seconds - spent, true);
            if (walked <= 0) frames(frameTime);  // on its cell already: time goes on until the touch
            // Charges at least one frame per round, so that the time limit is still reached when
            // walkTo reports no time.
            spent += std::max(walked, frameTime);
        }
    }

    /// Walks the player to a cell of the place it is in, or beside it facing it, and returns the seconds spent. With
    /// `oneRun` only the first straight run is walked.
    float walkTo(const Step& step, glm::ivec2 cell, const std::string& side, float seconds, bool oneRun) {
        // Used without a null check, as are the player's uses below: walk and chase have made sure
        // of both before calling.
        const ObjectRef townObject = engine_.scene().find("Town");
        auto* town = townObject->get<scene::Town>();
        Object* player = engine_.scene().find("Player").get();
        const scene::Place& place = town->here();
        const int placeIndex = town->current;
        glm::ivec2 goal = cell, facing{0, 0};
        // facing points from the standing cell to the marker, with y growing upwards. For a marker
        // at (5, 7) and side "below" it is (0, 1), so the goal becomes (5, 6). Without a side the
        // goal is the marker's own cell.
        if (side == "below") facing = {0, 1};
        if (side == "above") facing = {0, -1};
        if (side == "left") facing = {1, 0};
        if (side == "right") facing = {-1, 0};
        goal -= facing;
        const auto cellOf = [&] {
            const glm::vec2 at = glm::vec2(player->position()) - place.origin;
            return glm::ivec2(int(std::floor(at.x)), int(std::floor(at.y)));
        };
        // The shortest way over open cells; the goal itself may be a door.
        const auto& map = place.map;
        // For each cell the index of the cell it was reached from, or -1 if not reached yet. The
        // start points to itself, which marks it as visited.
        std::vector<int> from(map.width * map.height, -1);
        const auto index = [&](glm::ivec2 c) { return c.y * map.width + c.x; };
        // The people of the place stand in the way as their bodies do.
        std::vector<bool> taken(map.width * map.height, false);
        for (const ObjectRef& object : engine_.scene().all())
            if (object->activeInHierarchy() && (object->get<NPC>() || object->get<NORAneko>())) {
                // A cell is judged 0.3 above the object's position: someone at a height of 4.8
                // within the place blocks row 5.
                const glm::vec2 at = glm::vec2(object->position()) - place.origin + glm::vec2(0, 0.3f);
                const glm::ivec2 c(int(std::floor(at.x)), int(std::floor(at.y)));
                if (c.x >= 0 && c.y >= 0 && c.x < map.width && c.y < map.height) taken[index(c)] = true;
            }
        // A stray that touches the player starts its encounter: a walk keeps a cell away from the strays where it
        // can, and plans again after each straight run while one is about.
        std::vector<bool> nearStray(map.width * map.height, false);
        std::vector<glm::vec2> strays;
        // A chase wants to touch the stray, so with oneRun no cells around strays are avoided and
        // the list stays empty.
        if (!oneRun)
            for (const ObjectRef& object : engine_.scene().all())
                if (object->activeInHierarchy() && object->get<NORAneko>()) {
                    const glm::vec2 at = glm::vec2(object->position()) - place.origin + glm::vec2(0, 0.3f);
                    strays.push_back(glm::vec2(object->position()));
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const glm::ivec2 c(int(std::floor(at.x)) + dx, int(std::floor(at.y)) + dy);
                            if (c.x >= 0 && c.y >= 0 && c.x < map.width && c.y < map.height) nearStray[index(c)] = true;
                        }
                }
        const glm::ivec2 start = cellOf();
        // Breadth-first search: cells are taken in the order they were found, so the first way to
        // reach the goal is a shortest one. The vector serves as the queue and is read by index
        // because it grows meanwhile.
        const auto plan = [&](bool avoid) {
            std::fill(from.begin(), from.end(), -1);
            std::vector<glm::ivec2> queue{start};
            from[index(start)] = index(start);
            for (std::size_t at = 0; at < queue.size() && from[index(goal)] < 0; ++at)
                for (glm::ivec2 d : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const glm::ivec2 next = queue[at] + d;
                    if (next.x < 0 || next.y < 0 || next.x >= map.width || next.y >= map.height) continue;
                    const bool blocked =
                        map.solid(next.x, next.y) || taken[index(next)] || (avoid && nearStray[index(next)]);
                    // The goal is let through even when blocked, since it may be a solid door cell
                    // or the cell of the stray being chased. Every other cell on the way must be
                    // open.
                    if (from[index(next)] >= 0 || (blocked && next != goal)) continue;
                    from[index(next)] = index(queue[at]);
                    queue.push_back(next);
                }
        };
        // Keeping away from strays is a preference: if that closes every way, a second search
        // ignores the cells around them. Walls and the cells people stand on still block it.
        plan(!strays.empty());
        if (from[index(goal)] < 0 && !strays.empty()) plan(false);
        if (from[index(goal)] < 0) {
            if (!oneRun) fail(step, "no way leads to " + step.name);
            frames(0.25f);  // a moving goal may stand where no way leads for a moment
            return 0.25f;
        }
        std::vector<glm::ivec2> way;
        // Follows the links back from the goal and then reverses them. The start is left out, so
        // way is empty when the player is already there. On a map 10 wide, index 23 is cell (3,
        // 2).
        for (int at = index(goal); at != index(start); at = from[at]) way.push_back({at % map.width, at / map.width});
        std::reverse(way.begin(), way.end());

        float waited = 0;
        // An open message window ends a run in a chase alone; an ordinary walk does not look at
        // it.
        const auto windowShown = [&] {
            const ObjectRef window = engine_.scene().find("msgOBJ");
            return oneRun && window && window->activeInHierarchy();
        };
        // A stray cat or a walker may stand in the way for a while; a player held back for a second goes round.
        bool stalled = false;
        // Holds one key until the target is reached, the place changes, a warp begins, the window
        // opens in a chase, or the player is stuck. The key is released on each way out, also
        // before fail throws.
        const auto hold = [&](input::KeyCode key, const std::function<bool()>& arrived) {
            runtime_.inject(input::KeyEvent{key, true});
            glm::vec2 last(player->position());
            float still = 0;
            while (!arrived() && town->current == placeIndex && !town->warping() && !windowShown()) {
                frames(frameTime);
                const glm::vec2 now(player->position());
                // Sums the time during which the player moves less than 0.01 per frame; one real
                // movement sets it back to 0. More than a second of it ends the run and makes the
                // loop below plan again.
                still = glm::distance(now, last) < 0.01f ? still + frameTime : 0;
                last = now;
                if (!oneRun && still > 1) {
                    stalled = true;
                    break;
                }
                // waited adds up over all runs of this call, so the limit is for the whole walk
                // and not for each straight part.
                if ((waited += frameTime) > seconds) {
                    runtime_.inject(input::KeyEvent{key, false});
                    const glm::vec2 now = glm::vec2(player->position()) - place.origin;
                    fail(step, fmt::format("did not reach {} within {} s: stuck at ({:.2f}, {:.2f}) on the way to cell "
                                           "({}, {})",
                                           step.name, seconds, now.x, now.y, goal.x, goal.y));
                }
            }
            runtime_.inject(input::KeyEvent{key, false});
            frames(frameTime);
        };
        // Straight runs of the way, each held until the player's middle reaches the run's last cell.
        for (std::size_t at = 0; at < way.size() && town->current == placeIndex && !town->warping();) {
            const glm::ivec2 d = way[at] - (at == 0 ? start : way[at - 1]);
            // Extends the run while the direction stays the same: from (0, 0), the way (1, 0), (2,
            // 0), (2, 1) becomes a run right to (2, 0) and a run up to (2, 1).
            std::size_t end = at;
            while (end + 1 < way.size() && way[end + 1] - way[end] == d) ++end;
            const glm::vec2 target = place.origin + glm::vec2(way[end]) + glm::vec2(0.5f);
            const auto key = d.x > 0   ? input::KeyCode::right
                             : d.x < 0 ? input::KeyCode::left
                             : d.y > 0 ? input::KeyCode::up
                                       : input::KeyCode::down;
            hold(key, [&] {
                const glm::vec2 now(player->position());
                // Multiplying by the direction lets one comparison serve both ways, and the run
                // ends 0.05 early. Going left to 3.5, a player at 3.54 gives -0.04, which counts
                // as arrived.
                return d.x != 0 ? (now.x - target.x) * float(d.x) > -0.05f : (now.y - target.y) * float(d.y) > -0.05f;
            });
            at = end + 1;
            // The extra frame is the one that hold runs after releasing the key, which waited does
            // not include.
            if (oneRun) return waited + frameTime;
            const glm::vec2 here(player->position());
            // Compares with where the strays stood when this way was planned. If one was within 4
            // units and part of the way remains, the rest is planned again from the current cell
            // with the time that is left.
            const bool strayAbout = std::any_of(strays.begin(), strays.end(),
                                                [&](glm::vec2 stray) { return glm::distance(stray, here) < 4; });
            if (stalled || (strayAbout && at < way.size() && town->current == placeIndex && !town->warping()))
                return waited + walkTo(step, cell, side, seconds - waited, oneRun);
        }
        // Left out when a door has taken the player to another place, where the one to be faced is
        // not there.
        if (facing != glm::ivec2{0, 0} && town->current == placeIndex) {
            const auto key = facing.x > 0   ? input::KeyCode::right
                             : facing.x < 0 ? input::KeyCode::left
                             : facing.y > 0 ? input::KeyCode::up
                                            : input::KeyCode::down;
            // Against the one faced, a short push only turns the player.
            runtime_.inject(input::KeyEvent{key, true});
            frames(0.15f);
            runtime_.inject(input::KeyEvent{key, false});
            frames(frameTime);
        }
        return waited;
    }

    /// Plays the hand's side of the battle on the board by the pointer, each move the one that the computer
    /// of the step's level would choose, until the battle is over.
    void playBattle(const Step& step) {
        using scene::BattleBoard;
        const ObjectRef battle = engine_.scene().find("Battle");
        auto* board = battle ? battle->get<BattleBoard>() : nullptr;
        if (!board || !board->running()) fail(step, "no battle is on the board");
        sim::Opponent hand(step.level, 7);
        float waited = 0;
        // The limit counts the time spent in wait; the frames of the drags, strokes and taps
        // themselves are not added.
        const auto wait = [&](float seconds) {
            frames(seconds);
            waited += seconds;
            if (waited > step.seconds) fail(step, fmt::format("the battle has not ended after {} s", step.seconds));
        };
        while (board->running() && !board->state().over()) {
            // While it is not the hand's turn to act, the game goes on frame by frame, and the
            // board is asked again after each.
            if (!board->awaitingHand()) {
                wait(frameTime);
                continue;
            }
            const sim::Move move = hand.choose(board->state());
            // Sides are 1 and 2: the number picks the pile to draw from, and side - 1 indexes the
            // lists of boxes and skill cards.
            const int side = board->state().turnSide;
            switch (move.kind) {
                case sim::MoveKind::draw:
                    dragAt(onWindow(board->placeCentre(side == 2 ? BattleBoard::pile2 : BattleBoard::pile1)),
                           onWindow(board->placeCentre(move.to)), 20);
                    break;
                case sim::MoveKind::move:
                case sim::MoveKind::act:
                case sim::MoveKind::throwAt:
                    dragAt(onWindow(board->placeCentre(move.from)), onWindow(board->placeCentre(move.to)), 20);
                    break;
                case sim::MoveKind::stroke:
                    // A stroke names the stroked card as where it comes from.
                    rubAt(onWindow(board->placeCentre(move.from) + glm::vec2(0, move.half == 9 ? -20 : 20)), 30);
                    break;
                case sim::MoveKind::item:
                    tapObject(step, board->toebeanBoxes[side - 1]);
                    // The game needs frames between the taps, since tapObject fails for a button
                    // that is not on the screen yet.
                    wait(0.2f);
                    // The buttons begin with the item fak, so its number is taken off to get an
                    // index from 0.
                    tapObject(step, board->itemButtons[move.number - sim::item::fak]);
                    wait(0.2f);
                    tapAt(onWindow(board->placeCentre(move.to)));
                    break;
                case sim::MoveKind::skill:
                    tapObject(step, board->skillCards[side - 1]);
                    wait(0.2f);
                    // A skill may need a card to come from, a target, both or neither; 0 means
                    // that there is none, and its tap is left out.
                    if (move.from) {
                        tapAt(onWindow(board->placeCentre(move.from)));
                        wait(0.2f);
                    }
                    if (move.to) tapAt(onWindow(board->placeCentre(move.to)));
                    break;
                case sim::MoveKind::endTurn:
                    tapObject(step, board->endTurnButton);
                    break;
            }
            // Each move is followed by a pause before the state is read again, which also makes
            // every round count towards the limit.
            wait(0.3f);
        }
    }

    void pointer(input::PointerPhase phase, glm::vec2 at) {
        runtime_.inject(input::PointerEvent{input::PointerKind::mouse, 0, phase, at});
        // Pressing and releasing are also sent as the mouse button's key, so code that reads keys
        // sees the same press. Moves send no key.
        if (phase != input::PointerPhase::move)
            runtime_.inject(input::KeyEvent{input::KeyCode::mouse0, phase == input::PointerPhase::down});
    }

    // Tells whether the condition is met and writes what was found into seen, which the callers
    // put into their failure messages.
    bool holds(const Condition& c, std::string& seen) {
        switch (c.kind) {
            case Condition::Kind::variable:
            case Condition::Kind::stored: {
                std::optional<Value> value;
                if (c.kind == Condition::Kind::variable) {
                    value = engine_.variables().read(c.name);
                } else if (auto* manager = engine_.service<SaveManager>()) {
                    value = manager->SavedGlobal(c.name);
                }
                // A missing value fails every comparison, even !=.
                if (!value) {
                    seen = c.kind == Condition::Kind::variable ? "no such variable" : "not in the save";
                    return false;
                }
                seen = describe(*value);
                Value wanted;
                // The wanted value gets its type by the same rules as in write, so a value set and
                // one expected with the same spelling compare as the same kind.
                if (c.quoted)
                    wanted = Value(c.value);
                else if (c.value == "true" || c.value == "false")
                    wanted = Value(c.value == "true");
                else if (auto x = parseFloat(c.value))
                    wanted = Value(*x);
                else
                    wanted = Value(c.value);
                return compare(*value, comparisonNamed(c.comparison), wanted);
            }
            case Condition::Kind::shown:
            case Condition::Kind::hidden: {
                // An object that does not exist counts as hidden, just like one that find does not
                // return because it is not shown.
                const bool shown = bool(engine_.scene().find(c.name));
                seen = shown ? "shown" : "hidden";
                return shown == (c.kind == Condition::Kind::shown);
            }
            case Condition::Kind::text: {
                const ObjectRef object = engine_.scene().find(c.name);
                const auto text = object ? textOf(*object) : std::nullopt;
                seen = text ? "\"" + *text + "\"" : "no text";
                if (!text) return false;
                return c.comparison == "is" ? *text == c.value : text->find(c.value) != std::string::npos;
            }
            case Condition::Kind::position: {
                const ObjectRef object = engine_.scene().find(c.name);
                if (!object) {
                    seen = "not shown";
                    return false;
                }
                const float at = c.axis == 'x' ? object->position().x : object->position().y;
                seen = fmt::format("{:.3f}", at);
                return compare(Value(at), comparisonNamed(c.comparison), Value(*parseFloat(c.value)));
            }
            case Condition::Kind::pixel: {
                const ObjectRef object = engine_.scene().find(c.name);
                const auto colour = object ? pixelOf(*object, c.pixel) : std::nullopt;
                seen = colour ? *colour : "no picture there";
                if (!colour) return false;
                // Equality of the two answers covers both words: "is" needs the same colour and
                // "not" a different one. Where there is no picture, both have failed already.
                return (c.comparison == "is") == equalsIgnoringCase(*colour, c.value);
            }
            case Condition::Kind::saved: {
                auto* manager = engine_.service<SaveManager>();
                const bool stored = manager && manager->HasSave(toInt(parseFloat(c.value).value_or(1)));
                seen = stored ? "saved" : "not saved";
                return stored;
            }
            case Condition::Kind::scene:
                seen = std::to_string(engine_.sceneIndex());
                return std::to_string(engine_.sceneIndex()) == c.value;
        }
        return false;
    }

    void run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::set:
                write(step.name, step.value, step.quoted, step.line);
                break;
            // The size was taken from the scenario when the runtime was built, so nothing is left
            // to do here.
            case Step::Kind::window:
                break;
            case Step::Kind::press:
            case Step::Kind::key: {
                const auto key = keyNamed(step.name);
                if (!key)
                    fail(step, "unknown " + std::string(step.kind == Step::Kind::press ? "button" : "key") + " \"" +
                                   step.name + "\"");
                runtime_.inject(input::KeyEvent{*key, true});
                frames(step.seconds);
                runtime_.inject(input::KeyEvent{*key, false});
                // One frame after the release lets the game see the key up before the next step
                // can press it again.
                frames(frameTime);
                break;
            }
            case Step::Kind::tap:
                tapAt(windowPoint(step, step.from));
                break;
            case Step::Kind::hold: {
                const glm::vec2 at = windowPoint(step, step.from);
                pointer(input::PointerPhase::move, at);
                frames(frameTime);
                pointer(input::PointerPhase::down, at);
                frames(step.seconds);
                pointer(input::PointerPhase::up, at);
                frames(frameTime);
                break;
            }
            case Step::Kind::drag:
                // One move per frame of the duration, and at least 2, so that even a very short
                // drag passes through a point on its way.
                dragAt(windowPoint(step, step.from), windowPoint(step, step.to),
                       std::max(2, static_cast<int>(step.seconds / frameTime)));
                break;
            case Step::Kind::rub:
                // Back and forth across the place three times, as a finger strokes a card.
                rubAt(windowPoint(step, step.from), std::max(12, static_cast<int>(step.seconds / frameTime)));
                break;
            case Step::Kind::type:
                runtime_.inject(input::TextEvent{step.value});
                frames(frameTime);
                break;
            case Step::Kind::wait:
                frames(step.seconds);
                break;
            case Step::Kind::until: {
                std::string seen;
                // The condition is tested before the first frame, so one that already holds costs
                // no time. After that it is tested once per frame.
                for (float waited = 0; !holds(step.condition, seen); waited += frameTime) {
                    if (waited > step.seconds)
                        fail(step, fmt::format("still not so after {} s (now {})", step.seconds, seen));
                    frames(frameTime);
                }
                break;
            }
            case Step::Kind::expect: {
                std::string seen;
                // Tested once, with no frame run: it judges the state that the step before left
                // behind.
                if (!holds(step.condition, seen)) fail(step, "not so: now " + seen);
                break;
            }
            case Step::Kind::battle:
                playBattle(step);
                break;
            case Step::Kind::chase:
                chase(step);
                break;
            case Step::Kind::view:
                view(step);
                break;
            case Step::Kind::walk:
                walk(step);
                break;
            case Step::Kind::shot: {
                const auto file = options_.out / (step.name + ".png");
                if (!render::savePng(runtime_.picture(), file)) fail(step, "cannot write " + file.string());
                ++result_.shots;
                break;
            }
        }
    }

    const Scenario& scenario_;
    const DriveOptions& options_;
    Engine engine_{options_.seed};
    Runtime runtime_;
    DriveResult result_;
};

}  // namespace

std::optional<glm::vec2> locateOnCanvas(Engine& engine, ObjectRef object) {
    // Interface objects give their canvas point directly; what follows is for objects in the
    // world, seen through the main camera.
    if (auto onInterface = interfacePoint(engine, object)) return onInterface;
    const ObjectRef cameraObject = engine.scene().findWithTag("MainCamera");
    const auto* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
    if (!camera) return std::nullopt;
    const glm::vec2 canvas(360, 780);
    // The camera may cover just part of the 360 by 780 canvas. With a rect starting at (0, 0.5)
    // and sized (1, 0.5) its picture is 360 by 390, and an object in its middle, at (180, 195),
    // lies at (180, 585) on the canvas.
    const glm::vec2 picture = glm::vec2(camera->rect.z, camera->rect.w) * canvas;
    const glm::vec3 seen = camera->view(picture.x / picture.y).worldToScreen(object->position(), picture);
    const glm::vec2 at = glm::vec2(camera->rect.x, camera->rect.y) * canvas + glm::vec2(seen);
    // A point outside the canvas cannot be touched, so it is reported like an object that cannot
    // be found. The edges themselves still count as inside.
    if (at.x < 0 || at.y < 0 || at.x > canvas.x || at.y > canvas.y) return std::nullopt;
    return at;
}

// Each call builds a new engine and runtime, so two calls share game state just through the data
// folder in the options. The driver keeps references to both arguments, which live until play
// returns.
DriveResult drive(const Scenario& scenario, const DriveOptions& options) {
    Driver driver(scenario, options);
    return driver.play();
}

}  // namespace felumora::dev
