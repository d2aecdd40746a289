#pragma once

#include <string>
#include <vector>

#include "platform/draw/renderers.h"
#include "platform/engine/object.h"
#include "story/story_scene.h"

namespace felumora::testing {

/// The story scene with what the chains and the rewards read besides: the elite four and the champions, the
/// pop cat, the player's body, the ending's monitor and portraits, and the progress variables of the ending.
struct ChainWorld : StoryWorld {
    ObjectRef body = engine.scene().create("player body").ref();
    SpriteRenderer& monitor = engine.scene().create("monitor").add<SpriteRenderer>();
    ui::Image& picture = engine.scene().create("message picture").add<ui::Image>();

    ChainWorld() {
        player.Pobj = body;
        player.messageSeliconOBJ = hidden("choice cursor");
        director.gbyubi = hidden("finger");
        director.monitorIMG = &monitor;
        director.MessageIMG = &picture;
        town.NPC_4t_F = town.battle[10];
        town.NPC_4t_M = town.battle[11];
        town.NPC_4t_E = town.battle[20];
        town.NPC_4t_S = town.battle[21];
        town.NPC_champion_B = town.battle[22];
        town.NPC_champion_G = town.battle[23];
        town.NPC_popcat = hidden("pop cat");
        director.monitorIMG_o = sprite("monitor o");
        director.monitorIMG_v = sprite("monitor v");
        director.monitorIMG_vv = sprite("monitor vv");
        director.monitorIMG_2 = sprite("monitor portrait");
        director.Katsuo_timeslip_msg_img = sprite("time-slip cat");
        for (int i = 0; i < 12; ++i) director.NPCimgs_other.push_back(sprite("other portrait " + std::to_string(i)));
        name(texts.gotBadge, "gotBadge");
        name(texts.opening_hakase, "opening_hakase");

        for (auto* ref :
             {&director.vsNPCused_Items, &director.vsNPCused_matatabi, &director.has_cat, &director.hasDog_pawo,
              &director.hasRat_pawo, &player.WHO, &town.hasF, &town.hasD, &town.hasEsp, &director.win_get_pawo})
            bind(*ref, "number" + std::to_string(variables++), 0.0f);
        for (auto* ref : {&director.gameClear, &director.fuku3, &town.popcatGO, &director.fuku2nimotsuOBJ_ON,
                          &director.usedD4, &player.Xselsta})
            bind(*ref, "flag" + std::to_string(variables++), false);
        bind(texts.PlayerNameVar, "PlayerName", std::string("Nya"));
    }

    static SpriteRef sprite(const std::string& name) {
        auto made = std::make_shared<Sprite>();
        made->name = name;
        return made;
    }
    /// Confirms the line on screen with the O button, which the player controller hands to the director.
    void confirm() {
        lineTyped();
        press(input::KeyCode::z);
    }
    float pose(std::string_view parameter) const { return player.anim->getFloat(parameter); }
};

struct ChainScene : ChainWorld, ::testing::Test {};

}  // namespace felumora::testing
