// The map document as the garden's assembly reads it: every item offered to the rooms, the id counter and
// the marker processors (rooms, walls, marker entities, triggers, order markers), then the map's
// completion; the build ends or stops with an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzMap.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace {

using Glissom::Managers::GameMarkerManager;
using VerrinGamePlatform::Managers::MapManager;
namespace M = VerrinGamePlatform::Managers;

void build(eng::Engine& engine, const VerrinGamePlatform::Data::GameMapData& map) {
    fuzz::FuzzMap root(engine);
    MapManager& manager = root.manager;

    // No save is assigned, so no saved creature is restored; every kind makes a bare entity.
    M::MiscManager misc;
    M::PlayerInventory inventory;
    Quorrel::Groundwell::Managers::TimeManager time;
    M::EntityManager entities;
    M::RoomManager rooms;
    M::ExpansionManager expansions;
    rooms.Init(nullptr, &entities, &expansions, nullptr);
    entities.Init(root.reference, nullptr, &rooms);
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

    root.load(engine, map);
    entities.CleanupManager();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto map = MapManager::ParseMapData(text, error);
    if (!map) return 0;
    build(engine, *map);
    // The map's and the entities' objects go at the end of a frame.
    engine.tick(1.0 / 60.0);
    return 0;
}
