#pragma once
// The decoration rules: the decoration records by id, the decoration spots (which are unlocked, the
// price of the next one), placing and taking away decorations, what a decoration's ability answers, the
// book's decoration groups with their claims, and the count of decorations the player has not seen yet.
// The saved state is the player state's (the save's decoration bucket and the book's group claims); this
// manager keeps only the cost list, the record lookup, the groups and the owned count last seen.
//
// The spot prices come from the misc list "decorSlotUnlockCosts": the first spot is free, the n-th
// (n >= 1 spots unlocked already) costs entry n of the list, or its last entry past the end, times the
// spot-cost buff, rounded up. Without a list (missing or empty) no spot is for sale: every price reads
// NoSlotUnlockCost and IsSlotForSale is false, logged once at the start.
//
// A single instance of the game scene; `ManualStart` runs once the player state holds the save, during
// the game manager's start-up, and `CleanupManager` with the scene. A saved piece whose decoration id has
// no record stays in the save untouched (logged at the start) and gets every lookup's fallback. Main
// thread only; the bus broadcasts run their listeners at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "platform/Managers/IDecorationManager.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class AbilityItem;
class DecorData;
class DecorationItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class AbilityManager;
class BuffManager;
class MiscManager;
class PlayerInventory;

class DecorationManager : public IDecorationManager {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using GameEntity = Entities::GameEntity;
    using DecorationPtr = std::shared_ptr<Data::DecorationItem>;
    using AbilityPtr = std::shared_ptr<Data::AbilityItem>;
    // Group id to the group's records in table order; the groups in the order the table first names them.
    using DecorGroups = std::vector<std::pair<std::string, std::vector<DecorationPtr>>>;

    // The misc key of the spot prices.
    static constexpr const char* SlotUnlockCostsKey = "decorSlotUnlockCosts";
    // The price of a spot that is not for sale (no cost list).
    static constexpr int NoSlotUnlockCost = 1073741823;
    static constexpr const char* EarlyAccessRewardID = "DECOR_033A";

    DecorationManager() = default;
    ~DecorationManager() override = default;
    DecorationManager(const DecorationManager&) = delete;
    DecorationManager& operator=(const DecorationManager&) = delete;

    // Without the game's configuration the book counts no decoration attention.
    using Inject = eng::Deps<eng::Optional<Configuration::VGPGameConfiguration>, Data::Reference&, PlayerInventory&,
                             ILocalisationProvider&, BuffManager&, TimeManager&, MiscManager&, AbilityManager&>;
    void Init(Configuration::VGPGameConfiguration* gameConfiguration, Data::Reference& reference,
              PlayerInventory& playerInventory, ILocalisationProvider& localisationProvider,
              BuffManager& buffManager, TimeManager& timeManager, MiscManager& miscManager,
              AbilityManager& abilityManager);

    // Reads the cost list and the records (each once), takes the owned count as seen, builds the groups.
    void ManualStart();
    // Empties the cost list and the records; the groups stay.
    void CleanupManager();

    // ---- Spots ----

    int GetNumSlotsUnlocked() const;
    bool GetIsSlotUnlocked(const std::string& slotGUID) const;
    bool GetIsSlotLocked(const std::string& slotGUID) const { return !GetIsSlotUnlocked(slotGUID); }
    // Whether spots can be bought at all: false without a cost list.
    bool IsSlotForSale() const { return !_decorSlotUnlockCosts.empty(); }
    // The soft-currency price of the spot after numUnlockedAlready unlocked ones (see the header's note).
    int GetDecorSlotUnlockCost(int numUnlockedAlready, bool unbuffed) const;
    int GetUnlockCost(bool unbuffed) const { return GetUnlockCostSC(unbuffed); }
    int GetUnlockCostSC(bool unbuffed) const { return GetDecorSlotUnlockCost(GetNumSlotsUnlocked(), unbuffed); }
    // That price in hard currency by the player's progression, at least the conversion's minimum.
    int GetUnlockCostHC(bool unbuffed) const;
    // Hard-currency unlocking is offered only where the constant allows it (not in this game) and the
    // tutorial step "clearingSpot" is done.
    bool HCUnlockAvailable() const;
    // Adds the spot to the unlocked list, then announces OnDecorSpotUnlocked with its id and
    // Goal_UnlockDecorSlot; a spot unlocked already is logged and nothing is announced. The caller has
    // charged the price.
    void UnlockSlot(const std::string& slotGUID);

    // ---- Placement and lists ----

    // Stores the spot's piece when it holds one (OnDecorStored with its id), then places decor when
    // given (out of storage, OnDecorPlaced with its id): null only takes away, a held spot swaps.
    void PlaceDecorOnSlot(const std::string& slotGUID, const Data::DecorData* decor);
    // The save's piece on the spot, valid until the placed map next changes; null for an empty or unknown
    // spot.
    Data::DecorData* GetDecorOnSlot(const std::string& slotGUID) const;
    std::vector<Data::DecorData> GetPlacedDecorList() const;
    int GetNumberPlacedDecors() const;
    // The stored pieces and the selected spot's piece, stably sorted by decoration id.
    std::vector<Data::DecorData> GetShowingDecorItems(const std::string& selectedSlotGUID) const;
    bool GetIsDecorOwned(const std::string& decorID) const override;
    // Record ids in table order, once each, of which the player owns no piece.
    std::vector<std::string> GetUnOwnedDecorationList() const;
    std::vector<DecorationPtr> GetAllDecorationsOfType(int decorType) const;
    // The first set-perfect-during-event record of the set; null when none.
    DecorationPtr GetTier3DecorForSetID(const std::string& setID) const override;
    std::string GetEarlyAccessReward() const { return EarlyAccessRewardID; }
    bool IsEarlyAccessRewardClaimed() const { return true; }

    // ---- Record texts ----

    // Whether the decoration table has a record of the id.
    bool HasDecorRecord(const std::string& decorID) const { return Record(decorID) != nullptr; }
    // The text of the id; the text of "DECORATION_SPOT" for an empty or unknown id.
    std::string GetDecorNameByID(const std::string& decorID) const;
    // The text of the record's description filled with its set; "DECORATION_PLACE_HERE"'s text for an
    // empty or unknown id.
    std::string GetDecorDescByID(const std::string& decorID) const;
    // One fact per group: the text of the id less its last letter and "_FACT"; empty for an empty id.
    std::string GetDecorFactByID(const std::string& decorID) const;
    // The record's fields; nothing for an empty or unknown id.
    std::optional<std::string> GetDecorScientificNameByID(const std::string& decorID) const;
    std::optional<std::string> GetDecorTypeByID(const std::string& decorID) const;
    std::optional<std::string> GetDecorSetByID(const std::string& decorID) const override;
    std::optional<std::string> GetDecorEffectByID(const std::string& decorID) const;
    std::string GetDecorSpriteNameByID(const std::string& decorID) const;
    eng::Vector2 GetDecorSpriteAnchorByID(const std::string& decorID) const;

    // ---- A decoration's ability (the registry's answers; fallbacks without an ability) ----

    AbilityPtr GetDecorAbilityByID(const std::string& decorID) const;
    std::string GetDecorAbilityNameByID(const std::string& decorID) const;
    std::string GetDecorAbilityDescriptionByID(const std::string& decorID) const;
    std::string GetDecorAbilityShopFullDescriptionByID(const std::string& decorID) const;
    std::string GetDecorAbilityCoolDownByID(const std::string& decorID) const;
    // The ability's level; -1 without an ability or its record.
    int GetDecorAbilityLevelById(const std::string& decorID) const;
    // These take a placed or stored piece (null: none) and look its record up by its decoration id.
    bool GetDecorAbilityShowButtonByID(const Data::DecorData* decor, const GameEntity& hostEnt) const;
    std::string GetDecorAbilityErrorText(const Data::DecorData* decor, const GameEntity& hostEnt) const;
    int GetDecorAbilityCoolDown(const Data::DecorData* decor) const;
    std::int64_t GetDecorAbilityTimeStamp(const Data::DecorData* decor) const;
    // The piece is given, has a record and its ability is not in use.
    bool GetDecorAbilityReadyByID(const Data::DecorData* decor) const;
    // Last use + cooldown - now, in seconds; 0 when the piece or its record is missing.
    std::int64_t GetDecorAbilityTimeLeft(const Data::DecorData* decor) const;

    // ---- Book groups ----

    // The three digits of a decoration id, else the id's first three characters.
    std::string GetGroupIDForDecoration(const std::string& decorID) const;
    // Built on first use and kept.
    const DecorGroups& GetDecorationsGroupByIDPrefix() const;
    // Records the group as claimed unless it has an entry already.
    void ClaimDecorGroupInPedia(const std::string& groupID);
    bool IsDecorGroupPediaClaimed(const std::string& groupID) const;
    // Not claimed, and the player owns a piece of one of the group's records.
    bool IsDecorGroupPediaClaimable(const std::string& groupID) const;
    bool IsAnyDecorInGroupPediaClaimed(const std::string& decorID) const;
    // The first claimable group in group order; false (and groupID untouched) when the book does not
    // count decoration attention or none is claimable.
    bool GetFirstUnclaimedDecorationGroup(std::string& groupID) const;
    // The number of claimable groups; 0 when the book does not count decoration attention.
    int GetUnclaimedDecorationRewardCount() const override;

    // ---- Unseen decorations ----

    // Owned pieces past the count last seen, never below 0.
    int GetUnseenDecorationCount() const;
    // The decoration menu has opened: every owned piece counts as seen.
    void ClearUnseenDecorations();

    // ---- Debug grants (through the player state, each announcing OnDecorGot) ----

    // count pieces, each of a record id drawn uniformly (repeats possible) on the shared generator.
    void GiveRandomDecorations(int count);
    void GiveAllAbilitiesDecorations();
    void GiveAllDecorations();

private:
    // The record of the id; null for an empty or unknown id.
    DecorationPtr Record(const std::string& decorID) const;
    // The record's ability id when it names one (neither empty nor "-").
    std::optional<std::string> AbilityIDOf(const std::string& decorID) const;
    int OwnedCount() const;
    void ReadCosts();
    void ReadRecords();
    void BuildGroups() const;
    // The group's records; null for a group no record has.
    const std::vector<DecorationPtr>* Group(const std::string& groupID) const;
    bool CountsAttention() const;
    // Each saved piece whose decoration id has no record, logged; the pieces stay as they are.
    void LogUnknownPieces() const;

    Configuration::VGPGameConfiguration* _gameConfiguration = nullptr;
    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    BuffManager* _buffManager = nullptr;
    TimeManager* _timeManager = nullptr;
    MiscManager* _miscManager = nullptr;
    AbilityManager* _abilityManager = nullptr;

    std::vector<int> _decorSlotUnlockCosts;
    bool _costsRead = false;
    std::unordered_map<std::string, DecorationPtr> _decorDetails;
    // Built at the first question that needs them (a question may come before the start).
    mutable DecorGroups _decorsGroupedByIDPrefix;
    mutable bool _groupsBuilt = false;
    int _oldDecorationCount = 0;
};

}  // namespace VerrinGamePlatform::Managers
