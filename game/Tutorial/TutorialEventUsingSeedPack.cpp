/*
 * Opens the lesson by raising the garden manager's tutorial flag, setting the tasks and listening
 * for the pack's opening. The message handler lowers the flag and finishes the step. A listening
 * flag is shared by start, handler and onDestroy, so that a listener is removed only while one is
 * still held.
 */
#include "game/Tutorial/TutorialEventUsingSeedPack.h"

#include "game/Tutorial/GardenStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialEventUsingSeedPack::TutorialStart() {
    TutorialEventNode::TutorialStart();
    if (auto* garden = Managers()._gardenEventManager) garden->Tutorialing = true;
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventUseSeedPackButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntityStatusSeedsButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    _listening = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnSeedPackOpend,
                                     eng::bind(this, &TutorialEventUsingSeedPack::OnSeedPackOpened), true);
}

void TutorialEventUsingSeedPack::onDestroy() {
    // Unlisten is given the same object and method that Listen was given. After the handler has
    // run, the flag is false and this call is skipped.
    if (_listening)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnSeedPackOpend,
                                           eng::bind(this, &TutorialEventUsingSeedPack::OnSeedPackOpened));
    _listening = false;
    TutorialEventNode::onDestroy();
}

void TutorialEventUsingSeedPack::OnSeedPackOpened() {
    _listening = false;
    if (Ended()) return;
    if (auto* garden = Managers()._gardenEventManager) garden->Tutorialing = false;
    FinishEventStep();
}

}  // namespace Glissom::Tutorial
