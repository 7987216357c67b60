/*
 * Applies single changes to a status panel, either to a button slot found by index or to a label,
 * image or object held by a Ref. The index versions go through Slot and the others resolve their
 * Ref themselves; both act only on a non-null pointer, so callers need no checks of their own.
 */
#include "platform/UI/EntityStatusSlots.h"

#include <utility>

#include "platform/Entities/GameEntity.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

InterfaceButton* EntityStatusSlots::Slot(EntityStatusLayerTemplate& panel, std::size_t index) {
    // The bound is tested before indexing: with 3 buttons, index 3 gives null. An empty Ref inside
    // the range also gives null, so callers have one test for both.
    return index < panel.interfaceButtons.size() ? panel.interfaceButtons[index].get() : nullptr;
}

void EntityStatusSlots::Show(EntityStatusLayerTemplate& panel, std::size_t index, bool shown) {
    if (InterfaceButton* button = Slot(panel, index)) button->sceneObject().setActive(shown);
}

void EntityStatusSlots::SetInteractable(EntityStatusLayerTemplate& panel, std::size_t index, bool interactable) {
    if (InterfaceButton* button = Slot(panel, index)) button->SetInteractable(interactable);
}

void EntityStatusSlots::SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void EntityStatusSlots::Show(const eng::Ref<eng::SceneObject>& element, bool shown) {
    if (eng::SceneObject* object = element.get()) object->setActive(shown);
}

void EntityStatusSlots::Show(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* picture = image.get()) picture->sceneObject().setActive(shown);
}

void EntityStatusSlots::SetSprite(const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite) {
    // A null sprite is assigned too, which clears the picture.
    if (eng::Image* picture = image.get()) picture->sprite = std::move(sprite);
}

}  // namespace VerrinGamePlatform::UI
