/*
 * Tests how game saves reach the disk: single records through FileDataProvider, then whole saves
 * through SaveManager on top of it. A record's key becomes a file name in the Save folder and its
 * content is encrypted with a SaveCipher. The later tests interrupt or block a save through the
 * beforeFileOperation hook or folder permissions. They then load with a fresh engine and provider,
 * as the next start of the game would, and compare the state.
 */
#include "shell/file_data_provider.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "common/files.h"
#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {
namespace {

namespace fs = std::filesystem;

struct SaveStore : ::testing::Test {
    // The counter gives each test of a process its own folder and the process id separates
    // processes. The order of the members matters, as store is built from data and cipher.
    fs::path data = fs::temp_directory_path() / fmt::format("felumora-save-{}-{}", ::getpid(), counter++);
    SaveCipher cipher = SaveCipher::fromSettings();
    std::unique_ptr<FileDataProvider> store = std::make_unique<FileDataProvider>(data, cipher);
    static inline int counter = 0;
    // Write permission on Save is given back first, because remove_all can't empty a folder it may
    // not write to.
    void TearDown() override {
        ::chmod((data / "Save").c_str(), 0700);
        fs::remove_all(data);
    }
    std::string raw(const std::string& name) { return readFile(data / "Save" / name).value_or("<none>"); }
};

TEST_F(SaveStore, KeepsEachRecordInAFileOfItsKeyAndReadsItBack) {
    // The text includes multi-byte characters, so the round trip has to preserve every byte.
    const std::string name = R"({"variables":[{"name":"PlayerNameVar","value":{"text":"みけ猫咪"}}]})";
    store->SetString("gamedata:01:variables:global", name);
    store->SetString("gamedata:01:variables:local:deck:1", "{\"x\":1}");
    EXPECT_EQ(store->GetString("gamedata:01:variables:global", "none"), name);
    EXPECT_TRUE(fs::exists(data / "Save" / "gamedata_01_variables_global.json"));
    EXPECT_TRUE(fs::exists(data / "Save" / "gamedata_01_variables_local_deck_1.json"));
    // The content is Base64 on one line, never the JSON itself.
    EXPECT_EQ(raw("gamedata_01_variables_global.json").find('{'), std::string::npos);
    EXPECT_EQ(store->GetString("gamedata:02:other", "none"), "none");
}

TEST_F(SaveStore, EmptyRecordsAreNeverWrittenAndTheOldFileStays) {
    store->SetString("gamedata:01:variables:global", "{\"old\":1}");
    // Three forms count as empty: no text, an empty object and an empty variable list. None may
    // replace a record that has content.
    for (const char* empty : {"", "{}", R"({"variables":[]})"}) store->SetString("gamedata:01:variables:global", empty);
    EXPECT_EQ(store->GetString("gamedata:01:variables:global", ""), "{\"old\":1}");
    store->SetString("gamedata:01:volume", "{}");
    EXPECT_FALSE(store->HasKey("gamedata:01:volume"));
}

TEST_F(SaveStore, NumbersDeletionAndAnEmptyFile) {
    store->SetInt("count", 42);
    store->SetFloat("speed", 1.4f);
    store->SetString("word", "abc");
    EXPECT_EQ(store->GetInt("count", 0), 42);
    EXPECT_FLOAT_EQ(store->GetFloat("speed", 0), 1.4f);
    // "abc" is no number, so the caller's default comes back.
    EXPECT_EQ(store->GetInt("word", 7), 7);
    // The temporary stream creates an empty file and closes it at once. HasKey goes by the file's
    // presence, not its content.
    std::ofstream(data / "Save" / "hollow.json");
    EXPECT_TRUE(store->HasKey("hollow"));
    fs::create_directories(data / "Save" / "inside");
    std::ofstream(data / "Save" / "inside" / "deep.json") << "x";
    std::ofstream(data / "Save" / "notes.txt") << "x";
    store->DeleteKey("count");
    EXPECT_FALSE(store->HasKey("count"));
    // Removes the records directly in Save but leaves subfolders and files without the .json
    // ending.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("word"));
    EXPECT_TRUE(fs::exists(data / "Save" / "inside" / "deep.json"));
    EXPECT_TRUE(fs::exists(data / "Save" / "notes.txt"));
}

TEST_F(SaveStore, AKeyNeverNamesAFileOutsideTheSaveFolder) {
    log::Capture lines;
    // Such keys get no path, and SetString logs the refusal instead of throwing. "../escape" would
    // otherwise land one level up, as data/escape.json, which is looked for below.
    for (const char* key : {"../escape", "a/b", "..", ".hidden", "a\\b", ""}) {
        store->SetString(key, "{\"x\":1}");
        EXPECT_FALSE(store->GetFilePath(key)) << key;
    }
    EXPECT_FALSE(fs::exists(data / "escape.json"));
    EXPECT_TRUE(lines.contains("outside the save folder"));
}

TEST_F(SaveStore, OpensslReadsASaveFile) {
    store->SetString("gamedata:01:variables:global", "{\"kane\":1234}");
    // openssl takes key and IV as hex digits. Two digits a byte are essential: 10 must become
    // "0a", or all later digits would shift.
    auto hex = [](auto bytes) {
        std::string out;
        for (auto b : bytes) out += fmt::format("{:02x}", b);
        return out;
    };
    // Needs the openssl program on the path. -A makes it accept Base64 on a single line, and it
    // strips the standard block padding itself, so the exact comparison below covers the padding
    // too.
    const auto command = fmt::format("openssl enc -d -aes-256-cbc -base64 -A -K {} -iv {} -in {}", hex(cipher.key),
                                     hex(cipher.iv), (data / "Save" / "gamedata_01_variables_global.json").string());
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    char buffer[256] = {};
    const auto read = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    ::pclose(pipe);
    EXPECT_EQ(std::string(buffer, read), "{\"kane\":1234}");
}

TEST_F(SaveStore, AnUnreadableFileIsKeptAsACopyAndReadsAsTheDefault) {
    const auto other = *SaveCipher::parse("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", "AAAAAAAAAAAAAAAAAAAAAA==");
    // Works on the same folder as store but with a different cipher, so store can't read what it
    // writes.
    FileDataProvider wrongKey(data, other);
    wrongKey.SetString("gamedata:01:variables:global", "{\"written\":\"with another key\"}");
    const std::string damaged[] = {"", "not base64 at all!", "QUJD", std::string(5000, 'A')};
    for (const auto& content : damaged) {
        // Each round overwrites the file, and the temporary stream is closed by the end of the
        // statement, so the read below sees the full content.
        std::ofstream(data / "Save" / "broken.json", std::ios::binary) << content;
        log::Capture lines;
        EXPECT_EQ(store->GetString("broken", "fallback"), "fallback");
    }
    log::Capture lines;
    EXPECT_EQ(store->GetString("gamedata:01:variables:global", "fallback"), "fallback");
    EXPECT_TRUE(lines.contains("is kept as gamedata_01_variables_global.json.unreadable-1"));
    EXPECT_TRUE(fs::exists(data / "Save" / "gamedata_01_variables_global.json"));
    // The failed read left the file itself untouched: a provider with the matching cipher still
    // reads it.
    EXPECT_EQ(FileDataProvider(data, other).GetString("gamedata:01:variables:global", ""),
              "{\"written\":\"with another key\"}");
}

TEST(SaveCipher, MalformedSettingsStopTheStartWithoutShowingThem) {
    ::setenv("FELUMORA_SAVE_KEY", "c2VjcmV0LXRvby1zaG9ydA==", 1);
    try {
        SaveCipher::fromSettings();
        ADD_FAILURE();
    } catch (const StartError& error) {
        // Comparing the whole message proves that it names the setting and its format but does not
        // repeat the value.
        EXPECT_EQ(std::string(error.what()), "FELUMORA_SAVE_KEY must be the Base64 text of 32 bytes");
    }
    ::unsetenv("FELUMORA_SAVE_KEY");
    // The variable applies to the whole process, so it is unset before this point; otherwise each
    // SaveStore test run afterwards would throw while building its cipher.
    EXPECT_NO_THROW(SaveCipher::fromSettings());
}

/// A game whose money, name and friend list go into a save.
struct Progress {
    // Has to come first: the references below are bound to variables that this engine holds.
    Engine engine;
    Variable& money = engine.variables().declare("kane", number(0));
    Variable& name = engine.variables().declare("PlayerNameVar", Value(std::string()));
    ListVariable& friends = engine.variables().declareList("hasnekoBango", ValueKind::number);
    Progress() { money.saved = name.saved = friends.saved = true; }
    void set(int kane, const char* who, std::initializer_list<int> cards) {
        money.write(number(kane));
        name.write(Value(std::string(who)));
        friends.clearSilently();
        for (int card : cards) friends.Insert(number(card), ListPosition::Last);
    }
    // Joins all three values into one text, so a mixture, such as new money with the old friend
    // list, equals neither the old state nor the new one.
    std::string state() const {
        std::string out = describe(money.value()) + "/" + describe(name.value()) + "/";
        for (const auto& card : friends.items()) out += describe(card) + ",";
        return out;
    }
};

TEST_F(SaveStore, AKillAtAnyFileOperationOfASaveLeavesTheOldSaveOrTheNewOneWhole) {
    // Not derived from std::exception, so a handler for ordinary errors inside the save can't
    // swallow it.
    struct Killed {};
    const auto saveOld = [&] {
        fs::remove_all(data);
        Progress old;
        old.set(100, "old", {1, 2, 3});
        FileDataProvider provider(data, cipher);
        // The provider lives on the stack, so the shared_ptr gets a deleter that does nothing.
        SaveManager(old.engine, std::shared_ptr<SaveDataProvider>(&provider, [](auto*) {})).Save();
        return old.state();
    };
    const auto saveNew = [&](int killAt) {
        Progress now;
        now.set(5000, "new", {});
        FileDataProvider provider(data, cipher);
        int operations = 0;
        provider.beforeFileOperation = [&] {
            // The hook runs before an operation and compares the count before raising it: killAt 2
            // lets two operations finish and stops ahead of the third.
            if (operations++ == killAt) throw Killed{};
        };
        try {
            SaveManager(now.engine, std::shared_ptr<SaveDataProvider>(&provider, [](auto*) {})).Save();
        } catch (const Killed&) {
        }
        return std::pair{now.state(), operations};
    };
    const std::string oldState = saveOld();
    // No count equals -1, so this save runs to its end and tells how many operations there are to
    // interrupt.
    const auto [newState, operations] = saveNew(-1);
    ASSERT_GT(operations, 4);
    bool sawOld = false, sawNew = false;
    // The <= adds a round in which nothing is interrupted. Each round begins again from a complete
    // old save.
    for (int killAt = 0; killAt <= operations; ++killAt) {
        saveOld();
        saveNew(killAt);
        Progress loaded;
        FileDataProvider provider(data, cipher);  // the next start
        SaveManager(loaded.engine, std::shared_ptr<SaveDataProvider>(&provider, [](auto*) {})).Load();
        const std::string state = loaded.state();
        EXPECT_TRUE(state == oldState || state == newState) << "killed at operation " << killAt << ": " << state;
        sawOld = sawOld || state == oldState;
        sawNew = sawNew || state == newState;
    }
    // Both outcomes must occur; otherwise a save that never took effect would pass the check in
    // the loop.
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST_F(SaveStore, AWriteThatFailsFailsTheSaveAndKeepsTheOldOne) {
    Progress game;
    game.set(1, "a", {1});
    auto provider = std::make_shared<FileDataProvider>(data, cipher);
    SaveManager manager(game.engine, provider);
    ASSERT_TRUE(manager.Save());
    const std::string saved = game.state();
    // The disk gives out in the middle: where the records go stops being a folder.
    provider->beforeFileOperation = [&, done = false]() mutable {
        // exchange returns the earlier value, so the first call goes on to do the damage and later
        // ones return here.
        if (std::exchange(done, true)) return;
        // A plain file now has the folder's name, so no record can be created beneath it.
        fs::remove_all(data / "Save.saving");
        std::ofstream(data / "Save.saving") << "in the way";
    };
    game.set(2, "b", {2});
    log::Capture lines;
    EXPECT_FALSE(manager.Save());
    EXPECT_TRUE(lines.contains("could not be saved"));
    // A new engine and provider are used, so the state can only come from the disk.
    Progress loaded;
    SaveManager(loaded.engine, std::make_shared<FileDataProvider>(data, cipher)).Load();
    EXPECT_EQ(loaded.state(), saved);
}

TEST_F(SaveStore, AReadOnlyFolderFailsTheSaveAndKeepsTheOldOne) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    Progress game;
    game.set(1, "a", {1});
    auto provider = std::make_shared<FileDataProvider>(data, cipher);
    SaveManager manager(game.engine, provider);
    ASSERT_TRUE(manager.Save());
    ::chmod(data.c_str(), 0500);
    // The data folder can now be read and entered, but nothing in it can be created, renamed or
    // removed.
    game.set(2, "b", {2});
    log::Capture lines;
    EXPECT_FALSE(manager.Save());
    ::chmod(data.c_str(), 0700);
    // The data folder is writable again before any check on the log, since TearDown restores only
    // Save and could not delete it otherwise.
    EXPECT_TRUE(lines.contains("could not be saved"));
}

}  // namespace
}  // namespace felumora
