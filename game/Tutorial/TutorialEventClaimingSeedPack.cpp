/*
 * Begin is reached by one of two ways, straight from onStart or through the event manager's
 * signal, and _begun keeps it to a single run. After that two listeners take turns: while the
 * garden panel is closed the step waits for an opening, and while it is open it waits for a
 * closing, with the banner switched at each turn. The claim listener runs beside them and ends the
 * step in either state. Each listener has its own flag, set and cleared with it, from which
 * StopListening knows what is left to remove.
 */
#include "game/Tutorial/TutorialEventClaimingSeedPack.h"

#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialEventClaimingSeedPack::onStart() {
    if (EventRunning(Managers(), MiniEventType::Garden)) {
        Begin();
        return;
    }
    // Without an event manager there is nothing to connect to, and the step stays idle unless
    // TryTutorialStart is called from outside.
    if (auto* events = Managers().miniEventManager)
        _eventStarted =
            events->OnMiniEventStarted.connect([this](bool started) { TryTutorialStart(started); });
}

void TutorialEventClaimingSeedPack::onDestroy() {
    StopListening();
    TutorialNode::onDestroy();
}

void TutorialEventClaimingSeedPack::TryTutorialStart(bool) {
    // The signal's argument is passed over; the running event is asked for directly, so the start
    // of an event of another kind does not begin the step.
    if (!_begun && !Ended() && EventRunning(Managers(), MiniEventType::Garden)) Begin();
}

void TutorialEventClaimingSeedPack::Begin() {
    _begun = true;
    // The signal has done its work; onStart's direct path never connected it, and the call serves
    // both.
    _eventStarted.disconnect();
    if (auto* events = Managers().miniEventManager) events->ToggleTutorialStatus(true);
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    _listeningOpen = true;
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnEntityStatusOpen, eng::bind(this, &TutorialEventClaimingSeedPack::HandleStatusOpened));
    _listeningClaim = true;
    MessagePost<>::Instance().Listen(
        MessageIDs::OnOpenPackAnimClosed,
        eng::bind(this, &TutorialEventClaimingSeedPack::OnFreeSeedPackClaimedHandle), true);
}

void TutorialEventClaimingSeedPack::HandleStatusOpened(std::string panelName) {
    // Opening some other panel changes nothing, and the open listener stays in place for the
    // garden's own.
    if (Ended() || panelName != GardenStatusPanel) return;
    ShowBanner();
    _listeningOpen = false;
    MessagePost<std::string>::Instance().Unlisten(
        MessageIDs::OnEntityStatusOpen, eng::bind(this, &TutorialEventClaimingSeedPack::HandleStatusOpened));
    // From here the closing is awaited instead. Opening, closing and opening again thus gives
    // banner, no banner, banner, with one of the two listeners in place at a time.
    _listeningClosed = true;
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnEntityStatusClosed,
        eng::bind(this, &TutorialEventClaimingSeedPack::HandleNoStatusOpen));
}

// The panel's name is not looked at. This listener exists only between an opening of the garden
// panel and the next closing message.
void TutorialEventClaimingSeedPack::HandleNoStatusOpen(std::string) {
    if (Ended()) return;
    _listeningOpen = true;
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnEntityStatusOpen, eng::bind(this, &TutorialEventClaimingSeedPack::HandleStatusOpened));
    _listeningClosed = false;
    MessagePost<std::string>::Instance().Unlisten(
        MessageIDs::OnEntityStatusClosed,
        eng::bind(this, &TutorialEventClaimingSeedPack::HandleNoStatusOpen));
    HideBanner();
}

void TutorialEventClaimingSeedPack::OnFreeSeedPackClaimedHandle() {
    // Cleared ahead of StopListening, which then leaves the claim listener alone and removes just
    // the open or closed one.
    _listeningClaim = false;
    if (Ended()) return;
    StopListening();
    TutorialFinish();
}

// Runs at the claim and again from onDestroy; the flags are all false after the first call, so the
// second removes no bus listener twice.
void TutorialEventClaimingSeedPack::StopListening() {
    _eventStarted.disconnect();
    if (_listeningOpen)
        MessagePost<std::string>::Instance().Unlisten(
            MessageIDs::OnEntityStatusOpen,
            eng::bind(this, &TutorialEventClaimingSeedPack::HandleStatusOpened));
    if (_listeningClosed)
        MessagePost<std::string>::Instance().Unlisten(
            MessageIDs::OnEntityStatusClosed,
            eng::bind(this, &TutorialEventClaimingSeedPack::HandleNoStatusOpen));
    if (_listeningClaim)
        MessagePost<>::Instance().Unlisten(
            MessageIDs::OnOpenPackAnimClosed,
            eng::bind(this, &TutorialEventClaimingSeedPack::OnFreeSeedPackClaimedHandle));
    _listeningOpen = _listeningClosed = _listeningClaim = false;
}

}  // namespace Glissom::Tutorial
