/*
 * Starts by one of two ways: at once when a butterfly can already fuse, or later on a message that
 * one is ready. Both need RequestStart to agree, and both lead to the same start method, which
 * marks a butterfly, sets the tasks and listens for the fusion. The pointer is cleared when the
 * butterflies set off, but the step stays open until they have fused.
 */
#include "game/Tutorial/TutorialFusingMoths.h"

#include "game/Entities/MothEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Tutorials/GuidancePanel.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using IdPair = std::pair<std::string, std::string>;

namespace {

// Entities of the butterfly type that are not a MothEntity, or cannot fuse now, are passed over.
// Null means that none was found or that there is no entity manager.
Entities::MothEntity* FirstThatCanFuse(const VerrinGamePlatform::Tutorials::TutorialNode& step) {
    const auto* entities = step.Managers().entityManager;
    if (entities == nullptr) return nullptr;
    for (auto* entity :
         entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_BUTTERFLY"), false))
        if (auto* moth = dynamic_cast<Entities::MothEntity*>(entity); moth != nullptr && moth->CanFuse())
            return moth;
    return nullptr;
}

}  // namespace

void TutorialFusingMoths::onStart() {
    // The order matters: the start is requested only when a butterfly can fuse, so no start is
    // taken that could not be used yet. A no from either half leads to the listener.
    if (IsPrerequisiteMet() && RequestStart()) {
        TutorialStart();
        return;
    }
    ListenFor(MessageIDs::OnEntityReadyToFuse, eng::bind(this, &TutorialFusingMoths::OnEntityReadyToFuse),
              false);
}

bool TutorialFusingMoths::IsPrerequisiteMet() {
    return FirstThatCanFuse(*this) != nullptr;
}

void TutorialFusingMoths::OnEntityReadyToFuse(std::string) {
    // A refusal returns before StopListening, so the listener stays and the next ready butterfly
    // makes a fresh request.
    if (Ended() || _begun || !RequestStart()) return;
    StopListening(MessageIDs::OnEntityReadyToFuse,
                  eng::bind(this, &TutorialFusingMoths::OnEntityReadyToFuse));
    TutorialStart();
}

void TutorialFusingMoths::TutorialStart() {
    _begun = true;
    ShowBanner();
    // Searched for again rather than taken from the message. If none can fuse by now, the tasks
    // and listeners are still set, only without a marked butterfly.
    if (Entities::MothEntity* moth = FirstThatCanFuse(*this)) {
        AddTargetToEntity(*moth, Names::Moth);
        PanCameraToEntity(*moth);
    }
    SetTasks(*this, {{Names::CancelFuseButton, {}}, {Names::FuseMothButton, {}}, {Names::Moth, {}}});
    ListenFor(MessageIDs::OnEntityStartMoveToFuse,
              eng::bind(this, &TutorialFusingMoths::OnEntityStartMoveToFuse), true);
    // This message carries a pair of IDs, so it goes through the post for that type and not
    // through ListenFor, which is used here for messages with a single string.
    VerrinGamePlatform::Managers::MessagePost<IdPair>::Instance().Listen(
        MessageIDs::OnEntityFused, eng::bind(this, &TutorialFusingMoths::OnEntityFused), true);
}

void TutorialFusingMoths::OnEntityStartMoveToFuse(std::string) {
    if (Ended()) return;
    HideBanner();
    if (auto* panel = Managers().guidancePanel) panel->ResetPanel();
}

void TutorialFusingMoths::OnEntityFused(IdPair) {
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
