// The game manager's grants (eggs, butterflies, special creatures), the interface's action tables (the
// book's species section, the friends screen) and the debug table of the top-left layer.
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Crypto/Guid.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Effects/EventPointsParticle.h"
#include "platform/Managers/MiniEventManager.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/HCEntity.h"
#include "game/Entities/WispBabyEntity.h"
#include "platform/Managers/CreatureManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "game/Managers/GameSpawnManager.h"
#include "platform-server/Constants.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/SpawnEntityItem.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "services/Zendesk/SupportCredentials.h"
#include "services/Zendesk/SupportRelayService.h"
#include "services/Zendesk/ZendeskLocalisation.h"
#include "services/Zendesk/ZendeskManager.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using Category = VerrinGamePlatform::Enumerations::SheetItemCategories;

namespace {

// Turns a type key such as "TYPE_EGG" into the type string that records carry in entityType, so
// records are compared against this result and not against the key. It hands back a reference into
// the constants' table, and GrantBeeFlyOnUnlock holds on to it as one, so the table has to outlast
// the caller.
const std::string& TypeName(const char* typeKey) {
    return VerrinConstants::entityTypes().at(typeKey);
}

}  // namespace

// ---- Records and storage ----

EntityDataItem GameManager::NewRecord(const char* typeKey, const std::string& speciesID, float x, float y,
                                      float z) {
    // Builds by hand the record an entity would otherwise bring with it, for grants made while
    // there is no marker manager. The record belongs to no list yet: it is kept only once the
    // caller has passed it to StoreRecord.
    EntityDataItem record;
    // Stamped with the present time by default; a caller that needs another value overwrites it
    // afterwards, as OnGetEgg does with 0.
    record.lastTimeStamp = _s.timeManager->GetCurrentTimestamp();
    record.pos = std::vector<float>{x, y, z};
    record.speciesIdentifier = speciesID;
    record.state = -1;
    record.shift = -1;
    record.generatedNectar = std::vector<std::string>{};
    record.effectFlag.emplace();
    const auto& layers = VerrinConstants::gameLayers();
    // The layer is looked up by the type key, not by the type string. A kind without a layer of
    // its own falls back to the "entities" layer, so that entry has to exist in the table.
    const std::string* layer = layers.find(typeKey);
    record.layerID = layer != nullptr ? *layer : layers.at("entities");
    // The GUID is the identity by which ResetGlowbugReadyToYield later finds an entity or its
    // saved record, so each record needs a fresh one.
    record.GUID = eng::Guid::newGuid().toString();
    record.entityType = TypeName(typeKey);
    record.uniqueCreatureID = _s.playerInventory->GetNewUniqueCreatureID();
    return record;
}

// Keeps a record in exactly one place: the storage manager if there is one, else the inventory's
// bucket. It does not touch the creature list, so a caller whose record is also listed there must
// take it out first or the creature is kept twice.
void GameManager::StoreRecord(const EntityDataItem& record, bool gifted) {
    if (_s.storageManager != nullptr) {
        // The storage manager's cache is the working copy: a record put into the bucket behind its back
        // would be written over by its next save of the cache.
        _s.storageManager->StoreEntity(record, gifted, true);
    } else if (VerrinGamePlatform::Data::ButterflyStorageBucket* bucket = _s.playerInventory->StorageBucketData()) {
        // Reached only without a storage manager, so there is no cache that could later overwrite
        // this direct append.
        bucket->storageItems.push_back(record);
    } else {
        eng::logError("[GameManager] No storage: the grant of " + record.speciesIdentifier.value_or("") +
                      " is not kept");
        // Leaves before the save is queued, because nothing was changed that would need saving.
        return;
    }
    _s.persistence->QueueSave();
}

// Tells whether a creation that returned no usable entity still left a record behind. The caller
// notes the list's size first; with 12 before and 13 now the last record is returned, with 12 and
// 12 nothing is. This relies on new records being appended at the end. The result is a copy, so it
// stays valid when the caller then removes the original from the list.
std::optional<EntityDataItem> GameManager::AddedCreature(std::size_t countBefore) {
    const auto& creatures = _s.playerInventory->GetCreatures();
    if (creatures.size() <= countBefore) return std::nullopt;
    return creatures.back();
}

// A true answer also proves that the marker manager exists, which is why callers use
// _s.markerManager without a further null check after asking.
bool GameManager::HasKind(const char* typeKey) const {
    return _s.markerManager != nullptr && _s.markerManager->HasKindFactory(typeKey);
}

// ---- Eggs and butterflies ----

void GameManager::OnGetEgg(const std::string& itemID) {
    // Tries to put the egg into a free garden slot and falls back to storage when there is no
    // slot, no room in the population or no egg comes of the creation.
    std::vector<std::string> parts;
    const bool isEgg = _s.reference->GetCategoryForItem(itemID, parts) == Category::Egg_ID;
    // Accepts both forms of ID: for an egg item the species is the first part the lookup split
    // off, while anything else, such as the plain species ID sent by the book's species section,
    // is taken as the species itself.
    const std::string speciesID = isEgg && !parts.empty() ? parts.front() : itemID;
    // Counted once up front, before the paths part, so the gift counts the same whether the egg
    // lands in a slot or in storage.
    _s.playerInventory->IncrementSpeciesGivenCount(speciesID, 1);

    std::vector<SlotDataItem> slots;
    // Without a room manager or an egg factory the list stays empty, which sends the grant down
    // the storage path below.
    if (_s.roomManager != nullptr && HasKind("TYPE_EGG")) slots = _s.roomManager->GetEmptyEggSlots();
    if (!slots.empty() && _s.forestManager != nullptr && _s.forestManager->PopulationBelowMax()) {
        // A random free slot is picked. The index fits the list because the upper bound is meant
        // to be left out: 4 slots give 0 to 3. The list is known not to be empty here.
        const SlotDataItem& slot =
            slots[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(slots.size())))];
        // Must be read before the creation, since AddedCreature compares the list's size against
        // it.
        const std::size_t before = _s.playerInventory->GetCreatures().size();
        GameEntity* made = _s.markerManager->CreateNewEgg(slot._position, speciesID, 0.0f);
        if (auto* egg = dynamic_cast<Entities::EggEntity*>(made)) {
            // The egg is put into its slot and made ready before the message goes out, so whoever
            // looks it up by the broadcast GUID finds it finished and in place.
            _s.roomManager->PlaceEntityInSlot(*egg, SlotType::egg, std::nullopt, true);
            egg->SetEggReadyToBeHatched();
            MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggGifted, egg->data.GUID.value_or(""));
            Step("Egg of " + speciesID + " gifted into slot " + slot._slotID);
            return;
        }
        // The egg's record joined the creature list but no egg came of it: it goes to storage instead,
        // so the gift is kept in one place.
        eng::logError("[GameManager] The gifted egg of " + speciesID + " could not be made; it goes to storage");
        // The listed record is taken out first, then whatever object was made is cleaned up.
        // Without the removal the gift would stay in the creature list as well as in storage.
        if (const auto orphan = AddedCreature(before)) _s.playerInventory->RemoveFromCreatures(*orphan);
        if (made != nullptr) made->Cleanup();
    }
    // A new record is built here even after a failed creation; the orphan removed above is not
    // reused. The marker manager makes it where there is one, with NewRecord as the stand-by.
    EntityDataItem egg = _s.markerManager != nullptr
                             ? _s.markerManager->CreateNewEggDataItem(eng::Vector3{0.0f, 0.0f, 0.0f}, speciesID,
                                                                      0.0f, std::nullopt, std::nullopt, 0.0f, 0.0f)
                             : NewRecord("TYPE_EGG", speciesID, 0.0f, 0.0f, 0.0f);
    // Replaces whatever time the record was built with, so both ways of building it store the same
    // value.
    egg.lastTimeStamp = 0;
    StoreRecord(egg, false);
    Step("Egg of " + speciesID + " stored");
}

void GameManager::OnGetButterfly(const std::string& speciesID, std::int32_t level) {
    CLog::Log("[GameManager] OnGetButterfly " + speciesID + " level " + std::to_string(level));
    // The fuse level is one below the level: level 3 gives 2 and level 1 gives 0. A level of 0 or
    // less does not go negative but gives 1.
    const std::int32_t fuseLevel = level >= 1 ? level - 1 : 1;
    const eng::Vector3 at = VerrinConstants::CAMERA_START_POS;
    // The bookkeeping shared by the stored and the live path; each runs it once, and only when a
    // record exists. The highest level only ever rises: owning level 4 and being granted level 2
    // leaves it at 4. It is set before the badges are refreshed, so they can take the new level
    // into account.
    const auto count = [&] {
        if (_s.playerInventory->GetHighestLevelOfSpeciesOwned(speciesID) < level)
            _s.playerInventory->SetHighestLevelOfSpeciesOwned(speciesID, level);
        if (_s.collectionManager != nullptr) _s.collectionManager->UpdateMenuBookAttentionBadges();
        _s.playerInventory->IncrementSpeciesMaturedCount(speciesID, 1);
    };
    // Without a marker manager no live butterfly can be made, so the grant is a hand-built record
    // that goes straight to storage whatever room the forest has.
    if (_s.markerManager == nullptr) {
        EntityDataItem record = NewRecord("TYPE_BUTTERFLY", speciesID, at.x, at.y, at.z);
        record.currLevel = level;
        record.fuseLevel = fuseLevel;
        count();
        StoreRecord(record, true);
        Step("Butterfly " + speciesID + " level " + std::to_string(level) + " stored");
        return;
    }

    // The forest is full when those already in it take every place: the new butterfly, counted from its
    // creation on, does not count against itself, so a grant with a place left joins the garden.
    const bool full = _s.forestManager == nullptr ||
                      _s.forestManager->GetCurrentPopulation() >= _s.forestManager->GetCurrentMaxPopulation();
    // Both this size and the fullness above are read before the butterfly is made, because its
    // creation may change the two of them. A missing forest manager counts as a full forest and
    // leads to storage.
    const std::size_t before = _s.playerInventory->GetCreatures().size();
    GameEntity* butterfly = _s.markerManager->CreateNewMoth(at, speciesID, 0.0f, std::nullopt, std::nullopt, -1);
    // Without a live butterfly the creature list's record is the whole grant.
    std::optional<EntityDataItem> orphan = butterfly == nullptr ? AddedCreature(before) : std::nullopt;
    // Points either into the live butterfly's own data or at the local copy of the orphaned
    // record. The levels can then be written once for both cases, but the pointer is good only
    // while its owner lives.
    EntityDataItem* record = butterfly != nullptr ? &butterfly->data : orphan ? &*orphan : nullptr;
    // With neither an entity nor a record there is nothing to give levels to, so the method ends
    // before any count is raised.
    if (record == nullptr) {
        eng::logError("[GameManager] The granted butterfly " + speciesID + " made no record");
        return;
    }
    // The record was created without the granted level, so it is written here, ahead of both the
    // list update and any storing, which copy what they find.
    record->currLevel = level;
    record->fuseLevel = fuseLevel;
    // The list's copy is the one saved: the levels must reach it to outlast a restart.
    _s.playerInventory->UpdateCreatureRecord(*record);
    count();

    if (!full) {
        Step("Butterfly " + speciesID + " level " + std::to_string(level) + " joined the garden");
        return;
    }
    CLog::Log("no space in forest, putting butterfly into storage");
    if (butterfly != nullptr && _s.storageManager != nullptr) {
        // Stored as a gift (no storing goal); the entity's clean-up takes its record out of the list.
        _s.storageManager->StoreEntity(butterfly->data, true, false);
        _s.persistence->QueueSave();
    } else {
        // Copied before the clean-up, because record may point into the very butterfly that is
        // about to go.
        const EntityDataItem stored = *record;
        // Either way the creature list loses the record before StoreRecord keeps it: a live
        // butterfly's clean-up removes its own, while an orphan has no entity to do so and is
        // removed by hand.
        if (butterfly != nullptr) butterfly->Cleanup();
        else _s.playerInventory->RemoveFromCreatures(stored);
        StoreRecord(stored, true);
    }
    Step("Butterfly " + speciesID + " level " + std::to_string(level) + " stored");
}

// ---- Special creatures ----

void GameManager::AddOnGetCreature(std::string itemID) {
    // Sends a special creature's item to the grant for its category, handing on the whole item ID
    // as the species. An ID of another category is only logged and grants nothing. The glowbug's
    // grant refills one already owned, while the other three ask for a new creature each time.
    std::vector<std::string> parts;
    switch (_s.reference->GetCategoryForItem(itemID, parts)) {
        case Category::CarpenterBee:
            OnGetCarpenterBee(itemID);
            return;
        case Category::BumbleBee:
            OnGetBumbleBee(itemID);
            return;
        case Category::BeeFly:
            OnGetBeeFly(itemID);
            return;
        case Category::GlowBug:
            OnGetGlowbug(itemID);
            return;
        default:
            eng::logWarning("Special Entity itemID: " + itemID + " does not match any known special entities");
    }
}

namespace {

// The creator is a template parameter so that marker manager methods returning different entity
// types can share this code, as long as their pointers convert to GameEntity. When the marker
// manager is missing, made is left untouched, so a caller that reads it has to set it to null
// beforehand.
template <class Create>
void MakeSpecial(GameMarkerManager* markers, Create create, const std::string& speciesID,
                 VerrinGamePlatform::Entities::GameEntity** made = nullptr) {
    if (markers == nullptr) {
        eng::logError("[GameManager] No marker manager: the granted " + speciesID + " is not made");
        return;
    }
    // All five arguments are spelled out because a call through a member pointer cannot use
    // default arguments.
    auto* entity = (markers->*create)(VerrinConstants::CAMERA_START_POS, speciesID, 0.0f, std::nullopt, std::nullopt);
    if (made != nullptr) *made = entity;
}

}  // namespace

void GameManager::OnGetBumbleBee(const std::string& speciesID) {
    MakeSpecial(_s.markerManager, &GameMarkerManager::CreateNewBumbleBee, speciesID);
    Step("Special creature " + speciesID + " granted");
}

void GameManager::OnGetCarpenterBee(const std::string& speciesID) {
    MakeSpecial(_s.markerManager, &GameMarkerManager::CreateNewCarpenterBee, speciesID);
    Step("Special creature " + speciesID + " granted");
}

void GameManager::OnGetBeeFly(const std::string& speciesID) {
    // Null from the start, so that the cast below simply fails when no bee-fly was made.
    GameEntity* made = nullptr;
    MakeSpecial(_s.markerManager, &GameMarkerManager::CreateNewBeeFly, speciesID, &made);
    // The new bee-fly greets with its species' name once it has made its toast.
    if (auto* beeFly = dynamic_cast<Entities::BeeFlyEntity*>(made); beeFly != nullptr && _s.localisation != nullptr) {
        // Looked up now and copied into the handler, so the greeting later needs neither the
        // localisation nor this call's arguments.
        const std::string name = _s.localisation->GetString(speciesID);
        // The handler is stored on the bee-fly and runs later, so it holds a handle and checks it
        // instead of trusting the raw pointer.
        const eng::Ref<Entities::BeeFlyEntity> held(beeFly);
        // Added next to any handlers already present, unlike the glowbug's OnInit in
        // PlaceNewGlowbug, which is assigned and so holds a single one.
        beeFly->OnInit.add(eng::Delegate<>([held, name] {
            if (Entities::BeeFlyEntity* greeted = held.get()) greeted->ShowToastForAMoment(name);
        }));
    }
    Step("Special creature " + speciesID + " granted");
}

void GameManager::GrantBeeFlyOnUnlock() {
    // Can be called repeatedly: it grants only once the manager has started and the bee-fly is
    // unlocked and can be made, and then only if none is owned yet.
    if (!_started || _s.creatureManager == nullptr || !HasKind("TYPE_BEEFLY") ||
        !_s.creatureManager->IsBeeflyUnlocked())
        return;
    const std::string& type = TypeName("TYPE_BEEFLY");
    // Compared by type and not by species, so a bee-fly of any species already in the list stops
    // the grant. Storage is checked next, since a stored one has left this list.
    for (const EntityDataItem& record : _s.playerInventory->GetCreatures())
        if (record.entityType == type) return;
    if (_s.storageManager != nullptr && !_s.storageManager->GetEntitiesOfEntityType(type).empty()) return;
    // Goes through the same category lookup as other item grants, so "BeeFly" has to be an item ID
    // of the bee-fly category.
    AddOnGetCreature("BeeFly");
    // The bee-fly's grant queues no save of its own, so it is done here.
    _s.persistence->QueueSave();
}

void GameManager::ResetGlowbugReadyToYield(const std::string& guid, bool startTimer) {
    // Until the glowbug tutorial step is complete nothing is readied, neither a live glowbug nor a
    // saved record, and no message is sent. Both OnGetGlowbug and PlaceNewGlowbug come through
    // this gate.
    if (!_s.playerInventory->IsTutorialStepComplete(GlowbugUnlockTutorial)) return;
    if (auto* glowbug = dynamic_cast<Entities::HCEntity*>(_s.entityManager->GetEntityByGUID(guid))) {
        // The live glowbug readies itself, its record with it, and tells the tutorials.
        glowbug->ResetReadyToYield(startTimer);
        // Returns before the broadcast at the end, because the live glowbug has already sent word
        // itself; falling through would announce it twice.
        return;
    }
    if (GameEntity* live = _s.entityManager->GetEntityByGUID(guid)) {
        // A time stamp of 0 marks the yield as full. The live entity's data and the list's record
        // are separate copies, so the change is pushed to the list as well.
        live->data.lastTimeStamp = 0;
        _s.playerInventory->UpdateCreatureRecord(live->data);
        // Only a live entity can run a timer; for a mere record startTimer has no effect.
        if (startTimer) live->StartTimer();
    } else {
        // No live glowbug: its saved record is made full, as the glowbug itself does, so it comes back
        // ready to collect.
        for (EntityDataItem& record : _s.playerInventory->GetCreatures())
            if (record.GUID == guid) record.lastTimeStamp = 0;
    }
    // Reached only by the two fallback cases above, which have no live glowbug to make the
    // announcement for them.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbuReadyToCollectYield, guid);
}

void GameManager::OnGetGlowbug(const std::string& speciesID) {
    // A glowbug species already owned is not made a second time: its owned and stored ones are
    // filled up instead. The GUIDs are gathered first, because readying a glowbug updates the
    // creature list and should not happen while that list is being walked.
    std::vector<std::string> owned;
    for (const EntityDataItem& record : _s.playerInventory->GetCreatures())
        if (record.speciesIdentifier == speciesID) owned.push_back(record.GUID.value_or(""));
    const bool stored =
        _s.storageManager != nullptr && !_s.storageManager->GetEntitiesOfType(speciesID).empty();
    // Only when the species is found neither in the creature list nor in storage is a new glowbug
    // made.
    if (owned.empty() && !stored) {
        PlaceNewGlowbug(speciesID);
        return;
    }
    // These glowbugs were already there, so their timers are started again, whereas a newly placed
    // one is readied without that.
    for (const std::string& guid : owned) ResetGlowbugReadyToYield(guid, true);
    // The stored ones are changed in three steps whose order matters: write the cache out, set the
    // time stamps in the bucket, load the cache back.
    if (stored) {
        // The cache is written out first, so reading the bucket back loses none of its changes.
        _s.storageManager->SaveStorageData();
        if (VerrinGamePlatform::Data::ButterflyStorageBucket* bucket = _s.playerInventory->StorageBucketData()) {
            for (EntityDataItem& record : bucket->storageItems)
                if (record.speciesIdentifier == speciesID) record.lastTimeStamp = 0;
            // Without this reload the cache would still hold the old time stamps and put them back
            // over the bucket at its next save.
            _s.storageManager->LoadStorageData(_s.playerInventory->GetStorageInventory());
        }
    }
    _s.persistence->QueueSave();
    Step("Glowbug " + speciesID + " readied: " + std::to_string(owned.size()) + " owned" +
         (stored ? ", stored ones full" : ""));
}

void GameManager::PlaceNewGlowbug(const std::string& speciesID) {
    // With no marker manager there is nothing to place or ready, so a hand-built record goes to
    // storage and no slot is looked for.
    if (_s.markerManager == nullptr) {
        eng::logError("[GameManager] No marker manager: the granted " + speciesID + " goes to storage");
        StoreRecord(NewRecord("TYPE_GLOWBUG", speciesID, 0.0f, 0.0f, 0.0f), false);
        return;
    }
    // Glowbugs share the egg slots, so a free egg slot is what decides between garden and storage.
    std::vector<SlotDataItem> slots;
    if (_s.roomManager != nullptr) slots = _s.roomManager->GetEmptyEggSlots();
    // Left-facing slots first, then right-facing ones, each from the lowest up. A slot facing neither way
    // has no side for the glowbug to hover on: with only such slots free, none is used.
    const SlotDataItem* chosen = nullptr;
    // The first pass looks at slots with a negative x scale, the second at those with a positive
    // one. With left-facing slots at heights 5 and 2 and a right-facing one at -1, the slot at 2
    // wins, since a hit in the first pass ends the search. At equal heights the earlier slot
    // stays, because the comparison is strict. The pointer refers into slots, which must stay
    // unchanged while it is used.
    for (const bool left : {true, false}) {
        for (const SlotDataItem& slot : slots)
            if ((left ? slot._xScale < 0 : slot._xScale > 0) &&
                (chosen == nullptr || slot._position.y < chosen->_position.y))
                chosen = &slot;
        if (chosen != nullptr) break;
    }
    if (chosen == nullptr && !slots.empty())
        eng::logWarning("[GameManager] No free egg slot faces left or right: the glowbug " + speciesID +
                        " goes to storage");

    // Noted before the creation, so that AddedCreature can find the record if no live glowbug
    // comes back.
    const std::size_t before = _s.playerInventory->GetCreatures().size();
    const eng::Vector3 at = chosen != nullptr ? chosen->_position : eng::Vector3{0.0f, 0.0f, 0.0f};
    // Made even when no slot was found: the glowbug then starts at the origin and is moved to
    // storage below, so its record comes from the same creation in both cases.
    GameEntity* glowbug = _s.markerManager->CreateNewHCEntity(at, speciesID, 0.0f);
    const std::optional<EntityDataItem> added = glowbug == nullptr ? AddedCreature(before) : std::nullopt;
    const std::string guid =
        glowbug != nullptr ? glowbug->data.GUID.value_or("") : added ? added->GUID.value_or("") : std::string();
    // Done before any storing, so that a glowbug going to storage takes its full yield along with
    // it.
    ResetGlowbugReadyToYield(guid, false);
    if (chosen != nullptr) {
        // The new glowbug greets with its name once it has started.
        if (auto* made = dynamic_cast<Entities::HCEntity*>(glowbug)) {
            // The greeting runs after this method has returned, when the glowbug may already be
            // gone; the handle lets the handler notice that.
            const eng::Ref<Entities::HCEntity> held(*made);
            const std::string name = _s.localisation != nullptr
                                         ? _s.localisation->GetString(speciesID)
                                         : speciesID;
            made->OnInit = [held, name] {
                if (Entities::HCEntity* started = held.get()) started->ShowToastForAMoment(name);
            };
        }
        Step("Glowbug " + speciesID + " placed in the garden");
        return;
    }
    // No slot: the new glowbug goes straight to storage, its record leaving the creature list, so it is
    // kept in one place only.
    if (glowbug != nullptr) {
        // The slot is given up while the entity still exists, because the call needs the glowbug
        // itself and not merely its record.
        if (_s.roomManager != nullptr)
            _s.roomManager->RemoveEntityFromSlot(*glowbug, SlotType::egg, std::nullopt, false, false, false);
        // Announces that a creature has left the garden; the branch without a live glowbug sends
        // the same message, so each stored grant announces it once.
        MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
        if (_s.storageManager != nullptr) {
            _s.storageManager->StoreEntity(glowbug->data, false, false);
            _s.persistence->QueueSave();
        } else {
            // The clean-up comes before the storing and may end the entity's data, so the record
            // is copied out first.
            const EntityDataItem record = glowbug->data;
            glowbug->Cleanup();
            StoreRecord(record, false);
        }
    } else {
        MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
        // The record as the list holds it now (readied above).
        std::optional<EntityDataItem> record;
        // Searched for again instead of using the earlier copy, which was taken before the glowbug
        // was readied and would still hold the old time stamp.
        for (const EntityDataItem& item : _s.playerInventory->GetCreatures())
            if (item.GUID == guid) record = item;
        if (!record) {
            eng::logError("[GameManager] The granted glowbug " + speciesID + " made no record");
            return;
        }
        // Leaves the list before it enters storage. The record here is a copy, so removing the
        // original does not affect it.
        _s.playerInventory->RemoveFromCreatures(*record);
        StoreRecord(*record, false);
    }
    Step("Glowbug " + speciesID + " stored: no egg slot is free");
}

// ---- Mini-event points ----

void GameManager::FireMiniEventGamePointsParticle(eng::Vector3 position, int points) {
    // Concerns the display only: this method credits no points itself, and without a particle
    // manager it does nothing.
    if (_s.particleManager == nullptr) return;
    Effects::EventPointsParticle& particle = _s.particleManager->CreateEventPointsParticle(
        position, points, 0.45f, std::nullopt, eng::Vector3{-0.1f, 0.0f, 0.0f}, 8.0f, -1, false);
    // The particle is moved to the interface's layer after its creation, so it is drawn there and
    // not among the garden's objects.
    particle.SetToInterfaceLayer(11);
}

// ---- The interface's action tables ----

void GameManager::InitialiseMenuBookActions() {
    // Both hold the manager by handle: called after it has gone, they do nothing.
    const eng::Ref<GameManager> self(*this);
    // Hands the book two callbacks, one that grants an egg of the chosen species and one that
    // plays the collection particle. The species ID arrives in its plain form, which OnGetEgg
    // accepts as it is.
    _s.interfaceLayer->MenuBookSpeciesSectionActions(
        [self](const std::string& speciesID) {
            if (GameManager* manager = self.get()) manager->OnGetEgg(speciesID);
        },
        [self](eng::Transform& parent, eng::Vector3 position) {
            GameManager* manager = self.get();
            if (manager == nullptr || manager->_s.particleManager == nullptr) return;
            manager->_s.particleManager->CollectionBookParticleAction(parent.sceneObject(), position);
        });
}

void GameManager::InitialiseZendeskMenuActions() {
    // Without a support manager the method ends here and no support feature is set up.
    Quorrel::Zendesk::ZendeskManager* support = _zendeskManager;
    if (support == nullptr) return;
    const eng::Ref<GameManager> self(*this);
    // Each getter reads through the manager while it lives; once it has gone the support screen gets
    // "unknown" from the manager's own fallback.
    const auto reading = [self](auto read) {
        // The handle and the reader are captured by value, so the getter stays usable after this
        // method has returned. It reads at the time it is called, so a user or name that changes
        // later is picked up.
        return [self, read]() -> std::string {
            GameManager* manager = self.get();
            return manager != nullptr ? read(*manager) : std::string();
        };
    };
    std::map<std::string, Quorrel::Zendesk::ZendeskManager::CustomFieldGetter> fields;
    fields["userID"] = reading(
        [](GameManager& m) { return std::to_string(m._s.accountProvider->GetLocalUserData().userGame.id); });
    fields["userName"] = reading([](GameManager& m) {
        const std::string name = m._s.accountProvider->GetLocalUserData().user.username;
        return name.empty() ? std::string("unknown") : name;
    });
    // An empty address is replaced by the placeholder constant, so the field is never blank while
    // the manager lives.
    fields["userEmail"] = reading([](GameManager& m) {
        const std::string email = m._s.accountProvider->GetLocalUserData().user.email;
        return email.empty() ? std::string(SupportPlaceholderEmail) : email;
    });
    fields["gameName"] = reading([](GameManager& m) {
        return m._s.buildConfiguration != nullptr ? m._s.buildConfiguration->ApplicationName : std::string();
    });
    // Joins the version with the platform's own build number: version 2.1 with an
    // androidVersionCode of 57 gives "2.1 (57)". Every platform other than the iPhone uses the
    // Android number, and without a build configuration the number is 0.
    fields["gameVersion"] = reading([](GameManager& m) {
        const eng::Application& app = eng::engine().application();
        const bool ios = app.platform == eng::RuntimePlatform::IPhonePlayer;
        const Quorrel::Forgewright::BuildConfiguration* build = m._s.buildConfiguration;
        const int number = build == nullptr ? 0 : ios ? build->iosBuildNumber : build->androidVersionCode;
        return app.version + " (" + std::to_string(number) + ")";
    });
    fields["deviceInfo"] = reading([](GameManager&) {
        const eng::Application& app = eng::engine().application();
        return app.deviceModel + " " + Quorrel::Zendesk::SupportRelayService::OperatingSystem();
    });
    // The fields, the language, the credentials and the message hooks are all handed over before
    // the tasks at the end are started, so those tasks find them in place.
    support->SetCustomFieldGetters(fields);
    Quorrel::Zendesk::ZendeskLocalisation::SetLanguage(_s.localisation->Language());
    // The credentials carry the access token: they are handed over when asked for, never kept here.
    support->SetCredentialsProvider([self]() {
        // Starts out with default values, which is also what the support manager receives once the
        // game manager has gone.
        Quorrel::Zendesk::SupportCredentials credentials;
        GameManager* manager = self.get();
        if (manager == nullptr)
            return eng::Task<Quorrel::Zendesk::SupportCredentials>::fromResult(credentials);
        credentials.DeviceId = manager->_s.accountProvider->GetDeviceID();
        // With no server, or a server without a token, the token is left blank and the other
        // credentials are still filled in.
        if (manager->_platformServer != nullptr)
            credentials.AccessToken = manager->_platformServer->AccessToken().value_or("");
        const Quorrel::Forgewright::BuildConfiguration* build = manager->_s.buildConfiguration;
        // The null check belongs to the condition, so a missing build configuration yields
        // "production".
        credentials.Environment = build != nullptr && build->UseStagingServer() ? "staging" : "production";
        credentials.ApiName = Stagehold::Constants::APINAME();
        // Everything needed is at hand, so the task is already finished when it is returned and
        // nothing waits on it.
        return eng::Task<Quorrel::Zendesk::SupportCredentials>::fromResult(std::move(credentials));
    });
    support->SetLastSeenSupportMessageHooks(
        [self]() -> std::optional<std::string> {
            GameManager* manager = self.get();
            if (manager == nullptr) return std::nullopt;
            // An empty result can mean two things: no support message has been seen yet, or the
            // manager has gone.
            return manager->_s.gameData->userData.lastSeenSupportMessageID;
        },
        [self](const std::optional<std::string>& id) {
            if (GameManager* manager = self.get()) manager->_s.gameData->userData.lastSeenSupportMessageID = id;
        });
    // The support manager is the scene's and outlives neither start: each is tied to it, not awaited.
    Quorrel::Awaiting::Forget(startTask(support->InitialiseZendesk()));
    Quorrel::Awaiting::Forget(startTask(support->CheckForSupportReplies()));
    // The help centre's content is fetched once at the start, so it opens at once later.
    Quorrel::Awaiting::Forget(startTask(support->RefreshHelpCenterContent()));
    Step("Player support configured");
}

void GameManager::InitialiseFriendsMenuActions() {
    const eng::Ref<GameManager> self(*this);
    // Each entry reads the account through the manager while it lives, and gives nothing once it has gone.
    const auto reading = [self](auto read) {
        // All entries share one signature, string in and string out, so that getters and setters
        // fit the same table. The getters ignore their argument, and the setters return an empty
        // string.
        return [self, read](const std::string& argument) -> std::string {
            GameManager* manager = self.get();
            return manager != nullptr ? read(*manager, argument) : std::string();
        };
    };
    auto& actions = _s.interfaceLayer->friendsCustomActions;
    // The table belongs to the interface layer and is filled in place; clearing it first means a
    // repeated call leaves no old entry behind.
    actions.clear();
    actions["getUserName"] = reading([](GameManager& m, const std::string&) {
        return m._s.accountProvider->GetLocalSaveUsername();
    });
    actions["getDisplayPicture"] = reading([](GameManager& m, const std::string&) {
        return m._s.accountProvider->GetLocalSaveDisplayPicture();
    });
    actions["getUserID"] = reading([](GameManager& m, const std::string&) {
        return std::to_string(m._s.accountProvider->GetLocalUserData().userGame.id);
    });
    actions["getScore"] = reading([](GameManager& m, const std::string&) {
        return std::to_string(m._s.publicData->score);
    });
    actions["setUserName"] = reading([](GameManager& m, const std::string& name) {
        m._s.accountProvider->SetLocalSaveUsername(name);
        return std::string();
    });
    actions["setDisplayPicture"] = reading([](GameManager& m, const std::string& picture) {
        m._s.accountProvider->SetLocalSaveDisplayPicture(picture);
        return std::string();
    });
}

// ---- The top-left layer and its debug table ----

void GameManager::SpawnDebugButterfly(const std::string& speciesID) {
    // Makes a butterfly with the matured count and badges of a normal grant, but sets no level and
    // does not check for room. It uses the marker manager unchecked, so it may only be reached
    // through actions that were registered after HasKind had confirmed the butterfly factory.
    _s.markerManager->CreateNewMoth(VerrinConstants::CAMERA_START_POS, speciesID, 0.0f, std::nullopt, std::nullopt,
                                    -1);
    if (_s.collectionManager != nullptr) _s.collectionManager->UpdateMenuBookAttentionBadges();
    _s.playerInventory->IncrementSpeciesMaturedCount(speciesID, 1);
}

// Collects the debug actions by name. An entry is added only if the managers or factories it needs
// are there while the table is being built, which is why the actions do not test for them again
// when they run.
GameManager::ActionsByName GameManager::BuildDebugTable() {
    ActionsByName table;
    const eng::Ref<GameManager> self(*this);
    // Every entry acts through the manager while it lives.
    const auto entry = [&table, self](const char* name, auto act) {
        // The outer helper refers to the local table, but the stored action holds only the handle
        // and its work, both by value. The table can therefore be returned and moved without
        // leaving an action pointing at something gone.
        table[name] = [self, act] {
            if (GameManager* manager = self.get()) act(*manager);
        };
    };
    table["test"] = [] {};
    if (HasKind("TYPE_BUTTERFLY")) {
        // Read once and copied into both butterfly actions, so they work on the species known when
        // the table was built.
        const std::vector<std::string> species = _s.reference->GetAllSpeciesIDs(false);
        entry("spawnMoth", [species](GameManager& m) {
            // Needed ahead of the remainder below, which would otherwise divide by zero.
            if (species.empty()) return;
            // The number of live butterflies serves as the position in the species list, so
            // repeated presses step through it as the garden fills. With 3 species, 0 alive gives
            // the first and 4 alive give 4 % 3 = 1, the second.
            const int active = m._s.entityManager->GetActiveCreatureCountOfType(TypeName("TYPE_BUTTERFLY"));
            const std::string& next = species[static_cast<std::size_t>(active) % species.size()];
            CLog::Log("spawning bird " + next);
            m.SpawnDebugButterfly(next);
        });
        entry("spawnAllMoth", [species](GameManager& m) {
            for (const std::string& one : species) m.SpawnDebugButterfly(one);
        });
    }
    // Registers a spawn action only where the kind has a factory. The species ID is kept as a bare
    // pointer inside the stored action, so it has to be a string literal or something else that
    // lives as long as the program.
    const auto spawnAtStart = [&](const char* name, const char* typeKey, auto create, const char* speciesID) {
        if (!HasKind(typeKey)) return;
        entry(name, [create, speciesID](GameManager& m) {
            (m._s.markerManager->*create)(VerrinConstants::CAMERA_START_POS, speciesID, 0.0f, std::nullopt,
                                          std::nullopt);
        });
    };
    spawnAtStart("SpawnMinieventEntity", "TYPE_MINIEVENT", &GameMarkerManager::CreateNewMiniEventEntity,
                 "MinieventCharacter");
    spawnAtStart("spawnBee", "TYPE_BUMBLEBEE", &GameMarkerManager::CreateNewBumbleBee, "BumbleBee");
    spawnAtStart("spawnCarpenterBee", "TYPE_CARPENTERBEE", &GameMarkerManager::CreateNewCarpenterBee,
                 "CarpenterBee");
    spawnAtStart("spawnBeeFly", "TYPE_BEEFLY", &GameMarkerManager::CreateNewBeeFly, "BeeFly");
    // Every wisp in the garden tries a tap capture, as its panel's tap button does.
    if (HasKind("TYPE_WISPBABY"))
        entry("TryCatchAllWisps", [](GameManager& m) {
            // The list is chosen by type string, and the cast then skips anything in it that is
            // not a wisp object.
            for (GameEntity* entity : m._s.entityManager->GetEntitiesOfTypeList(TypeName("TYPE_WISPBABY"), true))
                if (auto* wisp = dynamic_cast<Entities::WispBabyEntity*>(entity)) wisp->TryCapture();
        });
    if (_s.miniEventManager != nullptr)
        entry("giveMiniEventPoints", [](GameManager& m) {
            // Points are given only while an event is running; otherwise the action does nothing.
            if (m._s.miniEventManager->AnyEventActive()) m._s.miniEventManager->DebugGivePoints(100);
        });
    if (_s.roomManager != nullptr)
        entry("printOpenRooms", [](GameManager& m) { m._s.roomManager->PrintOpenRoomMap(); });
    if (_s.decorationManager != nullptr) {
        entry("give10RandomDecorations", [](GameManager& m) { m._s.decorationManager->GiveRandomDecorations(10); });
        entry("giveAllAbilitiesDecorations",
              [](GameManager& m) { m._s.decorationManager->GiveAllAbilitiesDecorations(); });
        entry("giveAllDecorations", [](GameManager& m) { m._s.decorationManager->GiveAllDecorations(); });
    }
    // The spawn manager's own bark-bug item: a hidden bug in a mirrored hidden-bug slot, once "eh2" is done.
    if (_spawnPools != nullptr && _spawnManager != nullptr && HasKind("TYPE_HIDDENBUG")) {
        // The spawn item is looked up when the action runs, not when the table is built, and the
        // action does nothing if none is found.
        entry("FillHiddenBugSlots", [](GameManager& m) {
            if (auto item = m._spawnManager->GetEntitySpawnItem("BARKBUG"))
                m._spawnPools->DebugFillAllSlotsOfType(*item, 999);
        });
    }
    if (_spawnPools != nullptr && HasKind("TYPE_CHASEFAIRYFULL")) {
        entry("spawnChaseFairyFull", [](GameManager& m) {
            // The spawn item keeps this callback, which may be called after the action has
            // returned, so it needs a handle of its own and not the reference m.
            const eng::Ref<GameManager> held(m);
            VerrinGamePlatform::Managers::SpawnEntityItem item(
                "CHASEFAIRY",
                [held](eng::Vector3 at, const std::string& species, float rotation, const auto& layer,
                       const auto& id) -> GameEntity* {
                    GameManager* manager = held.get();
                    return manager != nullptr
                               ? manager->_s.markerManager->CreateNewChaseFairyFull(at, species, rotation, layer, id)
                               : nullptr;
                },
                SlotType::hiddenBug, {}, 0, eng::Vector3{}, true);
            // Fills a single slot, where the hidden-bug action above asks for all of them.
            m._spawnPools->DebugFillSlotOfType(item);
        });
    }
    return table;
}

void GameManager::InitialiseTopLeftButtons() {
    if (_s.topLeftButtons != nullptr) {
        GlissomAccountProvider* account = _s.accountProvider;
        Quorrel::Forgewright::BuildConfiguration* build = _s.buildConfiguration;
        ActionsByName debugTable = BuildDebugTable();
        // Counted before the table is moved into the layer below, as its contents cannot be relied
        // on after that.
        const std::size_t entries = debugTable.size();
        // Without a butterfly factory the layer's species action is left unset, because
        // SpawnDebugButterfly uses the marker manager unchecked.
        if (HasKind("TYPE_BUTTERFLY")) {
            const eng::Ref<GameManager> self(*this);
            _s.topLeftButtons->SpawnSpecificSpeciesAction = [self](const std::string& speciesID) {
                if (GameManager* manager = self.get()) manager->SpawnDebugButterfly(speciesID);
            };
        }
        // The settings button's badge follows an unseen support reply; the layer and the support manager
        // are both the game scene's.
        if (Quorrel::Zendesk::ZendeskManager* support = _zendeskManager) {
            _s.topLeftButtons->hooks.support.HasUnreadSupportReply = [support] {
                return support->HasUnreadSupportReply();
            };
            // The layer gets the address of the event itself and not a copy, so it hears what the
            // support manager raises later. The creature and mini-event hooks below are passed the
            // same way.
            _s.topLeftButtons->hooks.support.UnreadSupportReplyChanged = &support->UnreadSupportReplyChanged;
        }
        if (CreatureManager* stays = _s.creatureManager) {
            // The creature manager is the scene container's and outlives the layer's start-up; the layer's
            // connections to its events go with the layer.
            auto& hooks = _s.topLeftButtons->hooks.creatures;
            hooks.OnCreaturesChange = &stays->OnCreaturesChange;
            hooks.OnCreatureIcon = &stays->OnCreatureIcon;
            hooks.IsCreatureActiveOrLeaving = [stays](const std::string& id) {
                return stays->IsCreatureActiveOrLeaving(id);
            };
            hooks.GetTimeLeftForCreature = [stays](const std::string& id) { return stays->GetTimeLeftForCreature(id); };
            hooks.OnCreatureIconPressed = [stays](const std::string& id) { stays->OnCreatureIconPressed(id); };
            hooks.GetCreatureIconSprite = [stays](const std::string& id, eng::CancelToken token) {
                return stays->GetCreatureIconSprite(id, token);
            };
            // The layer's action carries only the creature's ID, so the menu's second argument is
            // filled in with an empty value here.
            hooks.OpenCreatureMenu = [stays](const std::string& id) { stays->OpenCreatureMenu(id, {}); };
        }
        if (VerrinGamePlatform::Managers::MiniEventManager* miniEvents = _s.miniEventManager) {
            // The manager is the scene container's and outlives the layer's start-up; the layer's
            // connections to its events go with the layer.
            auto& hooks = _s.topLeftButtons->hooks.miniEvent;
            hooks.OnMiniEventStarted = &miniEvents->OnMiniEventStarted;
            hooks.OnMiniEventEnded = &miniEvents->OnMiniEventEnded;
            hooks.OnMiniEventTimeUpdated = &miniEvents->OnMiniEventTimeUpdated;
            hooks.IsMiniEventUnlocked = [miniEvents] { return miniEvents->IsMiniEventUnlocked(); };
            hooks.GetTimeLeftInMiniEvent = [miniEvents] { return miniEvents->GetTimeLeftInMiniEvent(); };
        }
        // The last group of hooks to be set. All of them have to be in place before ManualStart,
        // so that the layer finds them when it starts.
        SetShopOfferHooks();
        // The account provider and the build are the project's and outlive the layer.
        _s.topLeftButtons->ManualStart(
            std::move(debugTable), [account] { return std::to_string(account->GetLocalUserData().userGame.id); },
            [build] { return build != nullptr ? std::to_string(build->BuildNumber()) : std::string(); });
        Step("Top-left layer started");
        Step("Debug table: " + std::to_string(entries) + " action(s)");
    }
    if (_s.topRightItems != nullptr) {
        // Started on its own account, whether or not there is a top-left layer. The buffs are
        // counted only after the start.
        _s.topRightItems->ManualStart();
        Step("Buff column started: " + std::to_string(_s.topRightItems->SortedBuffs().size()) + " buff(s)");
    }
}

}  // namespace Glissom::Managers
