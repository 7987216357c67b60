/*
 * Gives the code that fills status panels access to a panel's template that tolerates gaps: a
 * missing slot, label or engine button makes the call do nothing. No state is kept between calls.
 */
#include "platform/UI/StatusPanelSlots.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "platform/Entities/GameEntity.h"
#include "engine/UI/Button.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

EntityStatusLayerTemplate* StatusPanelSlots::TemplateOf(eng::SceneObject& layer) {
    return layer.getComponentInChildren<EntityStatusLayerTemplate>(true);
}

InterfaceButton* StatusPanelSlots::Slot(EntityStatusLayerTemplate& panel, std::size_t index) {
    // The entry itself can be empty too, so callers test the result even for an index in range.
    return index < panel.interfaceButtons.size() ? panel.interfaceButtons[index].get() : nullptr;
}

void StatusPanelSlots::Show(EntityStatusLayerTemplate& panel, std::size_t index, bool shown) {
    if (InterfaceButton* button = Slot(panel, index)) button->sceneObject().setActive(shown);
}

void StatusPanelSlots::SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void StatusPanelSlots::ReplaceClick(InterfaceButton& button, std::function<void()> action,
                                    std::function<void()> after) {
    eng::Button* engineButton = button.Button();
    if (engineButton == nullptr) return;
    // Without the clear, a listener from an earlier fill would still fire beside the new one.
    engineButton->onClick.clear();
    // Both functions move into the listener, so it needs nothing from this call once it returns.
    engineButton->onClick.add(eng::Delegate<>([action = std::move(action), after = std::move(after)] {
        if (action) action();
        if (after) after();
    }));
}

}  // namespace VerrinGamePlatform::UI
