#pragma once
// One prepared SQLite statement. Made and owned by Database, which hands it out reset and unbound;
// values reach the SQL only through the bind calls. Not thread-safe: used under the owner's lock.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace glissom::server {

// Another connection held the database past the busy time-out, or a reading transaction found, at its
// first write, that another connection had written since it began. Nothing of the step took effect, so
// the unit of work may run again from its start.
class StoreBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws StoreBusy for SQLite's busy and locked codes, else std::runtime_error with the message.
[[noreturn]] void throwStoreError(int code, const std::string& message);

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, std::nullopt_t);

    // Runs to the next row; false when done. A failure throws (see throwStoreError).
    bool step();
    // Runs a statement that yields no rows.
    void run();

    std::int64_t int64At(int column) const;
    std::string textAt(int column) const;
    bool isNullAt(int column) const;

    void reset();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace glissom::server
