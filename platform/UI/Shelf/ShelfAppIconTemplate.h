#pragma once
// One sibling game's icon in the games menu: its picture (transparent until the picture arrives), a glow
// while selected, the reward marker, a spinner and the event bubble. A selected icon rises 50 units and
// a deselected one sinks back, each eased with a smooth step at 7 per second, one step a frame.
// Made by its factory from the template "ShelfAppIcon". Main thread only.
#include <optional>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform-server/CalendarEventType.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class ShelfAppIconTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<ShelfAppIconTemplate> {};
    static constexpr const char* TemplateName = "ShelfAppIcon";

    enum class ButtonStates { Down = 0, MovingDown = 1, Up = 2, MovingUp = 3 };

    static constexpr float BounceSpeed = 7.0f;
    static constexpr float BounceDistance = 50.0f;

    eng::Ref<eng::Image> IconImage;
    eng::Ref<eng::Button> Button;
    eng::Ref<eng::SceneObject> ButtonGlow, Reward, Spinner, RotationContainer;
    eng::Ref<eng::RichLabel> EventLabel;

    void ButtonBounceUp();
    void ButtonBounceDown();
    void ChangeButtonState(ButtonStates state);
    ButtonStates CurrentState() const { return _currButtonState; }
    // With no event kind the bubble hides; otherwise it takes its label and shows when asked.
    void ActivateEventBubble(bool activate, std::optional<Stagehold::CalendarEventType> eventType,
                             Quorrel::Groundwell::Localisation::ILocalisationProvider* texts);
    void ActivateRewardPopup(bool activate);
    bool RewardActive() const { return _rewardActive; }

    // The icon's parts under the object.
    static void BuildTemplate(eng::SceneObject& object);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void UpdateButtonState(float deltaTime);

    ButtonStates _currButtonState = ButtonStates::Down;
    float _bounceTime = 0.0f;
    bool _rewardActive = false;
};

}  // namespace VerrinGamePlatform::UI
