#pragma once
// Timed bonuses: keeps the end time of every buff in the save's buff bucket (64-bit epoch seconds of the
// game clock), answers whether a buff runs, and gives each rule holder one multiplier per named quantity,
// the product of the coefficients of the active buffs that touch it. Buffs come from reward items
// (minutes), abilities, and the weekend bonuses of the server's event calendar (the calendar's end time).
//
// A single instance of the game scene; `ManualStart` runs once the player state holds the save. It
// listens on the text bus while it lives and stops listening when it goes. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Signals/Multicast.h"
#include "platform/Managers/IBuffManager.h"

namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Stagehold {
class CalendarItem;
class PlatformSettingsManager;
}  // namespace Stagehold
namespace VerrinGamePlatform::Data {
class BuffBucket;
class Reference;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class BuffManager : public IBuffManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using PlatformSettingsManager = Stagehold::PlatformSettingsManager;

    // The mini-event buffs whose points bonus the garden and wisp events read.
    static constexpr const char* GardenEventBuffID = "B_MINIEVENT_POINTS";
    static constexpr const char* WispEventBuffID = "B_MINIEVENT_POINTS_WISP";

    BuffManager() = default;
    ~BuffManager() override;
    BuffManager(const BuffManager&) = delete;
    BuffManager& operator=(const BuffManager&) = delete;

    // The player state holds this manager too, so it is reached at first use.
    using Inject = eng::Deps<TimeManager&, Data::Reference&, eng::Lazy<PlayerInventory>, BuildConfiguration&,
                             PlatformSettingsManager&>;
    void Init(TimeManager& timeManager, Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory,
              BuildConfiguration& buildConfiguration, PlatformSettingsManager& platformSettingsManager);

    // Builds the lookup, refreshes the weekend bonuses, removes the expired buffs, then listens for the
    // calendar's weekend-bonus start and end.
    void ManualStart();

    // Raised whenever an end time is set and when a weekend bonus ends.
    eng::Multicast<> OnBuffChange;

    // Starts the buff now, or extends a running one, by lastMinutes; an id without a buff record is
    // logged and nothing is stored.
    void ApplyBuff(const std::string& buffID, int lastMinutes) override;
    // The debug menu's: ApplyBuff of the record's id for `length` minutes.
    void ActivateBuffDebug(const std::string& buffID, int length);
    // The bucket holds an end time for the id and now is before it.
    bool IsActive(const std::string& buffID) const;
    // 1 when no active buff scales the quantity, else the product of their coefficients.
    float GetBuffMultiplier(const std::string& multiplierID) const;
    // The first buff record of the id; std::invalid_argument when none has it.
    std::shared_ptr<Data::BuffItem> GetBuffDetail(const std::string& buffID) const override;
    // Removes every entry that ended before now (one ending exactly now stays).
    void RefreshBuffs();

    void RefreshWeekendBonusBuffs();
    void OnWeekendBonusStartedHandle(std::string wbID);
    void OnWeekendBonusEndedHandle(std::string wbID);
    // Sets the bonus's end to the calendar's end (not an extension); the same end again changes nothing.
    void ApplyWeekendBonusBuff(const std::string& wbID, std::int64_t endTimestamp);

    // The coefficient of that one buff in "multMiniEventPoints" while it runs, else 1.
    float GetMultiplierMiniEventPoints(const std::string& eventBuffID) const;
    float GetMultiplierGardenMiniEventPoints() const { return GetMultiplierMiniEventPoints(GardenEventBuffID); }
    float GetMultiplierWispMiniEventPoints() const { return GetMultiplierMiniEventPoints(WispEventBuffID); }
    // The extra points the garden event's buff adds to `points`: the multiplied points rounded up, less
    // the points.
    int GetGardenEventBuffPoints(int points) const;

    float GetMultiplierEggLayPrice() const override { return GetBuffMultiplier("multiEggLayPrice"); }
    float GetMultiplierFuseCost() const override { return GetBuffMultiplier("multFuseCost"); }
    float GetMultiplierSCHarvest() const override { return GetBuffMultiplier("multCoinHarvest"); }
    float GetMultiplierTimeEgg() const override { return GetBuffMultiplier("multEggTime"); }
    float GetMultiplierPollenTime() const override { return GetBuffMultiplier("multPollenGenTime"); }
    float GetMultiplierSummonFlowerCost() const override { return GetBuffMultiplier("multSummonFlowerCost"); }
    float GetMultiplierPiggyBankSavings() const { return GetBuffMultiplier("multPiggyBankSavings"); }
    float GetMultiplierFyberRewards() const { return GetBuffMultiplier("multFyberRewards"); }
    float GetMultiplierFlowerUpgradeCost() const { return GetBuffMultiplier("multPollenFlowerUpgradeCost"); }
    float GetMultiplierDailyGifts() const override { return GetBuffMultiplier("multDailyGifts"); }
    float GetMultiplierGiftRewards() const { return GetBuffMultiplier("multGiftRewards"); }
    float GetMultiplierSocailPoints() const { return GetBuffMultiplier("multSocialPoints"); }
    float GetMultiplierDecorSlotCost() const { return GetBuffMultiplier("multDecorSlotCost"); }
    float GetMultiplierWispSpawn() const { return GetBuffMultiplier("multWispSpawn"); }
    float GetMultiplierTimeMissions() const { return GetBuffMultiplier("multTimeMissions"); }
    float GetMultiplierTimeHarvest() const { return GetBuffMultiplier("multTimeHarvest"); }
    float GetMultiplierMissionPrice() const { return GetBuffMultiplier("multMissionPrice"); }
    float GetMultiplierExpansionCost() const { return GetBuffMultiplier("multExpansionCost"); }
    float GetMultiplierBeePrice() const { return GetBuffMultiplier("multBeePrice"); }
    float GetMultiplierPollenProduced() const override { return GetBuffMultiplier("multPollenProduced"); }

private:
    // Buff id to coefficient, in the order the records first name them.
    using Coefficients = std::vector<std::pair<std::string, float>>;

    void InitialiseBuffLookup();
    // The first buff record of the id, or null.
    std::shared_ptr<Data::BuffItem> FindBuff(const std::string& buffID) const;
    // The save's bucket; null (logged) before the player state holds the save.
    Data::BuffBucket* Bucket() const;
    std::int64_t Now() const;
    // Applies the calendar item when this build may show it and it runs now (strictly after its start).
    void ApplyWeekendBonusItem(const Stagehold::CalendarItem& item);
    // Applies each of the calendar's items of the bonus; false when the calendar has none.
    bool ApplyWeekendBonusCalendar(const std::string& wbID);
    void Listen(bool listen);

    TimeManager* _timeManager = nullptr;
    Data::Reference* _reference = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    BuildConfiguration* _buildConfiguration = nullptr;
    PlatformSettingsManager* _platformSettingsManager = nullptr;

    std::unordered_map<std::string, Coefficients> _buffMultiplierLookup;
    bool _listening = false;
};

}  // namespace VerrinGamePlatform::Managers
