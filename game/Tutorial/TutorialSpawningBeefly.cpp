/*
 * Gives the player a bee-fly without showing anything, either straight from onStart or after a
 * watched event. When the conditions fail at the start, the watch calls Retest on score changes
 * and on map and incubator messages. Retest stops the watch and queues TutorialStart, with
 * _scheduled letting it queue only one. TutorialStart sets _begun, gives the item and finishes the
 * step.
 */
#include "game/Tutorial/TutorialSpawningBeefly.h"

#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialSpawningBeefly::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialSpawningBeefly> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Score(Managers().playerInventory, ScoreDelay);
    _watch.Message<>(MessageIDs::OnProcessMapItemsCompleted, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnIncubatorReadyToSummon, 0.0f);
    _watch.Message<std::string>(MessageIDs::OnIncubatorCannotSummon, 0.0f);
}

bool TutorialSpawningBeefly::IsPrerequisiteMet() const {
    const auto* creatures = Managers().creatureManager;
    if (creatures == nullptr || !creatures->IsBeeflyUnlocked()) return false;
    if (FirstOfType(Managers(), "TYPE_BEEFLY") != nullptr) return false;
    const auto* incubator = FirstAs<Entities::IncubatorEntity>(Managers(), "TYPE_INCUBATOR");
    return incubator != nullptr && incubator->FinishedLoading();
}

// The first event that passes fixes the delay: after a score change the wait is 10 s, and an
// incubator message 3 s later cannot shorten it, because _scheduled is already set.
void TutorialSpawningBeefly::Retest(float delaySeconds) {
    if (_begun || _scheduled || Ended() || !IsPrerequisiteMet()) return;
    _scheduled = true;
    _watch.Stop();
    const eng::Ref<TutorialSpawningBeefly> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

void TutorialSpawningBeefly::TutorialStart() {
    if (_begun || Ended()) return;
    _begun = true;
    // Tested again at the delayed begin: a bee-fly that came meanwhile is not given twice.
    if (FirstOfType(Managers(), "TYPE_BEEFLY") == nullptr && Managers().playerInventory != nullptr)
        Managers().playerInventory->GiveItems("BeeFly", 1, "");
    // Reached even when nothing was given, so a missing inventory or a bee-fly already present
    // does not leave the step open.
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
