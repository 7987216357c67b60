#pragma once
// Small steps the status panels take on a panel's rows: a button slot by index (none past the template's
// buttons), showing or enabling it, and setting a text or showing an element that the template may lack.
// Every step does nothing for a part the template does not have.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class EntityStatusLayerTemplate;
class InterfaceButton;

class EntityStatusSlots {
public:
    static InterfaceButton* Slot(EntityStatusLayerTemplate& panel, std::size_t index);
    static void Show(EntityStatusLayerTemplate& panel, std::size_t index, bool shown);
    static void SetInteractable(EntityStatusLayerTemplate& panel, std::size_t index, bool interactable);
    static void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    static void Show(const eng::Ref<eng::SceneObject>& element, bool shown);
    static void Show(const eng::Ref<eng::Image>& image, bool shown);
    static void SetSprite(const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite);
};

}  // namespace VerrinGamePlatform::UI
