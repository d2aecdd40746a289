// The help screens on the pad. One of four pads runs, by what the help shows: the list of rows, a text that
// scrolls, a text turned page by page, or one of the two icon grids, where the cross also moves diagonally.
// Each takes a held direction at its own pace; the help's lists decide what a move shows.
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "online/ranking_login.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr float listRepeat = 0.265f;
constexpr float gridRepeat = 0.235f;
// The settings screen, whose rows also change sideways and whose text is never turned as pages.
constexpr int settingsScreen = 5;
constexpr int cursorSound = 0;
constexpr int rankingClosedSound = 13;

// How far one step of a held direction scrolls a help text, slow and fast: up and down line by line,
// sideways about twice as far.
constexpr float lineStep = 0.0025f, fastLineStep = 0.008f;
constexpr float sideStep = 0.0087f, fastSideStep = 0.015f;

bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

void run(ActionList* list) {
    if (list) list->Run();
}

float frameTime(const PlayerMovement& player) {
    return player.engine().clock().deltaTime();
}

float readNumber(const PlayerMovement& player, const VariableRef& variable) {
    const auto value = variable.Read(player.engine());
    return value ? asNumber(*value) : 0;
}

bool readBool(const PlayerMovement& player, const VariableRef& variable) {
    const auto value = variable.Read(player.engine());
    return value && asBool(*value);
}

void releaseSuppressions(PlayerMovement& player) {
    if (player.movement.x == 0) player.XmuneLR = false;
    if (player.movement.y == 0) player.XmuneUD = false;
}

void moveListUpOrDown(PlayerMovement& player) {
    if (player.mymsg) player.mymsg->SoundClip(cursorSound);
    run(player.movement.y < 0 ? player.help_Sel_D : player.help_Sel_U);
}

void helpList(PlayerMovement& player) {
    const float x = player.movement.x, y = player.movement.y;
    releaseSuppressions(player);
    if (player.menu_time < listRepeat) player.menu_time += frameTime(player);
    const bool due = player.menu_time >= listRepeat;
    if (readNumber(player, player.help) != settingsScreen) {
        // A held diagonal still moves these lists: only the vertical axis counts.
        if (!player.XmuneUD && due) {
            if (y != 0) moveListUpOrDown(player);
            player.menu_time = 0;
        }
        return;
    }
    if (!player.XmuneUD && x == 0 && due && y != 0) {
        moveListUpOrDown(player);
        player.menu_time = 0;
    } else if (!player.XmuneLR && y == 0 && due && x != 0) {
        run(x > 0 ? player.help_Sel_R : player.help_Sel_L);
        player.menu_time = 0;
    }
}

void scrollingText(PlayerMovement& player) {
    const float x = player.movement.x, y = player.movement.y;
    auto* bar = player.help_Scrollbar.get();
    if (x == 0) player.XmuneLR = false;
    bool vertical = true;
    if (player.XmuneUD) {
        if (y != 0)
            vertical = false;
        else
            player.XmuneUD = false;
    }
    if (!bar) return;
    const bool fast = readBool(player, player.helpSEEab);
    if (vertical) {
        if (bar->value() > 0 && y < 0) bar->setValue(bar->value() - (fast ? fastLineStep : lineStep));
        if (!player.XmuneUD && bar->value() < 1 && y > 0)
            bar->setValue(bar->value() + (fast ? fastLineStep : lineStep));
    }
    if (!player.XmuneLR) {
        // Right scrolls towards the start of the text, left towards its end.
        if (bar->value() > 0 && x > 0) bar->setValue(bar->value() - (fast ? fastSideStep : sideStep));
        if (bar->value() < 1 && x < 0) bar->setValue(bar->value() + (fast ? fastSideStep : sideStep));
    }
}

/// A turn of page wants a fresh press: holding right turns one page only.
void textPages(PlayerMovement& player) {
    const float x = player.movement.x, y = player.movement.y;
    if (!player.XmuneLR) {
        if (x > 0 && player.beforeX == 0) {
            run(player.Menu_O);
            player.menu_time = 0;
        } else if (x < 0 && player.beforeX == 0) {
            run(player.Menu_3);
            player.menu_time = 0;
        }
    }
    if (!player.XmuneUD && y > 0 && player.beforeY == 0) {
        run(player.help_goTOP);
        player.menu_time = 0;
    }
    player.beforeX = x;
    player.beforeY = y;
}

/// The keypad code of the held direction: 8 up, 2 down, 4 left, 6 right and the corners between; 0 for none.
/// A diagonal counts only while neither axis waits for a release.
int gridDirection(const PlayerMovement& player) {
    const float x = player.movement.x, y = player.movement.y;
    if (!player.XmuneLR && y == 0) {
        if (x > 0) return 6;
        if (x < 0) return 4;
    }
    if (!player.XmuneUD && x == 0) {
        if (y > 0) return 8;
        if (y < 0) return 2;
    }
    if (player.XmuneLR || player.XmuneUD) return 0;
    if (x > 0 && y > 0) return 9;
    if (x < 0 && y > 0) return 7;
    if (y < 0 && x > 0) return 3;
    if (y < 0 && x < 0) return 1;
    return 0;
}

void iconGrid(PlayerMovement& player) {
    if (player.menu_time < gridRepeat) {
        player.menu_time += frameTime(player);
        return;
    }
    const int code = gridDirection(player);
    if (code == 0) return;
    player.selHelpTypeXY = static_cast<float>(code);
    player.sel_helpType_helpSkil();
    player.menu_time = 0;
}

}  // namespace

void PlayerMovement::helpStage() {
    if (!shown(GB_OBJ) || !shown(helpOBJ) || shown(quitOBJ)) return;
    if (shown(helpSelOBJ)) return helpList(*this);
    if (shown(helpScrollbarOBJ)) return scrollingText(*this);
    releaseSuppressions(*this);
    const bool grid = shown(helpTypeSelOBJ) || shown(helpSkillSelOBJ);
    if (!grid && shown(help_Text_OBJ) && readNumber(*this, help) != settingsScreen) return textPages(*this);
    if (grid) iconGrid(*this);
}

void PlayerMovement::sel_helpType_helpSkil() {
    if (shown(helpTypeSelOBJ))
        run(help_Type_Sel);
    else if (shown(helpSkillSelOBJ))
        run(help_Skill_Sel);
}

void PlayerMovement::X_PVP_Leaderboard() {
    if (mymsg) mymsg->SoundClip(rankingClosedSound);
    if (gbm) gbm->sel_NO();
}

void PlayerMovement::PVP_Leaderboard_top_you() {
    if (!canO) return;
    if (gbm && gbm->PVP_Leaderboard_loadX) gbm->PVP_Leaderboard_loadX->setActive(false);
    if (!mypf) return;
    if (mypf->now_top)
        mypf->GetLeaderboardAroundPlayer();
    else
        mypf->GetLleaderboard();
}

}  // namespace felumora
