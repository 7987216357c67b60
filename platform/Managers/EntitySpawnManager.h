#pragma once
// The spawn pools: small visitors and garden flowers that turn up on their own. Two refillable pools live
// in the save (PlayerInventory's summoning bucket): the entity pool, drawn from at random intervals by a
// timer on the shared runner of timed work, each draw placed in a free slot of its kind; and the flower
// pool, rolled when the player collects a butterfly's yield, the flower placed in the slot the butterfly
// passes. The entity pool refills once a day when used up, the flower pool after its cooldown. It also
// recreates the flowers the save says lie in the garden, spawns batches for abilities and lets a moving
// butterfly touch the chase petals and fairies.
//
// What each entry makes comes from the game's spawn set-up as SpawnEntityItem records: it sets the flower
// items' sources, calls ManualStart, fills the two caches, then calls SpawnSerialisedFlowersInWorld and
// StartEntitySpawnTimer. Every random draw is on the engine's shared generator (never seeded here).
//
// One plain object per game scene, main thread only. The timer reaches this manager through a cell
// emptied when it goes, and is stopped by CleanupManager and by the manager's end; the interface root is
// held by handle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/IEntitySpawnManager.h"
#include "platform/Managers/SpawnEntityItem.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class MiscManager;
class PlayerInventory;
class RoomManager;

class EntitySpawnManager : public IEntitySpawnManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using SlotDataItem = Data::SlotDataItem;
    using ItemMap = std::map<std::string, SpawnEntityItem>;

    // Without the shared runner the timer cannot run (StartEntitySpawnTimer logs it); without the interface
    // root no tutorial blocks the flowers.
    using Inject = eng::Deps<RoomManager&, EntityManager&, TimeManager&, MiscManager&, PlayerInventory&,
                             eng::Optional<Gatewise::CoroutineManager>, eng::Optional<UI::StaticInterfaceLayer>>;

    EntitySpawnManager() = default;
    ~EntitySpawnManager() override;
    EntitySpawnManager(const EntitySpawnManager&) = delete;
    EntitySpawnManager& operator=(const EntitySpawnManager&) = delete;

    void Init(RoomManager& roomManager, EntityManager& entityManager, TimeManager& timeManager,
              MiscManager& miscManager, PlayerInventory& playerInventory, Gatewise::CoroutineManager* coroutineManager,
              UI::StaticInterfaceLayer* staticInterfaceLayer);

    // ---- Start-up, as the game's spawn set-up drives it ----

    // Forgets the last timed spawn, reads "avgEventSpawnTime" and "rangeEventSpawnTime" and runs both refills.
    void ManualStart();
    // Schedules the next timed spawn; the first after ManualStart runs at once. While the mean wait is below
    // 1 s (the misc values missing, say) it logs an error and leaves the timer stopped: a wait of 0 would
    // draw once a frame.
    void StartEntitySpawnTimer();
    bool IsEntitySpawnTimerRunning() const;
    // Forgets the last timed spawn, stops the timer and drops the items and the flower sources.
    void CleanupManager();

    // ---- The entity pool ----

    // Refills with the misc dictionary's "dailyEntitySpawnPool" once nothing legal is left and a day has
    // passed since the last refill, or when forced.
    void CheckToRepopulateEntitySpawnPool(bool force);
    // Whether the entry has an item, a count above 0 (unless legalListEmpty), a free slot of its kind (unless
    // it takes none) and is unlocked.
    bool CheckEntityIsLegal(const std::pair<std::string, std::int32_t>& entry, bool legalListEmpty) const;
    // Draws one legal entry by its count, takes one off its count and (unless told not to) spawns it; the
    // entry's id, or none when nothing is legal.
    std::optional<std::string> GenerateRandomEntity(bool dontAcutallySpawnIt);
    // Creates the item's entity in the slot (the origin for a slot of kind `unknown`) and seats it there; the
    // item's id, or empty when its creation function made nothing.
    std::string SpawnEntityInWorld(const SpawnEntityItem& item, const SlotDataItem& slotItem);
    // A batch for an ability: near the point, or into the empty slots of the item's kind and then its
    // active ones.
    void SpawnEntitiesInWorld(const SpawnEntityItem& spawnEntity, int amount,
                              std::optional<eng::Vector2> nearPosition = std::nullopt);

    // A whole wait in seconds, from average - range to average + range.
    int GetSpawnDuration() const;
    // A fresh wait less the time since the last timed spawn, at least 0.
    int GetRemainingSpawnTime() const;

    // ---- The flower pool ----

    void CheckToRepopulateFlowerSpawnPool();
    // The flower roll at a harvested slot; whether a flower was placed. A locked flower item places
    // nothing and takes nothing from the pool.
    bool CheckFlowerSpawn(const SlotDataItem& slotItem, bool forceSpawn, bool allowSpawnsIfPoolIsEmpty);
    void SpawnSerialisedFlowersInWorld();
    void SpawnFlowerInRandomSlot();
    // GetRandomFlowerSpawnFunc's item when it is set, else the default; none when neither is.
    std::optional<SpawnEntityItem> GetGameFlowerSpawnItem() const;
    // That item's id; empty without one.
    std::string GetGameFlowerSpawnItemID() const;

    // ---- Movement and debug ----

    // A moving butterfly (not a visitor) touches the chase petals and the chase fairies.
    void CheckPickupWithEntity(Entities::GameEntity& entity) override;
    void DebugFillAllSlotsOfType(const SpawnEntityItem& spawnEntity, int amount);
    void DebugFillSlotOfType(const SpawnEntityItem& spawnEntity);
    void DebugFillAllSlotsFlowers();

    // ---- Set by the game's spawn set-up ----

    ItemMap CachedEntitySpawnData;
    ItemMap CachedFlowerSpawnData;
    std::optional<SpawnEntityItem> DefaultFlowerSpawn;
    std::function<SpawnEntityItem()> GetRandomFlowerSpawnFunc;
    std::function<SpawnEntityItem(const std::string& flowerID)> GetGameFlowerItemByID;

    bool SPAWN_ENTITIES = true;
    bool SPAWN_FLOWERS = true;
    bool DEBUG_LOGS = false;
    std::int32_t AVG_TIME_BETWEEN_SPAWN_EVENTS = 0;
    std::int32_t RANGE_TIME_BETWEEN_SPAWN_EVENTS = 0;

private:
    void OnEntitySpawnTimerTick();
    void StopEntitySpawnTimer();
    // Asks the interface root and keeps the answer in SPAWN_FLOWERS.
    bool FlowersBlockedByTutorial();
    // The item of a flower id: GetGameFlowerItemByID's when set, else the default.
    std::optional<SpawnEntityItem> GetFlowerItem(const std::string& flowerID) const;
    // Counts the flower in the world and spawns it into the slot.
    void PlaceFlower(const SpawnEntityItem& item, const SlotDataItem& slot);
    // The same with the game's flower item; false without one.
    bool PlaceGameFlower(const SlotDataItem& slot);
    std::int64_t Now() const;
    void Trace(const std::string& line) const;

    RoomManager* _roomManager = nullptr;
    EntityManager* _entityManager = nullptr;
    TimeManager* _timeManager = nullptr;
    MiscManager* _miscManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    eng::Ref<UI::StaticInterfaceLayer> _staticInterfaceLayer;

    std::int64_t _lastSpawnTimestamp = 0;
    eng::RoutineHandle _spawnTimer;
    // Counts schedulings, so a tick that runs while its own scheduling is still on the stack keeps the
    // handle of the timer it scheduled after itself.
    std::uint64_t _timerGeneration = 0;
    // The timer's action reaches this manager only while the cell lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VerrinGamePlatform::Managers
