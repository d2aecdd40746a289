#include "common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/log.h"

namespace felumora {
namespace {

namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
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
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ::chmod(folder.c_str(), 0500);
    log::Capture lines;
    EXPECT_FALSE(writeFileSafely(file, "new"));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_TRUE(lines.contains("cannot be written"));
}

TEST_F(FilesTest, FailedRenameKeepsTheOldFile) {
    // A folder in the file's place cannot be replaced by a file.
    const auto file = folder / "busy";
    fs::create_directories(file / "inside");
    log::Capture lines;
    EXPECT_FALSE(writeFileSafely(file, "new"));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".new")));
}

}  // namespace
}  // namespace felumora
