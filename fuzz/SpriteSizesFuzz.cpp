// The packaged sprite-size table and skeleton atlas files: what reads is written back as text that reads
// as the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Animation/SkeletonAtlasAsset.h"
#include "engine/Json/Value.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Sprites/AssetLoader.h"

// Gives the same bytes to two parsers in turn, so text the first refuses still reaches the second.
// The skeleton atlas writes itself through toText, while the size table is rebuilt here as a JSON
// object keyed by path. Input that neither reads is a normal end, not a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Loader = VerrinGamePlatform::Sprites::AssetLoader;
    if (auto sizes = Loader::ParseSpriteSizes(text)) {
        eng::json::Value out = eng::json::Value::object();
        for (const auto& [path, pair] : *sizes) {
            eng::json::Value entry = eng::json::Value::object();
            entry.set("Item1", pair.first);
            entry.set("Item2", pair.second);
            out.set(path, std::move(entry));
        }
        auto again = Loader::ParseSpriteSizes(out.dump());
        // again is tested first because the comparison dereferences it, and a failed second parse
        // leaves nothing to compare.
        FUZZ_CHECK(again && *again == *sizes);
    }
    std::string error;
    if (auto atlas = eng::SkeletonAtlasAsset::fromText("A", text, error)) {
        const std::string written = atlas->toText();
        auto again = eng::SkeletonAtlasAsset::fromText("A", written, error);
        FUZZ_CHECK(again && again->pages() == atlas->pages() && again->regions() == atlas->regions());
    }
    return 0;
}
