// Summon counters, the world and cage counts of pick-up items, the entity and flower spawn pools and
// the chop progress of expansions.
#include <algorithm>
#include <limits>

#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ExpansionBucket.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Counts are 32-bit; a sum past either end stops there instead of wrapping.
std::int32_t addClamped(std::int32_t a, std::int64_t b) {
    // The sum is made in 64 bits and only then cut to the 32-bit range, so 2147483000 + 1000 gives
    // 2147483647. The second number is 64-bit because IncrementExpansionChops passes a sum over
    // many rooms.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// --- Summons ---

std::int32_t PlayerInventory::GetNumberSummons() const {
    return SummonBucketData()->numSummons.value_or(0);
}

std::int32_t PlayerInventory::GetNumberRandomSummons() const {
    return SummonBucketData()->numRandomSummons.value_or(0);
}

// The amount is a change, not a new value, and an unset counter starts from 0. The random summons
// have their own counter, so a random summon that should show in both needs both calls.
void PlayerInventory::ModifyNumSummons(int amount) {
    SummonBucketData()->numSummons = addClamped(SummonBucketData()->numSummons.value_or(0), amount);
}

void PlayerInventory::ModifyNumRandomSummons(int amount) {
    SummonBucketData()->numRandomSummons =
        addClamped(SummonBucketData()->numRandomSummons.value_or(0), amount);
}

// An empty optional means that no species is recorded, which differs from a recorded empty name.
// Passing an empty optional to the setter wipes the record.
std::optional<std::string> PlayerInventory::GetLastRandomlySummonedSpecies() const {
    return SummonBucketData()->lastRandSummonedSpecies;
}

void PlayerInventory::SetLastRandomlySummonedSpecies(const std::optional<std::string>& species) {
    SummonBucketData()->lastRandSummonedSpecies = species;
}

// The pointers lead to the bucket's own lists, so changes through them take effect at once without
// SetSummonPools. They hold only as long as the bucket does. The three names are the ones
// SetSummonPools looks for.
PlayerInventory::SummonPools PlayerInventory::GetSummonPools() {
    return SummonPools{{"summonPool", &SummonBucketData()->summonPool},
                       {"dupePool", &SummonBucketData()->dupePool},
                       {"newPool", &SummonBucketData()->newPool}};
}

void PlayerInventory::SetSummonPools(const std::map<std::string, std::vector<std::string>>& summonsList) {
    // Each key must be there: a map missing one fails before anything is stored.
    const auto& summon = summonsList.at("summonPool");
    const auto& dupe = summonsList.at("dupePool");
    const auto& fresh = summonsList.at("newPool");
    // The lists are copied, replacing the old pools whole; nothing is merged. Keys other than the
    // three are ignored.
    SummonBucketData()->summonPool = summon;
    SummonBucketData()->dupePool = dupe;
    SummonBucketData()->newPool = fresh;
}

bool PlayerInventory::HasFirstFlowerBeenUsed() const {
    return SummonBucketData()->hasFirstFlowerBeenUsed;
}

void PlayerInventory::SetHasFirstFlowerBeenUsed(bool value) {
    SummonBucketData()->hasFirstFlowerBeenUsed = value;
}

std::int32_t PlayerInventory::SummonItemFragments() const {
    return SummonBucketData()->SummonItemFragmentQuantity.value_or(0);
}

// The value is the new total, not a change: to add 5 fragments, a caller reads the count first and
// passes the sum.
void PlayerInventory::SetSummonItemFragments(std::int32_t value) {
    SummonBucketData()->SummonItemFragmentQuantity = value;
}

// --- Pick-up items in the world and in the cage ---

eng::FlatMap<std::string, std::int32_t>* PlayerInventory::GetFlowersInWorldOrInCage(SpawnsListType type) {
    switch (type) {
        case SpawnsListType::InWorld:
            return &SummonBucketData()->spawnsInWorld;
        case SpawnsListType::InCage:
            return &SummonBucketData()->spawnsInCage;
    }
    // Reached only for a value that is neither list. The callers below take null as nothing to do.
    return nullptr;
}

void PlayerInventory::SetFlowersInWorldOrInCage(SpawnsListType type, const std::string& flowerID,
                                                int amount) {
    auto* map = GetFlowersInWorldOrInCage(type);
    if (!map) return;
    // A count below 1 removes the entry, so a flower written here is listed only while at least
    // one of it exists.
    if (amount < 1)
        map->erase(flowerID);
    else
        (*map)[flowerID] = amount;
}

void PlayerInventory::ModifyFlowersInWorldOrInCage(SpawnsListType type, const std::string& flowerID,
                                                   int amount) {
    // Tested before the map is read, because the indexing below would otherwise add an entry under
    // the empty name.
    if (flowerID.empty()) {
        eng::logError(
            "[PLAYER INVENTORY] Tried to add null or empty entity data to spawns in world. Check stack trace "
            "for "
            "more info.");
        return;
    }
    auto* map = GetFlowersInWorldOrInCage(type);
    if (!map) return;
    // Indexing puts in a 0 for a flower not yet listed. The set that follows always replaces or
    // erases it, so no zero entry is left: an unknown flower with amount -1 is added, comes to -1
    // and is erased.
    const std::int32_t current = (*map)[flowerID];
    SetFlowersInWorldOrInCage(type, flowerID, addClamped(current, amount));
    const MessageIDs message = type == SpawnsListType::InWorld ? MessageIDs::OnSpawnInWorldChanged
                                                               : MessageIDs::OnSpawnInCageChanged;
    // Sent after the new count is stored, so a listener that reads the list sees the updated
    // state. The message carries the requested change, not the resulting count: with 2 listed and
    // an amount of -5, the entry goes and listeners get -5.
    MessagePost<std::string, int>::Instance().Broadcast(message, flowerID, amount);
}

// --- Spawn pools ---

eng::FlatMap<std::string, std::int32_t>& PlayerInventory::GetEntitySpawnPool() {
    return SummonBucketData()->evntSpwnPl;
}

void PlayerInventory::SetEntitySpawnPool(const std::string& entityID, int amount) {
    // Counts stop at 0 and the entry stays in the pool, unlike the flower pool, where an entry
    // that runs out is removed.
    SummonBucketData()->evntSpwnPl[entityID] = std::max(amount, 0);
}

void PlayerInventory::ModifyEntitySpawnPool(const std::string& entityID, int amount) {
    auto& pool = GetEntitySpawnPool();
    // Looked up with find, so reading the count adds nothing to the pool. With 3 left, an amount
    // of -5 gives -2, which SetEntitySpawnPool stores as 0.
    auto found = pool.find(entityID);
    const std::int32_t current = found == pool.end() ? 0 : found->second;
    SetEntitySpawnPool(entityID, addClamped(current, amount));
}

std::int64_t PlayerInventory::EntitySpawnPoolRefreshTimeStamp() const {
    return SummonBucketData()->dyEvntSpwnPlRfrsh.value_or(0);
}

void PlayerInventory::SetEntitySpawnPoolRefreshTimeStamp(std::int64_t value) {
    SummonBucketData()->dyEvntSpwnPlRfrsh = value;
}

eng::FlatMap<std::string, std::int32_t>& PlayerInventory::GetFlowerSpawnPool() {
    return SummonBucketData()->spawnNumLeftPool;
}

void PlayerInventory::SetFlowerSpawnPool(const std::string& entityID, int amount) {
    // An entry that falls below 1 is dropped, so a used-up flower and one never in the pool look
    // the same.
    if (amount < 1)
        SummonBucketData()->spawnNumLeftPool.erase(entityID);
    else
        SummonBucketData()->spawnNumLeftPool[entityID] = amount;
}

// The change is added to the current count, or to 0 for a flower not in the pool, and
// SetFlowerSpawnPool decides whether the entry stays. With 2 left, -2 removes the flower and +3
// makes 5.
void PlayerInventory::ModifyFlowerSpawnPool(const std::string& flowerID, int amount) {
    auto& pool = GetFlowerSpawnPool();
    auto found = pool.find(flowerID);
    const std::int32_t current = found == pool.end() ? 0 : found->second;
    SetFlowerSpawnPool(flowerID, addClamped(current, amount));
}

// Only the counts go. The refresh time stamp, the chance tally and the harvest count keep their
// values and have to be set separately.
void PlayerInventory::ClearFlowerSpawnPool() {
    SummonBucketData()->spawnNumLeftPool.clear();
}

std::int64_t PlayerInventory::FlowerSpawnPoolRefreshTimeStamp() const {
    return SummonBucketData()->spawnLastRefresh.value_or(0);
}

void PlayerInventory::SetFlowerSpawnPoolRefreshTimeStamp(std::int64_t value) {
    SummonBucketData()->spawnLastRefresh = value;
}

int PlayerInventory::GetFlowerSpawnPoolData(const std::string& key) const {
    // These two keys are the player's own values, kept in the bucket, and read as 0 while unset.
    if (key == "SpawnChanceTally") return SummonBucketData()->spawnChance.value_or(0);
    if (key == "HarvestsAfterRefresh") return SummonBucketData()->numHrvstRefresh.value_or(0);
    // The remaining keys are settings read through the misc manager under another name:
    // "SpawnCount" is looked up as "SpwnFlwrsNum". They can be read here but not written by
    // SetFlowerSpawnPoolData.
    static const std::pair<const char*, const char*> miscKeys[] = {
        {"SpawnCount", "SpwnFlwrsNum"},
        {"TotalPoolSize", "SpwnFlwrsPoolSize"},
        {"RefreshDuration", "SpwnFlwrsRefreshDuration"},
        {"EmptyPoolNominator", "SpwnFlwrsEmptyPoolNominator"},
        {"ChanceSet", "SpwnFlwrsChanceSet"},
        {"ChanceRarity", "SpwnFlwrsChanceRarity"},
    };
    for (const auto& [name, miscKey] : miscKeys)
        if (key == name) return _miscManager->GetMiscValue<int>(miscKey);
    eng::logWarning("Warning!! Flower spawn pool data key '" + key + "' does not exist.");
    return -1;
}

// Only the two values kept in the bucket can be written. Any other key, including the settings
// that the getter knows, logs a warning and changes nothing.
void PlayerInventory::SetFlowerSpawnPoolData(const std::string& key, int value) {
    if (key == "SpawnChanceTally")
        SummonBucketData()->spawnChance = value;
    else if (key == "HarvestsAfterRefresh")
        SummonBucketData()->numHrvstRefresh = value;
    else
        eng::logWarning("Warning!! Flower spawn pool data key '" + key + "' does not exist.");
}

void PlayerInventory::ModifyFlowerSpawnPoolData(const std::string& key, int value) {
    // A read followed by a write through the two methods above: a tally of 4 with a value of 3 is
    // stored as 7. An unknown key reads as -1, but the setter refuses it too, so that -1 is never
    // stored.
    SetFlowerSpawnPoolData(key, addClamped(GetFlowerSpawnPoolData(key), value));
}

std::int64_t PlayerInventory::GetSpawnPoolFullListCount(
    const eng::FlatMap<std::string, std::int32_t>& spawnList) {
    // The total is 64-bit because several 32-bit counts can add up to more than 32 bits hold.
    // Negative counts are left out rather than subtracted: 2, -1 and 3 give 5.
    std::int64_t total = 0;
    for (const auto& [id, count] : spawnList)
        if (count >= 0) total += count;
    return total;
}

// An index of 0 or more names a fixed place in the stack of ids, and -1 asks for a random one. An
// empty string means that nothing could be picked.
std::string PlayerInventory::GetEntityIDFromSpawnPool(const eng::FlatMap<std::string, std::int32_t>& spawnList,
                                                      int index) {
    if (spawnList.empty()) {
        eng::logWarning("WARNING Cant get Entity ID from empty Spawn list spawnList.Count <= 0");
        return {};
    }
    // The stack of ids, each repeated by its count, is walked rather than built.
    std::int64_t size = 0;
    for (const auto& [id, count] : spawnList)
        if (count > 0) size += count;
    std::int64_t place = index;
    if (index == -1) {
        // An all-empty pool has nothing to draw; it answers as an empty map does.
        if (size == 0) return {};
        // Drawing a place in the stack, not an entry of the map, makes an id with count 3 three
        // times as likely as one with count 1. The draw takes int bounds, so a larger size is cut
        // to the int limit first.
        place = eng::Rng::shared().range(
            0, static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max())));
    } else if (index < 0 || index >= size) {
        eng::logWarning(eng::format(
            "WARNING Cant get Entity ID from empty Spawn list: index = '{0}' stackedIDs.Count = '{1}'", index,
            size));
        return {};
    }
    for (const auto& [id, count] : spawnList) {
        if (count <= 0) continue;
        // Each entry covers as many places as its count. With a = 2, b = 0 and c = 3, place 3 is
        // not below 2 and becomes 1, b is skipped, and 1 is below 3, so c is returned.
        if (place < count) return id;
        place -= count;
    }
    return {};
}

// --- Expansions ---

std::int32_t PlayerInventory::GetNumChopsForRoomID(const std::string& roomID) const {
    if (!ExpansionBucketData()) return 0;
    auto found = ExpansionBucketData()->expStgMap.find(roomID);
    return found == ExpansionBucketData()->expStgMap.end() ? 0 : found->second;
}

// The map is returned as a copy, so changing it does not alter the stored progress. That goes
// through IncrementExpansionChops, which also keeps the two totals in step.
eng::FlatMap<std::string, std::int32_t> PlayerInventory::GetExpansionChops() const {
    if (!ExpansionBucketData()) return {};
    return ExpansionBucketData()->expStgMap;
}

void PlayerInventory::IncrementExpansionChops(const std::string& roomID, int chops) {
    if (!ExpansionBucketData()) {
        eng::logError("[PLAYER INVENTORY] No expansion bucket: the chops of " + roomID + " are not counted");
        return;
    }
    constexpr int maxChops = Constants::VerrinConstants::MAX_CHOPS;
    eng::FlatMap<std::string, std::int32_t> next;
    std::int64_t sum = 0;
    std::int32_t cleared = 0;
    std::int32_t old = 0;
    // The totals are worked out anew from all rooms on each call instead of being adjusted, so
    // they can't drift from the map. The changed room is held back here and added once its new
    // count is known.
    for (const auto& [room, count] : ExpansionBucketData()->expStgMap) {
        if (room == roomID) {
            old = count;
            continue;
        }
        next[room] = count;
        sum += count;
        if (count == maxChops) ++cleared;
    }
    // Chops above the cap are dropped: a room one short of MAX_CHOPS that gets 3 more ends at
    // exactly MAX_CHOPS.
    const std::int32_t now = std::min(addClamped(old, chops), maxChops);
    next[roomID] = now;
    ExpansionBucketData()->expStgMap = std::move(next);
    // The sum covers the other rooms only, so this room's new count is added once. If another room
    // is full and a third has 2 chops, filling this room stores twice MAX_CHOPS plus 2.
    ExpansionBucketData()->numberExpansionChopped = addClamped(now, sum);
    // The loop counted the other full rooms; this room adds one if it is now at the cap. Chopping
    // a room that is already full therefore leaves the number as it was.
    ExpansionBucketData()->numberExpansionsCleared = now >= maxChops ? cleared + 1 : cleared;
}

std::int32_t PlayerInventory::GetTotalChops() const {
    // A result of -1 means that no total was ever stored, while 0 is a real count. The line below
    // keeps a stored negative from being mistaken for that sign.
    if (!ExpansionBucketData() || !ExpansionBucketData()->numberExpansionChopped) return -1;
    return std::max(*ExpansionBucketData()->numberExpansionChopped, 0);
}

std::int32_t PlayerInventory::GetTotalExpansionsCleared() const {
    if (!ExpansionBucketData()) return 0;
    return ExpansionBucketData()->numberExpansionsCleared.value_or(0);
}

}  // namespace VerrinGamePlatform::Managers
