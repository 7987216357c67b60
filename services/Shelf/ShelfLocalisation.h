#pragma once
// The games-page scene's own strings: one table per language in a JSON document
// ({"languages": [{"code", "entries": [{"key", "value"}]}]}), English when the language is missing.
#include <optional>
#include <string>
#include <unordered_map>

namespace Quorrel::Shelf {

class ShelfLocalisation {
public:
    // Never fails: a missing or unreadable document or language is logged and gives an empty table.
    static ShelfLocalisation Load(const std::optional<std::string>& json, const std::string& languageCode);
    // The text, or the key itself when the table has none.
    std::string Get(const std::string& key) const;
    std::size_t Count() const { return _entries.size(); }

private:
    std::unordered_map<std::string, std::string> _entries;
};

}  // namespace Quorrel::Shelf
