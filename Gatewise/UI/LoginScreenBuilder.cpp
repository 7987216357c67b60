#include "Gatewise/UI/LoginScreenBuilder.h"

#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Localisation::LocalisedText;

eng::SceneObject& LoginScreenBuilder::MakeRoot(eng::Scene& scene, const std::string& name) {
    eng::SceneObject& root = scene.createObject(name);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    return root;
}

eng::SceneObject& LoginScreenBuilder::MakeRect(eng::SceneObject& parent, const std::string& name,
                                               eng::Vector2 anchor, eng::Vector2 size) {
    eng::SceneObject& object = parent.createChild(name);
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(size);
    return object;
}

eng::Label& LoginScreenBuilder::MakeLabel(eng::SceneObject& parent, const std::string& name,
                                          eng::Vector2 anchor) {
    eng::SceneObject& object = MakeRect(parent, name, anchor, {800, 100});
    auto& label = object.addComponent<eng::Label>();
    // Text never catches a tap meant for what lies under it.
    label.raycastTarget = false;
    return label;
}

LocalisedText& LoginScreenBuilder::MakeText(eng::SceneObject& parent, const std::string& name,
                                            const std::string& key, eng::Vector2 anchor) {
    eng::Label& label = MakeLabel(parent, name, anchor);
    eng::SceneObject& object = label.sceneObject();
    auto& text = object.addComponent<LocalisedText>();
    text._text = eng::Ref<eng::Label>(&label);
    text.Key = key;
    return text;
}

eng::Button& LoginScreenBuilder::MakeButton(eng::SceneObject& parent, const std::string& name,
                                            const std::string& key, eng::Vector2 anchor) {
    eng::SceneObject& object = MakeRect(parent, name, anchor, {400, 110});
    object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    MakeText(object, "Text", key, {0.5f, 0.5f});
    return button;
}

eng::TextInput& LoginScreenBuilder::MakeInput(eng::SceneObject& parent, const std::string& name,
                                              eng::Vector2 anchor) {
    eng::SceneObject& object = MakeRect(parent, name, anchor, {700, 100});
    object.addComponent<eng::Image>();
    return object.addComponent<eng::TextInput>();
}

}  // namespace Gatewise::UI
