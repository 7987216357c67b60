/*
 * Builds the labels and buttons of the support screens from the engine's UI pieces, returning
 * references so that the caller can wire or restyle them. Support texts and buttons both go
 * through MakeLabel for their text object.
 */
#include "services/Zendesk/ZendeskScreenBuilder.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiBuilder.h"
#include "services/Zendesk/ZendeskLocalisedLabel.h"

namespace Quorrel::Zendesk {

eng::Label& ZendeskScreenBuilder::MakeLabel(eng::SceneObject& parent, const std::string& name,
                                            eng::Vector2 anchor, const std::string& text) {
    eng::Label& label = eng::UiBuilder::makeLabel(parent, name, anchor);
    label.text = text;
    return label;
}

eng::Label& ZendeskScreenBuilder::MakeSupportText(eng::SceneObject& parent, const std::string& name,
                                                  const std::string& key, eng::Vector2 anchor) {
    eng::Label& label = MakeLabel(parent, name, anchor);
    // The label is made with an empty text; the component sits on the same object and holds a
    // reference to it together with the key, from which the text is found.
    auto& text = label.sceneObject().addComponent<ZendeskLocalisedLabel>();
    text.label = eng::Ref<eng::Label>(&label);
    text.key = key;
    return label;
}

eng::Button& ZendeskScreenBuilder::MakeButton(eng::SceneObject& parent, const std::string& name,
                                              const std::string& text, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {400, 110});
    // Image and button share one 400 by 110 object, while the text is a child centred on it.
    object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    MakeLabel(object, "Text", {0.5f, 0.5f}, text);
    return button;
}

}  // namespace Quorrel::Zendesk
