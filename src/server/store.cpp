/*
 * Keeps players, their statistics and their data keys in one SQLite file and works out rankings
 * from it. A login is found by a keyed hash of title and custom id, whose salt is created with the
 * file and read back on later opens. Writes run inside a transaction, and an exception before the
 * commit undoes them. Places are not stored: a ranking query numbers the rows of one statistic
 * within one title, and around() finds a player's place, then asks top() for the rows about it.
 */
#include "server/store.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include "server/sql.h"

namespace felumora::server {
namespace {

// Runs on every open, hence IF NOT EXISTS. The login column holds the hash, not the custom id, and
// the primary key of stats is what the conflict clause in postStatistic() relies on.
constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players(
    id TEXT PRIMARY KEY, title TEXT NOT NULL, login TEXT NOT NULL UNIQUE, name TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS stats(
    player TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, updated INTEGER NOT NULL,
    PRIMARY KEY(player, name));
CREATE TABLE IF NOT EXISTS data(
    player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(player, key));
)";

// Every statistic row with its 0-based place: best value first, then whoever reached it first.
constexpr const char* ranked = R"(
WITH ranked AS (
    SELECT ROW_NUMBER() OVER (ORDER BY s.value DESC, s.updated ASC, s.player ASC) - 1 AS position,
           p.name AS name, s.player AS player, s.value AS value
    FROM stats s JOIN players p ON p.id = s.player
    WHERE s.name = ?1 AND p.title = ?2)
)";

std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

std::string randomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    return hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

std::vector<RankRow> readRows(Statement& rows) {
    std::vector<RankRow> found;
    while (rows.step())
        found.push_back({static_cast<int>(rows.integer(0)), rows.text(1), rows.text(2), rows.integer(3)});
    return found;
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + why);
    }
    try {
        // Comes first so that the statements below wait up to 2000 ms for another connection's
        // lock instead of failing at once.
        sqlite3_busy_timeout(db_, 2000);
        execute(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        Transaction setup(db_);
        execute(db_, schema);
        Statement read(db_, "SELECT value FROM settings WHERE name = 'salt'");
        if (read.step()) {
            salt_ = read.text(0);
        } else {
            // Made once per file, in the same write transaction as the read, so two processes
            // opening a new file end up with one salt. Losing it would leave every stored login
            // unmatched.
            salt_ = randomHex(32);
            Statement(db_, "INSERT INTO settings(name, value) VALUES('salt', ?1)").bind(salt_).run();
        }
        setup.commit();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle is closed here, after
        // the statement and the transaction of the try block are gone.
        sqlite3_close(db_);
        throw;
    }
}

Store::~Store() {
    sqlite3_close(db_);
}

std::string Store::loginHash(const std::string& title, const std::string& customId) const {
    // The title goes in with a separator so that one id under two titles gives two accounts.
    const std::string message = title + '\n' + customId;
    // The salt goes in as its 64 hex characters, and SHA-256 gives 32 bytes, so the result is 64
    // characters too. Changing any of this would cut existing players off from their accounts.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), salt_.data(), static_cast<int>(salt_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    return hex(digest, length);
}

Login Store::login(const std::string& title, const std::string& customId, bool create) {
    const std::string hash = loginHash(title, customId);
    // Lookup and insert share one write lock, so two logins with the same new id cannot both
    // insert it. A found account returns without a commit, which merely ends an unchanged
    // transaction.
    Transaction change(db_);
    Statement find(db_, "SELECT id FROM players WHERE login = ?1");
    if (find.bind(hash).step()) return {find.text(0), false};
    if (!create) throw Refused{"no account for this id"};
    Login made{randomHex(8), true};
    Statement(db_, "INSERT INTO players(id, title, login) VALUES(?1, ?2, ?3)").bind(made.playerId, title, hash).run();
    change.commit();
    return made;
}

std::string Store::titleOf(const std::string& playerId) {
    Statement find(db_, "SELECT title FROM players WHERE id = ?1");
    if (!find.bind(playerId).step()) throw Refused{"no such player"};
    return find.text(0);
}

std::string Store::displayName(const std::string& playerId) {
    Statement find(db_, "SELECT name FROM players WHERE id = ?1");
    if (!find.bind(playerId).step()) throw Refused{"no such player"};
    return find.text(0);
}

void Store::setDisplayName(const std::string& playerId, const std::string& name) {
    Transaction change(db_);
    Statement(db_, "UPDATE players SET name = ?2 WHERE id = ?1").bind(playerId, name).run();
    change.commit();
}

void Store::postStatistic(const std::string& playerId, const std::string& statistic, std::int64_t value) {
    // The updated column is a counter, not a time: a change gets the highest number so far plus
    // one. If A posts 500 as number 7 and B posts 500 as number 8, A ranks first, and A posting
    // 500 again changes nothing and keeps 7. A different value replaces the old one, even when it
    // is lower.
    Transaction change(db_);
    Statement(db_, R"(
        INSERT INTO stats(player, name, value, updated)
        VALUES(?1, ?2, ?3, (SELECT COALESCE(MAX(updated), 0) + 1 FROM stats))
        ON CONFLICT(player, name) DO UPDATE SET value = excluded.value, updated = excluded.updated
        WHERE value <> excluded.value)")
        .bind(playerId, statistic, value)
        .run();
    change.commit();
}

std::vector<RankRow> Store::top(const std::string& title, const std::string& statistic, int start, int count) {
    Statement rows(db_, std::string(ranked) +
                            "SELECT position, name, player, value FROM ranked WHERE position >= ?3 "
                            "ORDER BY position LIMIT ?4");
    rows.bind(statistic, title, start, count);
    return readRows(rows);
}

std::vector<RankRow> Store::around(const std::string& playerId, const std::string& statistic, int count) {
    const std::string title = titleOf(playerId);
    Statement place(
        db_, std::string(ranked) + "SELECT position, (SELECT COUNT(*) FROM ranked) FROM ranked WHERE player = ?3");
    if (!place.bind(statistic, title, playerId).step()) throw Refused{"no value posted for this statistic"};
    const int position = static_cast<int>(place.integer(0));
    const int total = static_cast<int>(place.integer(1));
    // Puts the player mid-window, then shifts it to stay full near both ends. With 10 rows and a
    // count of 5, position 5 starts at 3, position 1 gives -1 and starts at 0, and position 9
    // gives 7 but starts at 5. With fewer rows than count it starts at 0.
    const int start = std::max(0, std::min(position - count / 2, total - count));
    return top(title, statistic, start, count);
}

std::int64_t Store::keyCount(const std::string& playerId) {
    Statement keys(db_, "SELECT COUNT(*) FROM data WHERE player = ?1");
    keys.bind(playerId).step();
    return keys.integer(0);
}

std::map<std::string, std::string> Store::data(const std::string& playerId) {
    // Called only for its exception: an unknown player is refused, while a known one without data
    // gets an empty map.
    titleOf(playerId);
    Statement rows(db_, "SELECT key, value FROM data WHERE player = ?1");
    rows.bind(playerId);
    std::map<std::string, std::string> found;
    while (rows.step()) found.emplace(rows.text(0), rows.text(1));
    return found;
}

void Store::setData(const std::string& playerId, const std::map<std::string, std::optional<std::string>>& changes) {
    Transaction change(db_);
    for (const auto& [key, value] : changes) {
        if (value)
            Statement(db_,
                      "INSERT INTO data(player, key, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value")
                .bind(playerId, key, *value)
                .run();
        else
            Statement(db_, "DELETE FROM data WHERE player = ?1 AND key = ?2").bind(playerId, key).run();
    }
    // Counted after all the changes, so a player at the limit may delete one key and add another
    // in one call. Refusing here comes before the commit, so the whole batch is undone.
    if (keyCount(playerId) > maxDataKeys) throw Refused{"too many data keys"};
    change.commit();
}

}  // namespace felumora::server
