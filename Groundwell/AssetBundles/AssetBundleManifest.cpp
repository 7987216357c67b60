/*
 * Turns the JSON text of a bundle manifest into the manifest asset and back, and answers lookups
 * on its list. Both directions pass through private record types whose hashes are plain text, and
 * the conversion to and from Hash128 happens between record and item.
 */
#include "Groundwell/AssetBundles/AssetBundleManifest.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::AssetBundles {

namespace {
struct ManifestEntry {
    std::string name;
    std::string hash;
    // These keys serve reading and writing alike, so renaming one changes the file form in both
    // directions.
    static void describe(eng::json::Members<ManifestEntry>& m) {
        m.member("name", &ManifestEntry::name);
        m.member("hash", &ManifestEntry::hash);
    }
};

struct ManifestRecord {
    std::vector<ManifestEntry> bundles;
    static void describe(eng::json::Members<ManifestRecord>& m) {
        m.member("bundles", &ManifestRecord::bundles);
    }
};
}  // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::fromText(std::string name, std::string_view json,
                                                                   std::string& outError) {
    ManifestRecord record;
    const eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(json, record);
    if (!result.ok()) {
        outError = result.message();
        return nullptr;
    }
    std::vector<Item> items;
    items.reserve(record.bundles.size());
    for (ManifestEntry& entry : record.bundles) {
        Item item{std::move(entry.name), std::nullopt};
        if (!entry.hash.empty()) {
            item.hash = Hash128::parse(entry.hash);
            if (!item.hash) {
                // The message takes the name from the item, since the entry's own was moved out
                // above.
                outError = "the hash of '" + item.name + "' is not 32 hexadecimal digits";
                return nullptr;
            }
        }
        items.push_back(std::move(item));
    }
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(items));
}

std::string AssetBundleManifest::toText() const {
    ManifestRecord record;
    // An item without a hash is written as "", which fromText turns back into no hash.
    for (const Item& item : items_)
        record.bundles.push_back({item.name, item.hash ? item.hash->toString() : ""});
    return eng::json::toJsonField(record);
}

std::vector<std::string> AssetBundleManifest::getAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(items_.size());
    for (const Item& item : items_) names.push_back(item.name);
    return names;
}

// Searches in list order and stops at the first match, even if that one has no hash and a later
// duplicate does.
std::optional<Hash128> AssetBundleManifest::getAssetBundleHash(std::string_view bundleName) const {
    for (const Item& item : items_)
        if (item.name == bundleName) return item.hash;
    return std::nullopt;
}

}  // namespace Quorrel::Groundwell::AssetBundles
