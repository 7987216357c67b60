/*
 * Turns pool and flower ids into spawn items whose behaviour rests on two closures: Creator makes
 * the one that calls a chosen creation member of the marker manager, Unlock the one that tests a
 * condition when asked. ManualStart installs the flower functions on the spawner, and
 * BuildSpawnEntityItems fills its entity items from the saved pool. The closures sit in objects
 * that can outlast this manager, so they carry a weak guard and resolve it through Live on every
 * call. Init comes first, since the other methods work through the pointers it stores.
 */
#include "game/Managers/GameSpawnManager.h"

#include "platform/Managers/RoomManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Managers {

namespace {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using Guard = std::weak_ptr<GameSpawnManager*>;

// Null in two cases: the guard has expired, or its cell was cleared by the destructor. The lock
// ends on return, so the result doesn't keep the manager alive; callers use it at once and don't
// store it.
GameSpawnManager* Live(const Guard& guard) {
    const auto held = guard.lock();
    return held ? *held : nullptr;
}

// A flower spawn that never unlocks: for a manager that has gone, or when no flower can be drawn.
VerrinGamePlatform::Managers::SpawnEntityItem NoFlowerSpawnItem() {
    return VerrinGamePlatform::Managers::SpawnEntityItem(std::string(), nullptr, SlotType::summonFlower,
                                                         [] { return false; });
}

}  // namespace

GameSpawnManager::GameSpawnManager() : _guard(std::make_shared<GameSpawnManager*>(this)) {}

// Clearing the cell covers a shared owner that outlasts this object: without it, such an owner
// would let Live hand out a dangling pointer.
GameSpawnManager::~GameSpawnManager() {
    *_guard = nullptr;
}

// Stores addresses without taking ownership. The collection and room managers may be null, and
// their uses are checked; the others are dereferenced unchecked.
void GameSpawnManager::Init(EntitySpawnManager& entitySpawnManager, GameMarkerManager& gameMarkerManager,
                            MiscManager& miscManager, PlayerInventory& playerInventory,
                            CollectionManager* collectionManager, RoomManager* roomManager) {
    _roomManager = roomManager;
    _entitySpawnManager = &entitySpawnManager;
    _gameMarkerManager = &gameMarkerManager;
    _miscManager = &miscManager;
    _playerInventory = &playerInventory;
    _collectionManager = collectionManager;
}

void GameSpawnManager::ManualStart() {
    const Guard guard(_guard);
    if (_gameMarkerManager->HasKindFactory(PickUpFlowerKind)) {
        // Drawn once, here; the function below draws again on every call.
        _entitySpawnManager->DefaultFlowerSpawn = GetRandomFlowerSpawnItem();
        _entitySpawnManager->GetRandomFlowerSpawnFunc = [guard] {
            GameSpawnManager* self = Live(guard);
            return self != nullptr ? self->GetRandomFlowerSpawnItem() : NoFlowerSpawnItem();
        };
    } else {
        // A flower the harvest placed would be counted in the save as lying in the garden, with nothing
        // there.
        CLog::Log("[GameSpawnManager] Pick-up flowers have no class yet: the flower spawn pool stays empty");
    }
    // Set whether or not the pick-up kind exists, because frog-food ids resolve to a different
    // kind. A pick-up id asked for without its class still gets an item, but one that stays
    // locked.
    _entitySpawnManager->GetGameFlowerItemByID = [guard](const std::string& flowerID) {
        GameSpawnManager* self = Live(guard);
        return self != nullptr
                   ? self->GetFlowerSpawnItem(flowerID)
                   : SpawnEntityItem(flowerID, nullptr, SlotType::summonFlower, [] { return false; });
    };
    // The flower sources are in place before the spawner starts, and the entity items before its
    // timer, so the first timed draw finds them filled.
    _entitySpawnManager->ManualStart();
    BuildSpawnEntityItems();
    _entitySpawnManager->SpawnSerialisedFlowersInWorld();
    _entitySpawnManager->StartEntitySpawnTimer();
}

// The kind travels as a member pointer, so one closure body serves them all. It returns null when
// the manager has gone, and passes on a null from the marker manager.
GameSpawnManager::SpawnEntityItem::CreateEntityFunction GameSpawnManager::Creator(NewKind create) const {
    return [guard = Guard(_guard), create](
               eng::Vector3 at, const std::string& speciesID, float rotation,
               const std::optional<std::string>& layerID,
               const std::optional<std::string>& id) -> GameMarkerManager::GameEntity* {
        GameSpawnManager* self = Live(guard);
        if (self == nullptr) return nullptr;
        GameMarkerManager::GameEntity* made =
            (self->_gameMarkerManager->*create)(at, speciesID, rotation, layerID, id);
        // The marker manager seats a new hidden bug in a slot of its own choosing; the pool seats it next,
        // so it leaves that one first and holds one slot.
        if (made != nullptr && create == &GameMarkerManager::CreateNewHiddenBug &&
            self->_roomManager != nullptr)
            self->_roomManager->RemoveEntityFromSlot(*made, SlotType::hiddenBug, std::nullopt, false, false,
                                                     false);
        return made;
    };
}

// The key is kept as a bare pointer, so it must outlive the item; string literals do. The kind is
// tested first, and the rule isn't run when that fails.
GameSpawnManager::SpawnEntityItem::UnlockFunction GameSpawnManager::Unlock(const char* kindKey,
                                                                           Rule rule) const {
    return [guard = Guard(_guard), kindKey, rule] {
        const GameSpawnManager* self = Live(guard);
        return self != nullptr && self->_gameMarkerManager->HasKindFactory(kindKey) && rule(*self);
    };
}

bool GameSpawnManager::HiddenBugsUnlocked(const GameSpawnManager& self) {
    return self._playerInventory->IsTutorialStepComplete(HiddenBugTutorialStep);
}

bool GameSpawnManager::FairiesUnlocked(const GameSpawnManager& self) {
    // Strictly above: with a threshold of 500, a score of 500 stays locked and 501 unlocks.
    return self._playerInventory->Score() > self._miscManager->GetMiscValue<int>("fairyUnlockScore");
}

bool GameSpawnManager::FrogUnlocked(const GameSpawnManager& self) {
    return self._playerInventory->IsTutorialStepComplete(FrogTutorialStep);
}

bool GameSpawnManager::PickUpFlowersUnlocked(const GameSpawnManager& self) {
    // Strictly more than 8, so the ninth summon unlocks the flowers, not the eighth.
    return self._playerInventory->GetNumberSummons() > PickUpFlowerSummons;
}

std::optional<GameSpawnManager::SpawnEntityItem> GameSpawnManager::GetEntitySpawnItem(
    const std::string& poolID) const {
    // Captures the id by reference, which is fine because the helper is used only within this
    // call.
    const auto item = [&](NewKind create, SlotType slot, bool flip, SpawnEntityItem::UnlockFunction unlock) {
        return SpawnEntityItem(poolID, Creator(create), slot, std::move(unlock), 0, {}, flip);
    };
    using G = GameMarkerManager;
    if (poolID == "LEAFBUG" || poolID == "BARKBUG")
        return item(&G::CreateNewHiddenBug, SlotType::hiddenBug, true,
                    Unlock("TYPE_HIDDENBUG", HiddenBugsUnlocked));
    if (poolID == "CHASEFAIRY")
        return item(&G::CreateNewChaseFairyFull, SlotType::hiddenBug, true,
                    Unlock("TYPE_CHASEFAIRYFULL", FairiesUnlocked));
    if (poolID == "CHASEPETAL")
        return item(&G::CreateNewChasePetal, SlotType::petalSpawn, false,
                    Unlock("TYPE_CHASEPETAL", FairiesUnlocked));
    if (poolID == "FROGFOOD_B")
        return item(&G::CreateNewFrogFood, SlotType::frogFood, false, Unlock("TYPE_FROGFOOD", FrogUnlocked));
    if (poolID == "NOTHING") return SpawnEntityItem(poolID, nullptr, SlotType::unknown, [] { return true; });
    return std::nullopt;
}

// Doesn't validate the id: whatever isn't in the frog-food list becomes a pick-up flower, so
// callers screen out an empty id first.
GameSpawnManager::SpawnEntityItem GameSpawnManager::GetFlowerSpawnItem(const std::string& flowerID) const {
    const auto& frogFood = VerrinConstants::FrogFoodIdentifiers();
    if (std::find(frogFood.begin(), frogFood.end(), flowerID) != frogFood.end())
        return SpawnEntityItem(flowerID, Creator(&GameMarkerManager::CreateNewFrogFood), SlotType::frogFood,
                               Unlock("TYPE_FROGFOOD", FrogUnlocked));
    return SpawnEntityItem(flowerID, Creator(&GameMarkerManager::CreateNewPickUpFlower),
                           SlotType::summonFlower, Unlock(PickUpFlowerKind, PickUpFlowersUnlocked));
}

std::string GameSpawnManager::GetRandomFlowerID() const {
    if (_collectionManager == nullptr) return std::string();
    return _collectionManager->CalculateRandomFlowerForAttractionPickUpEntity();
}

GameSpawnManager::SpawnEntityItem GameSpawnManager::GetRandomFlowerSpawnItem() const {
    const std::string flowerID = GetRandomFlowerID();
    return flowerID.empty() ? NoFlowerSpawnItem() : GetFlowerSpawnItem(flowerID);
}

// The count isn't consulted, so an id whose count is 0 still gets an item. The map is built aside
// and then moved in whole, which drops items of ids no longer in the pool.
void GameSpawnManager::BuildSpawnEntityItems() {
    EntitySpawnManager::ItemMap items;
    for (const auto& [poolID, count] : _playerInventory->GetEntitySpawnPool())
        if (std::optional<SpawnEntityItem> item = GetEntitySpawnItem(poolID))
            items.insert_or_assign(poolID, std::move(*item));
    _entitySpawnManager->CachedEntitySpawnData = std::move(items);
}

void GameSpawnManager::ForceEntitySpawnPoolRepopulate() {
    _entitySpawnManager->CheckToRepopulateEntitySpawnPool(true);
}

std::optional<std::string> GameSpawnManager::SimulateRandomEntitySpawn() {
    return _entitySpawnManager->GenerateRandomEntity(true);
}

}  // namespace Glissom::Managers
