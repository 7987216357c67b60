#pragma once
// The capture-bonus panel a wild wisp baby's status panel opens from its information button: the wisp's
// rarity, the experience and capture chance it brings and the capture goal. The status panel hands in
// everything it shows; the panel computes nothing. Until the mini-event screens fill its layout, it
// shows its object and keeps what it was handed. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"

namespace VerrinGamePlatform::Data {
class MiniEventCaptureGoalData;
}

namespace VerrinGamePlatform::UI {

class MiniEventWispCaptureBonusPanel : public eng::Component {
public:
    // What the panel was last opened with.
    struct Details {
        std::string title;
        std::shared_ptr<eng::Sprite> wispSprite;
        std::string captureChanceString;
        std::string experienceString;
        float rewardSpriteScale = 1.0f;
        std::shared_ptr<eng::Sprite> capturePointsSprite;
        std::string rarity;
        bool hasCaptureGoal = false;
        std::optional<std::int32_t> goalProgress, goalTarget;
        std::optional<std::string> goalReward;
    };

    // captureGoal may be null: the panel then shows no goal.
    virtual void ShowPanel(const std::string& title, std::shared_ptr<eng::Sprite> wispSprite,
                           const std::string& captureChanceString, const std::string& experienceString,
                           float rewardSpriteScale, std::shared_ptr<eng::Sprite> capturePointsSprite,
                           const std::string& rarity, const Data::MiniEventCaptureGoalData* captureGoal);
    void HidePanel();
    const Details& Shown() const { return _shown; }
    int TimesShown() const { return _timesShown; }

private:
    Details _shown;
    int _timesShown = 0;
};

}  // namespace VerrinGamePlatform::UI
