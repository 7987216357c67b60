#pragma once
// The list of addressable content: address key -> type and path. Read from "catalogue.json":
//   {"assets": [{"key": "Database_Species", "type": "text", "path": "Database/Species.json",
//                "labels": ["Database"]}, ...]}
// Keys are unique; a key also finds every entry that carries it as a label. Order is the file's order.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Content/CatalogueEntry.h"
#include "engine/Content/MergeMode.h"
#include "engine/Content/ResourceLocation.h"

namespace eng {

class Catalogue {
public:
    // Adds the entries of a catalogue text; a malformed text or entry is logged and skipped. Returns
    // false when the text as a whole could not be read.
    bool addFromText(std::string_view json);
    // Adds one entry; a second entry with the same key is refused (logged), returning false.
    bool add(CatalogueEntry entry);

    const CatalogueEntry* find(const std::string& key) const;
    bool resolves(const std::string& key, std::optional<AssetType> type = std::nullopt) const;
    // Every entry the key names (as its address or as a label), of the given type when one is given.
    std::vector<ResourceLocation> locations(const std::string& key,
                                            std::optional<AssetType> type = std::nullopt) const;
    std::vector<ResourceLocation> locations(const std::vector<std::string>& keys, MergeMode mode,
                                            std::optional<AssetType> type = std::nullopt) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<CatalogueEntry> entries_;
    std::unordered_map<std::string, std::size_t> byKey_;
};

}  // namespace eng
