/*
 * Holds the step back until a decoration is held and none is placed, then guides the player to a
 * slot. The start either tests true at once or comes through the watch, whose message leads to
 * Retest; both paths meet in TutorialStart. From there the search for a slot and the wait for the
 * unlock run side by side, and the unlock message finishes the step.
 */
#include "game/Tutorial/TutorialClearingDecorSpot.h"

#include "game/Tutorial/GardenStepWords.h"
#include "platform/Data/DecorData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

bool TutorialClearingDecorSpot::DecorationHeldAndNonePlaced(const Services& services) {
    auto* inventory = services.playerInventory;
    // A missing inventory counts as not met, so the step waits instead of starting.
    return inventory != nullptr && !inventory->GetDecorationStorage().empty() &&
           inventory->GetDecorationPlaced().empty();
}

void TutorialClearingDecorSpot::onStart() {
    if (DecorationHeldAndNonePlaced(Managers())) {
        TutorialStart();
        return;
    }
    // The re-test holds a handle rather than this, so a call after the step is gone finds null and
    // does nothing.
    const eng::Ref<TutorialClearingDecorSpot> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Message<std::string>(MessageIDs::OnDecorGot, PrerequisiteWatch::AtOnce);
}

void TutorialClearingDecorSpot::Retest(float) {
    // The delay goes unused because the one trigger registered passes AtOnce.
    if (_begun || Ended() || !DecorationHeldAndNonePlaced(Managers())) return;
    _watch.Stop();
    TutorialStart();
}

void TutorialClearingDecorSpot::TutorialStart() {
    _begun = true;
    RequestStart();
    ShowBanner();
    TargetSlot();
    SetTasks(Managers(), {{GuidanceTargetNames::DecorSlotUnlockButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::DecorSlot, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnDecorSpotUnlocked, eng::bind(this, &TutorialClearingDecorSpot::OnDecorSpotUnlocked),
        true);
}

void TutorialClearingDecorSpot::TargetSlot() {
    if (Ended()) return;
    GameEntity* slot = FirstOfType(Managers(), "TYPE_DECORATIONSLOT");
    if (slot == nullptr) {
        // Each failed look schedules one more a second later, so a slot that appears after 2.5 s
        // is found at the look at about 3 s.
        startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(LookAgainSeconds,
                                                                                [this] { TargetSlot(); }));
        return;
    }
    AddTargetToEntity(*slot, GuidanceTargetNames::DecorSlot);
    PanCameraToEntity(*slot);
}

void TutorialClearingDecorSpot::OnDecorSpotUnlocked(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
