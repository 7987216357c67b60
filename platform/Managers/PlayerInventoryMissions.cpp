// The current mission and its history, the mission bird's skins, mission-group reward claims, goals
// with their counters and login run, and completed tutorials.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Data/CollectionBucket.h"
#include "platform/Data/GoalBucket.h"
#include "platform/Data/MissionBucket.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

// --- Current mission and history ---

void PlayerInventory::ModifyCurrentActiveMission(const std::optional<std::string>& missionID) {
    // Sets only the mission's ID; start time, reduced time, status, win flag and creature each
    // have their own setter. A caller that starts or ends a mission has to update those as well.
    MissionBucketData()->attributes.currCycMission = missionID;
}

void PlayerInventory::ModifyMissionStartTime(std::int64_t timeStamp) {
    MissionBucketData()->attributes.cycMssnStrtTm = timeStamp;
}

void PlayerInventory::ModifyCurrentMissionReduceTime(std::int32_t reduceTime) {
    MissionBucketData()->attributes.cycMssnRdcTm = reduceTime;
}

void PlayerInventory::ModifyMissionStatus(std::int32_t newStatus) {
    MissionBucketData()->attributes.cycMssnStatus = newStatus;
}

void PlayerInventory::ModifyMissionWinFlag(bool win) {
    MissionBucketData()->attributes.cycMssnWin = win;
}

// The bucket keeps a shared pointer, so a caller that holds on to the creature still shares the
// same object with the save data.
void PlayerInventory::ModifyMissionCreature(std::shared_ptr<Data::EntityDataItem> missionCreature) {
    MissionBucketData()->attributes.missionButterfly = std::move(missionCreature);
}

std::shared_ptr<Data::EntityDataItem> PlayerInventory::GetCurrentActiveMissionCreature() const {
    return MissionBucketData()->attributes.missionButterfly;
}

std::int32_t PlayerInventory::GetMissionCompletedTimes(const std::string& missionID) const {
    const auto& table = MissionBucketData()->attributes.mssCmptTbl;
    // Looks the mission up with find, so asking about a mission that was not completed doesn't add
    // an entry to the table.
    auto found = table.find(missionID);
    return found == table.end() ? 0 : found->second;
}

// One completion raises two numbers, the mission's own count and the total over all missions.
// Changing one without the other would break their agreement.
void PlayerInventory::IncreaseMissionSuccessTimes(const std::string& missionID) {
    auto& attributes = MissionBucketData()->attributes;
    auto& times = attributes.mssCmptTbl[missionID];
    // Each number stops at its own limit, so a full mission count doesn't keep the total from
    // growing.
    if (times < std::numeric_limits<std::int32_t>::max()) ++times;
    // An unset total counts from 0, so the first completion is counted too.
    const std::int32_t total = attributes.ttlMssCmpt.value_or(0);
    attributes.ttlMssCmpt = total < std::numeric_limits<std::int32_t>::max() ? total + 1 : total;
}

// Adds to the count instead of replacing it: a mission at 2 with an increment of 3 ends at 5, and
// the total rises by 3 too. An increment of 0 or less does nothing.
void PlayerInventory::SetMissionCompleteTimes(int increment, const std::string& missionID) {
    for (int i = 0; i < increment; ++i) IncreaseMissionSuccessTimes(missionID);
}

// --- Mission-bird skins ---

std::optional<std::string> PlayerInventory::GetCurrentMissionBirdSkin() const {
    return MissionBucketData()->attributes.birdSkin;
}

void PlayerInventory::SetCurrentMissionBirdSkin(const std::optional<std::string>& skinName) {
    MissionBucketData()->attributes.birdSkin = skinName;
}

std::vector<std::string> PlayerInventory::GetAllMissionBirdSkins() const {
    return MissionBucketData()->attributes.ownedBirdSkins;
}

void PlayerInventory::AddNewOwnedMissionBirdSkin(const std::string& skin) {
    // Appends without looking for the skin first. Callers that want each skin listed once must ask
    // IsMissionBirdSkinOwned before the call.
    MissionBucketData()->attributes.ownedBirdSkins.push_back(skin);
}

bool PlayerInventory::IsMissionBirdSkinOwned(const std::string& skinName) const {
    const auto& skins = MissionBucketData()->attributes.ownedBirdSkins;
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

// --- Mission-group reward claims ---

void PlayerInventory::ModifyMissionGroupCompleteRewardClaimData(int groupID, bool isClaimed) {
    // Both claims of a group share one entry, keyed by the group number as text, so group 12 is
    // "12". t1 holds the complete reward and t2 the perfect one, and setting one leaves the other
    // alone.
    CollectionBucketData()->attributes.missionIsClaimedLevels[std::to_string(groupID)].t1 = isClaimed;
}

void PlayerInventory::ModifyMissionGroupPerfectRewardClaimData(int groupID, bool isClaimed) {
    CollectionBucketData()->attributes.missionIsClaimedLevels[std::to_string(groupID)].t2 = isClaimed;
}

bool PlayerInventory::IsMissionGroupCompleteRewardClaimed(int groupID) const {
    const auto& levels = CollectionBucketData()->attributes.missionIsClaimedLevels;
    auto found = levels.find(std::to_string(groupID));
    // A group with no entry, or with this claim unset, counts as not claimed. The lookup doesn't
    // create an entry.
    return found != levels.end() && found->second.t1.value_or(false);
}

bool PlayerInventory::IsMissionGroupPerfectRewardClaimed(int groupID) const {
    const auto& levels = CollectionBucketData()->attributes.missionIsClaimedLevels;
    auto found = levels.find(std::to_string(groupID));
    return found != levels.end() && found->second.t2.value_or(false);
}

// --- Goals ---

Data::GoalBucketAttributes& PlayerInventory::GetGoalBucketAttributes() {
    return GoalBucketData()->attributes;
}

eng::FlatMap<std::string, std::int32_t>& PlayerInventory::GetCompletedGoals() {
    return GoalBucketData()->attributes.completed;
}

eng::FlatMap<std::string, float>& PlayerInventory::GetGoalsCounters() {
    return GoalBucketData()->attributes.counters;
}

// Only goals with a stored status are in the table, so a goal not found there is still in
// progress. ModifyGoalStatus writes the same number that is cast back here.
Enumerations::GoalStatuses PlayerInventory::GetGoalStatus(const std::string& goalID) const {
    const auto& completed = GoalBucketData()->attributes.completed;
    auto found = completed.find(goalID);
    if (found == completed.end()) return Enumerations::GoalStatuses::Processing;
    return static_cast<Enumerations::GoalStatuses>(found->second);
}

void PlayerInventory::ModifyGoalStatus(const std::string& goalID, Enumerations::GoalStatuses newStatus) {
    // The status is saved as its number, so renumbering the enum would change the meaning of
    // existing saves.
    GoalBucketData()->attributes.completed[goalID] = static_cast<std::int32_t>(newStatus);
}

// Counters are saved as floats but read as whole numbers, and this method does the conversion. A
// counter not stored yet reads 0.
std::int32_t PlayerInventory::GetCounterOfTestID(const std::string& testID) const {
    const auto& counters = GoalBucketData()->attributes.counters;
    auto found = counters.find(testID);
    if (found == counters.end()) return 0;
    // The fraction is cut off toward zero, so 2.9 reads 2. A value of -0.5 becomes -0, passes the
    // test below and also reads 0.
    const float value = std::trunc(found->second);
    // A damaged save's counter (not a finite number, or below 0, which no count reaches) reads 0; one
    // past the 32-bit range stops at its top.
    if (!std::isfinite(value) || value < 0.0f) return 0;
    // The limit is written as 2147483648 because a float can't hold 2147483647 exactly. Casting a
    // float at or above it to 32 bits would be undefined, so the test must come before the cast.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

void PlayerInventory::ModifyGoalCounter(const std::string& testID, int newCount) {
    // A float holds every whole number only up to 16777216; above that a count may be rounded, as
    // 16777217 is to 16777216.
    GoalBucketData()->attributes.counters[testID] = static_cast<float>(newCount);
}

std::int64_t PlayerInventory::GetConDayStart() const {
    // 0 stands for a day that was not stored yet; GetConDayLast follows the same rule.
    return GoalBucketData()->attributes.conDayStart.value_or(0);
}

std::int64_t PlayerInventory::GetConDayLast() const {
    return GoalBucketData()->attributes.conDayLast.value_or(0);
}

void PlayerInventory::ModifyConDayStart(std::int64_t value) {
    GoalBucketData()->attributes.conDayStart = value;
}

void PlayerInventory::ModifyConDayLast(std::int64_t value) {
    GoalBucketData()->attributes.conDayLast = value;
}

std::int32_t PlayerInventory::GetDaysLoggedConsecutively() const {
    return GoalBucketData()->attributes.DaysLoggedConsecutively;
}

void PlayerInventory::ResetDaysLoggedConsecutively() {
    // A new run starts at 1, not 0, so the next increment makes it 2. The day stamps aren't
    // changed here and are set through ModifyConDayStart and ModifyConDayLast.
    GoalBucketData()->attributes.DaysLoggedConsecutively = 1;
}

void PlayerInventory::IncrementDaysLoggedConsecutively() {
    ++GoalBucketData()->attributes.DaysLoggedConsecutively;
}

// --- Tutorials ---

bool PlayerInventory::IsTutorialStepComplete(const std::string& tutorialID) const {
    const auto& list = TutorialBucketData()->completelist;
    return std::find(list.begin(), list.end(), tutorialID) != list.end();
}

void PlayerInventory::CompleteTutorial(const std::string& tutorialID) {
    // The check keeps each ID from being added twice, so completing a tutorial again changes
    // nothing.
    if (!IsTutorialStepComplete(tutorialID)) TutorialBucketData()->completelist.push_back(tutorialID);
}

// Takes the first entry with this ID. 0 is returned both for a tutorial with no entry and for one
// whose state was set to 0.
std::int64_t PlayerInventory::GetTutorialStepState(const std::string& tutorialID) const {
    for (const Data::StatItem& stat : TutorialBucketData()->statList)
        if (stat.tutorialID == tutorialID) return stat.state;
    return 0;
}

// Updates the first entry with this ID, the same one GetTutorialStepState reads, and appends a new
// entry only when none matches. The completed list isn't touched; that is CompleteTutorial's part.
void PlayerInventory::SetTutorialStepState(const std::string& tutorialID, std::int64_t state) {
    auto& stats = TutorialBucketData()->statList;
    for (Data::StatItem& stat : stats)
        if (stat.tutorialID == tutorialID) {
            stat.state = state;
            return;
        }
    stats.push_back(Data::StatItem{tutorialID, state});
}

}  // namespace VerrinGamePlatform::Managers
