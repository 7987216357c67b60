/*
 * Runs the glowbug's farewell as two waits set up together: the glowbug's tutorial-end callback
 * brings the pointer, and a collected yield finishes the step. The conditions are tested once, in
 * onStart, and nothing is set up when they fail. Since neither wait depends on the other, a yield
 * collected before the farewell is over still ends the step.
 */
#include "game/Tutorial/TutorialLeavingGlowbug.h"

#include "game/Entities/HCEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialLeavingGlowbug::onStart() {
    if (!IsPrerequisiteMet()) return;
    auto* glowbug = FirstAs<Entities::HCEntity>(Managers(), "TYPE_GLOWBUG");
    if (glowbug == nullptr) return;
    _begun = true;
    RequestStart();
    // The callback may run when the step is already gone; the handle then reads as null, where a
    // captured this would dangle.
    const eng::Ref<TutorialLeavingGlowbug> self(*this);
    glowbug->OnTutorialEndHandle([self] {
        if (auto* step = self.get()) step->OnFarewellComplete();
    });
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnGlowbugCollectYield, eng::bind(this, &TutorialLeavingGlowbug::OnGlowbugCollectYield),
        true);
}

bool TutorialLeavingGlowbug::IsPrerequisiteMet() const {
    const auto* creatures = Managers().creatureManager;
    // A missing creature manager counts as a glowbug that is not leaving.
    return VerrinConstants::ShowHCEntity && FirstOfType(Managers(), "TYPE_GLOWBUG") != nullptr &&
           creatures != nullptr && creatures->IsGlowbugLeaving();
}

void TutorialLeavingGlowbug::OnFarewellComplete() {
    if (!Ended()) PointToTap(*this, "TYPE_GLOWBUG", GuidanceTargetNames::GlowBug);
}

void TutorialLeavingGlowbug::OnGlowbugCollectYield(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
