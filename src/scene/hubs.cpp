/*
 * Assembles the hub object of a game scene and its message window. placeHubs first makes three
 * components on one object and points them and the player controller at one another, because
 * buildMenuScreen and buildWindow look through player.gbm and leave part of their wiring out when
 * it is null. The sound tables follow, then the menu, the shop panel and the window. The text
 * filling comes last, since it writes into labels that buildWindow has stored in the controller.
 * The returned Hubs holds plain pointers to components that belong to the scene.
 */
#include "scene/hubs.h"

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/localization.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/audio/sounds.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "scene/menu_screen.h"
#include "scene/shop_panel.h"
#include "scene/story_variables.h"
#include "scene/widgets.h"
#include "story/game_button_event.h"
#include "story/music.h"

namespace felumora::scene {

namespace {

using palette::ink;
using palette::paper;

/// The message window at the foot of the console's screen, and its choice box above its right end.
void buildWindow(Engine& engine, PlayerMovement& player, const SpriteLibrary& sprites, glm::vec4 screen) {
    Object& canvas = engine.scene().create("MessageCanvas");
    canvas.add<ui::Canvas>().sortOrder = 2;
    // The screen's fractions become units of a 360 by 780 canvas, with a margin of 4 at the left,
    // right and bottom: a screen 0.8 wide gives 288, and so a window of 280.
    const glm::vec2 corner(screen.x * 360 + 4, screen.y * 780 + 4);
    const float width = screen.z * 360 - 8;

    Object& window = box(engine, canvas.ref(), "msgOBJ", corner, {width, 84});
    Object& background = box(engine, window.ref(), "msgBG", {0, 0}, {width, 84});
    panel(background, sprites, paper);
    Object& text = box(engine, window.ref(), "msgText", {14, 12}, {width - 28, 62});
    auto& lines = label(text, "", ink);
    Object& marker = box(engine, window.ref(), "msgNext", {width - 26, 8}, {16, 16});
    label(marker, "▼", ink);

    // The box is 96 wide and starts at width - 96, so its right edge meets the window's; 88 up is
    // the window's height of 84 and a gap of 4.
    Object& choice = box(engine, canvas.ref(), "msgSel", corner + glm::vec2(width - 96, 88), {96, 64});
    panel(choice, sprites, paper);
    Object& yes = box(engine, choice.ref(), "msgSelYes", {30, 34}, {60, 20});
    label(yes, "YES", ink);
    Object& no = box(engine, choice.ref(), "msgSelNo", {30, 12}, {60, 20});
    label(no, "NO", ink);
    Object& cursor = box(engine, choice.ref(), "msgSelCursor", {12, 34}, {16, 20});
    label(cursor, "▶", ink);

    // The speaker's picture in a frame above the window's left end.
    Object& frame = box(engine, canvas.ref(), "msgIMGobj", corner + glm::vec2(0, 88), {60, 60});
    panel(frame, sprites, paper);
    Object& face = box(engine, frame.ref(), "msgIMG", {6, 6}, {48, 48});
    auto& picture = fill(face, Color::white());
    face.add<PictureOrNothing>();
    frame.setActive(false);
    // Needs player.gbm linked beforehand. Without it the frame is still built, but it stays hidden
    // and the director gets no handle to it.
    if (GameButtonEvent* story = player.gbm) {
        story->msgIMGobj = frame.ref();
        story->msgIMG = face.ref();
        story->MessageIMG = &picture;
    }

    player.msgOBJ = window.ref();
    player.msgBG = background.ref();
    player.message_TextOBJ = &lines;
    player.messageiconOBJ = marker.ref();
    player.msgSelObj = choice.ref();
    player.messageSeliconOBJ = cursor.ref();
    window.setActive(false);
    choice.setActive(false);
    // The cursor has a switch of its own besides its parent's: showing the choice box does not
    // bring it back.
    cursor.setActive(false);
    player.takeWindowTaps();
}

}  // namespace

Hubs placeHubs(Engine& engine, PlayerMovement& player, const SpriteLibrary& sprites, glm::vec4 screen) {
    Object& system = engine.scene().create("GameSystem");
    // fillTexts stays null here and is set at the end, once its list exists.
    Hubs hubs{&player, &system.add<Mymessage>(), &system.add<GameButtonEvent>(), &system.add<NPCmanager>()};
    player.mymsg = hubs.texts;
    player.gbm = hubs.story;
    player.npcm = hubs.town;
    hubs.texts->plym = &player;
    hubs.story->plym = &player;
    hubs.town->plym = &player;
    hubs.town->gbm = hubs.story;
    hubs.story->SEvolume = VariableRef::global("SEvolume");
    wireStoryVariables(*hubs.story);
    hubs.texts->PlayerNameVar = VariableRef::global("PlayerNameVar");
    player.WHO = VariableRef::global("WHO");

    // Without a sound library service the two lists stay as they are, and the building goes on.
    if (auto* library = engine.service<SoundLibrary>()) {
        player.Other_SoundClip_list = loadSounds(*library, soundTableFiles);
        player.msg_SoundClip_list = loadSounds(*library, voiceTableFiles);
        loadDirectorMusic(*hubs.story, *library);
    }
    hubs.story->nameMusicAndControls();
    buildMenuScreen(engine, player, *hubs.texts, sprites, screen);
    buildShopPanel(engine, player, *hubs.texts, *hubs.story, sprites, screen);
    // Sets message_TextOBJ, messageiconOBJ and msgSelObj, which the lines below read, so it has to
    // run before them.
    buildWindow(engine, player, sprites, screen);
    fitWindowToShop(player, *hubs.texts);
    // The next marker shows exactly while a complete line waits for the confirm.
    hubs.story->msgok = player.messageiconOBJ;

    // The text store takes the player's language now; the start lists run it again after a load.
    auto& fill = system.add<ActionList>();
    auto& localization = fill.add<Localization>();
    localization.Mymsg = hubs.texts;
    localization.gbm = hubs.story;
    localization.region = NumberSource::global("Language");
    localization.msg_text = player.message_TextOBJ;
    // Found by the names that buildWindow gives the two labels; a name changed there has to change
    // here too.
    localization.msgsel_text = player.msgSelObj->find("msgSelYes")->get<ui::Text>();
    localization.msgsel2_text = player.msgSelObj->find("msgSelNo")->get<ui::Text>();
    localization.Pname = VariableRef::global("PlayerNameVar");
    localization.SEL_YES = VariableRef::global("SEL_YES");
    localization.SEL_NO = VariableRef::global("SEL_NO");
    localization.loadAll();
    fill.Run();
    hubs.fillTexts = &fill;
    return hubs;
}

}  // namespace felumora::scene
