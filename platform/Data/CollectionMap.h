#pragma once
// The collection book: species id to its counters, written as a JSON object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Fwd.h"
#include "platform/Data/CollectionItem.h"

namespace VerrinGamePlatform::Data {

class CollectionMap {
public:
    eng::FlatMap<std::string, CollectionItem> items;

    // The stored item for the id; otherwise a new item with that id, added only when makeEntry is set.
    // An item not added stays valid until the next Retrieve; an item of the book, until an item is added.
    CollectionItem& Retrieve(const std::string& id, bool makeEntry);

    void clear() { items.clear(); }
    void writeJson(eng::json::Writer& writer) const;
    bool readJson(eng::json::Reader& reader);

private:
    std::unique_ptr<CollectionItem> _detached;
};

}  // namespace VerrinGamePlatform::Data
