// Bundle files as they come from a download or the download cache: the file form is read, every entry is
// made into its record, and what reads writes back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Groundwell/AssetBundles/AssetBundle.h"
#include "Groundwell/AssetBundles/AssetBundleFile.h"
#include "Groundwell/AssetBundles/AssetBundleManifest.h"
#include "Groundwell/AssetBundles/Crc32.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"

using namespace Quorrel::Groundwell::AssetBundles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    const auto entries = AssetBundleFile::read(bytes, error);
    auto bundle = AssetBundle::loadFromMemory("fuzz", bytes, Crc32::compute(bytes));
    FUZZ_CHECK(entries.has_value() == (bundle != nullptr));
    if (!entries) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const auto written = AssetBundleFile::write(*entries);
    FUZZ_CHECK(written.size() == size && std::equal(written.begin(), written.end(), data));

    FUZZ_CHECK(bundle->getAllAssetNames().size() == entries->size());
    for (const auto& entry : *entries) {
        FUZZ_CHECK(bundle->contains(entry.name));
        auto record = bundle->loadAsset(entry.name);
        FUZZ_CHECK(bundle->loadAsset(entry.name) == record);
        if (auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(record)) {
            // A manifest written back reads back to the same text.
            std::string again;
            auto reread = AssetBundleManifest::fromText("again", manifest->toText(), again);
            FUZZ_CHECK(reread && reread->toText() == manifest->toText());
        }
    }
    bundle->unload(true);
    FUZZ_CHECK(bundle->getAllAssetNames().empty());
    return 0;
}
