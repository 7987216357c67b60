#pragma once
// Reaching into a status panel's template by slot: the button at an index, its visibility, a label's
// text and the template under a panel layer. Each tolerates what the template lacks, so a panel built
// without some element fills the rest. Main thread only.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/UI/RichLabel.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::UI {

class EntityStatusLayerTemplate;
class InterfaceButton;

class StatusPanelSlots {
public:
    // The template among the layer's children, hidden ones included; null when there is none.
    static EntityStatusLayerTemplate* TemplateOf(eng::SceneObject& layer);
    // The button at the index; null past the template's buttons.
    static InterfaceButton* Slot(EntityStatusLayerTemplate& panel, std::size_t index);
    static void Show(EntityStatusLayerTemplate& panel, std::size_t index, bool shown);
    static void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    // Replaces the button's click listeners by the action (when there is one) and then the after action.
    static void ReplaceClick(InterfaceButton& button, std::function<void()> action, std::function<void()> after);
};

}  // namespace VerrinGamePlatform::UI
