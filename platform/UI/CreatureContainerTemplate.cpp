#include "platform/UI/CreatureContainerTemplate.h"

#include <utility>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void CreatureContainerTemplate::AddToGameObject(eng::SceneObject& parent, eng::Vector3 offset) {
    eng::SceneObject* root = &sceneObject();
    while (root->parent() != nullptr) root = root->parent();
    root->setParent(&parent);
    root->transform().setLocalPosition(offset);
}

void CreatureContainerTemplate::SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale) {
    eng::Image* image = icon.get();
    if (image == nullptr) return;
    image->sprite = std::move(sprite);
    image->sceneObject().transform().setLocalScale(customIconScale.value_or(eng::Vector3{1.0f, 1.0f, 1.0f}));
}

void CreatureContainerTemplate::SetUpIcon(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* image = icon.get()) image->sprite = std::move(sprite);
}

void CreatureContainerTemplate::SetUpLabel(const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void CreatureContainerTemplate::SetUpButton(std::function<void()> callback) {
    eng::Button* pressed = button.get();
    if (pressed == nullptr) return;
    pressed->onClick.clear();
    if (callback) pressed->onClick.add(std::move(callback));
}

}  // namespace VerrinGamePlatform::UI
