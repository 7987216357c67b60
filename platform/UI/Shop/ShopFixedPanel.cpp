/*
 * Gives a fixed panel its size, picture and centred text, and stores references to both parts in
 * the panel.
 */
#include "platform/UI/Shop/ShopFixedPanel.h"

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

void ShopFixedPanel::BuildInto(eng::SceneObject& object, ShopFixedPanel& panel, const std::string& text) {
    eng::UiRect* rect = object.getComponent<eng::UiRect>();
    // An existing rectangle is reused and resized; one is added only when the object has none.
    if (rect == nullptr) rect = &object.addComponent<eng::UiRect>();
    rect->setSizeDelta({PanelWidth, PanelHeight});
    auto& picture = eng::UiBuilder::makeRect(object, "Picture", {0.5f, 0.5f}, {PanelWidth, PanelHeight})
                        .addComponent<eng::Image>();
    picture.raycastTarget = false;
    panel.Picture = picture;
    // The text is 900 wide, which leaves a margin of 50 on each side of the panel.
    auto& label = eng::UiBuilder::makeRect(object, "Label", {0.5f, 0.5f}, {PanelWidth - 100.0f, 80.0f})
                      .addComponent<eng::RichLabel>();
    label.text = text;
    panel.Label = label;
}

}  // namespace VerrinGamePlatform::UI
