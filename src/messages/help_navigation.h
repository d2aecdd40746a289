#pragma once

#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// What the help panel's lists and events call to find their way: which row or icon the cursor sits on, the
// highlight of the chosen settings row, the list each confirmed row runs, the cursor moves on the two icon
// grids and the pages of the friend types. A row or icon is the cursor's parent, and its index is the last
// digit of that parent's name.

namespace felumora {

class PlayerMovement;

/// Reads which help row the cursor is on, and highlights the chosen settings row.
class ChangeHelpSelcheck : public Component {
public:
    ObjectRef selHelpICON_obj;                   // the cursor of the help rows
    std::vector<ObjectRef> HelpICanSeltext_obj;  // the texts of the settings rows, row 0 first
    ObjectRef selHelp_obj;                       // the row found by the last check
    VariableRef selHelp_Var;                     // the chosen row of a help page
    VariableRef selHelpSettings_Var;             // the chosen settings row
    ComponentRef<ActionList> selTextActions;     // highlights one settings row, run on its text

    void HelpSel_check();
    void HelpSelSettings_check();
    /// Highlights the settings row whose index is the chosen one; a selection that is no row's index
    /// highlights none.
    void HelpSel_check_obj_xyz();

private:
    void checkInto(const VariableRef& variable);
};

/// The pages of each friend type and the type icons, for the type pages of the help.
class HelptextTypes : public Component {
public:
    static constexpr int groups = 8;
    // The page objects of each type group, page 0 first.
    std::vector<ObjectRef> typesHelp_obj_0, typesHelp_obj_1, typesHelp_obj_2, typesHelp_obj_3;
    std::vector<ObjectRef> typesHelp_obj_4, typesHelp_obj_5, typesHelp_obj_6, typesHelp_obj_7;
    std::vector<ObjectRef> type_icon_objs;  // the type icons, by group
    int HelpVarCheck_int = 0;               // the type page last read
    VariableRef HelpVarCheck;               // the current type page
    VariableRef seltypev;                   // the chosen type group
    VariableRef seltype_abv;                // the chosen type group on the ability page
    VariableRef help_ab;                    // true while the ability page leads the type cursor
    ComponentRef<ActionList> move_sel_obj;  // puts the type cursor on an icon, run on that icon

    /// The page list of a group; nothing for a group outside 0 to 7.
    const std::vector<ObjectRef>* pages(int group) const;

    /// Puts the type cursor on the icon of the chosen group.
    void help_type_icon_sel_obj_xyz();
    /// Shows the current page of the chosen group.
    void HelptextTypesOBJ();
};

/// Runs the list of the row confirmed on the help page that is open.
class ActionHelpSelVarExecuteAction : public ScriptAction {
public:
    NumberSource Help_Var;              // the help page code
    NumberSource HelpSel_Var;           // the chosen row; on the type pages, the current type page
    NumberSource HelpSeltype_Var;       // the chosen type group on the type-icon grid
    NumberSource HelpSeltype_Var_ab;    // the chosen type group on the ability page
    NumberSource HelpSelSkill_Var;      // the chosen skill
    ObjectRef Help_Sel_Types_icon_obj;  // the type-icon grid of the friend-card page
    using Lists = std::vector<ComponentRef<ActionList>>;
    Lists HelpSel_0_Actions, HelpSel_1_Actions, HelpSel_2_Actions, HelpSel_3_Actions, HelpSel_4_Actions;
    Lists HelpSel_type_Actions;
    Lists HelpSel_deck_Actions, HelpSel_state_Actions, HelpSel_nora_Actions, HelpSel_diy_Actions;
    Lists HelpSel_Settings;
    Lists HelpSel_Ability;
    ComponentRef<ActionList> Help_type_new;  // the next type page
    ComponentRef<ActionList> Help_type_top;  // back from the type pages to the top
    // The last values read.
    float HelpVar = 0;
    int HelpSelVar = 0;
    int HelpSelTypeVar = 0;
    int HelpSelSkillVar = 0;
    ComponentRef<HelptextTypes> helptextTypes;  // how many pages each type group has

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    /// The list and the row a page code asks for; `known` is false for a code without a page.
    struct Choice {
        const Lists* lists = nullptr;
        int row = 0;
        bool known = true;
    };
    Choice choose(ObjectRef target);
    ComponentRef<ActionList> typePageList(ObjectRef target);
};

/// Moves the cursor of the type-icon grid one icon in the last pad direction.
class ActionHelpSelTypeIconAction : public ScriptAction {
public:
    ComponentRef<PlayerMovement> SelTypeMypm;     // where the direction is read
    ObjectRef myHelpSelTypeIcon_obj;              // the grid's cursor
    ComponentRef<ActionList> SelTypeIconGO;       // run on the icon the cursor moves to
    ObjectRef myHelpSeliconparentOBJ;             // the cursor's parent at the last run
    std::vector<ObjectRef> HelpSelTypeIconsList;  // the nine icons, icon 0 first
    ObjectRef SelTypeIconGOobj;                   // the icon chosen at the last run, or none
    float seltyiXY = 0;                           // the direction used at the last run

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Moves the cursor of the skill-icon grid one icon in the last pad direction.
class ActionHelpSelSkilliconAction : public ScriptAction {
public:
    ComponentRef<PlayerMovement> SelSkillMypm;
    ObjectRef myHelpSelSkillIcon_obj;
    ComponentRef<ActionList> SelSkillIconGO;
    ObjectRef myHelpSelSkilliconparentOBJ;
    std::vector<ObjectRef> HelpSelSkillIconsList;
    ObjectRef SelSkillIconGOobj;
    float selskillXY = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
