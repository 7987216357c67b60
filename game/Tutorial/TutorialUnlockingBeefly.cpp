/*
 * Starts the bee-fly's own introduction and finishes without waiting for it. onStart tests the
 * conditions once and otherwise binds the watch, whose events lead through Retest to
 * TutorialStart. The start asks for no permission and shows no banner; _begun keeps it from
 * running twice.
 */
#include "game/Tutorial/TutorialUnlockingBeefly.h"

#include "game/Entities/BeeFlyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CreatureManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialUnlockingBeefly::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialUnlockingBeefly> self(*this);
    // The watch and the queued start hold a Ref and test it before use, since either callback can
    // come when the step is gone.
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    constexpr float now = PrerequisiteWatch::AtOnce;
    _watch.Creatures(Managers().creatureManager, now);
    _watch.Score(Managers().playerInventory, now);
    _watch.Message<>(MessageIDs::OnProcessMapItemsCompleted, now);
    _watch.Message<std::string>(MessageIDs::OnIncubatorReadyToSummon, now);
    _watch.Message<std::string>(MessageIDs::OnIncubatorCannotSummon, now);
}

bool TutorialUnlockingBeefly::IsPrerequisiteMet() const {
    const auto* beefly = FirstAs<Entities::BeeFlyEntity>(Managers(), "TYPE_BEEFLY");
    const auto* creatures = Managers().creatureManager;
    return beefly != nullptr && beefly->Initialsed() && creatures != nullptr && creatures->IsBeeflyUnlocked();
}

// No flag marks a start as queued here; if two were queued, the second would return at the _begun
// test in TutorialStart.
void TutorialUnlockingBeefly::Retest(float delaySeconds) {
    if (_begun || Ended() || !IsPrerequisiteMet()) return;
    _watch.Stop();
    const eng::Ref<TutorialUnlockingBeefly> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

void TutorialUnlockingBeefly::TutorialStart() {
    if (_begun || Ended()) return;
    _begun = true;
    // The bee-fly is looked up afresh because it may have left since Retest; the step then ends
    // without an introduction.
    if (auto* beefly = FirstAs<Entities::BeeFlyEntity>(Managers(), "TYPE_BEEFLY"))
        beefly->OnTutorialStartHandle();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
