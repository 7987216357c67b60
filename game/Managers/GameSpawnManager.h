#pragma once
// What the garden's spawn pools make: for each id of the saved entity pool an item naming the creation
// function, the kind of slot, whether the slot's rotation is mirrored and when it is unlocked; for a
// flower id the pick-up flower or frog-food item. It hands the platform's spawner those items and its
// flower sources, then starts it. Unlock conditions are asked each time the spawner draws.
//
//   pool id        creates            slot        mirrored  unlocked when
//   LEAFBUG        hidden bug         hiddenBug   yes       tutorial step "eh2" done
//   BARKBUG        hidden bug         hiddenBug   yes       tutorial step "eh2" done
//   CHASEFAIRY     chase fairy (full) hiddenBug   yes       score above misc "fairyUnlockScore"
//   CHASEPETAL     chase petal        petalSpawn  no        score above misc "fairyUnlockScore"
//   FROGFOOD_B     frog food          frogFood    no        tutorial step "unlockFrog" done
//   NOTHING        nothing            unknown     no        always
//
// The bug, fairy, petal and frog-food abilities take the same items. Any other pool id gets no item, so
// the spawner never draws it. The entities come from the marker manager's kinds: an item whose kind has
// no class yet stays locked, so it is never drawn (its count is kept), and without the pick-up flower's
// class the spawner gets no flower to fill its flower pool with, so a harvest places no flower the save
// would count as lying in the garden.
//
// A plain object, one per game scene, bound by the game's installer. The items and flower functions it
// gives the spawner reach this object (and through it the marker manager and the inventory, which it
// depends on and so outlive it) through a guard: once it has gone they make nothing and unlock nothing.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "platform/Managers/SpawnEntityItem.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class EntitySpawnManager;
class MiscManager;
class PlayerInventory;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GameMarkerManager;

class GameSpawnManager {
public:
    using SpawnEntityItem = VerrinGamePlatform::Managers::SpawnEntityItem;
    using EntitySpawnManager = VerrinGamePlatform::Managers::EntitySpawnManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using MiscManager = VerrinGamePlatform::Managers::MiscManager;
    using PlayerInventory = VerrinGamePlatform::Managers::PlayerInventory;
    using CollectionManager = VerrinGamePlatform::Managers::CollectionManager;

    // The tutorial steps and the summon count that unlock the items.
    static constexpr const char* HiddenBugTutorialStep = "eh2";
    static constexpr const char* FrogTutorialStep = "unlockFrog";
    static constexpr int PickUpFlowerSummons = 8;
    static constexpr const char* PickUpFlowerKind = "TYPE_PICKUPICON";

    // Without the collection manager no random flower can be picked (the id is empty).
    // The rooms let a spawned hidden bug hold only the slot the pool gives it.
    using Inject = eng::Deps<EntitySpawnManager&, GameMarkerManager&, MiscManager&, PlayerInventory&,
                             eng::Optional<CollectionManager>, eng::Optional<RoomManager>>;
    void Init(EntitySpawnManager& entitySpawnManager, GameMarkerManager& gameMarkerManager,
              MiscManager& miscManager, PlayerInventory& playerInventory,
              CollectionManager* collectionManager, RoomManager* roomManager = nullptr);

    GameSpawnManager();
    ~GameSpawnManager();
    GameSpawnManager(const GameSpawnManager&) = delete;
    GameSpawnManager& operator=(const GameSpawnManager&) = delete;

    // Once, after the expansions are initialised: the flower sources, the spawner's start, the entity
    // items, the saved flowers back in the garden, the spawn timer.
    void ManualStart();

    SpawnEntityItem GetFlowerSpawnItem(const std::string& flowerID) const;
    SpawnEntityItem GetRandomFlowerSpawnItem() const;
    std::string GetRandomFlowerID() const;
    // The entity item of a pool id; none for an id the table does not know.
    std::optional<SpawnEntityItem> GetEntitySpawnItem(const std::string& poolID) const;

    // Replaces the spawner's entity items by one per known id of the saved entity pool.
    void BuildSpawnEntityItems();
    void ForceEntitySpawnPoolRepopulate();
    // A weighted pick without creating the entity; it still takes one from the id's count. None when
    // nothing can be picked.
    std::optional<std::string> SimulateRandomEntitySpawn();

private:
    using NewKind = VerrinGamePlatform::Entities::GameEntity* (
        GameMarkerManager::*)(eng::Vector3, const std::string&, float, const std::optional<std::string>&,
                              const std::optional<std::string>&);
    // Creates through the marker manager's function of the kind, while this lives.
    SpawnEntityItem::CreateEntityFunction Creator(NewKind create) const;
    using Rule = bool (*)(const GameSpawnManager&);
    // Asked when called: the kind can be made (its class exists) and the rule holds, while this lives.
    SpawnEntityItem::UnlockFunction Unlock(const char* kindKey, Rule rule) const;
    static bool HiddenBugsUnlocked(const GameSpawnManager& self);
    static bool FairiesUnlocked(const GameSpawnManager& self);
    static bool FrogUnlocked(const GameSpawnManager& self);
    static bool PickUpFlowersUnlocked(const GameSpawnManager& self);

    EntitySpawnManager* _entitySpawnManager = nullptr;
    GameMarkerManager* _gameMarkerManager = nullptr;
    MiscManager* _miscManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    CollectionManager* _collectionManager = nullptr;
    RoomManager* _roomManager = nullptr;
    // Shared with the flower functions given to the spawner; emptied when this goes.
    std::shared_ptr<GameSpawnManager*> _guard;
};

}  // namespace Glissom::Managers
