// The book's rules of where it opens: deep links by id, the searches for what waits for the player, the
// tabs hidden until unlocked and the completion figures of the chapters.
#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::UI {

using Enumerations::PediaBookSection;

// ---- Deep links ----

void MenuBookTemplateView::OpenMissionPageByMissionGroupID(int groupID) {
    // openPage keeps the link as a prefix and an id, so group 7 leaves "missiongroup:7". It is set
    // before the null check, so it is recorded even when there is no reference data to look the
    // group's missions up in.
    StartBook();
    openPage = "missiongroup:" + std::to_string(groupID);
    if (_reference == nullptr) return;
    for (const auto& mission : _reference->MissionData)
        if (mission != nullptr && mission->groupID == groupID)
            OpenPageForID(PediaBookSection::Missions, mission->id);
}

// Starts the book, records the link in openPage and lets OpenPageForID find the page within the
// chapter. The creature and decoration links follow the same three steps, with their own prefix
// and section.
void MenuBookTemplateView::OpenGoalsPageByGoalID(const std::string& goalID) {
    StartBook();
    openPage = "goal:" + goalID;
    OpenPageForID(PediaBookSection::Goals, goalID);
}

// A second name for OpenGoalsPageByGoalID; it takes one goal id as well, not a list.
void MenuBookTemplateView::OpenGoalsPageByGoalsID(const std::string& goalID) {
    OpenGoalsPageByGoalID(goalID);
}

void MenuBookTemplateView::OpenCreaturePageByCreatureType(const std::string& creatureType) {
    StartBook();
    openPage = "creature:" + creatureType;
    OpenPageForID(PediaBookSection::Creatures, creatureType);
}

void MenuBookTemplateView::OpenToDecorationGroup(const std::string& groupID) {
    StartBook();
    openPage = "decoration:" + groupID;
    OpenPageForID(PediaBookSection::Decorations, groupID);
}

// ---- Searches ----

bool MenuBookTemplateView::SpeciesHasAttention(const std::string& speciesID) const {
    // Each side of the comparison below comes from one of these two objects. With either missing
    // no species has attention, so both species searches find nothing.
    if (_collectionManager == nullptr || _playerInventory == nullptr) return false;
    // A stage reached and not claimed yet; a species none of whose butterflies matured reads -1.
    return _collectionManager->GetHighestLevelOwnedSpeciesByID(speciesID) >=
           _playerInventory->GetPediaClaimedStage(speciesID);
}

PediaBookSection MenuBookTemplateView::SetSectionFor(const std::string& setOrSpeciesID) const {
    return GetSectionPage(setOrSpeciesID).Section;
}

// Keeps a search inside one chapter while the event sets have a chapter of their own. When that
// chapter is not active, every id is accepted whatever section is asked for, so event sets can
// still be reached from the ordinary search.
bool MenuBookTemplateView::LiesIn(PediaBookSection section, const std::string& setOrSpeciesID) const {
    return !IsSectionActive(PediaBookSection::EventSets) || SetSectionFor(setOrSpeciesID) == section;
}

// Opens the first species in _speciesIDList order that has attention and lies in the section. The
// result tells the caller whether a page was opened, so false leaves it free to try another
// search.
bool MenuBookTemplateView::TryOpenSetPageForSpeciesWithAttention(PediaBookSection section) {
    for (const std::string& species : _speciesIDList) {
        if (!SpeciesHasAttention(species) || !LiesIn(section, species)) continue;
        OpenSetsPageByID(species);
        return true;
    }
    return false;
}

// The same search without opening anything and without the section filter: it gives the page of
// the first species with attention, or -1 when none has it.
std::int32_t MenuBookTemplateView::TryGetPageForSpeciesWithAttention() const {
    for (const std::string& species : _speciesIDList)
        if (SpeciesHasAttention(species)) return GetSetsPageBySetID(species);
    return -1;
}

// Shared by the search that opens a page and the one that only reports it; accept lets the caller
// narrow the sets. Ordinary sets win in the order of SetData, and an empty string means nothing
// was found.
std::string MenuBookTemplateView::FirstSetWithUnclaimedStages(
    bool firstOpen, const std::function<bool(const std::string&)>& accept) const {
    if (_reference == nullptr) return {};
    std::string eventSet;
    for (const auto& set : _reference->SetData) {
        if (set == nullptr) continue;
        const std::string& setID = set->setID;
        // Event sets leave the loop here, before the unclaimed check, so their own unclaimed
        // stages never make them the result.
        if (_reference->GetIsMiniEventSet(setID)) {
            // The running event's set is only the fallback, and only for the first search of the view.
            if (firstOpen && _miniEventManager != nullptr && _miniEventManager->IsCurrentMiniEventSet(setID))
                eventSet = setID;
            continue;
        }
        // Without a collection manager no ordinary set can match, yet the loop still runs on and
        // may find the fallback.
        if (_collectionManager != nullptr &&
            _collectionManager->IsSetCompletedOrPerfectedButUnclaimed(setID) && accept(setID))
            return setID;
    }
    // Reached only when no ordinary set was returned. The fallback must pass accept too: with the
    // event sets' chapter active, a search for another section refuses it and gives an empty
    // string.
    return !eventSet.empty() && accept(eventSet) ? eventSet : std::string();
}

bool MenuBookTemplateView::TryOpenSetPageBySetWithUnclaimedStages(PediaBookSection section) {
    // The flag is read and cleared before the search, so the first call uses up the event set
    // fallback even if it opens nothing. Later calls consider ordinary sets only.
    const bool firstOpen = _firstOpen;
    _firstOpen = false;
    const std::string setID = FirstSetWithUnclaimedStages(
        firstOpen, [this, section](const std::string& id) { return LiesIn(section, id); });
    if (setID.empty()) return false;
    OpenSetsPageByID(setID);
    return true;
}

// Reports the page the set search would lead to, across all sections, or -1. It is const and
// leaves _firstOpen as it is, so asking for the page does not use up the fallback that the opening
// search relies on.
std::int32_t MenuBookTemplateView::TryGetSetPageBySetWithinUnclaimedStages() const {
    const std::string setID =
        FirstSetWithUnclaimedStages(_firstOpen, [](const std::string&) { return true; });
    return setID.empty() ? -1 : GetSetsPageBySetID(setID);
}

bool MenuBookTemplateView::TryOpenToUnclaimedCreature() {
    std::string creatureID;
    // creatureID is filled by the call and is used only when that call returns true; a missing
    // manager counts as nothing to claim.
    if (_creatureManager == nullptr || !_creatureManager->GetFirstUnclaimedCreature(creatureID)) return false;
    OpenCreaturePageByCreatureType(creatureID);
    return true;
}

bool MenuBookTemplateView::TryOpenToUnclaimedDecoration() {
    std::string groupID;
    if (_decorationManager == nullptr || !_decorationManager->GetFirstUnclaimedDecorationGroup(groupID))
        return false;
    OpenToDecorationGroup(groupID);
    return true;
}

// Opens the first mission group, in the order of MissionGroupRewards, that still has a reward to
// collect. Groups without an entry there are not looked at.
bool MenuBookTemplateView::TryOpenMissionsToUnclaimed() {
    const Data::MissionExtraData* extra = _missionManager != nullptr ? _missionManager->ExtraData() : nullptr;
    if (extra == nullptr) return false;
    for (const auto& rewards : extra->MissionGroupRewards) {
        const int group = rewards.id;
        // The two rewards are checked separately. A group whose completion reward was claimed
        // still matches once it is perfected and the perfect reward is waiting.
        if ((_missionManager->IsGroupCompleted(group) &&
             !_missionManager->IsGroupCompleteRewardClaimed(group)) ||
            (_missionManager->IsGroupPerfected(group) &&
             !_missionManager->IsGroupPerfectRewardClaimed(group))) {
            OpenMissionPageByMissionGroupID(group);
            return true;
        }
    }
    return false;
}

bool MenuBookTemplateView::TryOpenToUnclaimedGoal() {
    if (_goalsManager == nullptr || _playerInventory == nullptr) return false;
    for (const Data::GoalItem& goal : _goalsManager->GoalsDetails()) {
        // Only CompletedUnclaimed stops the search; goals in any other status, claimed ones
        // included, are passed over.
        if (_playerInventory->GetGoalStatus(goal.id) != Enumerations::GoalStatuses::CompletedUnclaimed)
            continue;
        OpenGoalsPageByGoalID(goal.id);
        return true;
    }
    return false;
}

// ---- Hidden tabs ----

int MenuBookTemplateView::MiscInt(const std::string& key) const {
    // A missing manager reads as 0. Used as an unlock score, 0 is already met by any score that is
    // not negative, so the tab then stays visible.
    return _miscManager != nullptr ? _miscManager->GetMiscValue<int>(key) : 0;
}

// Hides the tab and leaves a listener that shows it once the score reaches the value under
// unlockKey. With an unlock score of 500 and a score of 320 the tab is hidden; a change to 480
// does nothing, and a change to 500 shows it and ends the listener.
void MenuBookTemplateView::HideTabUntilScore(eng::Button& tab, const std::string& unlockKey,
                                             eng::Connection& connection) {
    // Without an inventory the tab is left visible, since there would be no score change to bring
    // it back.
    if (_playerInventory == nullptr || _playerInventory->GetPlayerScore() >= MiscInt(unlockKey)) return;
    tab.sceneObject().setActive(false);
    const eng::Ref<MenuBookTemplateView> self(this);
    const eng::Ref<eng::Button> shown(tab);
    // Points to the connection the caller passed in, which is a field of the view. The listener
    // therefore checks that the view is still there before it goes through this pointer.
    eng::Connection* handle = &connection;
    connection =
        _playerInventory->OnScoreChange.connect([self, shown, unlockKey, handle](std::int32_t score) {
            MenuBookTemplateView* view = self.get();
            // The threshold is read again at each score change rather than captured, so the value
            // current at that moment decides.
            if (view == nullptr || score < view->MiscInt(unlockKey)) return;
            if (eng::Button* button = shown.get()) button->sceneObject().setActive(true);
            handle->disconnect();
        });
}

void MenuBookTemplateView::HideLockedSections() {
    if (eng::Button* events = TabFor(PediaBookSection::EventSets))
        HideTabUntilScore(*events, "calendarUnlckScr", _eventSetsUnlockConnection);
    // The creatures tab is locked by score only if the configuration asks for it; a missing
    // configuration or Pedia section leaves it visible.
    const bool lockCreatures = _gameConfig != nullptr && _gameConfig->Pedia() != nullptr &&
                               _gameConfig->Pedia()->LockCreaturesTabUntilScore();
    if (eng::Button* creatures = TabFor(PediaBookSection::Creatures); creatures != nullptr && lockCreatures)
        HideTabUntilScore(*creatures, "CreaturesTabUnlockScore", _creaturesUnlockConnection);
    eng::Button* missions = TabFor(PediaBookSection::Missions);
    // This return ends the whole method, so a rule for another tab has to be placed above it. The
    // missions tab waits for the mission unlock event, not for a score.
    if (missions == nullptr || !_hideMissionsUntilCreatureUnlocked || _missionManager == nullptr ||
        _missionManager->IsMissionUnlocked())
        return;
    missions->sceneObject().setActive(false);
    const eng::Ref<eng::Button> shown(*missions);
    eng::Connection* handle = &_missionsUnlockConnection;
    _missionsUnlockConnection = _missionManager->OnMissionUnlocked.connect([shown, handle] {
        if (eng::Button* button = shown.get()) button->sceneObject().setActive(true);
        handle->disconnect();
    });
}

// ---- Completion ----

MenuBookTemplateView::CompletionTuple MenuBookTemplateView::GetCompletionStageForSection(
    PediaBookSection section) const {
    // A first value of -1 means the chapter has no figure, and the chapter's title page hides its
    // label for it. {0, 0} is different: it is a real figure, shown as "0/0".
    if (_reference == nullptr) return {-1, -1};
    int completed = 0, total = 0;
    switch (section) {
        case PediaBookSection::Sets:
            for (const auto& species : _reference->SpeciesData) {
                if (species == nullptr || !species->canAccess) continue;
                ++total;
                // One fully levelled butterfly is enough to complete a species. Without an
                // inventory the total is still counted and the figure is 0 of that total, not {-1,
                // -1}.
                if (_playerInventory != nullptr &&
                    _playerInventory->GetSpeciesButterfliesFullyLeveledUpCount(species->id) > 0)
                    ++completed;
            }
            return {completed, total};
        case PediaBookSection::Creatures: {
            if (_creatureManager == nullptr) return {-1, -1};
            total = _creatureManager->GetTotalNumberOfCreatures(true, true);
            const auto& excluded = Constants::VerrinConstants::ExcludedPediaCreatures();
            // This chapter counts what is missing and subtracts it from the manager's total, where
            // the others count what is completed. Checks giving 1, 0 and -1 out of a total of 20
            // make missing 1, so the result is {19, 20}.
            int missing = 0;
            for (const auto& creature : _reference->CreatureDetailData) {
                if (creature == nullptr ||
                    std::find(excluded.begin(), excluded.end(), creature->id) != excluded.end())
                    continue;
                const Managers::CreatureManager::LockLevelCheck check =
                    _creatureManager->GetCreatureUnlockLevelActionCheckByType(creature->id);
                // An empty check adds nothing, and a negative result is raised to 0 so that it
                // cannot push the completed count above the total.
                missing += std::max(check ? check() : 0, 0);
            }
            return {total - missing, total};
        }
        case PediaBookSection::Decorations:
            // Without the chapter's rules there is no figure to show.
            if (_decorationManager == nullptr) return {-1, -1};
            for (const auto& decoration : _reference->DecorData) {
                if (decoration == nullptr) continue;
                ++total;
                if (_decorationManager->GetIsDecorOwned(decoration->id)) ++completed;
            }
            return {completed, total};
        case PediaBookSection::Missions:
            if (_missionManager == nullptr) return {-1, -1};
            for (const auto& mission : _reference->MissionData) {
                if (mission == nullptr) continue;
                ++total;
                // A mission counts only when perfected; one that is merely completed adds to the
                // total alone.
                if (_missionManager->IsMissionPerfected(mission->id)) ++completed;
            }
            return {completed, total};
        case PediaBookSection::Goals:
            if (_playerInventory == nullptr) return {-1, -1};
            for (const auto& goal : _reference->GoalData) {
                // Inactive goals are left out of both numbers. A goal that is completed but not
                // yet claimed adds to the total only, so claiming it is what raises the figure.
                if (goal == nullptr || !goal->active) continue;
                ++total;
                if (_playerInventory->GetGoalStatus(goal->id) == Enumerations::GoalStatuses::Claimed)
                    ++completed;
            }
            return {completed, total};
        // Sections without a case above, such as EventSets, have no figure.
        default:
            return {-1, -1};
    }
}

}  // namespace VerrinGamePlatform::UI
