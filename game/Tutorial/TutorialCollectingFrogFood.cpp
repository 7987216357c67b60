/*
 * Waits for enough summons, a ready incubator and a granted start, then leads the player to a
 * pick-up flower. A failed first test arms two triggers; the first re-test that succeeds stops the
 * watch and schedules TutorialStart after that trigger's delay. TutorialStart spawns a flower if
 * none is found, and TargetFlower keeps looking until there is one to point at. The collected
 * message finishes the step.
 */
#include "game/Tutorial/TutorialCollectingFrogFood.h"

#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialCollectingFrogFood::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialCollectingFrogFood> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Score(Managers().playerInventory, ScoreDelay);
    _watch.Message<std::string>(MessageIDs::OnIncubatorReadyToSummon, IncubatorDelay);
}

bool TutorialCollectingFrogFood::IsPrerequisiteMet() {
    const auto* inventory = Managers().playerInventory;
    // With the limit at 9, a count of 8 fails and 9 passes.
    if (inventory == nullptr || inventory->GetNumberSummons() < SummonsBeforeStart) return false;
    const auto* incubator = FirstAs<Entities::IncubatorEntity>(Managers(), "TYPE_INCUBATOR");
    if (incubator == nullptr || !incubator->IncubatorReadyToSummon()) return false;
    // The start is requested last, so none is asked for while the summons or the incubator still
    // fall short.
    return RequestStart();
}

void TutorialCollectingFrogFood::Retest(float delaySeconds) {
    // The flags are tested before the prerequisite because IsPrerequisiteMet also requests the
    // start, which must not be repeated once a begin is pending.
    if (_begun || _scheduled || Ended() || !IsPrerequisiteMet()) return;
    // Covers the gap before _begun is set: after a score change the begin is 5 s away, and a
    // second trigger in that time must not schedule another.
    _scheduled = true;
    _watch.Stop();
    const eng::Ref<TutorialCollectingFrogFood> self(*this);
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, delaySeconds, [self] {
        if (auto* step = self.get()) step->TutorialStart();
    });
}

void TutorialCollectingFrogFood::TutorialStart() {
    // Tested again because the step may have ended during the delay.
    if (_begun || Ended()) return;
    _begun = true;
    ShowBanner();
    // A flower already in the garden is used as it is; a missing manager skips the spawn, and
    // TargetFlower then waits for a flower from elsewhere.
    if (FirstOfType(Managers(), "TYPE_PICKUPICON") == nullptr && Managers().roomManager != nullptr &&
        Managers().entitySpawnManager != nullptr) {
        const auto slot = Managers().roomManager->GetNearestEmptySlotOfTypeToPoint(
            VerrinGamePlatform::Data::SlotType::summonFlower, SPAWN_FOOD_POS);
        Managers().entitySpawnManager->CheckFlowerSpawn(slot, true, true);
    }
    TargetFlower();
    SetTasks(Managers(), {{GuidanceTargetNames::PickUpFlower, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnPickUpFlowerCollected,
        eng::bind(this, &TutorialCollectingFrogFood::OnPickUpFlowerCollected), true);
}

void TutorialCollectingFrogFood::TargetFlower() {
    if (Ended()) return;
    GameEntity* icon = FirstOfType(Managers(), "TYPE_PICKUPICON");
    if (icon == nullptr) {
        // None could be spawned yet (no slot, or the summon flowers are still held back): look again.
        startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(LookAgainSeconds,
                                                                                [this] { TargetFlower(); }));
        return;
    }
    AddTargetToEntity(*icon, GuidanceTargetNames::PickUpFlower);
    PanCameraToEntity(*icon);
}

void TutorialCollectingFrogFood::OnPickUpFlowerCollected(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
