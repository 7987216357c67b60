/*
 * Waits out a short delay, then looks for a running wisp event and a free wisp before it gives the
 * net, sets the capture odds and puts the pointer up. The message listeners are added last, so the
 * early exits leave none behind. After that a catch and the event's end both arrive at one method,
 * which closes the step.
 */
#include "game/Tutorial/TutorialWispHCCapture.h"

#include "engine/Logging/Log.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Tutorial {

const VerrinGamePlatform::Entities::GameEntity* TutorialWispHCCapture::TargetWisp() const { return _wisp.get(); }

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialWispHCCapture::onStart() {
    AfterSharedDelay(*this, StartDelay, [this] { TutorialStart(); });
}

void TutorialWispHCCapture::TutorialStart() {
    // The step may have ended while the delay ran.
    if (Ended()) return;
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    const auto wisps = GardenWisps(Managers());
    if (wisps.empty()) return;
    Entities::WispBabyEntity* free = FirstFreeWisp(wisps);
    if (free == nullptr) {
        eng::logWarning("[WISP_TUT] Could not find wisp for HC tutorial step. Skipping tutorial.");
        TutorialFinish();
        return;
    }
    if (!GrantGiven()) {
        // Recorded first, so a net is never given while its grant is unrecorded.
        RecordGrantGiven();
        if (auto* inventory = Managers().playerInventory) inventory->GiveItems(NetItem, 1, "");
    }
    if (auto* rules = WispRules(Managers())) {
        // Set before the pointer appears, so the attempts it asks for find the pools in place.
        for (int rarity = 0; rarity <= 2; ++rarity) rules->SetCustomCaptureChanceSpawnPool({1, 1}, rarity);
        for (int rarity = 3; rarity <= 4; ++rarity) rules->SetCustomCaptureChanceSpawnPool({0, 1}, rarity);
    }
    _wisp = eng::Ref<VerrinGamePlatform::Entities::GameEntity>(*free);
    PointAtWisp(*this, *free,
                {{GuidanceTargetNames::WispStatusNetButton, GuidanceActions::Tap},
                 {GuidanceTargetNames::Wisp, GuidanceActions::Tap}});
    _listeners.Listen<>(MessageIDs::OnWispCaptureSuccess, eng::bind(this, &TutorialWispHCCapture::OnEnd));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded, eng::bind(this, &TutorialWispHCCapture::OnEnd));
}

void TutorialWispHCCapture::OnEnd() {
    if (Ended()) return;
    // Cleared before finishing, so the other message cannot reach a step that is closing.
    _listeners.Clear();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
