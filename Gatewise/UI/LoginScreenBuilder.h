#pragma once
// The pieces the login screens' scenes are built from by code: a root canvas carrying the view, buttons,
// localised text lines and text inputs, each with its rectangle. Layout is rough on purpose: the screens
// are driven by presses at their buttons' middles and read through their labels.
#include <string>

#include "engine/Maths/Vector2.h"

namespace eng {
class Button;
class Label;
class Scene;
class SceneObject;
class TextInput;
}  // namespace eng

namespace Quorrel::Groundwell::Localisation {
class LocalisedText;
}

namespace Gatewise::UI {

class LoginScreenBuilder {
public:
    // A root object named name with a full-screen rectangle, a canvas, its scaler and a raycaster.
    static eng::SceneObject& MakeRoot(eng::Scene& scene, const std::string& name);
    // A child with a rectangle of the given size centred on anchor (fractions of the parent).
    static eng::SceneObject& MakeRect(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                                      eng::Vector2 size);
    // A child with a plain legacy label, for texts set by code.
    static eng::Label& MakeLabel(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);
    // A child with a legacy label and a LocalisedText bound to it, showing key once localised.
    static Quorrel::Groundwell::Localisation::LocalisedText& MakeText(eng::SceneObject& parent,
                                                                      const std::string& name,
                                                                      const std::string& key,
                                                                      eng::Vector2 anchor);
    // A child with an image and a button; its label is a child "Text" made with MakeText.
    static eng::Button& MakeButton(eng::SceneObject& parent, const std::string& name, const std::string& key,
                                   eng::Vector2 anchor);
    static eng::TextInput& MakeInput(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor);
};

}  // namespace Gatewise::UI
