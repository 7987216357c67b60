#pragma once
// The player's social level and the points collected within it, over a working copy of the social
// reward table (row n is the level reached after level n-1). The level and points live in the
// player's public profile; this keeps no save data and hands every change to the update action the
// game gives at its start, which writes them back. For a player moved over from the older client the
// game hands conversion functions that rewrite the species rows of the working copy.
//
// A single of the game scene, made by the platform's installer; keeps the database and the player
// inventory, which outlive it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/SocialPointRewardItem.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::Data {
class Reference;
class SpeciesItem;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class SocialPointsManager {
public:
    using UpdateAction = std::function<void(std::int32_t level, std::int32_t xp)>;
    using MigrationCheck = std::function<bool()>;
    using MilestoneConversion = std::function<std::pair<std::string, std::int32_t>(std::int32_t rowIndex)>;

    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    // The inventory is reached at its first grant: it is bound later in the scene's container. Without
    // localisation the reward texts are the bare keys.
    using Inject = eng::Deps<Data::Reference&, eng::Lazy<PlayerInventory>, eng::Optional<ILocalisationProvider>>;
    void Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory,
              ILocalisationProvider* localisationManager = nullptr);

    // Reads the level and points from the public profile, copies the table, keeps the update action and
    // applies a level-up already due (a table whose thresholds were lowered levels the player up now).
    // A row whose threshold is no integer is logged and needs 0 points. A level outside the table (one
    // shortened by an update, or a broken profile) is brought back to its nearest row and handed on.
    template <class TPublicData>
    void ManualStart(const TPublicData& publicDataReference, UpdateAction onUpdateAction) {
        Start(publicDataReference.GetSocialLevel(), publicDataReference.GetXPThisSocialLevel(),
              std::move(onUpdateAction));
    }
    void Start(std::int32_t socialLevel, std::int32_t xpThisSocialLevel, UpdateAction onUpdateAction);

    // Keeps both; when the check says the data was migrated, every species row from the first on takes
    // the conversion's reward for its index, up to the first row the conversion has nothing for.
    void SetMigrationFunctions(MigrationCheck unlockOverideFunction,
                               MilestoneConversion milestoneConversionFunction);
    // A check is set and says the data was migrated: every locked social species counts as unlocked.
    bool CheckIfShouldOverideLocksForSocialSets() const;

    // Adds points and levels up, granting each level's reward; onLevelUp may be empty. At the last row
    // nothing is added.
    void IncreaseSocialXP(std::int32_t increase, const std::function<void()>& onLevelUp);
    void UpdateSocialScore();
    // The reward of the current level's row: a species row announces the species, anything else is
    // given through the player inventory.
    void GiftRewardToPlayer();

    std::int32_t GetSocialScore() const { return _currentSocialLevel; }
    std::int32_t GetCurrentSocialLevelXP() const { return _xpThisSocialLevel; }
    // Points to reach the next level; 0 at the last row.
    std::int32_t GetXpNeededToLevelUp() const;
    // Points the current level needed; 0 at level 0 and at the last row.
    std::int32_t GetPreviousXPNeededToLevelUp() const;
    // The working copy itself.
    std::vector<Data::SocialPointRewardItem>& GetSocialRewardList() { return _socialPointRewardItems; }
    // A row's reward as the player reads it; "OUTSIDE OF REWARD ARRAY" past the table.
    std::string GetRewardString(std::int32_t rewardIndex) const;
    // One text per row: "BLANK_REWARD_INDEX_0" for row 0, the item's name with " x{amount}" above 1,
    // and the unlock text after a species.
    void InitialiseRewardStringCache();

    // The id a species or decoration reward names: the second "_"-separated part ("butterfly_A01"
    // names A01); empty without one.
    static std::string RewardTarget(const std::string& item);

    // The friends button's badge: the social menu was never opened.
    bool ShouldShowAttention() const;

    // A species of the locked social sets is unlocked by a row at or below the level (or by the
    // migration's override).
    bool IsLockedSocialSpeciesUnlocked(const std::string& speciesID) const;
    bool IsLockedSocialSpeciesUnlocked(const Data::SpeciesItem& species) const;
    bool HasPlayerReachedSpeciesUnlock(const std::string& speciesID) const;
    // The first row whose reward names the species; 0 when none does.
    std::int32_t GetSocialScoreRequiredForSpeciesUnlock(const std::string& speciesID) const;
    std::int32_t GetSocialScoreRequiredForSpeciesUnlock(const Data::SpeciesItem& species) const;
    bool SpeciesInSocialSystem(const Data::SpeciesItem& species) const;
    std::vector<std::shared_ptr<Data::SpeciesItem>> GetAvailableLockedSocialSpeciesInList(
        const std::vector<std::shared_ptr<Data::SpeciesItem>>& species) const;
    // Some row at or below the level rewards a species (or the override holds).
    bool AreAnySpeciesRewardsUnlocked() const;

    // Raised with the species id when a level's reward is a species.
    eng::Multicast<std::string> OnSocialSpeciesUnlocked;

    // Level and points to 0 and an empty working copy.
    void CleanUpManager();

private:
    std::int32_t XpNeededForRow(std::size_t row) const;
    bool AtLastRow() const;
    std::int32_t LastRow() const;
    std::string RewardText(std::size_t row) const;
    std::string Localise(const std::string& key) const;

    Data::Reference* _reference = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    ILocalisationProvider* _localisationManager = nullptr;
    std::int32_t _currentSocialLevel = 0;
    std::int32_t _xpThisSocialLevel = 0;
    std::vector<Data::SocialPointRewardItem> _socialPointRewardItems;
    // Each row's threshold, read once at the start.
    std::vector<std::int32_t> _xpNeeded;
    std::vector<std::string> _rewardStringList;
    UpdateAction _onUpdateSocialScore;
    MigrationCheck _checkIfDataMigratedFunction;
    MilestoneConversion _migratedMilestoneConversionFunction;
};

}  // namespace VerrinGamePlatform::Managers
