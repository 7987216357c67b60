#include "platform/UI/IconTextSpacer.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

namespace {
eng::UiRect* RectOf(eng::Component* part) {
    return part != nullptr ? part->sceneObject().getComponent<eng::UiRect>() : nullptr;
}
}  // namespace

void IconTextSpacer::UpdateSpacing() {
    eng::UiRect* container = _container.get();
    if (container == nullptr) container = sceneObject().getComponent<eng::UiRect>();
    eng::RichLabel* label = _text.get();
    eng::UiRect* textRect = RectOf(label);
    if (container == nullptr || textRect == nullptr) return;
    const float width = container->size().x;
    const float textHeight = textRect->sizeDelta().y;
    eng::Image* icon = _icon.get();
    eng::UiRect* iconRect = RectOf(icon);
    if (iconRect == nullptr || !icon->sceneObject().activeSelf()) {
        textRect->setSizeDelta({width, textHeight});
        textRect->setAnchoredPosition({0.0f, textRect->anchoredPosition().y});
        return;
    }
    const float iconWidth = iconRect->size().x;
    const float room = std::max(0.0f, width - iconWidth - _spacing);
    const float textWidth = std::min(label->preferredWidth(), room);
    const float left = -(iconWidth + _spacing + textWidth) * 0.5f;
    iconRect->setAnchoredPosition({left + iconWidth * 0.5f, iconRect->anchoredPosition().y});
    textRect->setSizeDelta({textWidth, textHeight});
    textRect->setAnchoredPosition({left + iconWidth + _spacing + textWidth * 0.5f, textRect->anchoredPosition().y});
}

}  // namespace VerrinGamePlatform::UI
