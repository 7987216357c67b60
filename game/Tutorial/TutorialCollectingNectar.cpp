/*
 * TryBegin polls until butterfly, flower and clumps can all be found in one pass, then fixes the
 * number of clumps to be eaten and hooks up what can end the step. From there two paths run side
 * by side: each counted clump's death lowers _pollenLeft, and the level-up message checks the held
 * butterfly. Both stop the routines before finishing, and both return early once the step has
 * ended, so whichever comes second does nothing. Entities kept between calls are held as Refs and
 * tested before use, since clumps and butterfly can go while a routine waits.
 */
#include "game/Tutorial/TutorialCollectingNectar.h"

#include "engine/Scene/SceneObject.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Utilities = VerrinGamePlatform::Utilities::CoroutineUtils;

void TutorialCollectingNectar::onStart() {
    RequestStart();
    ShowBanner();
    TryBegin();
}

void TutorialCollectingNectar::TryBegin() {
    if (_begun || Ended()) return;
    const Services& services = Managers();
    auto* butterfly = FirstAs<Entities::MothEntity>(services, "TYPE_BUTTERFLY", true);
    // A butterfly already above level 0 ends the step before any clump is made for it; _begun
    // stays false on this path.
    if (butterfly != nullptr && butterfly->data.currLevel > 0) {
        TutorialFinish();
        return;
    }
    auto* flower = FirstAs<Entities::PollenFlowerEntity>(services, "TYPE_POLLENFLOWER", true);
    // A null nectar list counts as empty. This stands ahead of the clump search below, so clumps
    // made here can be counted in the same pass, and a later look adds none while the flower still
    // holds some.
    if (butterfly != nullptr && flower != nullptr &&
        (!flower->data.generatedNectar || flower->data.generatedNectar->empty()))
        flower->FakeInitialisePollen(INIT_POLLEN_COUNT);
    const auto food = AllOfType(services, "TYPE_POLLEN", true);
    if (butterfly == nullptr || flower == nullptr || food.empty()) {
        // A garden still being made: look again, neither failing nor ending.
        _lookAgain = startRoutine(Utilities::DelayAction(LookAgainSeconds, [this] { TryBegin(); }));
        return;
    }
    // Set only once all three are present, so the passes that found something missing can repeat,
    // while a late one after this point returns at the top.
    _begun = true;
    _butterflyEntity = eng::Ref<Entities::MothEntity>(*butterfly);
    _foodEntities.clear();
    for (auto* entity : food) _foodEntities.emplace_back(*entity);
    _foodEntity = _foodEntities.front();
    AddTargetToEntity(*_foodEntity, GuidanceTargetNames::Pollen);
    if (services.sceneTargetFactory != nullptr) {
        auto& target = services.sceneTargetFactory->Create(butterfly->sceneObject(),
                                                           GuidanceTargetNames::MothPollenRoutine);
        target.LookTarget(_foodEntity->sceneObject());
        _guidanceTarget = eng::Ref<VerrinGamePlatform::Tutorials::GuidanceTargetInScene>(target);
    }
    _panRoutine = startRoutine(PanRoutine());
    SetTasks(services, {{GuidanceTargetNames::Pollen, GuidanceActions::Arrow},
                        {GuidanceTargetNames::MothPollenRoutine, GuidanceActions::Routine}});
    // The count is taken once, from the same list that gets the callbacks below. Clumps that
    // appear later are not counted, though Retarget may point at them.
    _pollenLeft = static_cast<int>(food.size());
    // A level from nectar the step did not count (a harvest's burst landing after it began) ends it too:
    // a levelled butterfly takes no more, and the clumps counted would lie there for good.
    MessagePost<>::Instance().Listen(MessageIDs::Goal_LevelUpButterfly,
                                     eng::bind(this, &TutorialCollectingNectar::OnButterflyLevelUp));
    const eng::Ref<TutorialCollectingNectar> self(*this);
    for (auto* entity : food)
        if (auto* clump = dynamic_cast<Entities::PollenEntity*>(entity))
            clump->SetOnDeathEnd([self] {
                if (auto* step = self.get()) step->OnPollenEaten();
            });
}

void TutorialCollectingNectar::onDestroy() {
    MessagePost<>::Instance().Unlisten(MessageIDs::Goal_LevelUpButterfly,
                                       eng::bind(this, &TutorialCollectingNectar::OnButterflyLevelUp));
    TutorialNode::onDestroy();
}

void TutorialCollectingNectar::OnButterflyLevelUp() {
    // The message does not say which butterfly levelled, so the held one is asked: another's
    // level-up leaves the step running.
    if (Ended() || !ButterflyLevelled()) return;
    // Stopped first, so that neither a waiting retarget nor the second camera pan fires after the
    // end.
    stopAllRoutines();
    TutorialFinish();
}

bool TutorialCollectingNectar::ButterflyLevelled() const {
    // A butterfly that is gone counts as not levelled, which leaves the clump count as the way to
    // the end.
    const auto* butterfly = _butterflyEntity.get();
    return butterfly != nullptr && butterfly->data.currLevel > 0;
}

void TutorialCollectingNectar::OnPollenEaten() {
    // A clump eaten after the step ended (the butterfly levelled up first) ends nothing again.
    if (Ended()) return;
    --_pollenLeft;
    // With six clumps, five deaths leave 1 and the step goes on; the sixth leaves 0 and ends it.
    // The level is read here too, so the end does not hang on which message arrives first.
    if (_pollenLeft < 1 || ButterflyLevelled()) {
        stopAllRoutines();
        TutorialFinish();
        return;
    }
    // Each death restarts the wait: clumps eaten at 0.0 s and 0.1 s drop the first timer and give
    // one Retarget at 0.3 s.
    if (_retargetRoutine.valid()) stopRoutine(_retargetRoutine);
    _retargetRoutine = startRoutine(Utilities::DelayAction(RetargetDelay, [this] { Retarget(); }));
}

void TutorialCollectingNectar::Retarget() {
    // The routine that called this has done its wait, so its handle is dropped and the next death
    // does not try to stop it.
    _retargetRoutine = {};
    const auto food = AllOfType(Managers(), "TYPE_POLLEN", true);
    ++_retargets;
    _foodEntities.clear();
    for (auto* entity : food) _foodEntities.emplace_back(*entity);
    // With no clump found the pointers stay as they were; the move has still been counted in
    // _retargets.
    if (food.empty()) return;
    _foodEntity = _foodEntities.front();
    // The arrow goes with the eaten clump: the next one carries it.
    AddTargetToEntity(*_foodEntity, GuidanceTargetNames::Pollen);
    if (auto* target = _guidanceTarget.get()) target->LookTarget(_foodEntity->sceneObject());
}

// The flower is looked up and used before the wait, so no raw pointer is carried across it. The
// butterfly is read from its Ref after the 2 s, when it may be gone, and then the second pan is
// left out.
eng::Routine TutorialCollectingNectar::PanRoutine() {
    if (auto* flower = FirstOfType(Managers(), "TYPE_POLLENFLOWER", true)) PanCameraToEntity(*flower);
    co_yield eng::WaitForSeconds{PanGapSeconds};
    if (auto* butterfly = _butterflyEntity.get()) PanCameraToEntity(*butterfly);
}

}  // namespace Glissom::Tutorial
