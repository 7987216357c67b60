// The map document, read from content and downloads: what reads is written back as text that reads as
// the same document, and the map builds from it (or ends its build with an error) without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace {

using VerrinGamePlatform::Installers::BindTemplateFactory;
using VerrinGamePlatform::Installers::VerrinInstaller;
using VerrinGamePlatform::Managers::GameLayer;
using VerrinGamePlatform::Managers::MapItem;
using VerrinGamePlatform::Managers::MapManager;

void build(eng::Engine& engine, const VerrinGamePlatform::Data::GameMapData& map) {
    eng::Container container;
    BindTemplateFactory<MapItem::Factory>(container, VerrinInstaller::DefaultMapItemObject(), "mapItemObject");
    BindTemplateFactory<GameLayer::Factory>(container, VerrinInstaller::DefaultGameLayerObject(), "gameLayerObject");
    container.build();
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr, nullptr);

    eng::SceneObject& root = engine.createObject("Map");
    MapManager& manager = root.addComponent<MapManager>();
    manager.Init(nullptr, container.resolve<MapItem::Factory>(), container.resolve<GameLayer::Factory>(), nullptr,
                 loader, nullptr);
    manager.SetMapData(map);
    {
        auto task = manager.LoadMap({});
        // A material the content lacks ends the build in a frame or two; the last frame wait is one more.
        for (int frame = 0; frame < 4 && !task.isCompleted(); ++frame) engine.tick(1.0 / 60.0);
        if (task.isFaulted()) (void)task.exception();
    }
    root.destroy();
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
