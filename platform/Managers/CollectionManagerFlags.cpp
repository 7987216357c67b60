// The flag words of butterflies that missions ask for, and the butterflies that can fly a mission.
#include <algorithm>

#include "engine/Text/Strings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageDataContainer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

// Builds the words that IsEntityValidForMission later compares with a mission's. A species that is
// not in the reference data still yields its ID and the level words, so such a butterfly can only
// match missions asking for those.
std::vector<std::string> CollectionManager::GetFullFlags(const Data::EntityDataItem& record,
                                                         bool includeSubFlags) const {
    std::vector<std::string> flags;
    const std::string speciesID = record.speciesIdentifier.value_or("");
    const auto species = _reference->GetSpecies(speciesID);
    if (species) {
        for (const std::string& flag : species->flagList) {
            // A "#" anywhere in the word makes it a sub-flag, not just one at the start. Sub-flags
            // are dropped unless asked for, and the flag map is always built without them.
            if (flag.find('#') == std::string::npos) {
                flags.push_back(flag);
            } else if (includeSubFlags) {
                // The word without its leading "#" characters.
                const auto start = flag.find_first_not_of('#');
                flags.push_back(start == std::string::npos ? std::string() : flag.substr(start));
            }
        }
        // These three are upper-cased because the mission test is an exact, case-sensitive
        // comparison.
        for (const std::string* word : {&species->size, &species->rarity, &species->region})
            flags.push_back(eng::toUpperInvariant(*word));
    }
    flags.push_back(speciesID);
    // The test reads the region in its original case. A region such as "South America" gives both
    // "SOUTH AMERICA" and "AMERICA", so a mission can ask for either.
    if (species && VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom &&
        species->region.find("America") != std::string::npos)
        flags.push_back("AMERICA");
    // Lower levels are included so that a level word acts as a minimum: level 2 gives LEVEL0,
    // LEVEL1 and LEVEL2, and a mission asking for LEVEL1 accepts it.
    for (int level = 0; level <= record.currLevel; ++level) flags.push_back("LEVEL" + std::to_string(level));
    if (species) flags.insert(flags.end(), species->location.begin(), species->location.end());
    return flags;
}

// Every mission word must be present, while extra words on the butterfly don't matter. A mission
// without words accepts any butterfly.
bool CollectionManager::IsEntityValidForMission(const std::vector<std::string>& entityFlags,
                                                const std::vector<std::string>& missionFlags) {
    return std::all_of(missionFlags.begin(), missionFlags.end(), [&](const std::string& flag) {
        return std::find(entityFlags.begin(), entityFlags.end(), flag) != entityFlags.end();
    });
}

// Gathers stored records, then live ones, then the butterfly away on a mission. The map is keyed
// by GUID, so a later record replaces an earlier one with the same GUID. Without clearEntityFlags,
// entries are added or refreshed but none are removed.
void CollectionManager::UpdateEntityFlagList(bool ignoreStorage, bool clearEntityFlags) {
    std::vector<Data::EntityDataItem> records;
    if (!ignoreStorage) {
        const StorageDataContainer storage = _playerInventory->GetStorageInventory();
        if (storage.StorageItems) records = *storage.StorageItems;
    }
    for (const auto* entity : _entityManager->GetAllEntities()) records.push_back(entity->data);
    AppendMissionExecutor(records);
    if (clearEntityFlags) _entityFlags.clear();
    for (const auto& record : records)
        if (IsButterfly(record)) _entityFlags[record.GUID.value_or("")] = GetFullFlags(record, false);
}

// Does nothing without a mission manager or when no butterfly is away. The record is copied, so
// the list does not depend on the mission manager's own.
void CollectionManager::AppendMissionExecutor(std::vector<Data::EntityDataItem>& records) const {
    if (_missionManager == nullptr) return;
    if (const Data::EntityDataItem* away = _missionManager->CurrentMissionExecutor()) records.push_back(*away);
}

void CollectionManager::SetFlagsToNotConsiderStoredEntities() {
    std::vector<Data::EntityDataItem> records;
    const std::string butterfly = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    for (const auto* entity : _entityManager->GetEntitiesOfTypeList(butterfly, true)) records.push_back(entity->data);
    AppendMissionExecutor(records);
    // Clearing first is what drops the stored butterflies, since the loop below only adds or
    // overwrites.
    _entityFlags.clear();
    for (const auto& record : records) _entityFlags[record.GUID.value_or("")] = GetFullFlags(record, false);
}

bool CollectionManager::AnyEntitiesValidForMission(const std::vector<std::string>& missionFlags, bool ignoreStorage) {
    // The map is filled only when empty, so ignoreStorage has no effect once flags are present.
    // Stored butterflies may satisfy this check, although they are left out when the entities
    // themselves are asked for.
    if (_entityFlags.empty()) UpdateEntityFlagList(ignoreStorage, false);
    return std::any_of(_entityFlags.begin(), _entityFlags.end(),
                       [&](const auto& entry) { return IsEntityValidForMission(entry.second, missionFlags); });
}

std::vector<Entities::GameEntity*> CollectionManager::LiveEntitiesValidFor(
    const std::vector<std::string>& missionFlags) const {
    EntityList out;
    for (const auto& [guid, flags] : _entityFlags) {
        if (!IsEntityValidForMission(flags, missionFlags)) continue;
        // Stored butterflies have no live entity and cannot be sent.
        if (auto* entity = _entityManager->GetEntityByGUID(guid)) out.push_back(entity);
    }
    return out;
}

CollectionManager::EntityList CollectionManager::GetAllEntitiesValidForMission(
    const std::vector<std::string>& missionFlags, bool ignoreStorage) {
    // Refreshes the map on every call, unlike the two methods that fill it only when empty.
    // Entries left from earlier calls stay, but those without a live entity fall out in the next
    // step.
    UpdateEntityFlagList(ignoreStorage, false);
    return LiveEntitiesValidFor(missionFlags);
}

Entities::GameEntity* CollectionManager::GetBestEntityValidForMission(const std::vector<std::string>& missionFlags,
                                                                      bool ignoreStorage) {
    if (_entityFlags.empty()) UpdateEntityFlagList(ignoreStorage, false);
    Entities::GameEntity* best = nullptr;
    for (auto* entity : LiveEntitiesValidFor(missionFlags))
        if (best == nullptr || entity->data.fuseLevel > best->data.fuseLevel) best = entity;
    return best;
}

}  // namespace VerrinGamePlatform::Managers
