#pragma once
// One shift option of the pollen flower menu: title, description, warning and coin-cost texts over a
// pressable background. A press moves the background by pressOffset; its release moves it back and runs
// the press action only when the pointer stayed within draggingThreshold of where it went down (at most
// sideways, strictly less up or down), so a press that turns into a drag of the menu does not fire.
// Locked, it takes no presses; shown as not interactable, it only looks so. Main thread only.
#include <functional>
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class PollenShiftButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    using Action = std::function<void()>;

    eng::Ref<eng::Image> background, shadow, pollenIcon, coinIcon;
    eng::Ref<eng::RichLabel> titleLabel, descriptionLabel, warningLabel, coinLabel;
    eng::Vector2 pressOffset{5.0f, -5.0f};
    eng::Vector2 startPosition;
    Action OnButtonPress;
    float draggingThreshold = 5.0f;

    void SetOnButtonPressed(Action action) { OnButtonPress = std::move(action); }
    void SetLabels(const std::string& shiftName, const std::string& shiftDesc, const std::string& shiftCost);
    void SetInteractable(bool active);
    void SetLocked(bool locked);
    bool interactable() const { return _interactable; }
    // The press flag alone, without any look.
    void set_interactable(bool active) { _interactable = active; }

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void TakeRestingPlace();
    void SetAlphas(float alpha, bool withWarning);
    void MoveBackground(eng::Vector2 to);

    eng::Vector2 _pointerDownPos, _pointerUpPos;
    bool _interactable = true;
    bool _restingPlaceTaken = false;
};

}  // namespace VerrinGamePlatform::UI
