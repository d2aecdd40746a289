#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace felumora::server {

/// One prepared statement. Values go in only as bound parameters, never as SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Values>
    Statement& bind(const Values&... values) {
        int index = 0;
        (bindOne(++index, values), ...);
        return *this;
    }

    /// True while a row is there to read.
    bool step();
    /// Runs it to the end.
    void run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    void bindOne(int index, std::int64_t value);
    void bindOne(int index, int value) { bindOne(index, static_cast<std::int64_t>(value)); }
    void bindOne(int index, std::string_view value);
    void bindOne(int index, const std::string& value) { bindOne(index, std::string_view(value)); }
    void bindOne(int index, const char* value) { bindOne(index, std::string_view(value)); }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Runs plain SQL of our own (schema, pragmas); throws on failure.
void execute(sqlite3* db, const char* sql);

/// Commits at the end of the scope, or rolls back when left by an exception.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    void commit();

private:
    sqlite3* db_;
    bool done_ = false;
};

}  // namespace felumora::server
