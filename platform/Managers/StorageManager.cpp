/*
 * Moves creatures between the garden and storage, sells them, and prices extra storage slots.
 * ManualStart copies the inventory's storage into cached members, the other methods work on that
 * cache, and SaveStorageData writes the whole of it back. Storing appends a record and cleans up
 * the live entity; returning builds a new entity from the record and then drops the record. The
 * checks are separate from the actions: StoreEntity, ReturnEntity and SellEntity do not call them,
 * so callers have to ask first.
 */
#include "platform/Managers/StorageManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Data::SlotType;

namespace {

std::string TypeOf(const Data::EntityDataItem& record) {
    return record.entityType.value_or("");
}

std::string IdOf(const Data::EntityDataItem& record) {
    return record.GUID.value_or("");
}

bool IsType(const std::string& type, const char* key) {
    return type == VerrinConstants::entityTypes().at(key);
}

// The nest kinds, which the storage menu counts apart and which go back into egg slots.
bool GoesToEggSlot(const std::string& type) {
    return IsType(type, "TYPE_EGG") || IsType(type, "TYPE_EGGFAKE") || IsType(type, "TYPE_CATERPILLAR") ||
           IsType(type, "TYPE_GLOWBUG");
}

bool GoesToMothSlot(const std::string& type) {
    return IsType(type, "TYPE_BUTTERFLY") || IsType(type, "TYPE_BUMBLEBEE") ||
           IsType(type, "TYPE_CARPENTERBEE") || IsType(type, "TYPE_BEEFLY");
}

// Adds in 64 bits so the sum cannot wrap before it is clamped: 2147483647 plus 1 stays 2147483647.
// With clampAtZero, 3 plus -5 gives 0; without it, -2.
std::int32_t ClampedSum(std::int32_t held, std::int64_t change, bool clampAtZero) {
    const std::int64_t sum = static_cast<std::int64_t>(held) + change;
    const std::int64_t low = clampAtZero ? 0 : INT32_MIN;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, low, INT32_MAX));
}

}  // namespace

struct StorageManager::ReturnSlot {
    SlotType type = SlotType::unknown;
    // Egg and pupa slots seat the entity; a perch only lends its position.
    bool seat = false;
    Data::SlotDataItem slot;
};

StorageManager::StorageManager() = default;

StorageManager::~StorageManager() = default;

// Two dependencies may be null: without a forest manager the population limit is not checked, and
// without a coroutine manager ReturnEntities works in one go. The inventory and the interface
// layer come as lazy references and are only kept here, not used.
void StorageManager::Init(eng::LazyRef<PlayerInventory> playerInventory, EntityManager& entityManager,
                          MiscManager& miscManager, ICollectionManager& collectionManager,
                          RoomManager& roomManager, ForestManager* forestManager,
                          eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
                          ILocalisationProvider& localisationManager, TimeManager& timeManager,
                          Gatewise::CoroutineManager* coroutineManager, AnalyticsManager& analyticsManager) {
    _playerInventory = std::move(playerInventory);
    _entityManager = &entityManager;
    _miscManager = &miscManager;
    _collectionManager = &collectionManager;
    _roomManager = &roomManager;
    _forestManager = forestManager;
    _staticInterfaceLayer = std::move(staticInterfaceLayer);
    _localisationManager = &localisationManager;
    _timeManager = &timeManager;
    _coroutineManager = coroutineManager;
    _analyticsManager = &analyticsManager;
}

// ---- Start and the cache ----

void StorageManager::ManualStart() {
    LoadStorageData(_playerInventory->GetStorageInventory());
    _curentNumNestEntitiesSelected = 0;
}

void StorageManager::LoadStorageData(const StorageDataContainer& data) {
    _cachedStorageResources = {data.ExpRsrcA, data.ExpRsrcB, data.ExpRsrcC};
    _cachedStorageSlots = {data.GiftedSlots, data.PurchasedSlots};
    _cachedStorageEntites.StoredEntities = data.StorageItems.value_or(EntityList{});
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities) {
        if (!VerrinConstants::IsEntityTypeStorable(TypeOf(record)))
            eng::logWarning("[StorageManager] The stored record '" + IdOf(record) + "' has the type '" +
                            TypeOf(record) + "', which storage does not hold; it stays stored");
        // Stored ids come from the shared counter too, so an id made below never repeats one of them.
        if (record.GUID) _entityManager->UpdateHighestGUID(*record.GUID);
    }
    MakeStoredIdsUnique();
}

// Writes a full snapshot, not a difference, so one call after several cache changes is enough. A
// save made before loading would overwrite the inventory's storage with whatever the cache holds.
void StorageManager::SaveStorageData() {
    StorageDataContainer data;
    data.ExpRsrcA = _cachedStorageResources.Twig;
    data.ExpRsrcB = _cachedStorageResources.Leaf;
    data.ExpRsrcC = _cachedStorageResources.Sap;
    data.GiftedSlots = _cachedStorageSlots.Gifted;
    data.PurchasedSlots = _cachedStorageSlots.Purchased;
    data.StorageItems = _cachedStorageEntites.StoredEntities;
    _playerInventory->SetStorageInventory(data);
}

// Clears memory only. The inventory keeps its copy until the next save, which would write these
// empty values, so load again before calling a method that saves.
void StorageManager::ResetCachedStorageData() {
    _cachedStorageResources = {};
    _cachedStorageSlots = {};
    _cachedStorageEntites = {};
    _cachedStoredEntityGUIDList.clear();
    _curentNumNestEntitiesSelected = 0;
}

// Entry i must be the id of record i, duplicates included; MakeStoredIdsUnique relies on the
// matching positions.
void StorageManager::RebuildGUIDList() {
    _cachedStoredEntityGUIDList.clear();
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities)
        _cachedStoredEntityGUIDList.push_back(IdOf(record));
}

// Among records sharing an id only the last keeps it.
void StorageManager::MakeStoredIdsUnique() {
    RebuildGUIDList();
    // With ids 5, 7, 5 the map ends with 5 at position 2 and 7 at position 1, so the record at 0
    // gets a new id. StoreEntity appends before it calls this, so the creature just stored keeps
    // the id already announced in its message.
    std::unordered_map<std::string, std::size_t> lastAt;
    for (std::size_t i = 0; i < _cachedStoredEntityGUIDList.size(); ++i)
        lastAt[_cachedStoredEntityGUIDList[i]] = i;
    auto& records = _cachedStorageEntites.StoredEntities;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (lastAt.at(_cachedStoredEntityGUIDList[i]) == i) continue;
        // The counter reads only 32-bit ids, so a stored id past that range may still be next.
        do _entityManager->SetNewGuidForEntityDataItem(records[i]);
        while (lastAt.contains(IdOf(records[i])));
        lastAt[IdOf(records[i])] = i;
    }
    RebuildGUIDList();
}

// Keeps the records and the id list in step but does not save. The id must be the caller's own
// copy, since a reference into a record would dangle while records are being erased.
void StorageManager::RemoveStoredRecords(const std::string& guid) {
    std::erase_if(_cachedStorageEntites.StoredEntities,
                  [&](const EntityDataItem& record) { return IdOf(record) == guid; });
    std::erase(_cachedStoredEntityGUIDList, guid);
}

Entities::GameEntity* StorageManager::LiveEntity(const EntityDataItem& entityData) const {
    return _entityManager->GetEntityByGUID(IdOf(entityData));
}

// ---- Storing ----

void StorageManager::StoreEntity(const EntityDataItem& entityData, bool giftedMoth, bool dataOnly) {
    // A copy first: the record may be the live entity's own, which the clean-up takes away.
    const EntityDataItem record = entityData;
    const std::string guid = IdOf(record);
    // With dataOnly no live entity is looked up, so none is cleaned up; only the record goes into
    // storage.
    Entities::GameEntity* entity = dataOnly ? nullptr : LiveEntity(record);
    // The record is added before the messages go out, so a listener that looks in storage finds
    // it, and the live entity is cleaned up only after them.
    _cachedStorageEntites.StoredEntities.push_back(record);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityExitForest, guid);
    if (IsType(TypeOf(record), "TYPE_BUTTERFLY") && !giftedMoth)
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_StoreButterfly);
    if (entity != nullptr) entity->Cleanup();
    // An id already in the list needs the full pass, which rebuilds the list; a new id is simply
    // appended, so its position equals the record's.
    if (std::find(_cachedStoredEntityGUIDList.begin(), _cachedStoredEntityGUIDList.end(), guid) !=
        _cachedStoredEntityGUIDList.end())
        MakeStoredIdsUnique();
    else
        _cachedStoredEntityGUIDList.push_back(guid);
    SaveStorageData();
}

void StorageManager::StoreEntities(const EntityList& entites) {
    // StoreEntity appends to the stored list, so the list given here must be a different one. Each
    // call also saves on its own.
    for (const EntityDataItem& record : entites) StoreEntity(record, false, false);
}

// ---- Returning ----

void StorageManager::ReturnEntities(const EntityList& entities, std::function<void()> onComplete) {
    // An empty list returns nothing, saves nothing and does not call onComplete.
    if (entities.empty()) return;
    // ReturnEntity does not save, so the one save for the batch happens here, before the caller is
    // told.
    auto finish = [this, onComplete = std::move(onComplete)] {
        SaveStorageData();
        if (onComplete) onComplete();
    };
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) {
        // ReturnEntity erases stored records as this loop runs, so the list must not be the stored
        // one itself; the delayed branch below takes copies instead.
        for (const EntityDataItem& record : entities) ReturnEntity(record);
        finish();
        return;
    }
    // Each step holds its own copy of the record, and reaches this manager only while it lives.
    const std::weak_ptr<int> alive = _alive;
    for (std::size_t k = 0; k < entities.size(); ++k)
        runner->RunActionAfterDelay(
            [alive, self = this, record = entities[k]] {
                if (!alive.expired()) self->ReturnEntity(record);
            },
            static_cast<float>(k) * ReturnStepSeconds, true);
    // Three records run at 0, 1 and 2 steps and the finish at 4, leaving two steps between the
    // last return and the save. If the manager is gone by then, onComplete is not called either.
    runner->RunActionAfterDelay(
        [alive, finish = std::move(finish)] {
            if (!alive.expired()) finish();
        },
        static_cast<float>(entities.size() + 1) * ReturnStepSeconds, true);
}

StorageManager::ReturnSlot StorageManager::ChooseReturnSlot(const EntityDataItem& record) const {
    const std::string type = TypeOf(record);
    const auto pos = record.GetPos();
    const eng::Vector2 point{pos[0], pos[1]};
    if (GoesToEggSlot(type)) return {SlotType::egg, true, _roomManager->GetNearestEmptyEggSlot(point)};
    if (IsType(type, "TYPE_PUPA"))
        return {SlotType::pupa, true, _roomManager->GetNearestEmptyPupaSlot(point)};
    SlotType kind = SlotType::moth;
    if (!GoesToMothSlot(type)) {
        // An unforeseen type is reported but still gets a position, searched for with the unknown
        // kind, so the creature is not stuck in storage.
        eng::logError("ERROR Entity trying to return from storage to 'SlotType.unknown' << INVESTIGATE!");
        kind = SlotType::unknown;
    }
    return {kind, false,
            _roomManager->GetNearestSlotOfTypeToPoint(kind, {pos[0], pos[1], pos[2]}, false, true, true)};
}

bool StorageManager::ReturnEntity(const EntityDataItem& entityData) {
    const std::string guid = IdOf(entityData);
    const EntityDataItem* stored = GetStoredEntityData(guid);
    if (stored == nullptr) {
        eng::logError("[StorageManager] Cannot return '" + guid + "': no stored record has that id");
        return false;
    }
    // The entity is built from a copy, so the stored record stays as it was until the entity exists.
    EntityDataItem record = *stored;
    const std::string type = TypeOf(record);
    const ReturnSlot target = ChooseReturnSlot(record);
    // Special types and eggs keep their old time stamp. Of the rest, those without a seat always
    // restart at the present time, and seated ones only from level 1: a pupa at level 0 keeps its
    // stamp, at level 1 it gets a new one.
    const bool restartTimer = !IsSpecialEntity(record.entityType) && !IsType(type, "TYPE_EGG") &&
                              (!target.seat || record.currLevel >= 1);
    if (restartTimer) record.lastTimeStamp = _timeManager->GetCurrentTimestamp();
    record.SetPos(target.slot._position.x, target.slot._position.y, record.GetPos()[2]);

    Entities::GameEntity* entity = _entityManager->CreateEntityFromData(record, true);
    if (entity == nullptr) {
        eng::logError("[StorageManager] Cannot return the stored '" + type + "' '" + guid +
                      "': its entity could not be made; it stays stored");
        return false;
    }
    // Removal waits until the entity exists, so a failure loses nothing, and it uses the stored id
    // because the entity may carry another one by now.
    RemoveStoredRecords(guid);
    if (target.seat) _roomManager->PlaceEntityInSlot(*entity, target.type, target.slot._slotID, true);
    // The registry may have renamed the entity, when its id was taken meanwhile.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityEnterForest, IdOf(entity->data));
    if (IsType(type, "TYPE_BUTTERFLY"))
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ReleaseButterfly);
    return true;
}

// ---- Selling ----

bool StorageManager::SellEntity(const EntityDataItem& entityData, bool inStorage) {
    // A copy: the record may be the stored one or the live entity's, both of which go below.
    const EntityDataItem record = entityData;
    const std::string guid = IdOf(record);
    Entities::GameEntity* entity = inStorage ? nullptr : LiveEntity(record);
    if (inStorage ? GetStoredEntityData(guid) == nullptr : entity == nullptr) {
        eng::logError("[StorageManager] Cannot sell '" + guid + "': it is not " +
                      (inStorage ? "in storage" : "in the garden"));
        return false;
    }
    const auto [currency, amount] = _playerInventory->GetSellPriceForEntity(record);
    // With a price of zero or less the creature still goes, but nothing is paid or logged and the
    // message with its id is not sent. Callers that want to prevent this ask CanEntityBeSold
    // first.
    if (amount > 0) {
        const std::string species = record.speciesIdentifier.value_or("");
        const bool soft = currency == CurrencyType::SC;
        if (soft)
            _playerInventory->ModifySC(amount,
                                       "EntitySold :: speciesID: " + species + ", " +
                                           eng::format("type: {0}, currLevel: {1} : fuseLevel: {2}",
                                                       TypeOf(record), record.currLevel, record.fuseLevel),
                                       false);
        else
            _playerInventory->ModifyHC(amount, "EntitySold :: speciesID: " + species, 1);
        _analyticsManager->LogEvent("EntitySold", {{"SpeciesID", species},
                                                   {"CurrencyType", soft ? "SC" : "HC"},
                                                   {"Amount", static_cast<std::int64_t>(amount)}});
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntitySold, guid);
    }
    RemoveStoredRecords(guid);
    // A garden sale also sends OnEntitySold without a payload, on a separate post, after the
    // entity is cleaned up; a sale from storage does not.
    if (entity != nullptr) {
        entity->Cleanup();
        MessagePost<>::Instance().Broadcast(MessageIDs::OnEntitySold);
    }
    SaveStorageData();
    return true;
}

bool StorageManager::CanEntityBeSold(const EntityDataItem& entityData) const {
    const Entities::GameEntity* entity = LiveEntity(entityData);
    if (entity != nullptr && entity->IsSellingBlocked()) return false;
    return _playerInventory->GetSellPriceForEntity(entityData).second > 0;
}

// ---- The storage menu's checks ----

bool StorageManager::IsEntityStorageBlocked(const EntityDataItem& entityData) const {
    const Entities::GameEntity* entity = LiveEntity(entityData);
    return entity != nullptr && entity->IsStoringBlocked();
}

bool StorageManager::IsEntityTypeStorable(const EntityDataItem& entityData) const {
    return VerrinConstants::IsEntityTypeStorable(TypeOf(entityData));
}

bool StorageManager::IsEntityInIncubator(const EntityDataItem& entityData) const {
    if (!IsType(TypeOf(entityData), "TYPE_EGG")) return false;
    // An empty incubator can show as no slot, no occupier list or no occupier, and each is tested
    // before the occupier's id is read.
    const std::optional<Data::SlotDataItem> slot = _roomManager->GetIncubatorEggSlot();
    if (!slot || slot->_occupiers == nullptr) return false;
    const Entities::GameEntity* occupier = slot->GetOccupier();
    return occupier != nullptr && occupier->data.GUID == entityData.GUID;
}

bool StorageManager::IsSpecialEntity(const std::optional<std::string>& entityType) const {
    // A missing type counts as not special and logs an error, so callers that expect such records
    // test for it first.
    if (!entityType) {
        eng::logError("Special entity check was passed null");
        return false;
    }
    return std::find(_specialEntityTypes.begin(), _specialEntityTypes.end(), *entityType) !=
           _specialEntityTypes.end();
}

StorageManager::CheckResult StorageManager::Refuse(UI::InterfaceButton* button, const std::string& reasonKey,
                                                   bool doPopups) {
    const std::string text = _localisationManager->GetString(reasonKey);
    if (button != nullptr) {
        // Drops the action of an earlier refusal, so that with doPopups off no old tooltip is left
        // on the button.
        button->NotInteractableAction = nullptr;
        if (doPopups) {
            // Both by handle: the action stays on the button, which may outlive this check's frame.
            const eng::Ref<UI::InterfaceButton> held = *button;
            const eng::Ref<UI::StaticInterfaceLayer> layer = _staticInterfaceLayer.get();
            button->NotInteractableAction = [held, layer, text] {
                UI::InterfaceButton* shown = held.get();
                UI::StaticInterfaceLayer* root = layer.get();
                if (shown != nullptr && root != nullptr)
                    root->CreateToolTip(shown->sceneObject(), text, {0.0f, 50.0f}, true);
            };
        }
        button->CheckThrowToolTip();
    }
    return {false, text};
}

StorageManager::CheckResult StorageManager::CanEntityBeStoredAllChecks(UI::InterfaceButton* buttonSelected,
                                                                       const EntityDataItem& entityData,
                                                                       int currentItemsSelected,
                                                                       bool doPopups) {
    const bool blocked = IsEntityStorageBlocked(entityData);
    const bool storable = IsEntityTypeStorable(entityData);
    const bool inIncubator = IsEntityInIncubator(entityData);
    bool ok = storable && !inIncubator && !blocked;
    // Later tests overwrite the reason, so a lack of room replaces a wrong type or a temporary
    // block.
    std::string reason;
    if (!storable || inIncubator)
        reason = "STORAGE_TOOLTIP_WRONGENTITY";
    else if (blocked)
        reason = "CANNOT_RIGHT_NOW";
    const int used = GetNumStoredEntities();
    const int total = GetTotalStorageSlots();
    if (used >= total) {
        // A special entity takes no counted slot, so full storage alone does not refuse it here;
        // the selection test below still applies.
        if (!IsSpecialEntity(entityData.entityType)) {
            ok = false;
            reason = "STORAGE_TOOLTIP_NOROOM";
        }
    }
    // With 10 slots and 8 used, a selection of 2 gives 10 and fits, while 3 gives 11 and is
    // refused for room, whatever reason was found above.
    const bool selectionFits = total >= currentItemsSelected + used;
    if (ok && selectionFits) return {true, std::nullopt};
    return Refuse(buttonSelected, selectionFits ? reason : "STORAGE_TOOLTIP_NOROOM", doPopups);
}

StorageManager::CheckResult StorageManager::CanEntityBeReturnedAllChecks(UI::InterfaceButton* buttonSelected,
                                                                         const EntityDataItem& entityData,
                                                                         int currentItemsSelected,
                                                                         bool doPopups) {
    bool ok = true;
    std::string reason;
    // The selection counts on top of the present population: with 50 living and a limit of 52, 2
    // are allowed, while 3 give 53 and are refused.
    if (_forestManager != nullptr && _forestManager->GetCurrentPopulation() + currentItemsSelected >
                                         _forestManager->GetCurrentMaxPopulation()) {
        ok = false;
        reason = "STORAGE_TOOLTIP_MAXPOP";
    }
    const std::string type = TypeOf(entityData);
    const bool nestKind = GoesToEggSlot(type);
    const bool pupa = IsType(type, "TYPE_PUPA");
    if (nestKind || pupa) {
        // Pupae are counted against the egg slots too, as the menu counts its nest selection.
        const int emptyEggSlots = _roomManager->GetEmptyEggSlotsCount();
        // With 2 empty slots, 3 selected nest creatures are refused and 2 pass. The second test
        // refuses when no slot is empty even if the selection count is still 0. A slot reason
        // replaces the population one.
        if (emptyEggSlots < _curentNumNestEntitiesSelected || emptyEggSlots < 1) {
            ok = false;
            reason = pupa ? "STORAGE_TOOLTIP_NOPUPASLOTS" : "STORAGE_TOOLTIP_NOEGGSLOTS";
        }
    }
    if (ok) return {true, std::nullopt};
    return Refuse(buttonSelected, reason, doPopups);
}

// ---- Capacity ----

int StorageManager::GetNumStoredEntities() const {
    // Special creatures take no room. A record without a type is counted, and its type is tested
    // first so that IsSpecialEntity does not log an error for it.
    return static_cast<int>(
        std::count_if(_cachedStorageEntites.StoredEntities.begin(),
                      _cachedStorageEntites.StoredEntities.end(), [this](const EntityDataItem& record) {
                          return !record.entityType || !IsSpecialEntity(record.entityType);
                      }));
}

int StorageManager::MiscInt(const char* key) const {
    return _miscManager->GetMiscValue<int>(key);
}

int StorageManager::GetTotalStorageSlots() const {
    const std::int64_t total = static_cast<std::int64_t>(MiscInt("maxStore")) + _cachedStorageSlots.Gifted +
                               _cachedStorageSlots.Purchased;
    return static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// ---- Buying slots ----

int StorageManager::GetNextResourcesCost() const {
    const int stepSize = MiscInt("expandStorageStepSize");
    // Zero would divide by zero below and a negative step would turn the price around, so such a
    // setting makes the slot as dear as possible instead of cheap.
    if (stepSize <= 0) {
        eng::logError("[StorageManager] \"expandStorageStepSize\" is " + std::to_string(stepSize) +
                      ": each slot asks the most resources");
        return MaxResourcesCost;
    }
    // The number of the slot about to be bought, gifted ones included, so a gift also moves the
    // price on. With a step size of 5, a start of 10 and an increase of 5, 7 slots held make this
    // 8; 8/5 rounds up to 2 steps, and the cost is 10 + 5 = 15.
    const double extra =
        static_cast<double>(_cachedStorageSlots.Gifted) + _cachedStorageSlots.Purchased + 1.0;
    const double steps = std::ceil(static_cast<double>(static_cast<float>(extra / stepSize)));
    const double cost = MiscInt("expandStorageRrscStart") + MiscInt("expandStorageRrscIncr") * (steps - 1.0);
    // Clamped while still a double, because converting an out-of-range value to int is undefined.
    return static_cast<int>(
        std::clamp(cost, static_cast<double>(INT32_MIN), static_cast<double>(MaxResourcesCost)));
}

int StorageManager::CalcHCPriceToPurchaseSlot() const {
    const int cost = GetNextResourcesCost();
    const std::pair<const char*, std::int32_t> resources[] = {
        {"EXPAND_RESOURCE_TWIG", _cachedStorageResources.Twig},
        {"EXPAND_RESOURCE_LEAF", _cachedStorageResources.Leaf},
        {"EXPAND_RESOURCE_SAP", _cachedStorageResources.Sap}};
    std::int64_t price = 0;
    for (const auto& [key, held] : resources) {
        // At a cost of 15 with 20 twigs, 10 leaves and 15 sap held, only 5 leaves are missing; at
        // a value of 3 each the price is 15.
        const std::int64_t missing = std::max<std::int64_t>(0, static_cast<std::int64_t>(cost) - held);
        if (missing == 0) continue;
        const Data::CustomItemValue* value = _miscManager->GetCustomItemValue(key);
        if (value == nullptr) {
            // Without a price the missing resource cannot be bought, so neither can the slot.
            eng::logError(std::string("[StorageManager] No custom item value \"") + key +
                          "\": the next storage slot cannot be bought with hard currency");
            return NoSlotPrice;
        }
        price += missing * value->value;
    }
    // The cap is the value that also means no price, so a sum that reaches it reads as not
    // purchasable.
    return static_cast<int>(std::clamp<std::int64_t>(price, INT32_MIN, NoSlotPrice));
}

void StorageManager::ExpansionConfirmed() {
    // Read before the count goes up, because the extra slot can raise the cost.
    const int cost = GetNextResourcesCost();
    // Each resource stops at 0, so a cost of 15 against 10 held leaves 0; hard currency for the
    // shortfall is not charged here.
    ChangeAllExpandResourcesBySameAmount(-cost);
    _cachedStorageSlots.Purchased = ClampedSum(_cachedStorageSlots.Purchased, 1, false);
    SaveStorageData();
}

// Adds slots without taking resources. A negative amount lowers the count and is not stopped at
// zero, and the next slot's cost follows the new count.
void StorageManager::IncrementPurchasedStorageSlots(int slotAmount) {
    _cachedStorageSlots.Purchased = ClampedSum(_cachedStorageSlots.Purchased, slotAmount, false);
    SaveStorageData();
}

void StorageManager::IncrementGiftedStorageSlots(int slotAmount) {
    _cachedStorageSlots.Gifted = ClampedSum(_cachedStorageSlots.Gifted, slotAmount, false);
    SaveStorageData();
}

void StorageManager::ChangeAllExpandResourcesBySameAmount(int amount) {
    ChangeExpandResourcesByAmounts({amount, amount, amount});
}

void StorageManager::ChangeExpandResourcesByAmounts(const StorageResources& amounts) {
    auto& held = _cachedStorageResources;
    held.Twig = ClampedSum(held.Twig, amounts.Twig, true);
    held.Leaf = ClampedSum(held.Leaf, amounts.Leaf, true);
    held.Sap = ClampedSum(held.Sap, amounts.Sap, true);
}

// Unlike ChangeExpandResourcesByAmounts, this lets a resource go below zero. Neither of them
// saves, so the change stays in the cache until a later call does.
void StorageManager::UpdateStorageResources(int twigAmount, int leafAmount, int sapAmount) {
    auto& held = _cachedStorageResources;
    held.Twig = ClampedSum(held.Twig, twigAmount, false);
    held.Leaf = ClampedSum(held.Leaf, leafAmount, false);
    held.Sap = ClampedSum(held.Sap, sapAmount, false);
}

// ---- Queries ----

const Data::EntityDataItem* StorageManager::GetStoredEntityData(const std::string& entityGUID) const {
    // The pointer leads into the stored list and is valid only until records are added or removed;
    // copy the record before that, as ReturnEntity does.
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities)
        if (IdOf(record) == entityGUID) return &record;
    return nullptr;
}

StorageManager::EntityList StorageManager::GetEntitiesOfType(const std::string& speciesID) const {
    EntityList found;
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities)
        if (record.speciesIdentifier == speciesID) found.push_back(record);
    return found;
}

StorageManager::EntityList StorageManager::GetEntitiesOfEntityType(const std::string& entityType) const {
    EntityList found;
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities)
        if (record.entityType == entityType) found.push_back(record);
    return found;
}

int StorageManager::GetStoredCreatureCountOfType(const std::string& creatureType) const {
    return static_cast<int>(std::count_if(
        _cachedStorageEntites.StoredEntities.begin(), _cachedStorageEntites.StoredEntities.end(),
        [&](const EntityDataItem& record) { return record.entityType == creatureType; }));
}

int StorageManager::GetHighestLevelStoredEntityWithSpeciesID(const std::string& speciesID) const {
    // The result -1 stands both for an undiscovered species and for one with nothing stored.
    if (!_collectionManager->IsSpeciesDiscovered(speciesID)) return -1;
    int highest = -1;
    for (const EntityDataItem& record : _cachedStorageEntites.StoredEntities)
        if (record.speciesIdentifier == speciesID) highest = std::max(highest, record.currLevel);
    return highest;
}

// Deletes the records for good: no entity is made, nothing is paid and no message is sent. As the
// match is by species and not by id, the id list is rebuilt as a whole.
void StorageManager::RemoveEntitiesOfType(const std::string& speciesID) {
    std::erase_if(_cachedStorageEntites.StoredEntities,
                  [&](const EntityDataItem& record) { return record.speciesIdentifier == speciesID; });
    RebuildGUIDList();
    SaveStorageData();
}

}  // namespace VerrinGamePlatform::Managers
