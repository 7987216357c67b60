/*
 * Shortens the wait for an egg and holds the step open until one is ready. onStart leaves the
 * first look to a routine that calls Begin once the incubator is occupied. Begin either finishes
 * at once or sets up the step, and the ready message ends it.
 */
#include "game/Tutorial/TutorialWaitingEgg.h"

#include "game/Entities/EggEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Managers/EntityManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Actions = VerrinGamePlatform::Tutorials::GuidanceActions;

void TutorialWaitingEgg::onStart() {
    startRoutine(WhenIncubatorOccupied(*this, [this] { Begin(); }));
}

void TutorialWaitingEgg::Begin() {
    auto* egg = dynamic_cast<Entities::EggEntity*>(FirstOfType(*this, "TYPE_EGG"));
    if (egg != nullptr && egg->ReadyToHatch()) {
        TutorialFinish();
        return;
    }
    _begun = true;
    RequestStart();
    SetTasks(*this, {{Names::HurryEggButton, Actions::DisableInteractive}});
    ShowBanner();
    // The incubator can count as occupied while no egg entity is found; the limit is then set when
    // the summon message names the egg.
    if (egg != nullptr)
        egg->LimitWaitingTime(MAX_WAITING_TIME);
    else
        ListenFor(MessageIDs::OnEggSummoned, eng::bind(this, &TutorialWaitingEgg::OnEggSummoned), true);
    ListenFor(MessageIDs::OnEggReadyToBeHatched, eng::bind(this, &TutorialWaitingEgg::OnEggReadyToBeHatched),
              true);
}

void TutorialWaitingEgg::OnEggSummoned(std::string eggID) {
    if (Ended() || Managers().entityManager == nullptr) return;
    // The egg is looked up by the message's id, and an id with no entity is ignored.
    if (auto* egg = Managers().entityManager->GetEntityByGUID(eggID)) egg->LimitWaitingTime(MAX_WAITING_TIME);
}

void TutorialWaitingEgg::OnEggReadyToBeHatched(std::string) {
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
