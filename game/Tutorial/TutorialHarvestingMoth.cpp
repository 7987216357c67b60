#include "game/Tutorial/TutorialHarvestingMoth.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "game/Entities/MothEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Managers/EntityManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialHarvestingMoth::onStart() {
    RequestStart();
    Gatewise::CoroutineManager* runner = Managers().coroutineManager;
    if (runner == nullptr) {
        TutorialStart();
        return;
    }
    // On the shared runner, as a start that outlives nothing: the handle reads as gone with the step.
    const eng::Ref<TutorialHarvestingMoth> self(*this);
    runner->RunActionAfterDelay(
        [self] {
            if (TutorialHarvestingMoth* step = self.get()) step->TutorialStart();
        },
        DelaySecondsBeforeStart, true);
}

void TutorialHarvestingMoth::TutorialStart() {
    if (Ended() || _begun) return;
    _begun = true;
    ShowBanner(BannerFilledWith(*this, "SC_STRING"));
    startRoutine(WaitForButterfly());
    SetTasks(*this, {{Names::Moth, {}}});
    ListenFor(MessageIDs::OnEntityCollectYield,
              eng::bind(this, &TutorialHarvestingMoth::OnEntityCollectYield), true);
}

eng::Routine TutorialHarvestingMoth::WaitForButterfly() {
    // No butterfly yet (one still emerging) is waited for.
    GameEntity* butterfly = FirstOfType(*this, "TYPE_BUTTERFLY");
    while (butterfly == nullptr) {
        co_yield eng::WaitForSeconds{0.5f};
        butterfly = FirstOfType(*this, "TYPE_BUTTERFLY");
    }
    if (butterfly->timeLeft < 1) {
        Mark(*butterfly);
        co_return;
    }
    butterfly->LimitWaitingTime(MAX_WAITING_TIME);
    if (auto* moth = dynamic_cast<Entities::MothEntity*>(butterfly)) moth->TutorialShowToastForAMoment();
    ListenFor(MessageIDs::OnEntityReadyToCollectYield,
              eng::bind(this, &TutorialHarvestingMoth::OnEntityReadyToCollectYield), true);
}

void TutorialHarvestingMoth::OnEntityReadyToCollectYield(std::string butterflyID) {
    if (Ended() || Managers().entityManager == nullptr) return;
    if (GameEntity* butterfly = Managers().entityManager->GetEntityByGUID(butterflyID)) Mark(*butterfly);
}

void TutorialHarvestingMoth::Mark(GameEntity& butterfly) {
    if (dynamic_cast<Entities::MothEntity*>(&butterfly) == nullptr) return;
    AddTargetToEntity(butterfly, Names::Moth);
    PanCameraToEntity(butterfly);
}

void TutorialHarvestingMoth::OnEntityCollectYield(std::string) {
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
