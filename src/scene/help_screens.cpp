// The help panel over the console's screen: the top page, the friend-card page with its locked rows and the
// settings page with its volume sliders. Select opens it, the cross moves the row cursor, O opens a row or
// changes a setting, triangle goes back. The page texts come from the text store of the current language.
#include "scene/help_screens.h"

#include <functional>
#include <string>

#include "field/player_movement.h"
#include "messages/help_navigation.h"
#include "messages/help_settings.h"
#include "messages/mymessage.h"
#include "platform/audio/service.h"
#include "platform/device/data_folder.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/render/display.h"
#include "platform/script/steps.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "scene/menu_screen.h"
#include "scene/widgets.h"
#include "shell/display.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

using palette::ink;
using palette::paper;
constexpr Color dim{0.55f, 0.5f, 0.45f, 1};
// Every row is a touch target of a full row's height.
constexpr float rowHeight = 40, captionHeight = 24, margin = 8;
// The panel reaches below the screen over the console's name plate, so that nine rows fit under the caption.
constexpr float reach = 40;
constexpr int rows = 9;
constexpr int topPage = 0, friendCardPage = 2, skillPage = 3, settingsPage = 5, typePage = 20;
constexpr int cursorSound = 0, openSound = 1, backSound = 2;
// The sliders' range in decibels: from silence to the mixer's full level.
constexpr float quietest = -40, loudest = 0;

float readNumber(Engine& engine, const char* name) {
    const auto value = engine.variables().read(name);
    return value ? asNumber(*value) : 0;
}

int pageRows(int page) {
    if (page == topPage) return 5;
    if (page == friendCardPage) return rows;
    return page == settingsPage ? 8 : 0;
}

/// Puts a grid's cursor on the icon it is run on.
class MoveCursorOnto : public ScriptAction {
public:
    explicit MoveCursorOnto(ObjectRef cursor) : cursor_(cursor) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        if (cursor_ && target) cursor_->setParent(target, false);
        return true;
    }

private:
    ObjectRef cursor_;
};

/// One of the two icon grids: its icons, its cursor and the list that shows the icon the cursor lands on.
struct IconGrid {
    ObjectRef root, cursor;
    std::vector<ObjectRef> icons;
    ActionList* land = nullptr;
};

/// What the help panel is made of, and what its pad lists and taps do.
class HelpScreens : public Component {
public:
    PlayerMovement* player = nullptr;
    Mymessage* store = nullptr;
    ActionList* languageTables = nullptr;  // fills the store in the chosen language
    ActionList* pages = nullptr;           // holds the page texts
    Localization_HELP* texts = nullptr;
    ObjectRef panel, cursor, body, sliders;
    std::vector<ObjectRef> rowObjects;
    IconGrid skills, types;
    ComponentRef<WorldPass> smoothing;

    /// Select: opens the top page, or closes the panel.
    void toggle() {
        if (panel->activeSelf()) return close();
        panel->setActive(true);
        show(topPage, 0);
        sound(openSound);
    }
    /// Opens the panel straight on a page, as the menu's help and settings rows do.
    void openAt(int page) {
        panel->setActive(true);
        show(page, 0);
        sound(openSound);
    }
    /// O: opens the friend-card or settings page from the top page, or changes the chosen setting.
    void confirm() {
        const int page = currentPage(), row = chosen();
        if (page == settingsPage) return change(row, 1);
        int next = -1;
        if (page == topPage && row == 1) next = friendCardPage;
        if (page == topPage && row == 2) next = skillPage;
        if (page == topPage && row == 4) next = settingsPage;
        if (page == friendCardPage && row == 0) next = typePage;
        if (next < 0) return;
        show(next, 0);
        sound(openSound);
    }
    /// Triangle: back to the top page, or closed from there.
    void back() {
        const int page = currentPage();
        if (page == topPage) return close();
        sound(backSound);
        if (page == typePage) return show(friendCardPage, 0);
        show(topPage, page == friendCardPage ? 1 : page == skillPage ? 2 : 4);
    }
    void move(int step) {
        const int count = pageRows(currentPage());
        pick((chosen() + step + count) % count);
    }
    void sideways(int step) {
        if (currentPage() == settingsPage) change(chosen(), step);
    }
    void pick(int row) {
        place(row);
        refresh();
    }
    /// A tap on a grid's icon: the cursor lands there.
    void land(IconGrid& grid, int icon) {
        if (grid.land) grid.land->Run(grid.icons[static_cast<std::size_t>(icon)], {});
    }
    /// The row under the cursor, by the digit its name ends in.
    int chosen() const {
        const ObjectRef parent = cursor->parent();
        return parent && !parent->name().empty() ? parent->name().back() - '0' : 0;
    }
    void change(int row, int step);

private:
    int currentPage() const { return toInt(readNumber(engine(), "helpPage")); }
    void close() {
        sound(backSound);
        panel->setActive(false);
    }
    void place(int row) {
        cursor->setParent(rowObjects[static_cast<std::size_t>(row)], false);
        engine().variables().write("helpRow", number(row));
    }
    void show(int page, int row) {
        engine().variables().write("helpPage", number(page));
        for (int i = 0; i < rows; ++i) {
            const ObjectRef& shown = rowObjects[static_cast<std::size_t>(i)];
            shown->setActive(i < pageRows(page));
            if (auto* text = shown->find("text")->get<ui::Text>()) text->text.clear();
        }
        body->setActive(page == topPage || page == typePage);
        sliders->setActive(page == settingsPage);
        skills.root->setActive(page == skillPage);
        types.root->setActive(page == typePage);
        if (pageRows(page) > 0) return pick(row);
        refresh();
        land(page == skillPage ? skills : types, 0);
    }
    void refresh() {
        if (texts && pages) texts->RunInstant({}, *pages, 0);
    }
    void sound(int n) {
        if (store) store->SoundClip(n);
    }
};

void HelpScreens::change(int row, int step) {
    Engine& engine = this->engine();
    auto& variables = engine.variables();
    auto flip = [&](const char* name) {
        const auto value = variables.read(name);
        variables.write(name, !(value && asBool(*value)));
    };
    sound(cursorSound);
    switch (row) {
        case 0:
            flip("RUN");
            break;
        case 1: {
            // On, effects only, off, and round again.
            const float now = readNumber(engine, "BGMplay");
            const float next = now >= 2 ? 1 : now >= 1 ? 0 : 2;
            variables.write("BGMplay", next);
            if (auto* audio = engine.service<audio::AudioService>()) {
                audio->SetChannelVolume(static_cast<int>(audio::Channel::music), next >= 2 ? 1 : 0);
                audio->SetChannelVolume(static_cast<int>(audio::Channel::sound), next >= 1 ? 1 : 0);
                audio->SetChannelVolume(static_cast<int>(audio::Channel::voice), next >= 1 ? 1 : 0);
            }
            break;
        }
        case 2:
            flip("BattleTips");
            break;
        case 3:
            flip("StrayP2Deck");
            break;
        case 4: {
            const auto* device = engine.service<device::DeviceFlags>();
            if (device && device::deviceKind(*device) == device::DeviceKind::handheld)
                variables.write("Quality", readNumber(engine, "Quality") == 1 ? 0.5f : 1.0f);
            else if (player)
                player->SetfullScreen();
            break;
        }
        case 5:
            flip("FXAA");
            if (auto* pass = smoothing.get()) pass->setEnabled(readNumber(engine, "FXAA") != 0);
            break;
        case 6: {
            const int language = (toInt(readNumber(engine, "Language")) + (step < 0 ? 4 : 1)) % 5;
            variables.write("Language", number(language));
            if (languageTables)
                for (auto* tables : languageTables->steps()) tables->RunInstant({}, *languageTables, 0);
            break;
        }
        case 7:
            flip("ChinaServer");
            break;
        default:
            return;
    }
    refresh();
}

/// The nine rows with their texts and the cursor, and the top page's body under its five rows.
void buildRows(Engine& engine, HelpScreens& help, Object& panel, glm::vec2 size) {
    for (int i = 0; i < rows; ++i) {
        const float bottom = size.y - margin - captionHeight - rowHeight * static_cast<float>(i + 1);
        Object& row = box(engine, panel.ref(), "helpRow" + std::to_string(i), {0, bottom}, {size.x, rowHeight});
        fill(row, Color::clear(), true);  // what a tap finds
        clickable(row, [&help, i] {
            if (help.chosen() == i) return help.confirm();
            help.pick(i);
        });
        fill(box(engine, row.ref(), "line", {10, 0}, {size.x - 20, 1}), dim);
        lineLabel(box(engine, row.ref(), "text", {30, 4}, {size.x - 40, rowHeight - 8}), "", ink).wrap = false;
        help.rowObjects.push_back(row.ref());
    }
    Object& cursor = box(engine, help.rowObjects[0], "helpCursor", {10, 8}, {18, rowHeight - 16});
    lineLabel(cursor, "▶", ink);
    help.cursor = cursor.ref();
    const float bodyHeight = size.y - margin - captionHeight - 5 * rowHeight - 2 * margin;
    Object& body = box(engine, panel.ref(), "helpBody", {12, margin}, {size.x - 24, bodyHeight});
    label(body, "", ink);
    help.body = body.ref();
}

ui::Slider& slider(Engine& engine, ObjectRef parent, const std::string& name, glm::vec2 at, float width) {
    Object& object = box(engine, parent, name, at, {width, rowHeight});
    fill(object, Color::clear(), true);
    fill(box(engine, object.ref(), "track", {0, rowHeight / 2 - 3}, {width, 6}), dim);
    Object& handle = box(engine, object.ref(), "handle", {0, 8}, {12, rowHeight - 16});
    handle.get<ui::Rect>()->pivot = {0.5f, 0};
    fill(handle, ink);
    auto& made = object.add<ui::Slider>();
    made.minValue = quietest, made.maxValue = loudest;
    made.handle = handle.ref();
    return made;
}

/// Two sliders under the settings rows, writing the mixer's exposed levels of music and sound effects.
void buildSliders(Engine& engine, HelpScreens& help, Object& panel, glm::vec2 size) {
    Object& row = box(engine, panel.ref(), "helpSliders", {0, margin}, {size.x, rowHeight});
    help.sliders = row.ref();
    auto* audio = engine.service<audio::AudioService>();
    if (audio) {
        if (audio->mixer().group("music").none()) audio->mixer().add("music", "musicLvl");
        if (audio->mixer().group("sound").none()) audio->mixer().add("sound", "sfxLvl");
    }
    const float width = (size.x - 96) / 2;
    const char* parameters[] = {"musicLvl", "sfxLvl"};
    const char* glyphs[] = {"♪", "SE"};
    for (int i = 0; i < 2; ++i) {
        const float x = 14 + static_cast<float>(i) * (width + 44);
        lineLabel(box(engine, row.ref(), std::string("icon_") + parameters[i], {x, 8}, {24, 24}), glyphs[i], ink);
        auto& made = slider(engine, row.ref(), parameters[i], {x + 28, 0}, width);
        const std::string parameter = parameters[i];
        made.setValue(audio ? audio->mixer().parameter(parameter).value_or(loudest) : loudest);
        made.onValueChanged.push_back([&engine, parameter](float decibels) {
            if (auto* service = engine.service<audio::AudioService>())
                service->mixer().setParameter(parameter, decibels <= quietest ? audio::silentDecibels : decibels);
        });
    }
}

/// The page texts: caption, key hint, body and rows, filled from the text store by the help's own step.
void bindTexts(Engine& engine, HelpScreens& help, Object& panel, glm::vec2 size) {
    auto& caption = lineLabel(
        box(engine, panel.ref(), "helpCaption", {12, size.y - margin - captionHeight}, {120, captionHeight}), "", ink);
    auto& hint = lineLabel(
        box(engine, panel.ref(), "helpHint", {130, size.y - margin - captionHeight}, {size.x - 142, captionHeight}), "",
        ink);
    hint.horizontal = text::HorizontalAlign::right;
    hint.wrap = false;
    help.pages = &panel.add<ActionList>();
    auto& texts = help.pages->add<Localization_HELP>();
    texts.Mymsg = help.store;
    texts.helpGBvar = NumberSource::global("helpPage");
    texts.helpGBsel = NumberSource::global("helpRow");
    texts.region = NumberSource::global("Language");
    texts.help_text_msg = help.body->get<ui::Text>();
    texts.help_text_up_L = &caption;
    texts.help_text_up_R = &hint;
    for (const ObjectRef& row : help.rowObjects) texts.help_texts.push_back(row->find("text")->get<ui::Text>());
    texts.TriangleRUN = VariableRef::global("RUN");
    texts.BGMplay = VariableRef::global("BGMplay");
    texts.BbatlleCanSeeHelp = VariableRef::global("BattleTips");
    texts.NORAbatlleP2deck = VariableRef::global("StrayP2Deck");
    texts.my_Gengo = VariableRef::global("Language");
    texts.my_resolution = VariableRef::global("Quality");
    texts.my_fxaa = VariableRef::global("FXAA");
    texts.my_server = VariableRef::global("ChinaServer");
    help.texts = &texts;
}

ActionList* listOf(Engine& engine, ObjectRef parent, const char* name, std::function<void()> body) {
    auto& list = engine.scene().create(name, parent).add<ActionList>();
    list.add<ActionCall>(std::move(body));
    return &list;
}

/// Nine icons in two rows, four above and five below, as both grids' moves expect; the cursor sits under the
/// icon it points at.
IconGrid buildGrid(Engine& engine, HelpScreens& help, Object& panel, glm::vec2 size, const std::string& name,
                   const Color* colors) {
    IconGrid grid;
    Object& root = box(engine, panel.ref(), name, {0, 0}, size);
    grid.root = root.ref();
    constexpr float icon = 44, gap = 10;
    const float lower = size.y - margin - captionHeight - 2 * icon - 3 * gap;
    for (int i = 0; i < 9; ++i) {
        const bool upper = i < 4;
        const int column = upper ? i : i - 4;
        const float rowWidth = (upper ? 4 : 5) * icon + (upper ? 3 : 4) * gap;
        const glm::vec2 at((size.x - rowWidth) / 2 + column * (icon + gap), upper ? lower + icon + gap : lower);
        Object& made = box(engine, root.ref(), name + "Icon" + std::to_string(i), at, {icon, icon});
        fill(made, colors[i], true);
        IconGrid* self = name == "helpSkills" ? &help.skills : &help.types;
        clickable(made, [&help, self, i] { help.land(*self, i); });
        grid.icons.push_back(made.ref());
    }
    Object& cursor = box(engine, grid.icons[0], name + "Cursor", {icon / 2 - 8, -gap - 2}, {16, gap});
    label(cursor, "▲", ink).horizontal = text::HorizontalAlign::centre;
    grid.cursor = cursor.ref();
    grid.land = &root.add<ActionList>();
    grid.land->add<MoveCursorOnto>(grid.cursor);
    return grid;
}

constexpr Color skillColors[9] = {{0.55f, 0.46f, 0.32f, 1}, {0.31f, 0.56f, 0.75f, 1}, {0.91f, 0.27f, 0.24f, 1},
                                  {0.91f, 0.42f, 0.6f, 1},  {0.48f, 0.44f, 0.66f, 1}, {0.56f, 0.75f, 0.3f, 1},
                                  {0.49f, 0.66f, 0.68f, 1}, {0.49f, 0.66f, 0.68f, 1}, {0.94f, 0.66f, 0.47f, 1}};
constexpr Color typeColors[9] = {{0.93f, 0.6f, 0.3f, 1},  {0.64f, 0.57f, 0.45f, 1}, {0.35f, 0.55f, 0.8f, 1},
                                 {0.6f, 0.45f, 0.75f, 1}, {0.85f, 0.7f, 0.35f, 1},  {0.5f, 0.7f, 0.4f, 1},
                                 {0.8f, 0.4f, 0.6f, 1},   {0.9f, 0.35f, 0.3f, 1},   {0.45f, 0.45f, 0.5f, 1}};

ui::Text* widget(Object& panel, const char* name) {
    const ObjectRef found = panel.find(name);
    return found ? found->get<ui::Text>() : nullptr;
}

void keyHint(ActionList& list, HelpScreens& help, Object& panel, int hint) {
    auto& write = list.add<ActionChangeHelpUPtext>();
    write.Mymsgobj = help.store;
    write.selHelpUP_R_text = widget(panel, "helpHint");
    write.HelpUP_R_text_int = hint;
}

/// The skill list: the owned skills lit, the chosen one's name on a card under the grid, or "???".
void buildSkills(Engine& engine, PlayerMovement& player, HelpScreens& help, Object& panel, glm::vec2 size,
                 const SpriteLibrary& sprites) {
    help.skills = buildGrid(engine, help, panel, size, "helpSkills", skillColors);
    Object& card = box(engine, help.skills.root, "helpSkillCard", {40, 60}, {size.x - 80, 80});
    // Its sprite is the chosen skill's card, which the list below puts in.
    auto& picture = fill(card, Color::white());
    picture.mode = ui::Image::Mode::sliced;
    Object& name = box(engine, card.ref(), "helpSkillName", {8, 8}, {size.x - 96, 64});
    auto& nameText = label(name, "", ink);
    nameText.horizontal = text::HorizontalAlign::centre;
    nameText.vertical = text::VerticalAlign::middle;

    ActionList& land = *help.skills.land;
    auto& chosen = land.add<ActionChangeHelpSelSkill>();
    chosen.selHelpSkill_ICON_obj = help.skills.cursor;
    chosen.selHelp_Skill_Var = VariableRef::global("helpSkill");
    auto& caption = land.add<ActionChangeHelpUpLtext>();
    caption.Mymsgobj = help.store, caption.selHelpUP_L_text = widget(panel, "helpCaption");
    caption.HelpUP_L_check_int = 6.0f;  // "Skill Card"
    keyHint(land, help, panel, 5);
    auto& list = land.add<ActionVarChangeSkillCardImageSprite>();
    if (GameButtonEvent* story = player.gbm) {
        list.Help_CheckPlayerHasSkill_2 = story->hasSkill_2, list.Help_CheckPlayerHasSkill_3 = story->hasSkill_3;
        list.Help_CheckPlayerHasSkill_5 = story->hasSkill_5, list.Help_CheckPlayerHasSkill_8 = story->hasSkill_8;
        list.Help_CheckPlayerHasSkill_D = story->hasSkill_D, list.Help_CheckPlayerHasSkill_D4 = story->hasSkill_D4;
    }
    list.VarchangecardimgMymsg = help.store;
    list.Varchange_Skill_name = &nameText;
    list.UI_Skillcard_img = &picture;
    for (std::size_t i = 2; i < help.skills.icons.size(); ++i)
        list.UI_SkillIcon_img.push_back(help.skills.icons[i]->get<ui::Image>());
    list.changeUISkillcardIMGcheckVar = NumberSource::global("helpSkill");
    // Every skill's card wears the panel's frame; the name on it tells them apart.
    list.UI_Skillcard_imgs.assign(10, sprites.find("ui/panel"));

    auto& move = player.help_Skill_Sel ? *player.help_Skill_Sel
                                       : engine.scene().create("help_skill_move", panel.ref()).add<ActionList>();
    auto& step = move.add<ActionHelpSelSkilliconAction>();
    step.SelSkillMypm = &player, step.myHelpSelSkillIcon_obj = help.skills.cursor;
    step.SelSkillIconGO = &land, step.HelpSelSkillIconsList = help.skills.icons;
    player.help_Skill_Sel = &move;
    player.helpSkillSelOBJ = help.skills.cursor;
}

/// The friend types: the chosen type's name as the caption and its ability in the body.
void buildTypes(Engine& engine, PlayerMovement& player, HelpScreens& help, Object& panel, glm::vec2 size) {
    help.types = buildGrid(engine, help, panel, size, "helpTypes", typeColors);
    auto& check = help.types.root->add<ChangeHelpSelcheck>();
    check.selHelpICON_obj = help.types.cursor;
    check.selHelp_Var = VariableRef::global("helpType");

    ActionList& land = *help.types.land;
    land.add<ActionCall>([&check] { check.HelpSel_check(); });
    auto& caption = land.add<ActionChangeHelpUpLtextType>();
    caption.Mymsgobj = help.store, caption.selHelpUP_L_text = widget(panel, "helpCaption");
    caption.HelpUP_L_check_type_int = NumberSource::global("helpType");
    keyHint(land, help, panel, 5);
    auto& ability = land.add<ActionChangeHelpSetumeitext>();
    ability.Mymsgobj = help.store, ability.HelpTypeSetumeiText = help.body->get<ui::Text>();
    ability.HelpTypeSetumeiText_int_OBJ = NumberSource::global("helpType");

    auto& move = engine.scene().create("help_type_move", panel.ref()).add<ActionList>();
    auto& step = move.add<ActionHelpSelTypeIconAction>();
    step.SelTypeMypm = &player, step.myHelpSelTypeIcon_obj = help.types.cursor;
    step.SelTypeIconGO = &land, step.HelpSelTypeIconsList = help.types.icons;
    player.help_Type_Sel = &move;
    player.helpTypeSelOBJ = help.types.cursor;
}

void bindPad(Engine& engine, PlayerMovement& player, HelpScreens& help, ObjectRef lists) {
    player.help = VariableRef::global("helpPage");
    player.helpOBJ = help.panel;
    player.helpSelOBJ = help.cursor;
    player.Menu_Sel = listOf(engine, lists, "help_open", [&help] { help.toggle(); });
    // O and triangle share one list each with the player's menu: the help takes them while it is open.
    ActionList* const menuO = player.Menu_O;
    ActionList* const menuBack = player.Menu_3;
    player.Menu_O = listOf(engine, lists, "help_O", [&help, menuO] {
        if (help.panel && help.panel->activeInHierarchy()) return help.confirm();
        if (menuO) menuO->Run();
    });
    player.Menu_3 = listOf(engine, lists, "help_back", [&help, menuBack] {
        if (help.panel && help.panel->activeInHierarchy()) return help.back();
        if (menuBack) menuBack->Run();
    });
    player.help_Sel_U = listOf(engine, lists, "help_up", [&help] { help.move(-1); });
    player.help_Sel_D = listOf(engine, lists, "help_down", [&help] { help.move(1); });
    player.help_Sel_L = listOf(engine, lists, "help_left", [&help] { help.sideways(-1); });
    player.help_Sel_R = listOf(engine, lists, "help_right", [&help] { help.sideways(1); });
    if (player.MenuOBJ) {
        if (auto* menu = player.MenuOBJ->get<MenuScreen>())
            menu->openHelp = [&help](MenuScreen::Row row) {
                help.openAt(row == MenuScreen::settings ? settingsPage : topPage);
            };
    }
    // The pad's screens answer only while the console's frame is shown.
    if (!player.GB_OBJ) player.GB_OBJ = engine.scene().find("Console");
}

}  // namespace

void buildHelpScreens(Engine& engine, PlayerMovement& player, const SpriteLibrary& sprites, glm::vec4 screen) {
    Object& canvas = engine.scene().create("HelpCanvas");
    canvas.add<ui::Canvas>().sortOrder = 3;
    canvas.add<ui::Raycaster>();  // the rows and sliders take taps
    auto& help = canvas.add<HelpScreens>();
    help.player = &player;
    help.store = player.mymsg;
    if (const ObjectRef system = engine.scene().find("GameSystem")) help.languageTables = system->get<ActionList>();

    const glm::vec2 corner(screen.x * 360, screen.y * 780 - reach), size(screen.z * 360, screen.w * 780 + reach);
    Object& panel = box(engine, canvas.ref(), "helpOBJ", corner, size);
    scene::panel(panel, sprites, paper);
    help.panel = panel.ref();
    buildRows(engine, help, panel, size);
    buildSliders(engine, help, panel, size);
    bindTexts(engine, help, panel, size);
    buildSkills(engine, player, help, panel, size, sprites);
    buildTypes(engine, player, help, panel, size);
    bindPad(engine, player, help, canvas.ref());

    Object& smoothing = engine.scene().create("Smoothing");
    auto& pass = smoothing.add<FXAA2>();
    pass.setEnabled(readNumber(engine, "FXAA") != 0);
    help.smoothing = &pass;
    panel.setActive(false);
}

}  // namespace felumora::scene
