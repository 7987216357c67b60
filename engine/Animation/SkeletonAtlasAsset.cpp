/*
 * Converts the atlas record to and from JSON text. Reading parses the text, checks both name lists
 * through one helper and only then builds the asset, so a failed read gives null rather than a
 * half-filled record. Writing uses the same two keys that reading requires.
 */
#include "engine/Animation/SkeletonAtlasAsset.h"

#include <algorithm>

#include "engine/Json/ReadResult.h"
#include "engine/Json/Value.h"

namespace eng {

namespace {

// The list of texts under the key; false when it is missing or holds anything but texts.
bool readNames(const json::Value& file, std::string_view key, std::vector<std::string>& outNames) {
    const json::Value* list = file.find(key);
    if (list == nullptr || !list->isArray()) return false;
    for (const json::Value& entry : *list->asArray()) {
        const std::string* name = entry.asString();
        // Names read before a bad entry stay in outNames: ["a", 3] returns false with "a" already
        // added, so a caller must drop the list on false.
        if (name == nullptr) return false;
        outNames.push_back(*name);
    }
    return true;
}

}  // namespace

bool SkeletonAtlasAsset::hasRegion(std::string_view region) const {
    // An exact, case-sensitive match by linear search; an atlas with no regions gives false.
    return std::find(regions_.begin(), regions_.end(), region) != regions_.end();
}

std::string SkeletonAtlasAsset::toText() const {
    json::Value out = json::Value::object();
    json::Value pages = json::Value::array();
    for (const auto& page : pages_) pages.push_back(page);
    json::Value regions = json::Value::array();
    for (const auto& region : regions_) regions.push_back(region);
    out.set("pages", std::move(pages));
    out.set("regions", std::move(regions));
    return out.dump();
}

std::shared_ptr<SkeletonAtlasAsset> SkeletonAtlasAsset::fromText(std::string name, std::string_view text,
                                                                 std::string& outError) {
    json::ReadResult result;
    const auto value = json::Value::parse(text, &result);
    if (!value) {
        outError = result.message();
        return nullptr;
    }
    std::vector<std::string> pages;
    std::vector<std::string> regions;
    // The object check comes first, so the lists are looked up only on an object. Empty lists
    // pass, and keys other than these two are ignored.
    if (!value->isObject() || !readNames(*value, "pages", pages) || !readNames(*value, "regions", regions)) {
        outError = "a skeleton atlas is an object with a \"pages\" and a \"regions\" list of texts";
        return nullptr;
    }
    return std::make_shared<SkeletonAtlasAsset>(std::move(name), std::move(pages), std::move(regions));
}

}  // namespace eng
