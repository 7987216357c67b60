/*
 * Leads the player to the score expansion beside the frog. Until the score is high enough the
 * watch calls Retest on score changes, and Retest queues one TutorialStart. That shows the banner
 * once and hands over to PointAtExpansion, which repeats itself until a frog is found, then either
 * points at the expansion and listens for the unlock or sets a short timer to finish.
 */
#include "game/Tutorial/TutorialUnlockingFrog.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Utilities = VerrinGamePlatform::Utilities::CoroutineUtils;

void TutorialUnlockingFrog::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialUnlockingFrog> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Score(Managers().playerInventory, ScoreDelay);
}

bool TutorialUnlockingFrog::IsPrerequisiteMet() const {
    const auto* inventory = Managers().playerInventory;
    const auto* misc = Managers().miscManager;
    if (inventory == nullptr || misc == nullptr) return false;
    // Reaching the score exactly is enough: with a threshold of 40, a score of 40 passes and 39
    // does not.
    return inventory->Score() >= misc->GetMiscValue<int>("frogUnlckScr");
}

void TutorialUnlockingFrog::Retest(float delaySeconds) {
    if (_begun || _scheduled || Ended() || !IsPrerequisiteMet()) return;
    _scheduled = true;
    _watch.Stop();
    const eng::Ref<TutorialUnlockingFrog> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

// Kept apart from PointAtExpansion so that the search can repeat without asking for the start or
// showing the banner again.
void TutorialUnlockingFrog::TutorialStart() {
    if (_begun || Ended()) return;
    _begun = true;
    RequestStart();
    ShowBanner();
    PointAtExpansion();
}

void TutorialUnlockingFrog::PointAtExpansion() {
    // Each repeat comes through here, so an ended step stops the search; otherwise it has no limit
    // on its tries.
    if (Ended()) return;
    GameEntity* frog = FirstOfType(Managers(), "TYPE_FLOWERFROG");
    if (frog == nullptr) {
        startRoutine(Utilities::DelayAction(LookAgainSeconds, [this] { PointAtExpansion(); }));
        return;
    }
    const eng::Vector3 at = frog->sceneObject().transform().position();
    GameEntity* expansion = nullptr;
    for (auto* candidate : AllOfType(Managers(), "TYPE_SCOREEXPANSION")) {
        const eng::Vector3 there = candidate->sceneObject().transform().position();
        // Only x and y count, and the limit itself is outside: offsets of 3 and 4 give a distance
        // of 5, which is not below NearFrog, while 3 and 3 give about 4.24 and match. The first
        // match is taken, even if a later one lies nearer.
        if (std::hypot(there.x - at.x, there.y - at.y) < NearFrog) {
            expansion = candidate;
            break;
        }
    }
    // On this path no target, task or listener is set, so the timer is what ends the step.
    if (expansion == nullptr) {
        startRoutine(Utilities::DelayAction(NoExpansionSeconds, [this] { TutorialFinish(); }));
        return;
    }
    _expansion = eng::Ref<GameEntity>(*expansion);
    AddTargetToEntity(*expansion, GuidanceTargetNames::ScoreExpansion);
    SetTasks(Managers(), {{GuidanceTargetNames::ScoreExpansion, GuidanceActions::Tap}});
    PanCameraToEntity(*frog);
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnFrogUnlocked, eng::bind(this, &TutorialUnlockingFrog::OnFrogUnlocked), true);
}

void TutorialUnlockingFrog::OnFrogUnlocked(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
