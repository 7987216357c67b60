// The prize wheel of the rewarded videos: its tiers, draws, daily renewal, roll and grant.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/PlayerWheelReward.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Constants::VerrinConstants;

bool IsCurrencyItem(const std::string& item) {
    return item == VerrinConstants::SC || item == VerrinConstants::HC;
}

// A saved wedge the wheel can hand out: an item and a quantity an int holds.
bool IsSoundWheelEntry(const Data::PlayerWheelReward& entry) {
    // Zero passes as a quantity. One wedge that fails here makes RewardRefreshCheck redraw the
    // whole wheel.
    return entry.item && !entry.item->empty() && entry.quantity && *entry.quantity >= 0 &&
           *entry.quantity <= std::numeric_limits<int>::max();
}

bool ValidWedge(int index) {
    if (index >= 0 && index < RewardVideoManager::NUM_WHEEL_REWARDS) return true;
    eng::logError("[Rewarded Video Manager] no wheel wedge " + std::to_string(index));
    return false;
}

}  // namespace

// The order of the tiers is binding: the wedge layout holds tier numbers from 1, and its users
// subtract 1 to index this list. For soft currency the quantity is a scale factor for
// CalculateSoftCurrencyReward, 1 in tier1 and 2 in tier2; for the other items it is the amount
// itself.
void RewardVideoManager::InitPrizeTiers() {
    const std::string sc(VerrinConstants::SC);
    const std::string hc(VerrinConstants::HC);
    _prizeTiers = {
        PrizeTier{"tier1", {0.509804f, 1.0f, 0.572549f, 1.0f}, {{sc, 1, true}}},
        PrizeTier{"tier2", {0.0f, 0.784314f, 1.0f, 1.0f}, {{sc, 2, true}}},
        PrizeTier{"tier3",
                  {0.882353f, 0.509804f, 0.509804f, 1.0f},
                  {{std::string(STORAGE_EXPANSION_PREFIX) + "A", 1, true},
                   {std::string(STORAGE_EXPANSION_PREFIX) + "B", 1, true},
                   {std::string(STORAGE_EXPANSION_PREFIX) + "C", 1, true},
                   {hc, 1, true}}},
        PrizeTier{"tier4", {1.0f, 1.0f, 0.392157f, 1.0f}, {{hc, 5, true}}},
    };
}

// Seeds the shared generator with the count of videos watched plus one, so the same count brings
// back the same run of draws; a count of 0 seeds 1.
void RewardVideoManager::SetRewardSeed() {
    // Wraps as a 32-bit seed does.
    const auto seed = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(_playerInventory->GetTotalRewardVideosWatched()) + 1u);
    eng::Rng::shared().seed(static_cast<std::int32_t>(seed));
}

// Fills in item and quantity only; the active flag stays as the caller set it. A tier outside the
// list throws from at().
void RewardVideoManager::SetReward(RewardTemplate& reward, int tier) {
    const std::vector<RewardTemplate>& templates = _prizeTiers.at(static_cast<std::size_t>(tier)).rewards;
    const RewardTemplate& drawn = templates.at(
        static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(templates.size()))));
    reward.item = drawn.item;
    reward.quantity =
        drawn.item == VerrinConstants::SC ? CalculateSoftCurrencyReward(drawn.quantity) : drawn.quantity;
}

// Takes a third of the score in whole numbers, scales it, varies it by a random factor and rounds
// down. With a score of 1000 and a scale of 2, the division gives 333, a factor of 1.0 gives 666,
// and the rounding brings that to 500.
int RewardVideoManager::CalculateSoftCurrencyReward(int scaleFactor) {
    const int divided = _playerInventory->ScoreIfCapped() / 3;
    const float factor = eng::Rng::shared().range(0.8f, 1.1f);
    // Multiplied in 64 bits, since the two ints could overflow as an int before the conversion to
    // float.
    const float product = factor * static_cast<float>(static_cast<std::int64_t>(scaleFactor) * divided);
    // A negative score draws nothing, and a product past an int's range is held at its top.
    const double floored = std::floor(static_cast<double>(product));
    // Compared in double, which holds the largest int exactly. A value at or above it is never
    // cast, as an out-of-range cast to int is undefined.
    const int amount = floored <= 0.0 ? 0
                       : floored >= static_cast<double>(std::numeric_limits<int>::max())
                           ? std::numeric_limits<int>::max()
                           : static_cast<int>(floored);
    return RoundDownToRewardStep(amount);
}

// Cuts an amount to a multiple of the largest step below it: 1234 becomes 1000, 499 becomes 400
// and 37 becomes 30. An amount equal to a step falls to the next one down, which divides it, so
// 500 stays 500. Amounts of 10 or less come back unchanged, so a small prize is not rounded to
// nothing.
int RewardVideoManager::RoundDownToRewardStep(int amount) {
    for (const int step : {500, 100, 50, 10})
        if (step < amount) return amount / step * step;
    return amount;
}

Data::PlayerWheelReward RewardVideoManager::CreateWheelRewardData(int index) const {
    const RewardTemplate& reward = _currentRewards.at(static_cast<std::size_t>(index));
    Data::PlayerWheelReward data;
    data.item = reward.item;
    data.index = index;
    data.quantity = reward.quantity;
    data.isActive = reward.isActive;
    return data;
}

// With a reset, draws each wedge anew and writes it to the inventory; without one, loads the
// wedges from the inventory.
void RewardVideoManager::InitialiseRewards(bool resetRewards) {
    for (int wedge = 0; wedge < NUM_WHEEL_REWARDS; ++wedge) {
        RewardTemplate& reward = _currentRewards[static_cast<std::size_t>(wedge)];
        if (resetRewards) {
            reward = RewardTemplate{{}, 0, true};
            SetReward(reward, _wedgeLayout[static_cast<std::size_t>(wedge)] - 1);
            _playerInventory->SetWheelRewardByIndex(CreateWheelRewardData(wedge), wedge);
            continue;
        }
        const Data::PlayerWheelReward& saved = _playerInventory->GetWheelRewardByIndex(wedge);
        reward.item = saved.item.value_or("");
        reward.quantity = static_cast<int>(
            std::clamp<std::int64_t>(saved.quantity.value_or(0), 0, std::numeric_limits<int>::max()));
        // A first-tier wedge is never used up, so a roll always has a wedge to land on.
        reward.isActive =
            saved.isActive.value_or(false) || _wedgeLayout[static_cast<std::size_t>(wedge)] == 1;
    }
}

// An expired period redraws the wheel, and so does an empty or damaged save; otherwise the saved
// wedges are loaded. Expiry does not move the time stamp here. It sets _rewardsRefreshed, and the
// next GetRewardRefreshSecondsLeft call moves the stamp and sees from the flag that the draw is
// already done.
void RewardVideoManager::RewardRefreshCheck() {
    const std::int64_t now = Now();
    if (_lastRewardRefreshTimeStamp > now) {
        // A renewal still to come would keep used wedges used for as long. A clock set back gives one, and
        // so does the next start after a run whose game time ran ahead of the wall clock: warned, not an
        // error.
        eng::logWarning("[Rewarded Video Manager] saved wheel renewal time " +
                        std::to_string(_lastRewardRefreshTimeStamp) + " is after now; counted from now");
        SetRewardRefreshTimeStamp();
    }
    if (SecondsSince(_lastRewardRefreshTimeStamp) >= PRIZE_REFRESH_TIME) {
        _rewardsRefreshed = true;
        _playerInventory->ResetRewardVideosWatchedToday();
        InitialiseRewards(true);
        return;
    }
    bool unfilled = _playerInventory->AreWheelRewardsNull();
    if (!unfilled) {
        for (int wedge = 0; wedge < NUM_WHEEL_REWARDS; ++wedge) {
            if (IsSoundWheelEntry(_playerInventory->GetWheelRewardByIndex(wedge))) continue;
            const Data::PlayerWheelReward& entry = _playerInventory->GetWheelRewardByIndex(wedge);
            if (entry.item || entry.quantity)
                eng::logError("[Rewarded Video Manager] saved wheel wedge " + std::to_string(wedge) +
                              " has no reward the wheel can give; the wheel is renewed");
            unfilled = true;
            break;
        }
    }
    // This redraw leaves the time stamp and today's count of watched videos alone; the load below
    // reads back what it has just saved.
    if (unfilled) InitialiseRewards(true);
    InitialiseRewards(false);
}

void RewardVideoManager::SetRewardRefreshTimeStamp() {
    _lastRewardRefreshTimeStamp = Now();
    _playerInventory->SetLastVideoRewardRefreshTimeStamp(_lastRewardRefreshTimeStamp);
}

// More than a getter: the call that finds the period over starts the next one, counted from that
// call and not from the missed expiry, and returns the full period.
int RewardVideoManager::GetRewardRefreshSecondsLeft() {
    const std::int64_t left =
        PRIZE_REFRESH_TIME - std::max<std::int64_t>(SecondsSince(_lastRewardRefreshTimeStamp), 0);
    if (left > 0) return static_cast<int>(std::min<std::int64_t>(left, PRIZE_REFRESH_TIME));
    SetRewardRefreshTimeStamp();
    if (_rewardsRefreshed) {
        // The start renewed for this period already; the next expiry renews again.
        _rewardsRefreshed = false;
    } else {
        _playerInventory->ResetRewardVideosWatchedToday();
        InitialiseRewards(true);
        OnRewardsRequireRefresh();
    }
    return static_cast<int>(PRIZE_REFRESH_TIME);
}

bool RewardVideoManager::CheckClaimState() const {
    return _playerInventory->GetWheelRewardClaimStatus();
}

void RewardVideoManager::SetClaimState(bool state) {
    _playerInventory->SetWheelRewardClaimStatus(state);
}

// Draws from a list of the active wedges' indexes: with wedges 0, 2 and 5 active, a draw of 1
// lands on wedge 2. The roll itself uses nothing up; RewardPlayer does that.
int RewardVideoManager::PrizeRoll() {
    std::vector<int> candidates;
    for (int wedge = 0; wedge < NUM_WHEEL_REWARDS; ++wedge)
        if (_currentRewards[static_cast<std::size_t>(wedge)].isActive) candidates.push_back(wedge);
    if (candidates.empty()) return 2;  // the first tier-1 wedge, never used up
    return candidates[static_cast<std::size_t>(
        eng::Rng::shared().range(0, static_cast<int>(candidates.size())))];
}

// Marks the wedge used in memory and in the save, then hands the reward over. The claim flag is
// not looked at here; ClaimWheelReward does that first.
void RewardVideoManager::RewardPlayer(int index) {
    if (!ValidWedge(index)) return;
    RewardTemplate& reward = _currentRewards[static_cast<std::size_t>(index)];
    if (_wedgeLayout[static_cast<std::size_t>(index)] != 1) {
        reward.isActive = false;
        _playerInventory->SetWheelRewardInActive(index);
    }
    std::string text = reward.item;
    // A currency reward of 400 is passed as the item name followed by "_400"; other items go by
    // name alone, without their quantity.
    if (IsCurrencyItem(reward.item)) text += "_" + std::to_string(reward.quantity);
    _playerInventory->GiveReward(text, "fyberWheelReward");
    OnVideoRewardGranted();
}

bool RewardVideoManager::ClaimWheelReward(int index) {
    // Tested before the claim is spent, so a bad index does not cost the player the claim.
    if (!ValidWedge(index)) return false;
    if (!CheckClaimState()) {
        eng::logWarning("[Rewarded Video Manager] no watched video to claim a wheel reward with");
        return false;
    }
    // The claim goes with the grant: the next save holds both or neither.
    SetClaimState(false);
    RewardPlayer(index);
    return true;
}

int RewardVideoManager::GetRewardAmount(int index) const {
    return ValidWedge(index) ? _currentRewards[static_cast<std::size_t>(index)].quantity : 0;
}

eng::Color RewardVideoManager::GetRewardColour(int index) const {
    if (!ValidWedge(index)) return {};
    return _prizeTiers[static_cast<std::size_t>(_wedgeLayout[static_cast<std::size_t>(index)] - 1)].colour;
}

bool RewardVideoManager::IsRewardActive(int index) const {
    return ValidWedge(index) && _currentRewards[static_cast<std::size_t>(index)].isActive;
}

std::string RewardVideoManager::GetRewardItemString(int index, bool legacy) const {
    if (!ValidWedge(index)) return {};
    return legacy ? _currentRewards[static_cast<std::size_t>(index)].item : GetGameRewardItemString(index);
}

// An item without an entry in the reward types keeps its own name. The suffix comes from the
// wedge's tier, so the same item ends in "_small" on tier 1 and "_big" on tier 2, and stays bare
// on tiers 3 and 4.
std::string RewardVideoManager::GetGameRewardItemString(int index) const {
    if (!ValidWedge(index)) return {};
    const std::string& item = _currentRewards[static_cast<std::size_t>(index)].item;
    const std::string* mapped = VerrinConstants::RewardTypes().find(item);
    std::string name = mapped != nullptr ? *mapped : item;
    switch (_wedgeLayout[static_cast<std::size_t>(index)]) {
        case 1:
            return name + "_small";
        case 2:
            return name + "_big";
        default:
            return name;
    }
}

}  // namespace VerrinGamePlatform::Managers
