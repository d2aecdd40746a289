/*
 * Drives the help screen's actions by calling RunInstant, or the component's own method, and
 * checks what they chose, stored and started. A fresh Help with its own engine is built for each
 * case. Where an action needs a list to start, the list holds a single Record, which writes
 * "list@target" into the diary of that Help, so one comparison shows which list ran, on which
 * object and how often. Positions are read from object names: the cursor's place is the last digit
 * of its parent's name, so the numbered names given by the helpers are part of the setup.
 */
#include "messages/help_navigation.h"

#include <functional>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "field/player_movement.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {
namespace {

using Names = std::vector<std::string>;

/// A step that notes which list ran and on what.
class Record : public ScriptAction {
public:
    // The diary is held by reference and must outlive the list that owns this step.
    Record(Names& diary, std::string name) : diary_(diary), name_(std::move(name)) {}
    // Reports itself finished in the same call. An empty target is written as "nothing", so a list
    // started without an object still leaves a readable entry.
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        diary_.push_back(name_ + "@" + (target ? target->name() : "nothing"));
        return true;
    }

private:
    Names& diary_;
    std::string name_;
};

// The Records refer to ran, so a Help has to stay where it was built for the whole case.
struct Help {
    Engine engine;
    Names ran;
    ActionList* host = nullptr;  // the list the actions under test belong to

    Help() {
        host = &engine.scene().create("help panel").add<ActionList>();
        // One frame passes with only the panel in the scene; whatever a test adds comes after it.
        engine.frame(0.02f);
    }
    // The object, its list and the Record share one name, so list("go") run on icon2 leaves
    // "go@icon2" in the diary.
    ComponentRef<ActionList> list(const std::string& name) {
        auto& made = engine.scene().create(name).add<ActionList>();
        made.add<Record>(ran, name);
        return &made;
    }
    // Numbered from 0, so the digit in a diary entry is the index the action picked: "top1" is the
    // second list of its vector.
    std::vector<ComponentRef<ActionList>> lists(const std::string& prefix, int count) {
        std::vector<ComponentRef<ActionList>> made;
        for (int i = 0; i < count; ++i) made.push_back(list(prefix + std::to_string(i)));
        return made;
    }
    // The number at the end of each name equals the index in the vector. The actions under test
    // rely on that match to get from a cursor's parent to a place in the list.
    std::vector<ObjectRef> objects(const std::string& prefix, int count) {
        std::vector<ObjectRef> made;
        for (int i = 0; i < count; ++i) made.push_back(engine.scene().create(prefix + std::to_string(i)).ref());
        return made;
    }
    ObjectRef object(const std::string& name) { return engine.scene().create(name).ref(); }
    void declare(const char* name, Value value) { engine.variables().declare(name, std::move(value)); }
    // Only for a name already declared, since the result is dereferenced at once.
    float read(const char* name) { return asNumber(*engine.variables().read(name)); }
};

// ---- Icon grids ----

TEST(HelpNavigation, TheGridCursorMovesByEachGridsOwnNeighbours) {
    // One step of the cursor: the grid, the icon it stands on, the direction digit held by the
    // controller, and the icon it should reach. An empty target means that no neighbour lies that
    // way.
    struct Case {
        bool skills;
        int icon, direction;
        std::optional<int> target;
    };
    // The two grids have different neighbours: direction 6 from icon 3 leads nowhere among the
    // types but to icon 4 among the skills. Several directions may share a target, as 8 and 9 from
    // type icon 6 both lead to icon 2.
    const Case cases[] =
        {
            {false, 0, 4, {}}, {false, 6, 9, 2},  {false, 6, 8, 2},  {false, 7, 7, 2}, {false, 7, 8, 2},
            {false, 2, 2, 7},  {false, 3, 6, {}}, {false, 4, 4, {}}, {false, 0, 3, 5}, {false, 1, 1, 4},
            {true, 3, 6, 4},   {true, 4, 4, 3},   {true, 4, 9, 0},   {true, 2, 2, 6},  {true, 8, 7, 3},
            {false, 5, 0, {}}, {true, 5, 5, {}},  // no move yet, and a digit that is no direction
        };
    for (const auto& c : cases) {
        Help help;
        auto& controller = help.engine.scene().create("player").add<PlayerMovement>();
        controller.selHelpTypeXY = static_cast<float>(c.direction);
        const auto icons = help.objects("icon", 9);
        const ObjectRef cursor = help.object("cursor");
        // The parent is the cursor's position, so this line is what places it on the icon of the
        // case.
        cursor->setParent(icons[c.icon]);
        bool done;
        ObjectRef chosen;
        float stored;
        if (c.skills) {
            auto& move = help.host->add<ActionHelpSelSkilliconAction>();
            move.SelSkillMypm = &controller;
            move.myHelpSelSkillIcon_obj = cursor;
            move.HelpSelSkillIconsList = icons;
            move.SelSkillIconGO = help.list("go");
            done = move.RunInstant({}, *help.host, 0);
            chosen = move.SelSkillIconGOobj, stored = move.selskillXY;
            // The skill action also keeps the parent it started from, which stays the old icon
            // after the choice.
            EXPECT_EQ(move.myHelpSelSkilliconparentOBJ, icons[c.icon]);
        } else {
            auto& move = help.host->add<ActionHelpSelTypeIconAction>();
            move.SelTypeMypm = &controller;
            move.myHelpSelTypeIcon_obj = cursor;
            move.HelpSelTypeIconsList = icons;
            move.SelTypeIconGO = help.list("go");
            done = move.RunInstant({}, *help.host, 0);
            chosen = move.SelTypeIconGOobj, stored = move.seltyiXY;
        }
        const std::string what =
            (c.skills ? "skill " : "type ") + std::to_string(c.icon) + " towards " + std::to_string(c.direction);
        EXPECT_TRUE(done) << what;
        // The direction is stored even when it leads nowhere, as with 4 from type icon 0.
        EXPECT_EQ(stored, c.direction) << what;
        const bool moves = c.target && c.direction != 0;
        EXPECT_EQ(chosen, c.target ? icons[*c.target] : ObjectRef{}) << what;
        // The chosen icon is the target of the started list: type icon 6 towards 9 gives
        // "go@icon2". Without a move the diary stays empty, though the action still reports that
        // it is done.
        EXPECT_EQ(help.ran, moves ? Names{"go@icon" + std::to_string(*c.target)} : Names{}) << what;
    }
}

// Separates two ways of not moving. A missing cursor, a cursor without a parent or fewer than
// eight icons make the action return false; with those in place it returns true even if it finds
// nowhere to go.
TEST(HelpNavigation, AGridWithoutItsPiecesMovesNothing) {
    struct Case {
        const char* what;
        // Eight is enough to start but leaves indexes 0 to 7, so the step from icon 7 to icon 8
        // finds no entry and nothing is run.
        int icons;
        const char* parent;  // nothing: the cursor stands at the top of the scene
        bool cursor, controller;
        bool done;
    };
    const Case cases[] = {
        {"seven icons", 7, "icon7", true, true, false},
        {"no cursor", 9, "icon7", false, true, false},
        {"a cursor without a parent", 9, nullptr, true, true, false},
        {"eight icons: icon 8 is out of reach", 8, "icon7", true, true, true},
        {"a parent that ends in no digit", 9, "icons", true, true, true},
        {"no controller reads as no move", 9, "icon7", true, false, true},
    };
    for (const auto& c : cases) {
        Help help;
        auto& controller = help.engine.scene().create("player").add<PlayerMovement>();
        controller.selHelpTypeXY = 6;  // from icon 7, right leads to icon 8
        auto& move = help.host->add<ActionHelpSelTypeIconAction>();
        // Without a controller the direction counts as none, so the 6 set above is not seen.
        if (c.controller) move.SelTypeMypm = &controller;
        move.HelpSelTypeIconsList = help.objects("icon", c.icons);
        move.SelTypeIconGO = help.list("go");
        if (c.cursor) {
            move.myHelpSelTypeIcon_obj = help.object("cursor");
            // This makes a second object with the icon's name instead of using the one in the
            // list, so the place is found through the name and not by comparing objects.
            if (c.parent) move.myHelpSelTypeIcon_obj->setParent(help.object(c.parent));
        }
        EXPECT_EQ(move.RunInstant({}, *help.host, 0), c.done) << c.what;
        EXPECT_TRUE(help.ran.empty()) << c.what;
        EXPECT_FALSE(move.SelTypeIconGOobj) << c.what;
    }
}

// ---- The confirmed row ----

struct Dispatch : Help {
    // Adds the confirm action with all its lists filled, so a case only has to set the page, the
    // rows and the grid.
    ActionHelpSelVarExecuteAction* action = nullptr;
    HelptextTypes* types = nullptr;
    ObjectRef grid;

    Dispatch() {
        action = &host->add<ActionHelpSelVarExecuteAction>();
        grid = object("type grid");
        // Hidden at first; on page 2 the visible grid switches the choice from the friend rows to
        // the types.
        grid->setActive(false);
        action->Help_Sel_Types_icon_obj = grid;
        auto& a = *action;
        // Each vector gets its own prefix, so a diary entry names both vector and index. The bound
        // name lists hides the member function inside the loop, which is why the call goes through
        // this.
        for (auto [lists, name, count] : {std::tuple{&a.HelpSel_0_Actions, "top", 3},
                                          {&a.HelpSel_1_Actions, "rules", 3},
                                          {&a.HelpSel_2_Actions, "friends", 3},
                                          {&a.HelpSel_3_Actions, "skill", 9},
                                          {&a.HelpSel_4_Actions, "menu", 3},
                                          {&a.HelpSel_type_Actions, "type", 9},
                                          {&a.HelpSel_deck_Actions, "deck", 3},
                                          {&a.HelpSel_state_Actions, "status", 3},
                                          {&a.HelpSel_nora_Actions, "stray", 3},
                                          {&a.HelpSel_diy_Actions, "diy", 3},
                                          {&a.HelpSel_Settings, "settings", 3},
                                          {&a.HelpSel_Ability, "ability", 9}})
            *lists = this->lists(name, count);
        a.Help_type_new = list("next type page");
        a.Help_type_top = list("type pages left");
        types = &object("type pages")->add<HelptextTypes>();
        // Only group 1 gets pages, with indexes 0 to 4; the other groups keep none and so count as
        // being past their last page.
        types->typesHelp_obj_1 = objects("page", 5);
        a.helptextTypes = types;
    }
};

TEST(HelpNavigation, TheConfirmRunsTheListOfTheRowOnTheOpenPage) {
    struct Case {
        float code;
        bool gridShown;
        // Four separate indexes, of which a page uses the one that belongs to it. Page 22 with
        // type 3 and typeOnAbility 7 must run "ability7", which shows that the type is not read
        // there.
        float row, type, typeOnAbility, skill;
        const char* list;  // run on the help panel; nothing for none
        bool done;
    };
    // An index outside its vector returns false, as row 3 of the three top lists does. A page
    // number without lists, such as 6 or 2.5, returns true and runs nothing. Rows are cut toward
    // zero, while a page number has to match exactly.
    const Case cases[] = {
        {0, false, 1, 0, 0, 0, "top1", true},
        {1, false, 2.9f, 0, 0, 0, "rules2", true},  // read toward zero
        {2, false, 1, 4, 0, 0, "friends1", true},
        {2, true, 1, 4, 0, 0, "type4", true},
        {20, true, 1, 8, 0, 0, "type8", true},
        {3, false, 1, 0, 0, 8, "skill8", true},
        {3, false, 1, 0, 0, 9, nullptr, false},
        {4, false, 0, 0, 0, 0, "menu0", true},
        {5, false, 2, 0, 0, 0, "settings2", true},
        {21, false, 1, 0, 0, 0, "deck1", true},
        {22, false, 1, 3, 7, 0, "ability7", true},
        {23, false, 1, 0, 0, 0, "status1", true},
        {24, false, 1, 0, 0, 0, "stray1", true},
        {25, false, 1, 0, 0, 0, "diy1", true},
        {0, false, 3, 0, 0, 0, nullptr, false},
        {0, false, -1, 0, 0, 0, nullptr, false},
        {6, false, 0, 0, 0, 0, nullptr, true},
        {19, false, 0, 0, 0, 0, nullptr, true},
        {26, false, 0, 0, 0, 0, nullptr, true},
        {1999, false, 0, 0, 0, 0, nullptr, true},
        {2.5f, false, 0, 0, 0, 0, nullptr, true},
        // The type pages: group 1 has five pages, so page 3 goes on and page 4 is its last.
        {2000, false, 3, 1, 0, 0, "next type page", true},
        {2003, false, 4, 1, 0, 0, "type pages left", true},
        {2000, false, 0, 9, 0, 0, "type pages left", true},
        {2000, false, 0, 2, 0, 0, "type pages left", true},  // a group without pages
    };
    for (const auto& c : cases) {
        Dispatch help;
        auto& a = *help.action;
        help.grid->setActive(c.gridShown);
        a.Help_Var = c.code, a.HelpSel_Var = c.row, a.HelpSeltype_Var = c.type;
        a.HelpSeltype_Var_ab = c.typeOnAbility, a.HelpSelSkill_Var = c.skill;
        const std::string what = "page " + std::to_string(c.code) + " row " + std::to_string(c.row);
        EXPECT_EQ(a.RunInstant({}, *help.host, 0), c.done) << what;
        // The action is given no target, yet the lists run on the panel that hosts it, unlike the
        // grid moves, which run on the chosen icon.
        EXPECT_EQ(help.ran, c.list ? Names{std::string(c.list) + "@help panel"} : Names{}) << what;
        // The page number is kept in every case, also when the call returns false.
        EXPECT_EQ(a.HelpVar, c.code);
    }
}

// Page 1 picks from HelpSel_1_Actions, yet an absent grid or an empty menu or type vector still
// stops it: these are checked before the page is looked at.
TEST(HelpNavigation, TheConfirmWantsTheGridAndEveryPageList) {
    for (int missing = 0; missing < 3; ++missing) {
        Dispatch help;
        auto& a = *help.action;
        a.Help_Var = 1;
        if (missing == 0) a.Help_Sel_Types_icon_obj = {};
        if (missing == 1) a.HelpSel_4_Actions.clear();
        if (missing == 2) a.HelpSel_type_Actions.clear();
        EXPECT_FALSE(a.RunInstant({}, *help.host, 0)) << missing;
        EXPECT_TRUE(help.ran.empty()) << missing;
    }
}

// ---- Selection checks and type pages ----

TEST(HelpNavigation, TheChecksReadTheLastDigitOfTheCursorsRow) {
    Help help;
    // No row ends in -1, so a value other than -1 proves that a check wrote the variable.
    help.declare("row", number(-1));
    help.declare("setting", number(-1));
    auto& check = help.object("checks")->add<ChangeHelpSelcheck>();
    check.selHelp_Var = VariableRef::global("row");
    check.selHelpSettings_Var = VariableRef::global("setting");
    check.HelpSel_check();  // no cursor
    EXPECT_EQ(help.read("row"), -1);
    check.selHelpICON_obj = help.object("cursor");
    // Only the last digit counts, so "row12" selects 2 and not 12.
    check.selHelpICON_obj->setParent(help.object("row12"));
    check.HelpSel_check();
    EXPECT_EQ(help.read("row"), 2);
    EXPECT_EQ(check.selHelp_obj->name(), "row12");
    check.selHelpICON_obj->setParent(help.object("row3"));
    // The settings check writes its own variable; row keeps the 2 from the step before.
    check.HelpSelSettings_check();
    EXPECT_EQ(help.read("setting"), 3);
    EXPECT_EQ(help.read("row"), 2);
    check.selHelpICON_obj->setParent(help.object("rows"));
    check.HelpSel_check();
    EXPECT_EQ(help.read("row"), 2) << "a row without a digit selects nothing";
}

// The chosen value has to equal an index exactly. Unlike the confirmed row, 2.5 is not cut to 2
// but highlights nothing, and neither do 4 and -1 with four texts.
TEST(HelpNavigation, OnlyTheSettingsRowOfTheChosenIndexIsHighlighted) {
    const struct {
        float chosen;
        Names ran;
    } cases[] = {{2, {"highlight@text2"}}, {0, {"highlight@text0"}}, {2.5f, {}}, {4, {}}, {-1, {}}};
    for (const auto& c : cases) {
        Help help;
        help.declare("setting", c.chosen);
        auto& check = help.object("checks")->add<ChangeHelpSelcheck>();
        check.selHelpSettings_Var = VariableRef::global("setting");
        check.HelpICanSeltext_obj = help.objects("text", 4);
        check.selTextActions = help.list("highlight");
        check.HelpSel_check_obj_xyz();
        EXPECT_EQ(help.ran, c.ran) << c.chosen;
    }
}

TEST(HelpNavigation, TheTypeCursorFollowsItsPageAndTheChosenTypePageIsShown) {
    Help help;
    help.declare("type", number(3));
    help.declare("type on ability", number(5));
    help.declare("ability", false);
    help.declare("page", number(2));
    auto& types = help.object("type pages")->add<HelptextTypes>();
    types.seltypev = VariableRef::global("type");
    types.seltype_abv = VariableRef::global("type on ability");
    types.help_ab = VariableRef::global("ability");
    types.HelpVarCheck = VariableRef::global("page");
    types.type_icon_objs = help.objects("type icon", 8);
    types.move_sel_obj = help.list("move");
    // The ability flag decides which variable is followed: first type, giving icon 3, then type on
    // ability, giving icon 5.
    types.help_type_icon_sel_obj_xyz();
    help.engine.variables().write("ability", true);
    types.help_type_icon_sel_obj_xyz();
    // Eight icons end at index 7, so this third call adds nothing to the diary.
    help.engine.variables().write("type on ability", number(8));
    types.help_type_icon_sel_obj_xyz();
    EXPECT_EQ(help.ran, (Names{"move@type icon3", "move@type icon5"}));

    types.typesHelp_obj_3 = help.objects("page", 4);
    for (const auto& page : types.typesHelp_obj_3) page->setActive(false);
    // Group 3 alone has pages, four of them. Group 3 with page 2 shows page 2; page 4 is past the
    // end, groups 2 and 8 offer nothing, and 3.5 matches no group. The ability flag is still true
    // here, so the pages follow type regardless of it.
    const struct {
        float type, page;
        int shown;  // -1: none
    } cases[] = {{3, 2, 2}, {3, 4, -1}, {8, 2, -1}, {3.5f, 2, -1}, {2, 0, -1}, {3, 0, 0}};
    for (const auto& c : cases) {
        // Hides what the previous case showed, so an active page can only come from the call
        // below.
        for (const auto& page : types.typesHelp_obj_3) page->setActive(false);
        help.engine.variables().write("type", c.type);
        help.engine.variables().write("page", c.page);
        types.HelptextTypesOBJ();
        // The page number is stored even when no page is shown.
        EXPECT_EQ(types.HelpVarCheck_int, static_cast<int>(c.page));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(types.typesHelp_obj_3[i]->activeSelf(), i == c.shown) << c.type;
    }
}

}  // namespace
}  // namespace felumora
