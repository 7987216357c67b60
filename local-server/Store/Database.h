#pragma once
// An SQLite connection with a cache of prepared statements. SQL texts are the program's own constants;
// input reaches a statement only as bound values. Owned by ServerStore; not thread-safe: each thread
// that works on a database file at the same time has a connection of its own, and they wait for each
// other's locks up to a busy time-out. A database file is created owner-only (0600).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "local-server/Store/Statement.h"

struct sqlite3;

namespace glissom::server {

class Database {
public:
    // An empty path opens a private in-memory database.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs constant SQL (the schema, transaction control); throws on failure (see throwStoreError).
    void exec(const char* sql);
    // The cached statement for this SQL, reset, with the values bound from parameter 1 on.
    template <typename... Args>
    Statement& query(std::string_view sql, const Args&... args) {
        Statement& statement = prepared(sql);
        int index = 1;
        (statement.bind(index++, args), ...);
        return statement;
    }
    // Resets every cached statement. A statement left on a row holds its read open, and an
    // autocommitted write is only final once no statement is active, so callers settle after each unit of
    // work.
    void settle();
    std::int64_t lastInsertId() const;
    bool inTransaction() const;
    int changes() const;

private:
    Statement& prepared(std::string_view sql);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
};

}  // namespace glissom::server
