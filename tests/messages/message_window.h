/*
 * Builds a small working scene for the message tests: an engine, the player, town and story hubs,
 * and the text store, joined by references and script variables. The constructor does all the
 * wiring and then runs one frame, so a test can begin from a ready window. Tests then set a
 * language or speaker, call the game code, and step time forward by hand in frames of a
 * millisecond. Sounds are told apart by clip identity, which is why the clip lists are kept as
 * members.
 */
#pragma once

#include <memory>
#include <vector>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora::testing {

/// The three hubs and the message window wired as the game scene wires them, with a voice table and a sound
/// table of distinct clips so that every sound played can be told apart. Nothing drains the effect players, so
/// each play stays on its player and `played` lists them in order.
struct MessageWindow {
    // Declared first and so destroyed last. The raw pointers below refer to components in this
    // engine's scene and must not be used after it is gone.
    Engine engine;
    std::shared_ptr<audio::AudioService> sound = std::make_shared<audio::AudioService>();
    PlayerMovement* player = nullptr;
    NPCmanager* town = nullptr;
    GameButtonEvent* story = nullptr;
    Mymessage* store = nullptr;
    ui::Text* text = nullptr;
    std::vector<audio::ClipRef> voices, table;

    // Two channels need two samples per frame, hence the doubled size. The samples are all zero,
    // so the clips are silent and only their lengths and identities differ.
    static audio::ClipRef clip(int frames) {
        return std::make_shared<const audio::Clip>(std::vector<std::int16_t>(frames * 2), audio::outputRate, 2);
    }

    ObjectRef object(const char* name, bool active = true) {
        auto& made = engine.scene().create(name);
        made.setActive(active);
        return made.ref();
    }

    MessageWindow() {
        // The audio service is given to the engine before the components are created; the same
        // object stays in the sound member, so played can inspect it.
        engine.provide(sound);
        auto& scene = engine.scene();
        player = &scene.create("player").add<PlayerMovement>();
        town = &scene.create("town").add<NPCmanager>();
        story = &scene.create("story").add<GameButtonEvent>();
        store = &scene.create("texts").add<Mymessage>();
        player->gbm = story;
        player->mymsg = store;
        player->npcm = town;
        story->plym = player;
        store->plym = player;

        player->msgOBJ = object("window", false);
        player->msgBG = object("background", false);
        auto& line = scene.create("line");
        text = &line.add<ui::Text>();
        player->message_TextOBJ = text;
        player->messageiconOBJ = object("next", false);
        player->msgSelObj = object("choice", false);
        player->messageSeliconOBJ = object("choice cursor", false);
        player->MenuOBJ = object("menu", false);
        player->getnewBGobj = object("get screen", false);
        for (int i = 0; i < 19; ++i) town->npc.push_back(object("talker"));
        for (int i = 0; i < 6; ++i) town->npc_O.push_back(object("other talker"));

        // Voices are 10 to 17 frames long and table sounds 100 to 116, so no length occurs in both
        // lists.
        for (int voice = 0; voice < 8; ++voice) voices.push_back(clip(10 + voice));
        for (int entry = 0; entry < 17; ++entry) table.push_back(clip(100 + entry));
        player->msg_SoundClip_list = voices;
        player->Other_SoundClip_list = table;

        auto& variables = engine.variables();
        variables.declare("look", number(0));
        variables.declare("name", Value(std::string("Gen")));
        variables.declare("se volume", Value(0.5f));
        // This and the next variable start true, so a test can see when the code under test sets
        // them to false.
        variables.declare("start select lock", Value(true));
        variables.declare("busy", Value(true));
        variables.declare("shop hint", Value(std::string()));
        player->WHO = VariableRef::global("look");
        player->Xselsta = VariableRef::global("start select lock");
        player->Busy = VariableRef::global("busy");
        store->PlayerNameVar = VariableRef::global("name");
        store->shopinfo = VariableRef::global("shop hint");
        story->SEvolume = VariableRef::global("se volume");
        // The frame comes last, so that whatever the components do in it finds the references and
        // variables above already set.
        engine.frame(0.001f);
    }

    // The store keeps its language as a float, so the index is converted here.
    void language(int index) { store->MyRegion = static_cast<float>(index); }
    void speaker(ObjectRef who) { town->Dnpc_obj = who; }

    /// The clips on the effect players, in the order they were played.
    std::vector<audio::ClipRef> played() const {
        std::vector<audio::ClipRef> clips;
        for (int i = 0; i < audio::AudioService::effectPlayers; ++i)
            if (const auto& player = sound->effect(i); player.busy()) {
                // A clip can sit in the intro or the loop of a voice; the intro is taken when
                // there is one. Walking the players by index gives playing order only as long as
                // no player is freed and used again.
                const auto voice = player.voice(1);
                clips.push_back(voice.intro ? voice.intro : voice.loop);
            }
        return clips;
    }

    /// Runs frames of a millisecond until the line is complete; gives the game seconds it took.
    double untilComplete(double limit = 5) {
        const double begin = engine.clock().time();
        // At least one frame runs before serifuing is looked at. A line that never completes ends
        // the loop at the limit, and the caller sees that only as a returned time of about five
        // seconds.
        do engine.frame(0.001f);
        while (player->serifuing && engine.clock().time() - begin < limit);
        return engine.clock().time() - begin;
    }

    void run(double seconds) {
        // Time moves in whole frames, so the clock can end slightly past the requested moment;
        // zero seconds runs no frame.
        const double end = engine.clock().time() + seconds;
        while (engine.clock().time() < end) engine.frame(0.001f);
    }

    bool shown(ObjectRef object) const { return object->activeSelf(); }
};

}  // namespace felumora::testing
