/*
 * Builds one field scene per test and drives it by fixed steps. The constructor declares the
 * variables first, then creates the player, the story object and the texts object and points them
 * at one another, fills the player's fields with hidden screens and recording lists, and finally
 * runs one frame to start it all. A test then arranges state through show, set or the public
 * fields, feeds the pad with key or tap, lets steps advance the engine, and reads the outcome from
 * ran or from the components.
 */
#pragma once

// A player controller on a real engine with a real pad, its screens as plain objects (hidden until a test
// shows them) and every scene list it runs writing its name into a diary.

#include <memory>
#include <string>
#include <vector>

#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/animation/loader.h"
#include "platform/engine/engine.h"
#include "platform/input/virtual_pad.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora::testing {

/// The parameters and states of the player's animator that the controller drives.
inline constexpr const char* playerAnimation = R"(
clip drink
  frame none 0.5
controller player
  bool isWalking
  bool Run
  float Speed
  float X
  float Y
  trigger drink
  layer Base
    state stand
    state drink drink
    stand -> drink when drink
    drink -> stand exit 1
)";

// The name passed to at has to match the controller line of the text above, or the lookup finds no
// entry.
inline ControllerRef playerController() {
    return readAnimations(playerAnimation, "player.animation").at("player");
}

// The raw pointers refer to components held by the engine's scene, so they are good only while
// this Field lives. The lists made by list() capture this, so a Field must stay where it was
// built: a copy or a move would leave them writing into the old object's diary.
struct Field {
    Engine engine;
    std::shared_ptr<input::VirtualPad> pad = std::make_shared<input::VirtualPad>();
    PlayerMovement* player = nullptr;
    GameButtonEvent* story = nullptr;
    Mymessage* texts = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> ran;  // the lists run, in order

    Field() {
        engine.provide(pad);
        // Stepping the pad ahead of the fixed step lets key events applied between two frames
        // reach the controller within the next one.
        engine.addSystem(Engine::Phase::beforeFixedStep, [pad = pad.get()] { pad->step(); });
        auto& store = engine.variables();
        for (const char* flag : {"Busy", "RUN", "Xselsta", "vssta", "hasSkill_D", "ring"}) store.declare(flag, false);
        // The map starts at 1, on which triangle makes the player run; a test of other places
        // writes another number.
        store.declare("map", number(1));
        store.declare("WHO", number(0));
        store.declare("kakera", number(0));
        store.declare("badges", std::string("00000000"));

        Object& body = engine.scene().create("Player");
        body.setTag("Player");
        animator = &body.add<Animator>(playerController());
        player = &body.add<PlayerMovement>();
        player->Busy = VariableRef::global("Busy");
        player->RUN = VariableRef::global("RUN");
        player->map = VariableRef::global("map");
        player->WHO = VariableRef::global("WHO");
        player->Xselsta = VariableRef::global("Xselsta");
        player->vssta = VariableRef::global("vssta");
        player->Pobj = body.ref();
        player->anim = animator;
        // Both permissions start granted, so a test that wants O refused has to clear canO itself.
        player->canmove = player->canO = true;

        story = &engine.scene().create("story").add<GameButtonEvent>();
        story->plym = player;
        story->ChampionshipRing = VariableRef::global("ring");
        story->hasSkill_D = VariableRef::global("hasSkill_D");
        story->skillD_kakera = VariableRef::global("kakera");
        story->BadgesCODE = VariableRef::global("badges");
        story->PVP_Leaderboard = screen("ranking");
        story->msgIMGobj = screen("message picture");
        texts = &engine.scene().create("texts").add<Mymessage>();
        texts->plym = player;
        player->gbm = story;
        player->mymsg = texts;

        // The first entry spells out std::pair to fix the element type and the braces after it
        // convert to that type, so a field added here must have the same type as the others.
        for (auto [field, name] : {std::pair{&player->msgOBJ, "window"},
                                   {&player->msgBG, "window background"},
                                   {&player->messageiconOBJ, "next marker"},
                                   {&player->msgSelObj, "yes/no box"},
                                   {&player->messageSeliconOBJ, "yes/no cursor"},
                                   {&player->MenuOBJ, "menu"},
                                   {&player->helpOBJ, "help"},
                                   {&player->SHOP_OBJ, "shop"},
                                   {&player->SHOP_SelOBJ, "row cursor"},
                                   {&player->SHOP_diytsHAS, "DIY marker"},
                                   {&player->Title_obj, "title"},
                                   {&player->quitOBJ, "quit window"},
                                   {&player->Dlv_TextOBJ, "dream level"},
                                   {&player->help_Text_OBJ, "help text"},
                                   {&player->helpTypeSelOBJ, "type grid"},
                                   {&player->helpSkillSelOBJ, "skill grid"}})
            *field = screen(name);
        // The yes/no box holds its two answer lines, 20 pixels apart, and the cursor beside the first.
        for (auto [name, bottom] : {std::pair{"yes", 30.0f}, {"no", 10.0f}}) {
            Object& line = engine.scene().create(name, player->msgSelObj);
            auto& rect = line.add<ui::Rect>();
            // With bottoms at 30 and 10, choosing the second answer has to move the cursor by 10 -
            // 30 = -20, the offset the tests look for.
            rect.anchoredPosition = {0, bottom};
            rect.sizeDelta = {60, 16};
            line.add<ui::Text>().text = name;
        }
        // screen() creates its object without a parent, so the cursor is put under the box
        // afterwards.
        player->messageSeliconOBJ->setParent(player->msgSelObj, false);
        player->GB_OBJ = engine.scene().create("frame").ref();
        Object& text = engine.scene().create("window text");
        player->message_TextOBJ = &text.add<ui::Text>();

        for (auto [field, name] : {std::pair{&player->Title_GO, "Title_GO"},
                                   {&player->Menu, "Menu"},
                                   {&player->Menu_Sel, "Menu_Sel"},
                                   {&player->Menu_O, "Menu_O"},
                                   {&player->Menu_3, "Menu_3"},
                                   {&player->dooract, "dooract"},
                                   {&player->selYES_menu, "selYES_menu"},
                                   {&player->selYES_localVS, "selYES_localVS"},
                                   {&player->shopXact, "shopXact"},
                                   {&player->ApplicationQuit, "ApplicationQuit"}})
            *field = list(name);
        engine.frame(0.02f);  // everything wakes and starts
        // Cleared after the first frame, so whatever ran during start-up is not counted against a
        // test.
        ran.clear();
    }

    // Tests may also call this after construction when they need a further screen; the object
    // comes back hidden, so they have to show it.
    ObjectRef screen(const std::string& name) {
        Object& object = engine.scene().create(name);
        object.setActive(false);
        return object.ref();
    }
    ActionList* list(const std::string& name) {
        auto& made = engine.scene().create(name).add<ActionList>();
        // The name is captured by value because the argument is gone by the time the list runs.
        made.add<ActionCall>([this, name] { ran.push_back(name); });
        return &made;
    }
    static void show(const ObjectRef& object, bool shown = true) { object->setActive(shown); }
    void set(const char* variable, Value value) { engine.variables().write(variable, std::move(value)); }

    // The event is handed over at once, but the pad is stepped only inside a frame, so a call to
    // steps has to follow before the result is checked.
    void key(input::KeyCode code, bool down) { pad->apply(input::KeyEvent{code, down}); }
    /// Presses and lets go within one fixed step.
    void tap(input::KeyCode code) {
        // Both events are applied before the frame runs, so this counts on the pad reporting a
        // press that has already been let go.
        key(code, true);
        key(code, false);
        steps(1);
    }
    void steps(int count) {
        // Handing over exactly one fixed delta per frame ties the count to game time: n steps
        // advance n times Clock::fixedDeltaTime.
        for (int i = 0; i < count; ++i) engine.frame(Clock::fixedDeltaTime);
    }
    glm::vec3 at() const { return player->object().position(); }
};

}  // namespace felumora::testing
