/*
 * Looks up or creates the counters of a species and reads and writes the book as a bare map.
 */
#include "platform/Data/CollectionMap.h"

#include "engine/Json/Json.h"

namespace VerrinGamePlatform::Data {

CollectionItem& CollectionMap::Retrieve(const std::string& id, bool makeEntry) {
    const auto it = items.find(id);
    if (it != items.end()) return it->second;
    CollectionItem item;
    item.id = id;
    if (makeEntry) return items.emplace(id, std::move(item)).first->second;
    // Replaces the last detached item, which is destroyed along with any changes made to it.
    _detached = std::make_unique<CollectionItem>(std::move(item));
    return *_detached;
}

void CollectionMap::writeJson(eng::json::Writer& writer) const {
    eng::json::writeValue(writer, items);
}

bool CollectionMap::readJson(eng::json::Reader& reader) {
    // Read into a separate map first, so a failed read leaves the book as it was.
    eng::FlatMap<std::string, CollectionItem> fresh;
    if (!eng::json::readValue(reader, fresh)) return false;
    items = std::move(fresh);
    return true;
}

}  // namespace VerrinGamePlatform::Data
