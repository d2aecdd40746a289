// The help panel's way-finding: selection digits, the confirmed row's list, the icon grids and the type pages.
#include "messages/help_navigation.h"

#include <array>
#include <optional>

#include "common/numbers.h"
#include "field/player_movement.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

/// The index a row or icon gives by the last character of its name; nothing when that is no digit.
std::optional<int> selectionDigit(const ObjectRef& row) {
    // back() on an empty string is undefined, hence the test for an empty name. Just one character
    // counts: a name ending in 12 gives 2, so an index never goes above 9.
    if (!row || row->name().empty()) return std::nullopt;
    const char last = row->name().back();
    if (last < '0' || last > '9') return std::nullopt;
    return last - '0';
}

// Keeps "no value" apart from 0, because 0 is a real row, page and group.
std::optional<float> readNumber(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    if (!value) return std::nullopt;
    return asNumber(*value);
}

void runOn(const ComponentRef<ActionList>& list, ObjectRef target) {
    if (auto* actions = list.get()) actions->Run(target, {});
}

// The icon each move leads to, from icons 0 to 3 on the upper row and 4 to 8 on the lower one; -1 where the
// move leads nowhere. Columns: left, right, up, down, up-left, up-right, down-left, down-right.
using Neighbours = std::array<std::array<int, 8>, 9>;
// The directions are laid out like a numeric keypad: 8 is up, 4 left, 7 up-left. Their order has
// to match the columns of the two tables below.
constexpr std::array<int, 8> columnDirections{4, 6, 8, 2, 7, 9, 1, 3};

// Each line is the icon the cursor leaves. Four icons stand over five, so up and down are not
// always each other's reverse: down from 2 leads to 7 and up from 7 back to 2, but up from 6 also
// leads to 2.
constexpr Neighbours typeGrid{{
    {-1, 1, -1, 4, -1, -1, -1, 5},
    {0, 2, -1, 5, -1, -1, 4, 6},
    {1, 3, -1, 7, -1, -1, 6, 8},
    {2, -1, -1, 8, -1, -1, 7, -1},
    {-1, 5, 0, -1, -1, 1, -1, -1},
    {4, 6, 1, -1, 0, 2, -1, -1},
    {5, 7, 2, -1, 1, 2, -1, -1},
    {6, 8, 2, -1, 2, 3, -1, -1},
    {7, -1, 3, -1, 2, -1, -1, -1},
}};

// Unlike the type grid, its two rows join: right from 3 goes on to 4 and left from 4 back to 3.
constexpr Neighbours skillGrid{{
    {-1, 1, -1, 4, -1, -1, 4, 5},
    {0, 2, -1, 5, -1, -1, 5, 6},
    {1, 3, -1, 6, -1, -1, 6, 7},
    {2, 4, -1, 7, -1, -1, 7, 8},
    {3, 5, 0, -1, -1, 0, -1, -1},
    {4, 6, 1, -1, 0, 1, -1, -1},
    {5, 7, 2, -1, 1, 2, -1, -1},
    {6, 8, 3, -1, 2, 3, -1, -1},
    {7, -1, 3, -1, 3, -1, -1, -1},
}};

// The icon must be 0 to 8, as it indexes the table unchecked. In the type grid icon 2 with
// direction 2 finds column 3 and gives 7; a digit without a column, such as 0 or 5, gives -1.
int neighbour(const Neighbours& grid, int icon, int direction) {
    for (std::size_t column = 0; column < columnDirections.size(); ++column)
        if (columnDirections[column] == direction) return grid[icon][column];
    return -1;
}

/// The fields one grid action works on.
struct GridMove {
    // The members are references, so parent, chosen and direction write straight into the calling
    // action's fields. The callers fill them by position; parent and chosen have the same type, so
    // swapping those two would still compile.
    const Neighbours& grid;
    const ComponentRef<PlayerMovement>& controller;
    const ObjectRef& cursor;
    const std::vector<ObjectRef>& icons;
    const ComponentRef<ActionList>& go;
    ObjectRef& parent;
    ObjectRef& chosen;
    float& direction;
};

// Returns false when the grid is not set up: fewer than eight icons, no cursor, or a cursor
// without a parent. A move that leads nowhere still returns true, with chosen left empty.
bool moveOnGrid(const GridMove& move) {
    constexpr std::size_t iconsAtLeast = 8;
    if (move.icons.size() < iconsAtLeast || !move.cursor) return false;
    move.parent = move.cursor->parent();
    if (!move.parent) return false;
    // Cleared before the lookup, so that an icon from an earlier run cannot pass for the result of
    // this one.
    move.chosen = {};
    move.direction = 0;
    // The controller keeps its last direction, so a run without a new move repeats the last one.
    const auto* controller = move.controller.get();
    const float digit = controller ? controller->selHelpTypeXY : 0;
    const auto icon = selectionDigit(move.parent);
    // A name may end in 9, but the tables have lines for 0 to 8 alone.
    if (icon && *icon <= 8) {
        const int target = neighbour(move.grid, *icon, toInt(digit));
        if (validIndex(move.icons, target)) move.chosen = move.icons[target];
    }
    move.direction = digit;
    // The cursor is not moved here: the list is run on the new icon, and the next run reads the
    // icon from the cursor's parent again.
    if (digit != 0 && move.chosen) runOn(move.go, move.chosen);
    return true;
}

}  // namespace

// ---- Selection checks ----

void ChangeHelpSelcheck::checkInto(const VariableRef& variable) {
    // The row found is remembered even if its name ends in no digit; the variable then keeps its
    // earlier value.
    if (!selHelpICON_obj) return;
    selHelp_obj = selHelpICON_obj->parent();
    if (const auto digit = selectionDigit(selHelp_obj)) variable.Write(engine(), number(*digit));
}

void ChangeHelpSelcheck::HelpSel_check() {
    checkInto(selHelp_Var);
}

void ChangeHelpSelcheck::HelpSelSettings_check() {
    checkInto(selHelpSettings_Var);
}

void ChangeHelpSelcheck::HelpSel_check_obj_xyz() {
    for (std::size_t i = 0; i < HelpICanSeltext_obj.size(); ++i) {
        // The comparison is between floats, so 2.5 matches no row. The first match ends the loop.
        const auto chosen = readNumber(engine(), selHelpSettings_Var);
        if (chosen && *chosen == static_cast<float>(i)) {
            runOn(selTextActions, HelpICanSeltext_obj[i]);
            return;
        }
    }
}

// ---- Type pages ----

const std::vector<ObjectRef>* HelptextTypes::pages(int group) const {
    // The position in this array is the group number. The result points at the member list itself,
    // so it is valid as long as this component.
    const std::array<const std::vector<ObjectRef>*, groups> all{&typesHelp_obj_0, &typesHelp_obj_1, &typesHelp_obj_2,
                                                                &typesHelp_obj_3, &typesHelp_obj_4, &typesHelp_obj_5,
                                                                &typesHelp_obj_6, &typesHelp_obj_7};
    return validIndex(all, group) ? all[group] : nullptr;
}

void HelptextTypes::help_type_icon_sel_obj_xyz() {
    const auto abilityValue = help_ab.Read(engine());
    const bool ability = abilityValue && asBool(*abilityValue);
    const auto group = readNumber(engine(), ability ? seltype_abv : seltypev);
    if (!group) return;
    // No test for a whole number here, unlike in HelptextTypesOBJ.
    const int icon = toInt(*group);
    if (validIndex(type_icon_objs, icon)) runOn(move_sel_obj, type_icon_objs[icon]);
}

// A missing page number counts as page 0, while a missing group ends the call. It switches one
// page object on and hides none.
void HelptextTypes::HelptextTypesOBJ() {
    const auto page = readNumber(engine(), HelpVarCheck);
    HelpVarCheck_int = page ? toInt(*page) : 0;
    const auto group = readNumber(engine(), seltypev);
    // Only a whole group number counts: 2.5 is no group.
    if (!group || *group != static_cast<float>(toInt(*group))) return;
    const auto* list = pages(toInt(*group));
    if (!list || !validIndex(*list, HelpVarCheck_int)) return;
    if (const auto& shown = (*list)[HelpVarCheck_int]) shown->setActive(true);
}

// ---- The confirmed row ----

ComponentRef<ActionList> ActionHelpSelVarExecuteAction::typePageList(ObjectRef target) {
    // HelpSelVar is the current page here, so RunInstant must have read it. With five pages, page
    // 3 goes on and page 4 goes to the top; no HelptextTypes or an unknown group also leads to the
    // top. The size is cast before 1 is taken off, so an empty list gives -1 rather than a huge
    // unsigned number.
    HelpSelTypeVar = toInt(HelpSeltype_Var.get(engine(), target));
    const auto* types = helptextTypes.get();
    const auto* list = types ? types->pages(HelpSelTypeVar) : nullptr;
    // The last page of a type leads back to the top rather than on.
    if (list && HelpSelVar < static_cast<int>(list->size()) - 1) return Help_type_new;
    return Help_type_top;
}

// Works on the HelpVar and HelpSelVar that RunInstant has just read. Codes are compared exactly,
// so 2.5 is as unknown as 6.
ActionHelpSelVarExecuteAction::Choice ActionHelpSelVarExecuteAction::choose(ObjectRef target) {
    const auto code = HelpVar;
    if (code == 0) return {&HelpSel_0_Actions, HelpSelVar};
    if (code == 1) return {&HelpSel_1_Actions, HelpSelVar};
    if (code == 2 || code == 20) {
        // RunInstant has already returned if this object is missing. While the type grid is open,
        // the confirmed icon is the type group and not the row.
        if (!Help_Sel_Types_icon_obj->activeSelf()) return {&HelpSel_2_Actions, HelpSelVar};
        HelpSelTypeVar = toInt(HelpSeltype_Var.get(engine(), target));
        return {&HelpSel_type_Actions, HelpSelTypeVar};
    }
    if (code == 3) {
        HelpSelSkillVar = toInt(HelpSelSkill_Var.get(engine(), target));
        return {&HelpSel_3_Actions, HelpSelSkillVar};
    }
    if (code == 4) return {&HelpSel_4_Actions, HelpSelVar};
    if (code == 5) return {&HelpSel_Settings, HelpSelVar};
    if (code == 21) return {&HelpSel_deck_Actions, HelpSelVar};
    if (code == 22) {
        HelpSelTypeVar = toInt(HelpSeltype_Var_ab.get(engine(), target));
        return {&HelpSel_Ability, HelpSelTypeVar};
    }
    if (code == 23) return {&HelpSel_state_Actions, HelpSelVar};
    if (code == 24) return {&HelpSel_nora_Actions, HelpSelVar};
    if (code == 25) return {&HelpSel_diy_Actions, HelpSelVar};
    return {nullptr, 0, false};
}

bool ActionHelpSelVarExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    constexpr float typePages = 2000;
    HelpVar = Help_Var.get(engine(), target);
    HelpSelVar = toInt(HelpSel_Var.get(engine(), target));
    // These six must be filled whichever page is open. The other lists are not tested here; if one
    // is empty, validIndex refuses the row further down.
    const Lists* required[] = {&HelpSel_0_Actions, &HelpSel_1_Actions, &HelpSel_2_Actions,
                               &HelpSel_3_Actions, &HelpSel_4_Actions, &HelpSel_type_Actions};
    if (!Help_Sel_Types_icon_obj) return false;
    for (const auto* lists : required)
        if (lists->empty()) return false;
    // Type pages are taken out before choose, which has no case for such codes.
    if (HelpVar >= typePages) {
        runOn(typePageList(target), object().ref());
        return true;
    }
    const Choice choice = choose(target);
    // A code without a page is no failure and returns true; a row outside the list of a known page
    // returns false.
    if (!choice.known) return true;
    if (!validIndex(*choice.lists, choice.row)) return false;
    runOn((*choice.lists)[choice.row], object().ref());
    return true;
}

// ---- Icon grids ----

bool ActionHelpSelTypeIconAction::RunInstant(ObjectRef, ActionList&, int) {
    return moveOnGrid({typeGrid, SelTypeMypm, myHelpSelTypeIcon_obj, HelpSelTypeIconsList, SelTypeIconGO,
                       myHelpSeliconparentOBJ, SelTypeIconGOobj, seltyiXY});
}

bool ActionHelpSelSkilliconAction::RunInstant(ObjectRef, ActionList&, int) {
    return moveOnGrid({skillGrid, SelSkillMypm, myHelpSelSkillIcon_obj, HelpSelSkillIconsList, SelSkillIconGO,
                       myHelpSelSkilliconparentOBJ, SelSkillIconGOobj, selskillXY});
}

}  // namespace felumora
