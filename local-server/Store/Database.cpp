#include "local-server/Store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace glissom::server {

Database::Database(const std::string& path) {
    const std::string name = path.empty() ? std::string(":memory:") : path;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("SQLite open failed: " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() {
    // Statements are finalised before the connection closes.
    statements_.clear();
    sqlite3_close(db_);
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("SQLite exec failed: " + message);
    }
}

Statement& Database::prepared(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), std::make_unique<Statement>(db_, sql)).first;
    }
    found->second->reset();
    return *found->second;
}

void Database::settle() {
    for (auto& [sql, statement] : statements_) {
        statement->reset();
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

}  // namespace glissom::server
