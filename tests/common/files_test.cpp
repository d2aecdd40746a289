/*
 * Tests the file helpers against a real temporary folder: whole-file replacement, failures that
 * must keep the old content, making and deleting folders, and listing by pattern. Each test works
 * below the fixture's folder, which TearDown removes. Failures are expected as a false result, in
 * some tests also as a captured log line.
 */
#include "common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/log.h"

namespace felumora {
namespace {

namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Nothing creates it here; the first write or createFolders does.
    fs::path folder = fs::temp_directory_path() / fmt::format("felumora-files-{}", ::getpid());
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FilesTest, SafeWriteReplacesWholeAndLeavesNoTemporary) {
    const auto file = folder / "deep" / "save.json";
    ASSERT_TRUE(writeFileSafely(file, "first"));
    ASSERT_TRUE(writeFileSafely(file, "second, longer"));
    EXPECT_EQ(readFile(file), "second, longer");
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".new")));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    const auto file = folder / "save.json";
    ASSERT_TRUE(writeFileSafely(file, "old"));
    // Permission bits do not stop root, so the write below would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ::chmod(folder.c_str(), 0500);
    // Must exist before the failing write, or its log line would be missed.
    log::Capture lines;
    // An ASSERT would leave the test before the permissions are restored, and TearDown could not
    // empty a read-only folder.
    EXPECT_FALSE(writeFileSafely(file, "new"));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_TRUE(lines.contains("cannot be written"));
}

TEST_F(FilesTest, FailedRenameKeepsTheOldFile) {
    // A folder in the file's place cannot be replaced by a file.
    const auto file = folder / "busy";
    // The inner folder makes it non-empty, so a rename over it cannot succeed.
    fs::create_directories(file / "inside");
    log::Capture lines;
    EXPECT_FALSE(writeFileSafely(file, "new"));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".new")));
}

TEST_F(FilesTest, FoldersAreMadeAndDeletedWhole) {
    const auto deep = folder / "a" / "b";
    EXPECT_FALSE(folderExists(deep));
    ASSERT_TRUE(createFolders(deep));
    EXPECT_TRUE(createFolders(deep));  // already there
    ASSERT_TRUE(writeFileSafely(deep / "f.txt", "x"));
    EXPECT_TRUE(fileExists(deep / "f.txt"));
    EXPECT_FALSE(fileExists(deep));
    EXPECT_FALSE(folderExists(deep / "f.txt"));

    // A link to a folder outside goes, and what it points to stays.
    const auto outside = fs::path(folder).concat("-outside");
    // It lies beside the test folder, not in it, so deleting the tree can only touch it through
    // the link. TearDown does not cover it either, hence the removal at the end.
    ASSERT_TRUE(createFolders(outside));
    ASSERT_TRUE(writeFileSafely(outside / "kept.txt", "y"));
    fs::create_directory_symlink(outside, deep / "link");

    EXPECT_TRUE(deleteAll(folder / "a"));
    EXPECT_FALSE(fs::exists(folder / "a"));
    EXPECT_TRUE(fileExists(outside / "kept.txt"));
    EXPECT_TRUE(deleteAll(folder / "a"));  // nothing there is fine
    fs::remove_all(outside);
}

TEST_F(FilesTest, FolderCannotBeMadeWhereAFileStands) {
    ASSERT_TRUE(writeFileSafely(folder / "plain", "x"));
    log::Capture lines;
    EXPECT_FALSE(createFolders(folder / "plain"));
    // Fails as well when the file is only a parent in the path.
    EXPECT_FALSE(createFolders(folder / "plain" / "below"));
    EXPECT_TRUE(lines.contains("cannot make the folder"));
}

TEST_F(FilesTest, ListsTheFilesOfOneFolderThatFitAPattern) {
    for (const auto* name : {"b.json", "a.json", "a.json.bak", "notes.txt", "gamedata_01_variables_global.json"})
        ASSERT_TRUE(writeFileSafely(folder / name, "x"));
    ASSERT_TRUE(writeFileSafely(folder / "sub" / "deep.json", "x"));
    // Its name fits *.json, but folders are not listed; sub/deep.json shows that subfolders are
    // not searched.
    ASSERT_TRUE(createFolders(folder / "folder.json"));
    const auto names = [&](std::string_view pattern) {
        std::vector<std::string> found;
        for (const auto& file : listFiles(folder, pattern)) found.push_back(file.filename().string());
        return found;
    };
    using Names = std::vector<std::string>;
    // Results come back sorted by name, although b.json was written before a.json.
    EXPECT_EQ(names("*.json"), (Names{"a.json", "b.json", "gamedata_01_variables_global.json"}));
    EXPECT_EQ(names("*"), (Names{"a.json", "a.json.bak", "b.json", "gamedata_01_variables_global.json", "notes.txt"}));
    EXPECT_EQ(names("a*"), (Names{"a.json", "a.json.bak"}));
    EXPECT_EQ(names("gamedata_*_global.json"), (Names{"gamedata_01_variables_global.json"}));
    // A star may stand for nothing, but the pattern must cover the whole name: a.json has just one
    // a and drops out, and *.js below does not fit a.json.
    EXPECT_EQ(names("*a*a*"), (Names{"a.json.bak", "gamedata_01_variables_global.json"}));
    EXPECT_EQ(names("notes.txt"), (Names{"notes.txt"}));
    EXPECT_EQ(names("*.js"), Names{});
    EXPECT_EQ(names(""), Names{});
    EXPECT_TRUE(listFiles(folder / "missing", "*").empty());
}

}  // namespace
}  // namespace felumora
