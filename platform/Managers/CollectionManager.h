#pragma once
// The rule holder of the player's collection: which species are discovered, which sets are available,
// completed, perfected or fully fused, which set rewards may be claimed and how a claim is recorded, how
// far a species' book entry has come; the flag words missions ask of butterflies; and which summon
// flowers exist for the player now, for the placement menu and for the frog's, bee-fly's and forest's
// drops. It keeps no saved state: every answer comes from the save through the player inventory, the
// static tables and the score. It announces sets that become available in play.
//
// A single instance of the game scene. Its collaborators ask it back (the database, the inventory and
// the registry all hold the collection manager), so the container makes it bare and its `Wiring`, made
// right after the container is built, hands it the collaborators. Main thread only.
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform/Enumerations/PediaBookSection.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/SocialPointsManager.h"

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}

namespace VerrinGamePlatform::Configuration {
class PediaSettings;
class VGPGameConfiguration;
}  // namespace VerrinGamePlatform::Configuration

namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
class SetDetailsItem;
class SpeciesItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Utilities {
class WeightTable;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class ICreatureManager;
class IDecorationManager;
class IMiniEventManager;
class IMissionManager;
class ISetUnlockedPanel;
class IStoredEntities;
class MiscManager;
class PlayerInventory;

// The stages of a species' book entry and their states.
enum class PediaUnlockLevels { coreEntity = 0, caterpillar = 1, scienceName = 2, pupa = 3, fact = 4, badgeAbility = 5 };
enum class PediaClaimableStates { locked = 0, claimable = 1, claimed = 2 };

class CollectionManager : public ICollectionManager {
public:
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using SpeciesList = std::vector<std::shared_ptr<Data::SpeciesItem>>;
    using EntityList = std::vector<Entities::GameEntity*>;

    using PediaBookSection = Enumerations::PediaBookSection;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;

    // Hands the manager its collaborators once every one of them is made. The stored-creature queries,
    // the mini-event rules, the set-unlocked notice and the missions come with later parts of the game;
    // without them nothing is stored, no mini event runs, no notice is shown and no butterfly is away.
    // The special creatures, the decorations and the book's settings feed the attention counts; without
    // one its section counts 0.
    class Wiring {
    public:
        using Inject = eng::Deps<CollectionManager&, PlayerInventory&, Data::Reference&, MiscManager&,
                                 EntityManager&, AnalyticsManager&, eng::Optional<IMiniEventManager>,
                                 eng::Optional<IStoredEntities>, eng::Optional<ISetUnlockedPanel>,
                                 eng::Optional<IMissionManager>, eng::Optional<ICreatureManager>,
                                 eng::Optional<IDecorationManager>, eng::Optional<VGPGameConfiguration>,
                                 eng::Lazy<SocialPointsManager>>;
        void Init(CollectionManager& manager, PlayerInventory& playerInventory, Data::Reference& reference,
                  MiscManager& miscManager, EntityManager& entityManager, AnalyticsManager& analyticsManager,
                  IMiniEventManager* miniEventManager, IStoredEntities* storedEntities,
                  ISetUnlockedPanel* setUnlockedPanel, IMissionManager* missionManager,
                  ICreatureManager* creatureManager, IDecorationManager* decorationManager,
                  const VGPGameConfiguration* configuration,
                  eng::LazyRef<SocialPointsManager> socialPointsManager = {});
    };

    void Init(PlayerInventory& playerInventory, Data::Reference& reference, MiscManager& miscManager,
              EntityManager& entityManager, AnalyticsManager& analyticsManager,
              IMiniEventManager* miniEventManager, IStoredEntities* storedEntities,
              ISetUnlockedPanel* setUnlockedPanel, IMissionManager* missionManager);

    // The social levels that open the locked social species; without them none is open.
    void SetSocialPointsManager(eng::LazyRef<SocialPointsManager> socialPointsManager) {
        _socialPointsManager = std::move(socialPointsManager);
    }

    // Once the save is in place: records which sets are available now (silently) and from then on
    // announces each set that becomes available as the score changes, and refreshes a species' badge
    // when a social level unlocks it.
    void SetupSetTracking();
    void CheckIfNewSetsAreUnlocked(std::int32_t newPlayerScore);

    // ---- Sets ----
    bool IsSetAvailable(const std::string& setID) const override;
    bool IsSetAnnounceable(const std::string& setID) const;
    bool IsSetCompleted(const std::string& setID) const override;
    bool IsSetPerfected(const std::string& setID) const override;
    bool IsSetFullyFused(const std::string& setID) const;
    bool IsPartiallyDiscoveredSet(const std::string& setID) const;
    bool GetIsSetNearingCompletion(const std::string& setID) const override;
    bool AreAnySpeciesInSetOwned(const std::string& setID) const override;
    bool AreAnySpeciesInSetMatured(const std::string& setID) const;

    // ---- Set rewards ----
    // Each grants the set's reward once and records the claim; a claim already recorded is refused with
    // a warning, so a second tap pays nothing. False when refused.
    bool ClaimSetCompleteReward(const std::string& setID);
    bool ClaimSetMaxReward(const std::string& setID);
    bool ClaimSetSpecialReward(const std::string& setID);
    bool ClaimSetMiniEventReward(const std::string& setID);
    bool IsSetCompleteRewardClaimed(const std::string& setID) const;
    bool IsSetMaxRewardClaimed(const std::string& setID) const;
    bool IsSetSpecialRewardClaimed(const std::string& setID) const;
    bool IsSetMiniEventRewardClaimed(const std::string& setID) const;
    bool IsSetCompletedButUnclaimed(const std::string& setID) const;
    bool IsSetPerfectedButUnclaimed(const std::string& setID) const;
    bool IsSetPerfectedButSpecialRewardUnclaimed(const std::string& setID) const;
    bool IsSetCompletedOrPerfectedButUnclaimed(const std::string& setID) const;
    bool GetIsClaimedForRegionAndRewardLevel(const std::string& setID, int rewardLevel) const;

    // ---- Species ----
    bool IsSpeciesDiscovered(const std::string& speciesID) const override;
    bool IsSpeciesAlreadySummoned(const std::string& speciesID) const;
    bool IsSpeciesFullyFused(const std::string& speciesID) const;
    bool IsSpeciesUnlocked(const std::string& speciesID) const;
    bool IsSpeciesUnlocked(const Data::SpeciesItem& species) const;
    bool IsSpeciesLockedSocialType(const std::string& speciesID) const;
    // A locked social species the social level has reached.
    bool IsSpeciesSocialUnlocked(const std::string& speciesID) const;
    // ...whose book entry was never viewed.
    bool IsSocialSpeciesNewlyUnlocked(const std::string& speciesID) const;
    SpeciesList GetAvailableSpecies() const;
    // Species ids with no book entry (in table order), then those whose entry says none has emerged yet
    // (in book order), each once. An entry without a matured count is in neither part.
    std::vector<std::string> GetUnMaturedSpeciesIDList() const;
    bool DoesSpeciesExistInForestOrStorage(const std::string& speciesID) const override;
    // The species of the list, in its order, that the player holds fewer than a full butterfly's worth
    // of (a butterfly counts its fuse level plus one, an egg, caterpillar or pupa one).
    SpeciesList GetUndercollectedSpeciesInList(const SpeciesList& testList) const;
    int GetHighestLevelOwnedSpeciesByID(const std::string& speciesID) const override;
    int GetHighestLevelOwnedCreatureByType(const std::string& creatureType) const;

    // ---- Book stages ----
    PediaClaimableStates GetEntityPediaUnlockedState(const std::string& speciesID, PediaUnlockLevels level) const;
    int GetPediaClaimableStageForSpeciesID(const std::string& speciesID) const override;
    int GetPediaClaimedStageForSpeciesID(const std::string& speciesID) const override;

    // ---- Book attention counts (CollectionManagerAttention.cpp) ----
    // What the book and its button show: things to claim or look at, per set, species, goal and section.
    // The counts are kept in caches filled by the first full count; after it, each entry's refresh and
    // each decrement keeps them current by the difference.
    void SetAttentionSources(ICreatureManager* creatureManager, IDecorationManager* decorationManager,
                             const VGPGameConfiguration* configuration);
    // Subscribers redraw their badges.
    eng::Multicast<> OnMenuBookAttentionBadgesUpdate;
    void UpdateMenuBookAttentionBadges() override;
    // Each refresh stores the entry's new count and adds the difference to the sets cache.
    int RefreshAttentionBadgeCountForSetsID(const std::string& setID) override;
    int RefreshAttentionBadgeCountForSpeciesID(const std::string& speciesID) override;
    // 1 for a goal completed and unclaimed, else 0; stored, the difference going to the goals cache.
    int GetAttentionBadgeCountForGoalID(const std::string& goalID);
    // A goal's reward was claimed: its count goes to 0 and the goals cache loses what it counted.
    void DecrementAttentionBadgeCountForGoals(const std::string& goalID);
    // Lower one entry's stored count by 1; the caches stay.
    void DecrementAttentionBadgesSpeciesID(const std::string& speciesID);
    void DecrementAttentionBadgesSetID(const std::string& setID);
    // One item of the Creatures, Decorations or Missions section dealt with; other sections change nothing.
    void DecrementSectionAttentionBadges(PediaBookSection section);
    int GetNonEventSetsAttentionCount();
    int GetEventSetsAttentionCount();
    // Both sums, kept as the sets cache.
    int GetAllSetsAttentionCount();
    int GetCreaturesSectionAttentionBadgeCount();
    int GetDecorationsSectionAttentionBadgeCount();
    int GetMissionsSectionAttentionBadgeCount();
    int GetGoalsSectionAttentionBadgeCount();
    // The book button's total: the five caches, filled at the first call.
    int GetAllSectionsAttentionBadgesCount();
    // A species unlocked by the social levels: its count again, then the badge update.
    void RecalculateSocialSpeciesAttention(const std::string& speciesID);
    int CachedSetsSectionAttentionBadgeCount() const { return _cachedSetsSectionAttentionBadgeCount; }
    int CachedGoalsSectionAttentionBadgeCount() const { return _cachedGoalsSectionAttentionBadgeCount; }

    // ---- Mission flags ----
    std::vector<std::string> GetFullFlags(const Data::EntityDataItem& entityDataItem, bool includeSubFlags) const;
    static bool IsEntityValidForMission(const std::vector<std::string>& entityFlags,
                                        const std::vector<std::string>& missionFlags);
    void UpdateEntityFlagList(bool ignoreStorage, bool clearEntityFlags);
    void SetFlagsToNotConsiderStoredEntities();
    bool AnyEntitiesValidForMission(const std::vector<std::string>& missionFlags, bool ignoreStorage);
    EntityList GetAllEntitiesValidForMission(const std::vector<std::string>& missionFlags, bool ignoreStorage);
    Entities::GameEntity* GetBestEntityValidForMission(const std::vector<std::string>& missionFlags,
                                                       bool ignoreStorage);

    // ---- Flower candidates and drops ----
    bool IsSetValidForBasicFlowerMenu(const std::string& setID) const;
    bool IsSetValidForSpecialFlowerMenu(const std::string& setID) const;
    bool IsSetValidForRandomSummon(const std::string& setID) const;
    bool IsSetValidForBasicFlowerSummon(const std::string& setID) const;
    bool IsSetValidForForestFlowerDrop(const std::string& setID) const;
    bool IsSetValidForBeeFlyDrop(const std::string& setID) const;
    bool IsSetValidForFrogFlowerDrop(const std::string& setID) const;
    SpeciesList GetPossibleSpeciesListForNewBasicFlowerSummon() const;
    // Trait names are the keys of the summon-trait table: "REGION", "SET", "RARITY", "SIZE", "SETEGG".
    std::vector<std::string> GetAllPossbileMenuFlowersForTrait(const std::string& traitName) const;
    std::vector<std::string> GetAllPossbileMenuSpecialFlowers() const;
    std::vector<std::string> GetAllPossbileFrogDropFlowersForTrait(const std::string& traitName) const;
    std::vector<std::string> GetAllPossbileBeeFlyRewardFlowersForTrait(const std::string& traitName) const;
    // The trait is drawn among set, rarity and size, those with no flower chance above 0 left out; empty,
    // with an error logged, when none has one.
    std::string CalculateRandomFlowerForFrogTreat(int percentage) const;
    std::string CalculateRandomFlowerForAttractionPickUpEntity() const;
    void RecalculateWeightsForFrogFlowerDrops(int trait, Utilities::WeightTable& weights) const;
    void RecalculateWeightsForForestFlowerDrops(int trait, Utilities::WeightTable& weights) const;
    // Uniform picks among the candidates; empty text when none qualifies.
    std::string GetRandomFlowerByPercentage(float percent) const;
    std::string GetRandomFrogDropFlowerInHCRange(int minHC, int maxHC) const;
    std::string GetRandomBeeFlyRewardFlowerInHCRange(int minHC, int maxHC) const;

private:
    using SetCheck = bool (CollectionManager::*)(const std::string&) const;
    using ListForTrait = std::vector<std::string> (CollectionManager::*)(const std::string&) const;
    struct FlowerListRules;

    std::shared_ptr<Data::SetDetailsItem> Set(const std::string& setID) const;
    // The species of a set; empty for an unknown set.
    SpeciesList SpeciesInSet(const std::string& setID) const;
    bool AllSpeciesInSet(const std::string& setID, bool (CollectionManager::*check)(const std::string&) const) const;
    bool IsSpeciesMatured(const std::string& speciesID) const;
    bool IsSpeciesFullyLeveled(const std::string& speciesID) const;
    bool IsSetOfTypeValid(const std::string& setID, std::initializer_list<int> types) const;
    bool ClaimSetReward(const std::string& setID, const char* what, bool alreadyClaimed,
                        const std::optional<std::string>& reward, void (PlayerInventory::*record)(const std::string&, bool));
    std::vector<Data::EntityDataItem> StoredEntities() const;
    static bool IsButterfly(const Data::EntityDataItem& record);
    std::vector<std::string> FlowerList(const std::string& traitName, const FlowerListRules& rules) const;
    std::string RandomFlowerDrop(int percentage, SetCheck valid) const;
    std::string RandomFlowerInHCRange(std::initializer_list<const char*> traits, ListForTrait list, int minHC,
                                      int maxHC) const;
    void RecalculateSetWeights(int trait, Utilities::WeightTable& weights, SetCheck valid) const;
    // Adds the butterfly away on a mission to the working records, when one is out.
    void AppendMissionExecutor(std::vector<Data::EntityDataItem>& records) const;
    std::vector<Entities::GameEntity*> LiveEntitiesValidFor(const std::vector<std::string>& missionFlags) const;
    // Stores an entry's count and moves the cache by the difference from the one stored before.
    static void StoreCount(std::map<std::string, int>& counts, const std::string& id, int count, int& cache);
    // The refreshed sum over the sets and species that are (or are not) of the mini-event reward type.
    int SetsAttentionCount(bool eventSets);
    int CountMissionGroups() const;
    const Configuration::PediaSettings* Pedia() const;

    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    MiscManager* _miscManager = nullptr;
    EntityManager* _entityManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    IMiniEventManager* _miniEventManager = nullptr;
    IStoredEntities* _storedEntities = nullptr;
    ISetUnlockedPanel* _setUnlockedPanel = nullptr;
    IMissionManager* _missionManager = nullptr;
    eng::LazyRef<SocialPointsManager> _socialPointsManager;
    ICreatureManager* _creatureManager = nullptr;
    IDecorationManager* _decorationManager = nullptr;
    const VGPGameConfiguration* _configuration = nullptr;

    // Whether each set was available when last looked at; memory only.
    std::map<std::string, bool> _allSets;
    eng::Connection _scoreChange;
    eng::Connection _socialSpeciesUnlocked;
    // Entity id to its flag words, in id order; memory only.
    std::map<std::string, std::vector<std::string>> _entityFlags;

    // The attention counts; memory only.
    std::map<std::string, int> _setAttentionCounts;
    std::map<std::string, int> _speciesAttentionCounts;
    std::map<std::string, int> _goalIDAttentionBadgeCountPairs;
    int _cachedSetsSectionAttentionBadgeCount = 0;
    int _cachedCreaturesSectionAttentionBadgeCount = 0;
    int _cachedDecorationsSectionAttentionBadgeCount = 0;
    int _cachedMissionsSectionAttentionBadgeCount = 0;
    int _cachedGoalsSectionAttentionBadgeCount = 0;
    bool _countCachesInitialised = false;
};

}  // namespace VerrinGamePlatform::Managers
