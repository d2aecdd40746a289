/*
 * Tests Store directly, without a server, on a database file in the temporary folder. Accounts
 * come from login(), and the player ids it returns are the handles for data and statistics. The
 * tests cover the order of the ranking and its pages, what outlives closing and reopening the
 * file, and a refused write that must change nothing.
 */
#include "server/store.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace felumora::server {
namespace {

struct StoreTest : testing::Test {
    StoreTest()
        : file(std::filesystem::temp_directory_path() / ("felumora-store-" + std::to_string(getpid()) + ".db")) {
        clear();
    }
    ~StoreTest() override { clear(); }
    void clear() {
        // SQLite keeps its write-ahead log and shared memory in files with these endings, and they
        // have to go along with the database. Removing a file that isn't there is no error, so
        // this works before and after a test.
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
    }
    std::filesystem::path file;
};

// Puts position and name in one text, such as "2:a", so a single comparison checks both the order
// and the numbering.
std::vector<std::string> names(const std::vector<RankRow>& rows) {
    std::vector<std::string> found;
    for (const auto& row : rows) found.push_back(std::to_string(row.position) + ":" + row.displayName);
    return found;
}

TEST_F(StoreTest, RanksBestFirstAndEqualsByWhoGotThereFirst) {
    Store store(file);
    // Posted in this order; "c" and "e" tie with "a", which posted 7 first.
    const std::pair<const char*, int> posts[] = {{"a", 7}, {"b", 9}, {"c", 7},  {"d", 1},
                                                 {"e", 7}, {"f", 3}, {"g", 12}, {"h", 5}};
    std::map<std::string, std::string> ids;
    // By value this gives g 12, b 9, then a, c and e with 7 in the order they posted, then h 5, f
    // 3 and d 1: positions 0 to 7.
    for (const auto& [name, value] : posts) {
        ids[name] = store.login("title", name, true).playerId;
        store.setDisplayName(ids[name], name);
        store.postStatistic(ids[name], "PvPRanking", value);
    }
    // Posting the same value again keeps the place; a player of another title is not on the board.
    store.postStatistic(ids["a"], "PvPRanking", 7);
    store.postStatistic(store.login("other", "x", true).playerId, "PvPRanking", 100);

    using Names = std::vector<std::string>;
    EXPECT_EQ(names(store.top("title", "PvPRanking", 0, 5)), (Names{"0:g", "1:b", "2:a", "3:c", "4:e"}));
    // Only positions 6 and 7 are left of the eight, so the page is short rather than refused.
    EXPECT_EQ(names(store.top("title", "PvPRanking", 6, 5)), (Names{"6:f", "7:d"}));
    struct Case {
        const char* player;
        Names page;
    };
    // A page of five puts the player in the middle where it can: c at 3 gets 1 to 5. At the ends
    // the page shifts but stays full: g at 0 gets 0 to 4, d at 7 gets 3 to 7.
    const Case around[] = {
        {"c", {"1:b", "2:a", "3:c", "4:e", "5:h"}},
        {"g", {"0:g", "1:b", "2:a", "3:c", "4:e"}},  // the top player starts the page
        {"d", {"3:c", "4:e", "5:h", "6:f", "7:d"}},  // the last one ends it
    };
    for (const auto& [player, page] : around)
        EXPECT_EQ(names(store.around(ids[player], "PvPRanking", 5)), page) << player;
    // A new best moves the player up.
    store.postStatistic(ids["d"], "PvPRanking", 10);
    EXPECT_EQ(names(store.top("title", "PvPRanking", 0, 2)), (Names{"0:g", "1:d"}));
    // An account with no posted value has no place to build a page around, so the call throws.
    EXPECT_THROW(store.around(store.login("title", "never posted", true).playerId, "PvPRanking", 5), Refused);
}

TEST_F(StoreTest, LogsInTheSameAccountAfterReopening) {
    std::string id;
    {
        Store store(file);
        const Login made = store.login("title", "custom", true);
        EXPECT_TRUE(made.created);
        id = made.playerId;
        store.setData(id, {{"imgcode", "abc"}, {"other", "x"}});
        // setData merges: nullopt deletes its key, and imgcode, not named here, stays.
        store.setData(id, {{"other", std::nullopt}});
    }
    Store store(file);
    // With create false, this succeeds only if the account was read back from the file.
    const Login again = store.login("title", "custom", false);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.playerId, id);
    EXPECT_EQ(store.data(id), (std::map<std::string, std::string>{{"imgcode", "abc"}}));
    // The same id under another title is another player.
    EXPECT_NE(store.login("title2", "custom", true).playerId, id);
    EXPECT_THROW(store.login("title", "unknown", false), Refused);
}

TEST_F(StoreTest, RefusesTooManyKeysAndKeepsTheOldOnes) {
    Store store(file);
    const std::string id = store.login("title", "custom", true).playerId;
    std::map<std::string, std::optional<std::string>> many;
    // The <= makes one key more than maxDataKeys.
    for (int i = 0; i <= Store::maxDataKeys; ++i) many["k" + std::to_string(i)] = "v";
    store.setData(id, {{"imgcode", "abc"}});
    EXPECT_THROW(store.setData(id, many), Refused);
    // One key means the refused call stored none of its entries, not even those that would have
    // fitted.
    EXPECT_EQ(store.data(id).size(), 1u);
}

}  // namespace
}  // namespace felumora::server
