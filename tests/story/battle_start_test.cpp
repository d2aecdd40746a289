// The start of an NPC battle: the battle map from the table or the map boxes, unlocking backgrounds, the
// rematch's line, the training battle, the background chooser and turning an NPC to the player.

#include "platform/physics/colliders2d.h"
#include "story/story_scene.h"

namespace felumora::testing {
namespace {

struct BattleStart : StoryScene {
    std::vector<BoxCollider2D*> boxes;

    BattleStart() {
        player.Pnora = engine.scene().create("stray-cat sensor").ref();
        director.P = engine.scene().create("player").ref();
        for (int i = 0; i < 19; ++i) bind(director.BattleBGsw[i], "background" + std::to_string(i), false);
        bind(director.BmapCode_menu, "menu background", 0.0f);
        // Six boxes along the x axis, 10 apart; the first two overlap between x = 4 and 5.
        for (int i = 0; i < 6; ++i) {
            Object& box = engine.scene().create("map box");
            // The boxes reach 4.5 to each side of 0, 20, 30, 40 and 50, while the second covers 4
            // to 14. They start switched off, and starting a battle turns them on.
            box.setPosition({i == 1 ? 9.0f : i * 10.0f, 0, 0});
            box.setActive(false);
            boxes.push_back(&box.add<BoxCollider2D>(glm::vec2{i == 1 ? 10.0f : 9.0f, 9.0f}));
            director.BattleMapCheck.push_back(boxes.back());
        }
    }
    void challenge(int slot, float x) {
        // The player must stand at x before vsNPC runs, because the map boxes are tested against
        // that position; idle comes first to clear what the case before left open.
        idle();
        director.P->setPosition({x, 0, 0});
        town.Dnpc_obj = town.battle[slot];
        director.vsNPC();
    }
    bool unlocked(int code) { return flagOf(director.BattleBGsw[code]); }
};

TEST_F(BattleStart, TheBattleMapComesFromTheTableOrTheFirstMapBoxAroundThePlayer) {
    struct Case {
        int slot;
        float x;
        int code;
    };
    // Slots 2 and 39 take their map from the table, so the first box, around x = 0, does not count
    // for 39. Slot 5 uses the boxes: 12 lies in the second and gives 2, 4.5 touches the first two
    // and the first wins with 3, and 100 lies in none and gives 0.
    for (const Case& c : {Case{2, 100, 7}, Case{39, 0, 17}, Case{5, 12, 2}, Case{5, 4.5f, 3}, Case{5, 100, 0},
                          Case{5, 50, 1}, Case{5, 30, 5}}) {
        SCOPED_TRACE(c.slot * 1000 + c.x);
        challenge(c.slot, c.x);
        EXPECT_EQ(director.vs_map, c.code);
        EXPECT_EQ(numberOf(director.BmapCode), c.code);
        EXPECT_TRUE(unlocked(c.code));
    }
    EXPECT_EQ(director.nanievent, 1);
    EXPECT_TRUE(director.vsing);
    EXPECT_EQ(town.bNPC, 5);
    EXPECT_FALSE(player.Pnora->activeSelf());
    EXPECT_TRUE(boxes[0]->object().activeSelf());  // the boxes stay on until the conversation closes
    director.overMSG();
    EXPECT_FALSE(boxes[0]->object().activeSelf());
}

TEST_F(BattleStart, TheChampionsBackgroundIsNeverUnlockedAndAStrangerStartsNothing) {
    for (int slot : {22, 23}) {
        challenge(slot, 0);
        EXPECT_EQ(director.vs_map, 18);
    }
    EXPECT_FALSE(unlocked(18));

    idle();
    town.Dnpc_obj = town.npc[3];
    director.vsNPC();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FALSE(director.vsing);
}

TEST_F(BattleStart, ARematchPutsItsLineUpAtOnceAndHandsTheVersusScreenToTheScene) {
    texts.NPC[20] = "Rin";
    texts.NPC[4] = "Kai";
    for (int slot : {20, 4}) {
        idle();
        town.bNPC = slot;
        town.Dnpc_obj = town.battle[slot];
        // Runs are compared with a count taken before the call, because the scene keeps counting
        // over both opponents.
        const int before = runsOf(1);
        director.vs_go();
        // Slot 20 gets a replacement text in front of the line instead of its name, while NPCname
        // still holds the real name.
        EXPECT_EQ(player.message_TextOBJ->text, (slot == 20 ? "other[16]" : "Kai") + std::string("vsNPC[1]"));
        EXPECT_EQ(texts.NPCname, slot == 20 ? "Rin" : "Kai");
        EXPECT_EQ(runsOf(1), before + 1);
        EXPECT_EQ(steps[1]->target, town.battle[slot]);
        EXPECT_EQ(director.nanievent, 2);
    }

    idle();
    director.vs_tutorial_Training();
    EXPECT_EQ(town.bNPC, 39);
    EXPECT_EQ(director.vs_map, 17);
    EXPECT_EQ(player.message_TextOBJ->text, "vsNPC[0]");
    EXPECT_TRUE(director.vsing && director.X_GameButtonEvent);
    EXPECT_EQ(director.nanievent, 2);
}

TEST_F(BattleStart, TheChooserSkipsLockedBackgroundsAndWrapsAtBothEnds) {
    struct Case {
        float from;
        int step;
        std::vector<int> open;
        int to;
    };
    // From 18 a step forward wraps to 0, and from 0 a step back wraps to 18. From 2, with 1 and 7
    // open, a step forward passes over the locked 3 to 6. With nothing open the choice still moves
    // by one, 4 to 5, so the search has to end even when it finds nothing.
    for (const Case& c : {Case{18, 1, {0, 5}, 0}, Case{0, -1, {5, 18}, 18}, Case{2, 1, {1, 7}, 7},
                          Case{2, -1, {1, 7}, 1}, Case{4, 1, {}, 5}}) {
        SCOPED_TRACE(c.from * 10 + c.step);
        for (int i = 0; i < 19; ++i) setFlag(director.BattleBGsw[i], std::ranges::find(c.open, i) != c.open.end());
        setNumber(director.BmapCode_menu, c.from);
        c.step > 0 ? director.vsBG_sel_next() : director.vsBG_sel_previous();
        EXPECT_EQ(numberOf(director.BmapCode_menu), c.to);
        EXPECT_EQ(director.vsBGcode, c.to);
    }
}

TEST_F(BattleStart, TheNPCTurnsToFaceThePlayer) {
    auto controller = std::make_shared<AnimationController>();
    // The controller declares X and Y, the two parameters the turn writes and the checks read.
    controller->parameters = {{"X", ParameterKind::Float}, {"Y", ParameterKind::Float}};
    auto& npc = town.battle[3]->add<Animator>(controller);
    auto& picture = engine.scene().create("picture").add<SpriteRenderer>();
    player.Psprite = &picture;
    face(town.battle[3]);
    struct Case {
        std::string sprite;
        float x, y;
    };
    // The ending of the player's sprite name decides the turn: _2 gives (0, 1) and _4 gives (1,
    // 0). An ending that is not known, as in boy_x, gives the same (0, -1) as _8.
    for (const Case& c :
         {Case{"boy_2", 0, 1}, Case{"boy_4", 1, 0}, Case{"boy_6", -1, 0}, Case{"boy_8", 0, -1}, Case{"boy_x", 0, -1}}) {
        SCOPED_TRACE(c.sprite);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = c.sprite;
        picture.sprite = sprite;
        director.NPC_ChangeDir();
        EXPECT_EQ(npc.getFloat("X"), c.x);
        EXPECT_EQ(npc.getFloat("Y"), c.y);
    }
}

}  // namespace
}  // namespace felumora::testing
