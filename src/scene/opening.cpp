// The opening's screen: the language list, the professor and his pages, boy or girl, and the name. Every
// widget has its own row of the canvas, so none covers another whatever step is shown, and every target a
// finger meets is at least 48 canvas pixels tall.
#include <array>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/virtual_pad.h"
#include "platform/script/save.h"
#include "platform/script/steps.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "scene/title.h"
#include "scene/widgets.h"
#include "story/game_button_event.h"
#include "story/opening.h"

namespace felumora::scene {

namespace {

using palette::ink;
using palette::paper;
constexpr std::string_view markedPrefix = "▸", markedFiller = "￭￭";

// Each language names itself, so that anyone can find their own.
constexpr std::array<const char*, 5> languageNames{"日本語", "English", "繁體中文", "简体中文", "Português"};

/// The click of a choice: the chosen widget dips and springs back.
class ActionClickDip : public ScriptAction {
public:
    FrameRoutine RunOverFrames(ObjectRef target, ActionList&, int) override {
        for (float t = 0; t < 1; t += 0.25f) {
            if (Object* object = target.get()) object->local.scale = glm::vec3(0.92f + 0.08f * t, 0.92f + 0.08f * t, 1);
            co_await nextFrame();
        }
        if (Object* object = target.get()) object->local.scale = glm::vec3(1);
        co_yield 0;
    }
};

/// The pad on the language list: up and down move the marker as a first tap does, O takes the marked entry as
/// a second tap does. A press that opened the list is not taken by it.
class LanguagePad : public Component {
public:
    MYopening* opening = nullptr;
    ObjectRef list;

    void fixedUpdate() override {
        auto* pad = engine().service<input::VirtualPad>();
        const bool shown = list && list->activeInHierarchy();
        const bool wasShown = shown_;
        shown_ = shown;
        if (!pad || !shown || !wasShown || !opening) return;
        const float down = pad->axis(input::PadAxis::vertical);
        const bool fresh = down != 0 && lastDown_ == 0;
        lastDown_ = down;
        const int count = static_cast<int>(opening->seltext_Language.size());
        const int now = marked();
        if (fresh && count > 0) {
            const int next = ((now < 0 ? 0 : now) + (down < 0 ? 1 : count - 1)) % count;
            opening->sel_Language(opening->seltext_Language[next].get());
        }
        if (pad->pressed(input::PadButton::o) && now >= 0) opening->sel_Language(opening->seltext_Language[now].get());
    }

private:
    int marked() const {
        for (int i = 0; i < static_cast<int>(opening->seltext_Language.size()); ++i)
            if (const auto* label = opening->seltext_Language[i].get(); label && label->text.starts_with(markedPrefix))
                return i;
        return -1;
    }

    bool shown_ = false;
    float lastDown_ = 0;
};

/// The OK of the name is there exactly while there is a name: also for a language that offers none, where the
/// field opens empty and no change of it has told the filter yet.
class NameOk : public Component {
public:
    BlockInvalidCharacters* filter = nullptr;
    ObjectRef field;

    void lateUpdate() override {
        if (filter && field && field->activeInHierarchy()) filter->Inputcheck();
    }
};

struct Widgets {
    Object* languages = nullptr;
    Object* textBox = nullptr;
};

Widgets buildLanguageList(Engine& engine, MYopening& opening, Object& screen, const SpriteLibrary& sprites) {
    Object& list = box(engine, screen.ref(), "OpeningLanguages", {40, 270}, {280, 440});
    panel(list, sprites, {0.93f, 0.9f, 0.98f, 1});
    label(box(engine, list.ref(), "OpeningLanguageHeader", {16, 376}, {248, 44}), "言語 · Language · Idioma", ink,
          true);
    for (int i = 0; i < static_cast<int>(languageNames.size()); ++i) {
        const std::string name = "language" + std::to_string(i);
        Object& entry = box(engine, list.ref(), name, {24, 300.0f - 70 * i}, {232, 56});
        panel(entry, sprites, paper, true);
        auto& shownName =
            label(box(engine, entry.ref(), name + "_text", {8, 0}, {216, 56}), languageNames[i], ink, true);
        shownName.font = i == 0 ? ui::TextFont::japanese : ui::TextFont::unifont;
        clickable(entry, [&opening, &shownName] { opening.sel_Language(&shownName); });
        opening.seltext_Language.push_back(&shownName);
        opening.seltext_Language_obj.push_back(entry.ref());
    }
    return {&list, nullptr};
}

void buildPictures(Engine& engine, MYopening& opening, Object& screen, const SpriteLibrary& sprites) {
    Object& professor = box(engine, screen.ref(), "OpeningProfessor", {60, 380}, {240, 240});
    panel(professor, sprites, paper);
    auto& portrait =
        standingPicture(engine, professor.ref(), "OpeningPortrait", sprites.find("title/professor"), {120, 24}, 6);
    opening.opening_hakase = professor.ref();
    opening.opening_hakase_img = &portrait;
    opening.hakase_Sprite = {sprites.find("title/professor_point"), sprites.find("title/professor_card"),
                             sprites.find("title/professor_laugh")};

    // The question shows both heroes, each on the colour of the console that the answer names.
    Object& question = box(engine, screen.ref(), "OpeningQuestion", {24, 380}, {312, 240});
    Object& orange = box(engine, question.ref(), "OpeningOrange", {0, 0}, {148, 240});
    panel(orange, sprites, {1.0f, 0.72f, 0.45f, 1});
    standingPicture(engine, orange.ref(), "OpeningOrangeBoy", sprites.find("player/boy/stand_2"), {74, 24}, 8);
    Object& blue = box(engine, question.ref(), "OpeningBlue", {164, 0}, {148, 240});
    panel(blue, sprites, {0.55f, 0.74f, 0.98f, 1});
    standingPicture(engine, blue.ref(), "OpeningBlueGirl", sprites.find("player/girl/stand_2"), {74, 24}, 8);
    opening.selobj_GB = question.ref();

    // The chosen hero stands alone on the colour of its console while the answer is confirmed.
    const auto hero = [&](const char* name, const char* sprite, Color colour) {
        Object& card = box(engine, screen.ref(), name, {60, 380}, {240, 240});
        panel(card, sprites, colour);
        standingPicture(engine, card.ref(), std::string(name) + "_picture", sprites.find(sprite), {120, 24}, 8);
        return card.ref();
    };
    opening.selobj_boyimg = hero("OpeningBoy", "player/boy/stand_2", {1.0f, 0.72f, 0.45f, 1});
    opening.selobj_girlimg = hero("OpeningGirl", "player/girl/stand_2", {0.55f, 0.74f, 0.98f, 1});
}

Object& buildTextBox(Engine& engine, MYopening& opening, Object& screen, const SpriteLibrary& sprites) {
    Object& textBox = button(engine, screen.ref(), "OpeningTextBox", {10, 176}, {340, 160}, sprites, paper,
                             [&opening] { opening.msg_touch(); });
    opening.opening_text = &label(box(engine, textBox.ref(), "opening_text", {18, 14}, {304, 132}), "", ink);
    return textBox;
}

void buildNameAndChoices(Engine& engine, MYopening& opening, Object& screen, Object& lists,
                         const SpriteLibrary& sprites) {
    Object& name = box(engine, screen.ref(), "OpeningName", {60, 108}, {240, 52});
    panel(name, sprites, Color::white());
    Object& fieldObject = box(engine, name.ref(), "OpeningNameField", {14, 8}, {212, 36});
    auto& field = fieldObject.add<ui::InputField>();
    field.color = ink;
    opening.myinputFieldOBJ = name.ref();
    opening.myinputField = &field;

    Object& yes = button(engine, screen.ref(), "OpeningYes", {30, 36}, {140, 56}, sprites, paper,
                         [&opening] { opening.sel_1_check(); });
    Object& no = button(engine, screen.ref(), "OpeningNo", {190, 36}, {140, 56}, sprites, paper,
                        [&opening] { opening.sel_2_check(); });
    opening.seltext_yes = &label(box(engine, yes.ref(), "OpeningYes_text", {6, 0}, {128, 56}), "", ink, true);
    opening.seltext_no = &label(box(engine, no.ref(), "OpeningNo_text", {6, 0}, {128, 56}), "", ink, true);
    opening.selobj_yes = yes.ref();
    opening.selobj_no = no.ref();

    auto& filter = lists.add<BlockInvalidCharacters>();
    filter.inputField = &field;
    filter.inputok = yes.ref();
    auto& ok = lists.add<NameOk>();
    ok.filter = &filter;
    ok.field = name.ref();
}

// The opening speaks the chosen language: Japanese has a font of its own.
void applyFonts(MYopening& opening, bool japanese) {
    const auto font = japanese ? ui::TextFont::japanese : ui::TextFont::unifont;
    for (auto* text : {opening.opening_text.get(), opening.seltext_yes.get(), opening.seltext_no.get()})
        if (text) text->font = font;
    if (auto* field = opening.myinputField.get()) field->font = font;
}

// The marker starts on the language that the game speaks now, so a single confirm keeps it.
void markLanguage(MYopening& opening, int language) {
    for (int i = 0; i < static_cast<int>(opening.seltext_Language.size()); ++i)
        if (auto* label = opening.seltext_Language[i].get())
            label->text = i == language ? std::string(markedPrefix) + languageNames[i] + std::string(markedFiller)
                                        : std::string(languageNames[i]);
}

int languageOf(Engine& engine) {
    const auto value = engine.variables().read("Language");
    return value ? static_cast<int>(asNumber(*value)) : 1;
}

void buildLists(Engine& engine, const Hubs& hubs, MYopening& opening, Object& screen, Object& languages,
                Object& textBox, Object& lists, ActionList& start) {
    PlayerMovement& player = *hubs.player;
    const auto hideAllBut = [&opening, &languages, &textBox](bool languageShown) {
        for (ObjectRef part : {opening.opening_hakase, opening.selobj_GB, opening.selobj_boyimg, opening.selobj_girlimg,
                               opening.myinputFieldOBJ, opening.selobj_yes, opening.selobj_no})
            if (part) part->setActive(false);
        languages.setActive(languageShown);
        textBox.setActive(!languageShown);
    };

    start.add<ActionCall>([&engine, &opening, &screen, hideAllBut] {
        hideAllBut(true);
        markLanguage(opening, languageOf(engine));
        screen.setActive(true);
    });

    // A language chosen: the store speaks it, and the professor begins.
    auto& chosen = lists.add<ActionList>();
    chosen.add<ActionRunList>(hubs.fillTexts, true);
    chosen.add<ActionCall>([&engine, &opening, hideAllBut] {
        hideAllBut(false);
        applyFonts(opening, languageOf(engine) == 0);
        opening.now_text_v = 0;
        opening.now_text_sel_v = MYopening::askLook;
        opening.opening_hakase->setActive(true);
        opening.opening_GO();
    });
    opening.Language_GO_opening = &chosen;

    // The name confirmed: the texts take the look and the name, the new game is saved and the field is the
    // player's. The boy's and the girl's lists differ only in the look that the opening wrote.
    for (ActionList** list : {&opening.sel_gb_b, &opening.sel_gb_g}) {
        auto& begin = lists.add<ActionList>();
        begin.add<ActionCall>([&opening, &screen] {
            opening.opening_Over();
            screen.setActive(false);
        });
        begin.add<ActionRunList>(hubs.fillTexts, true);
        // The town's story props stand as the progress says, as after loading a save.
        if (NPCmanager* town = hubs.town) begin.add<ActionCall>([town] { town->checkNPCobjOFFON(); });
        begin.add<ActionSave>().saved = VariableRef::global("Saved");
        begin.add<ActionCall>([&engine, &player, story = hubs.story] {
            story->stopBGM();
            story->nowBGM = -9999;
            story->checkBGM();
            player.canmove = true;
            player.canO = true;
            // After a time slip the professor has a word for the player who comes back.
            const auto playthrough = story->syuume.Read(engine);
            if (playthrough && asNumber(*playthrough) > 1) story->opening_vsHakase();
        });
        *list = &begin;
    }
    auto& click = lists.add<ActionList>();
    click.add<ActionClickDip>();
    opening.sel_click = &click;
}

}  // namespace

ActionList& buildOpening(Engine& engine, const Hubs& hubs, const SpriteLibrary& sprites) {
    Object& canvas = engine.scene().create("OpeningCanvas");
    canvas.add<ui::Canvas>().sortOrder = 6;
    canvas.add<ui::Raycaster>();
    Object& screen = box(engine, canvas.ref(), "Opening", {0, 0}, {360, 780});
    // The title's evening, dimmed behind the talk; it keeps taps from the field.
    picture(screen, sprites.find("title/backdrop"), {0.55f, 0.52f, 0.62f, 1}, true);

    Object& lists = engine.scene().create("OpeningLists");
    auto& opening = lists.add<MYopening>();
    opening.plym = hubs.player;
    opening.Language = VariableRef::global("Language");
    opening.oldWHO = VariableRef::global("oldWHO");
    opening.opening_BGobj = screen.ref();

    Object& languages = *buildLanguageList(engine, opening, screen, sprites).languages;
    buildPictures(engine, opening, screen, sprites);
    Object& textBox = buildTextBox(engine, opening, screen, sprites);
    buildNameAndChoices(engine, opening, screen, lists, sprites);
    lists.add<LanguagePad>().opening = &opening;
    lists.get<LanguagePad>()->list = languages.ref();

    auto& start = lists.add<ActionList>();
    buildLists(engine, hubs, opening, screen, languages, textBox, lists, start);
    screen.setActive(false);
    return start;
}

}  // namespace felumora::scene
