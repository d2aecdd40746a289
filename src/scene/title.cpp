// The title screen: the evening town under the game's name, the two heroes on the hill and a blinking hint.
// Its confirm either loads the save and goes on where the player was, or starts the opening of a new game.
#include <cmath>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/script/condition.h"
#include "platform/script/save.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "scene/title.h"

#include "scene/town.h"
#include "scene/widgets.h"
#include "shell/file_data_provider.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

constexpr float logoScale = 3, heroScale = 4;

/// The hint under the name: the store's words in the store's language, fading in and out so the eye finds it.
class TitleHint : public Component {
public:
    Mymessage* texts = nullptr;
    ComponentRef<ui::Text> label;

    void update() override {
        auto* shown = label.get();
        if (!shown || !texts) return;
        shown->text = texts->label("title_press");
        shown->font = texts->MyRegion == 0 ? ui::TextFont::japanese : ui::TextFont::unifont;
        clock_ += engine().clock().deltaTime();
        shown->color.a = 0.55f + 0.45f * std::cos(clock_ * 3.2f);
    }

private:
    float clock_ = 0;
};

/// Runs a list once, when the scene has woken.
class RunOnStart : public Component {
public:
    explicit RunOnStart(ActionList& list) : list(&list) {}
    void start() override { list->Run(); }
    ActionList* list;
};

// The player leaves the title for the field: the music of the place takes over and walking comes back.
void toField(PlayerMovement& player, GameButtonEvent& story) {
    if (player.Title_obj) player.Title_obj->setActive(false);
    story.stopBGM();
    story.nowBGM = -9999;  // the title's tune played, so the field piece is chosen afresh
    story.checkBGM();
    player.canmove = true;
    player.canO = true;
}

void buildScreen(Engine& engine, PlayerMovement& player, Mymessage& texts, const SpriteLibrary& sprites) {
    Object& canvas = engine.scene().create("TitleCanvas");
    canvas.add<ui::Canvas>().sortOrder = 5;
    canvas.add<ui::Raycaster>();
    Object& title = box(engine, canvas.ref(), "Title", {0, 0}, {360, 780});
    picture(title, sprites.find("title/backdrop"), Color::white(), true);
    // A tap anywhere is the confirm, for a phone without its pad on this screen.
    clickable(title, [&player] {
        if (player.Title_obj && player.Title_obj->activeSelf() && player.Title_GO) player.Title_GO->Run();
    });

    standingPicture(engine, title.ref(), "TitleLogo", sprites.find("title/logo"), {180, 610}, logoScale);
    standingPicture(engine, title.ref(), "TitleBoy", sprites.find("player/boy/stand_2"), {140, 236}, heroScale);
    standingPicture(engine, title.ref(), "TitleGirl", sprites.find("player/girl/stand_2"), {220, 236}, heroScale);

    Object& hintBack = box(engine, title.ref(), "TitleHintBack", {40, 120}, {280, 52});
    fill(hintBack, {0.11f, 0.09f, 0.13f, 0.55f});
    Object& hint = box(engine, hintBack.ref(), "TitleHint", {0, 0}, {280, 52});
    auto& words = label(hint, "", {1.0f, 0.91f, 0.54f, 1}, true);
    auto& blink = hint.add<TitleHint>();
    blink.texts = &texts;
    blink.label = &words;
    player.Title_obj = title.ref();
}

}  // namespace

void keepPlayerPlace(Object& player) {
    // Written only when the player has moved, so the field does not raise change events every frame.
    struct KeepPlace : Component {
        glm::vec2 last{NAN, NAN};
        void lateUpdate() override {
            const glm::vec2 at(object().local.position);
            if (glm::all(glm::lessThan(glm::abs(at - last), glm::vec2(0.01f)))) return;
            last = at;
            auto& store = engine().variables();
            if (Variable* x = store.global("PlayerX")) x->write(Value(at.x));
            if (Variable* y = store.global("PlayerY")) y->write(Value(at.y));
        }
    };
    player.add<KeepPlace>();
}

void followLook(Object& player, std::vector<ControllerRef> looks) {
    struct FollowLook : Component {
        std::vector<ControllerRef> looks;
        int shown = 0;  // the boy in his everyday clothes is what the player starts as
        void update() override {
            const auto value = engine().variables().read("WHO");
            int look = value ? static_cast<int>(asNumber(*value)) : 0;
            if (look < 0 || look >= static_cast<int>(looks.size())) look = look % 2 != 0 ? 1 : 0;
            auto* animator = object().get<Animator>();
            if (look == shown || !animator) return;
            shown = look;
            animator->setController(looks[static_cast<std::size_t>(look)]);
        }
    };
    player.add<FollowLook>().looks = std::move(looks);
}

void placeFromSave(Engine& engine) {
    const auto x = engine.variables().read("PlayerX"), y = engine.variables().read("PlayerY");
    const ObjectRef player = engine.scene().findWithTag("Player");
    if (!x || !y || !player || asNumber(*x) < 0) return;
    const glm::vec2 at(asNumber(*x), asNumber(*y));
    // The place that holds the spot comes back with it: a save in a building continues in that building.
    if (const ObjectRef system = engine.scene().find("Town"))
        if (auto* town = system->get<Town>()) town->resumeAt(at);
    player->local.position = glm::vec3(at, player->local.position.z);
    // The camera follows from the place it is put; it keeps itself inside the field on its next step.
    if (const ObjectRef camera = engine.scene().findWithTag("MainCamera"))
        camera->local.position = glm::vec3(at, camera->local.position.z);
}

void buildTitle(Engine& engine, const Hubs& hubs, const SpriteLibrary& sprites, ActionList& newGame) {
    PlayerMovement& player = *hubs.player;
    GameButtonEvent& story = *hubs.story;
    story.SE_BGM = VariableRef::global("BGMplay");  // the settings page's sound switch
    buildScreen(engine, player, *hubs.texts, sprites);
    Object& lists = engine.scene().create("TitleLists");

    auto& welcome = lists.add<ActionList>();
    welcome.add<ActionCall>([&story] { story.openingBGM(); });
    lists.add<RunOnStart>(welcome);

    auto& resume = lists.add<ActionList>();
    resume.add<ActionLoad>();
    // The player goes back to the saved spot at once, before a frame could let the field write its place over
    // the loaded one.
    resume.add<ActionCall>([&engine] { placeFromSave(engine); });
    // The town's story props follow the loaded progress: the elite-four doors, the maid, the fragments, the DIY
    // painter and the rest stand as the saved game left them.
    if (NPCmanager* town = hubs.town) resume.add<ActionCall>([town] { town->checkNPCobjOFFON(); });
    resume.add<ActionRunList>(hubs.fillTexts, true);
    resume.add<ActionCall>([&player, &story] { toField(player, story); });

    auto& begin = lists.add<ActionList>();
    begin.add<ActionCall>([&player] {
        if (player.Title_obj) player.Title_obj->setActive(false);
    });
    begin.add<ActionRunList>(&newGame);

    // With a save the game goes on; without one it begins.
    auto& hasSave = lists.add<ConditionHasFileSaveGame>();
    auto& leave = lists.add<ActionList>();
    leave.add<ActionCall>([&lists, &hasSave, &resume, &begin] {
        RunFirstPassing({ConditionClause{ConditionList{{&hasSave}}, &resume}}, &begin, lists.ref());
    });
    player.Title_GO = &leave;
    // A player who asked the television at home to skip the title goes straight on with the save.
    welcome.add<ActionCall>([&engine, &leave] {
        auto* saves = engine.service<SaveManager>();
        if (!saves || !saves->HasSave()) return;
        if (const auto skip = saves->SavedGlobal("SkipTitle"); skip && asBool(*skip)) leave.Run();
    });
    player.canmove = false;
    player.canO = false;
}

}  // namespace felumora::scene
