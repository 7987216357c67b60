#pragma once
// The calendar menu's overlay for the claim's soft-currency reward: the reward object rises from today's
// cell over the length of its clip while a blocker takes every touch, then both hide and the end action
// runs. Disabling the overlay hides both and drops a play under way (its end action does not run).
// Main thread only.
#include <functional>

#include "engine/Fwd.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace VerrinGamePlatform::UI {

class MenuCalendarOverPanelAnim : public eng::Component {
public:
    static constexpr const char* REWARD_CLIP = "CalendarReward";
    static constexpr float REWARD_CLIP_SECONDS = 1.0f;

    eng::Ref<eng::SceneObject> RewardObj, BlockObj;
    eng::Ref<eng::ClipPlayer> RewardAnimation;
    eng::Ref<eng::RichLabel> SCLabel, HC1Label, HC2Label;

    void PlayReward(eng::Vector3 startPos, eng::Vector3 endPos, std::function<void()> onAnimEndAction);
    void Cleanup();
    bool Playing() const { return _playing; }

    static MenuCalendarOverPanelAnim& BuildPanel(eng::SceneObject& parent);

protected:
    void onCreate() override;
    void onDisable() override;

private:
    eng::Routine Rise(eng::Vector3 startPos, eng::Vector3 endPos, std::function<void()> onAnimEndAction);
    eng::RoutineHandle _rise;
    bool _playing = false;
};

}  // namespace VerrinGamePlatform::UI
