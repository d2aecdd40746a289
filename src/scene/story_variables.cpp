/*
 * Keeps one table that ties each story global to the member of GameButtonEvent that refers to it,
 * and walks it twice. declareStoryVariables creates the globals in the engine's store with a value
 * type, a start value and a saved mark; wireStoryVariables points one director's members at the
 * same names. Because both loops read the same rows, a new flag or counter needs one row here and
 * its member in the class. The strays met and the deck are handled apart from the table, because
 * they are lists.
 */
#include "scene/story_variables.h"

#include <string_view>

#include "platform/script/variables.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

enum class Kind { flag, count };
enum class Kept { saved, forNow };

struct StoryVariable {
    std::string_view name;
    // A pointer to member names the field without needing a director, so the table can be constant
    // and serve whichever story object wireStoryVariables is given.
    VariableRef GameButtonEvent::*field;
    Kind kind;
    Kept kept;
    // A row that leaves this out starts at 0, which a flag takes as false; syuume gives 1 and so
    // starts at 1.
    float start = 0;
};

using G = GameButtonEvent;
constexpr Kind flag = Kind::flag, count = Kind::count;
constexpr Kept saved = Kept::saved, forNow = Kept::forNow;

// What the story remembers. The playthrough count starts at 1; the values of a battle's rewards and the flags of a
// trip under way last only until the game is closed.
const StoryVariable variables_[] = {
    {"mytimeScaleV", &G::mytimeScaleV, count, saved, 1},
    {"getPAWO_type", &G::getPAWO_type, count, forNow},
    {"getPAWO_type2", &G::getPAWO_type2, count, forNow},
    {"getPAWOcatdograt", &G::getPAWOcatdograt, count, forNow},
    {"BGMvolume", &G::BGMvolume, count, saved, 1},
    {"syuume", &G::syuume, count, saved, 1},
    {"vsNPCused_Items", &G::vsNPCused_Items, count, saved},
    {"vsNPCused_matatabi", &G::vsNPCused_matatabi, count, saved},
    {"OBJ4tn_ON", &G::OBJ4tn_ON, count, saved},
    {"BmapCode_OL", &G::BmapCode_OL, count, forNow, 1},
    {"hasDIY", &G::hasDIY, count, saved},
    {"has_cat", &G::has_cat, count, saved},
    {"hasKira", &G::hasKira, count, saved},
    {"win_get_pawo", &G::win_get_pawo, count, forNow},
    {"hasRat_pawo", &G::hasRat_pawo, count, saved},
    {"hasDog_pawo", &G::hasDog_pawo, count, saved},
    {"nowP2skill", &G::nowP2skill, count, saved},
    {"CheckCanGetpawo", &G::CheckCanGetpawo, count, forNow},
    {"tutorial_v", &G::tutorial_v, count, forNow},
    {"gameClear", &G::gameClear, flag, saved},
    {"gameClear_pop", &G::gameClear_pop, flag, saved},
    {"fuku2nimotsuOBJ_ON", &G::fuku2nimotsuOBJ_ON, flag, saved},
    {"fuku2", &G::fuku2, flag, saved},
    {"fuku3", &G::fuku3, flag, saved},
    {"goingdream", &G::goingdream, flag, forNow},
    {"hasSkill_2", &G::hasSkill_2, flag, saved},
    {"hasSkill_3", &G::hasSkill_3, flag, saved},
    {"hasSkill_5", &G::hasSkill_5, flag, saved},
    {"hasSkill_8", &G::hasSkill_8, flag, saved},
    {"hasSkill_D", &G::hasSkill_D, flag, saved},
    {"hasSkill_D4", &G::hasSkill_D4, flag, saved},
    {"usedD4", &G::usedD4, flag, saved},
    {"canBUY", &G::canBUY, flag, saved},
    {"katsuo_shoukai", &G::katsuo_shoukai, flag, saved},
    {"katsuo_go_timeslip", &G::katsuo_go_timeslip, flag, saved},
    {"helpCANseeDOG", &G::helpCANseeDOG, flag, saved},
    {"helpCANseeRAT", &G::helpCANseeRAT, flag, saved},
    {"helpCANseeKIRA", &G::helpCANseeKIRA, flag, saved},
    {"tutorialagain", &G::tutorialagain, flag, saved},
    {"challengeticket", &G::challengeticket, flag, saved},
    {"SkipTitle", &G::SkipTitle, flag, saved},
    {"chad_first_msg", &G::chad_first_msg, flag, saved},
    {"tutorial_getnora", &G::tutorial_getnora, flag, saved},
    {"tutorial_nora", &G::tutorial_nora, flag, forNow},
};

}  // namespace

void declareStoryVariables(Engine& engine) {
    auto& store = engine.variables();
    for (const StoryVariable& variable : variables_) {
        // A global that exists already keeps its value and its saved mark, so an earlier
        // declaration wins over the row here.
        if (store.global(variable.name)) continue;
        // The store gets a bool for a flag and a float for a count, so gameClear begins as false
        // and win_get_pawo as 0.
        const Value start = variable.kind == Kind::flag ? Value(variable.start != 0) : Value(variable.start);
        store.declare(std::string(variable.name), start).saved = variable.kept == Kept::saved;
    }
    if (!store.list("metNeko")) store.declareList("metNeko", ValueKind::number).saved = true;  // the strays met
}

void wireStoryVariables(GameButtonEvent& story) {
    for (const StoryVariable& variable : variables_)
        story.*variable.field = VariableRef::global(std::string(variable.name));
    story.metNeko = ListVariableRef::global("metNeko");
    // The deck's list goes by the name MyDeck, unlike the table's rows, whose globals share the
    // field's name.
    story.deckcards = ListVariableRef::global("MyDeck");
}

}  // namespace felumora::scene
