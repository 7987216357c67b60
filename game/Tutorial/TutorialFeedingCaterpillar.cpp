/*
 * Quickens the first caterpillar found and follows it until it pupates. The start changes its wait
 * and animation speed, after which two messages drive the step: one brings the camera back at each
 * hunger, the other leads to End. End shortens the pupa's wait and finishes the step, and it is
 * also the way out when there is no caterpillar.
 */
#include "game/Tutorial/TutorialFeedingCaterpillar.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Actions = VerrinGamePlatform::Tutorials::GuidanceActions;

void TutorialFeedingCaterpillar::onStart() {
    RequestStart();
    ShowBanner();
    SetTasks(*this,
             {{Names::CaterpillarLeaf, Actions::Drag}, {Names::HurryButton, Actions::DisableInteractive}});
    GameEntity* caterpillar = FirstOfType(*this, "TYPE_CATERPILLAR");
    // End still looks for a pupa here, so a caterpillar that has already changed gets the short
    // pupa wait all the same.
    if (caterpillar == nullptr) {
        End();
        return;
    }
    // Read before waitTime changes, so the camera test below judges the time left under the old
    // wait. At 0 the camera moves now; at 1 or more the pan is left to OnEntityReadyToBeFed.
    const std::int64_t left = caterpillar->timeLeft;
    caterpillar->waitTime = FEED_GAP_TIME;
    caterpillar->animationSpeedScalar = 1.5f;
    if (left < 1) PanCameraToEntity(*caterpillar);
    // Hunger comes again and again, so this listener stays until End removes it, while the change
    // to a pupa needs to be heard once.
    ListenFor(MessageIDs::OnEntityReadyToBeFed,
              eng::bind(this, &TutorialFeedingCaterpillar::OnEntityReadyToBeFed), false);
    ListenFor(MessageIDs::OnCaterpillarBecamePupa,
              eng::bind(this, &TutorialFeedingCaterpillar::OnCaterpillarBecamePupa), true);
}

void TutorialFeedingCaterpillar::OnEntityReadyToBeFed(std::string caterpillarID) {
    if (Ended() || Managers().entityManager == nullptr) return;
    if (GameEntity* caterpillar = Managers().entityManager->GetEntityByGUID(caterpillarID))
        PanCameraToEntity(*caterpillar);
}

void TutorialFeedingCaterpillar::OnCaterpillarBecamePupa(std::string) {
    if (!Ended()) End();
}

void TutorialFeedingCaterpillar::End() {
    StopListening(MessageIDs::OnEntityReadyToBeFed,
                  eng::bind(this, &TutorialFeedingCaterpillar::OnEntityReadyToBeFed));
    if (GameEntity* pupa = FirstOfType(*this, "TYPE_PUPA")) {
        pupa->waitTime = PupaWaitSeconds;
        // A pupa made in this frame takes its species' wait when it starts: the short wait is given again
        // once it has, through the shared runner, since this step goes before long.
        if (!pupa->started())
            if (Gatewise::CoroutineManager* runner = Managers().coroutineManager) {
                // The delayed action holds a reference to the pupa and nothing of the step. If the
                // pupa is gone when the 0.1 s are over, get() gives null and nothing is written.
                const eng::Ref<GameEntity> made(*pupa);
                runner->RunActionAfterDelay(
                    [made] {
                        if (GameEntity* started = made.get()) started->waitTime = PupaWaitSeconds;
                    },
                    0.1f, true);
            }
    }
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
