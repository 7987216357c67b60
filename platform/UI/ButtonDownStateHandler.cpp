/*
 * Moves the graphic by pressOffset on pointer down and by its negative on pointer up. The hit
 * padding found at the first frame is the baseline for both: a press derives its padding from it
 * and a release puts it back.
 */
#include "platform/UI/ButtonDownStateHandler.h"

#include "engine/UI/Image.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;

namespace {

// Only this game keeps the hit area still; the others let it travel with the graphic.
constexpr bool kKeepsHitArea = VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom;

eng::Image* ImageOf(const eng::Ref<eng::SceneObject>& button) {
    eng::SceneObject* object = button.get();
    return object != nullptr ? object->getComponent<eng::Image>() : nullptr;
}

}  // namespace

void ButtonDownStateHandler::onStart() {
    eng::Image* image = ImageOf(buttonTransform);
    attachedImage = image != nullptr;
    if (image != nullptr) initialRaycastPadding = image->raycastPadding;
}

void ButtonDownStateHandler::Push(float direction) {
    eng::SceneObject* button = buttonTransform.get();
    if (button == nullptr) return;
    // The move is relative to the current position, so each press relies on its release to bring
    // the graphic back.
    const eng::Vector3 at = button->transform().localPosition();
    button->transform().setLocalPosition(
        {at.x + pressOffset.x * direction, at.y + pressOffset.y * direction, 0.0f});
    if (!kKeepsHitArea || !attachedImage) return;
    eng::Image* image = ImageOf(buttonTransform);
    if (image == nullptr) return;
    const eng::Vector4 p = initialRaycastPadding;
    // Less padding means a larger area. With an offset of (5, -5) and a baseline of 0, a press
    // gives left -5 and top -5, covering the strip the graphic moved away from.
    image->raycastPadding = direction > 0.0f ? eng::Vector4{p.x - pressOffset.x, p.y, p.z, p.w + pressOffset.y} : p;
}

void ButtonDownStateHandler::onPointerDown(const eng::PointerEventData&) {
    if (!disabled) Push(1.0f);
}

void ButtonDownStateHandler::onPointerUp(const eng::PointerEventData&) {
    if (!disabled) Push(-1.0f);
}

}  // namespace VerrinGamePlatform::UI
