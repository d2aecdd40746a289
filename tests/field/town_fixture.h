/*
 * Builds a small running town for the field tests and offers helpers to fill it, change its
 * variables and let time pass. The constructor wires manager, player and story to each other and
 * binds their variables to named globals, so a test changes game state with set() and the manager
 * sees it through its own reference. Cats, places and counting lists are added afterwards, and
 * run() or until() then drives the engine in fixed frames. The scene owns the objects, so the
 * pointers and references are good only as long as the Town.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/cat_walker.h"
#include "field/npc_manager.h"
#include "field/npc_walker.h"
#include "field/player_movement.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora::testing {

/// A small town against a real engine: the manager, the player at the origin, the story director, the town
/// map shown, and every variable the manager reads bound to a global of the same name.
struct Town {
    // An eighth of a second is exact in binary, so adding up frames brings no rounding error: 24
    // frames are exactly 3 seconds.
    static constexpr float frame = 0.125f;

    Engine engine{7};
    NPCmanager* town = nullptr;
    PlayerMovement* player = nullptr;
    GameButtonEvent* story = nullptr;

    Town() {
        Scene& scene = engine.scene();
        town = &scene.create("manager").add<NPCmanager>();
        Object& body = scene.create("player");
        player = &body.add<PlayerMovement>();
        // The player's position is read and moved through Pobj, which here is the very object that
        // carries the component.
        player->Pobj = body.ref();
        story = &scene.create("story").add<GameButtonEvent>();
        town->plym = player;
        town->gbm = story;
        town->map = scene.create("map").ref();
        town->town = scene.create("town").ref();
        // Eight characters, the full length that Badges_ok accepts; a shorter code leaves the
        // icons as they were.
        town->hasbadge = bind("badges", Value(std::string("00000000")));
        town->XmakeNPC = bind("freeze", Value(false));
        town->VSagain_TradGirl = bind("tradGirlMet", Value(false));
        town->ymcaevent = bind("ymca", number(0));
        town->popcatGO = bind("popcat", Value(false));
        // Pairs the address of each reference with its global, so one loop can bind them all. All
        // start at zero, which means that no kind is owned.
        const std::pair<VariableRef*, const char*> kinds[] = {
            {&town->hasF, "F"},       {&town->hasD, "D"},       {&town->hasEsp, "ESP"},    {&town->hasSTR, "STR"},
            {&town->hasRob, "Rob"},   {&town->hasMSTa, "MSTa"}, {&town->hasMSTf, "MSTf"},  {&town->hasMSTd, "MSTd"},
            {&town->hasMSTe, "MSTe"}, {&town->hasINU, "dog"},   {&town->hasRAT, "ratKind"}};
        for (const auto& [kind, name] : kinds) *kind = bind(name, number(0));
        // The look that decides between the pattern tables is read from the player, not from the
        // manager.
        player->WHO = bind("look", number(0));
        story->OBJ4tn_ON = bind("eliteStage", number(0));
        story->hasDIY = bind("diy", number(0));
        story->hasSkill_2 = bind("skill2", number(0));
        story->hasSkill_D = bind("skillD", number(0));
        story->hasRat_pawo = bind("rat", number(0));
        story->hasDog_pawo = bind("dog", number(0));
        story->getPAWO_type = bind("wonType", number(0));
        story->getPAWO_type2 = bind("wonSubtype", number(0));
        story->getPAWOcatdograt = bind("wonAnimal", number(0));
        for (int type = 0; type < static_cast<int>(story->hasTS.size()); ++type)
            story->hasTS[type] = bind("sticker" + std::to_string(type), number(0));
        // Both rosters start inactive at the origin. Tests reach for battle[3] and npc[22], so the
        // second cannot be shorter than 23.
        town->battle = roster("battle", 40);
        town->npc = roster("talker", 23);
    }

    // The reference is tied to the name and not to the initial value, so a later set() with the
    // same name reaches whoever holds it.
    VariableRef bind(const std::string& name, Value initial) {
        engine.variables().declare(name, std::move(initial));
        return VariableRef::global(name);
    }
    void set(const std::string& name, Value value) { engine.variables().write(name, std::move(value)); }
    // A name that was not declared gives an empty Value instead of an error, so a misspelt name
    // goes unnoticed here.
    Value get(const std::string& name) { return engine.variables().read(name).value_or(Value()); }

    ObjectRef place(const std::string& name, glm::vec3 at, bool active = true) {
        Object& object = engine.scene().create(name);
        object.local.position = at;
        object.setActive(active);
        return object.ref();
    }
    std::vector<ObjectRef> roster(const std::string& name, int count) {
        std::vector<ObjectRef> objects;
        for (int i = 0; i < count; ++i) objects.push_back(place(name + std::to_string(i), {0, 0, 0}, false));
        return objects;
    }
    /// An inactive stray cat with its walker, as the pool holds them.
    ObjectRef cat(const std::string& name, int coat = 101, glm::vec3 at = {40, 40, 0}, bool active = false) {
        const ObjectRef made = place(name, at, active);
        // The default place, 40/40, is about 57 units from the player, outside every distance the
        // tests measure.
        made->add<NORAneko>().nekoCODE = coat;
        return made;
    }
    void movePlayer(glm::vec3 to) { player->Pobj->local.position = to; }

    /// A list whose one step counts its runs.
    ActionList* counter(int& runs) {
        auto& list = engine.scene().create("list").add<ActionList>();
        // The step keeps a reference to the caller's variable, so that variable must outlive the
        // last run of the list. The scene owns the list itself.
        list.add<ActionCall>([&runs] { ++runs; });
        return &list;
    }

    // Rounds up to whole frames: 0.3 seconds becomes three frames, or 0.375. The small tolerance
    // keeps a request that is a hair over a whole frame from costing another one.
    void run(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += frame) engine.frame(frame);
    }
    /// Steps until the test holds; the seconds it took, or a negative number when it never did.
    float until(const std::function<bool()>& test, float limit = 120) {
        // The condition is tested before the first frame, so one that already holds gives 0. The
        // limit is included: with 10 seconds the last test comes after 80 frames.
        for (float done = 0; done <= limit; done += frame) {
            if (test()) return done;
            engine.frame(frame);
        }
        return -1;
    }
};

}  // namespace felumora::testing
