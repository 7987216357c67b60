/*
 * Plays the glowbug's introduction and then teaches the player to collect from it. The watch leads
 * through Retest to TutorialStart, which asks for the start and gives the glowbug two callbacks:
 * one shows the banner, the other points at the glowbug. The step is finished by the yield
 * message, not by the end of the introduction.
 */
#include "game/Tutorial/TutorialUnlockingGlowbug.h"

#include <utility>

#include "game/Entities/HCEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CreatureManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialUnlockingGlowbug::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialUnlockingGlowbug> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    // All events use the same immediate delay, unlike a step that lets some time pass after a
    // score change.
    constexpr float now = PrerequisiteWatch::AtOnce;
    _watch.Creatures(Managers().creatureManager, now);
    _watch.Score(Managers().playerInventory, now);
    _watch.ExpansionCleared(Managers().expansionManager, now);
    _watch.Message<>(MessageIDs::OnProcessMapItemsCompleted, now);
    _watch.Message<std::string>(MessageIDs::OnIncubatorReadyToSummon, now);
    _watch.Message<std::string>(MessageIDs::OnIncubatorCannotSummon, now);
    _watch.Message<std::pair<std::string, std::string>>(MessageIDs::OnEntityFused, now);
    _watch.Message<std::string>(MessageIDs::OnEntityDestroyed, now);
    _watch.Message<std::string>(MessageIDs::OnEntitySold, now);
}

// ShowHCEntity is tested first, so with it off no event can begin the step. A glowbug that stands
// but is not yet initialised also fails, and a later event has to test it again.
bool TutorialUnlockingGlowbug::IsPrerequisiteMet() const {
    if (!VerrinConstants::ShowHCEntity) return false;
    const auto* glowbug = FirstAs<Entities::HCEntity>(Managers(), "TYPE_GLOWBUG");
    const auto* creatures = Managers().creatureManager;
    return glowbug != nullptr && glowbug->Initialsed() && creatures != nullptr &&
           creatures->IsGlowbugUnlocked();
}

// Several events may pass before the queued start runs; TutorialStart sets _begun, so a further
// start does nothing.
void TutorialUnlockingGlowbug::Retest(float delaySeconds) {
    if (_begun || Ended() || !IsPrerequisiteMet()) return;
    _watch.Stop();
    const eng::Ref<TutorialUnlockingGlowbug> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

void TutorialUnlockingGlowbug::TutorialStart() {
    if (_begun || Ended()) return;
    auto* glowbug = FirstAs<Entities::HCEntity>(Managers(), "TYPE_GLOWBUG");
    if (glowbug == nullptr) return;
    _begun = true;
    RequestStart();
    const eng::Ref<TutorialUnlockingGlowbug> self(*this);
    glowbug->OnTutorialStartHandle(
        [self] {
            // The introduction can outlive the step or run on after it has ended, so both
            // callbacks test the Ref, and the banner and the pointing are each held back once
            // Ended() is true.
            if (auto* step = self.get(); step != nullptr && !step->Ended()) step->ShowBanner();
        },
        [self] {
            if (auto* step = self.get()) step->OnIntroComplete();
        });
    // Bound while the introduction may still be playing: a yield collected by then finishes the
    // step, and OnIntroComplete afterwards points at nothing.
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnGlowbugCollectYield, eng::bind(this, &TutorialUnlockingGlowbug::OnGlowbugCollectYield),
        true);
}

void TutorialUnlockingGlowbug::OnIntroComplete() {
    if (!Ended()) PointToTap(*this, "TYPE_GLOWBUG", GuidanceTargetNames::GlowBug);
}

void TutorialUnlockingGlowbug::OnGlowbugCollectYield(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
