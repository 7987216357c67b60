/*
 * Gives the player a glowbug for a few days without showing anything. onStart only sets a timer;
 * ManualStart then makes the first test and either begins at once or binds the watch. A watched
 * event leads to Retest, which stops the watch and queues one delayed TutorialStart, and that
 * gives the item and finishes the step.
 */
#include "game/Tutorial/TutorialSpawningGlowbug.h"

#include <utility>

#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;

void TutorialSpawningGlowbug::onStart() {
    startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(FirstLookSeconds,
                                                                            [this] { ManualStart(); }));
}

// Being public, this can also be called directly, which skips the 2 s wait of onStart.
void TutorialSpawningGlowbug::ManualStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialSpawningGlowbug> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Score(Managers().playerInventory, ScoreDelay);
    _watch.ExpansionCleared(Managers().expansionManager, 0.0f);
    _watch.Message<>(MessageIDs::OnProcessMapItemsCompleted, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnIncubatorReadyToSummon, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnIncubatorCannotSummon, 0.0f);
    // Fusing, destroying or selling an entity can change whether a glowbug lives in the garden or
    // an egg slot is free, so these messages call for a new test too.
    _watch.Message<std::pair<std::string, std::string>>(MessageIDs::OnEntityFused, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnEntityDestroyed, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnEntitySold, 0.0f);
}

// With ShowHCEntity off this is false whatever the garden holds, so the step keeps waiting. A
// missing manager or incubator also counts as not met, and with 0 empty egg slots the test fails
// while 1 is enough.
bool TutorialSpawningGlowbug::IsPrerequisiteMet() const {
    if (!VerrinConstants::ShowHCEntity) return false;
    const auto* creatures = Managers().creatureManager;
    if (creatures == nullptr || !creatures->IsGlowbugUnlocked()) return false;
    if (FirstOfType(Managers(), "TYPE_GLOWBUG") != nullptr) return false;
    const auto* incubator = FirstAs<Entities::IncubatorEntity>(Managers(), "TYPE_INCUBATOR");
    if (incubator == nullptr || !incubator->FinishedLoading()) return false;
    return Managers().roomManager != nullptr && Managers().roomManager->GetEmptyEggSlotsCount() > 0;
}

// The conditions are tested before the delay, not after it: TutorialStart looks again only for a
// living glowbug, so a slot filled during the 10 s after a score change does not stop the gift.
void TutorialSpawningGlowbug::Retest(float delaySeconds) {
    if (_begun || _scheduled || Ended() || !IsPrerequisiteMet()) return;
    _scheduled = true;
    _watch.Stop();
    const eng::Ref<TutorialSpawningGlowbug> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

void TutorialSpawningGlowbug::TutorialStart() {
    if (_begun || Ended()) return;
    _begun = true;
    // Tested again at the delayed begin: a glowbug that came meanwhile is not given twice.
    if (FirstOfType(Managers(), "TYPE_GLOWBUG") == nullptr && Managers().playerInventory != nullptr)
        Managers().playerInventory->GiveItems("glowbug", StayDays, "");
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
