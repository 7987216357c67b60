#pragma once
// The creatures the player has taken out of the garden. A stored creature exists only as its saved
// record: storing cleans the live entity up, returning builds it again in a suitable slot. The manager
// also sells creatures (from the garden or from storage), answers the storage menu's checks with the
// tool-tip text to show, and prices the next storage slot in three expansion resources: twig, leaf and
// sap.
//
// The cache is loaded from the save's storage bucket by ManualStart and is the working copy from then
// on; every change that must last is written back with SaveStorageData. A sale or a return finds its
// record (and builds the entity) before it pays or removes anything, so a creature is never lost nor
// paid for twice: a sale of a record that is not there pays nothing, and a return whose entity cannot be
// built leaves the record stored.
//
// One plain object per game scene (a single of its container), main thread only. It keeps pointers to
// its collaborators, which the container owns and which outlive it; a batch return waiting on the
// shared runner reaches it only through its lifetime cell, so nothing runs once it is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Fwd.h"
#include "platform/Managers/IStorageManager.h"
#include "platform/Managers/IStoredEntities.h"

namespace VerrinGamePlatform::Managers {

class EntityManager;
class ForestManager;
class ICollectionManager;
class PlayerInventory;
class RoomManager;

class StorageManager : public IStorageManager, public IStoredEntities {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using EntityDataItem = Data::EntityDataItem;
    using EntityList = std::vector<EntityDataItem>;

    // Expansion resources held.
    struct StorageResources {
        std::int32_t Twig = 0;
        std::int32_t Leaf = 0;
        std::int32_t Sap = 0;
    };
    // Storage slots beyond the base number.
    struct StorageSlots {
        std::int32_t Gifted = 0;
        std::int32_t Purchased = 0;
    };
    // The stored creatures, in storing order.
    struct StorageEntites {
        EntityList StoredEntities;
    };
    // (may act, the localised reason when not)
    using CheckResult = std::pair<bool, std::optional<std::string>>;

    // The delay between two returns of a batch.
    static constexpr float ReturnStepSeconds = 0.01f;
    // The most resources one slot step asks of each kind.
    static constexpr int MaxResourcesCost = 10;
    // The hard-currency price of a slot whose missing resources have no price in the data.
    static constexpr int NoSlotPrice = 1073741823;

    // The player inventory takes this manager (its storage totals) and the interface root takes the
    // inventory, so both are looked up at first use. The population cap and the shared runner are
    // optional: without the cap no return is refused for population, without the runner a batch
    // returns at once.
    using Inject =
        eng::Deps<eng::Lazy<PlayerInventory>, EntityManager&, MiscManager&, ICollectionManager&, RoomManager&,
                  eng::Optional<ForestManager>, eng::Lazy<UI::StaticInterfaceLayer>, ILocalisationProvider&,
                  TimeManager&, eng::Optional<Gatewise::CoroutineManager>, AnalyticsManager&>;
    StorageManager();
    ~StorageManager() override;
    StorageManager(const StorageManager&) = delete;
    StorageManager& operator=(const StorageManager&) = delete;

    void Init(eng::LazyRef<PlayerInventory> playerInventory, EntityManager& entityManager,
              MiscManager& miscManager, ICollectionManager& collectionManager, RoomManager& roomManager,
              ForestManager* forestManager, eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
              ILocalisationProvider& localisationManager, TimeManager& timeManager,
              Gatewise::CoroutineManager* coroutineManager, AnalyticsManager& analyticsManager);

    // Loads the cache from the save, clears the nest selection count and makes the stored ids unique.
    // Once the save's buckets are assigned.
    void ManualStart();
    // The cache from a copy of the storage bucket, its ids made unique: a record of a type storage does
    // not hold stays stored, logged.
    void LoadStorageData(const StorageDataContainer& data);

    // ---- Storing, returning, selling ----

    // Appends the record, announces it and, unless dataOnly, cleans the live entity up; then saves.
    void StoreEntity(const EntityDataItem& entityData, bool giftedMoth, bool dataOnly);
    void StoreEntities(const EntityList& entites);
    // Returns the k-th record after k x 0.01 s on the shared runner, then saves and calls onComplete one
    // step after the last. An empty list schedules nothing.
    void ReturnEntities(const EntityList& entities, std::function<void()> onComplete);
    // Builds the stored creature with this record's id in a slot of its kind and takes the record out
    // of storage. False, the record staying stored, when it is not stored or its entity cannot be
    // built (logged). Does not save.
    bool ReturnEntity(const EntityDataItem& entityData);
    // Pays the sell price and removes the creature, from storage (inStorage) or from the garden, then
    // saves. False, paying nothing, when the creature is not where it is said to be (logged).
    bool SellEntity(const EntityDataItem& entityData, bool inStorage);
    bool CanEntityBeSold(const EntityDataItem& entityData) const;

    // ---- The storage menu's checks ----

    // Whether the menu's button for the record may act; when not, the button's tool tip is set (shown
    // only with doPopups) and thrown, and the localised reason comes back.
    CheckResult CanEntityBeStoredAllChecks(UI::InterfaceButton* buttonSelected,
                                           const EntityDataItem& entityData, int currentItemsSelected,
                                           bool doPopups);
    CheckResult CanEntityBeReturnedAllChecks(UI::InterfaceButton* buttonSelected,
                                             const EntityDataItem& entityData, int currentItemsSelected,
                                             bool doPopups);
    bool IsEntityStorageBlocked(const EntityDataItem& entityData) const;
    bool IsEntityTypeStorable(const EntityDataItem& entityData) const;
    bool IsEntityInIncubator(const EntityDataItem& entityData) const;
    // Special creatures use no storage slot. Without a type: logged, false.
    bool IsSpecialEntity(const std::optional<std::string>& entityType) const;

    // ---- Capacity ----

    // Stored records that use a slot (every type but the special ones).
    int GetNumStoredEntities() const;
    // "maxStore" and the gifted and purchased slots.
    int GetTotalStorageSlots() const;
    bool IsAvailableSlotInStorage() const { return GetNumStoredEntities() < GetTotalStorageSlots(); }
    int GetAvailableSlotsInStorage() const { return GetTotalStorageSlots() - GetNumStoredEntities(); }
    void SetNumNestEntitesSelected(int amount) { _curentNumNestEntitiesSelected = amount; }
    int NumNestEntitiesSelected() const { return _curentNumNestEntitiesSelected; }

    // ---- Buying slots ----

    // What the next slot asks of each of twig, leaf and sap: grows by "expandStorageRrscIncr" every
    // "expandStorageStepSize" extra slots from "expandStorageRrscStart", at most 10.
    int GetNextResourcesCost() const;
    // Hard currency for the resources missing to pay the next slot.
    int CalcHCPriceToPurchaseSlot() const;
    // Takes the next slot's resources (none falls below 0), adds a purchased slot and saves.
    void ExpansionConfirmed();
    void IncrementPurchasedStorageSlots(int slotAmount);
    void IncrementGiftedStorageSlots(int slotAmount);
    // Add to the cached resources, none below 0; the next save writes them.
    void ChangeAllExpandResourcesBySameAmount(int amount);
    void ChangeExpandResourcesByAmounts(const StorageResources& amounts);
    // Adds to the cached resources as given (the bucket already holds them).
    void UpdateStorageResources(int twigAmount, int leafAmount, int sapAmount) override;
    const StorageResources& Resources() const { return _cachedStorageResources; }
    const StorageSlots& Slots() const { return _cachedStorageSlots; }

    // ---- Queries ----

    EntityList GetAllStoredEntities() const override { return _cachedStorageEntites.StoredEntities; }
    // The first stored record with the id, or null; valid until storage next changes.
    const EntityDataItem* GetStoredEntityData(const std::string& entityGUID) const;
    EntityList GetEntitiesOfType(const std::string& speciesID) const;
    EntityList GetEntitiesOfEntityType(const std::string& entityType) const;
    int GetStoredCreatureCountOfType(const std::string& creatureType) const override;
    // The highest level among the stored records of a discovered species; -1 otherwise.
    int GetHighestLevelStoredEntityWithSpeciesID(const std::string& speciesID) const;
    // Removes every stored record of the species, then saves.
    void RemoveEntitiesOfType(const std::string& speciesID);
    // The ids of the stored records, in storing order.
    const std::vector<std::string>& StoredEntityGUIDs() const { return _cachedStoredEntityGUIDList; }

    // Writes the whole cache back to the save's storage bucket.
    void SaveStorageData();
    // Empties the cache without saving.
    void ResetCachedStorageData();

private:
    // The slot a returned record goes to: its kind, whether the entity is seated in it, and the slot.
    struct ReturnSlot;
    ReturnSlot ChooseReturnSlot(const EntityDataItem& record) const;
    void MakeStoredIdsUnique();
    void RebuildGUIDList();
    // Takes every stored record with the id, and the id, out of storage.
    void RemoveStoredRecords(const std::string& guid);
    Entities::GameEntity* LiveEntity(const EntityDataItem& entityData) const;
    CheckResult Refuse(UI::InterfaceButton* button, const std::string& reasonKey, bool doPopups);
    int MiscInt(const char* key) const;

    eng::LazyRef<PlayerInventory> _playerInventory;
    EntityManager* _entityManager = nullptr;
    MiscManager* _miscManager = nullptr;
    ICollectionManager* _collectionManager = nullptr;
    RoomManager* _roomManager = nullptr;
    ForestManager* _forestManager = nullptr;
    eng::LazyRef<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    ILocalisationProvider* _localisationManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    AnalyticsManager* _analyticsManager = nullptr;

    StorageResources _cachedStorageResources;
    StorageSlots _cachedStorageSlots;
    StorageEntites _cachedStorageEntites;
    int _curentNumNestEntitiesSelected = 0;
    std::vector<std::string> _cachedStoredEntityGUIDList;
    const std::vector<std::string> _specialEntityTypes = {"bumbleBee", "carpenterBee", "glowbug", "beeFly"};

    // Reached by the batch's waiting steps; gone with this manager, so they do nothing after.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VerrinGamePlatform::Managers
