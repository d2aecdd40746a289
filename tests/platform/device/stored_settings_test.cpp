/*
 * Exercises the settings store against a real file: values are stored through one StoredSettings,
 * the object is closed, and a second one on the same path must read them back. The inner blocks
 * stand for runs of the game, since leaving one ends the store before the next opens. The damage
 * test writes the file directly and so spells out its text format.
 */
#include "platform/device/stored_settings.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <limits>

#include "common/files.h"
#include "common/log.h"

namespace felumora::device {
namespace {

namespace fs = std::filesystem;

// The process id keeps parallel runs apart, while tests within one process share the path, so
// TearDown must remove it. The folder is not made here: the first write has to cope with its
// absence.
struct StoredSettingsTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / fmt::format("felumora-settings-{}", ::getpid());
    fs::path file = folder / StoredSettings::fileName;
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(StoredSettingsTest, EveryKindComesBackAfterARestart) {
    // Tabs and line ends separate fields and entries in the file, so they must be escaped. So must
    // the backslash itself, or the typed characters \n would come back as a real line end.
    const std::string awkward = "tab\there\nnew line \\n back\\slash, ねこ\r";
    {
        StoredSettings settings(file);
        settings.setString("name", awkward);
        // Checked below with hasKey, because an empty value read by getString could not be told
        // from a missing key.
        settings.setString("key\twith\ntabs", "");
        settings.setFloat("volume", 0.1f);
        // The smallest float above zero; text with too coarse a format would bring it back as 0.
        settings.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        settings.setInt("low", std::numeric_limits<int>::min());
        settings.setInt("changed", 1);
        settings.setInt("changed", 2);
    }
    const StoredSettings settings(file);
    EXPECT_EQ(settings.getString("name"), awkward);
    EXPECT_TRUE(settings.hasKey("key\twith\ntabs"));
    EXPECT_EQ(settings.getFloat("volume"), 0.1f);
    EXPECT_EQ(settings.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(settings.getInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings.getInt("changed"), 2);
}

TEST_F(StoredSettingsTest, AValueReadsOnlyAsItsOwnKind) {
    StoredSettings settings(file);
    settings.setInt("level", 3);
    settings.setFloat("level", 3.5f);  // a key holds one value: the last one stored
    EXPECT_EQ(settings.getFloat("level"), 3.5f);
    // No conversion takes place: the stored 3.5 is not cut to 3, the caller's default comes back.
    EXPECT_EQ(settings.getInt("level", -1), -1);
    EXPECT_EQ(settings.getString("level", "none"), "none");
    EXPECT_EQ(settings.getInt("missing", 7), 7);
    EXPECT_FALSE(settings.hasKey("missing"));
}

TEST_F(StoredSettingsTest, DeletingLastsToo) {
    {
        StoredSettings settings(file);
        settings.setInt("a", 1);
        settings.setInt("b", 2);
        settings.setString("c", "three");
        settings.deleteKey("a");
        // Deleting an unknown key must leave the others alone, which the next block confirms
        // through "b".
        settings.deleteKey("never there");
    }
    {
        StoredSettings settings(file);
        EXPECT_FALSE(settings.hasKey("a"));
        EXPECT_EQ(settings.getInt("b"), 2);
        settings.deleteAll();
        EXPECT_FALSE(settings.hasKey("b"));
    }
    const StoredSettings settings(file);
    EXPECT_FALSE(settings.hasKey("b"));
    EXPECT_FALSE(settings.hasKey("c"));
}

TEST_F(StoredSettingsTest, DamagedFileIsLoggedAndReadAsEmpty) {
    // A good file has the line "felumora settings 1", then one entry a line: kind, key and value
    // with tabs between. One fault condemns the file. The entry without its line end is refused
    // although its 1 looks whole, since the rest of a longer number could be lost.
    for (const auto* damage : {
             "",                                   // not even the first line
             "some other file\ni\tb\t2\n",         // not ours
             "felumora settings 1\ni\ta\t1",       // cut short before the line end
             "felumora settings 1\ni\ta\tone\n",   // not a number
             "felumora settings 1\ni\ta\t1.5\n",   // not a whole number
             "felumora settings 1\nf\ta\t\n",      // no number at all
             "felumora settings 1\ns\ta\t\\q\n",   // an escape that we never write
             "felumora settings 1\nx\ta\t1\n",     // an unknown kind
             "felumora settings 1\ni\ta\n",        // a field missing
             "felumora settings 1\ni\ta\t1\t2\n",  // a field too many
             "felumora settings 1\ni\ta\t99999999999\n",
         }) {
        ASSERT_TRUE(writeFileSafely(file, damage));
        // Begun before the store opens, as the damage is logged while reading, and made anew for
        // each case so that an earlier message cannot satisfy a later check.
        log::Capture lines;
        const StoredSettings settings(file);
        EXPECT_FALSE(settings.hasKey("a")) << damage;
        EXPECT_TRUE(lines.contains("damaged")) << damage;
    }
    fs::remove(file);
    log::Capture lines;
    const StoredSettings settings(file);
    EXPECT_TRUE(lines.text.empty()) << "a missing file is no damage";
}

}  // namespace
}  // namespace felumora::device
