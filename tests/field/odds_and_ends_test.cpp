/*
 * Exercises the small components around the field: the console frame, click areas, the camera,
 * walk-in zones, swipes and the step that resets the button pictures. Hover and click handlers are
 * mostly called directly with a made-up event, while zones and swipes go through real physics and
 * input frames. A list that runs writes its name into ran, which shows what a click or a contact
 * set off. Zones and Swipes hold the wiring that their tests share.
 */
#include <gtest/gtest.h>

#include "field/odds_and_ends.h"
#include "field_fixture.h"
#include "platform/draw/camera.h"
#include "platform/input/input_state.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/runtime/world_picker.h"
#include "platform/ui/event_system.h"

namespace felumora {
namespace {

using testing::Field;
using Names = std::vector<std::string>;

// Builds a bare press with no position or target. It is handed straight to a handler, so no event
// system has to find what lies under the pointer.
ui::PointerEvent pressWith(ui::PointerButton button) {
    ui::PointerEvent event;
    event.type = ui::PointerEventType::down;
    event.button = button;
    return event;
}

TEST(ConsoleFrame, HoverShowsTheIconOfTheLookAndAClickOnItPressesStartOrSelect) {
    for (int look : {0, 1, 2, 3}) {
        Field field;
        auto& frame = field.engine.scene().create("frame menu").add<MyGBMenu>();
        frame.plm = field.player;
        frame.gbb = field.screen("boy icon");
        frame.gbg = field.screen("girl icon");
        field.set("WHO", number(look));
        // The hover has to come first, since a press counts only while one of the icons is up.
        frame.onPointerEnter({});
        // Odd looks show the girl and even ones the boy: 1 and 3 against 0 and 2.
        const bool girl = look % 2 == 1;
        EXPECT_EQ(frame.gbg->activeSelf(), girl) << look;
        EXPECT_EQ(frame.gbb->activeSelf(), !girl) << look;
        // The left button runs Menu and the right one Menu_Sel, in that order in the diary.
        frame.onPointerDown(pressWith(ui::PointerButton::left));
        frame.onPointerDown(pressWith(ui::PointerButton::right));
        EXPECT_EQ(field.ran, (Names{"Menu", "Menu_Sel"})) << look;
        frame.onPointerExit({});
        EXPECT_FALSE(frame.gbb->activeSelf() || frame.gbg->activeSelf());
    }
}

TEST(ConsoleFrame, DoesNothingWhileLockedCoveredOrWithoutAnIcon) {
    struct Case {
        const char* state;
        std::function<void(Field&, MyGBMenu&)> arrange;
    };
    const Case cases[] = {
        {"input lock", [](Field& f, MyGBMenu&) { f.set("Busy", true); }},
        {"a line being typed", [](Field& f, MyGBMenu&) { f.player->serifuing = true; }},
        {"a covering screen", [](Field& f, MyGBMenu& m) { m.objectsGroup = {f.player->MenuOBJ}; }},
        {"the pointer shut out",
         [](Field& f, MyGBMenu& m) {
             auto& caster = f.engine.scene().create("canvas").add<ui::Raycaster>();
             caster.setEnabled(false);
             m.graphicRaycaster = &caster;
         }},
    };
    for (const auto& c : cases) {
        Field field;
        // Up in each row, but it covers the frame only in the row that puts it into objectsGroup;
        // the other rows leave that group empty.
        Field::show(field.player->MenuOBJ);
        auto& frame = field.engine.scene().create("frame menu").add<MyGBMenu>();
        frame.plm = field.player;
        frame.gbb = field.screen("boy icon");
        frame.gbg = field.screen("girl icon");
        c.arrange(field, frame);
        frame.onPointerEnter({});
        EXPECT_FALSE(frame.gbb->activeSelf()) << c.state;
        Field::show(frame.gbb);  // even with an icon up, a click is ignored
        frame.onPointerDown(pressWith(ui::PointerButton::left));
        EXPECT_TRUE(field.ran.empty()) << c.state;
    }
    Field field;
    auto& frame = field.engine.scene().create("frame menu").add<MyGBMenu>();
    frame.plm = field.player;
    frame.onPointerDown(pressWith(ui::PointerButton::left));
    EXPECT_TRUE(field.ran.empty()) << "no icon shown";
}

TEST(ClickableArea, ALeftPressRunsTheListOnItsTarget) {
    Field field;
    auto& area = field.engine.scene().create("area").add<MyClick>();
    ObjectRef invoked;
    Object& listObject = field.engine.scene().create("list");
    auto& list = listObject.add<ActionList>();
    // Writes the target it was run on through a pointer to the test's own variable, so the test
    // can read it although the action belongs to the list.
    struct Note : ScriptAction {
        explicit Note(ObjectRef* seen) : seen(seen) {}
        ObjectRef* seen;
        bool RunInstant(ObjectRef target, ActionList&, int) override {
            *seen = target;
            return true;
        }
    };
    list.add<Note>(&invoked);
    area.clickact = &list;
    area.goactOBJ = field.player->Pobj;
    area.onPointerDown(pressWith(ui::PointerButton::right));
    EXPECT_FALSE(invoked);
    area.onPointerDown(pressWith(ui::PointerButton::left));
    EXPECT_EQ(invoked, field.player->Pobj);
    // Emptied so that the target left from the click before cannot pass for a new one.
    invoked = {};
    // An object in the group blocks the click only while it is shown, so it is both listed and
    // switched on.
    area.objectsGroup = {field.player->msgOBJ};
    Field::show(field.player->msgOBJ);
    area.onPointerDown(pressWith(ui::PointerButton::left));
    EXPECT_FALSE(invoked);
}

TEST(ClickableArea, AClickOnAHelpPageTurnsItUnlessAGridOrTheRowScreenIsUp) {
    struct Case {
        const char* state;
        std::function<void(Field&)> arrange;
        bool turns;
    };
    const Case cases[] = {
        {"a text page", [](Field&) {}, true},
        {"the type grid", [](Field& f) { Field::show(f.player->helpTypeSelOBJ); }, false},
        {"no text page", [](Field& f) { Field::show(f.player->help_Text_OBJ, false); }, false},
        {"help screen 5", [](Field& f) { f.set("helpScreen", number(5)); }, false},
        {"input lock", [](Field& f) { f.set("Busy", true); }, false},
    };
    for (const auto& c : cases) {
        Field field;
        // The player's help number is a reference and may be bound to a variable of another name.
        // It starts at 2, a screen whose pages do turn.
        field.engine.variables().declare("helpScreen", number(2));
        field.player->help = VariableRef::global("helpScreen");
        Field::show(field.player->help_Text_OBJ);
        auto& page = field.engine.scene().create("page").add<MyClickLR>();
        page.plm = field.player;
        // Runs after the defaults are set, so that a row can take back one of them, such as the
        // text page or the screen number.
        c.arrange(field);
        page.onPointerDown(pressWith(ui::PointerButton::left));
        // A left click turns the page by the same list that right on the pad runs, Menu_O.
        EXPECT_EQ(field.ran, c.turns ? Names{"Menu_O"} : Names{}) << c.state;
    }
}

TEST(ClickableArea, TheRightButtonRunsOneListOrTheOtherByTheLock) {
    for (bool lock : {false, true}) {
        Field field;
        auto input = std::make_shared<input::InputState>();
        field.engine.provide(input);
        auto& watcher = field.engine.scene().create("right").add<MyClickR>();
        watcher.Busy = VariableRef::global("Busy");
        watcher.clickact = field.list("normal");
        watcher.clickact2 = field.list("locked");
        field.set("Busy", lock);
        // A frame is opened before the event is applied, which makes the button newly pressed for
        // exactly that frame.
        input->beginFrame();
        input->apply(input::KeyEvent{input::KeyCode::mouse1, true});
        field.steps(1);
        input->beginFrame();  // held, no longer pressed
        // The button is still down but no longer newly pressed. A watcher that looked at the held
        // state would run its list a second time.
        field.steps(1);
        EXPECT_EQ(field.ran, Names{lock ? "locked" : "normal"});
    }
}

TEST(FieldCamera, FollowsThePlayerWithinTheTownAndRestsWhileThePlayerDoes) {
    struct Case {
        glm::vec3 player, camera;
    };
    // The camera stands 3.25 below and 38 behind the player, kept within -25.5 to 19.5 across and
    // -10.9 to 24.1 up. For (30, 40, 5) the height 36.75 is cut to 24.1 and 30 to 19.5, while the
    // depth is not limited: 5 - 38 = -33.
    for (auto [player, camera] : {Case{{0, 0, 0}, {0, -3.25f, -38}},
                                  {{-40, 0, 0}, {-25.5f, -3.25f, -38}},
                                  {{30, 40, 5}, {19.5f, 24.1f, -33}},
                                  {{3, -20, 0}, {3, -10.9f, -38}}}) {
        Engine engine;
        Object& target = engine.scene().create("player");
        // Differs from each row's position, so the next frame sees the player move even in the row
        // that goes to the origin. Without a move the camera would stay where it is.
        target.local.position = {0.5f, 0.5f, 0};
        Object& eye = engine.scene().create("camera");
        auto& follow = eye.add<FieldCamera>();
        follow.target = target.ref();
        engine.frame(0.02f);
        target.local.position = player;
        engine.frame(0.02f);
        EXPECT_EQ(eye.position(), camera) << player.x << "," << player.y;
        eye.local.position = {7, 7, 7};  // a cutscene moves it; a standing player leaves it there
        engine.frame(0.02f);
        EXPECT_EQ(eye.position(), glm::vec3(7, 7, 7));
    }
}

/// A player with a body, its front probe and a feeler of its own, and zones that report them.
struct Zones : Field {
    Object& zone = engine.scene().create("zone");
    // A child of the player, so it moves with the body and enters the zone along with it.
    Object& probe = engine.scene().create("probe", player->Pobj);
    Names fired;

    Zones() {
        Physics2D::install(engine);
        Object& body = player->object();
        // Outside the zone, which is 2 units wide around the origin and so ends at x = -1. A first
        // contact is therefore a true entry.
        body.local.position = {-5, 0, 0};
        body.add<Rigidbody2D>(BodyType::dynamic);
        auto& feet = body.add<BoxCollider2D>(glm::vec2(0.5f, 0.5f));
        feet.isTrigger = true;
        body.setTag("Player");
        probe.setTag("PlayerFront");
        probe.add<BoxCollider2D>(glm::vec2(0.2f, 0.2f)).isTrigger = true;
        zone.add<BoxCollider2D>(glm::vec2(2, 2)).isTrigger = true;
    }
    void walkIn() {
        // Jumps to the middle of the zone instead of walking. The steps after it give the physics
        // time to report the contact.
        player->object().local.position = {0, 0, 0};
        steps(2);
    }
    void walkOut() {
        player->object().local.position = {-5, 0, 0};
        steps(2);
    }
};

TEST(Zones, EachIgniterFiresOnItsTagAndItsEdge) {
    struct Case {
        const char* igniter;
        std::function<void(Object&)> add;
        const char* bodyTag;  // the player's body tag in this case
        bool onEnter, onExit;
    };
    // Some igniters answer to the body's tag P and others to the probe's tag PlayerFront. Body and
    // probe enter together, so a count of exactly one also shows that the wrong one of them set
    // nothing off. In the last row neither tag fits.
    const Case cases[] = {
        {"body enters", [](Object& z) { z.add<IgniterOnPlayerAEnter>(); }, "P", true, false},
        {"body leaves", [](Object& z) { z.add<IgniterOnPlayerAExit>(); }, "P", false, true},
        {"body leaves, map check", [](Object& z) { z.add<IgniterOnPlayerEnterMAPCcheck>(); }, "P", false, true},
        {"probe enters", [](Object& z) { z.add<IgniterOnPlayerEnter>(); }, "Player", true, false},
        {"probe leaves", [](Object& z) { z.add<IgniterOnPlayerExit>(); }, "Player", false, true},
        {"another tag", [](Object& z) { z.add<IgniterOnPlayerAEnter>(); }, "Player", false, false},
    };
    for (const auto& c : cases) {
        Zones zones;
        zones.player->object().setTag(c.bodyTag);
        // The igniter holds no list of its own; what it sets off is the trigger on the same
        // object.
        auto& trigger = zones.zone.add<ScriptTrigger>();
        trigger.items.push_back(zones.list("fired"));
        c.add(zones.zone);
        zones.steps(1);
        zones.walkIn();
        EXPECT_EQ(zones.ran.size(), c.onEnter ? 1u : 0u) << c.igniter;
        // Cleared between the two edges so that an entry cannot be counted as an exit.
        zones.ran.clear();
        zones.walkOut();
        EXPECT_EQ(zones.ran.size(), c.onExit ? 1u : 0u) << c.igniter;
    }
}

TEST(Zones, ASolidColliderWithTheTagDoesNotFire) {
    Zones zones;
    zones.player->object().setTag("P");
    // The tag is right and the zone is still a trigger, so the body being solid is the one thing
    // that can stop it. The probe is also inside, but carries another tag.
    zones.player->object().get<BoxCollider2D>()->isTrigger = false;
    auto& trigger = zones.zone.add<ScriptTrigger>();
    trigger.items.push_back(zones.list("fired"));
    zones.zone.add<IgniterOnPlayerAEnter>();
    zones.steps(1);
    zones.walkIn();
    EXPECT_TRUE(zones.ran.empty());
}

TEST(Zones, TheEnterPromptShowsInTheZoneAndForTheEliteDoorsOnlyWithEveryBadge) {
    struct Case {
        bool checkBadges;
        const char* badges;
        bool locked;
        bool shows;
    };
    // Each digit is a badge. One 0 among eight is enough to hide the prompt where badges are
    // checked, and none matter where they are not. The lock hides it in any case.
    for (auto c : {Case{false, "00000000", false, true},
                   {true, "11111110", false, false},
                   {true, "11111111", false, true},
                   {false, "00000000", true, false}}) {
        Zones zones;
        auto& prompt = zones.zone.add<CanEnter>();
        prompt.plym = zones.player;
        prompt.objectToShow = zones.screen("prompt");
        prompt.checkbadges = c.checkBadges;
        zones.set("badges", std::string(c.badges));
        zones.set("Busy", c.locked);
        zones.steps(1);
        zones.walkIn();
        EXPECT_EQ(prompt.objectToShow->activeSelf(), c.shows) << c.badges << c.locked;
        zones.walkOut();
        EXPECT_FALSE(prompt.objectToShow->activeSelf());
    }
}

/// A swipe detector on a real pointer, with a camera over a "NOSwipe" box at the world's middle.
struct Swipes {
    Engine engine;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    SwipeManager* swipes = nullptr;
    Names heard;

    Swipes() {
        engine.provide(input);
        auto& events = ui::EventSystem::install(engine);
        events.worldPicker = std::make_shared<PhysicsPicker>(engine);
        Physics2D::install(engine);
        Object& eye = engine.scene().create("camera");
        eye.setTag("MainCamera");
        eye.local.position = {0, 0, -10};
        // Half the height of the view in world units, so it shows 20 units from top to bottom and
        // the card of 2 units fills a tenth of that around the middle.
        eye.add<Camera>().orthographicSize = 10;
        Object& card = engine.scene().create("card");
        card.setTag("NOSwipe");
        card.add<BoxCollider2D>(glm::vec2(2, 2));
        swipes = &engine.scene().create("swipes").add<SwipeManager>();
        swipes->swipeThreshold = 0.2f;
        swipes->OnSwipeLeft = [this] { heard.push_back("left"); };
        swipes->OnSwipeRight = [this] { heard.push_back("right"); };
        swipes->OnSwipeUp = [this] { heard.push_back("up"); };
        swipes->OnSwipeDown = [this] { heard.push_back("down"); };
        // An empty frame first, so that no press falls into the first frame the components see.
        frame({});
    }
    void frame(std::vector<input::Event> events) {
        // Must come before the events: it ends the newly pressed and released state of the frame
        // before, and the engine then reads the fresh events.
        input->beginFrame();
        for (auto& event : events) input->apply(event);
        engine.frame(0.02f);
    }
    static input::Event at(glm::vec2 position) {
        return input::PointerEvent{input::PointerKind::mouse, 0, input::PointerPhase::move, position};
    }
    static input::Event button(bool down) { return input::KeyEvent{input::KeyCode::mouse0, down}; }
    void drag(glm::vec2 from, std::vector<glm::vec2> through) {
        // The move is applied before the button, so the press begins at this point and not where
        // the pointer was last.
        frame({at(from), button(true)});
        for (glm::vec2 point : through) frame({at(point)});
        frame({button(false)});
    }
};

TEST(SwipeManager, OnePressGivesAtMostOneSwipeAndSideways) {
    struct Case {
        glm::vec2 from;
        std::vector<glm::vec2> through;
        Names heard;
    };
    // Positions grow upward, so 100 to 500 is up. In the third row the drag goes on to the right
    // after that and yields nothing more, as the press is used up. In the fourth the drop of 400
    // is larger than the 260 across, yet sideways wins.
    const Case cases[] = {
        {{20, 100}, {{120, 100}, {200, 110}}, {"right"}},
        {{300, 100}, {{100, 100}}, {"left"}},
        {{40, 100}, {{40, 500}, {300, 500}}, {"up"}},
        {{40, 700}, {{300, 300}}, {"right"}},  // both at once: sideways wins
        {{40, 700}, {{60, 690}}, {}},          // too short
        {{180, 390}, {{30, 390}}, {}},         // pressed on the card
        {{30, 390}, {{180, 390}}, {}},         // let go on the card: recognised, not fired
    };
    for (const auto& c : cases) {
        Swipes swipes;
        swipes.drag(c.from, c.through);
        EXPECT_EQ(swipes.heard, c.heard) << c.from.x << "," << c.from.y;
    }
}

TEST(PadPictures, TheResetStepFindsThePlayerAndPutsBothButtonsUp) {
    Field field;
    auto& images = field.engine.scene().create("buttons");
    field.player->GB_O = &images.add<ui::Image>();
    field.player->GB_3 = &images.add<ui::Image>();
    auto& reset = field.engine.scene().create("step").add<ActionGBbutton>();
    // Two different sprites, so that a mix-up of the buttons would be seen.
    reset.Oup = std::make_shared<Sprite>(Sprite{"O up"});
    reset.Tup = std::make_shared<Sprite>(Sprite{"triangle up"});
    // Called with an empty target and no player set: the step has to find the player by itself.
    EXPECT_TRUE(reset.RunInstant({}, *field.list("holder"), 0));
    EXPECT_EQ(reset.playerm, field.player);
    EXPECT_EQ(field.player->GB_O->sprite, reset.Oup);
    EXPECT_EQ(field.player->GB_3->sprite, reset.Tup);
}

}  // namespace
}  // namespace felumora
