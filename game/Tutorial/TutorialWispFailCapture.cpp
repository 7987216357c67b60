/*
 * Sets the outcome of the next capture through the wisp rules, disables two buttons of the wisp's
 * status panel, then waits for a message to finish. The failed capture and the event's end share
 * one handler.
 */
#include "game/Tutorial/TutorialWispFailCapture.h"

#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "game/Tutorial/TutorialWispEventIntro.h"
#include "platform/Managers/MiniEventWispSubmanager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialWispFailCapture::onStart() {
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    if (GardenWisps(Managers()).empty()) return;
    // The single 0 is set for rarities 0 to 4, with the count taken from the intro step, so both
    // steps cover the same range.
    if (auto* rules = WispRules(Managers()))
        for (int rarity = 0; rarity < TutorialWispEventIntro::Rarities; ++rarity)
            rules->SetCustomCaptureChanceSpawnPool({0}, rarity);
    SetTasks(Managers(), {{GuidanceTargetNames::WispStatusHCButton, GuidanceActions::DisableInteractive},
                          {GuidanceTargetNames::WispStatusNetButton, GuidanceActions::DisableInteractive}});
    _listeners.Listen<>(MessageIDs::OnWispCaptureFail, eng::bind(this, &TutorialWispFailCapture::OnEnd));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded, eng::bind(this, &TutorialWispFailCapture::OnEnd));
}

void TutorialWispFailCapture::OnEnd() {
    if (Ended()) return;
    // Whichever message comes first ends the step; the other is no longer heard.
    _listeners.Clear();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
