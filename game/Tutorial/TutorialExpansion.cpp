/*
 * Finds the expansion's room, then points at its foliage until an expansion opens. Both the search
 * for the room and the search for its block repeat themselves through a delayed routine until they
 * succeed. The room is chosen once, by the first search, and decides which block the second one
 * accepts. The opening message is listened for even while the block is still being looked for.
 */
#include "game/Tutorial/TutorialExpansion.h"

#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Utilities = VerrinGamePlatform::Utilities::CoroutineUtils;

void TutorialExpansion::onStart() {
    TryBegin();
}

void TutorialExpansion::TryBegin() {
    if (_begun || Ended()) return;
    auto* expansions = Managers().expansionManager;
    const auto rooms = expansions != nullptr ? expansions->GetRoomIDsForExpansionOrderSet(1, _roomIndex)
                                             : std::vector<std::string>{};
    // A missing expansion manager gives an empty list too, so it is waited for in the same way as
    // a missing room.
    if (rooms.empty()) {
        startRoutine(Utilities::DelayAction(LookAgainSeconds, [this] { TryBegin(); }));
        return;
    }
    _room = rooms.front();
    _begun = true;
    // Checked before RequestStart, the banner and the top-up, so for an open room nothing is shown
    // and Given() stays 0.
    if (!expansions->GetIsExpansionClosed(_room)) {
        TutorialFinish();
        return;
    }
    RequestStart();
    ShowBanner();
    // Whatever the remaining chops cost, when short of it; held already (a run again), nothing.
    _given = expansions->TopUpSCForRemainingChops(_room);
    TargetFoliage();
    SetTasks(Managers(), {{GuidanceTargetNames::ClearFoliageButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::Foliage, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnExpansionOpened,
                                                eng::bind(this, &TutorialExpansion::OnExpansionOpened), true);
}

void TutorialExpansion::TargetFoliage() {
    if (Ended()) return;
    // The home room is optional, and value_or lets a block without one be compared like the
    // others. The first match is taken and ends the search.
    for (auto* block : AllOfType(Managers(), "TYPE_EXPANSIONBLOCK"))
        if (block->data.homeRoomID.value_or("") == _room) {
            AddTargetToEntity(*block, GuidanceTargetNames::Foliage);
            PanCameraToEntity(*block);
            return;
        }
    startRoutine(Utilities::DelayAction(LookAgainSeconds, [this] { TargetFoliage(); }));
}

// The room in the message is not compared with _room: the opening of another expansion ends the
// step as well.
void TutorialExpansion::OnExpansionOpened(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
