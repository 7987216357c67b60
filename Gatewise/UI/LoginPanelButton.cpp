/*
 * Applies the configured look at start, then moves the background between two points worked out
 * from one remembered rest position, so repeated presses do not add up.
 */
#include "Gatewise/UI/LoginPanelButton.h"

#include "engine/Maths/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace Gatewise::UI {

void LoginPanelButton::onStart() {
    if (!ignoreConfig) UpdateButtonFromConfig();
}

void LoginPanelButton::UpdateButtonFromConfig() {
    if (!config) return;
    if (eng::Image* image = background.get()) image->sprite = config->backgroundSprite;
    if (eng::RichLabel* title = titleLabel.get()) {
        title->raycastTarget = false;
        title->setFont(config->titleFontAsset);
        title->sharedMaterial = config->titleFontMat;
    }
}

void LoginPanelButton::onPointerDown(const eng::PointerEventData&) {
    eng::Image* image = background.get();
    if (image == nullptr) return;
    eng::Transform& transform = image->sceneObject().transform();
    // The rest position is taken on the first press alone. From (100, 40) the default offset leads
    // to (105, 35), and a second press gives the same point.
    if (!_startPosition)
        _startPosition = eng::Vector2{transform.localPosition().x, transform.localPosition().y};
    transform.setLocalPosition(
        {_startPosition->x + _pressOffset.x, _startPosition->y + _pressOffset.y, 0.0f});
}

void LoginPanelButton::onPointerUp(const eng::PointerEventData&) {
    eng::Image* image = background.get();
    // A release with no earlier press has no rest position to return to.
    if (image == nullptr || !_startPosition) return;
    image->sceneObject().transform().setLocalPosition({_startPosition->x, _startPosition->y, 0.0f});
}

}  // namespace Gatewise::UI
