/*
 * Wraps SQLite's C calls so that failures become std::runtime_error with SQLite's own message, and
 * statements and transactions clean up after themselves. A statement is prepared, bound and then
 * stepped, and its columns may be read only after step() returned true. A transaction lasts from
 * its constructor to commit(); a scope left without that call, even by a plain return, rolls back.
 */
#include "server/sql.h"

#include <stdexcept>

namespace felumora::server {
namespace {

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        fail(db, "cannot prepare");
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

bool Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) fail(db_, "cannot run");
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_blob(statement_, column));
    // The pointer is null for NULL and for an empty value alike; otherwise the byte count
    // preserves embedded zero bytes.
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

void Statement::bindOne(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail(db_, "cannot bind");
}

void Statement::bindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a bound temporary may be gone before
    // step().
    if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(db_, "cannot bind");
}

void execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, "cannot run");
}

Transaction::Transaction(sqlite3* db) : db_(db) {
    // Takes the write lock at once, so no other connection can change what is read inside before
    // the write that depends on it.
    execute(db, "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    execute(db_, "COMMIT");
    done_ = true;
}

}  // namespace felumora::server
