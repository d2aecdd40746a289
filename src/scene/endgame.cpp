#include "scene/endgame.h"

#include "field/map_view.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/script/steps.h"
#include "scene/town.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

// The maid at the YMCA's gate, by her talk slot; the step lists of the end of the game.
constexpr std::size_t maid = 12;
constexpr int goingHome = 18, fourthMemberWords = 20, championBeaten = 21, ringGiven = 24;

ActionList& callList(Object& owner, std::function<void()> body) {
    auto& list = owner.add<ActionList>();
    list.add<ActionCall>(std::move(body));
    return list;
}

/// The big monitor of the monitor room, which the ending switches through its pictures.
void placeMonitor(Engine& engine, GameButtonEvent& story, const Town& town, const SpriteLibrary& sprites) {
    story.monitorIMG_o = sprites.find("scenery/ending_monitor_on");
    story.monitorIMG_v = sprites.find("scenery/ending_monitor_battles");
    story.monitorIMG_vv = sprites.find("scenery/ending_monitor_champion");
    story.monitorIMG_2 = sprites.find("portraits/ending_monitor");
    const Place* room = town.find("ymca_monitor");
    const auto* spot = room ? room->map.marker("monitor") : nullptr;
    if (!spot) return;
    Object& monitor = engine.scene().create("EndingMonitor", room->root);
    const glm::vec2 at = room->spot(*spot);
    monitor.setPosition({at.x, at.y, 0});
    auto& picture = monitor.add<SpriteRenderer>(sprites.find("scenery/ending_monitor_idle"));
    picture.sortingLayer = static_cast<int>(PlaceLayer::standing);
    story.monitorIMG = &picture;
}

}  // namespace

void wireEndgame(Engine& engine, GameButtonEvent& story, Town& town, NPCmanager& manager,
                 const SpriteLibrary& sprites) {
    Object& owner = engine.scene().create("EndgameLists");
    PlayerMovement& player = *story.plym;
    placeMonitor(engine, story, town, sprites);

    // A yes to the maid who sees all eight badges: she steps into the lobby, and the YMCA's door is free.
    if (story.selyes_act.size() <= maid) story.selyes_act.resize(maid + 1, nullptr);
    story.selyes_act[maid] = &callList(owner, [&engine, &story, &manager] {
        story.overMSG();
        const auto badges = story.BadgesCODE.Read(engine);
        const bool allBadges = badges && asText(*badges) == "11111111";
        const auto stage = manager.ymcaevent.Read(engine);
        if (!allBadges || (stage && asNumber(*stage) > 0)) return;
        manager.ymcaevent.Write(engine, number(1));
        manager.checkYMCAevent_move_maid();
    });
    // The fourth member, beaten the first time, says that one more battle waits.
    story.msg_go_act[fourthMemberWords] = &callList(owner, [&story] {
        story.vs4tn_over_Pxyz();
        story.vs4tn_over();
    });
    story.msg_go_act[championBeaten] = &callList(owner, [&story] { story.vsChampion_over(); });
    // With the ring the president calls the player up to the monitor room for the last talk.
    story.msg_go_act[ringGiven] = &callList(owner, [&story, &town, &player] {
        story.overMSG();
        player.canmove = false;
        player.canO = false;
        story.XbgmCheck = true;
        town.warp("ymca_monitor", "ending", [&story] {
            story.endingBGM();
            story.final();
        });
    });
    // The end of the ending, and of the professor's words on a later playthrough: home, free to walk.
    story.msg_go_act[goingHome] = &callList(owner, [&engine, &story, &town, &player] {
        town.warp("home", "entry", [&engine, &story, &player] {
            player.canmove = true;
            player.canO = true;
            player.Xselsta.Write(engine, false);
            story.XbgmCheck = false;
            story.checkBGM();
        });
    });
}

}  // namespace felumora::scene
