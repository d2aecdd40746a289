#include "scene/endgame.h"

#include "field/map_view.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/animation/animator.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/listener.h"
#include "platform/script/steps.h"
#include "scene/call_list.h"
#include "scene/town.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

// The maid at the YMCA's gate, by her talk slot; the step lists of the end of the game.
constexpr std::size_t maid = 12;
constexpr int goingHome = 18, fourthMemberWords = 20, championBeaten = 21, ringGiven = 24, slipping = 27, slipped = 28;
// The spare chime of the sound table, which the time slip rings.
constexpr int slipChime = 8;

bool isSet(Engine& engine, const VariableRef& flag) {
    const auto value = flag.Read(engine);
    return value && asBool(*value);
}

/// The time tunnel in the forest: once the time-slip cat has agreed, walking into it starts the slip.
class TimeTunnel : public Component, public PhysicsListener {
public:
    GameButtonEvent* story = nullptr;
    void onTriggerEnter2D(Collider2D& other) override {
        if (!story || !other.object().compareTag("Player")) return;
        if (!isSet(engine(), story->katsuo_go_timeslip) || story->nanievent != 0 || story->vsing) return;
        story->gogotimeslip();
    }
};

/// The world spinning round the player while time slips.
class SlipSpin : public Component {
public:
    PlayerMovement* player = nullptr;
    void spin() { startRoutine(turn()); }

private:
    FrameRoutine turn() {
        constexpr glm::vec2 facings[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        for (int i = 0; i < 20; ++i) {
            if (Animator* pose = player ? player->anim.get() : nullptr) {
                pose->setFloat("X", facings[i % 4].x);
                pose->setFloat("Y", facings[i % 4].y);
            }
            co_await seconds(0.07f);
        }
    }
};

void placeTunnel(Engine& engine, GameButtonEvent& story, const Town& town, const SpriteLibrary& sprites) {
    story.Katsuo_timeslip_msg_img = sprites.find("portraits/talk16");
    const Place* forest = town.find("forest");
    const auto* spot = forest ? forest->map.marker("time_tunnel") : nullptr;
    if (!spot) return;
    Object& tunnel = engine.scene().create("TimeTunnel", forest->root);
    const glm::vec2 at = forest->spot(*spot);
    tunnel.setPosition({at.x, at.y, 0});
    auto& area = tunnel.add<BoxCollider2D>();
    area.size = {0.6f, 0.6f};
    area.isTrigger = true;
    tunnel.add<TimeTunnel>().story = &story;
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

void wireEndgame(Engine& engine, GameButtonEvent& story, Town& town, NPCmanager& manager, const SpriteLibrary& sprites,
                 ActionList& opening) {
    Object& owner = engine.scene().create("EndgameLists");
    PlayerMovement& player = *story.plym;
    placeMonitor(engine, story, town, sprites);
    placeTunnel(engine, story, town, sprites);

    // Through the tunnel: the world spins, and the adventure begins again from its first day. Friends, money,
    // items and skills come along; the town forgets the badges, the elite four, the maid's welcome and the ticket.
    auto& spin = owner.add<SlipSpin>();
    spin.player = &player;
    story.msg_go_act[slipping] = &callList(owner, [&spin, &player] {
        if (player.mymsg) player.mymsg->SoundClip(slipChime);
        spin.spin();
    });
    story.msg_go_act[slipped] = &callList(owner, [&engine, &story, &town, &manager, &player, &opening] {
        const auto count = story.syuume.Read(engine);
        story.syuume.Write(engine, number((count ? asNumber(*count) : 1) + 1));
        if (const auto look = player.WHO.Read(engine)) VariableRef::global("oldWHO").Write(engine, *look);
        story.BadgesCODE.Write(engine, Value(std::string("00000000")));
        story.OBJ4tn_ON.Write(engine, number(0));
        manager.ymcaevent.Write(engine, number(0));
        story.challengeticket.Write(engine, Value(false));
        story.katsuo_go_timeslip.Write(engine, Value(false));
        town.warp("streets", "start", [&opening] { opening.Run(); });
    });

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
        story.overMSG();
        player.canmove = false;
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
