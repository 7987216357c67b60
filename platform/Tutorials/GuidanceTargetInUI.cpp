/*
 * Builds guidance targets on interface elements and works out the box and turn a pointer takes
 * from them. Create adds a child object under the element and Setup binds it, handing it to the
 * manager last. GetScreenBounds and GetRotation then read the element's live transform, so the
 * target follows a moving element. _screenBounds holds the last result, which is also the answer
 * once the element is gone.
 */
#include "platform/Tutorials/GuidanceTargetInUI.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiRect.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/EntityStatusLayerTemplate.h"

namespace VerrinGamePlatform::Tutorials {

GuidanceTargetInUI& GuidanceTargetInUI::Factory::Create(eng::UiRect& parentTrans,
                                                        GuidanceTargetNames enumName,
                                                        eng::Vector2 offset) const {
    eng::SceneObject& object =
        parentTrans.sceneObject().createChild("GuidanceTarget_" + std::string(NameOf(enumName)));
    auto& target = object.addComponent<GuidanceTargetInUI>();
    target.Setup(parentTrans, enumName, offset, _manager);
    return target;
}

void GuidanceTargetInUI::Setup(eng::UiRect& parentTrans, GuidanceTargetNames enumName, eng::Vector2 offset,
                               GuidanceTargetManager* manager) {
    EnumName = enumName;
    // Create has already made the object a child of the element; this moves one that was set up
    // from elsewhere.
    if (sceneObject().parent() != &parentTrans.sceneObject())
        sceneObject().setParent(&parentTrans.sceneObject(), false);
    RectTransformTarget = parentTrans;
    _centralOffset = offset;
    // Comes last because the manager files a target by its EnumName, which must be set by then.
    if (manager != nullptr) Init(*manager);
}

eng::Vector3 GuidanceTargetInUI::ElementPosition() const {
    const eng::UiRect* rect = RectTransformTarget.get();
    return rect != nullptr ? rect->sceneObject().transform().position() : eng::Vector3{};
}

GuidanceBounds GuidanceTargetInUI::GetScreenBounds() {
    // Counts requests, not frames, so two callers in one frame use up two.
    if (_skipFrames > 0) {
        --_skipFrames;
        return _screenBounds;
    }
    const eng::UiRect* rect = RectTransformTarget.get();
    if (rect == nullptr) return _screenBounds;
    const eng::Vector3 at = ElementPosition();
    const eng::Vector2 size = rect->size();
    const eng::Vector3 scale = rect->sceneObject().transform().localScale();
    const eng::Vector2 pivot = rect->pivot();
    // Shifts from the pivot to the middle: pivot (0, 0), size 200 by 100, scale 1 and position
    // (300, 400) give (400, 450) before the offset.
    _screenBounds.center = {at.x + (CENTRAL_PIVOT.x - pivot.x) * size.x * scale.x + _centralOffset.x,
                            at.y + (CENTRAL_PIVOT.y - pivot.y) * size.y * scale.y + _centralOffset.y, 0.0f};
    if (_isLookingATarget) {
        const eng::Vector3 look = LookingPosition();
        // Half the distance: a point 300 across and 400 up is 500 away, giving 250.
        _screenBounds.extents = {std::hypot(look.x - at.x, look.y - at.y) / 2.0f, 0.5f, 0.0f};
    }
    return _screenBounds;
}

eng::Quaternion GuidanceTargetInUI::GetRotation(eng::Vector3 originalRotation) {
    if (!_isLookingATarget) return eng::Quaternion::identity();
    const eng::Vector3 at = ElementPosition();
    const eng::Vector3 look = LookingPosition();
    return TurnInPlane({originalRotation.x, originalRotation.y, 0.0f}, {look.x - at.x, look.y - at.y, 0.0f});
}

void GuidanceTargetInUI::SetInteractive(bool interactive) {
    eng::Button* button = InteractableTarget.get();
    if (button == nullptr) return;
    button->sceneObject().setActive(interactive);
    // Runs after the switch, so the panel sees the button's new state.
    if (auto* panel = button->sceneObject().getComponentInParent<UI::EntityStatusLayerTemplate>())
        panel->UpdateButtonContainer();
}

}  // namespace VerrinGamePlatform::Tutorials
