/*
 * Splits pollen into clumps of fixed value, gives each clump a place in a room and lets creatures
 * eat it; it also builds the shift offers from the reference rows. InitialisePollenInRoom and
 * GeneratePollenInRoom add to totalCurrentPollen, split the amount and return clump types paired
 * with places. Clump entities join their flower's list in pollenFlowerMap through
 * AddPollenToFlower. CheckPickupWithEntity walks those lists and passes clumps within reach to
 * TakeClump, which marks a taken one in deletedPollen. Init supplies the managers that all this
 * relies on, so it comes first.
 */
#include "platform/Managers/PollenManager.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/IRoomManager.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Data::SlotDataItem;
using Data::SlotType;
using Entities::GameEntity;
using Quorrel::Groundwell::Log::CLog;

// The types stand in rising order of value because CalculatePollenClumpsForNum walks them from the
// back to start with the largest. The amounts must match ClumpAmount: the split uses this map,
// while pick-up, saved records and the running total use that method.
PollenManager::PollenManager()
    : clumpTypes{ClumpType::NECTAR_CLUMP_TYPE_1, ClumpType::NECTAR_CLUMP_TYPE_2,
                 ClumpType::NECTAR_CLUMP_TYPE_3, ClumpType::NECTAR_CLUMP_TYPE_4,
                 ClumpType::NECTAR_CLUMP_TYPE_5},
      clumpAmounts{{ClumpType::NECTAR_CLUMP_TYPE_1, 1},
                   {ClumpType::NECTAR_CLUMP_TYPE_2, 5},
                   {ClumpType::NECTAR_CLUMP_TYPE_3, 10},
                   {ClumpType::NECTAR_CLUMP_TYPE_4, 20},
                   {ClumpType::NECTAR_CLUMP_TYPE_5, 50}} {}

// Only addresses are kept, so the passed objects must outlive this manager or be replaced by
// another call.
void PollenManager::Init(IRoomManager& roomManager, EntityManager& entityManager,
                         ILocalisationProvider& localisationProvider, Data::Reference& reference,
                         IBuffManager& buffManager) {
    _roomManager = &roomManager;
    _entityManager = &entityManager;
    _localisationProvider = &localisationProvider;
    _reference = &reference;
    _buffmanager = &buffManager;
}

// ---- Shift offers ----

namespace {

// Shift ids count from 1 and rows from 0: id 1 is row 0, and with 3 rows id 4 gives null. The row
// itself may also be null, so callers test the result in either case. The reference data still
// owns the row.
const Data::NectarFlowerItem* ShiftRow(const Data::Reference* reference, int shiftID) {
    if (reference == nullptr || shiftID < 1 || shiftID > static_cast<int>(reference->NectarFlowerData.size()))
        return nullptr;
    return reference->NectarFlowerData[static_cast<std::size_t>(shiftID - 1)].get();
}

}  // namespace

Data::PollenShiftItem PollenManager::GetPollenShiftItemForShiftIDFlowerLevel(int shiftID, int flowerLevel) {
    const auto key = std::make_pair(shiftID, flowerLevel);
    Data::PollenShiftItem item;
    // The cache spares only the lookup of the id, cost and name. Everything that depends on a buff
    // is worked out again below on each call, since the multipliers may have changed in the
    // meantime.
    if (auto cached = _pollenShiftCache.find(key); cached != _pollenShiftCache.end()) {
        item = cached->second;
    } else {
        item.shiftID = shiftID;
        item.cost = GetCostForShift(shiftID);
        item.shiftName = GetShiftName(shiftID);
    }
    item.yield = GetPollenProducedForShift(shiftID, flowerLevel, false);
    item.buffedYield = GetPollenProducedForShift(shiftID, flowerLevel, true);
    item.timeSpan = GetTimeSpanForShift(shiftID, false);
    item.buffedTimeSpan = GetTimeSpanForShift(shiftID, true);
    _pollenShiftCache[key] = item;
    return item;
}

int PollenManager::GetCostForShift(int shiftID) const {
    const auto* row = ShiftRow(_reference, shiftID);
    // An unknown shift costs 0, so a cost of 0 alone does not prove that the shift exists.
    return row != nullptr ? row->cost : 0;
}

int PollenManager::GetPollenProducedForShift(int shiftID, int flowerLevel, bool includeBuff) const {
    const auto* row = ShiftRow(_reference, shiftID);
    if (row == nullptr) return 0;
    const float m =
        includeBuff && _buffmanager != nullptr ? _buffmanager->GetMultiplierPollenProduced() : 1.0f;
    // Each flower level above the first adds twice the shift id. A base of 10 for shift 3 at level
    // 4 gives 10 + 2 * 3 * 3 = 28. The buff applies to that whole sum and the result is rounded
    // up: 28 * 1.1 = 30.8 becomes 31.
    const int sum = row->yeild + 2 * shiftID * (flowerLevel - 1);
    return static_cast<int>(std::ceil(m * static_cast<float>(sum)));
}

eng::TimeSpan PollenManager::GetTimeSpanForShift(int shiftID, bool includeBuff) const {
    const auto* row = ShiftRow(_reference, shiftID);
    if (row == nullptr) return {};
    // Without a buff manager, or when the plain time is asked for, the factor is 1. The row's time
    // is in minutes, so 30 with a multiplier of 0.5 gives a quarter of an hour.
    const float m = includeBuff && _buffmanager != nullptr ? _buffmanager->GetMultiplierPollenTime() : 1.0f;
    return eng::TimeSpan::FromMinutes(static_cast<double>(m * row->time));
}

std::string PollenManager::GetShiftName(int shiftID) const {
    if (_localisationProvider == nullptr) return {};
    // The id goes into the text key as it is: shift 2 asks for "POLLEN_SHIFT_2_NAME".
    return _localisationProvider->GetString("POLLEN_SHIFT_" + std::to_string(shiftID) + "_NAME");
}

int PollenManager::GetShiftsCount() const {
    return _reference != nullptr ? static_cast<int>(_reference->NectarFlowerData.size()) : 0;
}

void PollenManager::GetUnlocksForLevelUp(int newUserLevel, std::vector<std::string>& unlocksList) const {
    if (_reference == nullptr || _localisationProvider == nullptr) return;
    for (const auto& row : _reference->NectarFlowerData) {
        // Only shifts that open at exactly this level are listed, so a jump over several levels
        // needs one call for each. Entries are appended, and what the caller already had in the
        // list stays.
        if (row == nullptr || row->unlock != newUserLevel) continue;
        unlocksList.push_back(_localisationProvider->TimeSpanToLocalisedShortString(
                                  eng::TimeSpan::FromMinutes(static_cast<double>(row->time)), true) +
                              " " + _localisationProvider->GetString("POLLEN_SHIFT"));
    }
}

std::vector<int> PollenManager::GetUpgradeCost() const {
    std::vector<int> costs;
    if (_reference == nullptr) return costs;
    // A null row still gets a 0, so the position in the list keeps matching the shift: entry 0
    // belongs to shift 1.
    for (const auto& row : _reference->NectarFlowerData)
        costs.push_back(row != nullptr ? row->upgradeCost : 0);
    return costs;
}

// ---- Total and cap ----

int PollenManager::MaxPollen() const {
    if (_entityManager == nullptr) return 0;
    const auto flowers =
        _entityManager->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_POLLENFLOWER"), true);
    // The cap grows with the number of pollen flowers found. With none it is 0, and
    // PollenTotalExceedsMax then answers true for any yield that brings the total above 0.
    return static_cast<int>(flowers.size()) * VerrinConstants::maxPollenPerFlower;
}

std::string PollenManager::GetTotalCurrentPollen() const {
    return eng::format("{0:n0}", totalCurrentPollen) + "/" + eng::format("{0:n0}", MaxPollen());
}

bool PollenManager::PollenTotalExceedsMax(int pollenShiftYield) const {
    // The sum is made in 64 bits so that it can't wrap. Filling the cap exactly is allowed: with a
    // cap of 100 and 90 held, a yield of 10 passes and 11 exceeds.
    return static_cast<std::int64_t>(totalCurrentPollen) + pollenShiftYield > MaxPollen();
}

void PollenManager::RemoveFromPollenTotal(int clumpType) {
    // The number is checked before it is cast, and one outside 1 to 5, such as 0 or 6, counts as a
    // single pollen.
    const int value = clumpType >= 1 && clumpType <= 5 ? ClumpAmount(static_cast<ClumpType>(clumpType)) : 1;
    // The total stops at 0: a clump worth 10 taken from a total of 7 leaves 0, not -3.
    totalCurrentPollen = std::max(0, totalCurrentPollen - value);
}

// ---- Split and placement ----

int PollenManager::ClumpAmount(ClumpType type) {
    switch (type) {
        case ClumpType::NECTAR_CLUMP_TYPE_1:
            return 1;
        case ClumpType::NECTAR_CLUMP_TYPE_2:
            return 5;
        case ClumpType::NECTAR_CLUMP_TYPE_3:
            return 10;
        case ClumpType::NECTAR_CLUMP_TYPE_4:
            return 20;
        case ClumpType::NECTAR_CLUMP_TYPE_5:
            return 50;
    }
    // A type cast from a number with no case above ends here and counts as the smallest clump.
    return 1;
}

// Works from the largest clump value down and carries the rest on to the next one. Value 1 takes
// whatever is left, so the clumps add up to the full amount. A result of zero clumps comes only
// from an amount below 1.
PollenManager::ClumpMap PollenManager::CalculatePollenClumpsForNum(int numPollen) const {
    ClumpMap split;
    for (auto it = clumpTypes.rbegin(); it != clumpTypes.rend(); ++it) {
        const int value = clumpAmounts.at(*it);
        const int count =
            static_cast<int>(std::floor(static_cast<float>(numPollen) / static_cast<float>(value)));
        // A value above 1 is used only when it fits at least twice. For 75, a single 50 is passed
        // over, 20 goes in three times and leaves 15, a single 10 is passed over, and 5 goes in
        // three times.
        if (count >= 1 && numPollen != 0 && (value <= 1 || count >= 2)) {
            split.emplace_back(*it, count);
            numPollen -= value * count;
        }
    }
    return split;
}

PollenManager::ClumpMap PollenManager::ComputeClumpMap(int numToSpawn, int& clumpsCount) const {
    ClumpMap split = CalculatePollenClumpsForNum(numToSpawn);
    clumpsCount = 0;
    // This counts clumps, not pollen: 75 splits into 3 + 3 clumps, so 6 places are needed.
    for (const auto& [type, count] : split) clumpsCount += count;
    return split;
}

// Tops up the places to clumpsCount by reusing slots at random. Places already in the list stay,
// and nothing is added if there are enough.
void PollenManager::ComputePossibleSlots(int clumpsCount, const std::vector<SlotDataItem>& pollenSlots,
                                         std::map<std::string, int>& slotOccupiersCount,
                                         std::vector<PollenPlace>& possibleSlots) const {
    // Without slots the loop below could never reach its count, and the random draw would have
    // nothing to choose from.
    if (pollenSlots.empty()) return;
    while (static_cast<int>(possibleSlots.size()) < clumpsCount) {
        const auto& slot = pollenSlots[static_cast<std::size_t>(
            eng::Rng::shared().range(0, static_cast<int>(pollenSlots.size())))];
        // The count is how many clumps the slot already holds, and each new one goes that far back
        // in z. A slot that starts at 1 gets its extra clumps at -1, then -2, so they don't lie at
        // the same point. A slot missing from the map starts at 0.
        int& count = slotOccupiersCount[slot._slotID];
        possibleSlots.push_back(
            {slot._slotID, slot._position + eng::Vector3{0.0f, 0.0f, -static_cast<float>(count)}});
        count += 1;
    }
}

// The places are taken by value because each is removed from this copy once used, so no entry
// serves two clumps. If there are fewer places than clumps, the rest are left out of the map.
PollenManager::PollenMap PollenManager::ComputePollenMap(const ClumpMap& split,
                                                         std::vector<PollenPlace> possibleSlots) const {
    PollenMap map;
    for (const auto& [type, count] : split) {
        for (int i = 0; i < count && !possibleSlots.empty(); ++i) {
            const auto index =
                static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(possibleSlots.size())));
            map.push_back({possibleSlots[index], type});
            possibleSlots.erase(possibleSlots.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return map;
}

// The result always has at least one slot, which is what lets ComputePossibleSlots find a place
// for every clump.
std::vector<SlotDataItem> PollenManager::PollenSlotsFor(GameEntity& flower, const std::string& roomID) const {
    std::vector<SlotDataItem> slots;
    if (_roomManager != nullptr)
        slots = _roomManager->GetSlotsOfTypeFromRoomID(roomID, SlotType::pollen, false);
    if (!slots.empty()) return slots;
    // A room without pollen slots: the nectar lies at the flower's own slot (or where the flower stands),
    // so a harvest never loses it.
    SlotDataItem own = _roomManager != nullptr ? flower.GetSlotDataItem() : SlotDataItem();
    if (own._slotID.empty()) {
        own = SlotDataItem();
        own._position = flower.sceneObject().transform().localPosition();
        own._roomID = roomID;
    }
    CLog::Log("[PollenManager] The room " + roomID + " has no pollen slots: its nectar lies at the flower");
    slots.push_back(own);
    return slots;
}

PollenManager::PollenMap PollenManager::InitialisePollenInRoom(GameEntity& flower, const std::string& roomID,
                                                               int numToSpawn) {
    if (numToSpawn == 0) return {};
    // The whole amount is counted at once, before any clump is placed. The cap is not applied
    // here; PollenTotalExceedsMax is the separate test for it.
    totalCurrentPollen += numToSpawn;
    int clumpsCount = 0;
    const ClumpMap split = ComputeClumpMap(numToSpawn, clumpsCount);
    const auto pollenSlots = PollenSlotsFor(flower, roomID);
    std::vector<PollenPlace> possibleSlots;
    // Each slot is offered once at its own position, without asking whether it is occupied.
    // GeneratePollenInRoom differs in that it does ask.
    for (const auto& slot : pollenSlots) possibleSlots.push_back({slot._slotID, slot._position});
    if (static_cast<int>(possibleSlots.size()) < clumpsCount) {
        std::map<std::string, int> slotOccupiersCount;
        // Each slot has one place in the list already, so its count starts at 1 and the next clump
        // goes one step behind. With 2 slots and 5 clumps, two places lie at the front and three
        // more are drawn behind them.
        for (const auto& slot : pollenSlots) slotOccupiersCount[slot._slotID] = 1;
        ComputePossibleSlots(clumpsCount, pollenSlots, slotOccupiersCount, possibleSlots);
    }
    PollenMap map = ComputePollenMap(split, std::move(possibleSlots));
    EnsureFlowerEntry(flower);
    return map;
}

PollenManager::PollenMap PollenManager::GeneratePollenInRoom(GameEntity& flower, const std::string& roomID,
                                                             int numToSpawn) {
    if (numToSpawn == 0) return {};
    totalCurrentPollen += numToSpawn;
    int clumpsCount = 0;
    const ClumpMap split = ComputeClumpMap(numToSpawn, clumpsCount);
    const auto pollenSlots = PollenSlotsFor(flower, roomID);
    std::vector<SlotDataItem> occupied;
    std::vector<SlotDataItem> free;
    // Free slots are all offered first. Occupied ones come in only when there are more clumps than
    // free slots.
    for (const auto& slot : pollenSlots) (slot.Occupied() ? occupied : free).push_back(slot);
    std::vector<PollenPlace> possibleSlots;
    for (const auto& slot : free) possibleSlots.push_back({slot._slotID, slot._position});
    if (static_cast<int>(possibleSlots.size()) < clumpsCount) {
        std::map<std::string, int> slotOccupiersCount;
        for (const auto& slot : free) slotOccupiersCount[slot._slotID] = 1;
        // Each occupied slot is used at most once here, in random order, before any slot is used
        // twice.
        while (!occupied.empty() && static_cast<int>(possibleSlots.size()) < clumpsCount) {
            const auto index =
                static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(occupied.size())));
            const SlotDataItem& slot = occupied[index];
            const int k = static_cast<int>(slot._occupiers != nullptr ? slot._occupiers->size() : 0);
            // With 2 occupiers the new clump goes to depth -2 and the count becomes 3, so a later
            // clump in the same slot lands at -3.
            slotOccupiersCount[slot._slotID] = k + 1;
            possibleSlots.push_back(
                {slot._slotID, slot._position + eng::Vector3{0.0f, 0.0f, -static_cast<float>(k)}});
            // The erase comes last because slot refers into this list and would no longer be valid
            // afterwards.
            occupied.erase(occupied.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // If places are still short, free and occupied slots alike are reused, going on from the
        // counts gathered above. If there are enough, this adds nothing.
        ComputePossibleSlots(clumpsCount, pollenSlots, slotOccupiersCount, possibleSlots);
    }
    PollenMap map = ComputePollenMap(split, std::move(possibleSlots));
    EnsureFlowerEntry(flower);
    return map;
}

// ---- Nectar records ----

bool PollenManager::ReadNectarRecord(const std::string& roomID, const std::string& record, ClumpType& type,
                                     bool& typeWasValid) {
    // The defaults are set before any test, so a result of true with typeWasValid false means that
    // the record belongs to the room but counts as the smallest clump.
    type = ClumpType::NECTAR_CLUMP_TYPE_1;
    typeWasValid = false;
    const auto parts = eng::split(record, "_");
    // Too short to name its room: a 1-clump of the home room, so the record still gives its nectar.
    if (parts.size() < 3) return true;
    // The room is the record's start, read whole: a room id with a '_' of its own still finds its records.
    const std::string prefix = roomID + "_";
    if (!record.starts_with(prefix)) return false;
    // What follows the room is the slot and then the type. For room "room_2", the record
    // "room_2_slotA_3" leaves "slotA" and "3", which is read as type 3. A type that is missing,
    // not a number or outside 1 to 5 keeps the default.
    const auto rest = eng::split(std::string_view(record).substr(prefix.size()), "_");
    if (const auto parsed = rest.size() > 1 ? eng::tryParseInt(rest[1]) : std::nullopt;
        parsed && *parsed >= 1 && *parsed <= 5) {
        type = static_cast<ClumpType>(*parsed);
        typeWasValid = true;
    }
    return true;
}

int PollenManager::SimplifyPollenData(const std::string& roomID,
                                      const std::vector<std::string>& nectarRecord) const {
    return RecordedNectar(roomID, nectarRecord);
}

// Adds up the clump values of this room's records and skips those of other rooms. Clumps worth 5
// and 50 and one record without a usable type come to 56.
int PollenManager::RecordedNectar(const std::string& roomID, const std::vector<std::string>& nectarRecord) {
    std::int64_t total = 0;
    for (const auto& record : nectarRecord) {
        ClumpType type{};
        bool valid = false;
        if (!ReadNectarRecord(roomID, record, type, valid)) continue;
        if (!valid)
            CLog::LogWarning("[PollenManager] The nectar record '" + record +
                             "' names no clump type: it counts as 1");
        total += ClumpAmount(type);
    }
    // The 64-bit total is capped so that it fits an int however long the list of records is.
    return static_cast<int>(std::min<std::int64_t>(total, 1'000'000'000));
}

// Writes the form that ReadNectarRecord takes apart, so the order of the parts and the separator
// must change in both together.
std::string PollenManager::NectarRecord(const std::string& roomID, const std::string& slotID,
                                        ClumpType type) {
    return roomID + "_" + slotID + "_" + std::to_string(static_cast<int>(type));
}

// ---- Clump lists ----

PollenManager::FlowerClumps& PollenManager::ClumpsOf(GameEntity& flower) {
    // Flowers are matched by handle, and a flower without an entry gets an empty one at the end.
    // Adding an entry can move the others, so the returned reference should be used at once and
    // not kept.
    const auto handle = flower.handle();
    for (auto& entry : pollenFlowerMap)
        if (entry.flowerHandle == handle) return entry;
    pollenFlowerMap.push_back({handle, eng::Ref<GameEntity>(flower), {}});
    return pollenFlowerMap.back();
}

void PollenManager::AddPollenToFlower(GameEntity& flower, GameEntity& clump) {
    // Nothing checks whether the clump is already listed, so each clump should be added once.
    ClumpsOf(flower).clumps.emplace_back(clump);
}

void PollenManager::RemovePollenFromFlower(GameEntity& flower, const GameEntity& clump) {
    const auto handle = flower.handle();
    const auto clumpHandle = clump.handle();
    for (auto& entry : pollenFlowerMap) {
        if (!(entry.flowerHandle == handle)) continue;
        auto& clumps = entry.clumps;
        const auto found = std::find_if(clumps.begin(), clumps.end(), [&](const eng::Ref<GameEntity>& ref) {
            // A listed reference may no longer lead to an entity, so it is tested before its
            // handle is read.
            const GameEntity* held = ref.get();
            return held != nullptr && held->handle() == clumpHandle;
        });
        // The flower's entry stays even when its last clump goes. An unknown flower or clump
        // changes nothing.
        if (found != clumps.end()) clumps.erase(found);
        return;
    }
}

// The list is returned as a copy, so a caller can go through it while clumps are being removed
// from the flower. A flower without an entry gives an empty list.
std::vector<eng::Ref<PollenManager::GameEntity>> PollenManager::GetPollenOfFlower(
    const GameEntity& flower) const {
    const auto handle = flower.handle();
    for (const auto& entry : pollenFlowerMap)
        if (entry.flowerHandle == handle) return entry.clumps;
    return {};
}

// ---- Pick-up ----

bool PollenManager::CanEntityPickupNectar(eng::Vector3 entityPoint, eng::Vector3 nectarPoint,
                                          float collisionDist) {
    // Depth is left out on purpose of reach: clumps that share a slot differ in z, and each of
    // them counts as equally near. The limit itself is within reach, so offsets of 3 and 4 pass
    // with a distance of 5.
    const float dx = entityPoint.x - nectarPoint.x;
    const float dy = entityPoint.y - nectarPoint.y;
    return std::sqrt(dx * dx + dy * dy) <= collisionDist;
}

// True means that the clump was taken and its death started. False leaves the clump in place for
// another creature.
bool PollenManager::TakeClump(GameEntity& entity, GameEntity& clump) {
    if (_reference == nullptr) return false;
    static const std::string& beeFly = VerrinConstants::entityTypes().at("TYPE_BEEFLY");
    // For a clump, storedNectarTarget holds its type number. It is clamped before the cast, so 0
    // is read as type 1 and 9 as type 5.
    const int value = ClumpAmount(static_cast<ClumpType>(std::clamp(clump.storedNectarTarget, 1, 5)));
    int stored = entity.storedNectarTarget;
    if (entity.data.entityType == beeFly) {
        std::vector<int> targets;
        try {
            targets = _reference->GetNectarTargetForEntity(entity.data, stored);
        } catch (const std::out_of_range&) {
            // A stage the table lacks (an empty download) has no target: the bee-fly, which logs it, eats none.
            return false;
        }
        // A bee-fly eats towards its first target only and leaves the clump alone once it has
        // reached it.
        if (targets.empty() || entity.data.currNectar >= targets.front()) return false;
        // Marked before the creature is told of the nectar, so a pick-up check started from inside
        // those calls skips this clump.
        deletedPollen.insert(Key(clump.handle()));
        const int target = targets.front();
        // The bee-fly takes no more than it lacks: with a target of 12, 8 already eaten and a
        // clump worth 10, it gets 4, and the other 6 are passed to StartDeath.
        const int give = std::min(value, target - entity.data.currNectar);
        entity.NectarCollected(give, target);
        entity.NotifyNectarUpdated();
        clump.StartDeath(&entity, value - give);
        return true;
    }
    // A creature at its highest level takes nothing; it only shows that it is full, and the clump
    // stays.
    if (entity.data.currLevel >= entity.GetMaxLevel()) {
        entity.ShowFullFeedback();
        return false;
    }
    deletedPollen.insert(Key(clump.handle()));
    int remaining = value;
    for (const int target : _reference->GetNectarTargetForEntity(entity.data, stored)) {
        // One clump can fill several targets in turn. A clump worth 20, with 5 eaten and a first
        // target of 15, gives 10 and carries 10 on to the next, measured against currNectar as it
        // then stands. A target already passed gets 0 instead of a negative amount.
        const int give = std::max(0, std::min(remaining, target - entity.data.currNectar));
        entity.NectarCollected(give, target);
        entity.NotifyNectarUpdated();
        remaining -= give;
        if (remaining == 0) break;
    }
    clump.StartDeath(&entity, remaining);
    return true;
}

void PollenManager::CheckPickupWithEntity(GameEntity& entity) {
    if (pollenFlowerMap.empty()) return;
    static const std::string& visitor = VerrinConstants::entityTypes().at("TYPE_BUTTERFLYVISITOR");
    static const std::string& butterfly = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    static const std::string& beeFly = VerrinConstants::entityTypes().at("TYPE_BEEFLY");
    const auto& type = entity.data.entityType;
    // An unset type is ruled out before it is read. Only butterflies and bee-flies go on to pick
    // up nectar.
    if (!type || *type == visitor || (*type != butterfly && *type != beeFly)) return;
    // Both in world space: the creature and the clumps may hang under different layers of the map.
    const eng::Vector3 p = entity.sceneObject().transform().position();

    // By index: a taken clump leaves its flower's list (and left-over nectar may add a flower's entry)
    // from inside the loop.
    for (std::size_t f = 0; f < pollenFlowerMap.size(); ++f) {
        // The size is read again on each pass because the list can change. A refused clump lets
        // the search go on to the next one; a taken clump ends it for this flower, and the
        // remaining flowers are still tried.
        for (std::size_t c = 0; c < pollenFlowerMap[f].clumps.size(); ++c) {
            GameEntity* clump = pollenFlowerMap[f].clumps[c].get();
            // A clump already taken can still be in the list, and the mark keeps it from being
            // eaten twice.
            if (clump == nullptr || deletedPollen.contains(Key(clump->handle()))) continue;
            if (!CanEntityPickupNectar(p, clump->sceneObject().transform().position(), PICKUP_DISTANCE))
                continue;
            // One clump per flower and call: taking it changes the flower's list.
            if (TakeClump(entity, *clump)) break;
        }
    }
}

}  // namespace VerrinGamePlatform::Managers
