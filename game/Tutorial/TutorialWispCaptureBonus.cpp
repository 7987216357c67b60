/*
 * Runs a short lesson on one wisp: a delayed start picks the wisp and points at it, then messages
 * drive the rest. The status panel's open and close messages swap the banner text, and three
 * different messages share one ending handler. The delayed start and the handlers test Ended()
 * first, so a timer or message that arrives after the step is over changes nothing. Listeners are
 * attached only once a wisp has been found, so the early exits have none to clear.
 */
#include "game/Tutorial/TutorialWispCaptureBonus.h"

#include "engine/Logging/Log.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventStepWords.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialWispCaptureBonus::onStart() {
    AfterSharedDelay(*this, StartDelay, [this] { TutorialStart(); });
}

void TutorialWispCaptureBonus::TutorialStart() {
    if (Ended()) return;
    // Tested after the delay and not in onStart, because the event can end while the step waits.
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    const auto wisps = GardenWisps(Managers());
    Entities::WispBabyEntity* free = FirstFreeWisp(wisps);
    if (free == nullptr) {
        if (!wisps.empty())
            eng::logWarning(
                "[WISP_TUT] Could not find wisp for capture bonus tutorial step. Skipping tutorial.");
        TutorialFinish();
        return;
    }
    _wisp = eng::Ref<VerrinGamePlatform::Entities::GameEntity>(*free);
    PointAtWisp(*this, *free,
                {{GuidanceTargetNames::WispInfoButton, GuidanceActions::Tap},
                 {GuidanceTargetNames::Wisp, GuidanceActions::Tap}});
    _listeners.Listen<std::string>(MessageIDs::OnEntityStatusOpen,
                                   eng::bind(this, &TutorialWispCaptureBonus::OnStatusOpen));
    _listeners.Listen<std::string>(MessageIDs::OnEntityStatusClosed,
                                   eng::bind(this, &TutorialWispCaptureBonus::OnStatusClosed));
    _listeners.Listen<>(MessageIDs::OnWispBonusPanelOpen, eng::bind(this, &TutorialWispCaptureBonus::OnEnd));
    _listeners.Listen<>(MessageIDs::OnWispCaptureSuccess, eng::bind(this, &TutorialWispCaptureBonus::OnEnd));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded, eng::bind(this, &TutorialWispCaptureBonus::OnEnd));
}

void TutorialWispCaptureBonus::OnStatusOpen(std::string panelName) {
    // Panels report by name, so a panel other than the wisp's leaves the banner alone.
    if (Ended() || panelName != WispStatusPanel) return;
    HideBanner();
    ShowBanner(StepText(*this, "_MENU"));
}

void TutorialWispCaptureBonus::OnStatusClosed(std::string panelName) {
    if (Ended() || panelName != WispStatusPanel) return;
    HideBanner();
    ShowBanner();
}

void TutorialWispCaptureBonus::OnEnd() {
    if (Ended()) return;
    // Whichever of the three messages comes first ends the step; after this the other two no
    // longer reach it.
    _listeners.Clear();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
