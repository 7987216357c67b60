/*
 * Places a creature's icon button under a parent and fills in its picture, text and click; parts
 * that are missing are skipped.
 */
#include "platform/UI/CreatureContainerTemplate.h"

#include "platform/UI/WorldWidgets.h"

namespace VerrinGamePlatform::UI {

void CreatureContainerTemplate::AddToGameObject(eng::SceneObject& parent, eng::Vector3 offset) {
    // The offset goes on the root that Attach returns, which need not be this component's object.
    eng::SceneObject& root = WorldWidgets::Attach(sceneObject(), parent);
    root.transform().setLocalPosition(offset);
}

void CreatureContainerTemplate::SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale) {
    eng::Image* shown = icon.get();
    if (shown == nullptr) return;
    shown->sprite = std::move(sprite);
    // Without a custom scale it returns to 1, so a reused icon keeps no earlier scale; SetUpIcon
    // leaves the scale alone.
    shown->sceneObject().transform().setLocalScale(customIconScale.value_or(eng::Vector3{1.0f, 1.0f, 1.0f}));
}

void CreatureContainerTemplate::SetUpIcon(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* shown = icon.get()) shown->sprite = std::move(sprite);
}

void CreatureContainerTemplate::SetUpLabel(const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void CreatureContainerTemplate::SetUpButton(std::function<void()> callback) {
    eng::Button* pressed = button.get();
    if (pressed == nullptr) return;
    // Clearing comes before the callback check, so an empty callback leaves no listeners.
    pressed->onClick.clear();
    if (callback) pressed->onClick.add(eng::Delegate<>(std::move(callback)));
}

}  // namespace VerrinGamePlatform::UI
