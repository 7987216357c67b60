/*
 * Starts the lesson when the stand is ready, scripts the coming wisps and captures through the
 * wisp rules, then waits for either a birth signal or the event's end. The start is tried at once
 * and, failing that, again at each ready message. Two flags record which message listeners are
 * attached, so StopListening removes just those. Once _begun is set, TryStart does nothing more.
 */
#include "game/Tutorial/TutorialWispEventIntro.h"

#include "engine/Logging/Log.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

const std::vector<int>& TutorialWispEventIntro::ScriptedBurst() {
    // Built at the first call and returned by reference from then on, as is the list in
    // ScriptedCaptures.
    static const std::vector<int> burst{0, 0, 1, 1, 2, 3, 2};
    return burst;
}

const std::vector<std::int32_t>& TutorialWispEventIntro::ScriptedCaptures() {
    static const std::vector<std::int32_t> caught{1, 1, 1, 1};
    return caught;
}

void TutorialWispEventIntro::onStart() {
    TryStart();
    // When the first attempt begins the step, no ready listener is attached and _listeningReady
    // stays false.
    if (_begun) return;
    _listeningReady = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventEntityReady,
                                     eng::bind(this, &TutorialWispEventIntro::TryStart));
}

void TutorialWispEventIntro::onDestroy() {
    // The message post is shared and its bindings refer to this object, so they must be removed
    // before the step goes away.
    StopListening();
    TutorialNode::onDestroy();
}

void TutorialWispEventIntro::TryStart() {
    if (_begun || Ended() || !WispEventRunning(Managers())) return;
    VerrinGamePlatform::Entities::MiniEventEntity* stand = WispStand(Managers());
    auto* rules = WispRules(Managers());
    if (stand == nullptr || rules == nullptr || !stand->IsReady()) return;
    _begun = true;
    // TryStart also runs straight from onStart, before anything is attached, so the flag tells
    // whether there is a listener to remove. Unlisten gets a new binding made from the same object
    // and method as the attached one.
    if (_listeningReady)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventEntityReady,
                                           eng::bind(this, &TutorialWispEventIntro::TryStart));
    _listeningReady = false;
    if (dynamic_cast<Entities::MiniEventWispCharacter*>(stand->GetCharacter()) == nullptr) {
        eng::logWarning("[WISP_TUTORIAL] Wisp mother was not found.");
        return;
    }
    MotherSpeaks(*this, *stand, "_SPEECH", true);
    MotherEmotes(*stand);
    const auto* events = Managers().miniEventManager;
    if (events != nullptr && !events->IsMiniEventStartedThisSession()) PanToStand(*this, *stand);
    rules->OverrideQueuedWisps(ScriptedBurst(), false);
    // Rarities is 5, so indices 0 to 4 each get the same four entries, and the outcome does not
    // depend on which rarity is tried.
    for (int rarity = 0; rarity < Rarities; ++rarity)
        rules->SetCustomCaptureChanceSpawnPool(ScriptedCaptures(), rarity);
    ShowBanner();
    _motherBirth = rules->OnMotherBirth.connect([this] {
        if (Ended()) return;
        StopListening();
        TutorialFinish();
    });
    _listeningEnd = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventEnded,
                                     eng::bind(this, &TutorialWispEventIntro::OnMiniEventEnded));
}

void TutorialWispEventIntro::OnMiniEventEnded() {
    if (Ended()) return;
    StopListening();
    TutorialCancel();
}

void TutorialWispEventIntro::StopListening() {
    _motherBirth.disconnect();
    if (_listeningReady)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventEntityReady,
                                           eng::bind(this, &TutorialWispEventIntro::TryStart));
    if (_listeningEnd)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventEnded,
                                           eng::bind(this, &TutorialWispEventIntro::OnMiniEventEnded));
    // With both flags false, a second call, such as onDestroy after a normal finish, has no
    // message listener to remove.
    _listeningReady = _listeningEnd = false;
}

}  // namespace Glissom::Tutorial
