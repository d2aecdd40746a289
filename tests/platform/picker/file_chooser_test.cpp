/*
 * Builds a small folder tree on disk, then walks it with a FileChooser directly and, in the last
 * test, through the dialog driven by key events. ChooserTest makes the tree anew before each test
 * and removes it afterwards. The dialog's outcome arrives through a callback, so that test
 * collects the answers in a list.
 */
#include "platform/picker/file_chooser.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/virtual_pad.h"
#include "platform/picker/file_browser.h"

namespace felumora::picker {
namespace {

namespace fs = std::filesystem;

struct ChooserTest : ::testing::Test {
    // The running test's name is part of the path, so different tests do not share a tree.
    fs::path home =
        fs::temp_directory_path() /
        ("felumora-chooser-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ChooserTest() {
        // Clears what an interrupted run may have left, since its destructor would not have run.
        fs::remove_all(home);
        for (const char* folder : {"Pictures/Cats", "Music", ".hidden"}) fs::create_directories(home / folder);
        for (const char* file :
             {"b.PNG", "a.jpeg", "notes.txt", "c.jpg", ".secret.png", "Pictures/cat.png", "Pictures/Cats/tabby.png"})
            std::ofstream(home / file) << "x";
    }
    ~ChooserTest() override { fs::remove_all(home); }
    static std::vector<std::string> names(const FileChooser& chooser) {
        std::vector<std::string> all;
        for (const auto& entry : chooser.entries()) all.push_back(entry.name);
        return all;
    }
};

TEST_F(ChooserTest, ListsFoldersThenPicturesAndNothingHidden) {
    const FileChooser chooser(home);
    EXPECT_EQ(chooser.permission(), PermissionResult::Granted);
    // Endings match in either case, as b.PNG shows, and folders and pictures are each in name
    // order.
    EXPECT_EQ(names(chooser), (std::vector<std::string>{"Music", "Pictures", "a.jpeg", "b.PNG", "c.jpg"}));
    EXPECT_EQ(FileChooser(home / "nowhere").permission(), PermissionResult::Denied);
    EXPECT_EQ(permissionName(PermissionResult::Denied), "Denied");
}

TEST_F(ChooserTest, WalksIntoFoldersAndBackButNeverAboveHome) {
    FileChooser chooser(home);
    EXPECT_FALSE(chooser.up());
    // From "Music", the first entry, to "Pictures".
    chooser.moveCursor(1);
    EXPECT_FALSE(chooser.confirm()) << "a folder is entered, not chosen";
    EXPECT_EQ(names(chooser), (std::vector<std::string>{"Cats", "cat.png"}));
    chooser.moveCursor(5);
    EXPECT_EQ(chooser.cursor(), 1) << "the cursor stops at the end";
    // The chooser gives resolved paths, while the temporary folder may be reached through a
    // symbolic link, so the expected path is resolved too.
    EXPECT_EQ(chooser.confirm(), fs::weakly_canonical(home) / "Pictures" / "cat.png");
    EXPECT_TRUE(chooser.up());
    EXPECT_EQ(chooser.cursor(), 1) << "back on the folder that was left";
    EXPECT_FALSE(chooser.up());
}

TEST_F(ChooserTest, TheDialogTakesThePadAndReportsTheChoiceOrTheCancel) {
    Engine engine;
    auto pad = std::make_shared<input::VirtualPad>();
    engine.provide(pad);
    engine.addSystem(Engine::Phase::beforeFixedStep, [&] { pad->step(); });
    engine.provide(std::make_shared<input::InputState>());
    auto& dialog = FileBrowserDialog::install(engine);
    DesktopGalleryPicker gallery(dialog, home);
    std::vector<std::optional<fs::path>> answers;
    const auto ask = [&] {
        // The permission is returned at once; the file comes later through the callback.
        return gallery.GetImageFromGallery([&](auto file) { answers.push_back(file); }, "Select an image", "image/*");
    };
    const auto press = [&](input::KeyCode key) {
        // The press and the release each get a frame, so the key is up again before the next
        // press.
        for (const bool down : {true, false}) {
            pad->apply(input::KeyEvent{.key = key, .down = down});
            engine.frame(0.02f);
        }
    };

    EXPECT_EQ(ask(), PermissionResult::Granted);
    EXPECT_TRUE(dialog.isOpen());
    press(input::KeyCode::down);
    press(input::KeyCode::z);  // into Pictures
    press(input::KeyCode::down);
    press(input::KeyCode::z);  // cat.png
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], fs::weakly_canonical(home) / "Pictures" / "cat.png");
    EXPECT_FALSE(dialog.isOpen());

    ask();
    press(input::KeyCode::x);  // triangle at home cancels
    ASSERT_EQ(answers.size(), 2u);
    // An empty answer tells a cancel from a choice.
    EXPECT_EQ(answers[1], std::nullopt);

    ask();
    // Closing the dialog from code also answers, so the caller is not left waiting.
    dialog.Hide(true);
    EXPECT_EQ(answers.size(), 3u);
}

}  // namespace
}  // namespace felumora::picker
