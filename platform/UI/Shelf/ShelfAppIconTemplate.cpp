/*
 * Moves one shelf icon up and down, lights its glow and switches its event bubble and reward
 * marker. The bounce calls only pick a direction: they set _currButtonState, restart _bounceTime
 * and toggle the glow. The movement happens in UpdateButtonState, run by onUpdate with the frame's
 * delta, and it also ends a finished bounce by settling on Up or Down. BuildTemplate fills the
 * references that the other methods reach through.
 */
#include "platform/UI/Shelf/ShelfAppIconTemplate.h"

#include <algorithm>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector3.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::UI {

namespace shelf_icon {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* held = object.get()) held->setActive(shown);
}

}  // namespace shelf_icon

void ShelfAppIconTemplate::onStart() {
    setTicks(eng::TickUpdate);
    eng::Transform& transform = sceneObject().transform();
    transform.setLocalScale({1.0f, 1.0f, 1.0f});
    transform.setLocalPosition({0.0f, 0.0f, 0.0f});
    shelf_icon::Show(ButtonGlow, false);
    // Together with the hidden glow, this drops a bounce that was asked for before the start.
    _currButtonState = ButtonStates::Down;
    if (eng::SceneObject* bubble = RotationContainer.get()) {
        bubble->transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, 180.0f));
        bubble->setActive(false);
    }
}

void ShelfAppIconTemplate::onUpdate() {
    UpdateButtonState(eng::engine().time().delta);
}

// The height is read before the icon is placed, so a bounce ends one update after the icon
// arrives. At 60 updates a second _bounceTime gains about 0.117 each time: the tenth update of a
// rise places the icon at 50, and the eleventh finds it there and switches to Up.
void ShelfAppIconTemplate::UpdateButtonState(float deltaTime) {
    eng::Transform& transform = sceneObject().transform();
    const float heightAtStart = transform.localPosition().y;
    // _bounceTime runs past 1, where the unclamped curve would turn back: at 1.5 it gives 0.
    const float t = std::clamp(_bounceTime, 0.0f, 1.0f);
    // A quarter of the way gives 0.156, or 7.8 units of a rise. At 1 the result is exactly 1, so
    // the end checks below need no tolerance.
    const float eased = t * t * (3.0f - 2.0f * t);
    switch (_currButtonState) {
        case ButtonStates::Down:
            transform.setLocalPosition({0.0f, 0.0f, 0.0f});
            break;
        case ButtonStates::MovingDown:
            transform.setLocalPosition({0.0f, BounceDistance * (1.0f - eased), 0.0f});
            if (heightAtStart <= 0.0f) {
                _currButtonState = ButtonStates::Down;
                _bounceTime = 0.0f;
            }
            break;
        case ButtonStates::Up:
            transform.setLocalPosition({0.0f, BounceDistance, 0.0f});
            break;
        case ButtonStates::MovingUp:
            transform.setLocalPosition({0.0f, BounceDistance * eased, 0.0f});
            if (heightAtStart >= BounceDistance) {
                _currButtonState = ButtonStates::Up;
                _bounceTime = 0.0f;
            }
            break;
    }
    // Added after the placing, so a bounce's first update still shows its starting height. It also
    // grows at rest, hence the reset in each bounce call.
    _bounceTime += BounceSpeed * deltaTime;
}

void ShelfAppIconTemplate::ButtonBounceUp() {
    // A repeated call while rising or up is ignored, so it cannot restart the rise.
    if (_currButtonState != ButtonStates::Down && _currButtonState != ButtonStates::MovingDown) return;
    _currButtonState = ButtonStates::MovingUp;
    _bounceTime = 0.0f;
    shelf_icon::Show(ButtonGlow, true);
}

void ShelfAppIconTemplate::ButtonBounceDown() {
    if (_currButtonState != ButtonStates::Up && _currButtonState != ButtonStates::MovingUp) return;
    _currButtonState = ButtonStates::MovingDown;
    _bounceTime = 0.0f;
    shelf_icon::Show(ButtonGlow, false);
}

// Skips the direction checks of the bounce calls and leaves the glow as it is.
void ShelfAppIconTemplate::ChangeButtonState(ButtonStates state) {
    _currButtonState = state;
    _bounceTime = 0.0f;
}

void ShelfAppIconTemplate::ActivateEventBubble(
    bool activate, std::optional<Stagehold::CalendarEventType> eventType,
    Quorrel::Groundwell::Localisation::ILocalisationProvider* texts) {
    if (!eventType) {
        shelf_icon::Show(RotationContainer, false);
        return;
    }
    using Enumerations::QuorrelGame;
    const char* key = *eventType == Stagehold::CalendarEventType::Bonus               ? "BONUS"
                      : Constants::VerrinConstants::GAME_TYPE == QuorrelGame::Plumaro ? "EVENT"
                                                                                      : "EVENT_LIVE";
    // The text is set even when activate is false; without a provider the key itself is shown.
    if (eng::RichLabel* label = EventLabel.get())
        label->text = texts != nullptr ? texts->GetString(key) : key;
    shelf_icon::Show(RotationContainer, activate);
}

void ShelfAppIconTemplate::ActivateRewardPopup(bool activate) {
    shelf_icon::Show(Reward, activate);
    _rewardActive = activate;
}

void ShelfAppIconTemplate::BuildTemplate(eng::SceneObject& object) {
    using eng::UiBuilder;
    eng::SceneObject& icon = UiBuilder::makeRect(object, "Icon", {0.5f, 0.5f}, {220, 220});
    auto& view = icon.addComponent<ShelfAppIconTemplate>();
    view.IconImage = icon.addComponent<eng::Image>();
    view.Button = icon.addComponent<eng::Button>();
    view.ButtonGlow = UiBuilder::makeRect(icon, "Glow", {0.5f, 0.5f}, {260, 260});
    view.Reward = UiBuilder::makeRect(icon, "Reward", {0.85f, 0.85f}, {80, 80});
    view.Spinner = UiBuilder::makeRect(icon, "Spinner", {0.5f, 0.5f}, {100, 100});
    eng::SceneObject& bubble = UiBuilder::makeRect(icon, "EventBubble", {0.5f, 1.1f}, {200, 80});
    view.RotationContainer = bubble;
    view.EventLabel = UiBuilder::makeRichLabel(bubble, "EventLabel", {0.5f, 0.5f}, {180, 60});
}

}  // namespace VerrinGamePlatform::UI
