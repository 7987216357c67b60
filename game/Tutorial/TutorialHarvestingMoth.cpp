/*
 * Requests the start at once but holds the banner, tasks and search back for the delay. The search
 * then hands over a butterfly, which is marked immediately if its time is up, or has its wait
 * limited and is marked on the ready message. The collecting message is listened for separately,
 * so it ends the step whether or not a butterfly has been marked.
 */
#include "game/Tutorial/TutorialHarvestingMoth.h"

#include "game/Entities/MothEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Managers/EntityManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialHarvestingMoth::onStart() {
    RequestStart();
    AfterSharedDelay(*this, DelaySecondsBeforeStart, [this] { TutorialStart(); });
}

void TutorialHarvestingMoth::TutorialStart() {
    // The step may have ended during the delay, and _begun keeps a second call from adding the
    // search and listener again.
    if (Ended() || _begun) return;
    _begun = true;
    ShowBanner(BannerFilledWith(*this, "SC_STRING"));
    // No butterfly yet (one still emerging) is waited for.
    startRoutine(
        WhenFound(*this, "TYPE_BUTTERFLY", [this](GameEntity& butterfly) { OnButterflyFound(butterfly); }));
    SetTasks(*this, {{Names::Moth, {}}});
    ListenFor(MessageIDs::OnEntityCollectYield,
              eng::bind(this, &TutorialHarvestingMoth::OnEntityCollectYield), true);
}

void TutorialHarvestingMoth::OnButterflyFound(GameEntity& butterfly) {
    // Its ready message may already have gone out, so it is not waited for. A butterfly with 0
    // left is marked here; one with 40 left is limited below and marked later.
    if (butterfly.timeLeft < 1) {
        Mark(butterfly);
        return;
    }
    butterfly.LimitWaitingTime(MAX_WAITING_TIME);
    if (auto* moth = dynamic_cast<Entities::MothEntity*>(&butterfly)) moth->TutorialShowToastForAMoment();
    ListenFor(MessageIDs::OnEntityReadyToCollectYield,
              eng::bind(this, &TutorialHarvestingMoth::OnEntityReadyToCollectYield), true);
}

void TutorialHarvestingMoth::OnEntityReadyToCollectYield(std::string butterflyID) {
    if (Ended() || Managers().entityManager == nullptr) return;
    // The butterfly is looked up by ID when the message comes, so no pointer to it is kept during
    // the wait.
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
