// The map document, read from content and downloads: what reads is written back as text that reads as
// the same document, and the map builds from it (or ends its build with an error) without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzMap.h"
#include "platform/Managers/MapManager.h"

namespace {

using VerrinGamePlatform::Managers::MapManager;

void build(eng::Engine& engine, const VerrinGamePlatform::Data::GameMapData& map) {
    {
        fuzz::FuzzMap root(engine);
        root.load(engine, map);
    }
    engine.tick(1.0 / 60.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto map = MapManager::ParseMapData(text, error);
    if (!map) return 0;
    const std::string written = MapManager::WriteMapData(*map, false);
    auto again = MapManager::ParseMapData(written, error);
    FUZZ_CHECK(again && MapManager::WriteMapData(*again, false) == written);
    build(engine, *map);
    return 0;
}
