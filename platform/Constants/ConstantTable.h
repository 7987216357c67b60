#pragma once
// A fixed table of the platform constants: rows kept in the order they were written (readers that walk
// a table depend on it), looked up by key. A key the table does not hold is an error of the caller.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VerrinGamePlatform::Constants {

template <class V>
class ConstantTable {
public:
    using Row = std::pair<std::string, V>;

    ConstantTable(std::initializer_list<Row> rows) : _rows(rows) {}
    explicit ConstantTable(std::vector<Row> rows) : _rows(std::move(rows)) {}

    // The value of the key; std::out_of_range naming the key when the table does not hold it.
    const V& at(std::string_view key) const {
        if (const V* value = find(key)) return *value;
        throw std::out_of_range("The given key '" + std::string(key) +
                                "' was not present in the dictionary.");
    }
    const V& operator[](std::string_view key) const { return at(key); }
    // The value of the key, or null.
    const V* find(std::string_view key) const {
        for (const Row& row : _rows)
            if (row.first == key) return &row.second;
        return nullptr;
    }
    bool ContainsKey(std::string_view key) const { return find(key) != nullptr; }

    std::size_t size() const { return _rows.size(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<Row> _rows;
};

}  // namespace VerrinGamePlatform::Constants
