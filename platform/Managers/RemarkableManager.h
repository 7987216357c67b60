#pragma once
// The remarkable creatures: rare variants of a species. This decides when remarkables become available
// (a score, behind the platform's ShowRemarkable switch), whether a species can still yield one, the
// chance that a new creature of a species is remarkable (one in the species' remarkDifficulty, certain
// once the tries run past it by more than 10), what a remarkable's harvest gives and its coin yield.
//
// This game keeps the switch off: remarkables never unlock, every chance is 0 and no notice shows. The
// switch is the platform constant unless a test turns it on. A single of the game scene, holding no
// saved state; from ManualStart until clean-up (or until it goes) it listens to score changes until
// remarkables unlock, announcing that once. Main thread only; draws on the shared generator.
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Signals/Connection.h"
#include "platform/Fwd.h"
#include "platform/Managers/IRemarkableManager.h"

namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class CollectionManager;
class MiscManager;
class PlayerInventory;

class RemarkableManager : public IRemarkableManager {
public:
    static constexpr int _nextHarvestMultiplier = 3;
    static constexpr int _worstLuckProtectionThreshold = 10;
    // One band of a harvest table (defined with the tables).
    struct Band;

    RemarkableManager();

    // The player inventory and the interface root are reached at their first use: the manager is bound
    // in every game scene, and only a question about a species or an unlock reads them.
    using Inject = eng::Deps<Data::Reference&, eng::Lazy<PlayerInventory>,
                             eng::Lazy<UI::StaticInterfaceLayer>, CollectionManager&, MiscManager&>;
    void Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory,
              eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
              CollectionManager& collectionManager, MiscManager& miscManager);

    bool ShowRemarkable() const { return _showRemarkable; }
    void SetShowRemarkable(bool value) { _showRemarkable = value; }

    // The misc value "remarkableUnlckScr".
    int RemarkableUnlockScore() const;
    bool RemarkableUnlocked() const;

    void ManualStart();
    void OnScoreChange(int score);
    // Once unlocked: stops listening and queues the unlock notice.
    void CheckScoreChange();
    void CleanupManager();

    // Unlocked, none of the species discovered yet, and one of its butterflies fully levelled.
    bool IsRemarkableAccessible(const std::string& speciesID) const;
    // 0 while not accessible and for a species whose remarkDifficulty is not positive (logged).
    float SpawnChance(const std::string& speciesID) const;
    bool RollForRemarkable(const std::string& speciesID) const;

    // The item a remarkable's harvest gives, by the species' remarkYieldTier; empty text for a tier
    // outside 1 to 5. The tables take the roll, a whole number from 1 to 99.
    std::string GetHarvestReward(const std::string& speciesID) const;
    std::string HarvestRewardTier1(int roll) const;
    std::string HarvestRewardTier2(int roll) const;
    std::string HarvestRewardTier3(int roll) const;
    std::string HarvestRewardTier4(int roll) const;
    std::string HarvestRewardTier5(int roll) const;
    static std::string HCReward(int quantity);
    static std::string SCReward(int quantity);
    // A frog-treat flower at that percentage.
    std::string SummonItemReward(int percent) const;
    // One of the three expansion resources, each as likely.
    static std::string ExpandResReward();
    // Three times the species' coin yield at the top level, buffs included.
    int SCYieldForSpeciesIDAndMaxLevel(const std::string& speciesIdentifier) const;

private:
    std::string Pick(const Band* bands, int roll) const;

    Data::Reference* _reference = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    eng::LazyRef<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    CollectionManager* _collectionManager = nullptr;
    MiscManager* _miscManager = nullptr;
    bool _showRemarkable;
    eng::Connection _scoreChange;
};

}  // namespace VerrinGamePlatform::Managers
