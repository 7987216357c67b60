/*
 * Passes start and cleanup on to the selector, and turns a step's beginning and completion into
 * log lines, analytics events and signals. Completion also changes the player inventory and queues
 * a save. Init supplies the collaborators; each is tested before use, so without them a step is
 * still logged and signalled but not recorded or reported.
 */
#include "platform/Tutorials/TutorialManager.h"

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Logging/Log.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/TutorialSelector.h"

namespace VerrinGamePlatform::Tutorials {

void TutorialManager::Init(Managers::PlayerInventory& playerInventory,
                           eng::LazyRef<TutorialSelector> tutorialSelector,
                           AnalyticsManager& analyticsManager, Gatewise::IPersistenceManager* persistence) {
    _playerInventory = &playerInventory;
    _tutorialSelector = std::move(tutorialSelector);
    _analyticsManager = &analyticsManager;
    _persistence = persistence;
}

void TutorialManager::ManualStart() {
    if (TutorialSelector* selector = _tutorialSelector.get()) selector->ManualStart();
}

void TutorialManager::CleanupManager() {
    if (TutorialSelector* selector = _tutorialSelector.get()) selector->Cleanup();
}

void TutorialManager::Report(const std::string& tutorialID, const char* state) {
    if (_analyticsManager == nullptr) return;
    using Quorrel::Groundwell::Managers::Analytics::EventParameter;
    _analyticsManager->LogEvent(
        EventName, {EventParameter("TutorialID", tutorialID), EventParameter("TutorialState", state)});
}

// Leaves the inventory untouched; only completion is recorded there.
void TutorialManager::TutorialStart(const std::string& tutorialID) {
    eng::logInfo("[TutorialManager] Tutorial step '" + tutorialID + "' begins");
    Report(tutorialID, "Begin");
    OnTutorialBegin(tutorialID);
}

// Repeats are not filtered here: a second call for the same step reports and announces it again.
void TutorialManager::TutorialComplete(const std::string& tutorialID) {
    // Goes first, so the queued save and the listeners below find the step already completed.
    if (_playerInventory != nullptr) _playerInventory->CompleteTutorial(tutorialID);
    eng::logInfo("[TutorialManager] Tutorial step '" + tutorialID + "' is complete");
    // The record reaches the disk with the save loop's next write.
    if (_persistence != nullptr) _persistence->QueueSave();
    Report(tutorialID, "Complete");
    // Direct subscribers hear of the completion before the game-wide message goes out.
    OnTutorialComplete(tutorialID);
    Managers::MessagePost<std::string>::Instance().Broadcast(Managers::MessageIDs::OnTutorialFinished,
                                                             tutorialID);
}

}  // namespace VerrinGamePlatform::Tutorials
