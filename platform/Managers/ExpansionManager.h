#pragma once
// The garden's expansions: closed rooms under filler art that the player opens chop by chop, each chop
// priced in soft currency from the misc list "expansionChopCosts". One record per expansion room is built
// from the map's order markers ("ExpOrderSet_<set>_<order>[_<secondary>]", or a special key such as
// "ExpOrderSet_mission_1"); the chops made are kept per room in the save's "ExpansionData" by the player
// inventory, everything else is rebuilt from the map on each start.
//
// Which expansions may be chopped: (set 1, order 1) from the start, then the next order of a set once one
// opens; the last order of set 1 opens the first order of every other set. Opening an expansion runs its
// room's triggers, hides its fillers and broadcasts OnRoomOpened (45) and OnExpansionOpened (44) with the
// room id, which opens the room in the room manager. Secondary expansions of a (set, order) open with
// their primary, and the chops they are granted are taken off the price index, so they leave the price.
//
// One plain object per game scene, main thread only. It listens to OnCurrencyChanged (9) from
// SortExpansionObjects on, until clean-up or until it goes.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Fwd.h"
#include "platform/Managers/IExpansionManager.h"

namespace VerrinGamePlatform::Managers {

class PlayerInventory;
class RoomManager;

class ExpansionManager : public IExpansionManager {
public:
    // One expansion room, from its order marker.
    class ExpansionDataItem {
    public:
        std::int32_t _set = 0;
        std::int32_t _order = 0;
        std::string _roomID;
        bool _primary = true;
        bool _isOpen = false;
        bool _isSpecial = false;
        std::string _specialKey;
    };

    using Action = eng::Delegate<>;

    // The price past the end of the cost list.
    static constexpr int NoExpansionCost = 1073741823;

    // The rooms and the player inventory both hold this manager, so both are reached at first use; the
    // buffs too, which only the buffed price reads.
    using Inject =
        eng::Deps<eng::Lazy<RoomManager>, eng::Lazy<PlayerInventory>, MiscManager&, eng::Lazy<BuffManager>>;

    ExpansionManager() = default;
    ~ExpansionManager() override;
    ExpansionManager(const ExpansionManager&) = delete;
    ExpansionManager& operator=(const ExpansionManager&) = delete;

    void Init(eng::LazyRef<RoomManager> roomManager, eng::LazyRef<PlayerInventory> playerInventory,
              MiscManager& miscManager, eng::LazyRef<BuffManager> buffManager);
    void ManualStart() {}

    // ---- Loading, in map order ----
    void RegisterExpansionFiller(MapItem& mapItem);
    void AddExpansionOrderMarker(const Data::MapDataItem& mapDataItem);
    // A room may have several triggers; they run in registration order when it opens.
    void AddExpansionTrigger(const std::string& roomID, Action action);
    // Once the map is processed: fillers to the rooms they cover, the records from the markers, the cost
    // list, the first expansion made choppable; then the currency is watched.
    void SortExpansionObjects(bool useFillerBounds, float fillerDistMultiplier);
    // Opens every room the save holds fully chopped, once the game's start has reached its expansions
    // (gameLoadSequence 1 or more). A saved room the map lacks opens nothing and stays in the save.
    void InitialiseExpansions();

    // ---- What the expansion block calls ----
    // Under the block's home room; only a room's first registration stays (false for later ones).
    bool AddExpansionSlotRefreshAction(const Entities::GameEntity& slot, Action refreshAction);
    void RemoveRefreshActionsForExpansion(const std::string& roomID);
    // Records the chops in the save and opens the expansion once it has all its chops.
    void IncrementNumChops(const std::string& roomID, int chops);

    // ---- Queries ----
    // The primary room first.
    std::vector<std::string> GetRoomIDsForExpansionOrderSet(int set, int order) const;
    const ExpansionDataItem* GetOrderForExpansion(const std::string& roomID) const;
    bool GetIsExpansionClosed(const std::string& roomID) const;
    bool GetIsExpansionActive(const std::string& roomID) const;
    // None when the key has no special expansion.
    std::optional<std::vector<ExpansionDataItem>> GetSpecialExpansions(const std::string& specialKey) const;
    // The last of the key, or a default record.
    ExpansionDataItem GetSpecialExpansion(const std::string& specialKey) const;
    std::vector<std::string> GetSpecialExpansionRoomIDs(const std::string& key) const override;
    const std::vector<std::string>& GetOpenRoomIDs() const { return _openRooms; }
    std::vector<std::string> GetClosedRoomIDs() const;
    const std::vector<std::string>& GetActiveRoomIDs() const { return _activeOrderMarkers; }
    // The room's fillers, or null.
    const std::vector<eng::Ref<MapItem>>* GetExpansionFillersForRoomID(const std::string& roomID) const;

    int GetCurrentChopCost(int offset, bool includeBuff) const override {
        return GetCurrentSCChopCost(offset, includeBuff);
    }
    // The cost list's entry at the chops made plus offset, less the secondary expansions' chops; buffed
    // and rounded half to even when includeBuff; NoExpansionCost, with a warning, past the list's end.
    int GetCurrentSCChopCost(int offset, bool includeBuff) const;
    int GetCurrentHCChopCost(int offset, bool includeBuff) const;
    // The unbuffed prices of the chops the room still needs, summed.
    std::int64_t GetSCForRemainingChops(const std::string& roomID) const;
    // The chop tutorial's top-up: a player holding less than the room's remaining chops cost is given
    // their whole sum (without a sound). Answers the SC given, 0 when none was needed.
    std::int64_t TopUpSCForRemainingChops(const std::string& roomID);
    // NoExpansionCost outside the list.
    int GetExpansionCost(int index) const override;
    bool HCChopAvailable() const;
    bool GetCanAffordAExpansionChop() const override;

    // ---- Opening and clean-up ----
    // Nothing for a room without a record or already open. `increment`: opened by chopping.
    void SetExpansionOpen(const std::string& roomID, bool increment);
    void CleanupManager();

    eng::Multicast<const std::string&> OnExpansionCleared;
    // Whether soft currency pays the next chop: on each change of affordability and on every currency
    // change while a chop stays affordable.
    eng::Multicast<bool> OnChopAffordStatusChanged;

private:
    ExpansionDataItem* Find(const std::string& roomID);
    // The player inventory once it holds the save's expansion bucket, else null.
    PlayerInventory* Inventory() const;
    void RunRefreshAction(const std::string& roomID);
    void Activate(const std::string& roomID);
    void RefreshActiveExpansions();
    void SetSecondaryExpansionOpen(const std::string& roomID);
    void RoomOpenedHandler(const std::string& roomID);
    void OnCurrencyChanged(std::string currency, int amount);
    void StopListening();
    std::int64_t SoftCurrency() const;
    std::int64_t HardCurrency() const;

    eng::LazyRef<RoomManager> _roomManager;
    eng::LazyRef<PlayerInventory> _playerInventory;
    MiscManager* _miscManager = nullptr;
    eng::LazyRef<BuffManager> _buffManager;

    std::vector<eng::Ref<MapItem>> _unsortedExpansionFillers;
    std::vector<Data::MapDataItem> _unsortedExpansionOrderMarkers;
    std::unordered_map<std::string, std::vector<Action>> _expansionTriggers;
    std::unordered_map<std::string, std::vector<eng::Ref<MapItem>>> _expansionFillers;
    // By room id; the rooms in marker order beside it, for the queries that list them.
    std::unordered_map<std::string, ExpansionDataItem> _expansionOrderMarkers;
    std::vector<std::string> _markerOrder;
    std::unordered_map<std::string, Action> _expansionRefreshActions;
    std::vector<std::string> _activeOrderMarkers;
    std::vector<std::int32_t> _expansionCosts;
    std::vector<std::string> _openRooms;
    std::vector<std::string> _openPrimaryRooms;
    std::int32_t _secondaryChops = 0;
    std::int32_t _maxSet = 0;
    bool _canAffordExpansion = false;
    bool _listening = false;
};

}  // namespace VerrinGamePlatform::Managers
