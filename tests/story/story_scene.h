/*
 * Builds a small game world in which the story director can be tested without real scenes.
 * StoryWorld creates the engine and the components, points them at each other, fills the texts and
 * binds the script variables. A test sets the director's state, acts through a method or the pad,
 * then reads the text, the step or the run counters. CountRuns stands in each scene list to show
 * which one ran, and PadToDirector turns pad input into director calls for tests that press keys.
 * StoryScene joins the world to the test framework.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "platform/input/virtual_pad.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora::testing {

/// A step that counts its runs and remembers its last target, so a test sees which scene list ran.
class CountRuns : public ScriptAction {
public:
    int runs = 0;
    ObjectRef target;
    bool RunInstant(ObjectRef on, ActionList&, int) override {
        ++runs;
        target = on;
        return true;
    }
};

/// Hands the pad to the director as the field's input hub does: O answers the choice box by the cursor, the
/// cross moves the cursor, and O confirms otherwise while confirming is allowed.
class PadToDirector : public Component {
public:
    // Must be set before the first fixed step, which uses it as soon as a pad service exists.
    PlayerMovement* player = nullptr;
    void fixedUpdate() override {
        auto* pad = engine().service<input::VirtualPad>();
        if (!pad) return;
        // Read once, so the branches below agree on whether the box was open even if an answer
        // closes it.
        const bool choice = player->msgSelObj->activeSelf();
        if (choice && pad->pressed(input::PadButton::o)) {
            // Cleared before the answer runs, so a value the answer gives canO is kept. The return
            // stops the same press from also confirming a line.
            player->canO = false;
            return player->sel == 0 ? player->gbm->sel_YES() : player->gbm->sel_NO();
        }
        // Up selects 0, which is yes, and down selects 1, which is no; a centred axis leaves the
        // cursor. If O is pressed in the same step, the answer above uses the old cursor.
        if (choice && pad->axis(input::PadAxis::vertical) != 0)
            player->sel = pad->axis(input::PadAxis::vertical) > 0 ? 0 : 1;
        if (!choice && player->canO && pad->pressed(input::PadButton::o)) player->gbm->button_O();
    }
};

/// The game scene's four hubs, wired to each other, with the message window, sixty roster objects and the
/// variables the director reads. Texts are named after their field and index ("other[53]"), so a test reads
/// at once which line the director chose.
struct StoryWorld {
    // Declared first because the members below are created from it in declaration order, and it is
    // destroyed last.
    Engine engine;
    std::shared_ptr<input::VirtualPad> pad = std::make_shared<input::VirtualPad>();
    std::shared_ptr<audio::AudioService> audio = std::make_shared<audio::AudioService>();
    Object& hubs = engine.scene().create("hubs");
    PlayerMovement& player = hubs.add<PlayerMovement>();
    NPCmanager& town = hubs.add<NPCmanager>();
    Mymessage& texts = hubs.add<Mymessage>();
    GameButtonEvent& director = engine.scene().create("director").add<GameButtonEvent>();
    // Filled by list in index order, so steps[k] counts the runs of msg_go_act[k]. The pointers
    // refer to components in the scene and do not own them.
    std::vector<CountRuns*> steps;      // by step action list
    std::vector<CountRuns*> yesLists;   // by opponent code
    std::vector<audio::ClipRef> clips;  // the sound table, each clip a different length
    int variables = 0;

    StoryWorld() {
        engine.provide(pad);
        engine.provide(audio);
        // The lambda keeps a pointer to this world, so the world must stay where it was built.
        // Stepping the pad before the fixed step gives the components fresh key states.
        engine.addSystem(Engine::Phase::beforeFixedStep, [this] { pad->step(); });
        player.gbm = &director;
        player.mymsg = &texts;
        player.npcm = &town;
        texts.plym = &player;
        director.plym = &player;

        player.msgOBJ = hidden("msgOBJ");
        player.msgBG = hidden("msgBG");
        player.msgSelObj = hidden("msgSelObj");
        player.messageiconOBJ = hidden("next marker");
        player.MenuOBJ = hidden("menu");
        player.message_TextOBJ = &engine.scene().create("text").add<ui::Text>();
        director.msgok = hidden("msgok");
        director.msgIMG = hidden("msgIMG");
        director.msgIMGobj = hidden("msgIMGobj");
        director.PVP_Leaderboard = hidden("ranking");
        director.msg_okane_v = hidden("money");
        director.msg_okane_v_minus = hidden("money minus");
        // The parameters are declared before the Animator is added with this controller.
        auto controller = std::make_shared<AnimationController>();
        controller->parameters = {{"get", ParameterKind::Float},
                                  {"X", ParameterKind::Float},
                                  {"Y", ParameterKind::Float},
                                  {"Run", ParameterKind::Bool},
                                  {"isWalking", ParameterKind::Bool}};
        player.anim = &hubs.add<Animator>(controller);

        // Clip i lasts (i + 1) tenths of a second: clip 0 has 2 * 4410 values, which is 0.1 s in
        // stereo at 44100, and clip 16 lasts 1.7 s.
        for (int i = 0; i < 17; ++i)
            clips.push_back(std::make_shared<audio::Clip>(std::vector<std::int16_t>(2 * (i + 1) * 4410), 44100, 2));
        player.Other_SoundClip_list = clips;

        // The counts set the valid slots: battle takes 0 to 40, npc 0 to 22.
        roster(town.battle, "battle", 41);
        roster(town.npc, "npc", 23);
        roster(town.machineko, "cat", 5);
        roster(town.map_eventOBJ, "event", 17);
        // These go into places that already exist in msg_go_act, whereas selyes_act grows by one
        // entry per opponent code.
        for (int k = 0; k < 30; ++k) director.msg_go_act[k] = list("step", steps);
        for (int k = 0; k < 133; ++k) director.selyes_act.push_back(list("yes", yesLists));

        fillTexts();
        bind(player.Busy, "Busy", false);
        // The two loops below share one counter, so names never repeat: the twelve numbers become
        // number0 to number11 and the flags start at flag12.
        bind(director.kane_Float, "kane", 0.0f);
        for (auto* ref : {&director.P1_cards, &director.syuume, &director.hasDIY, &director.skillD_kakera,
                          &director.battle_result, &director.OBJ4tn_ON, &director.nowPskill, &town.Dreamlv,
                          &town.ymcaevent, &town.hasSTR, &town.hasSTRnoneko, &director.BmapCode})
            bind(*ref, "number" + std::to_string(variables++), 0.0f);
        for (auto* ref :
             {&director.fuku2, &director.hasSkill_D, &director.hasSkill_D4, &director.hasSkill_2,
              &director.ChampionshipRing, &director.goingdream, &director.SkipTitle, &director.katsuo_go_timeslip,
              &director.katsuo_shoukai, &director.gameClear_pop, &director.chad_first_msg, &director.challengeticket,
              &director.tutorial_getnora, &director.tutorialagain})
            bind(*ref, "flag" + std::to_string(variables++), false);
        // The explicit std::string matters, since a bare literal would make T a const char
        // pointer.
        bind(director.BadgesCODE, "BadgesCODE", std::string("00000000"));
        // Copied after the binding, so the town and the director read the same variable.
        town.hasbadge = director.BadgesCODE;
        // Set after the loop above, which started both at 0. Nine cards is the amount the stray
        // cat battle asks for.
        setNumber(director.syuume, 1);
        setNumber(director.P1_cards, 9);
        // One frame runs with the wiring complete. Members of a derived fixture are created after
        // it.
        engine.frame(1.0f / 60);
    }

    // The object is switched off before it is handed out, so windows start closed.
    ObjectRef hidden(const std::string& name) {
        Object& object = engine.scene().create(name);
        object.setActive(false);
        return object.ref();
    }
    void roster(std::vector<ObjectRef>& into, const std::string& name, int count) {
        for (int i = 0; i < count; ++i) into.push_back(engine.scene().create(name + std::to_string(i)).ref());
    }
    ActionList* list(const std::string& name, std::vector<CountRuns*>& counters) {
        // The name uses the size before the counter is added, so the first list is step0 and its
        // number matches its index.
        auto& actions = engine.scene().create(name + std::to_string(counters.size())).add<ActionList>();
        counters.push_back(&actions.add<CountRuns>());
        return &actions;
    }
    static void name(std::vector<std::string>& lines, const std::string& field) {
        // Overwrites the lines that exist and adds none, so the length of each table stays as
        // Mymessage made it.
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = field + "[" + std::to_string(i) + "]";
    }
    void fillTexts() {
        name(texts.other, "other");
        name(texts.map_event, "map_event");
        name(texts.NPCs, "NPCs");
        name(texts.NPC_ll, "NPC_ll");
        name(texts.NPC_xb, "NPC_xb");
        name(texts.VSagain, "VSagain");
        name(texts.Badge, "Badge");
        name(texts.vsNPC, "vsNPC");
        texts.shop4 = "shop4";
        texts.vsPOP = "vsPOP";
        texts.NPCname = "Mika";
    }
    template <class T>
    void bind(VariableRef& ref, const std::string& variable, T initial) {
        // Declares the variable with its first value, then points the component's reference at it,
        // so test and component share one value.
        engine.variables().declare(variable, Value(initial));
        ref = VariableRef::global(variable);
    }
    void setNumber(const VariableRef& ref, float value) { ref.Write(engine, value); }
    void setFlag(const VariableRef& ref, bool value) { ref.Write(engine, value); }
    // Takes the value out of the read without a check, so the reference has to be bound first.
    float numberOf(const VariableRef& ref) { return asNumber(*ref.Read(engine)); }
    bool flagOf(const VariableRef& ref) { return asBool(*ref.Read(engine)); }

    /// The player stands in front of this object.
    void face(ObjectRef object) { town.nearP_obj = object; }
    /// Back to rest between the cases of a table: no conversation, the window closed, no line.
    void idle() {
        // Leaves the pending reward, nearP_obj, canO, the variables and the run counters as they
        // are; a table whose cases depend on those must set them itself.
        director.nanievent = 0;
        director.X_GameButtonEvent = false;
        director.vsing = false;
        for (ObjectRef part : {player.msgOBJ, player.msgSelObj, director.msgok}) part->setActive(false);
        texts.msgsel = false;
        texts.serifuGO.clear();
        town.Dnpc_obj = {};
    }
    /// What the typewriter does once the line is on screen: the marker or the choice box waits for the confirm.
    void lineTyped() {
        player.msgOBJ->setActive(true);
        director.msgok->setActive(true);
        player.serifuing = false;
        player.canO = true;
        director.X_GameButtonEvent = false;
        // msgsel is the director's request for a choice. It is used up here, so the box does not
        // open again for the next plain line, and the cursor starts on yes.
        if (texts.msgsel) {
            texts.msgsel = false;
            player.msgSelObj->setActive(true);
            player.sel = 0;
        }
    }
    bool choiceShown() const { return player.msgSelObj->activeSelf(); }
    // Valid for 0 to 29, the lists made in the constructor; the index is not checked.
    int runsOf(int step) const { return steps[step]->runs; }
    /// The sound-table entries played so far, oldest first.
    std::vector<int> soundsPlayed() const {
        std::vector<int> played;
        for (int i = 0; i < audio::AudioService::effectPlayers; ++i) {
            auto clip = audio->effect(i).voice(1).intro;
            // Clips are matched by pointer, so each player adds at most one entry, and a player
            // without a clip adds none.
            for (int n = 0; clip && n < static_cast<int>(clips.size()); ++n)
                if (clips[n] == clip) played.push_back(n);
        }
        return played;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(1.0f / 60);
    }
    void press(input::KeyCode key) {
        // Two frames down and two frames up, so a following press starts from a released key.
        pad->apply(input::KeyEvent{key, true});
        frames(2);
        pad->apply(input::KeyEvent{key, false});
        frames(2);
    }
};

// The framework builds a new fixture for each test, so counters, variables and the clock start
// afresh. StoryWorld is the first base and is therefore ready before the test part.
struct StoryScene : StoryWorld, ::testing::Test {};

}  // namespace felumora::testing
