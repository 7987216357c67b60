// The map document as the garden's assembly reads it: every item offered to the rooms, the id counter and
// the marker processors (rooms, walls, marker entities, triggers, order markers), then the map's
// completion; the build ends or stops with an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzEngine.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace {

using Glissom::Managers::GameMarkerManager;
using VerrinGamePlatform::Installers::BindTemplateFactory;
using VerrinGamePlatform::Installers::VerrinInstaller;
using VerrinGamePlatform::Managers::GameLayer;
using VerrinGamePlatform::Managers::MapItem;
using VerrinGamePlatform::Managers::MapManager;
namespace M = VerrinGamePlatform::Managers;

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

    // No save is assigned, so no saved creature is restored; every kind makes a bare entity.
    M::MiscManager misc;
    M::PlayerInventory inventory;
    Quorrel::Groundwell::Managers::TimeManager time;
    M::EntityManager entities;
    M::RoomManager rooms;
    M::ExpansionManager expansions;
    rooms.Init(nullptr, &entities, &expansions, nullptr);
    entities.Init(reference, nullptr, &rooms);
    expansions.Init(&rooms, static_cast<M::PlayerInventory*>(nullptr), misc, nullptr);
    {
        auto start = rooms.ManualStart(M::RoomManager::GameSymbolLookup());
        for (int frame = 0; frame < 4 && !start.isCompleted(); ++frame) engine.tick(1.0 / 60.0);
    }
    GameMarkerManager markers;
    markers.Init(entities, inventory, time, &manager, &rooms, &expansions, nullptr);
    for (const auto& kind : GameMarkerManager::Kinds())
        markers.SetKindFactory(kind.typeKey, [&engine] {
            return &engine.createObject("entity").addComponent<VerrinGamePlatform::Entities::GameEntity>();
        });
    markers.ManualStart();

    manager.SetMapData(map);
    {
        auto task = manager.LoadMap({});
        for (int frame = 0; frame < 4 && !task.isCompleted(); ++frame) engine.tick(1.0 / 60.0);
        if (task.isFaulted()) (void)task.exception();
    }
    entities.CleanupManager();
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
    build(engine, *map);
    return 0;
}
