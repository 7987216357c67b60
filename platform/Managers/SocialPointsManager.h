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
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/SocialPointRewardItem.h"

namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class SocialPointsManager {
public:
    using UpdateAction = std::function<void(std::int32_t level, std::int32_t xp)>;
    using MigrationCheck = std::function<bool()>;
    using MilestoneConversion = std::function<std::pair<std::string, std::int32_t>(std::int32_t rowIndex)>;

    // The inventory is reached at its first grant: it is bound later in the scene's container.
    using Inject = eng::Deps<Data::Reference&, eng::Lazy<PlayerInventory>>;
    void Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory);

    // Reads the level and points from the public profile, copies the table, keeps the update action and
    // applies a level-up already due (a table whose thresholds were lowered levels the player up now).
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
    // nothing is added. A threshold that is no integer throws eng::FormatException.
    void IncreaseSocialXP(std::int32_t increase, const std::function<void()>& onLevelUp);
    void UpdateSocialScore();
    // The reward of the current level's row: a species row announces the species, anything else is
    // given through the player inventory.
    void GiftRewardToPlayer();

    std::int32_t GetSocialScore() const { return _currentSocialLevel; }
    std::int32_t GetCurrentSocialLevelXP() const { return _xpThisSocialLevel; }
    // The working copy itself.
    std::vector<Data::SocialPointRewardItem>& GetSocialRewardList() { return _socialPointRewardItems; }

    // Raised with the species id when a level's reward is a species.
    eng::Multicast<std::string> OnSocialSpeciesUnlocked;

    // Level and points to 0 and an empty working copy.
    void CleanUpManager();

private:
    std::int32_t XpNeededForRow(std::size_t row) const;
    bool AtLastRow() const;

    Data::Reference* _reference = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    std::int32_t _currentSocialLevel = 0;
    std::int32_t _xpThisSocialLevel = 0;
    std::vector<Data::SocialPointRewardItem> _socialPointRewardItems;
    UpdateAction _onUpdateSocialScore;
    MigrationCheck _checkIfDataMigratedFunction;
    MilestoneConversion _migratedMilestoneConversionFunction;
};

}  // namespace VerrinGamePlatform::Managers
