// Decorations owned, stored and placed, the unlocked decoration slots, the saved creature records with
// the end times of visiting creatures, the butterfly storage and the current visitor.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/CreatureBucket.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageDataContainer.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Decoration records are held by value in each list, so a piece is known by its piece id.
bool samePiece(const Data::DecorData& a, const Data::DecorData& b) {
    // Comparing addresses first lets a caller pass an entry of the list itself and still match it,
    // even when that entry has no id.
    if (&a == &b) return true;
    // The has_value test matters because two empty optionals compare equal; without it, any two
    // pieces lacking an id would count as one piece.
    return a.id.has_value() && a.id == b.id;
}

// A creature record is known by its GUID; a record without one only by being the same object.
bool sameCreature(const Data::EntityDataItem& a, const Data::EntityDataItem& b) {
    if (&a == &b) return true;
    return a.GUID.has_value() && a.GUID == b.GUID;
}

// Returns an iterator to the first match, or end() when there is none, so callers test against
// end() before they use or erase it. The search is linear, and the first of several equal records
// wins.
template <class T, class Same>
auto findRecord(std::vector<T>& list, const T& record, Same same) {
    return std::find_if(list.begin(), list.end(), [&](const T& held) { return same(held, record); });
}

}  // namespace

// --- Decorations ---

void PlayerInventory::AddToDecorInventory(const std::string& decorID) {
    // One counter serves all decoration kinds, so the number in a piece id is not a count per
    // kind. With the counter at 0 and three pieces held, the search starts at 3; if that id is
    // taken it uses 4 and saves 5.
    auto& bucket = *DecorationBucketData();
    // The number only grows and is saved, so a piece id never comes back after a removal; a save from
    // before the counter starts past its pieces and skips any id still held.
    std::int64_t number = std::max<std::int64_t>(bucket.CumulativeDecorCount, bucket.decorInventory.size());
    auto taken = [&](const std::string& id) {
        return std::any_of(bucket.decorInventory.begin(), bucket.decorInventory.end(),
                           [&](const Data::DecorData& d) { return d.id == id; });
    };
    while (taken(decorID + std::to_string(number))) ++number;
    // Saved as one past the number used, so the next piece starts beyond it even if this one has
    // been removed by then.
    bucket.CumulativeDecorCount = number + 1;

    Data::DecorData piece;
    piece.id = decorID + std::to_string(number);
    piece.decorID = decorID;
    piece.abilityTimeStamp = 0;
    piece.abilityInUse = false;
    // The inventory comes first because the storage call broadcasts inventory size minus storage
    // size. With 5 owned and 3 stored, this order reports 6 - 4 = 2, the same as before; the
    // reverse would report 5 - 4 = 1 for a moment.
    AddToDecorInventory(piece);
    AddToDecorStorage(piece);
    // Listeners get the decoration's kind, not the id of the new piece.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorGot, decorID);
}

// Changes the owned list without any broadcast. A piece that is already held is left as it was,
// not updated from the argument.
void PlayerInventory::AddToDecorInventory(const Data::DecorData& decorItem) {
    auto& list = DecorationBucketData()->decorInventory;
    if (findRecord(list, decorItem, samePiece) == list.end()) list.push_back(decorItem);
}

// Sends no placed count. When a piece leaves both lists, removing it here first lets the broadcast
// from the storage removal see both changes.
void PlayerInventory::RemoveFromDecorInventory(const Data::DecorData& decorItem) {
    auto& list = DecorationBucketData()->decorInventory;
    if (auto found = findRecord(list, decorItem, samePiece); found != list.end()) list.erase(found);
}

// Storing a piece lowers the placed count by one. The count is broadcast even when the piece was
// already stored, so listeners may get the same number twice.
void PlayerInventory::AddToDecorStorage(const Data::DecorData& decorItem) {
    auto& list = DecorationBucketData()->decorStorage;
    if (findRecord(list, decorItem, samePiece) == list.end()) list.push_back(decorItem);
    BroadcastDecorPlacedCount();
}

// Taking a piece out of storage is what raises the placed count; the slot map is not touched here.
void PlayerInventory::RemoveFromDecorStorage(const Data::DecorData& decorItem) {
    auto& list = DecorationBucketData()->decorStorage;
    if (auto found = findRecord(list, decorItem, samePiece); found != list.end()) list.erase(found);
    BroadcastDecorPlacedCount();
}

// The placed count is derived from the two lists and not from decorPlaced, so it is right only
// while each stored piece is also in the inventory. With 8 owned and 5 stored it sends 3. The
// sizes are cast to int before subtracting, as an unsigned difference could wrap.
void PlayerInventory::BroadcastDecorPlacedCount() {
    const auto placed = static_cast<int>(DecorationBucketData()->decorInventory.size()) -
                        static_cast<int>(DecorationBucketData()->decorStorage.size());
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_PlaceDecor, placed);
}

// Overwrites whatever the slot held. Storage is not changed and nothing is broadcast, so the
// caller has to take the piece out of storage separately.
void PlayerInventory::AddToDecorPlaced(const std::string& slotGUID, const Data::DecorData& decorItem) {
    DecorationBucketData()->decorPlaced[slotGUID] = decorItem;
}

void PlayerInventory::RemoveFromDecorPlaced(const std::string& slotGUID) {
    // The slot keeps its key, with an empty record standing for no decoration.
    DecorationBucketData()->decorPlaced[slotGUID] = Data::DecorData{};
}

// This and the two getters below hand out the live containers. Changes made through them skip the
// duplicate checks and the placed count broadcast, and adding or removing through other methods
// can invalidate iterators and references taken from them.
std::vector<Data::DecorData>& PlayerInventory::GetDecorationInventory() {
    return DecorationBucketData()->decorInventory;
}

std::vector<Data::DecorData>& PlayerInventory::GetDecorationStorage() {
    return DecorationBucketData()->decorStorage;
}

eng::FlatMap<std::string, Data::DecorData>& PlayerInventory::GetDecorationPlaced() {
    return DecorationBucketData()->decorPlaced;
}

// Keeps each slot GUID once, so unlocking the same slot again changes nothing and a single removal
// is enough to lock it.
void PlayerInventory::AddToSlotsUnlocked(const std::string& slotGUID) {
    auto& list = DecorationBucketData()->slotUnlocked;
    if (std::find(list.begin(), list.end(), slotGUID) == list.end()) list.push_back(slotGUID);
}

void PlayerInventory::RemoveFromSlotsUnlocked(const std::string& slotGUID) {
    auto& list = DecorationBucketData()->slotUnlocked;
    if (auto found = std::find(list.begin(), list.end(), slotGUID); found != list.end()) list.erase(found);
}

std::vector<std::string>& PlayerInventory::GetSlotsUnlocked() {
    return DecorationBucketData()->slotUnlocked;
}

// --- Creatures ---

std::int32_t PlayerInventory::GetNewUniqueCreatureID() {
    // Returns the value before the increment: a counter at 7 gives 7 and is left at 8.
    return CreatureBucketData()->CumulativeCreatureCount++;
}

// Tells how far the id counter has run, not how many creatures are held; removing a creature does
// not lower it.
std::int32_t PlayerInventory::GetRecordedCreatureCount() const {
    return CreatureBucketData()->CumulativeCreatureCount;
}

// Works on the end time map, unlike the overload that takes a record and works on the creature
// list. An end time already present for the id is kept; ModifyCreatureEndTimes is the one that
// replaces it.
void PlayerInventory::AddToCreatures(const std::string& creatureID, std::int64_t endTimeStamp) {
    CreatureBucketData()->creatureEndTimes.try_emplace(creatureID, endTimeStamp);
}

void PlayerInventory::ModifyCreatureEndTimes(const std::string& creatureID, std::int64_t endTimeStamp) {
    CreatureBucketData()->creatureEndTimes[creatureID] = endTimeStamp;
}

void PlayerInventory::RemoveFromCreatureEndTimes(const std::string& creatureID) {
    CreatureBucketData()->creatureEndTimes.erase(creatureID);
}

eng::FlatMap<std::string, std::int64_t>& PlayerInventory::GetCreatureEndTimes() {
    return CreatureBucketData()->creatureEndTimes;
}

// An empty result means the creature has no entry at all, which differs from -1, the value that
// marks a creature as leaving.
std::optional<std::int64_t> PlayerInventory::GetCreatureEndTime(const std::string& creatureID) const {
    auto found = CreatureBucketData()->creatureEndTimes.find(creatureID);
    if (found == CreatureBucketData()->creatureEndTimes.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> PlayerInventory::ActiveOrLeavingCreatures() const {
    std::vector<std::string> ids;
    for (const auto& [id, end] : CreatureBucketData()->creatureEndTimes) ids.push_back(id);
    return ids;
}

// An entry is active whenever its end time is not -1. The clock is not consulted, so an end time
// already past still counts as active until someone changes or removes it.
std::vector<std::string> PlayerInventory::ActiveCreatures() const {
    std::vector<std::string> ids;
    for (const auto& [id, end] : CreatureBucketData()->creatureEndTimes)
        if (end != -1) ids.push_back(id);
    return ids;
}

std::vector<std::string> PlayerInventory::LeavingCreatures() const {
    std::vector<std::string> ids;
    for (const auto& [id, end] : CreatureBucketData()->creatureEndTimes)
        if (end == -1) ids.push_back(id);
    return ids;
}

// A record already held under the same GUID is kept unchanged; UpdateCreatureRecord is the way to
// replace it. The goal count is sent in either case, which does no harm because it is counted
// afresh and not incremented.
void PlayerInventory::AddToCreatures(const Data::EntityDataItem& entityDataItem) {
    auto& list = CreatureBucketData()->creatures;
    if (findRecord(list, entityDataItem, sameCreature) == list.end()) list.push_back(entityDataItem);
    CheckCreaturesCount(entityDataItem);
}

// Returns true when a held record matched, even if it was the very object passed in, and false
// with no bucket, no GUID or no match. It never adds a record and sends no goal count.
bool PlayerInventory::UpdateCreatureRecord(const Data::EntityDataItem& entityDataItem) {
    if (CreatureBucketData() == nullptr || !entityDataItem.GUID) return false;
    auto& list = CreatureBucketData()->creatures;
    const auto found = findRecord(list, entityDataItem, sameCreature);
    if (found == list.end()) return false;
    if (&*found != &entityDataItem) *found = entityDataItem;
    return true;
}

// Does the work of UpdateCreatureRecord for many records in one pass over the list. Null entries,
// records without a GUID and unknown ids are skipped silently.
void PlayerInventory::UpdateCreatureRecords(const std::vector<const Data::EntityDataItem*>& entityDataItems) {
    if (CreatureBucketData() == nullptr || entityDataItems.empty()) return;
    auto& list = CreatureBucketData()->creatures;
    // The first record of each id, as the one-at-a-time search finds it, in an open-addressed table of
    // twice the list's size or more: every save makes it, and a node map cost an allocation per record.
    struct Slot {
        std::size_t hash = 0;
        Data::EntityDataItem* held = nullptr;
    };
    // The capacity stays a power of two so that the mask can replace a modulo: 100 records need at
    // least 200 slots and get 256. At most half the slots are filled, which guarantees that every
    // probe reaches an empty one and stops.
    std::size_t capacity = 16;
    while (capacity < 2 * list.size()) capacity *= 2;
    std::vector<Slot> table(capacity);
    const std::size_t mask = capacity - 1;
    const std::hash<std::string_view> hashOf;
    // Returns the slot holding this id, or the empty slot where it would go, so one lookup serves
    // both filling and searching. Hashes are compared before the strings to avoid most string
    // comparisons, and the mask wraps the probe from the last slot to the first.
    const auto slotOf = [&](std::string_view id, std::size_t hash) -> Slot& {
        std::size_t at = hash & mask;
        while (table[at].held != nullptr && (table[at].hash != hash || *table[at].held->GUID != id))
            at = (at + 1) & mask;
        return table[at];
    };
    for (Data::EntityDataItem& held : list) {
        if (!held.GUID) continue;
        const std::size_t hash = hashOf(*held.GUID);
        Slot& slot = slotOf(*held.GUID, hash);
        // An occupied slot means an earlier record has the same GUID; leaving it alone keeps the
        // first one. The pointers stay valid because the list is not resized in this method.
        if (slot.held == nullptr) slot = {hash, &held};
    }
    // Found first, written after: the table views the ids the writes replace.
    std::vector<std::pair<Data::EntityDataItem*, const Data::EntityDataItem*>> writes;
    writes.reserve(entityDataItems.size());
    for (const Data::EntityDataItem* record : entityDataItems) {
        if (record == nullptr || !record->GUID) continue;
        const Slot& found = slotOf(*record->GUID, hashOf(*record->GUID));
        if (found.held != nullptr && found.held != record) writes.emplace_back(found.held, record);
    }
    // Most records are as the last save left them: comparing only reads them, where a copy would write
    // every one of them back.
    for (const auto& [held, record] : writes)
        if (!(*held == *record)) *held = *record;
}

// Counts after the erase, so the goal message carries the number left. Nothing is sent when no
// record matched.
void PlayerInventory::RemoveFromCreatures(const Data::EntityDataItem& entityDataItem) {
    auto& list = CreatureBucketData()->creatures;
    auto found = findRecord(list, entityDataItem, sameCreature);
    if (found == list.end()) return;
    // The record may be the list's own entry, which the erase destroys.
    const Data::EntityDataItem removed = *found;
    list.erase(found);
    CheckCreaturesCount(removed);
}

// Broadcasts the current total for the group the given record belongs to; the record only selects
// the group and need not be in the list. Other types and records without a type send nothing.
void PlayerInventory::CheckCreaturesCount(const Data::EntityDataItem& entityDataItem) {
    using Constants::VerrinConstants;
    const auto& types = VerrinConstants::entityTypes();
    const auto& creatures = CreatureBucketData()->creatures;
    if (!entityDataItem.entityType) return;
    const std::string& type = *entityDataItem.entityType;
    if (type == types.at("TYPE_CATERPILLAR")) {
        const auto count = std::count_if(creatures.begin(), creatures.end(),
                                         [&](const Data::EntityDataItem& c) { return c.entityType == type; });
        MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_NumCaterpillar, static_cast<int>(count));
    } else if (type == types.at("TYPE_BUTTERFLY")) {
        // Gives no size when the record names no species or the species is unknown to the
        // reference data.
        auto sizeOf = [&](const Data::EntityDataItem& record) -> std::optional<std::string> {
            if (!record.speciesIdentifier) return std::nullopt;
            auto species = _reference->GetSpecies(*record.speciesIdentifier);
            if (!species) return std::nullopt;
            return species->size;
        };
        const auto size = sizeOf(entityDataItem);
        // Without this return, an empty size would equal that of every other butterfly whose size
        // cannot be found.
        if (!size) return;
        // The type is tested first, so species are looked up for butterflies only. With two Small
        // and one Large held, a Small record sends 2.
        const auto count = std::count_if(
            creatures.begin(), creatures.end(),
            [&](const Data::EntityDataItem& c) { return c.entityType == type && sizeOf(c) == size; });
        MessageIDs message;
        if (*size == "Small")
            message = MessageIDs::Goal_NumSmallButterfly;
        else if (*size == "Medium")
            message = MessageIDs::Goal_NumMedButterfly;
        else if (*size == "Large")
            message = MessageIDs::Goal_NumLargeButterfly;
        else
            return;
        MessagePost<int>::Instance().Broadcast(message, static_cast<int>(count));
    }
}

std::vector<Data::EntityDataItem>& PlayerInventory::GetCreatures() {
    return CreatureBucketData()->creatures;
}

// --- Storage and visitor ---

StorageDataContainer PlayerInventory::GetStorageInventory() const {
    const auto& bucket = *StorageBucketData();
    StorageDataContainer copy;
    copy.ExpRsrcA = bucket.expRsrcA.value_or(0);
    copy.ExpRsrcB = bucket.expRsrcB.value_or(0);
    copy.ExpRsrcC = bucket.expRsrcC.value_or(0);
    copy.GiftedSlots = bucket.giftedSlots.value_or(0);
    copy.PurchasedSlots = bucket.purchasedSlots.value_or(0);
    copy.StorageItems = bucket.storageItems;
    return copy;
}

// The five numbers are always overwritten, while the items are replaced only if the container has
// a list. An absent list keeps the stored items; an empty one clears them.
void PlayerInventory::SetStorageInventory(const StorageDataContainer& dataContainer) {
    auto& bucket = *StorageBucketData();
    bucket.expRsrcA = dataContainer.ExpRsrcA;
    bucket.expRsrcB = dataContainer.ExpRsrcB;
    bucket.expRsrcC = dataContainer.ExpRsrcC;
    bucket.giftedSlots = dataContainer.GiftedSlots;
    bucket.purchasedSlots = dataContainer.PurchasedSlots;
    if (dataContainer.StorageItems) {
        // Copied first: the container may hold the bucket's own list.
        std::vector<Data::EntityDataItem> items = *dataContainer.StorageItems;
        bucket.storageItems.clear();
        for (auto& item : items) bucket.storageItems.push_back(std::move(item));
    }
}

// Gives an empty string both when there is no user bucket and when no visitor is set, so callers
// cannot tell the two apart.
std::string PlayerInventory::GetVisitingEntityID() const {
    if (!UserBucketData()) return {};
    return UserBucketData()->visitorID.value_or(std::string());
}

// An empty optional clears the visitor. The arrival time is separate and must be set on its own;
// without a user bucket either setter does nothing.
void PlayerInventory::SetVisitingEntityID(const std::optional<std::string>& visitorID) {
    if (UserBucketData()) UserBucketData()->visitorID = visitorID;
}

std::int64_t PlayerInventory::GetVisitingEntityStartTimestamp() const {
    return UserBucketData() ? UserBucketData()->visitorArriveTime : 0;
}

void PlayerInventory::SetVisitingEntityStartTimestamp(std::int64_t timestamp) {
    if (UserBucketData()) UserBucketData()->visitorArriveTime = timestamp;
}

}  // namespace VerrinGamePlatform::Managers
