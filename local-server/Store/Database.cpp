#include "local-server/Store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace glissom::server {
namespace {

// Busy connections wait this long for each other before a step gives up.
constexpr int kBusyTimeoutMs = 10'000;

// The file holds every player's account, so only its owner may read it. SQLite gives its "-wal" and
// "-shm" files the mode of the database file; files left by an older server are narrowed too.
//
// A missing file is made here, owner-only; an existing one is changed by its path and never opened.
// Closing any descriptor of the file would drop every lock this process holds on it, SQLite's own
// included, and a process that then finds the file unlocked takes the write-ahead log for its own and
// deletes it on its way out, with the writes still to be checkpointed.
void makeOwnerOnly(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);  // a new file: no connection holds a lock on it yet
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ::chmod((path + suffix).c_str(), 0600);
    }
}

}  // namespace

Database::Database(const std::string& path) {
    if (!path.empty()) {
        makeOwnerOnly(path);
    }
    const std::string name = path.empty() ? std::string(":memory:") : path;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("SQLite open failed: " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

Database::~Database() {
    // Statements are finalised before the connection closes.
    statements_.clear();
    sqlite3_close(db_);
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throwStoreError(rc, "SQLite exec failed: " + message);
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

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

}  // namespace glissom::server
