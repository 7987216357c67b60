/*
 * Assembles the login screens' widgets under a given parent. The plain pieces are forwarded to
 * eng::UiBuilder, while MakeText and MakeButton are composed here: a button uses MakeRect and
 * MakeText, and a text uses MakeLabel, so changing a lower piece also changes those built on it.
 * The class keeps no state.
 */
#include "Gatewise/UI/LoginScreenBuilder.h"

#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiBuilder.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Localisation::LocalisedText;

eng::SceneObject& LoginScreenBuilder::MakeRoot(eng::Scene& scene, const std::string& name) {
    return eng::UiBuilder::makeRoot(scene, name);
}

eng::SceneObject& LoginScreenBuilder::MakeRect(eng::SceneObject& parent, const std::string& name,
                                               eng::Vector2 anchor, eng::Vector2 size) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size);
}

eng::Label& LoginScreenBuilder::MakeLabel(eng::SceneObject& parent, const std::string& name,
                                          eng::Vector2 anchor) {
    return eng::UiBuilder::makeLabel(parent, name, anchor);
}

LocalisedText& LoginScreenBuilder::MakeText(eng::SceneObject& parent, const std::string& name,
                                            const std::string& key, eng::Vector2 anchor) {
    eng::Label& label = MakeLabel(parent, name, anchor);
    eng::SceneObject& object = label.sceneObject();
    auto& text = object.addComponent<LocalisedText>();
    // The label and its LocalisedText share one object, so deactivating the text's sceneObject()
    // hides the label too; the id and error code lines are hidden that way.
    text._text = eng::Ref<eng::Label>(&label);
    text.Key = key;
    return text;
}

eng::Button& LoginScreenBuilder::MakeButton(eng::SceneObject& parent, const std::string& name,
                                            const std::string& key, eng::Vector2 anchor) {
    // Every button has this one size; callers choose only the anchor.
    eng::SceneObject& object = MakeRect(parent, name, anchor, {400, 110});
    object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    // The anchor is a fraction of the button's own rectangle, so the caption sits in its middle.
    // Only the button is returned; a caller that wants to change the caption has to find it among
    // the children.
    MakeText(object, "Text", key, {0.5f, 0.5f});
    return button;
}

eng::TextInput& LoginScreenBuilder::MakeInput(eng::SceneObject& parent, const std::string& name,
                                              eng::Vector2 anchor) {
    return eng::UiBuilder::makeInput(parent, name, anchor);
}

}  // namespace Gatewise::UI
