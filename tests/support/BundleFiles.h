#pragma once
// Bundle files for tests: entries of the kinds a bundle holds, the file's bytes, and its CRC-32. A
// foundation fixture (it writes the foundation's bundle format).
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/AssetBundles/AssetBundleFile.h"
#include "Groundwell/AssetBundles/AssetBundleManifest.h"
#include "Groundwell/AssetBundles/Crc32.h"

namespace test {

using BundleEntry = Quorrel::Groundwell::AssetBundles::AssetBundleFile::Entry;

inline BundleEntry textEntry(std::string name, std::string text) {
    return {"text", std::move(name), std::move(text)};
}
inline BundleEntry styleSheetEntry(std::string name) {
    return {"styleSheet", std::move(name),
            R"({"styles": [{"name": "Title", "opening": "<b>", "closing": "</b>"}]})"};
}
// A manifest listing bundles by name and hash ("" for none).
inline BundleEntry manifestEntry(std::string name,
                                 const std::vector<std::pair<std::string, std::string>>& bundles) {
    using Quorrel::Groundwell::AssetBundles::AssetBundleManifest;
    using Quorrel::Groundwell::AssetBundles::Hash128;
    std::vector<AssetBundleManifest::Item> items;
    for (const auto& [bundle, hash] : bundles)
        items.push_back({bundle, hash.empty() ? std::nullopt : Hash128::parse(hash)});
    return {std::string(Quorrel::Groundwell::AssetBundles::AssetBundleFile::ManifestType), std::move(name),
            AssetBundleManifest("", std::move(items)).toText()};
}

inline std::vector<std::uint8_t> bundleBytes(const std::vector<BundleEntry>& entries) {
    return Quorrel::Groundwell::AssetBundles::AssetBundleFile::write(entries);
}
inline std::string bundleText(const std::vector<BundleEntry>& entries) {
    const auto bytes = bundleBytes(entries);
    return {bytes.begin(), bytes.end()};
}
inline std::uint32_t crcOf(const std::string& bytes) {
    return Quorrel::Groundwell::AssetBundles::Crc32::compute(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace test
