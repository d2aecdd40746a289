/*
 * Runs the scripted steps of the opponent set-up in a small test game and checks the variables,
 * pictures and flags they leave behind. The structs derived from testing::StepGame build one world
 * per test: a step is added to list, its references are pointed at objects or global variables,
 * and run() plays the list and returns the frames it took, 0 meaning finished at once. The cases
 * of a table share that world, so state carries from one row to the next unless the loop resets
 * it. Note actions record which list ran and on which object.
 */
#include "battle/opponent_setup.h"

#include <map>

#include "common/log.h"
#include "script_ext/variable_steps.h"

namespace felumora::battle {
namespace {

using testing::Fixture;

/// Notes which list ran and on what.
struct Note : ScriptAction {
    // The parameters hide the members of the same name, so the member name is built from the moved
    // argument. The log vector is borrowed and has to outlive the action.
    Note(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        log->push_back(name + (target ? " on " + target->name() : ""));
        return true;
    }
    std::vector<std::string>* log;
    std::string name;
};

/// A town manager and noting lists to hand to the opponent set-up.
struct Town : testing::StepGame {
    NPCmanager& town = engine.scene().create("town").add<NPCmanager>();
    std::vector<std::string> ran;

    ActionList& noting(std::string name) {
        auto& made = engine.scene().create(name).add<ActionList>();
        // name is moved away here, so the object above has to be created first.
        made.add<Note>(&ran, std::move(name));
        return made;
    }
    // Entry i notes prefix + i, so the number in the log is the index the step looked up: 40 lists
    // from "npc" are npc0 to npc39.
    std::vector<ComponentRef<ActionList>> notingLists(std::string prefix, int count) {
        std::vector<ComponentRef<ActionList>> made;
        for (int i = 0; i < count; ++i) made.emplace_back(&noting(prefix + std::to_string(i)));
        return made;
    }
};
using OpponentSetUp = Fixture<Town>;

// Codes below 100 index NPCblist directly, while codes above 100 index NEKOblist at code - 101:
// 125 gives 24, and 132 gives 31, one past the 31 lists. Code 0 costs a frame; the other codes
// finish at once even when they find no list.
TEST_F(OpponentSetUp, RunsTheOpponentsOwnListOnTheInvokerByItsCode) {
    auto& step = list.add<ActionNPCcodeExecuteAction>();
    step.npcm = &town;
    step.NPCblist = notingLists("npc", 40);
    step.NPCblist[5] = {};
    step.NEKOblist = notingLists("cat", 31);
    struct Case {
        int code;
        int frames;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases{
        {0, 1, {}},  // no opponent chosen yet
        {1, 0, {"npc1 on invoker"}},
        {39, 0, {"npc39 on invoker"}},
        {100, 0, {}},
        {125, 0, {"cat24 on invoker"}},
        {5, 0, {}},    // an empty entry
        {40, 0, {}},   // past the roster's lists
        {132, 0, {}},  // past the coat patterns' lists
        {-4, 0, {}},
    };
    for (const Case& c : cases) {
        // ran belongs to the town, so without this a case would also see the notes of the cases
        // before it.
        ran.clear();
        town.bNPC = c.code;
        EXPECT_EQ(run(), c.frames) << c.code;
        EXPECT_EQ(ran, c.ran) << c.code;
        // The code is stored even when nothing ran, as with 0, 40 and -4.
        EXPECT_EQ(step.bcode, c.code);
    }
}

// Portraits use another offset than the lists above: an NPC code takes sprite code - 2, so 21
// shows npc19, while a cat code takes code - 101, so 125 shows cat24. Rows build on each other:
// once cat24 is up, it remains while the NPC portrait changes.
TEST_F(OpponentSetUp, PutsUpThePortraitAndRunsTheListThatBringsItIn) {
    auto& step = list.add<ActionNpcNoraBattleIMG>();
    Object& screen = engine.scene().create("screen");
    auto& npcPicture = screen.add<ui::Image>();
    auto& catPicture = screen.add<ui::Image>();
    const auto sprites = [](std::string prefix, int count) {
        std::vector<SpriteRef> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<Sprite>(Sprite{prefix + std::to_string(i)}));
        return made;
    };
    step.npcm = &town;
    step.NPCIMG = &npcPicture;
    step.NEKOIMG = &catPicture;
    step.NPCIMG_list = sprites("npc", 30);
    step.NEKOIMG_list = sprites("cat", 31);
    step.nora_go_act = &noting("cat comes");
    step.npc_go_act = &noting("npc comes");
    step.npc_oppdir_go_act = &noting("npc comes from the other side");
    const auto shown = [](const ui::Image& image) { return image.sprite ? image.sprite->name : "none"; };

    struct Case {
        int code;
        int frames;
        std::string npc, cat, ran;
    };
    const std::vector<Case> cases{
        {0, 1, "none", "none", ""},
        {1, 1, "none", "none", ""},
        {100, 0, "none", "none", ""},
        {125, 0, "none", "cat24", "cat comes"},
        {21, 0, "npc19", "cat24", "npc comes"},
        {20, 0, "npc18", "cat24", "npc comes from the other side"},
        {32, 0, "npc18", "cat24", ""},  // past the sprite list: the portrait stays
        {140, 0, "npc18", "cat24", ""},
    };
    for (const Case& c : cases) {
        ran.clear();
        town.bNPC = c.code;
        EXPECT_EQ(run(), c.frames) << c.code;
        EXPECT_EQ(shown(npcPicture), c.npc) << c.code;
        EXPECT_EQ(shown(catPicture), c.cat) << c.code;
        EXPECT_EQ(ran, c.ran.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ran}) << c.code;
        EXPECT_EQ(step.bcode, c.code);
    }

    // With a picture or a sprite list missing it waits a frame and shows nothing.
    step.NEKOIMG_list.clear();
    // With full lists code 7 would show npc5, so npc18 still being up shows that the emptied cat
    // list stops NPC codes as well.
    town.bNPC = 7;
    ran.clear();
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(shown(npcPicture), "npc18");
}

// A world with two fixed choices, 11 and 22, and four candidates. 101 and 102 are already in has,
// which leaves 107 as the first new one.
struct Clothes : testing::StepGame {
    ActionPfukucheckV2V& step = list.add<ActionPfukucheckV2V>();
    ListVariable& has = globalList("has", ValueKind::number, testing::numbers({101, 102}));
    ListVariable& candidates = globalList("candidates", ValueKind::number, testing::numbers({101, 102, 107, 108}));

    Clothes() {
        engine.variables().declare("clothes", number(0));
        engine.variables().declare("choice", number(0));
        step.PlayerFukuCODE = NumberSource::global("clothes");
        step.Fuku1_AFloat = 11;
        step.Fuku2_AFloat = 22;
        step.BFloat = VariableRef::global("choice");
        step.MyhasFloat = ListVariableRef::global("has");
        step.fuku2_Float_list = ListVariableRef::global("candidates");
    }
    // choice is not reset between calls, so a step that wrote nothing would hand back the previous
    // result.
    float choose(float clothes) {
        engine.variables().write("clothes", clothes);
        EXPECT_EQ(run(), 0);
        return asNumber(global("choice"));
    }
};
using NextStrayCat = Fixture<Clothes>;

TEST_F(NextStrayCat, PlainClothesBringTheFirstChoiceWithoutARoll) {
    for (float clothes : {0.0f, 1.0f, 1.5f, -2.0f}) {
        // -1 lies outside the rolls 1 to 10, so finding it afterwards shows that no roll was made.
        step.fuku2random = -1;
        EXPECT_EQ(choose(clothes), 11) << clothes;
        EXPECT_EQ(step.fuku2random, -1);
        EXPECT_EQ(step.fuku, clothes);
    }
}

// With clothes 3, rolls 1 to 3 give 11 and the rest give 22. With clothes 4, rolls up to 6 give 22
// and higher ones give the first candidate not in has, 107.
TEST_F(NextStrayCat, FinerClothesChooseByTheRoll) {
    log::Capture capture;
    std::map<int, int> rolls;
    for (int run = 0; run < 400; ++run) {
        const float clothes = run % 2 ? 3 : 4;
        const float choice = choose(clothes);
        const int roll = step.fuku2random;
        ++rolls[roll];
        const float wanted = clothes < 4 ? (roll <= 3 ? 11 : 22) : (roll <= 6 ? 22 : 107);
        EXPECT_EQ(choice, wanted) << clothes << " rolled " << roll;
        EXPECT_EQ(step.source, choice);
    }
    // Ten different whole numbers, with 1 lowest and 10 highest, mean that every value in between
    // was rolled too.
    EXPECT_EQ(rolls.size(), 10u);
    EXPECT_EQ(rolls.begin()->first, 1);
    EXPECT_EQ(rolls.rbegin()->first, 10);
    EXPECT_TRUE(capture.contains("new NORA go: 107\n"));
}

TEST_F(NextStrayCat, WithEveryCandidateMetOrAListMissingTheFinestClothesBringTheSecondChoice) {
    for (float number : {107.0f, 108.0f}) has.Insert(number, ListPosition::Last);
    log::Capture capture;
    for (int run = 0; run < 60; ++run) EXPECT_EQ(choose(4), 22);
    step.fuku2_Float_list = ListVariableRef::global("no such list");
    // Emptying has makes every candidate new, so the missing list is the one reason left for
    // falling back to 22.
    has.clear();
    for (int run = 0; run < 60; ++run) EXPECT_EQ(choose(9), 22);
    EXPECT_FALSE(capture.contains("new NORA go"));
}

using Money = Fixture<>;

// Half of 5 is 2.5, which rounds to the even 2 and leaves 3; half of 7 is 3.5, which rounds to 4
// and leaves 3. Half of 1 would round to 0, but the last coin is taken, so nothing is left.
TEST_F(Money, IsHalvedWithHalvesRoundedToEvenAndALastCoinTaken) {
    auto& halve = list.add<ActionMyokaneX>();
    engine.variables().declare("kane", number(0));
    engine.variables().declare("taken", number(0));
    halve.kane_Float = VariableRef::global("kane");
    halve.kane_X_Float = VariableRef::global("taken");
    // 9999999 and its half, 4999999.5, are both exact in a float, so the last row tests the
    // rounding rule and not lost precision.
    const std::vector<std::array<float, 3>> cases{{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 2, 1},
                                                  {5, 2, 3}, {7, 4, 3}, {8, 4, 4}, {9999999, 5000000, 4999999}};
    for (const auto& [money, taken, left] : cases) {
        engine.variables().write("kane", money);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(asNumber(global("taken")), taken) << money;
        EXPECT_EQ(asNumber(global("kane")), left) << money;
        EXPECT_EQ(halve.kane_old, money);
    }
    // Money that is not a number is left alone.
    engine.variables().write("kane", std::string("lots"));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(asText(global("kane")), "lots");
}

struct Player : testing::StepGame {
    PlayerMovement& player = engine.scene().create("player").add<PlayerMovement>();
    Player() {
        engine.variables().declare("map", number(3));
        player.map = VariableRef::global("map");
    }
};
using PlayerSwitches = Fixture<Player>;

TEST_F(PlayerSwitches, WriteThePlayersFlagsAtOnce) {
    auto& both = list.add<ActionPlayeSwitch>();
    auto& walk = list.add<ActionPlayerCanMove>();
    auto& door = list.add<ActionPlayerdoor>();
    // The three steps share one list, so they start disabled and each section enables the one it
    // tests; otherwise they would overwrite each other's flags.
    for (ScriptAction* step : std::initializer_list<ScriptAction*>{&both, &walk, &door}) step->setEnabled(false);
    both.playerm = walk.playerm = door.playerm = &player;

    // Off and off stops walking and confirming, and a running player walks again.
    both.setEnabled(true);
    player.canmove = player.canO = true;
    player.moveSpeed = 9;
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(player.canmove);
    EXPECT_FALSE(player.canO);
    EXPECT_EQ(player.moveSpeed, 4.125f);
    both.move = both.O = true;
    run();
    EXPECT_TRUE(player.canmove && player.canO);
    both.setEnabled(false);

    walk.setEnabled(true);
    player.canmove = false;
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(player.canmove);
    // canO is still true from the section before; the walking step must not touch it.
    EXPECT_TRUE(player.canO);
    walk.setEnabled(false);

    door.setEnabled(true);
    player.door = true;
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(player.door);
    door.door = true;
    run();
    EXPECT_TRUE(player.door);

    // Without a player to switch there is nothing to do.
    door.playerm = {};
    EXPECT_EQ(run(), 0);
}

// The step's run value is false, yet canmove stays true and the log holds just the value of map.
TEST_F(PlayerSwitches, TheRunSwitchOnlyLogsTheMapNumber) {
    auto& step = list.add<ActionPlayerCanRun>();
    step.playerm = &player;
    step.run = false;
    player.canmove = true;
    log::Capture capture;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(capture.text, "3\n");
    EXPECT_TRUE(player.canmove);
}

}  // namespace
}  // namespace felumora::battle
