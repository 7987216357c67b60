#pragma once
// The nectar economy's rules: the shift offers of the nectar-flower table, the split of an amount of
// nectar into clumps and the choice of the pollen slots they lie in, the garden's running nectar total
// against its cap, and the pick-up of clumps by a dragged butterfly or bee-fly.
//
// It saves nothing: each pollen flower rebuilds its share of the total and of the clump lists from its
// own nectar record at load. Flowers and clumps are held by handle, so a freed one is skipped, never
// read. One per game scene, main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/ObjectTable.h"
#include "engine/Objects/Ref.h"
#include "engine/Time/TimeSpan.h"
#include "platform/Data/PollenShiftItem.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/IPollenManager.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class IBuffManager;
class IRoomManager;

class PollenManager : public IPollenManager {
public:
    using GameEntity = Entities::GameEntity;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    enum class ClumpType : std::int32_t {
        NECTAR_CLUMP_TYPE_1 = 1,
        NECTAR_CLUMP_TYPE_2 = 2,
        NECTAR_CLUMP_TYPE_3 = 3,
        NECTAR_CLUMP_TYPE_4 = 4,
        NECTAR_CLUMP_TYPE_5 = 5,
    };

    // A split: clump types with their counts, largest type first; unused types are absent.
    using ClumpMap = std::vector<std::pair<ClumpType, int>>;
    // One place a clump can lie: a slot and a point (the slot's own, or stacked nearer the viewer).
    struct PollenPlace {
        std::string slotID;
        eng::Vector3 position;
    };
    // A map of places: each drawn place with the clump type to put there, in drawing order.
    struct PollenMapEntry {
        PollenPlace place;
        ClumpType type = ClumpType::NECTAR_CLUMP_TYPE_1;
    };
    using PollenMap = std::vector<PollenMapEntry>;
    // The landed clumps of one flower, in landing order.
    struct FlowerClumps {
        eng::ObjectHandle flowerHandle;
        eng::Ref<GameEntity> flower;
        std::vector<eng::Ref<GameEntity>> clumps;
    };

    static constexpr float PICKUP_DISTANCE = 2.0f;

    using Inject =
        eng::Deps<IRoomManager&, EntityManager&, ILocalisationProvider&, Data::Reference&, IBuffManager&>;

    PollenManager();
    PollenManager(const PollenManager&) = delete;
    PollenManager& operator=(const PollenManager&) = delete;

    void Init(IRoomManager& roomManager, EntityManager& entityManager,
              ILocalisationProvider& localisationProvider, Data::Reference& reference,
              IBuffManager& buffManager);

    // ---- Shift offers ----

    // The offer for a shift at a flower level; its name and price are fixed by the first request for the
    // pair, its yields and durations follow the current multipliers.
    Data::PollenShiftItem GetPollenShiftItemForShiftIDFlowerLevel(int shiftID, int flowerLevel);
    int GetCostForShift(int shiftID) const;
    // ceil(m × (yield + 2 × shift × (level − 1))), m the pollen-produced multiplier when asked, else 1.
    int GetPollenProducedForShift(int shiftID, int flowerLevel, bool includeBuff) const;
    // The row's minutes, times the pollen-time multiplier when asked; not rounded.
    eng::TimeSpan GetTimeSpanForShift(int shiftID, bool includeBuff) const;
    std::string GetShiftName(int shiftID) const;
    int GetShiftsCount() const;
    // Appends, for each row unlocked at that level, its short duration text and the shift word.
    void GetUnlocksForLevelUp(int newUserLevel, std::vector<std::string>& unlocksList) const;
    std::vector<int> GetUpgradeCost() const;

    // ---- Total and cap ----

    // "total/cap", grouped in the current culture: "1,250/2,000".
    std::string GetTotalCurrentPollen() const;
    // True when the total plus the yield passes the cap (1000 per active pollen flower); reaching it is
    // allowed.
    bool PollenTotalExceedsMax(int pollenShiftYield) const;
    int TotalCurrentPollen() const { return totalCurrentPollen; }
    int MaxPollen() const;
    // Takes the clump's value off the total, never below 0.
    void RemoveFromPollenTotal(int clumpType);

    // ---- Split and placement ----

    static int ClumpAmount(ClumpType type);
    // Largest types first, a type of 5 or more used only when at least two of it fit.
    ClumpMap CalculatePollenClumpsForNum(int numPollen) const;
    ClumpMap ComputeClumpMap(int numToSpawn, int& clumpsCount) const;
    // Adds stacked places on random slots (with repetition) until there are as many places as clumps.
    void ComputePossibleSlots(int clumpsCount, const std::vector<Data::SlotDataItem>& pollenSlots,
                              std::map<std::string, int>& slotOccupiersCount,
                              std::vector<PollenPlace>& possibleSlots) const;
    // Draws one distinct place per clump, largest type first.
    PollenMap ComputePollenMap(const ClumpMap& split, std::vector<PollenPlace> possibleSlots) const;
    // Places restored nectar on every pollen slot of the room, adding it to the total.
    PollenMap InitialisePollenInRoom(GameEntity& flower, const std::string& roomID, int numToSpawn);
    // Places new nectar on free pollen slots first, adding it to the total.
    PollenMap GeneratePollenInRoom(GameEntity& flower, const std::string& roomID, int numToSpawn);

    // ---- Nectar records ----

    // The nectar the record strings ("room_slot_type") of that room hold. A string of under three parts
    // is a 1-clump of the home room; a type that does not read, or lies outside 1 to 5, counts as 1.
    int SimplifyPollenData(const std::string& roomID, const std::vector<std::string>& nectarRecord) const;
    static int RecordedNectar(const std::string& roomID, const std::vector<std::string>& nectarRecord);
    // The clump type of one record string (1 for a string without a valid type); false when the string
    // names another room.
    static bool ReadNectarRecord(const std::string& roomID, const std::string& record, ClumpType& type,
                                 bool& typeWasValid);
    static std::string NectarRecord(const std::string& roomID, const std::string& slotID, ClumpType type);

    // ---- Clump lists ----

    // The flower's list gets the landed clump (the flower gets a list when it has none).
    void AddPollenToFlower(GameEntity& flower, GameEntity& clump);
    // The clump leaves the flower's list.
    void RemovePollenFromFlower(GameEntity& flower, const GameEntity& clump);
    // The flower's landed clumps; empty when it has none.
    std::vector<eng::Ref<GameEntity>> GetPollenOfFlower(const GameEntity& flower) const;
    const std::vector<FlowerClumps>& PollenFlowerMap() const { return pollenFlowerMap; }

    // ---- Pick-up ----

    void CheckPickupWithEntity(GameEntity& entity) override;
    // The distance in x and y only.
    static bool CanEntityPickupNectar(eng::Vector3 entityPoint, eng::Vector3 nectarPoint,
                                      float collisionDist);

private:
    static std::uint64_t Key(const eng::ObjectHandle& handle) {
        return (static_cast<std::uint64_t>(handle.index) << 32) | handle.generation;
    }
    FlowerClumps& ClumpsOf(GameEntity& flower);
    void EnsureFlowerEntry(GameEntity& flower) { ClumpsOf(flower); }
    // The room's pollen slots, or (none there) the flower's own slot, so the nectar still lands.
    std::vector<Data::SlotDataItem> PollenSlotsFor(GameEntity& flower, const std::string& roomID) const;
    // What a clump gives a butterfly or a bee-fly; false when the entity does not take it.
    bool TakeClump(GameEntity& entity, GameEntity& clump);

    IRoomManager* _roomManager = nullptr;
    EntityManager* _entityManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Data::Reference* _reference = nullptr;
    IBuffManager* _buffmanager = nullptr;

    std::map<std::pair<int, int>, Data::PollenShiftItem> _pollenShiftCache;
    std::vector<ClumpType> clumpTypes;
    std::map<ClumpType, int> clumpAmounts;
    std::vector<FlowerClumps> pollenFlowerMap;
    // Clumps already picked up since the scene was made, by handle.
    std::unordered_set<std::uint64_t> deletedPollen;
    int totalCurrentPollen = 0;
};

}  // namespace VerrinGamePlatform::Managers
