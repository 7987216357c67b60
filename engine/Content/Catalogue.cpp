/*
 * Turns catalogue JSON into an ordered list of entries plus an index from key to list position,
 * and answers lookups from the two. Parsed entries go in through add(), which keeps list and index
 * in step. find() uses the index and so sees addresses only, while locations() scans the list, so
 * labels match too and results keep list order. The overload for several keys merges the results
 * of the single-key one.
 */
#include "engine/Content/Catalogue.h"

#include <algorithm>

#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"

namespace eng {

namespace {

std::optional<CatalogueEntry> entryFromJson(const json::Value& item, std::string& outError) {
    if (!item.isObject()) {
        outError = "an entry is not an object";
        return std::nullopt;
    }
    const json::Value* key = item.find("key");
    const json::Value* type = item.find("type");
    if (!key || !key->isString() || key->asString()->empty()) {
        outError = "an entry has no key";
        return std::nullopt;
    }
    CatalogueEntry entry;
    entry.key = *key->asString();
    if (!type || !type->isString()) {
        outError = "entry '" + entry.key + "' has no type";
        return std::nullopt;
    }
    auto parsed = parseAssetType(*type->asString());
    if (!parsed) {
        outError = "entry '" + entry.key + "' has the unknown type '" + *type->asString() + "'";
        return std::nullopt;
    }
    entry.type = *parsed;
    // Key and type are required, but path and labels are optional: a path that is missing or not a
    // string stays empty, and labels that are not strings are dropped.
    if (const json::Value* path = item.find("path"); path && path->isString()) entry.path = *path->asString();
    if (const json::Value* labels = item.find("labels"); labels && labels->isArray())
        for (const json::Value& label : *labels->asArray())
            if (label.isString()) entry.labels.push_back(*label.asString());
    return entry;
}

}  // namespace

bool Catalogue::addFromText(std::string_view text) {
    std::optional<json::Value> root = json::Value::parse(text);
    if (!root || !root->isObject()) {
        logError("Content catalogue is not a JSON object");
        return false;
    }
    const json::Value* assets = root->find("assets");
    if (!assets || !assets->isArray()) {
        logError("Content catalogue has no \"assets\" list");
        return false;
    }
    for (const json::Value& item : *assets->asArray()) {
        std::string error;
        auto entry = entryFromJson(item, error);
        // A bad entry costs only itself. The remaining ones are still added and the result stays
        // true, also when add() refuses a duplicate.
        if (!entry) {
            logError("Content catalogue: " + error);
            continue;
        }
        add(std::move(*entry));
    }
    return true;
}

bool Catalogue::add(CatalogueEntry entry) {
    if (byKey_.contains(entry.key)) {
        logError("Content catalogue: the key '" + entry.key + "' is listed twice");
        return false;
    }
    // The size before the push is the new entry's position: with three entries stored, the fourth
    // gets 3. The key is copied here, so this must come before entry is moved from.
    byKey_.emplace(entry.key, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
}

const CatalogueEntry* Catalogue::find(const std::string& key) const {
    auto it = byKey_.find(key);
    // The pointer leads into the vector, so a later add() can invalidate it; use it before the
    // catalogue grows.
    return it == byKey_.end() ? nullptr : &entries_[it->second];
}

// Labels count as well, so this can be true for a key that find() does not know.
bool Catalogue::resolves(const std::string& key, std::optional<AssetType> type) const {
    return !locations(key, type).empty();
}

std::vector<ResourceLocation> Catalogue::locations(const std::string& key,
                                                   std::optional<AssetType> type) const {
    std::vector<ResourceLocation> out;
    for (const auto& entry : entries_) {
        if (type && entry.type != *type) continue;
        // One test covers address and labels, so an entry that matches by both is listed once.
        bool named = entry.key == key ||
                     std::find(entry.labels.begin(), entry.labels.end(), key) != entry.labels.end();
        if (named) out.push_back({entry.key, entry.type, entry.path});
    }
    return out;
}

std::vector<ResourceLocation> Catalogue::locations(const std::vector<std::string>& keys, MergeMode mode,
                                                   std::optional<AssetType> type) const {
    std::vector<ResourceLocation> out;
    auto contains = [](const std::vector<ResourceLocation>& list, const ResourceLocation& l) {
        return std::find(list.begin(), list.end(), l) != list.end();
    };
    switch (mode) {
        // The type filter takes part in the choice: a key whose entries are all of another type
        // yields nothing, and the next key is tried.
        case MergeMode::UseFirst:
            for (const auto& key : keys) {
                out = locations(key, type);
                if (!out.empty()) break;
            }
            break;
        // If key A gives x, y and key B gives y, z, the result is x, y, z: the first appearance
        // sets the order.
        case MergeMode::Union:
            for (const auto& key : keys)
                for (auto& location : locations(key, type))
                    if (!contains(out, location)) out.push_back(std::move(location));
            break;
        case MergeMode::Intersection: {
            // front() on an empty list is undefined, so no keys means no locations.
            if (keys.empty()) break;
            out = locations(keys.front(), type);
            for (std::size_t i = 1; i < keys.size(); ++i) {
                auto next = locations(keys[i], type);
                // Keeps the first key's order and only ever shrinks: x, y narrowed by y, z leaves
                // y.
                std::erase_if(out, [&](const ResourceLocation& l) { return !contains(next, l); });
            }
            break;
        }
    }
    return out;
}

}  // namespace eng
