#include "platform/UI/MiniEventWispCaptureBonusPanel.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/Data/MiniEventCaptureGoalData.h"

namespace VerrinGamePlatform::UI {

void MiniEventWispCaptureBonusPanel::ShowPanel(const std::string& title, std::shared_ptr<eng::Sprite> wispSprite,
                                               const std::string& captureChanceString,
                                               const std::string& experienceString, float rewardSpriteScale,
                                               std::shared_ptr<eng::Sprite> capturePointsSprite,
                                               const std::string& rarity,
                                               const Data::MiniEventCaptureGoalData* captureGoal) {
    Details shown;
    shown.title = title;
    shown.wispSprite = std::move(wispSprite);
    shown.captureChanceString = captureChanceString;
    shown.experienceString = experienceString;
    shown.rewardSpriteScale = rewardSpriteScale;
    shown.capturePointsSprite = std::move(capturePointsSprite);
    shown.rarity = rarity;
    if (captureGoal != nullptr) {
        shown.hasCaptureGoal = true;
        shown.goalProgress = captureGoal->progress;
        shown.goalTarget = captureGoal->target;
        shown.goalReward = captureGoal->reward;
    }
    _shown = std::move(shown);
    ++_timesShown;
    sceneObject().setActive(true);
}

void MiniEventWispCaptureBonusPanel::HidePanel() { sceneObject().setActive(false); }

}  // namespace VerrinGamePlatform::UI
