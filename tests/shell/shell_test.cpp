/*
 * Checks the shell components by running small scenes on an engine and reading back what they
 * changed: windows, step counters, label text, files and pixels. The fixture queues key events,
 * which its frame method hands to the shared input state just before the engine runs. Tests that
 * loop over cases build a new engine for each one, so timers and counters do not leak between
 * them. The last test draws through a painter on a headless display and does without the fixture.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "common/log.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/device/data_folder.h"
#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/render/display.h"
#include "platform/script/steps.h"
#include "shell/device_checks.h"
#include "shell/display.h"
#include "shell/file_data_provider.h"
#include "shell/lifecycle.h"

namespace felumora {
namespace {

struct Shell : ::testing::Test {
    Engine engine;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    Shell() { engine.provide(input); }
    void frame(float seconds = 1.0f / 60) {
        // Queued events go in after beginFrame and before the engine's frame, and the queue is
        // then emptied so that no event is applied twice.
        input->beginFrame();
        for (const auto& event : pending) input->apply(event);
        pending.clear();
        engine.frame(seconds);
    }
    void backKey() {
        // A full tap takes two frames, one with the key down and one with it up; without the
        // release the next tap would find the key already down.
        pending.push_back(input::KeyEvent{input::KeyCode::escape, true});
        frame();
        pending.push_back(input::KeyEvent{input::KeyCode::escape, false});
        frame();
    }
    std::vector<input::Event> pending;
};

TEST_F(Shell, TheBackKeyOpensAndClosesTheQuitWindowOrLeavesTheRoom) {
    Object& hub = engine.scene().create("hub");
    auto& quit = hub.add<QUIT>();
    Object& window = engine.scene().create("quit window");
    window.setActive(false);
    Object& menu = engine.scene().create("menu");
    menu.setActive(false);
    Object& blocker = engine.scene().create("studio");
    blocker.setActive(false);
    auto& player = engine.scene().create("player").add<PlayerMovement>();
    player.MenuOBJ = menu.ref();
    quit.plm = &player;
    quit.quitUIobj = window.ref();
    quit.objectsGroup = {blocker.ref()};
    engine.variables().declare("joinroom", Value(false));
    quit.joinroom = VariableRef::global("joinroom");
    int left = 0;
    auto& leave = engine.scene().create("leave").add<ActionList>();
    leave.add<ActionCall>([&] { ++left; });
    quit.LeaveRoom = &leave;

    backKey();
    EXPECT_TRUE(window.activeSelf());
    backKey();
    EXPECT_FALSE(window.activeSelf());
    blocker.setActive(true);
    backKey();
    EXPECT_FALSE(window.activeSelf());
    blocker.setActive(false);
    // In a room the key no longer opens the quit window, and while the menu is hidden it does not
    // leave either. With the menu shown the leave list runs, once.
    engine.variables().write("joinroom", Value(true));
    backKey();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(left, 0);
    menu.setActive(true);
    backKey();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(window.activeSelf());
}

TEST_F(Shell, ThePauseHookRunsOncePerStayInTheBackgroundOnAPhoneOnly) {
    for (bool handheld : {false, true}) {
        Engine game;
        game.provide(std::make_shared<device::DeviceFlags>(device::DeviceFlags{handheld, {}}));
        int runs = 0;
        auto& list = game.scene().create("list").add<ActionList>();
        list.add<ActionCall>([&] { ++runs; });
        game.scene().create("pause").add<Mypaused>().pausedActions = &list;
        game.frame(0.016f);
        // Two stays of three background frames each: a hook that ran on each frame would give 6,
        // one run per stay gives 2, and a device that is not handheld gives 0.
        for (int stay = 0; stay < 2; ++stay) {
            game.applicationFocus(false);
            for (int i = 0; i < 3; ++i) game.frame(0.016f);
            game.applicationFocus(true);
            game.frame(0.016f);
        }
        EXPECT_EQ(runs, handheld ? 2 : 0) << handheld;
    }
}

TEST_F(Shell, ClicksAreToldApartByTheTimeBetweenThem) {
    struct Case {
        std::vector<float> gaps;  // seconds before each click
        std::string heard;
    };
    // A plus is heard once per series and comes before the number. Clicks 0.1 s apart join, clicks
    // 0.3 s apart do not, and a third click closes its series, so a fourth starts a new one: +3+1.
    const Case cases[] = {
        {{0}, "+1"}, {{0, 0.1f}, "+2"}, {{0, 0.1f, 0.1f}, "+3"}, {{0, 0.3f}, "+1+1"}, {{0, 0.1f, 0.1f, 0.1f}, "+3+1"},
    };
    for (const auto& c : cases) {
        Engine game;
        std::string heard;
        auto& clicks = game.scene().create("button").add<ClickController>();
        clicks.onAtLeastOneClick = [&] { heard += "+"; };
        clicks.onSingleClick = [&] { heard += "1"; };
        clicks.onDoubleClick = [&] { heard += "2"; };
        clicks.onTripleClick = [&] { heard += "3"; };
        game.frame(0.01f);
        ui::PointerEvent click;
        for (float gap : c.gaps) {
            // Waits in steps of 0.05 s, so a gap of 0.1 takes two frames and a gap of 0 takes
            // none. The small tolerance keeps rounding in the sum from adding a frame.
            for (float waited = 0; waited < gap - 1e-4f; waited += 0.05f) game.frame(0.05f);
            clicks.onPointerClick(click);
        }
        for (int i = 0; i < 20; ++i) game.frame(0.05f);
        EXPECT_EQ(heard, c.heard) << c.gaps.size();
    }
    Engine game;
    auto& clicks = game.scene().create("button").add<ClickController>();
    int single = 0;
    clicks.onSingleClick = [&] { ++single; };
    game.frame(0.01f);
    ui::PointerEvent right;
    right.button = ui::PointerButton::right;
    clicks.onPointerClick(right);
    for (int i = 0; i < 20; ++i) game.frame(0.05f);
    EXPECT_EQ(single, 0);
}

TEST_F(Shell, DeletingTheSaveRemovesTheFolderAndRunsItsListOnlyWhenThereWasOne) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const auto data = std::filesystem::temp_directory_path() / fmt::format("felumora-delete-{}", ::getpid());
    auto provider = std::make_shared<FileDataProvider>(data, SaveCipher::fromSettings());
    engine.provide(provider);
    int ran = 0;
    auto& done = engine.scene().create("done").add<ActionList>();
    done.add<ActionCall>([&] { ++ran; });
    auto& button = engine.scene().create("delete").add<myDELETEsave>();
    button.DELETE_OK = &done;
    auto& has = engine.scene().create("has").add<ConditionHasFileSaveGame>();
    // Nothing has been stored yet, so the list must stay unrun; the single key written below is
    // enough to make the second call count.
    button.DeleteSaveDirectory();
    EXPECT_EQ(ran, 0);
    provider->SetString("gamedata:01:variables:global", "{\"kane\":1}");
    EXPECT_TRUE(has.Test(ObjectRef{}));
    button.DeleteSaveDirectory();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(has.Test(ObjectRef{}));
    EXPECT_FALSE(folderExists(provider->saveFolder()));
    std::filesystem::remove_all(data);
}

TEST_F(Shell, TheFrameRateShowsOnceASecondInItsFormat) {
    Object& readout = engine.scene().create("fps");
    Object& label = engine.scene().create("label", readout.ref());
    auto& text = label.add<ui::Text>();
    readout.add<FPSDisplay>();
    // 59 frames add up to about 0.98 s, so the label is still empty. Three more reach about 1.03
    // s, which leaves room for rounding around the one-second mark.
    for (int i = 0; i < 59; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(text.text, "");
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(text.text, "60.0 FPS");
}

TEST_F(Shell, TheMissingComponentScanCountsWhatItSees) {
    Object& root = engine.scene().create("root");
    engine.scene().create("child", root.ref()).add<ui::Text>();
    engine.scene().createTemplate("template").add<ui::Image>();
    auto& scan = engine.scene().create("scan").add<ActionFindMissingScriptsRecursive>();
    log::Capture lines;
    scan.FindInSelected();
    // root, child (twice: itself and under root), template, scan: five visits, two components plus the scan.
    EXPECT_EQ(scan.go_count, 5);
    // The child's text counts at both visits, which gives 2; the template's image and the scan
    // itself add one each, 4 in total.
    EXPECT_EQ(scan.components_count, 4);
    EXPECT_EQ(scan.missing_count, 0);
    EXPECT_TRUE(lines.contains("Searched 5 GameObjects, 4 components, found 0 missing"));
}

}  // namespace
}  // namespace felumora

namespace felumora {
namespace {

TEST(WorldPasses, EachSmoothingPassCompilesAndDrawsTheWorld) {
    render::Display display({.headless = true, .size = {90, 195}});
    for (int pass = 0; pass < 3; ++pass) {
        Engine engine;
        auto painter = std::make_shared<Painter>(engine, display);
        painter->renderScale = 1;
        engine.provide(painter);
        Object& camera = engine.scene().create("camera");
        camera.local.position = {0, 0, -10};
        camera.add<Camera>().background = {0.2f, 0.6f, 0.3f, 1};
        if (pass == 0) camera.add<FXAA2>();
        if (pass == 1) camera.add<mobileFXAA>();
        if (pass == 2) camera.add<mobileFXAA2>();
        log::Capture lines;
        engine.frame(0.016f);
        engine.frame(0.016f);
        // An ASSERT ends the test at once; the lines after it dereference the pass and could not
        // go on without it.
        ASSERT_TRUE(painter->worldPass) << pass;
        ASSERT_TRUE(painter->worldPass->program()->supported()) << pass;
        painter->paint();
        // A flat colour stays that colour through any smoothing.
        const Pixel seen = painter->picture().at(45, 97);
        // The background times 255 gives 51, 153 and 76.5, with a tolerance of 1 for rounding; the
        // pixel read is the middle of the 90 by 195 display.
        EXPECT_NEAR(seen.r, 51, 1) << pass;
        EXPECT_NEAR(seen.g, 153, 1) << pass;
        EXPECT_NEAR(seen.b, 77, 1) << pass;
        EXPECT_FALSE(lines.contains("does not compile")) << lines.text;
    }
}

}  // namespace
}  // namespace felumora
