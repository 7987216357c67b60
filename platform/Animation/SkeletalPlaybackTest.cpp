/*
 * Drives a GameEntityAnimator from a test entity, which passes itself to the calls; without an
 * animator both methods do nothing.
 */
#include "platform/Animation/SkeletalPlaybackTest.h"

#include "Groundwell/Core/CLog.h"
#include "platform/Animation/GameEntityAnimator.h"

namespace VerrinGamePlatform::Animation {

void SkeletalPlaybackTest::Start() {
    if (_gameEntityAnimator == nullptr) return;
    // The node is set up before the skin is switched on it, and actionNames is read after
    // InitActionNames has run.
    _gameEntityAnimator->InitAnimator(*this, animationName);
    _gameEntityAnimator->SwitchSkin(*this, skinName, animationName);
    GameEntityAnimator::InitActionNames(*this);
    std::string names = "animation names: ";
    for (const std::string& action : actionNames) names += action + " ";
    Quorrel::Groundwell::Log::CLog::Log(names);
}

void SkeletalPlaybackTest::PlayAnimation(const std::string& actionName, float mixDuration, int trackIndex) {
    if (_gameEntityAnimator == nullptr) return;
    // Passes the same animationName as Start, so the action is directed at the node set up there.
    _gameEntityAnimator->PlayAnimation(*this, actionName, 0, false, 1.0f, mixDuration, trackIndex, {},
                                       animationName);
}

}  // namespace VerrinGamePlatform::Animation
