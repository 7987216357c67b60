// The capture goals and the wisp mother of MiniEventWispSubmanager.
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/Routine.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/MiniEventCharacter.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/SeededDrawScope.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::SheetItemCategories;
using Quorrel::Groundwell::Log::CLog;

namespace {

// The announcement, on the event entity: it ends with the entity, and reaches the root by handle.
eng::Routine AnnounceCaptureGoal(eng::Ref<Entities::MiniEventEntity> entity,
                                 eng::Ref<UI::StaticInterfaceLayer> root, std::string title,
                                 std::string description, bool activateCharacter) {
    // The strings are parameters by value because the routine is still running after the caller's
    // locals are gone; a reference would dangle once this wait hands control back.
    co_yield eng::WaitForSeconds{MiniEventWispSubmanager::CAPTURE_GOAL_DELAY};
    // The layer is looked up only after the wait, as it may have gone meanwhile. Without it the
    // slide-down is skipped, but the pan and the birth below still go ahead.
    if (UI::StaticInterfaceLayer* layer = root.get())
        layer->OpenMiniEventCaptureGoalSlideDown(title, description);
    // Only burst rewards go further: an item reward has put nothing in the mother's queue for her
    // to bring out.
    if (!activateCharacter) co_return;
    // The handle is resolved again after each wait, since a pointer kept from before a wait could
    // name a destroyed entity.
    Entities::MiniEventEntity* still = entity.get();
    if (still == nullptr) co_return;
    // One game type keeps its camera still, yet it goes through the same wait below, so its birth
    // comes at the same moment as in the others.
    if (Constants::VerrinConstants::GAME_TYPE != Enumerations::QuorrelGame::Plumaro) {
        still->SetDefaultPanPoint();
        still->PanCamera();
    }
    // Half the length of the camera movement, so the mother starts while the pan is still under
    // way instead of after it.
    co_yield eng::WaitForSeconds{Constants::VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION * 0.5f};
    still = entity.get();
    if (still == nullptr) co_return;
    if (Entities::MiniEventCharacter* character = still->GetCharacter()) character->OnActivate();
}

// The number of "WispBurst_<n>"; 0 when it does not read.
int BurstSize(const std::string& digits) {
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc() && end == digits.data() + digits.size() ? n
                                                                        : MiniEventWispSubmanager::MAX_BURST;
}

}  // namespace

// ---- Capture goals ----

std::string MiniEventWispSubmanager::GoalRewardsProblem(int wispIndex) const {
    // The result is the tail of a sentence about the kind's rewards, so each text starts with a
    // verb; callers test it for emptiness to learn whether the list can be used.
    const Data::MiscDictionaries* dictionaries =
        _miscManager != nullptr ? _miscManager->miscDict.get() : nullptr;
    // A negative index turns into a huge unsigned number in the cast, so it also ends here as
    // missing instead of reading before the list.
    if (dictionaries == nullptr ||
        static_cast<std::size_t>(wispIndex) >= dictionaries->wispCaptureGoalRewards.size())
        return "are missing";
    const auto& rewards = dictionaries->wispCaptureGoalRewards[static_cast<std::size_t>(wispIndex)].rewards;
    // Summed in 64 bits so that large downloaded weights cannot overflow before the total is
    // compared with the int limit below.
    long long total = 0;
    std::vector<std::string> groups;
    // One bad entry rules out the whole list, even an entry of weight 0 that could not be drawn.
    for (const Data::WeightedItem& reward : rewards) {
        if (reward.weight < 0) return "hold a negative weight";
        if (reward.id.empty() ||
            _reference->GetCategoryForItem(reward.id, groups) == SheetItemCategories::Unknown)
            return "hold the malformed item \"" + reward.id + "\"";
        total += reward.weight;
    }
    // A total of 0 would leave the draw in GenerateCaptureGoal with an empty range and no reward
    // to pick.
    if (total <= 0) return "hold no positive weight";
    // GenerateCaptureGoal adds the same weights in an int, so this bound is what keeps that sum
    // from overflowing.
    if (total > std::numeric_limits<int>::max()) return "weigh more than can be drawn";
    return {};
}

// The usable flag stands in for the checks on the dictionary and the weights: the code below
// dereferences and sums without testing again, so the flag must be true only for a list that
// GoalRewardsProblem accepts.
std::optional<Data::MiniEventCaptureGoalData> MiniEventWispSubmanager::GenerateCaptureGoal(int wispIndex) {
    if (wispIndex < 0 || wispIndex >= WISP_KIND_COUNT ||
        !_goalRewardsUsable[static_cast<std::size_t>(wispIndex)])
        return std::nullopt;
    const auto& rewards =
        _miscManager->miscDict->wispCaptureGoalRewards[static_cast<std::size_t>(wispIndex)].rewards;
    const int low = _captureGoalMin[static_cast<std::size_t>(wispIndex)];
    // A maximum below the minimum is raised to it: a minimum of 5 with a maximum of 3 gives a
    // target of 5.
    const int high = std::max(low, _captureGoalMax[static_cast<std::size_t>(wispIndex)]);
    Data::MiniEventCaptureGoalData goal;
    {
        // Target and reward are drawn inside one scope, under a name that ends in the kind's
        // index, so each kind draws under its own name.
        const SeededDrawScope seeded(*_randomManager, "MiniEventCaptureGoal" + std::to_string(wispIndex),
                                     true);
        eng::Rng& rng = eng::Rng::shared();
        // The upper end of the range is exclusive, hence the + 1 to make the maximum reachable. At
        // the largest int that addition would overflow, so the maximum itself is then left out.
        goal.target =
            high < std::numeric_limits<int>::max() ? rng.range(low, high + 1) : rng.range(low, high);
        int total = 0;
        for (const Data::WeightedItem& reward : rewards) total += reward.weight;
        // Weighted pick: r lies between 0 and total - 1 and is reduced by each weight passed over.
        // With weights 5, 3, 2 and r = 6, the first entry is passed (r becomes 1) and the second
        // is taken, as 3 > 1. A weight of 0 is never greater than r, so such an entry is not
        // chosen.
        int r = rng.range(0, total);
        for (const Data::WeightedItem& reward : rewards) {
            if (reward.weight > r) {
                goal.reward = reward.id;
                break;
            }
            r -= reward.weight;
        }
    }
    goal.progress = 0;
    return goal;
}

std::vector<Data::MiniEventCaptureGoalData> MiniEventWispSubmanager::GenerateCaptureGoals(bool firstStart) {
    std::vector<Data::MiniEventCaptureGoalData> goals;
    goals.reserve(static_cast<std::size_t>(WISP_KIND_COUNT));
    // A kind without a goal still takes a slot, because the position in this list is the kind's
    // index everywhere else.
    for (int kind = 0; kind < WISP_KIND_COUNT; ++kind)
        goals.push_back(GenerateCaptureGoal(kind).value_or(Data::MiniEventCaptureGoalData{}));
    if (firstStart) {
        // A new event's first three common wisps bring a burst of three.
        goals.front().progress = 0;
        // This replaces what was drawn for kind 0, and it holds even when that kind's reward list
        // is unusable. Only the goal that follows it comes from the list.
        goals.front().target = INITIAL_CAPTURE_GOAL_TARGET_COUNT;
        goals.front().reward = "WispBurst_3";
    }
    return goals;
}

const Data::MiniEventCaptureGoalData* MiniEventWispSubmanager::GetCaptureGoalData(int wispIndex) const {
    const auto& goals = GetWispData().captureGoals;
    if (!goals || wispIndex < 0 || static_cast<std::size_t>(wispIndex) >= goals->size()) return nullptr;
    const Data::MiniEventCaptureGoalData& goal = (*goals)[static_cast<std::size_t>(wispIndex)];
    // A goal counts only with both a target and a reward; callers rely on that to dereference the
    // two without checking. The pointer leads into the saved list, so it must not be kept once the
    // goal is renewed.
    return goal.target && goal.reward ? &goal : nullptr;
}

void MiniEventWispSubmanager::IncreaseCaptureGoalProgress(int wispIndex) {
    auto& goals = GetWispData().captureGoals;
    if (GetCaptureGoalData(wispIndex) == nullptr) return;
    Data::MiniEventCaptureGoalData& goal = (*goals)[static_cast<std::size_t>(wispIndex)];
    // Unset progress counts as 0. With a target of 3, the third catch brings progress to 3 and
    // pays at once.
    goal.progress = goal.progress.value_or(0) + 1;
    if (*goal.progress >= *goal.target) RewardCaptureGoal(wispIndex);
}

void MiniEventWispSubmanager::RewardCaptureGoal(int wispIndex) {
    if (GetCaptureGoalData(wispIndex) == nullptr) return;
    CLog::Log("Wisp Capture Goal Reached! [" + std::to_string(wispIndex) + "]");
    // A copy, because the goal that owns this string is overwritten below while the announcement
    // still needs the text.
    const std::string reward = *GetCaptureGoalData(wispIndex)->reward;
    std::vector<std::string> groups;
    bool activate = false;
    // The category decides how the reward is paid, and the match fills the groups: for
    // "WispBurst_3" the first group is "3", so three wisps are queued.
    switch (_reference->GetCategoryForItem(reward, groups)) {
        case SheetItemCategories::WispBurst_Num:
            QueueWisps(BurstSize(groups.empty() ? std::string() : groups.front()));
            activate = true;
            break;
        // A burst without a number has the same size as the mother's standard one.
        case SheetItemCategories::WispBurst:
            QueueWisps(_wispSpawnCount);
            activate = true;
            break;
        default:
            _playerInventory->GiveItems(reward, 1, "");
            break;
    }
    // Paid and renewed in the same call, so a save holds both or neither.
    (*GetWispData().captureGoals)[static_cast<std::size_t>(wispIndex)] =
        GenerateCaptureGoal(wispIndex).value_or(Data::MiniEventCaptureGoalData{});
    // Raised after the renewal, so listeners that read the goal find the new one with its progress
    // at 0.
    OnCaptureGoalClaimed();
    const auto text = [this](const std::string& key) {
        // Without a localisation provider the key itself is shown.
        return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
    };
    const std::string title = text("WISP_CAPTURE_GOAL_REACHED");
    // The name is looked up by the part before the first underscore: "WispBurst_3" becomes
    // "WispBurst". An id without an underscore is used whole, since substr then runs to the end.
    std::string description =
        _reference->GetLocalisedNameForItem(std::optional<std::string>(reward.substr(0, reward.find('_'))));
    if (!activate) description += " " + text("GIFTED");
    DelayedCaptureGoalAnnouncement(title, description, activate);
}

void MiniEventWispSubmanager::DelayedCaptureGoalAnnouncement(const std::string& title,
                                                             const std::string& description,
                                                             bool activateCharacter) {
    // Null both when there is no entity and when it is of another type. The reward has been paid
    // by then, so only the announcement is lost.
    auto* entity = dynamic_cast<Entities::MiniEventEntity*>(GetMiniEventEntity());
    if (entity == nullptr) return;
    const eng::Ref<UI::StaticInterfaceLayer> root =
        _staticInterfaceLayer != nullptr ? eng::Ref<UI::StaticInterfaceLayer>(*_staticInterfaceLayer)
                                         : eng::Ref<UI::StaticInterfaceLayer>();
    entity->startRoutine(AnnounceCaptureGoal(eng::Ref<Entities::MiniEventEntity>(*entity), root, title,
                                             description, activateCharacter));
}

// ---- The mother ----

std::int64_t MiniEventWispSubmanager::GetMotherReadyTimestamp() const {
    const auto& stamp = GetWispData().motherTimestamp;
    // A stamp of 1000 with a cooldown of 600 gives 1600. The 0 of an unset stamp lies in the past,
    // so the mother of a new event is ready straight away.
    return stamp ? *stamp + _motherCooldown : 0;
}

bool MiniEventWispSubmanager::IsMotherReady() const {
    return Now() >= GetMotherReadyTimestamp();
}

std::int64_t MiniEventWispSubmanager::TimeUntilMotherReady() const {
    return std::max<std::int64_t>(0, GetMotherReadyTimestamp() - Now());
}

void MiniEventWispSubmanager::HurryMother() {
    // Written as if she had been claimed one full cooldown ago, which makes the ready time equal
    // to now. An unset stamp becomes set here, unlike in the overload below.
    GetWispData().motherTimestamp = Now() - _motherCooldown;
}

void MiniEventWispSubmanager::HurryMother(int seconds) {
    auto& stamp = GetWispData().motherTimestamp;
    if (stamp) *stamp -= seconds;
}

void MiniEventWispSubmanager::ClaimWispMother() {
    if (!IsMotherReady()) {
        eng::logWarning("[MiniEventWispSubmanager] The wisp mother is not ready: nothing claimed");
        return;
    }
    // The new cooldown starts at the claim, not when the queued wisps are brought out by
    // SpawnQueuedWisps.
    GetWispData().motherTimestamp = Now();
    if (_wispQueueOverridden) {
        // The script serves one claim; the next claim draws from the bag again.
        _wispQueueOverridden = false;
        // Wisps queued already stay queued: they are counted in the garden.
        for (const WispSpawn& spawn : _forceQueuedWisps) {
            // Scripted wisps bypass QueueWisps, which does the counting for a drawn burst, so they
            // must be recorded here or the saved garden would lack them.
            RecordWispSpawn(spawn);
            _queuedWisps.push_back(spawn);
        }
    } else {
        QueueWisps(_wispSpawnCount);
    }
    OnMotherClaimed();
}

}  // namespace VerrinGamePlatform::Managers
