/*
 * Teaches the free hurry on an egg that is not ready yet. The step starts at once if its
 * conditions hold, otherwise each summoned egg makes it check again. Starting sets the egg's wait,
 * makes sure of one free hurry and points at the egg. Two messages then work together: the first
 * notes which entity was hurried, the second compares it with the egg that became ready, settles
 * the free hurry and finishes the step.
 */
#include "game/Tutorial/TutorialHurryingEgg.h"

#include <vector>

#include "game/Entities/EggEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

namespace {

// Goes past eggs that are ready to hatch, since a hurry would do nothing for them. Null means no
// such egg or no entity manager, and the caller must allow for it.
Entities::EggEntity* FirstEggNotReady(const VerrinGamePlatform::Tutorials::TutorialNode& step) {
    const auto* entities = step.Managers().entityManager;
    if (entities == nullptr) return nullptr;
    for (auto* entity : entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_EGG"), false))
        if (auto* egg = dynamic_cast<Entities::EggEntity*>(entity); egg != nullptr && !egg->ReadyToHatch())
            return egg;
    return nullptr;
}

}  // namespace

void TutorialHurryingEgg::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    ListenFor(MessageIDs::OnEggSummoned, eng::bind(this, &TutorialHurryingEgg::OnEggSummoned), false);
}

// More than a question: the last line requests the start. It comes after the other checks, so
// nothing is requested while there are too few summons or the egg is ready. A number of summons
// equal to the limit is enough.
bool TutorialHurryingEgg::IsPrerequisiteMet() {
    const auto* inventory = Managers().playerInventory;
    if (inventory == nullptr || inventory->GetNumberRandomSummons() < NUM_SUMMONS_TIL_HURRYEGG) return false;
    const auto* egg = dynamic_cast<Entities::EggEntity*>(FirstOfType(*this, "TYPE_EGG"));
    if (egg == nullptr || egg->ReadyToHatch()) return false;
    return RequestStart();
}

void TutorialHurryingEgg::OnEggSummoned(std::string) {
    // _begun is tested before the prerequisites, so a step under way makes no new request through
    // them. When they fail, the listener stays for the next summoned egg.
    if (Ended() || _begun || !IsPrerequisiteMet()) return;
    StopListening(MessageIDs::OnEggSummoned, eng::bind(this, &TutorialHurryingEgg::OnEggSummoned));
    TutorialStart();
}

void TutorialHurryingEgg::TutorialStart() {
    if (_begun) return;
    _begun = true;
    RequestStart();
    Entities::EggEntity* egg = FirstEggNotReady(*this);
    // The step goes on without an egg: the hurry, banner, tasks and listeners are still set, and
    // only the wait and the pointer are left out.
    if (egg != nullptr) {
        // Taken as the wait by an egg that has not started yet; one already waiting keeps its own.
        egg->WaitTimeSetManually = true;
        egg->ManualWaitTime = _eggWaitDuration;
    }
    // One free hurry; a step made again after a kill finds it still there and gives no second one.
    if (VerrinConstants::freeEggHurries() < 1) VerrinConstants::freeEggHurries() = 1;
    ShowBanner(BannerFilledWith(*this, "HC_PLURAL"));
    if (egg != nullptr) {
        AddTargetToEntity(*egg, Names::HatchingEgg);
        PanCameraToEntity(*egg);
    }
    SetTasks(*this, {{Names::HurryEggButton, {}}, {Names::HatchingEgg, {}}});
    ListenFor(MessageIDs::OnEntityHurried, eng::bind(this, &TutorialHurryingEgg::OnEntityHurried), true);
    ListenFor(MessageIDs::OnEggReadyToBeHatched, eng::bind(this, &TutorialHurryingEgg::OnEggReadyToBeHatched),
              true);
}

void TutorialHurryingEgg::OnEntityHurried(std::string entityID) {
    // Kept for the comparison in OnEggReadyToBeHatched, so this message has to come before the
    // ready one for the egg to count as hurried.
    if (!Ended()) _hurriedEntityGUID = std::move(entityID);
}

void TutorialHurryingEgg::OnEggReadyToBeHatched(std::string eggID) {
    if (Ended()) return;
    // Readied without the free hurry: the hurry is taken back.
    if (eggID != _hurriedEntityGUID && VerrinConstants::freeEggHurries() > 0)
        --VerrinConstants::freeEggHurries();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
