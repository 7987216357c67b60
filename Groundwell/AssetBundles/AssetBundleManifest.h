#pragma once
// A bundle manifest: the asset, kept in a bundle, that lists other bundles by name with their version
// hashes. Its text, in the field form:
//   {"bundles": [{"name": "creatures", "hash": "<32 hexadecimal digits>"}, ...]}
// A name without a hash (missing or "") has none; any other hash text makes the manifest unreadable.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/AssetBundles/Hash128.h"
#include "engine/Content/Asset.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleManifest : public eng::Asset {
public:
    struct Item {
        std::string name;
        std::optional<Hash128> hash;
    };

    AssetBundleManifest(std::string name, std::vector<Item> items)
        : Asset(std::move(name)), items_(std::move(items)) {}

    // Null, with the reason in outError, for a text that is not a manifest.
    static std::shared_ptr<AssetBundleManifest> fromText(std::string name, std::string_view json,
                                                         std::string& outError);
    std::string toText() const;

    const std::vector<Item>& items() const { return items_; }
    // The listed bundle names, in the manifest's order.
    std::vector<std::string> getAllAssetBundles() const;
    // The hash of the first entry of that name; nothing when it has none or is not listed.
    std::optional<Hash128> getAssetBundleHash(std::string_view bundleName) const;

private:
    std::vector<Item> items_;
};

}  // namespace Quorrel::Groundwell::AssetBundles
