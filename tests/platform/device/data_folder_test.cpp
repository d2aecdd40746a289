/*
 * Checks where the game keeps its data and that the folder appears only when it is asked for. The
 * choice of folder and the device kind are plain functions of their arguments, so only one test
 * touches the disk.
 */
#include "platform/device/data_folder.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace felumora::device {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FlagThenDataHomeThenHome) {
    struct Case {
        const char* flag;
        std::optional<std::string> dataHome, home;
        const char* folder;
    };
    // An empty flag counts as not given. A data home must be an absolute path: "relative/xdg" is
    // passed over for the home folder, and with no home either the path starts at ".".
    const Case cases[] = {
        {"/games/cat", "/xdg", "/home/p", "/games/cat"},
        {"", "/xdg", "/home/p", "/xdg/felumora"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/felumora"},
        {"", {}, "/home/p", "/home/p/.local/share/felumora"},
        {"", {}, {}, "./.local/share/felumora"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseDataFolder({.dataDir = c.flag}, {c.dataHome, c.home}), fs::path(c.folder)) << c.folder;
}

TEST(DataFolder, IsMadeOnFirstUse) {
    const auto path = fs::temp_directory_path() / fmt::format("felumora-data-{}", ::getpid()) / "deep";
    DataFolder folder(path);
    // Constructing makes nothing; path() makes the folder along with its missing parent.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(folder.path(), path);
    EXPECT_TRUE(fs::is_directory(path));
    fs::remove_all(path.parent_path());
}

TEST(DataFolder, HandheldOnlyWhenAsked) {
    EXPECT_EQ(deviceKind({}), DeviceKind::desktop);
    EXPECT_EQ(deviceKind({.handheld = true}), DeviceKind::handheld);
}

}  // namespace
}  // namespace felumora::device
