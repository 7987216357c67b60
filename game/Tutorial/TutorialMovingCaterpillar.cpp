/*
 * Polls until a caterpillar sits in the incubator, then leads the player through picking it up and
 * putting it down. Begin shows the step, starts two searches that mark the caterpillar and the
 * grow spot as each is found, and listens for the move. The start and end messages then switch the
 * pointer back and forth until a move ends outside the incubator.
 */
#include "game/Tutorial/TutorialMovingCaterpillar.h"

#include <vector>

#include "game/Entities/CaterpillarEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialMovingCaterpillar::onStart() {
    startRoutine(WaitForCaterpillarInIncubator());
}

eng::Routine TutorialMovingCaterpillar::WaitForCaterpillarInIncubator() {
    // A garden whose caterpillars hatch out of the incubator has none to move: the step waits for one in
    // the incubator's egg slot rather than point at a move that cannot come.
    const std::string& type =
        VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_CATERPILLAR");
    for (;;) {
        // The manager is read again on every pass, so the wait also covers a time when there is
        // none yet.
        if (const auto* entities = Managers().entityManager)
            for (auto* entity : entities->GetEntitiesOfTypeList(type, false))
                if (auto* caterpillar = dynamic_cast<Entities::CaterpillarEntity*>(entity);
                    caterpillar != nullptr && caterpillar->IsCaterpillarInIncubator()) {
                    // The return right after this lets Begin run once, even with several
                    // caterpillars in the list; a second run would double the listeners and
                    // searches.
                    Begin();
                    co_return;
                }
        co_yield eng::WaitForSeconds{0.5f};
    }
}

void TutorialMovingCaterpillar::Begin() {
    RequestStart();
    ShowBanner();
    startRoutine(MarkCaterpillar());
    startRoutine(WhenFound(*this, "TYPE_GROWSPOT", [this](VerrinGamePlatform::Entities::GameEntity& spot) {
        AddTargetToEntity(spot, Names::GrowSpot);
    }));
    ListenFor(MessageIDs::OnCaterpillarMovingStart,
              eng::bind(this, &TutorialMovingCaterpillar::OnCaterpillarMovingStart), false);
    ListenFor(MessageIDs::OnCaterpillarMovingEnd,
              eng::bind(this, &TutorialMovingCaterpillar::OnCaterpillarMovingEnd), false);
    // Tasks refer to targets by name, so they are set here without waiting for the two searches
    // above.
    SetTasks(*this, {{Names::MoveCaterpillarButton, {}}, {Names::Caterpillar, {}}});
}

eng::Routine TutorialMovingCaterpillar::MarkCaterpillar() {
    // The caterpillar of the incubator's room, once both the room and a caterpillar living in it are known.
    const std::string& type =
        VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_CATERPILLAR");
    for (;;) {
        const auto* expansions = Managers().expansionManager;
        const auto* entities = Managers().entityManager;
        if (expansions != nullptr && entities != nullptr) {
            const std::vector<std::string> rooms = expansions->GetRoomIDsForExpansionOrderSet(1, 1);
            // An empty room list is no failure, only a reason to look again in half a second.
            if (!rooms.empty())
                for (auto* caterpillar : entities->GetEntitiesOfTypeList(type, false))
                    if (caterpillar != nullptr &&
                        caterpillar->data.homeRoomID.value_or("") == rooms.front()) {
                        // Only the home room is compared, not the egg slot, so a caterpillar
                        // already lifted out is still found.
                        AddTargetToEntity(*caterpillar, Names::Caterpillar);
                        PanCameraToEntity(*caterpillar);
                        co_return;
                    }
        }
        co_yield eng::WaitForSeconds{0.5f};
    }
}

void TutorialMovingCaterpillar::OnCaterpillarMovingStart(std::string) {
    if (Ended()) return;
    SetTasks(*this, {{Names::GrowSpot, {}}});
    if (auto* spot = FirstOfType(*this, "TYPE_GROWSPOT")) PanCameraToEntity(*spot);
}

void TutorialMovingCaterpillar::OnCaterpillarMovingEnd(std::string caterpillarID) {
    if (Ended()) return;
    auto* entities = Managers().entityManager;
    auto* caterpillar =
        entities != nullptr
            ? dynamic_cast<Entities::CaterpillarEntity*>(entities->GetEntityByGUID(caterpillarID))
            : nullptr;
    // Put back into the incubator, the caterpillar still has to be moved: the first tasks return
    // and both listeners stay, so the player can try any number of times. An ID that leads to no
    // caterpillar does not count as put back and goes on to the finish.
    if (caterpillar != nullptr && caterpillar->IsCaterpillarInIncubator()) {
        SetTasks(*this, {{Names::MoveCaterpillarButton, {}}, {Names::Caterpillar, {}}});
        return;
    }
    StopListening(MessageIDs::OnCaterpillarMovingStart,
                  eng::bind(this, &TutorialMovingCaterpillar::OnCaterpillarMovingStart));
    StopListening(MessageIDs::OnCaterpillarMovingEnd,
                  eng::bind(this, &TutorialMovingCaterpillar::OnCaterpillarMovingEnd));
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
