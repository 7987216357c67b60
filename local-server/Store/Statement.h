#pragma once
// One prepared SQLite statement. Made and owned by Database, which hands it out reset and unbound;
// values reach the SQL only through the bind calls. Not thread-safe: used under the owner's lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace glissom::server {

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

    // Runs to the next row; false when done. A failure throws std::runtime_error.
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
